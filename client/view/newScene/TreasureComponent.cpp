/*
 * Shows one treasure box from its record, either as an item picture or as an animated skin, and
 * takes it down again. build() sets up the pointer effects and picks the branch; each branch
 * finishes at once when its asset is ready, or through loadThen() when the load completes. The
 * finishing steps test removed_ first, because removeSelf() drops the record and the display parts
 * they use.
 */
#include "view/newScene/TreasureComponent.h"

#include "GameLogic/GameConst/GameConst.h"
#include "rt/assets/AssetQueue.h"
#include "rt/core/Event.h"
#include "rt/core/Trace.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Shape.h"
#include "rt/io/Files.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/EffectUtils.h"
#include "tool/FilterEffect.h"
#include "tool/PointTool.h"
#include "tool/TextTool.h"
#include "view/ToolTip/ToolTip.h"

namespace {

// The mouse is off for the field, so that the name does not become the target of taps.
std::shared_ptr<rt::TextField> nameField(const std::string& html) {
    TextTool::Style style;
    style.color = 0xFFFFFF;
    style.size = 12;
    style.align = "center";
    auto text = TextTool::text(style);
    text->setHtmlText(html);
    text->setMouseEnabled(false);
    text->setFilters({FilterEffect::blackGlowFilter1()});
    return text;
}

}  // namespace

TreasureComponent::TreasureComponent(TreasureVOPtr record) : record_(std::move(record)) {}

TreasureComponent::~TreasureComponent() = default;

std::shared_ptr<TreasureComponent> TreasureComponent::create(TreasureVOPtr record) {
    auto box = rt::make<TreasureComponent>(std::move(record));
    box->build();
    return box;
}

std::shared_ptr<TreasureComponent> TreasureComponent::placed(const TreasureVOPtr& record, double rightLimit,
                                                             TapHandler tapped, StopHandler stopped) {
    // With a limit of 1000, a record at x 1000 stays and one at 1200 moves. The record itself is
    // changed, so its other holders see the new position too.
    if (record && record->x > rightLimit) {
        record->x = int32_t(PointTool::TreasurePoint[0].x);
        record->y = int32_t(PointTool::TreasurePoint[0].y);
    }
    auto box = create(record);
    // The box owns these listeners, so a shared pointer captured in them would form a cycle and
    // keep the box alive for good.
    std::weak_ptr<TreasureComponent> weak = box;
    box->addEventListener(rt::MouseEvent::CLICK, [weak, tapped = std::move(tapped)](rt::Event& e) {
        if (auto b = weak.lock()) tapped(b, e);
    });
    box->addEventListener(STOP, [weak, stopped = std::move(stopped)](rt::Event&) {
        if (auto b = weak.lock()) stopped(b);
    });
    return box;
}

void TreasureComponent::build() {
    // Without a record the box stays empty and gets no listeners.
    if (!record_) return;
    setPosition(record_->x, record_->y);
    setButtonMode(true);
    listeners_.listen(*this, rt::MouseEvent::ROLL_OVER,
                      [this](rt::Event&) { setFilters({FilterEffect::whiteColorFilter()}); });
    listeners_.listen(*this, rt::MouseEvent::ROLL_OUT, [this](rt::Event&) { setFilters({}); });
    if (!record_->desc.empty()) {
        ToolTip::register_(*this, record_->desc);
        tooltip_ = true;
    }
    if (record_->propId > 0) buildPicture();
    else buildLook();
}

void TreasureComponent::buildLook() {
    const std::string library = LIBRARY_PREFIX + std::to_string(record_->skinID);
    // Runs now if the library is there, or later from the loader. The removed_ test must come
    // before record_ is read, since removeSelf() resets it.
    auto make = [this, library] {
        if (removed_) return;
        look_ = std::dynamic_pointer_cast<rt::MovieClip>(
            rt::createSkin(library, CLASS_PREFIX + std::to_string(record_->skinID)));
        if (!look_) return;
        // Bounds are taken in the look's own coordinates, because the area becomes its child. A
        // look of 40 x 30 at (-20, -30) gets an area of 60 x 50 at (-30, -40).
        const rt::Rect b = look_->getBounds(look_.get());
        auto area = rt::make<rt::Shape>();
        area->graphics().beginFill(0, 0);
        area->graphics().drawRect(b.x - TAP_MARGIN, b.y - TAP_MARGIN, b.width + 2 * TAP_MARGIN,
                                  b.height + 2 * TAP_MARGIN);
        area->graphics().endFill();
        look_->addChild(area);
        addChild(look_);
        if (!record_->name.empty()) {
            name_ = nameField(record_->name);
            // Measured again after the area was added, so the height includes both margins: in the
            // 40 x 30 case the name's top lies 50 above the look's origin.
            const rt::Rect all = look_->getBounds(look_.get());
            name_->setPosition(look_->x() - name_->width() / 2, look_->y() - all.height);
            addChild(name_);
        }
    };
    if (rt::skinLibrary(library)) {
        make();
        return;
    }
    loader_ = rt::AssetQueue::get().findLoader(library);
    if (!loader_) {
        rt::trace("TreasureComponent: the loader list has no", library, "; the box shows nothing");
        return;
    }
    loadThen(make);
}

void TreasureComponent::buildPicture() {
    holder_ = rt::make<rt::Sprite>();
    addChild(holder_);
    const std::string url = GameConst::IMAGE_URL + "collect/" + std::to_string(record_->propId) + ".p";
    auto& queue = rt::AssetQueue::get();
    // A loader already listed under this address is reused; a new one is made only when there is
    // none.
    loader_ = queue.findLoader(url);
    if (!loader_) loader_ = queue.create(rt::AssetKind::Image, url, url);
    if (loader_ && loader_->completed()) {
        pictureLoaded();
        return;
    }
    if (!loader_) {
        rt::trace("TreasureComponent: no loader for", rt::shownPath(url));
        return;
    }
    loadThen([this] { pictureLoaded(); });
}

// loader_ must be set before the call. The callbacks passed in hold a plain `this`, so the weak
// pointer is tested before they run. The listener is attached before load(), so that a load
// completing at once is not missed.
void TreasureComponent::loadThen(std::function<void()> then) {
    std::weak_ptr<rt::DisplayObject> weak = weak_from_this();
    loadListeners_.listen(*loader_, rt::Event::COMPLETE, [weak, then = std::move(then)](rt::Event&) {
        if (weak.lock()) then();
    });
    loader_->load();
}

void TreasureComponent::pictureLoaded() {
    if (removed_ || !holder_) return;
    auto pixels = loader_ ? loader_->bitmapData() : nullptr;
    if (!pixels) {
        rt::trace("TreasureComponent: the picture of item", record_->propId, "loaded without content");
        // A picture without pixels still gets its name, placed just above the box's origin.
        addName(0, 0);
        return;
    }
    // The clone gives the box its own pixels, apart from those the loader holds.
    auto picture = rt::make<rt::Bitmap>(pixels->clone());
    // The origin is the middle of the picture's bottom edge: 64 x 48 pixels go to (-32, -48), and
    // the name then ends 5 above, at -53.
    picture->setPosition(-pixels->width() / 2.0, -pixels->height());
    holder_->addChild(picture);
    EffectUtils::startFlicker(holder_);
    addName(0, -pixels->height());
}

void TreasureComponent::addName(double centreX, double topY) {
    name_ = nameField(record_->name);
    name_->setPosition(centreX - name_->width() / 2, topY - NAME_GAP - name_->height());
    addChild(name_);
}

// With more than one frame this only starts the animation and raises no STOP itself. In the other
// cases STOP is dispatched before open() returns, so its listeners may already have removed the
// box by then.
void TreasureComponent::open() {
    if (look_ && look_->totalFrames() > 1) {
        if (name_ && name_->parent()) name_->parent()->removeChild(name_);
        look_->gotoAndPlay("open");
        return;
    }
    rt::Event stop(STOP, true);
    dispatchEvent(stop);
}

// A second call does nothing. Afterwards data(), look() and nameText() are null, so callers must
// read what they need first.
void TreasureComponent::removeSelf() {
    if (removed_) return;
    removed_ = true;
    setFilters({});
    listeners_.clear();
    loadListeners_.clear();
    if (holder_) {
        EffectUtils::stopFlicker(holder_);
        holder_->removeChildren();
    }
    if (look_ && look_->parent()) look_->parent()->removeChild(look_);
    look_.reset();
    holder_.reset();
    // open() may have detached the name already, hence the parent test.
    if (name_ && name_->parent()) name_->parent()->removeChild(name_);
    name_.reset();
    if (tooltip_) ToolTip::unregister(*this);
    loader_.reset();
    record_.reset();
    // Leaving the parent comes last, since the parent may hold one of the last references to the
    // box.
    if (parent()) parent()->removeChild(shared_from_this());
}
