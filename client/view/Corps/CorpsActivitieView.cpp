/*
 * Builds a fixed tile of background and picture once, then lets setData() swap the activity shown
 * on it. A press shrinks the holder and starts listening on the stage for the release, which
 * restores the size and drops that listener again.
 */
#include "view/Corps/CorpsActivitieView.h"

#include "GameLogic/GameConst/GameConst.h"
#include "rt/display/Bitmap.h"
#include "rt/display/Stage.h"
#include "tool/Assets.h"
#include "tool/FilterEffect.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/ImageComponent.h"

CorpsActivitieView::CorpsActivitieView() {
    setMouseChildren(false);
    setButtonMode(true);
    background_ = rt::make<rt::Bitmap>(Assets::getInstance().maxbgBitmapData());
    // Fits a background of any size to the tile: one 150 wide gets the scale 120 / 150 = 0.8. The
    // check avoids a division by zero for an empty bitmap.
    if (background_->width() > 0) background_->setScaleX(SIZE / background_->width());
    if (background_->height() > 0) background_->setScaleY(SIZE / background_->height());
    addChild(background_);
    holder_ = rt::make<rt::Sprite>();
    holder_->setPosition(SIZE / 2, SIZE / 2);
    addChild(holder_);
    picture_ = rt::make<ImageComponent>();
    // Offsets the picture by half a tile against the holder, which puts the scaling centre at (60,
    // 60). At scale 0.9 the picture's corner therefore moves from 0 to 60 - 54 = 6 on both axes.
    picture_->setPosition(-SIZE / 2, -SIZE / 2);
    holder_->addChild(picture_);
    listeners_.listen(*this, rt::MouseEvent::MOUSE_DOWN, [this](rt::Event&) { press(); });
}

CorpsActivitieView::~CorpsActivitieView() = default;

void CorpsActivitieView::setData(ArmyGroupActivitieVoPtr activity) {
    activity_ = std::move(activity);
    // Dropped before the null check, so a tile that loses its activity does not keep the old
    // description.
    ToolTip::unregister(*this);
    if (!activity_) {
        picture_->setUrl("");
        return;
    }
    setName("activity" + std::to_string(activity_->id));
    picture_->setUrl(GameConst::IMAGE_URL + "corps/" + activity_->img + ".j");
    ToolTip::register_(*this, activity_->desc, false);
}

void CorpsActivitieView::setGrey(bool grey) {
    grey_ = grey;
    if (grey) setFilters({FilterEffect::grayFilter()});
    else setFilters({});
}

void CorpsActivitieView::press() {
    holder_->setScaleX(PRESSED);
    holder_->setScaleY(PRESSED);
    // Clears a listener left from an earlier press, so repeated presses do not pile up.
    stageListeners_.clear();
    if (auto* s = stage())
        stageListeners_.listen(
            *s, rt::MouseEvent::MOUSE_UP, [this](rt::Event&) { release(); }, true);
}

void CorpsActivitieView::release() {
    stageListeners_.clear();
    holder_->setScaleX(1);
    holder_->setScaleY(1);
}
