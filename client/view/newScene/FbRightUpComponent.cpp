/*
 * Runs the top-right bar of a room and the start button handed in beside it. The constructor looks
 * up the controls by name and wires their taps; setBarVisible() then maps a room type to a set,
 * and switchState() hides the controls, shows those of the set and lays them out from the right
 * edge. The start button follows its own state through setStartBtnState(), and its taps send
 * packets or a message. Parts the skin lacks are left out.
 */
#include "view/newScene/FbRightUpComponent.h"

#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Rooms.h"
#include "GameLogic/GameConst/packet_ops/Rooms.h"
#include "VO/newSence/RoomRule.h"
#include "rt/core/Event.h"
#include "rt/core/Trace.h"
#include "rt/display/MovieClip.h"
#include "rt/mvc/Facade.h"
#include "rt/skin/SimpleButton.h"
#include "rt/text/TextField.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"

namespace {

// A name's position is its index in controls_, so reordering the names would swap the parts behind
// the controls.
constexpr const char* CONTROL_NAMES[] = {"guide_btn", "hideTeam_btn", "cf_quit_btn"};

void showPart(const std::shared_ptr<rt::DisplayObject>& d, bool on) {
    if (d) d->setVisible(on);
}

}  // namespace

// The cast for startClip_ reads the member startBtn_, as the parameter has been moved from by
// then; startBtn_ must therefore be declared before startClip_.
FbRightUpComponent::FbRightUpComponent(std::shared_ptr<rt::DisplayObjectContainer> skin,
                                       std::shared_ptr<rt::DisplayObject> startBtn, double stageWidth,
                                       AllReady allReady)
    : skin_(std::move(skin)),
      startBtn_(std::move(startBtn)),
      startClip_(std::dynamic_pointer_cast<rt::MovieClip>(startBtn_)),
      stageWidth_(stageWidth),
      allReady_(std::move(allReady)) {
    setName("FbRightUpComponent");
    if (skin_) {
        addChild(skin_);
        if (auto banner = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(skin_->getChildByName("name_mc"))) {
            banner->setPosition(double(int(stageWidth_) >> 1), banner->height() / 2);
            nameLabel_ = std::dynamic_pointer_cast<rt::TextField>(banner->getChildByName("nameLabel"));
        }
        for (size_t i = 0; i < controls_.size(); ++i) {
            controls_[i] = skin_->getChildByName(CONTROL_NAMES[i]);
            if (!controls_[i]) rt::trace("FbRightUpComponent: the top bar has no", CONTROL_NAMES[i]);
        }
    } else {
        rt::trace("FbRightUpComponent: no top bar skin; the room has no top-right controls");
    }
    if (auto team = control(TEAM)) {
        if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(team)) clip->stop();
        listeners_.listen(*team, rt::MouseEvent::CLICK, [this](rt::Event& e) {
            e.stopPropagation();
            // The flag is flipped first, so the event below carries the new value.
            setIsHideOther(!isHideOther_);
            rt::Facade::getInstance().send(EventConst::FB_TEAMER_SHOW_STATE_EVENT, isHideOther_);
        });
    }
    if (auto quit = control(QUIT))
        listeners_.listen(*quit, rt::MouseEvent::CLICK, [](rt::Event& e) {
            e.stopPropagation();
            rt::Facade::getInstance().send(EventConst::QUIT_FB_OUT_EVENT);
        });
    if (auto guide = control(GUIDE))
        listeners_.listen(*guide, rt::MouseEvent::CLICK, [](rt::Event& e) { e.stopPropagation(); });
    if (startClip_) startClip_->stop();
    if (startBtn_)
        listeners_.listen(*startBtn_, rt::MouseEvent::CLICK, [this](rt::Event& e) {
            e.stopPropagation();
            startBtnTapped(dynamic_cast<const rt::DisplayObject*>(e.target()));
        });
    startBtnState_ = 1;
    setIsHideOther(true);
}

FbRightUpComponent::~FbRightUpComponent() = default;

void FbRightUpComponent::setRoomName(const std::string& name) {
    if (nameLabel_) nameLabel_->setText(name);
}

std::string FbRightUpComponent::roomName() const { return nameLabel_ ? nameLabel_->text() : std::string(); }

// Starts from enabled and visible, then takes away: a state other than 0, 1 or 2 hides the button,
// and state 0 disables it unless allReady_ is set and returns true. Readiness is read at the
// moment of this call, so a later change needs another call to reach the button.
void FbRightUpComponent::setStartBtnState(int32_t state) {
    startBtnState_ = state;
    if (startBtn_) {
        startEnabled_ = true;
        ButtonTool::setBtnEnadled1(*startBtn_, true);
        startBtn_->setVisible(true);
        const char* frame = nullptr;
        switch (state) {
        case 0: frame = FRAME_START; break;
        case 1: frame = FRAME_READY; break;
        case 2: frame = FRAME_UNREADY; break;
        default: break;
        }
        if (!frame) startBtn_->setVisible(false);
        else if (startClip_) startClip_->gotoAndStop(std::string(frame));
        if (state == 0 && !(allReady_ && allReady_())) {
            startEnabled_ = false;
            ButtonTool::setBtnEnadled1(*startBtn_, false);
        }
    }
    setIsHideOther(isHideOther_);
}

// Sends no event: a direct call changes the flag and the clip's frame, and telling the room is
// left to the tap handler.
void FbRightUpComponent::setIsHideOther(bool v) {
    isHideOther_ = v;
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(control(TEAM))) clip->gotoAndStop(v ? 2 : 1);
}

// Climbs from the tapped object toward startBtn_ but stops short of it, so a label inside a button
// counts, while a tap on the start clip's own bare area does not.
bool FbRightUpComponent::innerButton(const rt::DisplayObject* target) const {
    for (const rt::DisplayObject* d = target; d && d != startBtn_.get(); d = d->parent()) {
        if (dynamic_cast<const rt::SimpleButton*>(d)) return true;
        if (auto* s = dynamic_cast<const rt::Sprite*>(d); s && s->buttonMode()) return true;
    }
    return false;
}

void FbRightUpComponent::startBtnTapped(const rt::DisplayObject* target) {
    if (!startBtn_ || !startBtn_->visible() || !startEnabled_ || !innerButton(target)) return;
    auto& f = rt::Facade::getInstance();
    switch (startBtnState_) {
    case 0:
        if (allReady_ && allReady_()) f.send(PacketConst::COPY_START_S);
        else f.send(EventConst::SYSTEM_MESSAGE_ADD, ClientText::get(TEXT_NOT_ALL_READY));
        break;
    case 1:
        f.send(PacketConst::COPY_READY_S);
        // The state flips right after the packet goes out, without waiting for an answer; a second
        // tap sends the same packet and flips it back.
        setStartBtnState(2);
        break;
    case 2:
        f.send(PacketConst::COPY_READY_S);
        setStartBtnState(1);
        break;
    default: break;
    }
}

int FbRightUpComponent::setForRoomType(int32_t roomType) { return RoomRule::of(roomType).bar; }

// The order is the layout order, with the first control at the right edge; an unlisted set yields
// none, so switchState() leaves the three controls hidden.
std::vector<FbRightUpComponent::Control> FbRightUpComponent::controlsOfSet(int set) {
    switch (set) {
    case 1:
    case 2: return {GUIDE, QUIT};
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 12: return {TEAM, QUIT};
    case 8:
    case 9:
    case 10:
    case 11:
    case 13:
    case 17:
    case 20: return {QUIT};
    default: return {};
    }
}

void FbRightUpComponent::setBarVisible(bool visible, int32_t roomType) {
    setVisible(visible);
    // Showing the bar again does not bring the start button back; that takes setStartBtnState().
    if (!visible && startBtn_) startBtn_->setVisible(false);
    // Set 0 keeps the controls as they are.
    if (const int set = setForRoomType(roomType)) switchState(set);
}

void FbRightUpComponent::switchState(int set) {
    hideAllBtn();
    const auto shown = controlsOfSet(set);
    for (Control c : shown) showPart(control(c), true);
    layout(shown);
}

void FbRightUpComponent::hideAllBtn() {
    for (const auto& c : controls_) showPart(c, false);
}

void FbRightUpComponent::layout(const std::vector<Control>& shown) {
    double offset = 0;
    for (Control c : shown) {
        const auto& d = control(c);
        if (!d) continue;
        // On a stage of 1000, controls 80 and 60 wide land at x 920 and 860 - DIS; a missing one
        // takes no room.
        d->setPosition(stageWidth_ - d->width() - offset, 0);
        offset += d->width() + DIS;
    }
}
