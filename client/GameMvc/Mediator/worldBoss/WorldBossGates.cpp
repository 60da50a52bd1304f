/*
 * Gives the boss panels their common lookups and the VIP gate. applyGate() compares the player's
 * level with two settings and puts the result on the control, its button state and its tooltip.
 * Missing data falls back to 0, an empty name or null.
 */
#include "GameMvc/Mediator/worldBoss/WorldBossGates.h"

#include <charconv>

#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "VO/GeneralCore.h"
#include "VO/PlayerValues.h"
#include "rt/display/DisplayObject.h"
#include "rt/skin/SkinPart.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "tool/TimeTool.h"
#include "view/ToolTip/ToolTip.h"
#include "xmlUtils/GameConfigUtild.h"

namespace worldboss {

std::shared_ptr<rt::DisplayObject> part(const std::shared_ptr<rt::DisplayObject>& clip, std::string_view name,
                                        std::string_view who) {
    // Lets lookups be chained: a missing parent simply gives a missing child.
    if (!clip) return nullptr;
    return rt::skinPart(clip.get(), name, who);
}

int32_t vipLevel() {
    auto generals = rt::find<GeneralInfosProxy>();
    return generals && generals->selfGeneral() ? coreOf(*generals->selfGeneral()).vipLevel : 0;
}

int32_t gold() {
    auto generals = rt::find<GeneralInfosProxy>();
    return generals && generals->selfGeneral() ? valuesOf(*generals->selfGeneral()).gold : 0;
}

std::string ownName() {
    auto generals = rt::find<GeneralInfosProxy>();
    return generals && generals->selfGeneral() ? coreOf(*generals->selfGeneral()).name : std::string();
}

int32_t setting(std::string_view key) {
    const auto text = GameConfigUtild::getValue("worldBoss", key);
    if (!text) return 0;
    int32_t value = 0;
    // Reads the leading digits only: "12a" gives 12. Text that does not start with a number, or
    // one too large for 32 bits, leaves the 0.
    std::from_chars(text->data(), text->data() + text->size(), value);
    return value;
}

bool applyGate(rt::DisplayObject& control, std::string_view visibleKey, std::string_view openKey, uint32_t lockedTip,
               uint32_t openTip) {
    const int32_t vip = vipLevel();
    // With visible 2 and open 4, level 1 sees nothing, level 3 sees a greyed control whose tip
    // names 4, and level 4 can use it. A missing setting counts as 0 and so holds back no one.
    control.setVisible(vip >= setting(visibleKey));
    const int32_t open = setting(openKey);
    // Gates are applied repeatedly, so the old tip is removed first; otherwise the locked tip
    // would stay when the gate opens with no tip of its own.
    ToolTip::unregister(control);
    if (vip < open) {
        ButtonTool::setBtnEnadled(control, false);
        ToolTip::register_(control, StringTool::replace(ClientText::get(lockedTip), "{p0}", std::to_string(open)));
        return false;
    }
    ButtonTool::setBtnEnadled(control, true);
    if (openTip) ToolTip::register_(control, ClientText::get(openTip));
    return true;
}

std::string timeText(int32_t seconds) { return TimeTool::getTimeStr3(seconds < 0 ? 0 : seconds); }

}  // namespace worldboss
