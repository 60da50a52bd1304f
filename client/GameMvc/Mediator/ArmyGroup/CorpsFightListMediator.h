#pragma once
// The corps battle board ("CorpsFightListMediator",
// GameConst::CORPS_FIGHT_LIST_CONST, skin "CorpsFightListSkin" of
// "corpsFightListSwf"), drawn from CorpsBattleProxy. Skin children:
//   item1-item30   the bracket slots (a label and a winflag each; frame 1
//                  plain, 3 the current turn, 4 the own corps)
//   line1-line30   the line leaving each slot (frame 1 plain, 2 won)
//   nextCountDown  the next-turn clock: a label (10002) and the time
//   signupInfoTxt  the sign-up line (10000); the signed-up tip tip_mc (with
//                  listBox and back) follows the pointer over it
//   signupBtn      sends "CORPS_BATTLE_SIGN_UP_S"; signupFlag the signed-up mark
//   signupTimeTxt  the phase's countdown (10001, 10006, 10007; 10008 while
//                  the battle runs)
//   enterBtn       sends "CORPS_BATTLE_JOIN_S"
//   winerName      the last winner
//   treasureBox    the reward box, played while the board shows; its
//                  hotArea_mc carries the tooltip 10005
// Title 10003, help 10004. The own corps' name marks its slots; a current
// turn of 1-4 marks that turn's slots over the own look. Entries of a slot
// outside 1-30 are skipped.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "rt/core/EventDispatcher.h"

namespace rt {
class MovieClip;
class TextField;
class Sprite;
}  // namespace rt

class CorpsFightListMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "CorpsFightListMediator";
    static constexpr uint32_t TITLE = 10003, HELP = 10004, TEXT_REWARD = 10005, TEXT_SIGNUP_INFO = 10000,
                              TEXT_NEXT = 10002, TEXT_SIGNUP_TIME = 10001, TEXT_NOT_OPEN = 10006, TEXT_TO_START = 10007,
                              TEXT_RUNNING = 10008;
    static constexpr int SLOTS = 30;
    static constexpr int FRAME_PLAIN = 1, FRAME_TURN = 3, FRAME_OWN = 4, LINE_WON = 2;
    static constexpr const char* ITEM_LIBRARY = "corpsFightListSwf";
    static constexpr const char* ITEM_CLASS = "CF_SignupItem";
    static constexpr double TIP_EXTRA = 40, TIP_COLUMN = 150, TIP_ROW = 24;

    explicit CorpsFightListMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~CorpsFightListMediator() override;

    // The slots of a turn (4: 1-16, 3: 17-24, 2: 25-28, 1: 29-30); {0, -1}
    // for another turn.
    static std::pair<int, int> turnSlots(int32_t turn);

    // The whole redraw: the bracket, the signed-up tip and the phase.
    void redraw();
    void showSignupTip();
    void showPeriod();
    void showTime(int32_t seconds);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

    struct Slot {
        std::shared_ptr<rt::MovieClip> item, line;
        std::shared_ptr<rt::TextField> label;
        std::shared_ptr<rt::DisplayObject> winflag;
    };
    std::array<Slot, SLOTS> slots;
    std::shared_ptr<rt::DisplayObject> nextCountDown, tip_mc, signupBtn, signupFlag, enterBtn, tipBack;
    std::shared_ptr<rt::DisplayObjectContainer> listBox;
    std::shared_ptr<rt::TextField> nextTime, signupInfoTxt, signupTimeTxt, winerName;
    std::shared_ptr<rt::MovieClip> treasureBox;

protected:
    void initBoardUI() override;
    void initAfterShow() override;
    void unInit() override;

private:
    void moveTip(double stageX, double stageY);

    bool built_ = false;
    rt::ListenerScope listeners_;
};
