#pragma once
// What the campaign replies share: the tries record of ops 361, 368 and 363,
// the closed-copy record of ops 361 and 363, and the gate map as a target
// for redraws (only once it has been built, also while hidden).
#include <cstdint>
#include <memory>

#include "VO/FieldVO.h"

class RecvPacket;
class MapGateProxy;
class MapGateMediator;

namespace campaign {

// byte area, byte page, int gate id, byte tries, int output level.
struct TriesRecord {
    int32_t area = 0, page = 0;
    uint32_t gateId = 0;
    int32_t tries = 0, outputLv = 0;
};
TriesRecord readTries(RecvPacket& packet);
// The gate of the record opened with its tries; null when the pages miss it.
FieldVOPtr applyTries(MapGateProxy& gates, const TriesRecord& record);

// byte area, byte page, int gate id, int output level, int id of the gate
// that opens it.
struct ClosedCopy {
    int32_t area = 0, page = 0;
    uint32_t gateId = 0;
    int32_t outputLv = 0;
    uint32_t openerId = 0;
};
ClosedCopy readClosed(RecvPacket& packet);
// The copy of the record, closed and named after its opener; null when the
// pages miss it or the gate table misses the opener.
FieldVOPtr applyClosed(MapGateProxy& gates, const ClosedCopy& record);

// Redraws a gate on a built gate map.
void redrawNote(const FieldVOPtr& gate);

}  // namespace campaign
