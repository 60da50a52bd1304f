/*
 * Answers questions about the maps and reset counts held in the proxy's public fields, and sends
 * the fortress's requests. The senders pass on the index unchecked and alter no field, so a result
 * shows only once the server's reply has been stored.
 */
#include "GameMvc/Proxy/jackal/JackalProxy.h"

#include "GameLogic/GameConst/packet_ops/EventModes.h"
#include "GameLogic/Network/SendPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/Requests.h"
#include "tool/NumberText.h"
#include "tool/StringTool.h"
#include "xmlUtils/GameConfigUtild.h"

namespace {

template <uint32_t Op>
void sendIndex(int32_t index) {
    sendRequest<Op>(index, JackalProxy::NAME);
}

}  // namespace

JackalVOPtr JackalProxy::map(int32_t index) const {
    // The sign test must come before the cast: -1 as size_t would be a huge number.
    if (!list || index < 0 || size_t(index) >= list->size()) return nullptr;
    return (*list)[size_t(index)];
}

bool JackalProxy::hideIcon() const {
    if (freeCount != 0 || rechageCount != 0) return false;
    if (!list) return true;
    for (const auto& m : *list)
        if (m && m->currentProgress != -1) return false;
    return true;
}

int32_t JackalProxy::paidResetPrice() const {
    // The setting is read on each call. With "10,20,30" and useRechargeCount 1 the price is 20; at
    // 3 it is 0.
    const auto prices = StringTool::split(GameConfigUtild::getValue("jackal", "enterCash").value_or(""), ",");
    if (useRechargeCount < 0 || size_t(useRechargeCount) >= prices.size()) return 0;
    return NumberText::toInt(prices[size_t(useRechargeCount)]);
}

void JackalProxy::join(int32_t index) { sendIndex<PacketConst::FORTRESS_ENTER_COPY>(index); }

void JackalProxy::resetCopy(int32_t index) { sendIndex<PacketConst::FORTRESS_RESET>(index); }

void JackalProxy::getSecondPassCost(int32_t index) { sendIndex<PacketConst::FORTRESS_GET_PASS_COST>(index); }

void JackalProxy::secondPass(int32_t index) { sendIndex<PacketConst::FORTRESS_PASS_COPY>(index); }

GAME_PROXY(JackalProxy)
