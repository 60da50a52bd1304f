#pragma once
// The unlock presentation ("OpenSystemBoardMediator", OPEN_SYSTEM_BOARD_CONST,
// skin "OpenSystemBoardSkin" of "openSystemSwf", bare frame, no mask): a
// full-stage board that presents a feature the tutorial (or the GM line
// "open N") has just opened. The local feature opening hands it the rows to
// present (`introduces`) and the call to make at the end (`backFun`).
//
// Skin children: startMc (the intro clip, frames labelled "play"),
// backGround (sized to the stage), talkMc with the text field talkText,
// imgMc with the button yesBtn, mc (the frame that receives imgMc).
//
// Each showing plays the intro once at 4 frames per second while the
// feature's picture ("openSystem/<sPic>.j", its percentage shown above the
// yes button) and icon ("map/icon/<iPic>.p") load; the row's introduceID is
// then cleared, so a feature is presented once a run. After the intro the
// picture, the icon at (253, 36) and the talk show and the board takes
// taps: one beside yes plays the tap hint around yes; yes closes the board
// ("SHOW_MAINUI") and flies the icon from the interactive layer in 2 s
// (quadratic ease-out) to the control of the row (its tweenTarget on
// tweenMediator, else its target on mediator, found through ScreenTargets
// once that screen has its view). The end actions ("SET_OPEN_LV" false,
// "NEXT_MAP_SYSTEM_NEXT", then backFun, once) run 1700 ms after yes for a
// menu-bar control, 1800 ms after for an activity-hall control (so the
// control opens while the icon arrives) and at the flight's end otherwise;
// without a control to fly to, at once.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/GameConst.boards/Hud.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "VO/MapSystemVo.h"
#include "rt/core/Timers.h"
#include "rt/display/Geometry.h"
#include "rt/tween/Tween.h"

namespace rt {
class ClipPlayer;
class PictureLoader;
class TextField;
}  // namespace rt

class OpenSystemBoardMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "OpenSystemBoardMediator";
    static constexpr double INTRO_FPS = 4;
    static constexpr const char* INTRO_LABEL = "play";
    static constexpr double ICON_X = 253, ICON_Y = 36;
    static constexpr double PICTURE_X = 30, PICTURE_Y = 73;
    static constexpr uint32_t PERCENT_COLOR = 0xC2C2C2;
    static constexpr int PERCENT_SIZE = 14;
    static constexpr double PERCENT_HEIGHT = 24, PERCENT_RISE = 130;
    static constexpr double FLIGHT_SECONDS = 2;
    // How far left of the control the icon lands.
    static constexpr double SHIFT_HALL = 14, SHIFT_OTHER = 23;
    // The end actions of menu-bar and activity-hall controls, after yes.
    static constexpr double END_MS_MENU_BAR = 1700, END_MS_HALL = 1800;
    // Owners the presentation tells apart.
    static constexpr const char* MENU_BAR = "RightBottomMediator";
    static constexpr const char* HALL = "TopMediator";
    static constexpr const char* HUD = "MainUIMediator";

    enum class Phase { Hidden, Intro, Waiting, Flying, Over };

    explicit OpenSystemBoardMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~OpenSystemBoardMediator() override;

    // Rows of GameConst::OPEN_LV_ARR, in table order (the board marks a row
    // presented by writing its introduceID); only the first is presented.
    std::vector<OpenLvRow*> introduces;
    // The row the GM tool "open N" presents (not a row of the table).
    OpenLvRow gmRow;
    // Called once when the presentation ends; taken over when the board
    // reaches the stage, so an opener may set the next one meanwhile.
    std::function<void()> backFun;

    // How the board is shown ("SHOW_UI"): at the origin, without the
    // opening tween, and kept when another board opens.
    static UIConstWrapper showing() {
        UIConstWrapper show(&GameConst::OPEN_SYSTEM_BOARD_CONST);
        show.autoRemove = false;
        show.isTween = false;
        show.x = 0;
        show.y = 0;
        return show;
    }

    Phase phase() const { return phase_; }
    // The entry presented now (null for an id without a row).
    const MapSystemVoPtr& entry() const { return entry_; }
    // The control the icon flies to and the name of its screen (none when
    // the row names none or that screen has no view yet).
    const std::shared_ptr<rt::DisplayObject>& flightTarget() const { return target_; }
    const std::string& targetOwner() const { return owner_; }
    // Where the icon lands, in design units (set at yes).
    rt::Point destination() const { return destination_; }

    // Parts (null before the first showing).
    const std::shared_ptr<rt::DisplayObject>& yesBtn() const { return yesBtn_; }
    const std::shared_ptr<rt::TextField>& talkText() const { return talkText_; }
    const std::shared_ptr<rt::TextField>& percentText() const { return percent_; }
    const std::shared_ptr<rt::PictureLoader>& picture() const { return picture_; }
    const std::shared_ptr<rt::PictureLoader>& icon() const { return icon_; }
    const std::shared_ptr<rt::ClipPlayer>& intro() const { return intro_; }
    const std::shared_ptr<rt::DisplayObjectContainer>& imgMc() const { return imgMc_; }

    // The percentage of a load ("37%"); "" while the size is unknown.
    static std::string percent(double loaded, double total);

protected:
    void initBoardUI() override;
    void setPosition() override;
    void init() override;
    void initAfterShow() override;
    void unInit() override;

private:
    void arrived();
    void introPlayed();
    void tapped(rt::Event& e);
    void findTarget(const OpenLvRow& row);
    void fly(rt::Point start);
    rt::Point landing() const;
    void endActions();
    void takeOut(const std::shared_ptr<rt::DisplayObject>& part);

    Phase phase_ = Phase::Hidden;
    bool awaitingStage_ = false;
    MapSystemVoPtr entry_;
    std::shared_ptr<rt::DisplayObject> target_;
    std::string owner_;
    rt::Point destination_;
    std::function<void()> back_;

    std::shared_ptr<rt::DisplayObject> startMc_, backGround_, talkMc_, yesBtn_;
    std::shared_ptr<rt::DisplayObjectContainer> imgMc_, mc_;
    std::shared_ptr<rt::TextField> talkText_, percent_;
    std::shared_ptr<rt::PictureLoader> picture_, icon_;
    std::shared_ptr<rt::ClipPlayer> intro_;

    rt::ListenerScope stageWatch_;
    rt::ListenerScope introWatch_;
    rt::ListenerScope taps_;
    rt::ListenerScope loads_;
    rt::TweenHandle flight_;
    rt::TimerScope endTimer_;
};
