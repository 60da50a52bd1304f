/*
 * Draws one item as a cell of layers: background, picture, border, lock and expiry badges, then
 * the texts. Setting an item goes through fill, which refreshes the layers in turn; the art and
 * the picture may arrive later, and their callbacks then redo the parts that depend on them. Cells
 * with a running countdown share one list and one timer, which marks the item as expired and sends
 * TIME_OUT from the cell. Leaving the parent stops the tracking and, with autoDestroy, tears the
 * cell down.
 */
#include "view/Item/ItemView.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "GameLogic/ClassReset.h"
#include "GameLogic/GameConst/GameConst.h"
#include "VO/EquipVo.h"
#include "rt/assets/AssetLoader.h"
#include "rt/core/Timers.h"
#include "rt/display/LabelClip.h"
#include "rt/text/TextField.h"
#include "tool/Assets.h"
#include "tool/FilterEffect.h"
#include "view/Item/ItemPictures.h"
#include "view/Item/ItemTip.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/ItemCellSeam.h"

namespace {

// A new instance of a class of the item art (Assets), or null while the art
// has not been taken (Assets::setItemAssets, once "itemEffectSwf" loaded).
std::shared_ptr<rt::DisplayObject> art(const rt::SkinClass& cls) { return cls ? cls.create() : nullptr; }

// Qualities 2 to 6 map to borders 1 to 5; other values have no border.
const rt::SkinClass* qualityBorder(int32_t quality) {
    switch (quality) {
    case 2: return &Assets::borderSkin1;
    case 3: return &Assets::borderSkin2;
    case 4: return &Assets::borderSkin3;
    case 5: return &Assets::borderSkin4;
    case 6: return &Assets::borderSkin5;
    default: return nullptr;
    }
}

// The animated border of equipment with an active super attribute, or "".
std::string superBorderKey(const ItemVo& item, int bgType) {
    const auto* equip = dynamic_cast<const EquipVo*>(&item);
    // Only qualities 4 and 5 have an animated border. Otherwise the empty key makes setEffect use
    // the still border of the quality.
    if (item.type != 1 || !equip || !equip->superAttrActivate) return "";
    if (item.quality == 4) return bgType == 2 ? Assets::ITEM_LEVEL4_MAX_EFFECT : Assets::ITEM_LEVEL4_EFFECT;
    if (item.quality == 5) return bgType == 2 ? Assets::ITEM_LEVEL5_MAX_EFFECT : Assets::ITEM_LEVEL5_EFFECT;
    return "";
}

std::shared_ptr<rt::TextField> textField(uint32_t color, double width, rt::TextAlign align) {
    auto field = rt::make<rt::TextField>();
    rt::TextFormat format;
    format.color = color;
    format.size = 14;
    format.align = align;
    field->setDefaultTextFormat(format);
    field->setSelectable(false);
    field->setWidth(width);
    field->setHeight(20);
    return field;
}

}  // namespace

// The cells whose item counts down, each with the item it showed when it
// was added; one repeating timer runs while the list holds any.
struct ItemExpiry {
    // A cell leaves the list in its destructor, so the pointer is valid
    // while listed.
    struct Tracked {
        ItemView* view = nullptr;
        // Weak, so that the list does not keep an item alive, and so that tick can tell when the
        // cell has moved on to another item.
        std::weak_ptr<ItemVo> item;
    };
    // Lives as long as the program: cells still alive when the program's
    // statics go leave it on their way out.
    static std::vector<Tracked>& list() {
        static auto* tracked = new std::vector<Tracked>;
        return *tracked;
    }
    static rt::TimerScope& timer() {
        static rt::TimerScope scope;
        return scope;
    }
    static void start() {
        // A running timer is left alone, so adding a cell does not put off the next tick for the
        // others.
        if (!timer().running()) timer().every(ItemView::EXPIRY_TICK_MS, tick);
    }
    static void stopWhenIdle() {
        if (list().empty()) timer().stop();
    }
    static void remove(const ItemView* view) {
        auto& l = list();
        l.erase(std::remove_if(l.begin(), l.end(), [view](const Tracked& t) { return t.view == view; }), l.end());
        stopWhenIdle();
    }
    // Works in two passes: it first sweeps the list, then notifies the expired cells. showExpiry
    // and the TIME_OUT listeners can add or remove entries, which would invalidate the iterators
    // if they ran inside the sweep.
    static void tick() {
        const int64_t now = rt::getTimer();
        std::vector<std::shared_ptr<rt::DisplayObject>> expired;
        auto& l = list();
        for (auto it = l.begin(); it != l.end();) {
            auto item = it->item.lock();
            // The item is gone or the cell shows another one, so the entry is dropped without an
            // event.
            if (!item || it->view->itemVo() != item) {
                it = l.erase(it);
            } else if (item->countdownTime <= now) {
                // countdownTime is a moment on the rt::getTimer clock, not a remaining span. The
                // value -1 marks it as run out: showExpiry then picks the other badge and track
                // refuses the item.
                item->countdownTime = -1;
                // The shared pointer keeps the cell alive until its event is sent, even if an
                // earlier listener lets go of it.
                if (auto cell = it->view->weak_from_this().lock()) expired.push_back(std::move(cell));
                it = l.erase(it);
            } else {
                ++it;
            }
        }
        // Runs before the events; a listener that starts tracking a new countdown gets the timer
        // going again through start.
        stopWhenIdle();
        for (const auto& cell : expired) {
            auto* view = static_cast<ItemView*>(cell.get());
            view->showExpiry();
            rt::Event out(ItemView::TIME_OUT);
            view->dispatchEvent(out);
        }
    }
};

std::shared_ptr<rt::DisplayObject> ItemCells::make(const ItemVoPtr& item) { return rt::make<ItemView>(item); }

ItemView::ItemView(ItemVoPtr item, bool isTip, int bgType, bool autoDestroy)
    : GridItemView(SIZE, SIZE), isTip_(isTip), autoDestroy_(autoDestroy) {
    setButtonMode(true);
    setMouseChildren(false);
    borderLayer_ = rt::make<rt::Sprite>();
    label_ = textField(0x00FF0C, 54, rt::TextAlign::Right);
    label_->setFilters({FilterEffect::blackGlowFilter5()});
    label_->setVisible(false);
    percent_ = textField(0xFFFFFF, SIZE, rt::TextAlign::Center);
    percent_->setY(12);
    percent_->setVisible(false);
    addChild(borderLayer_);
    addChild(label_);
    addChild(percent_);
    addEventListener(rt::Event::REMOVED, [this](rt::Event& e) {
        // Adding and removing the cell's own children, such as badges, must not count as the cell
        // itself leaving, or a badge change could destroy it.
        if (e.target() != this) return;
        untrack();
        if (autoDestroy_) destroy();
    });
    addEventListener(rt::Event::ADDED, [this](rt::Event& e) {
        // Removal ends the tracking, so a cell that is put back on the display has to take it up
        // again, unless it was destroyed meanwhile.
        if (e.target() == this && !destroyed_) track();
    });
    // Needs label_ and percent_ to exist, because it positions both.
    setBackground(bgType);
    artWait_ = Assets::whenItemAssets([this] {
        artWait_ = 0;
        takeArt();
    });
    if (item) init(std::move(item), isTip, bgType);
}

ItemView::~ItemView() {
    // The callback holds this cell by plain pointer, so a wait that is still open must be
    // cancelled. The expiry list does the same, hence the removal below.
    if (artWait_) Assets::cancelItemAssets(artWait_);
    ItemExpiry::remove(this);
    ItemTip::unregister(*this);
}

// Creates the cell on the first call and reuses it afterwards through the caller's pointer.
// autoDestroy is off, so taking it from the board does not tear it down; a null item leaves an
// empty cell.
void ItemView::showIn(rt::DisplayObjectContainer& board, std::shared_ptr<ItemView>& cell, ItemVoPtr item, double x,
                      double y) {
    if (!cell) {
        cell = rt::make<ItemView>(nullptr, true, 1, false);
        cell->setName("itemCell");
        board.addChild(cell);
    }
    cell->setPosition(x, y);
    cell->changeData(std::move(item));
}

size_t ItemView::trackedCells() { return ItemExpiry::list().size(); }

bool ItemView::expiryTimerRunning() { return ItemExpiry::timer().running(); }

void ItemView::setBackground(int bgType) {
    bgType_ = bgType;
    if (background_) removeChild(background_);
    // Types above 1 take the large background, 1 the normal one, and lower values none. While the
    // art is not loaded the result is null and w and h keep their previous values; takeArt calls
    // this again later.
    background_ = bgType > 1 ? art(Assets::maxbgSkin) : bgType == 1 ? art(Assets::bgSkin) : nullptr;
    if (background_) {
        addChildAt(background_, 0);
        w = background_->width();
        h = background_->height();
    }
    // The label is 54 wide, so its right edge stays 2 inside the cell: with w 60 it runs from 4 to
    // 58.
    label_->setPosition(w - 56, h - 20);
    percent_->setX((w - SIZE) / 2);
}

// The background can change w and h, so whatever was centred or aligned with the old size is
// placed again. Border and badges are rebuilt, since they could not be created without the art.
void ItemView::takeArt() {
    setBackground(bgType_);
    if (picture_ && picture_->bitmapData()) {
        picture_->setPosition(std::round((w - picture_->bitmapData()->width()) / 2),
                              std::round((h - picture_->bitmapData()->height()) / 2));
    }
    if (!item_ || destroyed_) return;
    setEffect();
    setLock(item_->isLock);
    showExpiry();
    afterFill();
}

// Unlike changeData it also takes over the item's index, and it leaves filters, visibility and
// registered tips as they are. untrack comes before the swap so that the entry for the old item
// goes.
void ItemView::init(ItemVoPtr item, bool isTip, int bgType) {
    if (bgType != bgType_) setBackground(bgType);
    isTip_ = isTip;
    untrack();
    item_ = std::move(item);
    if (item_) {
        containerType = item_->containerType;
        index = item_->index;
    }
    fill();
}

void ItemView::changeData(ItemVoPtr item, bool isTip) {
    setFilters({});
    setVisible(true);
    // Hides the old picture while a new one may still be loading; showPicture turns it on again at
    // once if the address is the same.
    if (picture_) picture_->setVisible(false);
    untrack();
    item_ = std::move(item);
    // The old item may have used the other kind of tip, so both are removed before fill registers
    // the right one.
    unregisterTips();
    isTip_ = isTip;
    // An empty cell has to clear by hand what fill would have replaced: picture, count, border and
    // both badges.
    if (!item_) {
        forgetPicture();
        label_->setText("");
        label_->setVisible(false);
        borderLayer_->setVisible(false);
        returnBorder();
        setBadge(nullptr, 0, 0);
        showExpiry();
        afterFill();
        return;
    }
    containerType = item_->containerType;
    fill();
}

// Swaps the item without redrawing anything. An expiry entry left from the old item is dropped by
// the next tick, which notices the difference.
void ItemView::setItemVo(ItemVoPtr item) {
    if (!item) untrack();
    item_ = std::move(item);
}

void ItemView::fill() {
    if (!item_) {
        afterFill();
        return;
    }
    showLabel();
    showPicture();
    setEffect();
    registerTip();
    setLock(item_->isLock);
    showExpiry();
    afterFill();
}

void ItemView::showLabel() { updateLabel(item_->currentStack); }

void ItemView::registerTip() {
    if (!isTip_ || !item_) return;
    // Items of type 30 show their description as a plain tool tip; the others get the item tip.
    if (item_->type == 30) ToolTip::register_(*this, item_->desc);
    else ItemTip::register_(*this);
}

void ItemView::unregisterTips() {
    ToolTip::unregister(*this);
    ItemTip::unregister(*this);
    dataNullTip_.clear();
}

// unregisterTips forgets this text, so it has to be set again after changeData.
void ItemView::setDataNullTip(const std::string& text) {
    dataNullTip_ = text;
    if (text.empty()) ToolTip::unregister(*this);
    else ToolTip::register_(*this, text);
}

// ---------------------------------------------------------------- picture

void ItemView::showPicture() {
    const std::string address = GameConst::IMAGE_URL + "item/" + std::to_string(item_->maxPicId) + ".j";
    auto loader = ItemPictures::loaderFor(address);
    // The same loader with pixels already on show means the same picture, so it only needs to be
    // made visible.
    if (loader == loader_ && picture_ && picture_->bitmapData()) {
        picture_->setVisible(true);
        return;
    }
    forgetPicture();
    loader_ = loader;
    if (loader_->completed()) {
        pictureArrived();
        return;
    }
    // Read before load() is called, as it tells whether another cell has already started this
    // picture. Only a cell that joins such a load shows the percentage; the one that starts it
    // shows none.
    const bool othersLoading = loader_->status() == rt::AssetStatus::Loading;
    // Listening starts before load(), so that a picture arriving at once is not missed.
    watchPicture();
    if (othersLoading) {
        percent_->setText(std::to_string(int(loader_->progress() * 100)) + "%");
        percent_->setVisible(true);
    } else {
        loader_->load();
    }
}

void ItemView::watchPicture() {
    pictureListeners_.listen(*loader_, rt::Event::COMPLETE, [this](rt::Event&) { pictureArrived(); });
    pictureListeners_.listen(*loader_, rt::ProgressEvent::PROGRESS, [this](rt::Event&) {
        if (!percent_->visible() || !loader_) return;
        const int shown = int(loader_->progress() * 100);
        percent_->setText(std::to_string(shown) + "%");
        if (shown >= 100) percent_->setVisible(false);
    });
    pictureListeners_.listen(*loader_, rt::ErrorEvent::IO_ERROR, [this](rt::Event&) {
        // The loader tries picture 1 next, unless it was picture 1.
        if (loader_ && loader_->url() == GameConst::IMAGE_URL + ItemPictures::FALLBACK) forgetPicture();
    });
}

void ItemView::pictureArrived() {
    pictureListeners_.clear();
    percent_->setVisible(false);
    auto pixels = loader_ ? loader_->bitmapData() : nullptr;
    if (!pixels) return;
    if (!picture_) {
        picture_ = rt::make<rt::Bitmap>();
        // Above the background if there is one, otherwise at the bottom; either way under border
        // and label.
        addChildAt(picture_, background_ ? 1 : 0);
    }
    picture_->setBitmapData(pixels);
    picture_->setPosition(std::round((w - pixels->width()) / 2), std::round((h - pixels->height()) / 2));
    picture_->setVisible(true);
}

// Dropping the listeners first keeps a late answer for the old address from reaching a cell that
// now shows something else.
void ItemView::forgetPicture() {
    pictureListeners_.clear();
    loader_ = nullptr;
    percent_->setVisible(false);
    if (picture_) removeChild(picture_);
    picture_ = nullptr;
}

// ----------------------------------------------------------------- border

void ItemView::returnBorder() {
    // The animated clip is on loan from Assets and goes back under the key it was fetched with.
    // The key is stored because item or background may have changed since.
    if (superBorder_) Assets::getInstance().returnItemEffect(superKey_, superBorder_);
    superBorder_ = nullptr;
    superKey_.clear();
    borderLayer_->removeChildren();
}

void ItemView::setEffect() {
    returnBorder();
    borderLayer_->setVisible(true);
    if (!item_) return;
    const std::string key = superBorderKey(*item_, bgType_);
    if (!key.empty()) {
        if (auto clip = Assets::getInstance().getItemEffect(key)) {
            superBorder_ = clip;
            superKey_ = key;
            // Centres a clip at least as large as the cell: with w 60 and a clip 80 wide, x is -10
            // and it stands out by 10 on both sides.
            clip->setPosition(-std::abs(w - clip->width()) / 2, -std::abs(h - clip->height()) / 2);
            borderLayer_->addChild(clip);
            return;
        }
    }
    const rt::SkinClass* cls = qualityBorder(item_->quality);
    auto border = cls ? art(*cls) : nullptr;
    if (!border) return;
    border->setPosition((w - border->width()) / 2, (h - border->height()) / 2);
    borderLayer_->addChild(border);
}

// ------------------------------------------------------------ label, lock

void ItemView::updateLabel(int32_t count) {
    // Counts up to 9999 are written out; above that whole ten-thousands are shown, rounded down,
    // so 10000 gives "1W" and 25999 gives "2W".
    label_->setText(count > 9999 ? std::to_string(count / 10000) + "W" : std::to_string(count));
    // A single item shows no count, except in container 19.
    label_->setVisible(count > 1 || containerType == 19);
}

void ItemView::setIsLabel(bool v) {
    const bool was = isLabel_;
    isLabel_ = v;
    if (!v) label_->setVisible(false);
    else if (!was && item_) showLabel();
}

void ItemView::setBadge(std::shared_ptr<rt::DisplayObject> badge, double x, double y) {
    if (lockBadge_) removeChild(lockBadge_);
    lockBadge_ = std::move(badge);
    if (!lockBadge_) return;
    lockBadge_->setPosition(x, y);
    // Directly above the border layer and therefore still below the count label.
    addChildAt(lockBadge_, getChildIndex(borderLayer_.get()) + 1);
}

void ItemView::setLock(bool locked) {
    if (!item_) return;
    // Writes to the item itself, so others holding the same item see the lock too.
    item_->isLock = locked;
    auto badge = locked ? art(Assets::itemLockSkin) : nullptr;
    // Computed before the badge is moved away in the next call. With w 60 and a badge 14 wide, x
    // is 40.
    const double x = badge ? w - badge->width() - 6 : 0;
    setBadge(std::move(badge), x, 6);
}

// ----------------------------------------------------------------- expiry

void ItemView::showExpiry() {
    if (expiryBadge_) removeChild(expiryBadge_);
    expiryBadge_ = nullptr;
    if (!item_) return;
    // A limitedType above 0 wins over the countdown: it shows the same badge but is never tracked.
    // Countdown values other than positive ones and -1 show no badge.
    if (item_->limitedType > 0) {
        expiryBadge_ = art(Assets::itemCountdownSkin);
    } else if (item_->countdownTime > 0) {
        expiryBadge_ = art(Assets::itemCountdownSkin);
        track();
    } else if (item_->countdownTime == -1) {
        expiryBadge_ = art(Assets::itemCountdownSkin1);
    }
    if (!expiryBadge_) return;
    expiryBadge_->setPosition(2, 2);
    // Inserting at the label's index puts the badge just beneath the label.
    addChildAt(expiryBadge_, getChildIndex(label_.get()));
}

void ItemView::track() {
    if (!item_ || item_->limitedType > 0 || item_->countdownTime <= 0) return;
    auto& list = ItemExpiry::list();
    for (const auto& t : list) {
        // An item shown in two cells is listed once, so TIME_OUT comes from the first cell only.
        if (t.view == this || t.item.lock() == item_) return;  // this cell, or another with the same item
    }
    list.push_back({this, item_});
    ItemExpiry::start();
}

void ItemView::untrack() { ItemExpiry::remove(this); }

// ------------------------------------------------------- copies, teardown

std::shared_ptr<ItemView> ItemView::clone() const {
    // The copy shares the item but registers no item tip. The container type is copied from the
    // cell, which can differ from the item's own.
    auto copy = rt::make<ItemView>(item_, false, bgType_);
    copy->containerType = containerType;
    return copy;
}

void ItemView::destroy() {
    if (!autoDestroy_) return;
    // Keeps later callbacks from refilling the cell and ADDED from tracking it again.
    destroyed_ = true;
    untrack();
    unregisterTips();
    label_->setFilters({});
    returnBorder();
    forgetPicture();
    if (label_->parent()) removeChild(label_);
}

// The expiry list and its timer belong to one game.
GAME_CLASS_RESET(ItemView, Game) {
    ItemExpiry::timer().stop();
    ItemExpiry::list().clear();
}
