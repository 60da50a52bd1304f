/*
 * Shows one statue of the corps base and builds its display in two stages. The constructor keeps
 * only the statue data and a name; load() asks a loader shared with like statues for the picture,
 * and its completion runs pictureLoaded(), which adds either the vacancy mark or the title with
 * its texts. The worship count can be refreshed and "+n" floats raised afterwards, independently
 * of each other.
 */
#include "view/Corps/CorpsRoleCarve.h"

#include "GameLogic/GameConst/GameConst.h"
#include "rt/assets/AssetQueue.h"
#include "rt/display/Bitmap.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinPart.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "rt/tween/Tween.h"
#include "tool/IosTool.h"
#include "view/fight/RoleCarve.h"
#include "xmlUtils/CarveXmlUtild.h"

CorpsRoleCarve::CorpsRoleCarve(CorpsBaseCarveVoPtr statue) : statue_(std::move(statue)) {
    setName("corpsRoleCarve" + std::to_string(statue_ ? statue_->rank : 0));
    setButtonMode(true);
}

void CorpsRoleCarve::load() {
    if (!statue_) return;
    auto loader = RoleCarve::pictureLoader(statue_->rank, statue_->id);
    if (!loader) return;
    // The shared loader can finish after this statue is gone, so the callback holds it weakly and
    // touches members only once the lock succeeds.
    std::weak_ptr<rt::DisplayObject> weak = weak_from_this();
    loader->whenDone([this, weak, loader](rt::AssetItem&) {
        // The picture_ test makes a second load() harmless: the picture and its title are added
        // once.
        if (!weak.lock() || !loader->completed() || picture_) return;
        pictureLoaded(rt::make<rt::Bitmap>(loader->bitmapData()));
    });
    loader->load();
}

void CorpsRoleCarve::pictureLoaded(const std::shared_ptr<rt::Bitmap>& picture) {
    picture_ = picture;
    // A scale of zero or less counts as 1, which keeps the division below valid. With scale 2 a
    // table point of (100, -300) becomes (50, -150).
    const double scale = IosTool::scale > 0 ? IosTool::scale : 1;
    const rt::Point at = CarveXmlUtild::getPointByRankAndCreatId(statue_->rank + CARVE_RANK_BASE, statue_->id);
    picture_->setPosition(at.x / scale, at.y / scale);
    addChild(picture_);
    if (statue_->isNull) {
        vacancy_ = rt::createSkin(LIBRARY, "corpsBossRoleVacancy");
        if (vacancy_) {
            vacancy_->setPosition(picture_->x(), -VACANCY_UP);
            if (auto* i = dynamic_cast<rt::InteractiveObject*>(vacancy_.get())) i->setMouseEnabled(false);
            addChild(vacancy_);
        }
        // A vacancy ends here, so its title and both text fields stay null.
        return;
    }
    title_ = std::dynamic_pointer_cast<rt::MovieClip>(rt::createSkin(LIBRARY, "carveTitleSkin"));
    if (!title_) return;
    title_->gotoAndStop(statue_->rank);
    title_->setMouseEnabled(false);
    title_->setMouseChildren(false);
    nameText_ = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(title_.get(), "nameText", "CorpsRoleCarve"));
    numText_ = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(title_.get(), "numText", "CorpsRoleCarve"));
    if (nameText_) nameText_->setText(statue_->name);
    showCount();
    // The title's bottom edge meets the picture's top: with the picture at y -150 and a title 120
    // wide and 40 high, it lands at (-60, -190).
    title_->setPosition(-title_->width() / 2, picture_->y() - title_->height());
    addChild(title_);
}

// Does nothing until pictureLoaded() has made numText_; that method calls it, so a count changed
// earlier still shows.
void CorpsRoleCarve::showCount() {
    if (numText_ && statue_) numText_->setText(std::to_string(statue_->count));
}

void CorpsRoleCarve::addAdore(int32_t n) {
    auto clip = rt::createSkin(LIBRARY, "corpsBossAdoreAddSkin");
    if (!clip) return;
    if (auto* box = dynamic_cast<rt::DisplayObjectContainer*>(clip.get()))
        if (auto label = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(box, "label", "CorpsRoleCarve")))
            label->setText(n > 0 ? "+" + std::to_string(n) : std::to_string(n));
    if (auto* i = dynamic_cast<rt::InteractiveObject*>(clip.get())) i->setMouseEnabled(false);
    clip->setPosition(-clip->width() / 2, -ADORE_FROM);
    addChild(clip);
    adoreFloat_ = clip;
    std::weak_ptr<rt::DisplayObject> weak = clip;
    std::weak_ptr<rt::DisplayObject> self = weak_from_this();
    // Up is negative y, so the float rises 69 pixels, from -111 to -180.
    rt::Tween::to(clip, ADORE_SECONDS, {{"y", -ADORE_TO}},
                  {.ease = rt::ease::backOut, .onComplete = [this, weak, self] {
                       auto done = weak.lock();
                       if (!done || !self.lock()) return;
                       removeChild(done);
                       // A newer float may have taken adoreFloat_ meanwhile; each callback removes
                       // its own clip and clears the field only if it still names that clip.
                       if (adoreFloat_ == done) adoreFloat_ = nullptr;
                   }});
}
