/*
 * Builds the role-creation request from the dialog's name and template text and the sound switches
 * as they stand at sending.
 */
#include "GameMvc/Command/LoginCommand/Net/S_CreateRoleCmd.h"

#include <charconv>

#include "GameMvc/ClassFactories.h"
#include "tool/ByteValueTool.h"
#include "tool/SoundTool.h"

namespace {

// The whole text must be digits that fit 32 bits: "12" gives 12, while "12a", "-5" and "" give 0.
uint32_t unsignedNumber(const std::string& text) {
    uint32_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    return ec == std::errc() && end == text.data() + text.size() ? v : 0;
}

}  // namespace

uint32_t S_CreateRoleCmd::settingPara() {
    uint32_t word = 0;
    if (SoundTool::isPlayMusic()) word = ByteValueTool::addByteValue(word, MUSIC_ON);
    if (!SoundTool::isPlaySoundEffect()) word = ByteValueTool::addByteValue(word, EFFECTS_OFF);
    return word;
}

void S_CreateRoleCmd::delegate(LoginProxy& login, const CreateRoleRequest& request) {
    login.createRole(request.name, unsignedNumber(request.generalID), settingPara());
}

GAME_COMMAND(S_CreateRoleCmd)
