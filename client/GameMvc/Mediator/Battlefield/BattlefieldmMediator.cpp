/*
 * Runs the battlefield board: it builds two clipped lists in code, a chain of stages and a list of
 * rooms, and fills them from BattleProxy. Notifications drive the redraws: one marks the lists as
 * ready through bound_, and later ones redraw a single list and then set the buttons that depend
 * on it. Those button methods store flags such as createEnabled_ and buyEnabled_, and the tap
 * handlers check the flags before they send a packet or call the proxy. Cells and rows are pooled
 * in vectors that grow but do not shrink, so room scrolling counts visible rows and not the size
 * of the pool.
 */
#include "GameMvc/Mediator/Battlefield/BattlefieldmMediator.h"

#include <algorithm>

#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Teams.h"
#include "GameLogic/GameConst/packet_ops/Teams.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/main/TopMediator.h"
#include "GameMvc/Proxy/BattleProxy.h"
#include "GameMvc/Proxy/GameInstance/TeamProxy.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "VO/GeneralCore.h"
#include "rt/core/Event.h"
#include "rt/display/Shape.h"
#include "rt/display/Sprite.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "view/Battlefield/BattlefieldItemInfoCell.h"
#include "view/Battlefield/BattlefieldRoomInfoCell.h"
#include "view/ToolTip/ToolTip.h"
#include "xmlUtils/GameConfigUtild.h"

namespace {

// Does nothing when the child is missing or is not a text field, so callers can pass the result of
// child() unchecked.
void setField(const std::shared_ptr<rt::DisplayObject>& d, const std::string& html) {
    if (auto f = std::dynamic_pointer_cast<rt::TextField>(d)) f->setHtmlText(html);
}

// Without the proxy or the player's own general the level counts as 0, so updataBuyBtn hides its
// button whenever the visible level is above 0.
int32_t vipLevel() {
    auto generals = rt::find<GeneralInfosProxy>();
    return generals && generals->selfGeneral() ? coreOf(*generals->selfGeneral()).vipLevel : 0;
}

}  // namespace

BattlefieldmMediator::BattlefieldmMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(std::move(name), std::move(view)) {
    setBgType(BoardFrame::SmallWindow);
    // The target waits in pendingScroll_ until the timer fires, and chainScroll_ holds what was
    // last applied. The group moves up inside a fixed window, hence the minus sign; it is null
    // until initBoardUI has run.
    scrollTimer_.addEventListener("timer", [this](rt::Event&) {
        chainScroll_ = pendingScroll_;
        if (chainGroup_) chainGroup_->setY(-chainScroll_);
    });
}

BattlefieldmMediator::~BattlefieldmMediator() = default;

// The table covers 0 to 10 entries and the formula carries its step on: 10 entries give 700 from
// the table, 11 give (11 - 3) * 100 = 800. The subtraction is unsigned but cannot wrap, because n
// is at least 11 there.
int BattlefieldmMediator::chainScrollFor(size_t n) {
    if (n < CHAIN_SCROLL.size()) return CHAIN_SCROLL[n];
    return int(n - CHAIN_VISIBLE) * 100;
}

std::shared_ptr<rt::DisplayObject> BattlefieldmMediator::child(const char* name) const {
    auto* board = viewContainer();
    return board ? board->getChildByName(name) : nullptr;
}

// Binds a member function to a skin button. A missing button gets no listener, and the click is
// stopped at the button so that it does not bubble on to its parents.
void BattlefieldmMediator::tap(const char* name, void (BattlefieldmMediator::*handler)()) {
    auto* board = viewContainer();
    if (auto button = board ? rt::skinPart(board, name, NAME) : nullptr)
        listeners_.listen(*button, rt::MouseEvent::CLICK, [this, handler](rt::Event& e) {
            e.stopPropagation();
            (this->*handler)();
        });
}

void BattlefieldmMediator::initBoardUI() {
    auto* board = viewContainer();
    if (!board) return;
    setTitle(ClientText::get(TEXT_TITLE));
    setHelpID(int(TEXT_HELP));
    for (const char* name : {"lastCountText", "ticketDescText"}) rt::skinPart(board, name, NAME);
    guideNeed = rt::skinPart(board, "guideNeed", NAME);

    // The window stays in place and clips through its scroll rect; the group inside it carries the
    // cells and is what the timer moves.
    chainWindow_ = rt::make<rt::Sprite>();
    chainWindow_->setName("chainList");
    chainWindow_->setPosition(CHAIN_X, CHAIN_Y);
    chainWindow_->setScrollRect(rt::Rect{0, 0, CHAIN_WIDTH, CHAIN_ROW * CHAIN_VISIBLE});
    chainGroup_ = rt::make<rt::Sprite>();
    chainWindow_->addChild(chainGroup_);
    board->addChild(chainWindow_);

    // Unlike the chain's group, roomGroup_ stays still and layoutRooms places each row. The window
    // is 12 wider than the rows so that the bar, 6 wide at ROOM_WIDTH + 4, is not clipped.
    roomWindow_ = rt::make<rt::Sprite>();
    roomWindow_->setName("roomList");
    roomWindow_->setPosition(ROOM_X, ROOM_Y);
    roomWindow_->setScrollRect(rt::Rect{0, 0, ROOM_WIDTH + 12, ROOM_ROW * ROOM_VISIBLE});
    roomGroup_ = rt::make<rt::Sprite>();
    roomWindow_->addChild(roomGroup_);
    roomBar_ = rt::make<rt::Shape>();
    roomBar_->setName("roomScrollBar");
    roomBar_->setX(ROOM_WIDTH + 4);
    roomBar_->setVisible(false);
    roomWindow_->addChild(roomBar_);
    board->addChild(roomWindow_);
    listeners_.listen(*roomWindow_, rt::MouseEvent::MOUSE_WHEEL, [this](rt::Event& e) {
        if (auto* m = e.as<rt::MouseEvent>()) scrollRooms(m->delta > 0 ? -1 : 1);
    });

    tap("createBtn", &BattlefieldmMediator::createHandle);
    tap("addBtn", &BattlefieldmMediator::fastJoinHandle);
    tap("waitBtn", &BattlefieldmMediator::filterHandle);
    tap("buyAwardBtn", &BattlefieldmMediator::buyHandle);
    setField(child("ticketDescText"), ClientText::get(TEXT_TICKET));
    if (auto buy = child("buyAwardBtn")) {
        ButtonTool::addLabel(*buy, ClientText::get(TEXT_BUY_LABEL));
        board->addChild(buy);  // above the other children
    }
    updataCount();
    updataBuyBtn();
}

void BattlefieldmMediator::unInit() {
    BaseBoardMediator::unInit();
    // Stops a pending chain scroll, which would otherwise still fire after the board has closed.
    scrollTimer_.reset();
    if (!isShow) return;
    // Cleared before sending, so a second call returns above and the close packet goes out once
    // for each showing.
    isShow = false;
    send(PacketConst::BATTLEFIELD_LIST_CLOSE_S);
}

std::vector<std::string> BattlefieldmMediator::listNotificationInterests() const {
    return {EventConst::BATTLE_INIT, EventConst::BATTLE_LIST_CHANGE_POINT};
}

void BattlefieldmMediator::handleNotification(const rt::Notification& note) {
    if (note.is(EventConst::BATTLE_INIT)) {
        // Must come before the two calls, since both return at once while bound_ is false.
        bound_ = true;
        showChain();
        showRooms();
        return;
    }
    const auto* point = note.body(EventConst::BATTLE_LIST_CHANGE_POINT);
    // The first entry picks the list and the later ones are optional: a missing value counts as 0,
    // which disables fast join and the filter in one form and scrolls the chain to the top in the
    // other.
    if (!point || point->empty() || !hasComponent()) return;
    if ((*point)[0] == 0) {
        showRooms();
        roomButtons(point->size() > 3 ? (*point)[3] : 0);
    } else if ((*point)[0] == 1) {
        showChain();
        chainButtons(point->size() > 1 ? (*point)[1] : 0);
    }
}

void BattlefieldmMediator::showChain() {
    auto proxy = rt::find<BattleProxy>();
    if (!chainGroup_ || !proxy || !bound_) return;
    const auto& chain = proxy->battleItemInfos;
    // Cells are added until each stage has one, and their positions are fixed on creation. Cells
    // left over from a longer chain stay in the pool and are given nullptr below.
    while (chainCells_.size() < chain.size()) {
        auto cell = rt::make<BattlefieldItemInfoCell>();
        cell->setName("stage" + std::to_string(chainCells_.size()));
        cell->setY(CHAIN_ROW * double(chainCells_.size()));
        chainGroup_->addChild(cell);
        chainCells_.push_back(cell);
    }
    for (size_t i = 0; i < chainCells_.size(); ++i) chainCells_[i]->setData(i < chain.size() ? chain[i] : nullptr);
}

void BattlefieldmMediator::showRooms() {
    auto proxy = rt::find<BattleProxy>();
    if (!roomGroup_ || !proxy || !bound_) return;
    const auto& rows = proxy->battleRooms;
    while (roomRows_.size() < rows.size()) {
        auto row = rt::make<BattlefieldRoomInfoCell>([](const InstanceTeamVOPtr& room) {
            if (!room) return;
            // Rooms of type 2 are joined through TeamProxy; the others go straight to the server
            // with the room's id.
            if (room->type == 2) {
                if (auto team = rt::find<TeamProxy>()) team->join(room->id);
            } else {
                rt::Facade::getInstance().send(PacketConst::BATTLEFIELD_JOIN_S, int32_t(room->id));
            }
        });
        row->setName("row" + std::to_string(roomRows_.size()));
        roomGroup_->addChild(row);
        roomRows_.push_back(row);
    }
    for (size_t i = 0; i < roomRows_.size(); ++i) {
        roomRows_[i]->setVisible(i < rows.size());
        roomRows_[i]->setData(i < rows.size() ? rows[i] : BattlefieldRoomInfoCell::Row{});
    }
    // The list may have become shorter, so the scroll position is pulled back: at row 3 of 5, a
    // drop to 3 rows leaves 3 - 2 = 1. The inner max keeps the upper limit from falling below 0,
    // which std::clamp does not allow.
    firstRoomRow_ = std::clamp(firstRoomRow_, 0, std::max(0, int(rows.size()) - ROOM_VISIBLE));
    layoutRooms();
}

void BattlefieldmMediator::layoutRooms() {
    int shown = 0;
    // Only visible rows take up a position. With firstRoomRow_ at 1, three rows stand at -173, 0
    // and 173, and the window cuts off the first.
    for (const auto& row : roomRows_)
        if (row->visible()) row->setY(ROOM_ROW * (shown++ - firstRoomRow_));
    if (!roomBar_) return;
    roomBar_->graphics().clear();
    roomBar_->setVisible(shown > ROOM_VISIBLE);
    // Besides hiding the bar for a short list, this keeps the divisor shown - ROOM_VISIBLE below
    // above zero.
    if (shown <= ROOM_VISIBLE) return;
    const double track = ROOM_ROW * ROOM_VISIBLE, thumb = track * ROOM_VISIBLE / shown;
    roomBar_->graphics().beginFill(0x303840, 0.8);
    roomBar_->graphics().drawRect(0, 0, 6, track);
    roomBar_->graphics().endFill();
    roomBar_->graphics().beginFill(0xc0c8d0, 0.9);
    // With four rows the track is 346 and the thumb 346 * 2 / 4 = 173, so at firstRoomRow_ 1 the
    // thumb starts at 173 * 1 / 2 = 86.5.
    roomBar_->graphics().drawRect(0, (track - thumb) * firstRoomRow_ / (shown - ROOM_VISIBLE), 6, thumb);
    roomBar_->graphics().endFill();
}

void BattlefieldmMediator::scrollRooms(int delta) {
    int shown = 0;
    for (const auto& row : roomRows_) shown += row->visible() ? 1 : 0;
    firstRoomRow_ = std::clamp(firstRoomRow_ + delta, 0, std::max(0, shown - ROOM_VISIBLE));
    layoutRooms();
}

void BattlefieldmMediator::roomButtons(int32_t joinable) {
    fastJoinEnabled_ = filterEnabled_ = joinable > 0;
    const std::pair<const char*, uint32_t> buttons[] = {{"addBtn", TEXT_NO_FAST}, {"waitBtn", TEXT_NO_WAIT}};
    for (const auto& [name, text] : buttons) {
        auto button = child(name);
        if (!button) continue;
        ButtonTool::setBtnEnadled(*button, joinable > 0);
        // The tooltip explains why the button is disabled, so it is removed as soon as there is a
        // room to join.
        if (joinable > 0) ToolTip::unregister(*button);
        else ToolTip::register_(*button, ClientText::get(text));
    }
}

void BattlefieldmMediator::chainButtons(int32_t entries) {
    auto proxy = rt::find<BattleProxy>();
    const auto* chain = proxy ? &proxy->battleItemInfos : nullptr;
    // Creation is blocked only when a second entry exists and has status 4; without the proxy it
    // stays enabled.
    createEnabled_ = !(chain && chain->size() > 1 && (*chain)[1]->status == 4);
    if (auto create = child("createBtn")) ButtonTool::setBtnEnadled1(*create, createEnabled_);
    // A negative count is raised to 0 first, because the cast to size_t would turn it into a huge
    // index. Six entries give a scroll of 300.
    pendingScroll_ = chainScrollFor(size_t(std::max(0, entries)));
    // Resetting before the start restarts the delay, so several changes in quick succession end in
    // one scroll to the latest target.
    scrollTimer_.reset();
    scrollTimer_.start();
}

void BattlefieldmMediator::updataCount() {
    if (!viewContainer()) return;
    auto proxy = rt::find<BattleProxy>();
    const int32_t count = proxy ? proxy->battleCount : 0;
    // A count of 4 still takes the first text, 5 to 9 the second, and 10 or more the third; from
    // 10 on the ticket line is hidden too.
    const uint32_t text = count < 5 ? TEXT_COUNT_FEW : count < 10 ? TEXT_COUNT_MANY : TEXT_COUNT_FULL;
    setField(child("lastCountText"), ClientText::get(text));
    if (auto ticket = child("ticketDescText")) ticket->setVisible(count < 10);
}

void BattlefieldmMediator::updataBuyBtn() {
    // The hall's button is refreshed first, so this happens even when the battlefield board itself
    // is not built.
    if (auto hall = rt::find<TopMediator>(); hall && hall->hasComponent()) hall->updataBuyBtn();
    if (!viewContainer()) return;
    auto button = child("buyAwardBtn");
    if (!button) return;
    // Starts from false so that each path below leaves buying off, except the one that shows the
    // offer.
    buyEnabled_ = false;
    const int32_t vip = vipLevel();
    if (vip < GameConfigUtild::getResourceBattleBuyVisibleVip()) {
        button->setVisible(false);
        return;
    }
    button->setVisible(true);
    // Drops the tooltip of the previous state before one of the three cases below registers its
    // own.
    ToolTip::unregister(*button);
    auto proxy = rt::find<BattleProxy>();
    const int32_t useVip = GameConfigUtild::getResourceBattleBuyUseVip();
    const int32_t left = proxy ? proxy->lastBuyTime() : 0;
    if (vip < useVip) {
        ButtonTool::setBtnEnadled(*button, false);
        ToolTip::register_(*button, StringTool::replace(ClientText::get(TEXT_VIP_LOW), "{x}", std::to_string(useVip)));
    } else if (left > 0) {
        // The proxy is known to exist here, since left is 0 without it. The text is filled with
        // the cost as {x}, the award as {y} and the purchases left as {z}.
        buyEnabled_ = true;
        ButtonTool::setBtnEnadled(*button, true);
        const std::string offer = StringTool::replace(
            StringTool::replace(StringTool::replace(ClientText::get(TEXT_OFFER), "{x}", std::to_string(proxy->buyCost)),
                                "{y}", std::to_string(proxy->buyAward)),
            "{z}", std::to_string(left));
        ToolTip::register_(*button, offer, false);
    } else {
        ButtonTool::setBtnEnadled(*button, false);
        ToolTip::register_(*button, ClientText::get(TEXT_NONE_LEFT));
    }
}

void BattlefieldmMediator::goldEnough() {
    if (auto proxy = rt::find<BattleProxy>()) BattleProxy::goldEnough(proxy->buyCost, proxy->buyAward);
}

void BattlefieldmMediator::createHandle() {
    if (createEnabled_) send(PacketConst::BATTLEFIELD_TEAM_CREATE_S);
}

void BattlefieldmMediator::fastJoinHandle() {
    if (fastJoinEnabled_) send(PacketConst::BATTLEFIELD_FAST_JOIN_S);
}

void BattlefieldmMediator::filterHandle() {
    if (!filterEnabled_) return;
    // Each tap asks for the opposite of the filter state the proxy now holds.
    if (auto proxy = rt::find<BattleProxy>()) proxy->setbattleRooms(!proxy->battleRoomsShowType);
}

void BattlefieldmMediator::buyHandle() {
    auto proxy = rt::find<BattleProxy>();
    if (buyEnabled_ && proxy) proxy->buyExemption();
}

GAME_MEDIATOR(BattlefieldmMediator)
