#pragma once
// The player's campaign progress as the scenes read it: the furthest gate
// reached (maxNote: gates with a lower id are passed, this one is the next
// to fight, 1 for a brand-new player), the highest opened area and page,
// and the area of the city the player stands in; and the page lists of the
// gate map. Only the progress values and the gate records of a page are
// here; tries, copies, rewards and the system icons come with the world map
// feature. All values are 0 until the first "MAX_GATE_R".
#include <cstdint>
#include <vector>

#include "VO/FieldVO.h"
#include "VO/MapSystemVo.h"
#include "rt/mvc/Facade.h"

class MapGateProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "MapGateProxy";

    explicit MapGateProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    int32_t maxNote = 0;
    // Comes from a signed byte; below 0 no area is open (scenes then ignore
    // the arrow keys).
    int32_t maxArea = 0;
    int32_t maxPage = 0;
    int32_t currentArea = 0;

    // The progress of a MAX_GATE reply: the gate becomes maxNote; the first
    // reply (maxArea still 0) also sets the current area; a later one raises
    // the area and page when they grow.
    void setMaxGate(int32_t area, int32_t page, int32_t gateId);

    // The gates of an area page, in table order.
    virtual std::vector<FieldVOPtr> getMap(int area, int page);
    // The system icons of an area page (none before the world map feature).
    virtual std::vector<MapSystemVoPtr> getMapSystem(int area, int page) {
        (void)area, (void)page;
        return {};
    }
    // The next feature to unlock (the HUD's hint), or null: over the rows of
    // "config/mapsystemcfg.txt" in file order, the first whose nGate is at
    // least maxNote, replaced by a later such row only when that one may be
    // shown and its nGate is lower; null when none qualifies or the row kept
    // may not be shown.
    MapSystemVoPtr getNextSystemIcon() const;
    // The same rule over given rows.
    static MapSystemVoPtr nextSystemIcon(const std::vector<MapSystemVoPtr>& rows, int32_t maxNote);
};
