#pragma once

#include <vector>

#include "VO/Vip/VipVO.h"

namespace pugi {
class xml_document;
}

// The VIP table "config/vip.xml": one `item` per VIP level in ascending order
// (child elements `id` and `gold`, the paid gold in total that the level
// needs; the first item's gold is the threshold of being a VIP at all) and
// one `desc` per row of the privilege table. Read on first use and kept;
// every call builds new records.
class VipXmlUtild {
public:
    // One record per `item`, in document order.
    static std::vector<VipVOPtr> getAllVip();
    // One row per `desc`, in document order; missing children read as "".
    static std::vector<VipDescVO> getAllVipDesc();
    // The parsed table, or null when it cannot be read.
    static const pugi::xml_document* xml();
};
