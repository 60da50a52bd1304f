/*
 * Runs a page where one of up to five generals is chosen, the pieces that general wears are laid
 * out in slot cells, and the holes of each piece can be opened or emptied of their chip.
 * setViewComponent builds every cell once; update then fills the general cells and taps the first,
 * and each tap ends in showGeneral, which redraws slots and holes from scratch. The general shown
 * is kept in general_ and also written to the selection in EquipmentProxy, which other workshop
 * pages read. Taps on holes only send requests through the proxy; the page changes when a gear
 * notification calls updateView.
 */
#include "GameMvc/Mediator/equipment/EquipmentChipMediator.h"

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/ItemBodies.h"
#include "GameLogic/GameConst/EventConst/Equipment.h"
#include "GameLogic/GameConst/EventConst/Items.h"
#include "GameLogic/GameConst/EventConst/Mall.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Mall.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/Item/ChipSynethesisMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/equipment/EquipmentProxy.h"
#include "VO/ContainerType.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralGear.h"
#include "VO/GeneralVOPtr.h"
#include "rt/core/Trace.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/BoardKit.h"
#include "view/equipment/EquipmentCells.h"
#include "view/equipment/EquipmentChipCell.h"

namespace {

// Puts the cost in place of "{p0}" in the client text. Without a known cost the text shows "?", so
// a closed hole still gets a readable tip.
std::string costText(uint32_t id, const std::optional<int32_t>& cost) {
    return StringTool::replace(ClientText::get(id), "{p0}", cost ? std::to_string(*cost) : "?");
}

}  // namespace

EquipmentChipMediator::EquipmentChipMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : ComponentBaseMediator(std::move(name), std::move(view)) {}

EquipmentChipMediator::~EquipmentChipMediator() = default;

// Takes the first page that is not null and ignores later calls, so cells and listeners are made
// only once. init follows the build, when the cells already exist.
void EquipmentChipMediator::setViewComponent(std::shared_ptr<rt::DisplayObject> page) {
    if (page_ || !page) return;
    ComponentBaseMediator::setViewComponent(page);
    page_ = page;
    if (auto* container = dynamic_cast<rt::DisplayObjectContainer*>(page.get())) build(*container);
    init(page_);
}

void EquipmentChipMediator::build(rt::DisplayObjectContainer& page) {
    auto chipView = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::skinPart(&page, "chipView", NAME));
    // The chip grid is another mediator, looked up by its registered name and placed inside this
    // page's chipView. If it is not registered, only a trace is written and the rest of the page
    // is built as usual.
    if (auto grid = rt::find<ChipSynethesisMediator>(ChipSynethesisMediator::NAME_EQUIP); grid && chipView) {
        ChipGridOptions options;
        options.chipView = chipView;
        options.w = 330;
        options.h = 258;
        options.hcount = 4;
        options.hInterval = 28;
        options.isShowEquip = false;
        grid->init(options);
        grid->setParent(chipView, 0, -5);
    } else if (!grid) {
        rt::trace(NAME, ": no chip grid", ChipSynethesisMediator::NAME_EQUIP, "is registered");
    }

    for (std::size_t n = 0; n < GENERALS; ++n) {
        // Taking off the page's own place turns a board place into one inside the page. The third
        // cell (n = 2) belongs at 418 + 140 = 558 on the board; on a page at x = 100 it is set to
        // 458.
        auto cell = rt::make<EquipmentHeroCell>();
        // Board places: the page may sit anywhere on the board.
        cell->setPosition(HERO_X + HERO_STEP * double(n) - page.x(), HERO_Y - page.y());
        cell->setLabel("");
        page.addChild(cell);
        EquipmentHeroCell* raw = cell.get();
        listeners_.listen(*cell, rt::MouseEvent::CLICK, [this, raw](rt::Event&) { heroTap(*raw); });
        heroes_.push_back(cell);
    }
    const auto labels = StringTool::split(ClientText::get(SLOT_LABELS, false), ",");
    // The hole clips by screen place, all found before any cell takes a
    // name (a cell is named by slot kind, which may be another place's).
    std::array<std::array<std::shared_ptr<rt::MovieClip>, HOLES>, SLOTS> clips{};
    // Place 1, for example, holds slot kind 3, so its holes are renamed "equip3_chip<n>" below,
    // which are the clip names of place 2. Looking up clips inside the building loop could then
    // meet a renamed hole instead of the clip.
    for (std::size_t place = 0; place < SLOTS; ++place)
        for (std::size_t h = 0; h < HOLES; ++h)
            clips[place][h] = std::dynamic_pointer_cast<rt::MovieClip>(
                rt::skinPart(&page, "equip" + std::to_string(place + 1) + "_chip" + std::to_string(h + 1), NAME));
    for (std::size_t place = 0; place < SLOTS; ++place) {
        const std::string base = "equip" + std::to_string(place + 1);
        auto background = rt::skinPart(&page, base, NAME);
        auto cell = rt::make<EquipmentItemCell>();
        // The tag carries the slot kind, and slotCell finds the cell by it; the screen place is
        // not stored in the cell.
        cell->tag = SLOT_KINDS[place];
        if (background) cell->setPosition(background->x(), background->y());
        // The fifth place reads entry 5, not 4. A list that is too short leaves the cell without a
        // label instead of reading past its end.
        if (LABEL_ENTRIES[place] < labels.size()) cell->setLabel(labels[LABEL_ENTRIES[place]]);
        page.addChild(cell);
        slots_.push_back(cell);
        for (std::size_t h = 0; h < HOLES; ++h) {
            const auto& clip = clips[place][h];
            // A place without a clip still gets a hole cell, so holes_ has four entries for each
            // slot and the index arithmetic in hole() holds.
            auto hole = clip ? EquipmentChipCell::over(clip) : rt::make<EquipmentChipCell>(nullptr);
            hole->setName("equip" + std::to_string(SLOT_KINDS[place]) + "_chip" + std::to_string(h + 1));
            // Counted from 0, as the requests in holeTap send it, while the name and hole() count
            // from 1.
            hole->position = int32_t(h);
            hole->host = cell;
            hole->setVisible(false);
            page.addChild(hole);  // above the slot cell
            EquipmentChipCell* raw = hole.get();
            listeners_.listen(*hole, rt::MouseEvent::CLICK, [this, raw](rt::Event&) { holeTap(*raw); });
            send(EventConst::ITEM_DRAG_ADD_TARGETVIEW, DragTarget{hole, ContainerType::EQUIPMENT_CHIP});
            holes_.push_back(hole);
            // tips_ grows together with holes_: the same index in both belongs to the same hole.
            tips_.emplace_back();
        }
    }
    chipLinkLabel = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(&page, "chipLinkLabel", NAME));
    if (chipLinkLabel) {
        chipLinkLabel->setHtmlText("<u>" + ClientText::get(MALL_LINK) + "</u>");
        listeners_.listen(*chipLinkLabel, rt::MouseEvent::CLICK, [this](rt::Event&) {
            send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::MALLVIEW_CONST, EventConst::MALL_LIST_SHOW_INDEX, 1));
        });
    }
}

// The list is indexed by how many holes are open already: a piece with two open holes reads
// costs[2], the price of its third. No proxy, a negative count or a count past the end gives no
// cost.
std::optional<int32_t> EquipmentChipMediator::openCost(const EquipVo& piece) {
    auto proxy = rt::find<EquipmentProxy>();
    if (!proxy) return std::nullopt;
    const auto& costs = proxy->openHoleItemsMoney();
    const int32_t open = piece.getChipHasOpenHoleCount();
    if (open < 0 || std::size_t(open) >= costs.size()) return std::nullopt;
    return costs[std::size_t(open)];
}

// Holes lie place by place in holes_, so kind 4, hole 2 is at place 2, index 2 * 4 + 1 = 9. An
// unknown kind, a number outside 1 to 4 or a page not yet built gives null.
std::shared_ptr<EquipmentChipCell> EquipmentChipMediator::hole(int32_t slotKind, int32_t number) const {
    for (std::size_t place = 0; place < SLOTS; ++place)
        if (SLOT_KINDS[place] == slotKind && number >= 1 && std::size_t(number) <= HOLES &&
            place * HOLES + std::size_t(number - 1) < holes_.size())
            return holes_[place * HOLES + std::size_t(number - 1)];
    return nullptr;
}

// Null for a kind without a cell here, such as 6; showGeneral skips such pieces.
std::shared_ptr<EquipmentItemCell> EquipmentChipMediator::slotCell(int32_t slotKind) const {
    for (const auto& cell : slots_)
        if (cell->tag == slotKind) return cell;
    return nullptr;
}

std::string EquipmentChipMediator::holeTip(const EquipmentChipCell& hole) const {
    for (std::size_t i = 0; i < holes_.size(); ++i)
        if (holes_[i].get() == &hole) return tips_[i];
    return "";
}

// Keeps the stored text and the registered tooltip in step, so holeTip can answer from tips_. An
// empty text takes the tooltip off.
void EquipmentChipMediator::setHoleTip(EquipmentChipCell& hole, const std::string& tip) {
    for (std::size_t i = 0; i < holes_.size(); ++i)
        if (holes_[i].get() == &hole) tips_[i] = tip;
    if (tip.empty()) ToolTip::unregister(hole);
    else ToolTip::register_(hole, tip, false);
}

void EquipmentChipMediator::update() {
    if (!hasComponent()) return;
    for (const auto& cell : heroes_) {
        cell->setData(nullptr);
        cell->showSelectedBoarder(false);
    }
    auto generals = rt::find<GeneralInfosProxy>();
    // The conditional yields an optional of its own, and binding it to the reference keeps it
    // alive for the loop.
    const auto& list = generals ? generals->generalArr() : std::nullopt;
    std::size_t n = 0;
    if (list)
        for (const auto& general : *list) {
            if (n >= GENERALS) break;
            // n advances only for a general that is present, so null entries leave no gap in the
            // row.
            if (general) heroes_[n++]->setData(general);
        }
    if (n > 0) heroTap(*heroes_[0]);
}

// Hides the holes only. The general and the pieces stay, and updateView can bring the holes back.
void EquipmentChipMediator::reset() {
    for (const auto& h : holes_) h->setVisible(false);
}

// Draws the same general again, reading the gear anew; nothing happens before a general was shown.
void EquipmentChipMediator::updateView() {
    if (hasComponent() && general_) showGeneral(general_);
}

void EquipmentChipMediator::heroTap(EquipmentHeroCell& cell) {
    // An empty cell cannot be chosen: the general shown so far stays, with the border on its own
    // cell.
    if (!cell.data()) {
        cell.showSelectedBoarder(false);
        return;
    }
    for (const auto& c : heroes_) c->showSelectedBoarder(false);
    cell.showSelectedBoarder(true);
    showGeneral(cell.data());
}

// Clears all slots and holes before filling, since the loop below touches only what the general
// wears; otherwise pieces of the previous general would remain. A null general leaves the page
// blank.
void EquipmentChipMediator::showGeneral(const GeneralVOPtr& general) {
    general_ = general;
    if (auto proxy = rt::find<EquipmentProxy>()) proxy->selectedVO.heroVO = general;
    for (const auto& h : holes_) {
        h->setVisible(false);
        setHoleTip(*h, "");
        h->shownGeneral = general ? coreOf(*general).id : 0;
    }
    for (const auto& s : slots_) s->setData(nullptr);
    if (!general) return;
    for (const auto& piece : gearOf(*general).equips) {
        if (!piece) continue;
        auto cell = slotCell(piece->equipType);
        if (!cell) continue;
        cell->setData(piece);
        // Read once for each piece, because the cost depends on the piece's open holes and not on
        // which closed hole is tapped.
        const auto cost = openCost(*piece);
        for (const auto& entry : piece->chipList) {
            if (!entry) continue;
            // The chip list counts from 0 and hole() from 1. An index beyond the fourth hole finds
            // no cell and is skipped.
            auto h = hole(piece->equipType, entry->index + 1);
            if (!h) continue;
            h->setVisible(true);
            h->setIsOpen(entry->isOpen);
            h->setData(entry->isOpen ? entry->item : nullptr);
            // A closed hole names its cost and an open empty one its hint. A hole with a chip
            // keeps the empty tip set above.
            if (!entry->isOpen) setHoleTip(*h, costText(CLOSED_HOLE_TIP, cost));
            else if (!entry->item) setHoleTip(*h, ClientText::get(EMPTY_HOLE_TIP));
        }
    }
}

// A closed hole asks and then opens, an open one with a chip gives the chip back, and an open
// empty one does nothing. Without proxy, piece or general the tap is dropped.
void EquipmentChipMediator::holeTap(EquipmentChipCell& h) {
    auto proxy = rt::find<EquipmentProxy>();
    auto cell = h.host.lock();
    const auto piece = cell ? cell->data() : nullptr;
    if (!proxy || !piece || !general_) return;
    // Plain numbers are taken here because the question is answered later; the callback then acts
    // on the piece that was tapped even if the page shows another general by then.
    const int32_t general = coreOf(*general_).id, number = piece->number, position = h.position;
    if (!h.isOpen()) {
        const auto cost = openCost(*piece);
        if (!cost) {
            rt::trace(NAME, ": the hole costs list has no entry for", piece->getChipHasOpenHoleCount(),
                      "open holes; the hole is not opened");
            return;
        }
        boardkit::askYesNo(costText(OPEN_ASK, cost), [number, position, general] {
            if (auto p = rt::find<EquipmentProxy>()) p->addHole(ContainerType::GENERAL, number, position, general);
        });
    } else if (h.data()) {
        proxy->pickChip(ContainerType::GENERAL, number, position, general);
    }
}

std::vector<std::string> EquipmentChipMediator::listNotificationInterests() const {
    return {EventConst::GENERAL_EQUIPINFO_CHANGE, EventConst::GENERAL_EQUIPINFO_REMOVE};
}

// Both notifications lead to the same full redraw, so the body is not looked at.
void EquipmentChipMediator::handleNotification(const rt::Notification&) { updateView(); }

GAME_MEDIATOR(EquipmentChipMediator)
