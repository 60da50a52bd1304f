/*
 * Answers questions about the pages of an area. Each getter for a single page searches its row
 * anew through pageRow and falls back to a fixed value when there is none, so callers need no
 * check of their own.
 */
#include "xmlUtils/MapPageXmlUtild.h"

#include "tool/ConfigCache.h"
#include "xmlUtils/CatalogueTable.h"
#include "xmlUtils/RewardItems.h"

namespace {
constexpr std::string_view kTable = "config/mappage.txt";

struct MapPageState {
    CatalogueTable pages{kTable};
};

TxtRow pageRow(int32_t area, int32_t page) {
    // Both columns have to match: the id repeats on each page of an area and would not single out
    // a row.
    return ConfigCache::state<MapPageState>().pages.first({{"id", area}, {"page", page}});
}
}  // namespace

std::string MapPageXmlUtild::getMapPageName(int32_t area, int32_t page) {
    const TxtRow row = pageRow(area, page);
    return row ? row.text("name") : "没有找到名字";
}

std::vector<ItemVoPtr> MapPageXmlUtild::getMapPageReward(int32_t area, int32_t page) {
    const TxtRow row = pageRow(area, page);
    return row ? RewardItems::parse(row.view("reward"), {",", ":"}, kTable) : std::vector<ItemVoPtr>{};
}

uint32_t MapPageXmlUtild::getMaxPageByArea(int32_t area) {
    // This counts rows and ignores their page numbers: pages 1, 2 and 4 give 3.
    return static_cast<uint32_t>(ConfigCache::state<MapPageState>().pages.all({{"id", area}}).size());
}

int32_t MapPageXmlUtild::getMapPageImg(int32_t area, int32_t page) {
    const TxtRow row = pageRow(area, page);
    return row ? row.integer("img") : 1;
}

std::string MapPageXmlUtild::getMapPageDesc(int32_t area, int32_t page) {
    const TxtRow row = pageRow(area, page);
    return row ? row.text("desc") : "没有找到描述";
}
