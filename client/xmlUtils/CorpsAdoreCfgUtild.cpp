/*
 * Looks up one worship choice by id and hands out its row without building a record.
 */
#include "xmlUtils/CorpsAdoreCfgUtild.h"

#include "xmlUtils/ConfigCache.h"
#include "xmlUtils/KeyedTable.h"

namespace {
struct CorpsAdoreState {
    KeyedTable choices{"config/corpsadorecfg.txt"};
};
}  // namespace

TxtRow CorpsAdoreCfgUtild::getDataById(int32_t id) {
    return ConfigCache::state<CorpsAdoreState>().choices.find(static_cast<uint32_t>(id));
}
