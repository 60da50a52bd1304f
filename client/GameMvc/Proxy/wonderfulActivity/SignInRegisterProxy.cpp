#include "GameMvc/Proxy/wonderfulActivity/SignInRegisterProxy.h"

#include "GameLogic/GameConst/packet_ops/Activities.h"
#include "GameLogic/Network/SendPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/Requests.h"

void SignInRegisterProxy::getSignGeneralAward(int32_t index) {
    sendRequest(
        PacketConst::GENERAL_REWARD_GAIN, [&](SendPacket& p) { p.writeInt(index); }, NAME);
}

GAME_PROXY(SignInRegisterProxy)
