/*
 * Finds the row of one online-time gift and returns a new object with its required time and its
 * item.
 */
#include "xmlUtils/ActiveOnlineGiftXmlUtild.h"

#include "xmlUtils/CatalogueTable.h"
#include "xmlUtils/ConfigCache.h"
#include "xmlUtils/ItemXmlUtil.h"

namespace {
struct OnlineGiftState {
    CatalogueTable gifts{"config/activeonlinegiftcfg.txt"};
};
}  // namespace

OnlineAwardVoPtr ActiveOnlineGiftXmlUtild::getGiftOnlineById(int32_t id) {
    const TxtRow row = ConfigCache::state<OnlineGiftState>().gifts.first({{"id", id}});
    if (!row) return nullptr;
    auto gift = std::make_shared<OnlineAwardVo>();
    gift->id = id;
    gift->needTime = row.integer("oTime");
    // The item is created from the row's propId, which is separate from the gift's own id.
    gift->itemVo = ItemXmlUtil::createItemById(row.integer("propId"), -1);
    return gift;
}
