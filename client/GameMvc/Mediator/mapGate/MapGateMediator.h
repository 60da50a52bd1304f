#pragma once
// The gate map, in the small form the city's door needs until the world
// map feature builds it: one page of the current area's gates (skin
// "mapGateSkin" of "mapGateSwf"), each gate a note ("MapGateNoteSkin":
// "nameLabel", "lvLabel", the state clip "stateMc" with frame 1 locked, 2
// the next gate, 3 passed) at its map position, the page name, buttons to
// the previous and next page of the area, and the board's close button.
//
// A gate is open when it has been reached (its id at most
// MapGateProxy.maxNote); a tap on an open gate's note sends "HIDE_UI" for
// the field-pass board and then "CITY_TO_FIELD_S" with the gate's record.
// Locked notes are greyed and take no taps. The board opens on the page of
// the furthest gate when that gate lies in the current area, else on page
// 1. Closing the board sends "ALLOW_HITTEST_CITY_DOOR" true.
//
// The feature-open reply redraws the shown page through createNote and
// createSystemIcon with MapGateProxy's page lists.
#include <cstdint>
#include <memory>
#include <vector>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "VO/FieldVO.h"
#include "VO/MapSystemVo.h"

class MapGateMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "MapGateMediator";
    static constexpr const char* LIBRARY = "mapGateSwf";
    static constexpr const char* NOTE_CLASS = "MapGateNoteSkin";

    explicit MapGateMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);

    // The shown area and page (0 until the board first shows).
    int currentArea = 0;
    int currentPage = 0;

    // Shows a page of an area: its name, its gates and its system icons.
    void showPage(int32_t area, int32_t page);
    // Draws the gates of the shown page, as notes.
    virtual void createNote(const std::vector<FieldVOPtr>& gates);
    // Draws the system icons of the shown page (the world map feature's).
    virtual void createSystemIcon(const std::vector<MapSystemVoPtr>& icons) { (void)icons; }
    // The note of a gate on the shown page, or null.
    std::shared_ptr<rt::DisplayObject> getNoteComponentByID(uint32_t gateId) const;
    // Enters a gate of the shown page (what a tap on its note does); false
    // when it is not shown or not open.
    bool enterField(uint32_t gateId);
    static bool isOpen(const FieldVO& gate);

    void initAfterShow() override;

protected:
    void initBoardUI() override;
    void unInit() override;

private:
    struct Note {
        FieldVOPtr gate;
        std::shared_ptr<rt::DisplayObject> view;
    };
    void turnPage(int32_t delta);

    std::vector<Note> notes_;
    std::shared_ptr<rt::DisplayObjectContainer> noteContainer_;
    rt::ListenerScope boardListeners_;
    rt::ListenerScope noteListeners_;
};
