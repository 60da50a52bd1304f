/*
 * Looks up a statue's picture offset by rank and creatId together.
 */
#include "xmlUtils/CarveXmlUtild.h"

#include "tool/ConfigTool.h"
#include "xmlUtils/ConfigCache.h"
#include "xmlUtils/KeyedTable.h"

namespace {
struct CarveState {
    KeyedTable points{"config/carvecfg.txt"};
};
}  // namespace

rt::Point CarveXmlUtild::getPointByRankAndCreatId(int32_t rank, int32_t creatId) {
    const TxtRow row = ConfigTool::getOneVO(ConfigCache::state<CarveState>().points.table(),
                                            {{"rank", rank}, {"creatId", creatId}});
    // A missing pair gives the zero point, which a caller cannot tell from a row that holds 0 and
    // 0.
    if (!row) return {};
    return {static_cast<double>(row.integer("px")), static_cast<double>(row.integer("py"))};
}
