/*
 * Runs the training seats of the team board: the seat list, the quick-experience tips and the box
 * that picks the quick mode. Seat data flows from HometownProxy through updataTrainList into the
 * list's rows, and setFlyOverTip then writes the shared price tip on those rows. Taps come back
 * through the list's skin to the three tap methods, which send requests to HometownProxy, with a
 * gold confirmation first where one is due. The static helpers work out prices, VIP rules and tips
 * from the values passed to them and the game settings and texts, without touching the page.
 */
#include "GameMvc/Mediator/department/hometown/HometownTrainMediator.h"

#include <functional>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/department/hometown/GeneralHometownMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/department/HometownProxy.h"
#include "VO/GeneralCore.h"
#include "VO/PlayerValues.h"
#include "rt/skin/SkinPart.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/BoardKit.h"
#include "view/comm/CheckBox.h"
#include "view/department/hometown/HometownCells.h"
#include "view/department/hometown/TrainListCell.h"
#include "view/layout/VList.h"
#include "xmlUtils/GameConfigUtild.h"
#include "xmlUtils/TrainXmlUtild.h"

namespace {
using boardkit::text;

std::string priceLine(int32_t amount, uint32_t currency) {
    return StringTool::replace(
        StringTool::replace(text(HometownTrainMediator::TEXT_PRICE), "{xx}", std::to_string(amount)), "{yy}",
        text(currency));
}
}  // namespace

// Builds the tip and picks the payment from plain values. Tickets come first when they have a
// price and the player holds enough, then gold; it is free only when neither has a positive price.
HometownTrainMediator::FlyOverTip HometownTrainMediator::flyOverTip(int32_t remain, std::array<int32_t, 2> need,
                                                                    int32_t tickets) {
    FlyOverTip out;
    out.tip = StringTool::replace(text(TEXT_LEFT), "{xx}", std::to_string(remain));
    out.enable = remain > 0;
    // With no uses left the tip ends after the count and no cost is chosen.
    if (!out.enable) return out;
    // The pair holds the ticket price first and the gold price second. For {10, 50}, a player with
    // 10 tickets pays 10 tickets and one with 9 pays 50 gold.
    const auto [ticketPrice, goldPrice] = need;
    if (ticketPrice > 0 && tickets >= ticketPrice) {
        out.tip += "\n" + priceLine(ticketPrice, TEXT_TICKET);
        out.cost = Cost{TICKET_KIND, ticketPrice};
    } else if (goldPrice > 0) {
        out.tip += "\n" + priceLine(goldPrice, TEXT_GOLD);
        out.cost = Cost{GOLD_KIND, goldPrice};
    } else if (ticketPrice <= 0 && goldPrice <= 0) {
        out.tip += "\n" + text(TEXT_FREE);
        out.cost = Cost{GOLD_KIND, 0};
    }
    return out;
}

HometownTrainMediator::FlyOverTip HometownTrainMediator::flyOverTip() {
    auto home = rt::find<HometownProxy>();
    auto generals = rt::find<GeneralInfosProxy>();
    const int32_t tickets = generals && generals->selfGeneral() ? valuesOf(*generals->selfGeneral()).ticket : 0;
    // Without the proxy, zero uses are passed, which yields a disabled tip.
    return home ? flyOverTip(home->remainFOT, home->FOTneed, tickets) : flyOverTip(0, {0, 0}, tickets);
}

std::string HometownTrainMediator::rowTip(const FlyOverTip& tip, int32_t vipLevel) {
    // The top level must leave here, because the lines below ask the settings for the level after
    // the player's.
    if (tip.enable || vipLevel >= TOP_VIP) return tip.tip;
    // The line names the gain, not the total: if VIP 2 gives 3 uses and VIP 3 gives 5, a VIP 2
    // player reads 2 more.
    const int32_t more =
        GameConfigUtild::getTrainFlyOverCount(vipLevel + 1) - GameConfigUtild::getTrainFlyOverCount(vipLevel);
    std::string line = StringTool::replace(text(TEXT_MORE_VIP), "{x}", std::to_string(vipLevel + 1));
    return tip.tip + "\n" + StringTool::replace(line, "{y}", std::to_string(more));
}

// The visible level is tested first. With a visible level of 3 and a usable level of 5, VIP 2
// gives Hidden, VIP 4 gives Disabled and VIP 5 gives Enabled.
HometownTrainMediator::BoxState HometownTrainMediator::flyOverBoxState(int32_t vipLevel) {
    if (vipLevel < GameConfigUtild::teamFlyOverVisibleLv()) return BoxState::Hidden;
    if (vipLevel < GameConfigUtild::teamFlyOverLv()) return BoxState::Disabled;
    return BoxState::Enabled;
}

std::string HometownTrainMediator::flyOverBoxTip(int32_t vipLevel) {
    if (flyOverBoxState(vipLevel) != BoxState::Disabled) return "";
    return StringTool::replace(text(TEXT_BOX_VIP), "{x}", std::to_string(GameConfigUtild::teamFlyOverLv()));
}

namespace {
constexpr uint32_t BOX_LABEL = 72;
constexpr uint32_t TEXT_QUALITY_VIP = 8652;  // VIP {x} raises it to {y}
constexpr double ROW_GAP = 5;

int32_t playerVip() {
    auto generals = rt::find<GeneralInfosProxy>();
    return generals && generals->selfGeneral() ? coreOf(*generals->selfGeneral()).vipLevel : 0;
}

// Asks for `gold` with that recharge text; when the player holds it, a masked
// alert with a cancel button confirms `confirm`, which runs `request`.
void askGold(int32_t gold, uint32_t rechargeText, std::string confirm, std::function<void()> request) {
    RechargeAlertRequest recharge;
    recharge.needed = gold;
    recharge.message = ClientText::get(rechargeText);
    // The lambda owns the text and the request, as askGold's own parameters are gone once it
    // returns and the player may answer later.
    recharge.action = [confirm = std::move(confirm), request = std::move(request)] {
        boardkit::askYesNo(confirm, request);
    };
    rt::Facade::getInstance().send(EventConst::SHOW_RECHARGE_ALERT, recharge);
}
}  // namespace

HometownTrainMediator::~HometownTrainMediator() = default;

// A null page binds nothing yet still sets hasComponent_; the refreshes at the end then find no
// box, list or rows to draw on.
void HometownTrainMediator::init(std::shared_ptr<rt::Sprite> page) {
    page_ = std::move(page);
    if (page_) {
        const rt::DisplayObjectContainer* p = page_.get();
        if (auto box = rt::skinPart(p, "selecteBox", NAME)) {
            selecteBox_ = std::make_shared<CheckBox>(box);
            selecteBox_->setLabel(text(BOX_LABEL));
            // Mirrors the tick into flyOverTicked, which is what quickTap reads when it chooses
            // the mode.
            listeners_.listen(*selecteBox_, rt::Event::CHANGE,
                              [this](rt::Event&) { flyOverTicked = selecteBox_->selected(); });
        }
        listSkin_ = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::skinPart(p, "trainList", NAME));
        if (listSkin_) {
            trainList_ = std::make_shared<VList>(listSkin_, VList::cellClass<TrainListCell>(), ROW_GAP, false);
            // One listener on the list's skin serves every row, so rows can be rebuilt without new
            // listeners; the event itself brings the part tapped and the seat.
            listeners_.listen(*listSkin_, TrainTapEvent::TAP, [this](rt::Event& e) {
                auto* tap = e.as<TrainTapEvent>();
                if (!tap || !tap->seat) return;
                if (tap->part == TrainTapEvent::Part::Open) openSeatTap(*tap->seat);
                if (tap->part == TrainTapEvent::Part::LevelUp) levelUpTap(*tap->seat);
                if (tap->part == TrainTapEvent::Part::Quick) quickTap(*tap->seat);
            });
            listeners_.listen(*listSkin_, PortraitPressEvent::PRESS, [](rt::Event& e) {
                auto* press = e.as<PortraitPressEvent>();
                auto board = rt::find<GeneralHometownMediator>();
                if (press && board)
                    board->startDrag(press->portrait, press->general, GeneralHometownMediator::TRAIN_DRAG);
            });
        }
        expose("trainList", [this]() -> rt::Exposable* { return listSkin_.get(); });
        expose("selecteBox", [this]() -> rt::Exposable* { return selecteBox_ ? selecteBox_->skin().get() : nullptr; });
        // Looked up anew at each access, so the names follow the rows after the list is refilled
        // and give null while it is empty.
        expose("firstCell", [this]() -> rt::Exposable* { return firstCell().get(); });
        expose("lastCell", [this]() -> rt::Exposable* { return lastCell().get(); });
    }
    hasComponent_ = true;
    updataFlyOverCheckBox();
    // The list is filled before the tips are set, since setFlyOverTip writes only to rows that
    // exist at that moment.
    updataTrainList();
    setFlyOverTip();
}

void HometownTrainMediator::updataTrainList() {
    auto home = rt::find<HometownProxy>();
    if (!trainList_ || !home) return;
    std::vector<std::any> data;
    for (const auto& seat : home->trainArr) data.emplace_back(seat);
    trainList_->setDataProvider(std::move(data));
    const int32_t vip = playerVip();
    // Rows are read after the data is set. Unopened seats, of quality 0, get no level-up tip.
    for (const auto& row : rows())
        if (row->seat() && row->seat()->quality > 0) row->setLevelUpTip(levelUpTip(*row->seat(), vip));
}

// Gives a tip only when the player's VIP level is what holds the seat back. The settings pair is
// read as own[0], the level named in the tip, and own[1], the quality from which the tip applies.
std::string HometownTrainMediator::levelUpTip(const TrainVO& seat, int32_t vipLevel) {
    const int32_t top = GameConfigUtild::getTrainCellQualityData(TOP_VIP)[1];
    const auto own = GameConfigUtild::getTrainCellQualityData(vipLevel);
    const int32_t quality = int32_t(seat.quality);
    // With own as {5, 3} and a top of 6, quality 2 gets no tip, qualities 3 to 5 are told of VIP
    // 5, and quality 6 gets none as nothing higher is left.
    if (quality == 0 || quality >= top || quality < own[1]) return "";
    // Joins the name at list position quality with the experience percentage of quality + 1.
    const std::string name =
        qualityName(seat.quality) + "(" + std::to_string(TrainXmlUtild::getTrainExpByQuality(seat.quality + 1)) + "%)";
    return StringTool::replace(StringTool::replace(text(TEXT_QUALITY_VIP), "{x}", std::to_string(own[0])), "{y}", name);
}

void HometownTrainMediator::setFlyOverTip() {
    // The result is kept in tip_, and each row gets the same text, enable flag and cost, because
    // the remaining uses and prices belong to the player and not to a seat.
    tip_ = flyOverTip();
    const std::string tip = rowTip(tip_, playerVip());
    for (const auto& row : rows()) row->flyOverTip(tip, tip_.enable, tip_.cost);
}

void HometownTrainMediator::updataFlyOverCheckBox() {
    if (!hasComponent_ || !selecteBox_ || !selecteBox_->skin()) return;
    auto& skin = *selecteBox_->skin();
    // The old tip is removed first; otherwise a player who rises from Disabled to Enabled would
    // keep the tip naming the level still needed.
    ToolTip::unregister(skin);
    const int32_t vip = playerVip();
    const BoxState state = flyOverBoxState(vip);
    selecteBox_->setVisible(state != BoxState::Hidden);
    ButtonTool::setBtnEnadled1(skin, state == BoxState::Enabled);
    if (state == BoxState::Disabled) ToolTip::register_(skin, flyOverBoxTip(vip));
}

// Collected from the list's children on every call, in child order and skipping anything that
// isn't a TrainListCell. The result is a snapshot, so fetch it again after the list is refilled.
std::vector<std::shared_ptr<TrainListCell>> HometownTrainMediator::rows() const {
    std::vector<std::shared_ptr<TrainListCell>> out;
    if (!trainList_ || !trainList_->listGroup()) return out;
    const auto& group = *trainList_->listGroup();
    for (int i = 0; i < group.numChildren(); ++i)
        if (auto cell = std::dynamic_pointer_cast<TrainListCell>(group.getChildAt(i))) out.push_back(cell);
    return out;
}

std::shared_ptr<TrainListCell> HometownTrainMediator::firstCell() const {
    const auto all = rows();
    return all.empty() ? nullptr : all.front();
}

std::shared_ptr<TrainListCell> HometownTrainMediator::lastCell() const {
    const auto all = rows();
    return all.empty() ? nullptr : all.back();
}

std::vector<HometownTrainMediator::DropTarget> HometownTrainMediator::dropTargets() const {
    std::vector<DropTarget> out;
    for (const auto& row : rows()) {
        const auto& seat = row->seat();
        if (!seat) continue;
        // Unopened seats are listed too, with the third value false, so the receiver can tell them
        // from seats that are open; only rows without a seat are left out.
        out.push_back({row->part("hitTestSp"), seat->seatIndex, seat->quality > 0, seat->general});
    }
    return out;
}

std::string HometownTrainMediator::qualityName(uint32_t quality) {
    const auto names = StringTool::split(text(TEXT_QUALITIES), ",");
    // Positions count from 0: with "A,B,C", quality 1 gives "B" and quality 3 gives an empty name.
    return quality < names.size() ? names[quality] : "";
}

void HometownTrainMediator::openSeatTap(const TrainVO& seat) {
    auto home = rt::find<HometownProxy>();
    // Only an unopened seat that isn't locked goes on to the question.
    if (!home || seat.quality != 0 || seat.isLock) return;
    const int32_t gold = home->nextTrainLableGold;
    // The price is read once, so the amount asked for and the amount in the text agree. The proxy
    // is looked up again on confirmation instead of being held while the alert is open.
    askGold(gold, TEXT_OPEN_RECHARGE, StringTool::replace(text(TEXT_OPEN_CONFIRM), "{xx}", std::to_string(gold)), [] {
        if (auto h = rt::find<HometownProxy>()) h->addTrainPosition();
    });
}

void HometownTrainMediator::levelUpTap(const TrainVO& seat) {
    auto home = rt::find<HometownProxy>();
    if (!home || seat.quality == 0) return;
    // The index is copied because the confirmation can come after the seat reference has ended.
    const int32_t index = seat.seatIndex;
    auto raise = [index] {
        if (auto h = rt::find<HometownProxy>()) h->levelUpTrain(index);
    };
    // itemID is used as the gold price here. A price of 0 or less, or a quality with no successor,
    // leaves next null, and the request then goes out without a question.
    const TrainVOPtr next = seat.itemID > 0 ? TrainXmlUtild::createTrainByQuality(seat.quality + 1) : nullptr;
    if (!next) {
        raise();
        return;
    }
    std::string confirm = StringTool::replace(text(TEXT_RAISE_CONFIRM), "{xx}", qualityName(seat.quality));
    confirm = StringTool::replace(confirm, "{yy}", std::to_string(seat.itemID));
    confirm = StringTool::replace(confirm, "{zz}", std::to_string(next->times));
    askGold(seat.itemID, TEXT_RAISE_RECHARGE, std::move(confirm), raise);
}

// Sends the request at once, with no alert: a ticked box picks MODE_TWO, otherwise MODE_ONE.
// Unopened seats are ignored.
void HometownTrainMediator::quickTap(const TrainVO& seat) {
    if (seat.quality == 0) return;
    if (auto home = rt::find<HometownProxy>()) home->getExp(seat.seatIndex, flyOverTicked ? MODE_TWO : MODE_ONE);
}

GAME_MEDIATOR(HometownTrainMediator)
