/*
 * Stores one server text in the general proxy; without that proxy the text is read and discarded.
 */
#include "GameMvc/Command/GeneralCommand/Net/R_ExperienceInfoCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"

void R_ExperienceInfoCmd::read(RecvPacket& p) {
    std::string tip = p.readUTF();
    if (auto generals = rt::find<GeneralInfosProxy>()) generals->expLevelTipStr = std::move(tip);
}

GAME_COMMAND(R_ExperienceInfoCmd)
