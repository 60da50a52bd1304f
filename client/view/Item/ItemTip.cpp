/*
 * Opens one shared tip for a tapped item cell, fills it, places it near the cell and closes it at
 * the next press outside. A tap runs openFor, which calls show to build the views, then place, and
 * last watchStage to wait for the closing press. Inside show the order matters: the old views and
 * countdowns are cleared, item_ and general_ are set, the views are built from them, and the
 * frames are fitted to the finished sizes. The item view, the button row and the frames are reused
 * between shows, so each show has to overwrite what the previous one left in them.
 */
#include "view/Item/ItemTip.h"

#include <algorithm>
#include <set>

#include "GameLogic/ClassReset.h"
#include "GameLogic/GameConst/GameConst.h"
#include "VO/ChipItemVo.h"
#include "VO/ContainerType.h"
#include "VO/EquipVo.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralVOPtr.h"
#include "rt/assets/AssetLoader.h"
#include "rt/core/Trace.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Stage.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/Assets.h"
#include "tool/ClientTextSeam.h"
#include "tool/TimeTool.h"
#include "view/Item/ItemMenuView_Mobile.h"
#include "view/Item/ItemTipContextSeam.h"
#include "view/Item/ItemTipParts.h"
#include "view/Item/ItemView.h"
#include "view/ToolTip/ItemTipSlotSeam.h"
#include "view/layout/ListView.h"
#include "xmlUtils/ItemXmlUtil.h"

using namespace itemtipparts;

namespace {

// The registered cells, each with its tap listener. Never destroyed: a cell
// held by state that outlives the program's statics still unregisters at
// its end.
std::map<const ItemView*, std::unique_ptr<rt::ListenerScope>>& cells() {
    static auto* registered = new std::map<const ItemView*, std::unique_ptr<rt::ListenerScope>>();
    return *registered;
}

std::string info(uint32_t id) { return ClientText::get(id); }

// A resizable frame; a missing class gives an empty sprite (and one line).
std::shared_ptr<rt::DisplayObjectContainer> frameSkin() {
    auto frame =
        std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::createSkin(ItemTip::LIBRARY, "ToolTipSkin1"));
    return frame ? frame : rt::make<rt::Sprite>();
}

// The library is there once any load of it has finished (its group at
// start, or the load a tap asked for); otherwise the tap asks for it.
bool libraryLoaded() {
    if (rt::skinLibrary(ItemTip::LIBRARY)) return true;
    auto loader = Assets::itemEffectloader();
    return loader && loader->completed();
}

}  // namespace

// The frames are added before the view list, so they are drawn beneath the views. They start as
// empty sprites and get their skin in fitFrames. The button row is not a child of the tip:
// addButtons puts it inside the view it belongs to.
ItemTip::ItemTip() : TipSingleton("ItemTip") {
    setMouseChildren(true);
    for (auto& frame : frames_) {
        frame = rt::make<rt::Sprite>();
        addChild(frame);
    }
    viewList_ = rt::make<ListView>(100, 20, VIEW_GAP, ListView::H);
    viewList_->setPosition(BORDER, BORDER);
    addChild(viewList_);
    buttonRow_ = rt::make<ListView>(100, 20, BUTTON_GAP, ListView::H);
    buttonRow_->setName("buttonRow");
    // A press on the tip stops here: the stage's closing listener never
    // hears of it.
    ownListeners_.listen(*this, rt::MouseEvent::MOUSE_DOWN, [](rt::Event& e) { e.stopPropagation(); });
}

// Defined here, where ItemMenuView_Mobile is a complete type; the header only declares it, and the
// unique_ptr member needs the full type to delete it.
ItemTip::~ItemTip() = default;

void ItemTip::reset() { hide(); }

// ---------------------------------------------------------------- registry

void ItemTip::register_(ItemView& cell) {
    // The lookup creates an empty entry for a new cell, so a scope that is already set means the
    // cell is registered, and a second listener would open the tip twice per tap.
    auto& scope = cells()[&cell];
    if (scope) return;
    scope = std::make_unique<rt::ListenerScope>();
    ItemView* c = &cell;
    // The tip is looked up at the time of the tap, not captured, so a cell can be registered while
    // no tip exists and a tap without a tip does nothing.
    scope->listen(cell, rt::MouseEvent::CLICK, [c](rt::Event&) {
        if (ItemTip* tip = instance()) tip->openFor(*c);
    });
}

// The map key and the listener both hold the cell's bare address, so a cell has to be unregistered
// before it is destroyed.
void ItemTip::unregister(ItemView& cell) {
    if (ItemTip* tip = instance()) tip->hide();
    cells().erase(&cell);
}

bool ItemTip::isRegistered(const ItemView& cell) { return cells().count(&cell) > 0; }

// ---------------------------------------------------------------- opening

void ItemTip::openFor(ItemView& cell) {
    const auto* parent = cell.parent();
    const rt::Point anchor = cell.localToGlobal(parent ? rt::Point{parent->x(), parent->y()} : rt::Point{});
    if (!show(cell)) return;
    place(cell, anchor);
    setVisible(true);
    watchStage();
}

// The tip opens on CLICK, which follows MOUSE_DOWN, so the press of the opening tap is already
// over when this listener is added and cannot close the tip at once. Clearing first keeps a single
// listener when one cell after another is tapped.
void ItemTip::watchStage() {
    stageWatch_.clear();
    rt::Stage* st = GameConst::stage ? GameConst::stage : stage();
    if (!st) return;
    stageWatch_.listen(*st, rt::MouseEvent::MOUSE_DOWN, [this](rt::Event&) { hide(); });
}

bool ItemTip::show(ItemView& cell) {
    if (!menu_) menu_ = std::make_unique<ItemMenuView_Mobile>(*buttonRow_);
    if (!libraryLoaded()) return false;
    // The row still sits in the view of an earlier show. That view may be reused for an item
    // without buttons, so the row is taken out before anything is filled or measured.
    if (auto* holder = buttonRow_->parent()) holder->removeChild(buttonRow_.get());
    menu_->showMenu(nullptr, nullptr);  // the row is filled again only for an item that carries it
    auto item = cell.itemVo();
    if (!item) return false;
    ItemXmlUtil::initInfoCig();
    // The countdown entries point at text lines of the old views, so they are dropped together
    // with those views.
    countdowns_.clear();
    returnViews();
    // Both are set before any view is built: getItemTipView compares levels with general_, and
    // addButtons passes item_ to the menu.
    item_ = item;
    general_ =
        cell.containerType == ContainerType::EQUIPMENT_COMPOSE ? itemtip::workshopGeneral() : itemtip::currentGeneral();
    // Both the type and the class must match; an item of type 1 that is not an EquipVo gets the
    // ordinary item view.
    if (item->type == 1 && std::dynamic_pointer_cast<EquipVo>(item)) {
        showEquipment(cell);
    } else {
        auto view = getItemTipView(*item);
        viewList_->addChild(view);
        // The container of the item decides here, not that of the cell; addButtons looks at the
        // cell's container only to recognise chip cells.
        if (item->containerType == ContainerType::BACKPACK || item->containerType == ContainerType::GENERAL)
            addButtons(*view, cell);
        // The values -2 and 0 mean there is no countdown to list.
        if (item->countdownTime != -2 && item->countdownTime != 0) listCountdown(*view, item);
    }
    timer_.stop();
    // The timer starts before the first tick because tick stops it when no listed countdown is
    // running. Calling tick directly fills the lines now instead of a second later.
    timer_.every(TICK_MS, [this] { tick(); });
    tick();
    fitFrames();
    return true;
}

void ItemTip::hide() {
    timer_.stop();
    stageWatch_.clear();
    setVisible(false);
}

std::vector<std::shared_ptr<rt::DisplayObjectContainer>> ItemTip::views() const {
    std::vector<std::shared_ptr<rt::DisplayObjectContainer>> out;
    for (const auto& v : viewList_->items())
        if (auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(v)) out.push_back(box);
    return out;
}

void ItemTip::returnViews() {
    while (!viewList_->items().empty()) viewList_->removeChildAt(0);
    // Only equipment views are handed back here. The single item view stays owned by itemView_ and
    // merely leaves the list.
    for (auto& parts : equipInUse_) returnEquipView(parts);
    equipInUse_.clear();
}

// ---------------------------------------------------------------- item view

int32_t ItemTip::sellPrice(int32_t junpiaoPrice) { return int32_t(int64_t(junpiaoPrice) * 2 / 10); }

// Type 2 joins both lines with a br tag, so the result must be set as HTML text. Any type other
// than 0, 1 and 2 gives an empty string.
std::string ItemTip::mallLines(const ItemVo& item) {
    const std::string count = ItemXmlUtil::xiangoushuliangStr + std::to_string(item.limitedParameter);
    const std::string time = ItemXmlUtil::xianshishijianStr + TimeTool::getTimeStr1(item.limitedParameter1);
    switch (item.limitedType) {
    case 0: return count;
    case 1: return time;
    case 2: return count + "<br>" + time;
    default: return "";
    }
}

// The skin is built once and then refilled, so whatever one kind of item changes, the other kind
// must set again. That is why both branches below write the level and stack labels, although they
// were set at creation.
std::shared_ptr<rt::DisplayObjectContainer> ItemTip::getItemTipView(const ItemVo& item) {
    if (!itemView_) {
        itemView_ = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::createSkin(LIBRARY, "itemTipSkin"));
        if (!itemView_) itemView_ = rt::make<rt::Sprite>();
        itemView_->setName("itemTipSkin");
        setHtml(*itemView_, "levelLabel", info(TEXT_LEVEL));
        setHtml(*itemView_, "maxnumLabel", info(TEXT_STACK));
        setHtml(*itemView_, "priceLabel", info(TEXT_PRICE));
        if (auto icon = clip(*itemView_, "icon")) icon->gotoAndStop(1);
        // With a fixed width and automatic size the field grows downwards with its text; the lines
        // below are placed from its height.
        if (auto desc = text(*itemView_, "descText")) {
            desc->setWordWrap(true);
            desc->setMultiline(true);
            desc->setWidth(DESC_WIDTH);
            desc->setAutoSize(rt::AutoSize::Left);
        }
    }
    auto& view = *itemView_;
    setHtml(view, "nameText", item.colorName());
    const GeneralVO* general = general_.get();
    if (const auto* chip = dynamic_cast<const ChipItemVo*>(&item); chip && item.type == 28) {
        setHtml(view, "levelLabel", info(TEXT_CHIP_LEVEL));
        // A chip level of -1 is shown as 1.
        setHtml(view, "lelvelText", coloured(std::to_string(chip->level == -1 ? 1 : chip->level), GREEN_COLOR));
        setHtml(view, "maxnumLabel", info(TEXT_CHIP_POWER));
        // A level 8 chip shows its power alone, such as 500; lower levels show it against the
        // maximum, such as 30/100.
        setHtml(view, "maxnumText",
                chip->level == 8 ? std::to_string(chip->nowPower)
                                 : std::to_string(chip->nowPower) + "/" + std::to_string(chip->maxPower));
    } else {
        setHtml(view, "levelLabel", info(TEXT_LEVEL));
        // An equal level is enough: level 20 for a use level of 20 shows green. Without a general
        // the level shows red.
        const bool fits = general && int64_t(coreOf(*general).lv) >= item.useLevel;
        setHtml(view, "lelvelText", coloured(std::to_string(item.useLevel), fits ? GREEN_COLOR : RED_COLOR));
        setHtml(view, "maxnumLabel", info(TEXT_STACK));
        setHtml(view, "maxnumText", std::to_string(item.maxStack));
    }
    setHtml(view, "descText", item.desc);
    auto desc = text(view, "descText");
    // From here y is the running bottom edge, so the parts below must be placed in this order.
    double y = desc ? desc->y() + desc->height() : 0;

    // The last line right under the description, then the price.
    auto line = text(view, "countDownText");
    if (line) {
        line->setAutoSize(rt::AutoSize::Left);
        line->setHtmlText(item.containerType == ContainerType::MALL ? mallLines(item) : "");
        line->setY(y);
        // Mall lines push the price parts down by their height. An empty line adds 4 when the item
        // has no countdown (-2): a description ending at 60 gives y = 64, and the price parts sit
        // at 66.
        y += line->text().empty() ? (item.countdownTime == -2 ? 4 : 0) : line->height();
    }
    auto priceLabel = text(view, "priceLabel");
    auto priceText = text(view, "priceText");
    auto icon = clip(view, "icon");
    const bool mall = item.containerType == ContainerType::MALL;
    for (auto* part : {static_cast<rt::DisplayObject*>(priceLabel.get()),
                       static_cast<rt::DisplayObject*>(priceText.get()), static_cast<rt::DisplayObject*>(icon.get())})
        if (part) {
            part->setVisible(!mall);
            part->setY(y + 2);
        }
    if (!mall) {
        // A store item shows what it costs to buy: sellType 2 takes rongyuPrice with icon frame 4,
        // the rest junpiaoPrice with frame 1. Outside the store and the mall the price is what a
        // sale brings, so 99 shows as 99 * 2 / 10 = 19.
        if (item.containerType == ContainerType::STORE) {
            setHtml(view, "priceLabel", ItemXmlUtil::mairujiageStr);
            const bool honour = item.sellType == 2;
            setHtml(view, "priceText", std::to_string(honour ? item.rongyuPrice : item.junpiaoPrice));
            if (icon) icon->gotoAndStop(honour ? 4 : 1);
        } else {
            setHtml(view, "priceLabel", ItemXmlUtil::maijiaStr);
            setHtml(view, "priceText", std::to_string(sellPrice(item.junpiaoPrice)));
            if (icon) icon->gotoAndStop(1);
        }
    }
    // Stored last, when the parts have their final positions; addButtons and fitFrames build on
    // this height.
    setContentHeight(view, bottomOf(view));
    return itemView_;
}

// ---------------------------------------------------------------- buttons

void ItemTip::addButtons(rt::DisplayObjectContainer& view, ItemView& cell) {
    const bool chipCell =
        cell.containerType == ContainerType::CHIP_SYNETHESIS || cell.containerType == ContainerType::MOUNT_CHIP;
    menu_->showMenu(item_, chipCell ? &cell : nullptr);
    // The size is read before the row joins the view, so the row does not count in it.
    const double w = contentWidth(view), h = contentHeight(view);
    view.addChild(buttonRow_);
    const double rowW = buttonRow_->width();
    // A row narrower than the view is centred: 120 in 200 starts at 40. A wider one starts at
    // ROW_LEFT. With a view height of 150 and a row height of 40, the row sits at 154 and the view
    // becomes 194 tall.
    buttonRow_->setPosition(w > rowW ? (w - rowW) / 2 : ROW_LEFT, h + 4);
    setContentHeight(view, h + 4 + buttonRow_->height());
    catchPresses(view);
}

// Lays an invisible rectangle under the view's content, so that a press between the buttons or
// texts still hits the tip and is stopped there. It is found by name, so a reused view keeps one
// catcher, and it is redrawn because the size changes with the item. Index 0 keeps it below the
// buttons, which get their own presses.
void ItemTip::catchPresses(rt::DisplayObjectContainer& view) {
    auto catcher = std::dynamic_pointer_cast<rt::Sprite>(view.getChildByName("pressCatcher"));
    if (!catcher) {
        catcher = rt::make<rt::Sprite>();
        catcher->setName("pressCatcher");
        view.addChildAt(catcher, 0);
    }
    auto& g = catcher->graphics();
    g.clear();
    g.beginFill(0x000000, 0);
    // The row may reach past the view: 240 wide at x 10 needs 250, even if the view is only 200
    // wide.
    g.drawRect(0, 0, std::max(contentWidth(view), buttonRow_->x() + buttonRow_->width()), contentHeight(view));
    g.endFill();
    view.setMouseEnabled(true);
    view.setMouseChildren(true);
}

// ---------------------------------------------------------------- countdown

void ItemTip::listCountdown(rt::DisplayObjectContainer& view, const ItemVoPtr& item) {
    if (auto line = text(view, "countDownText")) {
        // Must be emptied, since tick writes a countdown that is not running only into an empty
        // line.
        line->setText("");
        countdowns_.push_back({line, item});
    }
}

// countdownTime has two meanings. While isCountdownTime is false it is a fixed duration in
// milliseconds: 90000 shows 90 seconds, is written once and does not keep the timer going.
// Otherwise a positive value is the end moment on the getTimer clock: an end at 90500 with now at
// 30000 leaves 60 seconds.
void ItemTip::tick() {
    bool running = false;
    const int64_t now = rt::getTimer();
    for (auto& [line, item] : countdowns_) {
        if (!item->isCountdownTime) {
            if (line->text().empty())
                line->setHtmlText(ItemXmlUtil::countDownStr +
                                  TimeTool::getTimeStr1(int32_t(item->countdownTime / 1000)));
        } else if (item->countdownTime > 0) {
            const int64_t left = (item->countdownTime - now) / 1000;
            // The division drops the fraction towards zero, so 500 ms past the end still gives 0
            // and counts as running; the end text appears once a full second has passed.
            if (left < 0) {
                line->setHtmlText(ItemXmlUtil::countDownStr1);
            } else {
                line->setHtmlText(ItemXmlUtil::countDownStr + TimeTool::getTimeStr1(int32_t(left)));
                running = true;
            }
        } else if (item->countdownTime == -1) {
            line->setHtmlText(ItemXmlUtil::countDownStr1);
        } else {
            line->setText("");
        }
    }
    // One unfinished countdown keeps the timer alive for the whole list.
    if (!running) timer_.stop();
}

// ---------------------------------------------------------------- frames and placement

void ItemTip::fitFrames() {
    const auto list = views();
    for (int i = 0; i < 2; ++i) {
        auto& frame = frames_[i];
        if (i >= int(list.size())) {
            frame->setVisible(false);
            continue;
        }
        // The skin is added on the first show that needs this frame, after show has checked the
        // library.
        if (!frame->getChildByName("skin")) {
            auto skin = frameSkin();
            skin->setName("skin");
            frame->addChild(skin);
        }
        auto skin = frame->getChildByName("skin");
        // The padding of 12 leaves 6 on each side, matching the view list's offset. A view 100
        // tall would need 112 and gets the minimum of 130.
        skin->setWidth(contentWidth(*list[i]) + FRAME_PAD);
        skin->setHeight(std::max(MIN_FRAME_HEIGHT, contentHeight(*list[i]) + FRAME_PAD));
        frame->setVisible(true);
    }
    // Sets the plain left-to-right layout and so undoes any mirroring by an earlier place. A first
    // frame 212 wide puts the second at 212 + 15 - 6 = 221. The views take their frame's x
    // unchanged because the list itself is already shifted by BORDER.
    frames_[0]->setPosition(0, 0);
    if (list.size() > 1) frames_[1]->setPosition(frames_[0]->width() + VIEW_GAP - BORDER, 0);
    for (size_t i = 0; i < list.size() && i < 2; ++i) list[i]->setPosition(frames_[i]->x(), 0);
}

// Needs the frame sizes from fitFrames, so it runs after show. The anchor is global and is
// converted to the parent's space before use.
void ItemTip::place(ItemView& cell, rt::Point anchor) {
    const auto list = views();
    const double w0 = frames_[0]->width();
    const double w1 = list.size() > 1 ? frames_[1]->width() : 0;
    const double gap = list.size() > 1 ? VIEW_GAP - BORDER : 0;
    const double width = w0 + gap + w1;
    const double height = std::max(frames_[0]->height(), list.size() > 1 ? frames_[1]->height() : 0.0);
    const double sw = GameConst::STAGE_WIDTH, sh = GameConst::STAGE_HEIGHT;
    rt::Point p = parent() ? parent()->globalToLocal(anchor) : anchor;
    double x = 0, y = 0;
    // In this container the tip is centred above the panel two levels up from the cell, and the
    // anchor is not used.
    if (cell.containerType == ContainerType::GIRL_GIFT && cell.parent() && cell.parent()->parent()) {
        auto* panel = cell.parent()->parent();
        const rt::Point top = panel->localToGlobal({0, 0});
        const rt::Point local = parent() ? parent()->globalToLocal(top) : top;
        x = local.x + (panel->width() - width) / 2;
        y = local.y - height;
        setPosition(x, y);
        return;
    }
    x = p.x + RIGHT_OF_ANCHOR;
    if (x + width > sw) {
        // Mirrored: the tapped item's frame ends at the anchor, the second
        // lies left of it.
        x = p.x - (w0 + (list.size() > 1 ? MIRROR_GAP + w1 : 0));
        // No room on the left either: the tip starts at the anchor, with the tapped item's frame
        // first again.
        if (x < 0) {
            x = p.x;
            frames_[0]->setX(0);
            if (list.size() > 1) frames_[1]->setX(w0 + MIRROR_GAP);
        } else {
            frames_[0]->setX(list.size() > 1 ? w1 + MIRROR_GAP : 0);
            if (list.size() > 1) frames_[1]->setX(0);
        }
        // The frames were moved after fitFrames aligned the views, so the views have to follow.
        for (size_t i = 0; i < list.size() && i < 2; ++i) list[i]->setX(frames_[i]->x());
    }
    // The tapped item's frame ends at the anchor if it fits above, else it starts there. The last
    // check uses the taller frame: with y at 150, a height of 500 and a stage of 600, y becomes
    // 600 - 500 - 20 = 80.
    const double h = frames_[0]->height();
    y = p.y - h;
    if (y < 0) y = p.y;
    if (y + height > sh) y = sh - height - BOTTOM_MARGIN;
    setPosition(x, y);
}

// ---------------------------------------------------------------- slot of the root

void initItemTip(rt::DisplayObjectContainer& root) { ItemTip::init(root); }

void dropItemTip() { ItemTip::drop(); }

// The cells of one game.
GAME_CLASS_RESET(ItemTip, Game) { cells().clear(); }
