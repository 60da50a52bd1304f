#include "GameMvc/Proxy/mapGate/MapGateProxy.h"

#include "GameMvc/ClassFactories.h"
#include "xmlUtils/FieldXmlUtild.h"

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

std::vector<FieldVOPtr> MapGateProxy::getMap(int area, int page) { return FieldXmlUtild::createPage(area, page); }

GAME_PROXY(MapGateProxy)
