/*
 * Builds a new world buff from the fixed columns of its row. The value and remainTime that
 * WorldBuffComponent reads are not set here.
 */
#include "xmlUtils/BuffInfoXmlUtild.h"

#include "xmlUtils/CatalogueTable.h"
#include "xmlUtils/ConfigCache.h"

namespace {
struct WorldBuffState {
    CatalogueTable buffs{"config/worldbuffcfg.txt"};
};
}  // namespace

WorldBuffVOPtr BuffInfoXmlUtild::createBuffById(uint32_t id) {
    const TxtRow row = ConfigCache::state<WorldBuffState>().buffs.first({{"id", id}});
    if (!row) return nullptr;
    auto buff = std::make_shared<WorldBuffVO>();
    buff->id = id;
    buff->type = row.integer("bufftype");
    buff->icon = row.integer("icon");
    buff->name = row.text("name");
    // A value of -1 makes the icon's tooltip leave out the time line.
    buff->lastTime = row.integer("lasttime");
    buff->desc = row.text("desc");
    buff->affectAttri = row.integer("affectAttri");
    buff->valueType = row.integer("valueType");
    // When this is empty, the tooltip builds its effect line from affectAttri, valueType and the
    // value.
    buff->tipStr = row.text("tipStr");
    return buff;
}
