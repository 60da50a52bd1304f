/*
 * Asks the server for a sound change and applies the sound state it answers with. S_SettingCmd
 * only reads SoundTool, and R_SettingCmd is what writes it.
 */
#include "GameMvc/Command/SettingCommand/SettingCommands.h"

#include "GameMvc/ClassFactories.h"
#include "tool/ByteValueTool.h"
#include "tool/SoundTool.h"

// A set bit means off here but on in the reply. With music off and effects playing the result is
// 1.
int32_t S_SettingCmd::flags() {
    uint32_t out = 0;
    if (!SoundTool::isPlayMusic()) out |= ByteValueTool::SOUND_MUSIC;
    if (!SoundTool::isPlaySoundEffect()) out |= ByteValueTool::SOUND_EFFECT;
    return int32_t(out);
}

void S_SettingCmd::run() {
    const int32_t asked = flags();
    request(asked);
}

void R_SettingCmd::read(RecvPacket& packet) {
    const auto state = uint32_t(packet.readInt());
    SoundTool::setPlayMusic((state & ByteValueTool::SOUND_MUSIC) != 0);
    SoundTool::setPlaySoundEffect((state & ByteValueTool::SOUND_EFFECT) != 0);
}

GAME_COMMAND(S_SettingCmd)
GAME_COMMAND(R_SettingCmd)
