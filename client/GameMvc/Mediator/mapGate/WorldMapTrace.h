#pragma once
// What task tracing asks of the world map board ("WorldMapMediator"): whether
// it is on the stage, and walking the commander's figure to an area before
// asking the server to move into one of its cities.
#include <cstdint>

class WorldMapTrace {
public:
    virtual ~WorldMapTrace() = default;
    virtual bool worldMapOnStage() const = 0;
    // Nothing happens for the area the commander stands in; for another the
    // figure walks there and, on arrival, the town request goes out with that
    // city id.
    virtual void enterCity(int32_t area, int32_t cityId) = 0;
};
