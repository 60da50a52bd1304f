/*
 * Keeps one list of mall goods, the table's entries followed by those the server sends, loaded on
 * first use by build. The list requests filter it by tab type or name, rate each match against the
 * player's military rank, sort what is visible and pair it into rows. Server goods are recognised
 * by SERVER_TYPE among their mallTypes, which is how they are counted against the limit and
 * replaced as a group. Remaining counts are also remembered by id, so they outlast such a
 * replacement.
 */
#include "GameMvc/Proxy/Mall/MallProxy.h"

#include <algorithm>
#include <array>

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/General/MilitaryRankProxy.h"
#include "VO/ContainerType.h"
#include "xmlUtils/ItemXmlUtil.h"

void MallProxy::build() {
    if (built_) return;
    built_ = true;
    // Goods already held are set aside and put back behind the table's, since the assignment below
    // would discard them.
    std::vector<MallItemVoPtr> server = std::move(goods_);
    goods_ = ItemXmlUtil::getMallVos();
    goods_.insert(goods_.end(), server.begin(), server.end());
    types_ = ItemXmlUtil::getMallTitle().second;
}

const std::vector<MallItemVoPtr>& MallProxy::mallItemVos() {
    build();
    return goods_;
}

const std::vector<int32_t>& MallProxy::types() {
    build();
    return types_;
}

int32_t MallProxy::tabIndexOf(int32_t type) {
    const auto& tabs = types();
    auto it = std::find(tabs.begin(), tabs.end(), type);
    // getListByType reads -1 as the first tab, so a caller passing this result on should check for
    // an unknown type first.
    return it == tabs.end() ? -1 : int32_t(it - tabs.begin());
}

uint32_t MallProxy::playerRank() {
    auto ranks = rt::find<MilitaryRankProxy>();
    return ranks ? ranks->currentID : 0;
}

int32_t MallProxy::rankStateOf(const MallItemVo& goods, uint32_t rank) {
    // Only currencyType 4 depends on rank. With rankLevel 5 and rankMax 3, rank 5 gives 2, rank 4
    // gives 1 and rank 2 gives 0, which the lists leave out.
    if (goods.currencyType != 4) return 2;
    // Widened to signed 64 bits, because comparing unsigned with a negative level would turn that
    // level into a huge number.
    const auto r = int64_t(rank);
    if (r >= goods.rankLevel) return 2;
    if (r >= goods.rankMax) return 1;
    return 0;
}

std::vector<MallProxy::Row> MallProxy::rows(const std::vector<MallItemVoPtr>& goods) {
    std::vector<Row> out;
    // Two goods a row: five goods make three rows, the last holding one.
    for (size_t i = 0; i < goods.size(); i += 2) {
        Row row{goods[i]};
        if (i + 1 < goods.size()) row.push_back(goods[i + 1]);
        out.push_back(std::move(row));
    }
    return out;
}

namespace {
bool listedUnder(const MallItemVo& goods, int32_t type) {
    return std::find(goods.mallTypes.begin(), goods.mallTypes.end(), type) != goods.mallTypes.end();
}

// Descending on the keys, each breaking the ties of the ones before.
template <size_t N>
void sortDescending(std::vector<MallItemVoPtr>& goods, std::array<int32_t MallItemVo::*, N> keys) {
    std::stable_sort(goods.begin(), goods.end(), [&](const MallItemVoPtr& a, const MallItemVoPtr& b) {
        for (auto key : keys) {
            if ((*a).*key != (*b).*key) return (*a).*key > (*b).*key;
        }
        // Equal goods must compare false for the sort to be valid; being stable, it then keeps
        // their order in goods_.
        return false;
    });
}
}  // namespace

std::vector<MallProxy::Row> MallProxy::getListByType(int32_t index, bool isconvert) {
    build();
    int32_t type = 0;
    // Three readings of index: -1 is the first tab whatever isconvert says, with isconvert it is a
    // tab position, and otherwise it is the type itself. An out-of-range position returns early
    // and leaves currentType unchanged.
    if (index == -1) {
        if (types_.empty()) return {};
        type = types_[0];
    } else if (isconvert) {
        if (index < 0 || size_t(index) >= types_.size()) return {};
        type = types_[size_t(index)];
    } else {
        type = index;
    }
    currentType = type;
    const uint32_t rank = playerRank();
    std::vector<MallItemVoPtr> kept;
    for (const auto& goods : goods_) {
        if (!listedUnder(*goods, type)) continue;
        // Written into the shared record on every request, since the player's rank may have
        // changed, and before the sort, which uses it as its first key.
        goods->rankState = rankStateOf(*goods, rank);
        if (goods->rankState != 0) kept.push_back(goods);
    }
    sortDescending<8>(kept,
                      {&MallItemVo::rankState, &MallItemVo::sortIndex, &MallItemVo::rankLevel, &MallItemVo::itemType,
                       &MallItemVo::isNow, &MallItemVo::isHot, &MallItemVo::isSale, &MallItemVo::price});
    return rows(kept);
}

std::vector<MallProxy::Row> MallProxy::search(const std::string& text) {
    build();
    const uint32_t rank = playerRank();
    std::vector<MallItemVoPtr> kept;
    for (const auto& goods : goods_) {
        if (!goods->item || goods->item->name().find(text) == std::string::npos) continue;
        // One row entry per item even when it is sold under several currencies. Only kept goods
        // are compared, so a listing hidden by rank does not block a later visible one of the same
        // item.
        const bool seen =
            std::any_of(kept.begin(), kept.end(), [&](const MallItemVoPtr& k) { return k->itemId == goods->itemId; });
        if (seen) continue;
        goods->rankState = rankStateOf(*goods, rank);
        if (goods->rankState != 0) kept.push_back(goods);
    }
    sortDescending<4>(kept, {&MallItemVo::isNow, &MallItemVo::isHot, &MallItemVo::isSale, &MallItemVo::price});
    return rows(kept);
}

MallItemVoPtr MallProxy::findByItemId(int32_t itemId, int32_t currencyType) {
    for (const auto& goods : mallItemVos()) {
        if (goods->itemId == itemId && goods->currencyType == currencyType) return goods;
    }
    return nullptr;
}

MallItemVoPtr MallProxy::getMallById(int32_t id) {
    for (const auto& goods : mallItemVos()) {
        if (goods->Id == id) return goods;
    }
    return nullptr;
}

void MallProxy::addMall(const MallItemVoPtr& goods) {
    if (!goods) return;
    build();
    // Goods with Id -1 skip both the duplicate check and the limit, so several of them can stand
    // side by side.
    if (goods->Id != -1) {
        for (auto& held : goods_)
            if (held->Id == goods->Id) {
                held = goods;
                return;
            }
        // Table goods are not counted, so the size of the table does not use up the server's
        // allowance.
        const auto server = std::count_if(goods_.begin(), goods_.end(),
                                          [](const MallItemVoPtr& g) { return listedUnder(*g, SERVER_TYPE); });
        if (uint64_t(server) >= serverGoodsLimit.unsignedValue()) {
            fullNotice_.passed(serverGoodsLimit, "商城限购商品已满,丢弃商品 " + std::to_string(goods->Id));
            return;
        }
        fullNotice_.reset();
    }
    goods_.push_back(goods);
}

void MallProxy::updateMall(const MallItemVoPtr& goods) {
    if (!goods) return;
    build();
    for (auto& held : goods_) {
        if (held->Id == goods->Id) {
            held = goods;
            return;
        }
    }
    // Nothing with this Id is held, so it is treated as new and the limit applies.
    addMall(goods);
}

void MallProxy::updateMalls(const std::vector<MallItemVoPtr>& goods) {
    for (const auto& g : goods) updateMall(g);
}

void MallProxy::removeMallById(int32_t id) {
    build();
    auto it = std::find_if(goods_.begin(), goods_.end(), [&](const MallItemVoPtr& g) { return g->Id == id; });
    if (it != goods_.end()) goods_.erase(it);
}

void MallProxy::removeMallsByType(int32_t type) {
    build();
    std::erase_if(goods_, [&](const MallItemVoPtr& g) { return listedUnder(*g, type); });
}

void MallProxy::replaceServerGoods(const std::vector<MallItemVoPtr>& goods) {
    // The old server goods go first; otherwise they would count against the limit while the new
    // ones are added.
    removeMallsByType(SERVER_TYPE);
    for (const auto& g : goods) {
        if (!g) continue;
        for (size_t i = 0; i < temp_updateLimitedIds.size(); ++i) {
            // A remembered count wins over the one the goods arrived with: if 3 was recorded for
            // id 12, new goods 12 arriving with 10 show 3.
            if (temp_updateLimitedIds[i] == g->Id && g->item) g->item->limitedParameter = temp_updateLimitedPrices[i];
        }
        addMall(g);
    }
}

void MallProxy::setRemainingCount(int32_t id, int32_t count) {
    if (auto goods = getMallById(id); goods && goods->item) goods->item->limitedParameter = count;
    // Recorded even when no such goods are held, so a count that arrives before its goods is
    // applied by replaceServerGoods. The two vectors are parallel: position i of one belongs to
    // position i of the other.
    for (size_t i = 0; i < temp_updateLimitedIds.size(); ++i)
        if (temp_updateLimitedIds[i] == id) {
            temp_updateLimitedPrices[i] = count;
            return;
        }
    if (temp_updateLimitedIds.size() >= rememberedCountsLimit.unsignedValue()) {
        rememberNotice_.passed(rememberedCountsLimit, "商城限购剩余数量记录已满,丢弃最早的记录");
        // Reached with a limit of 0, where there is nothing to drop and erasing from an empty
        // vector would be undefined.
        if (temp_updateLimitedIds.empty()) return;
        // Both fronts are erased together, or every later id would be matched with its neighbour's
        // count.
        temp_updateLimitedIds.erase(temp_updateLimitedIds.begin());
        temp_updateLimitedPrices.erase(temp_updateLimitedPrices.begin());
    }
    temp_updateLimitedIds.push_back(id);
    temp_updateLimitedPrices.push_back(count);
}

MallItemVoPtr MallProxy::setPrice(int32_t itemId, int32_t currencyType, int32_t price) {
    auto goods = findByItemId(itemId, currencyType);
    if (!goods) return nullptr;
    goods->price = price;
    goods->discountPrice = price;
    // Reached only when the goods were found, so an unknown pair of item and currency passes
    // nothing on.
    ItemXmlUtil::setMallPrice(itemId, currencyType, price);
    return goods;
}

MallItemVoPtr MallProxy::createServerGoods(int32_t id, int32_t itemId, int32_t limitedType, int32_t limitedParameter,
                                           int32_t limitedParameter1, int32_t currencyType, int32_t price) {
    auto item = ItemXmlUtil::createItemById(itemId, -1);
    // An unknown item yields null, which addMall and replaceServerGoods both skip.
    if (!item) return nullptr;
    item->limitedType = limitedType;
    item->limitedParameter = limitedParameter;
    item->limitedParameter1 = limitedParameter1;
    // The price goes into the item field of its currency; any other currencyType leaves all four
    // as createItemById set them.
    switch (currencyType) {
    case 1: item->junpiaoPrice = price; break;
    case 2: item->liquanPrice = price; break;
    case 3: item->jintiaoPrice = price; break;
    case 4: item->rongyuPrice = price; break;
    default: break;
    }
    item->containerType = ContainerType::MALL;
    auto goods = std::make_shared<MallItemVo>();
    goods->Id = id;
    goods->itemId = itemId;
    goods->itemType = item->type;
    goods->currencyType = currencyType;
    goods->discountPrice = 0;
    goods->num = 1;
    // SERVER_TYPE is what lets the limit and removeMallsByType find these goods later. They are
    // only built here; the caller still has to add them.
    goods->mallTypes = {LIMITED_TYPE, SERVER_TYPE};
    goods->containerType = CONTAINER_TYPE;
    // The move empties the local pointer, so everything read from item has to come before it.
    goods->item = std::move(item);
    goods->SetType();
    return goods;
}

GAME_PROXY(MallProxy)
