#pragma once
// The room scene's top bar: the room name banner at the top centre, the
// top-right row of controls chosen by the room type (guide, team-mates
// toggle, quit) and the start / ready control of team rooms, which the
// scene places in its own view and hands over here.
//
// Bar skin: "RightBackComponentSkin" of "citySwf" (name_mc.nameLabel,
// guide_btn, hideTeam_btn: a two-frame clip, cf_quit_btn). Start / ready
// control: "ReadyOrStartBtnSkin" of "fbSceneSwf", frames "start", "ready"
// and "unReady"; only taps inside one of its inner buttons (a button or a
// button-mode sprite below the clip) count.
//
// startBtnState: 0 the leader's "start" (grey unless everyone else is
// ready; a counted tap while not all are ready shows client text 832 and
// sends nothing), 1 "ready" and 2 "unReady" (a tap sends "COPY_READY_S" and
// flips at once to the other), any other value hides the control.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rt/core/EventDispatcher.h"
#include "rt/display/Sprite.h"

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
class TextField;
}  // namespace rt

class FbRightUpComponent : public rt::Sprite {
public:
    static constexpr int DIS = 5;  // gap between two controls of the row
    static constexpr uint32_t TEXT_NOT_ALL_READY = 832;
    static constexpr const char* FRAME_START = "start";
    static constexpr const char* FRAME_READY = "ready";
    static constexpr const char* FRAME_UNREADY = "unReady";
    enum Control { GUIDE = 0, TEAM = 1, QUIT = 2 };

    // Whether every member other than the leader is ready (the roster's
    // isAllReady); asked when state 0 is applied and when it is tapped.
    using AllReady = std::function<bool()>;

    FbRightUpComponent(std::shared_ptr<rt::DisplayObjectContainer> skin, std::shared_ptr<rt::DisplayObject> startBtn,
                       double stageWidth, AllReady allReady);
    ~FbRightUpComponent() override;

    void setRoomName(const std::string& name);
    std::string roomName() const;

    int32_t startBtnState() const { return startBtnState_; }
    void setStartBtnState(int32_t state);
    bool startBtnEnabled() const { return startEnabled_; }

    bool isHideOther() const { return isHideOther_; }
    void setIsHideOther(bool v);

    // Shows or hides the bar (hiding it hides the start / ready control too)
    // and applies the control set of that room type.
    void setBarVisible(bool visible, int32_t roomType);
    // The set number of a room type; 0 for types without a set.
    static int setForRoomType(int32_t roomType);
    // The controls a set shows, rightmost first (empty for unknown sets).
    static std::vector<Control> controlsOfSet(int set);
    void switchState(int set);
    void hideAllBtn();

    const std::shared_ptr<rt::DisplayObject>& control(Control c) const { return controls_[size_t(c)]; }
    const std::shared_ptr<rt::DisplayObject>& startBtn() const { return startBtn_; }
    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }

    // A tap on the start / ready control with that object under the
    // pointer (the event's target).
    void startBtnTapped(const rt::DisplayObject* target);

private:
    void layout(const std::vector<Control>& shown);
    bool innerButton(const rt::DisplayObject* target) const;

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::DisplayObject> startBtn_;
    std::shared_ptr<rt::MovieClip> startClip_;
    std::shared_ptr<rt::TextField> nameLabel_;
    std::array<std::shared_ptr<rt::DisplayObject>, 3> controls_;
    double stageWidth_ = 0;
    AllReady allReady_;
    int32_t startBtnState_ = 1;
    bool isHideOther_ = true;
    bool startEnabled_ = true;
    rt::ListenerScope listeners_;
};
