#include "tool/PropertyTool.h"

#include "xmlUtils/InfoXmlUtild.h"

std::string PropertyTool::getPropertyStr(int32_t type) {
    if (type < 1 || type > 6) return "";
    return InfoXmlUtild::getClientInfo(static_cast<uint32_t>(606 + type));
}
