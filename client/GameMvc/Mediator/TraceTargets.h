#pragma once
// What task tracing asks of the two map screens, declared below the
// features so that the tracer (which the HUD includes) never includes the
// map screens (which include the commands): the world map board
// ("WorldMapMediator") and the gate map ("MapGateMediator") implement these
// and the tracer finds them by their registered names.
#include <cstdint>
#include <memory>

class NoteComponent;

// The world map: whether it is on the stage, and walking the commander's
// figure to an area before asking the server to move into one of its
// cities.
class WorldMapTrace {
public:
    virtual ~WorldMapTrace() = default;
    virtual bool worldMapOnStage() const = 0;
    // Nothing happens for the area the commander stands in; for another the
    // figure walks there and, on arrival, the town request goes out with that
    // city id.
    virtual void enterCity(int32_t area, int32_t cityId) = 0;
};

// The gate map: the page it shows, turning it, and the task mark on a note.
class GateMapTrace {
public:
    virtual ~GateMapTrace() = default;
    virtual bool gateMapOnStage() const = 0;
    virtual int32_t shownArea() const = 0;
    virtual int32_t shownPage() const = 0;
    // Shows that page (refused for the page shown, page 0 or beyond the
    // area's pages).
    virtual bool turnToPage(int32_t area, int32_t page) = 0;
    virtual bool pageLoading() const = 0;
    // The note of a gate on the page shown, or null.
    virtual std::shared_ptr<NoteComponent> noteOfGate(uint32_t gateId) const = 0;
    // Marks that gate's note as the task's target.
    virtual void markTaskNote(uint32_t gateId) = 0;
};
