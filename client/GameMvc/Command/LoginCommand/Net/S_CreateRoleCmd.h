#pragma once
// "CREATE_ROLE_S": sends op CREATE_ROLE through LoginProxy with the name,
// the general template (the text read as an unsigned number; 0 when it is
// none) and the sound settings word.
//
// Settings word: bit value 1 while music plays, bit value 2 while sound
// effects do NOT play. This is what the server reads from a new role; the
// settings reply ("GAME_SET_R") reports bit 2 the other way round (set:
// effects on), and the two are kept as the server speaks them.
#include <cstdint>

#include "GameLogic/Event/CreateRoleRequest.h"
#include "GameLogic/GameConst/packet_ops/Session.h"
#include "GameMvc/Command/ProxyCommand.h"
#include "GameMvc/Proxy/login/LoginProxy.h"

class S_CreateRoleCmd : public ProxyCommand<PacketConst::CREATE_ROLE_S, LoginProxy> {
public:
    static constexpr uint32_t MUSIC_ON = 1;
    static constexpr uint32_t EFFECTS_OFF = 2;
    // The settings word for the current sound switches.
    static uint32_t settingPara();

protected:
    void delegate(LoginProxy& login, const CreateRoleRequest& request) override;
};
