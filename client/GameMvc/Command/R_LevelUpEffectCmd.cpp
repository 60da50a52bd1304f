/*
 * Turns a level-up packet into chat lines, an animation, a sound and a refresh of the equipment
 * compose page. read finds the figure first, then decodes the whole body into a local list before
 * it shows anything, so a body that ends early leaves no partial effect. lines builds the texts
 * from its arguments alone, and read feeds it the figure's name and level.
 */
#include "GameMvc/Command/R_LevelUpEffectCmd.h"

#include <utility>

#include "GameLogic/GameConst/SoundConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/equipment/EquipmentComposeMediator.h"
#include "GameMvc/Mediator/newScene/MilitaryExploitAndExpAnimationMediator.h"
#include "GameMvc/Mediator/newScene/SceneRoles.h"
#include "GameMvc/Proxy/Chat/ChatProxy.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "VO/GeneralCore.h"
#include "tool/ClientTextSeam.h"
#include "tool/SoundTool.h"
#include "tool/StringTool.h"
#include "view/newScene/Role.h"

namespace {

// The gain lines in the order they are written, with their text ids.
constexpr std::pair<int32_t LevelUpGainVO::*, uint32_t> GAIN_LINES[] = {
    {&LevelUpGainVO::macttack, 3211}, {&LevelUpGainVO::md, 3212},      {&LevelUpGainVO::sacttack, 3213},
    {&LevelUpGainVO::sd, 3214},       {&LevelUpGainVO::zhiliao, 3215}, {&LevelUpGainVO::hp, 3216},
};

}  // namespace

std::vector<std::string> R_LevelUpEffectCmd::lines(const std::string& name, int64_t newLevel,
                                                   const std::vector<LevelUpGainVO>& gains) {
    // With one level of hp 50, md 3 and the rest 0, the result is the level-up line, the md line,
    // then the hp line. With no gains it is the level-up line alone.
    std::vector<std::string> out;
    // The level goes in first: a name holding "%" keeps it. The name (the
    // server's) shows as written in the text's markup.
    const std::string levelUp = StringTool::replace(ClientText::get(LEVEL_UP_TEXT_ID), "%", std::to_string(newLevel));
    out.push_back(StringTool::replace(levelUp, "{p}", StringTool::escapeHtml(name)));
    for (const LevelUpGainVO& gain : gains)
        for (const auto& [field, textId] : GAIN_LINES)
            if (gain.*field > 0)
                out.push_back(StringTool::replace(ClientText::get(textId), "{p}", std::to_string(gain.*field)));
    return out;
}

void R_LevelUpEffectCmd::read(RecvPacket& packet) {
    int32_t generalId = packet.readInt();
    auto generals = rt::find<GeneralInfosProxy>();
    // Id 0 must be swapped for the commander's real id before the figure lookup below. Without the
    // proxy the lookup runs with 0.
    if (generalId == 0 && generals) generalId = coreOf(*generals->selfGeneral()).id;
    const std::shared_ptr<Role> role = SceneRoles::activeRole(generalId);
    if (!role || !role->role()) return;

    const int8_t levels = packet.readByte();
    std::vector<LevelUpGainVO> gains;
    for (int i = 0; i < levels; ++i) {
        LevelUpGainVO gain;
        // The wire order differs from GAIN_LINES: hp is read first here but written last in the
        // chat.
        gain.hp = packet.readInt();
        gain.macttack = packet.readInt();
        gain.md = packet.readInt();
        gain.sacttack = packet.readInt();
        gain.sd = packet.readInt();
        gain.zhiliao = packet.readInt();
        gains.push_back(gain);
    }

    // A held level of 10 and 2 gained levels announce level 12; the sum is made in 64 bits.
    if (auto chat = rt::find<ChatProxy>())
        for (std::string& line : lines(coreOf(*role->role()).name, int64_t(coreOf(*role->role()).lv) + levels, gains))
            chat->AddMessage({ChatProxy::CHAT_SYSTEM, 1, std::move(line)});
    if (auto effects = rt::find<MilitaryExploitAndExpAnimationMediator>()) effects->showUpgradeBody(role, gains);
    SoundTool::playSoundEffect(SoundConst::GENERAL_LEVELUP);
    auto compose = rt::find<EquipmentComposeMediator>();
    if (compose && compose->hasComponent()) compose->handleSelected();
}

GAME_COMMAND(R_LevelUpEffectCmd)
