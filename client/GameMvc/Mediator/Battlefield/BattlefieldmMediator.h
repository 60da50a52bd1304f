#pragma once
// The battlefield board ("BattlefieldmMediator", GameConst::BATTLEFIELDM_CONST:
// skin "battlefieldSkin" of "battlefieldSwf", 435 high). Skin children:
// createBtn, addBtn (fast join), waitBtn (joinable rooms only), buyAwardBtn
// (buy an exemption), lastCountText, ticketDescText, guideNeed (a tutorial
// anchor, the public field guideNeed).
//
// The chain of battlefield stages stands on the right (BattlefieldItemInfoCell,
// 98 high, three in view, no scroll bar), the rooms on the left in rows of
// three (BattlefieldRoomInfoCell, 173 high, two in view, the wheel scrolls a
// row at a time and a bar shows while there are more rows than fit). Both
// lists show BattleProxy's own lists from "BATTLE_INIT" on and redraw on
// "BATTLE_LIST_CHANGE_POINT": form 0 [0, rows, rooms, joinable] also greys
// fast join and the filter without joinable rooms (tooltips 9609, 9610;
// their taps do nothing then), form 1 [1, entries] disables create when the
// chain's second entry has status 4 (a shorter chain leaves it enabled) and
// 50 ms later scrolls the chain to CHAIN_SCROLL[entries]; past ten entries
// the scroll goes on by 100 a stage, so that the last three stay in view.
//
// isShow is set by the list request of the showing and cleared when the
// board leaves the stage, which tells the server to stop its pushes.
#include <array>
#include <memory>
#include <vector>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "rt/core/EventDispatcher.h"
#include "rt/core/Timers.h"

namespace rt {
class Shape;
class Sprite;
class TextField;
}  // namespace rt
class BattlefieldItemInfoCell;
class BattlefieldRoomInfoCell;

class BattlefieldmMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "BattlefieldmMediator";
    static constexpr uint32_t TEXT_TITLE = 9600, TEXT_HELP = 20008, TEXT_TICKET = 9611, TEXT_BUY_LABEL = 8987;
    static constexpr uint32_t TEXT_NO_FAST = 9609, TEXT_NO_WAIT = 9610;
    static constexpr uint32_t TEXT_COUNT_FEW = 9606, TEXT_COUNT_MANY = 9607, TEXT_COUNT_FULL = 9608;
    static constexpr uint32_t TEXT_VIP_LOW = 8982, TEXT_OFFER = 8986, TEXT_NONE_LEFT = 8983;
    static constexpr int HEIGHT = 435;
    static constexpr double CHAIN_X = 470, CHAIN_Y = 50, CHAIN_ROW = 98, CHAIN_WIDTH = 245;
    static constexpr double ROOM_X = 20, ROOM_Y = 50, ROOM_ROW = 173, ROOM_WIDTH = 430;
    static constexpr int CHAIN_VISIBLE = 3, ROOM_VISIBLE = 2;
    static constexpr double SCROLL_DELAY_MS = 50;
    static constexpr std::array<int, 11> CHAIN_SCROLL = {0, 0, 0, 0, 100, 200, 300, 400, 500, 600, 700};

    explicit BattlefieldmMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~BattlefieldmMediator() override;

    bool isShow = false;  // the list has been asked for and the board is open
    std::shared_ptr<rt::DisplayObject> guideNeed;

    // The chain scroll for a chain of n entries.
    static int chainScrollFor(size_t n);

    void updataCount();
    void updataBuyBtn();
    void goldEnough();

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

    std::shared_ptr<rt::DisplayObject> child(const char* name) const;
    const std::vector<std::shared_ptr<BattlefieldItemInfoCell>>& chainCells() const { return chainCells_; }
    const std::vector<std::shared_ptr<BattlefieldRoomInfoCell>>& roomRows() const { return roomRows_; }
    double chainScroll() const { return chainScroll_; }
    int firstRoomRow() const { return firstRoomRow_; }
    bool fastJoinEnabled() const { return fastJoinEnabled_; }
    bool filterEnabled() const { return filterEnabled_; }
    bool createEnabled() const { return createEnabled_; }
    bool buyEnabled() const { return buyEnabled_; }
    const std::shared_ptr<rt::Shape>& roomScrollBar() const { return roomBar_; }
    void scrollRooms(int delta);

protected:
    void initBoardUI() override;
    void unInit() override;

private:
    void tap(const char* name, void (BattlefieldmMediator::*handler)());
    void createHandle();
    void fastJoinHandle();
    void filterHandle();
    void buyHandle();
    void showChain();
    void showRooms();
    void layoutRooms();
    void roomButtons(int32_t joinable);
    void chainButtons(int32_t entries);

    std::shared_ptr<rt::Sprite> chainWindow_, chainGroup_, roomWindow_, roomGroup_;
    std::shared_ptr<rt::Shape> roomBar_;
    std::vector<std::shared_ptr<BattlefieldItemInfoCell>> chainCells_;
    std::vector<std::shared_ptr<BattlefieldRoomInfoCell>> roomRows_;
    bool bound_ = false;  // "BATTLE_INIT" has handed the lists over
    bool fastJoinEnabled_ = false, filterEnabled_ = false, createEnabled_ = true, buyEnabled_ = false;
    double chainScroll_ = 0, pendingScroll_ = 0;
    int firstRoomRow_ = 0;
    rt::Timer scrollTimer_{SCROLL_DELAY_MS, 1};
    rt::ListenerScope listeners_;
};
