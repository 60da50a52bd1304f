#include "GameMvc/Proxy/mapGate/MapGateProxy.h"

#include "GameMvc/ClassFactories.h"
#include "xmlUtils/FieldXmlUtild.h"
#include "xmlUtils/MapSystemXmlUtil.h"

void MapGateProxy::setMaxGate(int32_t area, int32_t page, int32_t gateId) {
    maxNote = gateId;
    if (maxArea == 0) {
        currentArea = maxArea = area;
        maxPage = page;
    } else if (area > maxArea || (area == maxArea && page > maxPage)) {
        maxArea = area;
        maxPage = page;
    }
}

MapSystemVoPtr MapGateProxy::getNextSystemIcon() const {
    return nextSystemIcon(MapSystemXmlUtil::getAllSystem(), maxNote);
}

MapSystemVoPtr MapGateProxy::nextSystemIcon(const std::vector<MapSystemVoPtr>& rows, int32_t maxNote) {
    MapSystemVoPtr kept;
    for (const auto& row : rows) {
        if (!row || row->nGate < maxNote) continue;
        if (!kept || (row->isShow && row->nGate < kept->nGate)) kept = row;
    }
    return kept && kept->isShow ? kept : nullptr;
}

std::vector<FieldVOPtr> MapGateProxy::getMap(int area, int page) { return FieldXmlUtild::createPage(area, page); }

GAME_PROXY(MapGateProxy)
