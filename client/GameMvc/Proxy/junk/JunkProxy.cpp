/*
 * Sends the player's decisions to the server, each as one request. The hand stays as it is here; a
 * new one arrives through setHand.
 */
#include "GameMvc/Proxy/junk/JunkProxy.h"

#include "GameLogic/GameConst/packet_ops/EventModes.h"
#include "GameLogic/Network/SendPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/Requests.h"

void JunkProxy::gather(int32_t index) { sendRequest<PacketConst::JUNK_GATHER>(index, NAME); }

void JunkProxy::change() { sendRequest<PacketConst::JUNK_CHANGE>(needTip, NAME); }

void JunkProxy::add() { sendRequest<PacketConst::JUNK_ADD_CARD>(NAME); }

void JunkProxy::award() { sendRequest<PacketConst::JUNK_EXCHANGE>(NAME); }

GAME_PROXY(JunkProxy)
