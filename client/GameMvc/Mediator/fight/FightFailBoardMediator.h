#pragma once
// The defeat board ("FightFailBoardMediator", GameConst::FIGHT_FAIL_CONST,
// skin "FightfailSkin" of "fightfailSwf", bare frame: the skin centred on
// the stage without title bar, close button or mask). It shows after a
// defeat in a dungeon room of type 1 without free revives, over the greyed
// scene, and is filled by "FIGHT_FAILE_EXPLOIT_UPDATA" (start).
//
// Skin children: returnBtn, immediatelyBtn (each with a label field),
// desc, timeText, checkBox (a check box skin: "selected", "unSelected",
// "label").
//
// The revive button sends "REBIRTH_HERE_S" with false when the bag holds a
// revive item, with true when it holds none and the box (buy with gold) is
// ticked, and otherwise shows client text 390 and sends nothing; the board
// stays until the reply (immediatelySucess). The return button, or the
// end of the 15 s countdown, asks for the default town, lifts the grey and
// closes. Leaving the stage stops the countdown.
#include <cstdint>
#include <memory>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "VO/ItemVo.h"
#include "rt/core/Timers.h"

class CheckBox;
namespace rt {
class TextField;
}

class FightFailBoardMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "FightFailBoardMediator";
    static constexpr int COUNTDOWN = 15;
    static constexpr double TICK_MS = 1000;
    static constexpr uint32_t TITLE = 356, TEXT_TIME = 358, TEXT_REVIVE = 359, TEXT_RETURN = 360;
    static constexpr uint32_t TEXT_RETURN_KIND6 = 383, TEXT_NO_ITEM = 390, TEXT_BUY = 391, TEXT_DESC = 392;

    explicit FightFailBoardMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~FightFailBoardMediator() override;

    // Fills the board with the bag's count of the revive item and the item;
    // the countdown starts again from 15.
    void start(int32_t count, ItemVoPtr item);
    // The revive worked (or the victory board opened): lifts the grey and
    // closes the board when it exists.
    void immediatelySucess();
    uint32_t sum() const { return sum_; }
    const ItemVoPtr& item() const { return item_; }

    void immediatelyHandle();
    void returnHandle();

    std::shared_ptr<rt::DisplayObject> returnBtn, immediatelyBtn;
    std::shared_ptr<rt::TextField> desc, timeText;
    const std::shared_ptr<CheckBox>& checkBox() const { return checkBox_; }
    const rt::Timer& timer() const { return timer_; }

protected:
    void initBoardUI() override;
    void initAfterShow() override;
    void unInit() override;

private:
    void showSecondsLeft();

    uint32_t sum_ = 0;
    ItemVoPtr item_;
    std::shared_ptr<CheckBox> checkBox_;
    rt::Timer timer_{TICK_MS, COUNTDOWN};
    rt::ListenerScope listeners_;
};
