/*
 * Shows a dungeon door record as a skin clip and turns its taps into facade events. create()
 * builds the skin before it applies the record, because setDoorVo() needs the clip for the frame,
 * the label and the bounds. A later record goes through setDoorVo() again and replaces position,
 * frame and tooltip; a null one leaves the look as it was.
 */
#include "view/newScene/DoorComponent.h"

#include <algorithm>

#include "GameLogic/GameConst/EventConst/Fight.h"
#include "GameLogic/GameConst/EventConst/Rooms.h"
#include "GameLogic/GameConst/GameConst.h"
#include "rt/core/Event.h"
#include "rt/core/Trace.h"
#include "rt/display/MovieClip.h"
#include "rt/mvc/Facade.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "view/ToolTip/ToolTip.h"

DoorComponent::DoorComponent() = default;

DoorComponent::~DoorComponent() {
    if (tooltip_) ToolTip::unregister(*this);
}

std::shared_ptr<DoorComponent> DoorComponent::create(DoorVOPtr door) {
    auto view = rt::make<DoorComponent>();
    view->build();
    view->setDoorVo(std::move(door));
    return view;
}

void DoorComponent::build() {
    skin_ = std::dynamic_pointer_cast<rt::MovieClip>(rt::createSkin(SKIN_LIBRARY, SKIN_CLASS));
    if (skin_) {
        skin_->stop();
        skin_->setMouseChildren(false);
        addChild(skin_);
    } else {
        rt::trace("DoorComponent: no clip", SKIN_CLASS, "in", SKIN_LIBRARY, "; the door shows nothing");
    }
    setButtonMode(true);
    listeners_.listen(*this, rt::MouseEvent::CLICK, [this](rt::Event& e) { doorClickHandler(e); });
}

int DoorComponent::frameOf(int32_t dType) {
    return dType < FURTHER_KINDS ? int(dType) : int(dType % FURTHER_KINDS) + FURTHER_FRAME;
}

void DoorComponent::setDoorVo(DoorVOPtr door) {
    doorVo_ = std::move(door);
    if (!doorVo_) return;
    setPosition(doorVo_->x, doorVo_->y);
    setVisible(doorVo_->visible);
    // Kind 0 would ask for frame 0, so it is raised to 1.
    if (skin_) skin_->gotoAndStop(std::max(1, frameOf(doorVo_->dType)));
    auto label = skin_ ? std::dynamic_pointer_cast<rt::TextField>(skin_->getChildByName(NAME_LABEL)) : nullptr;
    switch (doorVo_->dType) {
    case PORTAL_BLUE:
    case PORTAL_RED: {
        const bool blue = doorVo_->dType == PORTAL_BLUE;
        if (label) label->setText(ClientText::get(blue ? TEXT_BLUE : TEXT_RED));
        setTooltip(blue ? TIP_BLUE : TIP_RED);
        break;
    }
    case DoorVO::RIGHT: {
        const double stageWidth =
            GameConst::STAGE_WIDTH ? double(GameConst::STAGE_WIDTH) : double(GameConst::BASE_STAGE_WIDTH);
        const auto box = getBounds(this);
        const double right = x() + box.x + box.width;
        // The bounds are read after the frame change, since the frame can alter the width. With a
        // stage of 1000 and a right edge at 1040 the door moves 40 to the left.
        if (right > stageWidth) setX(x() - (right - stageWidth));
        setTooltip(0);
        break;
    }
    default: setTooltip(0);
    }
}

void DoorComponent::setTooltip(uint32_t textId) {
    if (tooltip_) ToolTip::unregister(*this);
    tooltip_ = false;
    if (!textId) return;
    ToolTip::register_(*this, ClientText::get(textId));
    tooltip_ = true;
}

void DoorComponent::doorClickHandler(rt::Event& e) {
    // Stopped before the block is checked, so a tap during the block does not reach the scene
    // either.
    e.stopPropagation();
    if (tapBlock.running()) return;
    // This reference keeps the view alive should a handler of the two events drop it; tapBlock is
    // still used after them.
    auto self = std::static_pointer_cast<rt::DisplayObject>(shared_from_this());
    auto& f = rt::Facade::getInstance();
    f.send(EventConst::FB_PORT_DOOR_CLICK_EVENT, self);
    f.send(EventConst::UNDERGOUNRD_AUTO_FIGHT_STOP);
    // The callback has nothing to do: the running timer itself is the block.
    tapBlock.after(TAP_BLOCK_MS, [] {});
}
