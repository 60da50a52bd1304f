/*
 * Decodes the packet into local lists first and applies them to MallProxy afterwards, so a read
 * that fails midway leaves the goods untouched. The kind byte selects both the entry layout and
 * the proxy call. A closing event lets ShowMallCommand refresh the listing.
 */
#include "GameMvc/Command/Mall/Net/R_MallLimitedInfoCmd.h"

#include <utility>
#include <vector>

#include "GameLogic/Event/MallBodies.h"
#include "GameLogic/GameConst/EventConst/Mall.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/Mall/MallProxy.h"
#include "tool/NumberText.h"

void R_MallLimitedInfoCmd::read(RecvPacket& packet) {
    const int8_t kind = packet.readByte();
    const int16_t n = packet.readShort();
    std::vector<MallItemVoPtr> goods;
    std::vector<int32_t> ids;
    std::vector<std::pair<int32_t, int32_t>> counts;
    // A zero or negative count reads no entries; kind 1 then replaces the server goods with an
    // empty list.
    for (int16_t i = 0; i < n; ++i) {
        if (kind == 1 || kind == 2 || kind == 4) {
            const int32_t id = packet.readInt();
            const int32_t itemId = packet.readInt();
            const int8_t limitedType = packet.readByte();
            const int32_t limitedParameter = packet.readInt();
            const int32_t limitedParameter1 = packet.readInt();
            const int8_t currency = packet.readByte();
            const int32_t price = packet.readInt();
            auto vo = MallProxy::createServerGoods(id, itemId, limitedType, limitedParameter, limitedParameter1,
                                                   currency, price);
            // The record's seven fields are already consumed here, so dropping a null one keeps
            // the next entry aligned.
            if (vo) goods.push_back(std::move(vo));
        } else if (kind == 3) {
            // A text that is not a number names no goods (not goods 0).
            if (auto id = NumberText::parse(packet.readUTF())) ids.push_back(NumberText::wrapInt(*id));
        } else if (kind == 5) {
            const int32_t id = packet.readInt();
            const int32_t left = packet.readInt();
            counts.emplace_back(id, left);
        } else {
            // Entry length is unknown for such a kind, so the loop ends instead of reading on from
            // a wrong position.
            break;  // an unknown kind's entries are not read
        }
    }
    auto mall = rt::find<MallProxy>();
    if (!mall) return;
    // Kinds 1 and 4 pass the list in one call, the others go entry by entry in wire order.
    switch (kind) {
    case 1: mall->replaceServerGoods(goods); break;
    case 2:
        for (const auto& g : goods) mall->addMall(g);
        break;
    case 3:
        for (int32_t id : ids) mall->removeMallById(id);
        break;
    case 4: mall->updateMalls(goods); break;
    case 5:
        for (const auto& [id, left] : counts) mall->setRemainingCount(id, left);
        break;
    default: break;
    }
    // This check does not look at the kind, so an unknown kind also lists the tab again, with
    // unchanged goods.
    if (mall->currentType == MallProxy::LIMITED_TYPE)
        send(EventConst::MALL_ITEM_LIST_SHOW, MallTypeList{MallProxy::LIMITED_TYPE, false});
}

GAME_COMMAND(R_MallLimitedInfoCmd)
