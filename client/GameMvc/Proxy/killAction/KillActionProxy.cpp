/*
 * Looks up hunt entries by position and asks the server for a target's price. The two methods take
 * different keys: entry a list position, getKillNeedCash a target id.
 */
#include "GameMvc/Proxy/killAction/KillActionProxy.h"

#include "GameLogic/GameConst/packet_ops/EventModes.h"
#include "GameLogic/Network/SendPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/Requests.h"

KillActionVOPtr KillActionProxy::entry(int32_t index) const {
    if (!killActionListModel || index < 0 || size_t(index) >= killActionListModel->size()) return nullptr;
    return (*killActionListModel)[size_t(index)];
}

void KillActionProxy::getKillNeedCash(int32_t id) { sendRequest<PacketConst::KILL_ACTION_COPY_NEED_CASH>(id, NAME); }

GAME_PROXY(KillActionProxy)
