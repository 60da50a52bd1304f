/*
 * Turns the level-reward id of the reply into a secretary push and hands it to the overlay
 * mediator when one is found. The text comes from the reward's table row through pushFor(), which
 * needs no packet.
 */
#include "GameMvc/Command/Secretary/Net/R_GrowuprewardCanDrawCmd.h"

#include "GameLogic/Network/RecvPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/Secretary/SecretaryModelMediator.h"
#include "tool/StringTool.h"
#include "xmlUtils/LevelRewardXmlUtild.h"

namespace {

// Works in two passes: "[b]" first becomes "<b]", then "<b>".
std::string angled(std::string text) {
    return StringTool::replace(StringTool::replace(text, "[", "<", true), "]", ">", true);
}

}  // namespace

std::optional<GirlPushMsgVo> R_GrowuprewardCanDrawCmd::pushFor(int32_t id) {
    const TxtRow row = LevelRewardXmlUtild::getLevelRewardById(id);
    if (!row) return std::nullopt;
    GirlPushMsgVo push;
    push.msg = angled(row.text("desc"));
    push.pushInfos.push_back({GirlPushMsgVo::LEVELREWARD, angled(row.text("label"))});
    return push;
}

void R_GrowuprewardCanDrawCmd::read(RecvPacket& packet) {
    const int32_t id = packet.readInt();
    const auto push = pushFor(id);
    // No overlay is registered in this client: the push goes nowhere.
    if (auto overlay = rt::find<SecretaryModelMediator>(); push && overlay) overlay->pushMsg(*push);
}

GAME_COMMAND(R_GrowuprewardCanDrawCmd)
