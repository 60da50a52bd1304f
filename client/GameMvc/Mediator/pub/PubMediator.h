#pragma once
// The tavern board ("PubMediator", GameConst::PUB_CONST, skin "PubSkin" of
// "pubSwf", full-screen frame, title client text 9800, help 9812): the
// cup-pushing game over PubProxy. The tavern info opens and redraws it.
//
// The player presses and holds the tavern girl ("PubGirl" of "pubSwf",
// every frame trimmed into a 10 fps bitmap animation, named "girl"): a
// charge fills the power bar "energyBar" one frame every 10 ms (a catching-up
// tick), and a release anywhere, or bar frame 100, ends it. The girl then
// plays once, faster for a fuller bar (girlRate); her seventh frame sends
// the cup sliding from x 244 as far as the bar carried it (cupTarget, 1 s,
// quadratic ease-out); a cup that passes x 595 falls off the table along a
// 0.5 s curve (quadratic ease-in) and vanishes. When the cup has stopped the
// push goes out: pushPower of the bar frame and the stepper's count.
//
// Pushes beyond the free ones are paid: with none left the too-few tip and
// red glows show; otherwise the price is asked (op 354) and confirmed in an
// alert (9813, switched off for the day under "PubMediator") before the next
// press charges, and a charge needs the gold of the price shown. The count
// stepper ("numStep", 1 to the pushes left) shows from the VIP level
// "vipVisible" and works from "vipOpen" of the settings group "pub".
//
// Tips share the bubble key "pubMediator" in "tip_mc": the idle tip 9805
// every 5 to 10 s, the first-play hint 9811 (with the girl's pulse and the
// hand "mouse_mc") until the first press of the run, the too-few tip
// (9814 by VIP level, 9941 from VIP 10) and the too-little-gold tip 9809.
// Leaving the stage clears the tips and glows, drops a charge still held,
// and sends "UPDATE_PUB_BTN_STATE" without a body.
//
// Skin children: countLabel, costLabel, costText, awardLabel, awardText,
// label1, numStep (downBtn, input, upBtn), energyBar (100 frames), cup,
// tip_mc (label), mouse_mc, board_mc, guideNeed.
#include <cstdint>
#include <memory>
#include <string>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "rt/core/EventDispatcher.h"
#include "rt/tween/Tween.h"

namespace rt {
class MovieClip;
class TextField;
}  // namespace rt
class BasicTimer;
class BitmapAnimation;
class NumericStepper;

class PubMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "PubMediator";
    static constexpr const char* LIBRARY = "pubSwf";
    static constexpr const char* GIRL_CLASS = "PubGirl";
    static constexpr const char* TIP_KEY = "pubMediator";
    static constexpr const char* ALERT_KEY = "PubMediator";
    static constexpr int CUP_X = 244, CUP_Y = 234, MAX_FRAME = 78, MAX_DIS = 356;
    static constexpr int CUP_LIMIT = 744, DROP_X = 595, DROP_Y = 338, CUP_FRAME = 7;
    static constexpr int IDLE_FRAME = 44, LAST_FRAME = 100, TICK_MS = 10, GIRL_FPS = 10;
    static constexpr int GIRL_X = 40, GIRL_Y = 60;
    static constexpr int MAX_CHARS = 4, MAX_COUNT = 999, TOP_VIP = 10;
    static constexpr double SLIDE_S = 1, DROP_S = 0.5, GLOW_S = 0.5, PULSE_S = 0.5;
    static constexpr double IDLE_MS = 5000, IDLE_RANDOM_MS = 5000, TIP_MS = 5000, FIRST_MS = 10000;
    static constexpr uint32_t RED = 0xff0000, WHITE = 0xffffff;
    static constexpr uint32_t TEXT_TITLE = 9800, TEXT_PAID_LEFT = 9801, TEXT_AWARD = 9802, TEXT_COST = 9803,
                              TEXT_COUNT = 9804, TEXT_IDLE = 9805, TEXT_FREE_LEFT = 9807, TEXT_NO_GOLD = 9809,
                              TEXT_FIRST = 9811, TEXT_HELP = 9812, TEXT_ASK = 9813, TEXT_TOO_FEW = 9814,
                              TEXT_VIP_LOCK = 9815, TEXT_TOO_FEW_TOP = 9941, TEXT_GOLD = 1003, TEXT_REWARD = 1001;

    explicit PubMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~PubMediator() override;

    // The girl's frames per second for a push from this bar frame.
    static int girlRate(int barFrame);
    // Where the cup is sent from this bar frame.
    static int cupTarget(int barFrame);
    // The power of a push from this bar frame between the least and most
    // reward: the most at frame 78, the least above it.
    static int32_t pushPower(int barFrame, int32_t awardMin, int32_t awardMax);

    // Redraws the counts, the stepper, the price query, the award range and
    // the first-play hint from PubProxy.
    void update();
    void setCostText(const std::string& text);
    // The paid-push question with the price shown.
    void showNeedMoneyTip();
    // The tutorial's anchor: the bar at frame 78, and the child "guideNeed".
    std::shared_ptr<rt::DisplayObject> guideNeed();

    void showGameTip();
    void showFirstTip();
    void showCountNotEnoughTip();
    void showMoneyNotEnoughTip();
    // Hides the bubble and arms the next idle wait.
    void hideGameTip();

    // The press on the girl, and the release of a charge.
    void press();
    void release();

    bool isPlaying() const { return isPlaying_; }
    bool hasOpen() const { return hasOpen_; }
    bool charging() const;
    // The bar's frame on show (0 before the board is built).
    int barFrame() const;
    // The stepper's value (0 without a stepper).
    int32_t count() const;
    // The text of the bubble's label.
    std::string tipText() const;

    std::shared_ptr<BitmapAnimation> girl;
    std::shared_ptr<NumericStepper> stepper;
    std::shared_ptr<rt::MovieClip> energyBar;
    std::shared_ptr<rt::TextField> countLabel, costLabel, costText, awardLabel, awardText, label1, tipLabel;
    std::shared_ptr<rt::DisplayObject> numStep, cup, tip, mouse, board, guide;

protected:
    void initBoardUI() override;
    void initAfterShow() override;
    void unInit() override;

private:
    void buildGirl(rt::DisplayObjectContainer& skin);
    void stepperChange();
    void showRange(int32_t value);
    void vipGate();
    void showBubble(uint32_t text, double ms);
    void startFirstHint();
    void endFirstHint();
    void armIdle();
    void tick();
    void cancelCharge();
    void cupStart();
    void drop(double target);
    void pushed();
    std::string tooFewText() const;
    int64_t shownCost() const;
    void setTip(const std::string& html);

    bool built_ = false;  // the parts are found (hasComponent follows the build)
    bool isPlaying_ = false;
    bool hasOpen_ = false;
    bool pushing_ = false;  // from the release to the cup's start
    int pushFrame_ = 0;     // the bar frame of the push under way
    std::unique_ptr<BasicTimer> timer_;
    rt::TweenHandle slide_;
    rt::ListenerScope listeners_, release_;
};
