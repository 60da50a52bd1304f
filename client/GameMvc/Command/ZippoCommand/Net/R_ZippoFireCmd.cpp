/*
 * Handles the result of one fire action: it stores the actions left in ZippoProxy, floats a
 * message, and brings the fire page and the hall's red dot in line with the new count. The dot is
 * shared with R_ZippoInitCmd.
 */
#include "GameMvc/Command/ZippoCommand/Net/R_ZippoFireCmd.h"

#include <vector>

#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Unhandled.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Command/ZippoCommand/Net/R_ZippoInitCmd.h"
#include "GameMvc/Mediator/zippo/ZippoFireMediator.h"
#include "GameMvc/Proxy/zippo/ZippoProxy.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"

std::string R_ZippoFireCmd::message(int32_t index, const std::string& sourceName) {
    const std::vector<std::string> results = StringTool::split(ClientText::get(TEXT_RESULTS), ",");
    // With a list of "a,b,c", index 1 gives "b", while -1 and 3 give an empty name instead of
    // reading outside the list.
    const std::string result = index >= 0 && size_t(index) < results.size() ? results[size_t(index)] : "";
    std::string text = StringTool::replace(ClientText::get(TEXT_RESULT), "{p0}", result);
    return StringTool::replace(text, "{p1}", sourceName);
}

void R_ZippoFireCmd::read(RecvPacket& packet) {
    const int16_t index = packet.readShort();
    const int16_t count = packet.readShort();
    auto proxy = rt::find<ZippoProxy>();
    if (!proxy) return;
    // Stored before ACTIVITY_COUNT_CHANGE is sent, so a listener that reads the proxy gets the new
    // count.
    proxy->fireTime = count;
    auto fire = rt::find<ZippoFireMediator>();
    const bool built = fire && fire->hasComponent();
    // The message floats even when the page was never built, with an empty source name.
    send(EventConst::SYSTEM_MESSAGE_ADD, message(index, built ? fire->getZippoSourceName() : ""));
    send(EventConst::ACTIVITY_COUNT_CHANGE);
    if (built) {
        fire->setFireTime(count);
        fire->initFire();
    }
    R_ZippoInitCmd::hallDot(count);
}

GAME_COMMAND(R_ZippoFireCmd)
