#pragma once
// The victory board (registered as "FightEndBoardOnFieldMediator", opened
// through GameConst::FIGHTENDBOARDONFIELD_CONST, skin
// "FightEndOnFieldBoardSkin" of "fightPassSwf"): up to four award counters
// and three reward items rolling up, and the buttons of the gate that was
// won. The reward reply writes award1..award4 and awards before it opens
// the board; the board reads them each time it shows.
//
// Skin children: awardSp1..awardSp4 (each with a text field awardText, the
// fourth inside a child awardSp; the third also has the caption labelText),
// vipLabel, getBtn, againBtn, mapBtn, backBtn (each with a label field),
// item0..item2 (each with a count field numText). The view is centred
// across the stage over a black backdrop at 0.8 that is part of the view,
// so a tap on the backdrop is a tap on the board.
//
// Every showing: a defeat board on the stage closes (lifting the grey), the
// mask goes, the counters above 0 line up from x 257 (each the previous
// one's width + 15 further), every counter shows "0", and after 300 ms and
// then 1000 ms counters 4, 3, 2 and 1 roll to their values over 1 s; the
// items show "x0" and roll to their counts over 1 s. The buttons by the
// scene and the gate:
//
//   | case                                   | map | again | back | double |
//   | field, gate kind 1/3/5, map and again  | A   | B     | C    | -      |
//   | field, gate kind 1/3/5, map only       | A   | -     | D    | -      |
//   | field, gate kind 1/3/5, again only     | -   | A     | D    | -      |
//   | field, gate kind 1/3/5, neither        | -   | -     | B    | -      |
//   | field of gate kind 2; room type 1 or 4 | -   | -     | D    | A      |
//   | room type 6                            | -   | -     | B    | -      |
//
// (slots A, B, C: the skin's places of the map, back and double-reward
// buttons; D = 419; the back button keeps its last place otherwise; the map
// button never moves). The double reward needs a VIP level (bossGateVipLevel,
// cropPVELevel in room type 1): below it the button is grey and a press
// shows client text 9950 with the level. Taps: double reward asks (client
// text 9952 with the price, the skip box of key 10) and sends op 496; map
// opens the gate map above the board; again sends "FIGHT_GATE_AGAIN_S"
// from gate 10 on; anything else closes the board (on a field from gate 3
// on, opening the copy board 500 ms later for gate kinds 2 and 6, then
// leaving the field; in a room, leaving the room).
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "GameMvc/Mediator/BaseUIMediator.h"
#include "VO/ItemVo.h"
#include "rt/core/EventDispatcher.h"
#include "rt/core/Timers.h"

namespace rt {
class TextField;
class Shape;
}  // namespace rt
class ItemView;

class FightPassBoardMediator : public BaseUIMediator {
public:
    static constexpr const char* NAME = "FightEndBoardOnFieldMediator";
    static constexpr double COUNTERS_X = 257, COUNTER_GAP = 15, SLOT_D = 419;
    static constexpr double BACKDROP_ALPHA = 0.8;
    static constexpr double ROLL_DELAY_MS = 300, ROLL_WAIT_MS = 1000, ROLL_SECONDS = 1;
    static constexpr double COPY_BOARD_DELAY_MS = 500;
    static constexpr uint32_t TIP_VIP = 9950, TEXT_DOUBLE = 9951, ASK_DOUBLE = 9952, TEXT_VIP_DONE = 9955;
    static constexpr uint32_t TEXT_AGAIN = 352, TEXT_MAP = 354, TEXT_BACK = 9926, TEXT_COUNTER3 = 346;
    static constexpr uint32_t AGAIN_MIN_GATE = 10, BACK_MIN_GATE = 3, BUTTONS_MIN_GATE = 4;
    static constexpr size_t ITEM_CELLS = 3, COUNTERS = 4;

    explicit FightPassBoardMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~FightPassBoardMediator() override;

    // ---- filled before the board opens
    int32_t award1 = 0, award2 = 0, award3 = 0, award4 = 0;
    std::vector<ItemVoPtr> awards;

    // Hides the double-reward button and shows the VIP note (client text
    // 9955).
    void hideGetBtn();
    // Counters 1 and 2 roll from their values to twice them, the shown
    // items from their counts to twice them; counters 3 and 4 stay.
    void doubleAward();

    // The gate rules of the again and map buttons.
    static bool showAgainBtn();
    static bool showMapBtn();

    // ---- the taps
    void getBtnHandle();
    void mapBtnHandle();
    void againBtnHandle();
    void backHandle();

    std::shared_ptr<rt::DisplayObject> getBtn, againBtn, mapBtn, backBtn;
    std::shared_ptr<rt::TextField> vipLabel;
    const std::shared_ptr<rt::Shape>& backdrop() const { return backdrop_; }
    // The counter groups awardSp1..awardSp4 and their texts.
    const std::array<std::shared_ptr<rt::DisplayObject>, COUNTERS>& counters() const { return counters_; }
    const std::array<std::shared_ptr<rt::TextField>, COUNTERS>& counterTexts() const { return counterTexts_; }
    const std::array<std::shared_ptr<rt::DisplayObjectContainer>, ITEM_CELLS>& itemCells() const { return cells_; }
    std::shared_ptr<rt::TextField> itemCount(size_t cell) const;
    bool getBtnEnabled() const { return getEnabled_; }
    // The one-shot timers of the counter roll.
    rt::TimerScope rollTimer;

protected:
    void initChildUI() override;
    void initAfterShow() override;
    void unInit() override;

private:
    void tapHandle(rt::Event& e);
    void fill();
    void fillItems();
    void placeButtons();
    void showDoubleButton(int32_t vipLevelNeeded);
    void placeCounters();
    void rollCounters();
    int32_t value(size_t counter) const;

    std::array<std::shared_ptr<rt::DisplayObject>, COUNTERS> counters_;
    std::array<std::shared_ptr<rt::TextField>, COUNTERS> counterTexts_;
    std::array<std::shared_ptr<rt::DisplayObjectContainer>, ITEM_CELLS> cells_;
    std::array<std::shared_ptr<ItemView>, ITEM_CELLS> icons_;
    std::shared_ptr<rt::Shape> backdrop_;
    std::string vipTip_;
    double slotA_ = 0, slotB_ = 0, slotC_ = 0;
    bool getEnabled_ = false;
    rt::ListenerScope tapListener_;
};
