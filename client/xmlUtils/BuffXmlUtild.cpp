/*
 * Looks up where a buff clip is placed and returns it as a new object, reporting an unknown id.
 */
#include "xmlUtils/BuffXmlUtild.h"

#include "xmlUtils/CatalogueTable.h"
#include "xmlUtils/ConfigCache.h"
#include "xmlUtils/ConfigNotice.h"

namespace {
struct BuffState {
    CatalogueTable buffs{"config/buffcfg.txt"};
};
}  // namespace

BuffVOPtr BuffXmlUtild::createBuffById(uint32_t id) {
    const TxtRow row = ConfigCache::state<BuffState>().buffs.first({{"id", id}});
    if (!row) {
        // The miss is reported before null is returned, so a caller has to handle null but needs
        // no notice of its own.
        ConfigNotice::missId(id, "的buff");
        return nullptr;
    }
    auto buff = std::make_shared<BuffVO>();
    buff->id = id;
    buff->xPos = row.integer("xPos");
    buff->yPos = row.integer("yPos");
    return buff;
}
