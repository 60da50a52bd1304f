/*
 * Fills the options of the stamina purchase alert from the game settings and returns them; sending
 * them is left to the caller.
 */
#include "view/main/StaminaAlert.h"

#include <string>

#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "xmlUtils/GameConfigUtild.h"

AlertOptions StaminaAlert::purchase(int32_t vipLevel, int32_t bought, std::function<void()> yes) {
    AlertOptions alert;
    const std::string price = std::to_string(GameConfigUtild::getPhysicalPowerCost(vipLevel, bought));
    const std::string amount = std::to_string(GameConfigUtild::getPhysicalPowerValue(vipLevel));
    // The price goes in first and the amount into its result, so both end up in one text.
    alert.desc = StringTool::replace(StringTool::replace(ClientText::get(TEXT), "{p0}", price), "{p1}", amount);
    alert.isMask = true;
    alert.hasNoBtn = true;
    alert.yesFun = std::move(yes);
    alert.targetBtn = AlertOptions::TodayKey(TODAY_KEY);
    return alert;
}
