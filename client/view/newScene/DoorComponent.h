#pragma once
// A door of a dungeon room: the clip "FbDoorSkin" of the room library
// "fbSceneSwf", stopped on the frame of its kind (kinds below 10 on frame
// dType, further kinds on (dType mod 10) + 6), its children taking no taps,
// with a hand cursor. Setting the record places the view at its x and y and
// shows or hides it as the record says. The two portals (kinds 5 and 6) name
// themselves in the clip's "nameLabel" (client texts 9026 and 9027) and show
// a tooltip on a tap (client texts 9028 and 9029); a right door (kind 2)
// whose right edge passes the stage width moves left by that much; other
// kinds carry no tooltip.
//
// A tap on the view does not reach the scene below it. Unless the tap block
// is held it sends "FB_PORT_DOOR_CLICK_EVENT" with the view, then
// "UNDERGOUNRD_AUTO_FIGHT_STOP", and holds the block for 500 ms
// (`tapBlock` runs while it is held). A missing skin gives one line and an
// empty view that still takes its record.
#include <memory>

#include "VO/newSence/DoorVO.h"
#include "rt/core/EventDispatcher.h"
#include "rt/core/Runtime.h"
#include "rt/core/Timers.h"
#include "rt/display/Sprite.h"

namespace rt {
class MovieClip;
}  // namespace rt

class DoorComponent : public rt::Sprite {
public:
    static constexpr const char* SKIN_LIBRARY = "fbSceneSwf";
    static constexpr const char* SKIN_CLASS = "FbDoorSkin";
    static constexpr const char* NAME_LABEL = "nameLabel";
    static constexpr int32_t PORTAL_BLUE = 5;
    static constexpr int32_t PORTAL_RED = 6;
    static constexpr int32_t FURTHER_KINDS = 10;  // kinds from 10 on share frames from 6 on
    static constexpr int32_t FURTHER_FRAME = 6;
    static constexpr uint32_t TEXT_BLUE = 9026, TEXT_RED = 9027;
    static constexpr uint32_t TIP_BLUE = 9028, TIP_RED = 9029;
    static constexpr int TAP_BLOCK_MS = 500;

    DoorComponent();
    ~DoorComponent() override;
    // The view over a new "FbDoorSkin" clip, showing that record.
    static std::shared_ptr<DoorComponent> create(DoorVOPtr door);

    const DoorVOPtr& doorVo() const { return doorVo_; }
    void setDoorVo(DoorVOPtr door);
    // The skin frame of a door kind.
    static int frameOf(int32_t dType);
    static bool portal(int32_t dType) { return dType == PORTAL_BLUE || dType == PORTAL_RED; }

    const std::shared_ptr<rt::MovieClip>& skin() const { return skin_; }
    bool hasTooltip() const { return tooltip_; }
    rt::TimerScope tapBlock;

private:
    void build();
    void doorClickHandler(rt::Event& e);
    void setTooltip(uint32_t textId);

    std::shared_ptr<rt::MovieClip> skin_;
    DoorVOPtr doorVo_;
    bool tooltip_ = false;
    rt::ListenerScope listeners_;
};
