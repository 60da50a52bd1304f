#pragma once
// The fight screen (registered as "FightMediator", opened through
// GameConst::FIGHT_CONST, skin "FightSkin" of "fightSwf", in the scene
// layer): the fighters on their seats, the top bar with both sides' hit
// point sums and powers, the step counter, the caption, and the buttons of
// its two modes. Its playback (FightPlayback) plays the fight list on the
// screen; this class is the playback's host.
//
// Depth, bottom to top: a stage-sized black cover (never shown), the
// background holder, the skin's own children (step counter, caption,
// buttons), the top bar at y 20, the fighters (sorted by y, the lower in
// front) and the playback's numbers, words and clips.
//
// initFighter builds one Fighter per record (line class "LineSkin"), sums
// each side's maxHP and currentHP, places a fighter on its side's seat
// point and enters it in the table under its key; a fighter whose seat has
// no point is still shown (at the screen's origin) and counted, but stays
// out of the table, and a masked alert ("阵型位置    " seat "   出现问题")
// says so. The step counter then shows "01", dropping from y -50 to 130
// with a bounce over 1 s, and the screen takes the mode of the fight:
//
//   | mode                  | getEndBtn | quickBtn | normalBtn | replayBtn | backBtn | quickOverBtn |
//   | live fight            | -         | -        | -         | -         | -       | by the rule  |
//   | replay, normal speed  | shown     | shown    | -         | -         | -       | -            |
//   | replay, fourfold      | shown     | -        | shown     | -         | -       | -            |
//   | replay ended          | -         | -        | -         | shown     | shown   | -            |
//
// The quick-over rule: a live fight with an arena background in the city,
// in a room of type 11, 6 or 1, or on a field gate above 4 of kind 1, 2, 3
// or 5 shows the button from the VIP level canSeeQuitFightBtnVipLv and
// lets it end the fight from canUseQuitFightBtnVipLv; between the two it
// is grey and a tap shows client text 414. A replay's caption is client
// text 413 (an arena report: player and opponent) or 412 (a gate report:
// server and player, and the field's name), with the server's names
// escaped so that tags in a name show as written. A double tap on the step
// counter ends the fight on the development server only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/BaseUIMediator.h"
#include "VO/GeneralVOPtr.h"
#include "VO/fight/FightEntry.h"
#include "rt/core/EventDispatcher.h"
#include "rt/display/Geometry.h"
#include "rt/skin/SkinLibrary.h"
#include "view/fight/FightPlayback.h"
#include "view/fight/Fighter.h"

namespace rt {
class Sprite;
class Shape;
class TextField;
}  // namespace rt
class BitmapText;
class TopBarComponent;

class FightMediator : public BaseUIMediator, private FightPlaybackHost {
public:
    // What each fighter asks of the game around the fight (the mount
    // feature's open flag, the second intro cut-scene).
    static FightContext fightContext();
    static constexpr const char* NAME = "FightMediator";
    // What the intro cut-scenes hear of their scripted fights (names outside
    // the event table, known only to them and this screen): the end of the
    // first's fight, the end of the second's, a death of the second's enemy.
    static constexpr rt::Note<void> CG1_FIGHT_END{"bom437"};
    static constexpr rt::Note<void> CG2_FIGHT_END{"gwl497"};
    static constexpr rt::Note<void> CG2_ENEMY_DEAD{"varkothDead"};
    static constexpr double TOP_BAR_Y = 20;
    static constexpr double STEP_FROM_Y = -50, STEP_Y = 130, STEP_DROP_SECONDS = 1;
    static constexpr double STEP_DIGITS_X = 135, STEP_DIGITS_Y = 6;
    static constexpr double BUTTON_BOTTOM = 100;  // the buttons' y: stage height - 100
    static constexpr double BLACK_ALPHA = 0.8;
    // Client texts of the tooltips and captions.
    static constexpr uint32_t TIP_NORMAL = 407, TIP_QUICK = 408, TIP_REPLAY = 409, TIP_BACK = 410, TIP_SKIP = 411;
    static constexpr uint32_t CAPTION_GATE = 412, CAPTION_ARENA = 413, TIP_QUICK_OVER = 414;

    explicit FightMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~FightMediator() override;

    void initFighter(const std::vector<GeneralVOPtr>& fighters);
    // Shows the powers of side "L" and side "R" on the top bar.
    void setForceValueDic(const std::map<std::string, uint32_t>& powers);
    // Clears every fighter and takes it off; the table empties and the
    // playback stops.
    void removeAllFighter();
    void addBackground(const std::shared_ptr<rt::DisplayObject>& view);
    void removeBackground();
    // Starts the playback at the first entry (450 ms from now).
    void startFight(const std::vector<FightAttackVO>& actions);
    void startFight(std::vector<FightEntry> entries);
    // Ends the playback (once): the end of a live fight, or a replay's end
    // state.
    void fightEndHandle();
    bool isPlayFight() const;
    // The step counter shows the last two digits of n + 100.
    void setStep(uint32_t n) override;

    // ---- the controls (taps)
    void speedHandle(bool fourfold);
    void getEndHandle();
    void replayBtnHandle();
    void backBtnHandle();
    void quickOverHandle();
    void stepDoubleTapHandle();
    // The quick-over rule of this fight: whether it qualifies at all.
    bool quickOverQualifies() const;

    // ---- parts and state
    FightPlayback& playback() { return *playback_; }
    const FightPlayback& playback() const { return *playback_; }
    const std::shared_ptr<rt::Sprite>& bgContainer() const { return bgContainer_; }
    const std::shared_ptr<TopBarComponent>& topBarComponent() const { return topBar_; }
    // Every fighter on the screen, in the order added.
    const std::vector<std::shared_ptr<Fighter>>& fighters() const { return fighters_; }
    // The fighters that have a seat point, by key (empty without fighters).
    const std::map<std::string, std::shared_ptr<Fighter>>& fighterTable() const;
    const std::vector<FightEntry>& fightAttackArr() const { return playback_->fightAttackArr(); }
    std::shared_ptr<rt::DisplayObjectContainer> stepMC;
    std::shared_ptr<BitmapText> roundNumText;
    std::shared_ptr<rt::TextField> descLabel;
    std::shared_ptr<rt::DisplayObject> getEndBtn, quickBtn, normalBtn, replayBtn, backBtn, quickOverBtn;
    std::shared_ptr<rt::Shape> black;
    bool quickOverEnabled() const { return quickOverEnabled_; }

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

protected:
    void initChildUI() override;
    void resizeHandle(rt::Event*) override;

private:
    // FightPlaybackHost
    void showTalk(const FightTalk& lines, std::function<void()> resume) override;
    bool secondCutSceneShown() const override;
    void enemyDied() override;
    bool isPlayAgain() const override;
    void liveFightEnded() override;
    void replayEnded() override;

    void bindButtons();
    void applyQuickOverRule();
    std::string replayCaption() const;

    std::shared_ptr<FightPlayback> playback_;
    std::shared_ptr<rt::Sprite> bgContainer_;
    std::shared_ptr<TopBarComponent> topBar_;
    rt::SkinClass lineClass_;
    std::vector<std::shared_ptr<Fighter>> fighters_;
    bool quickOverEnabled_ = false;
    rt::ListenerScope listeners_;
};
