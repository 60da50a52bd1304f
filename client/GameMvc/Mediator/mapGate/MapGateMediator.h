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
#include <cstdint>
#include <memory>
#include <vector>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "VO/FieldVO.h"

class MapGateMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "MapGateMediator";
    static constexpr const char* LIBRARY = "mapGateSwf";
    static constexpr const char* NOTE_CLASS = "MapGateNoteSkin";

    explicit MapGateMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);

    int32_t currentArea() const { return currentArea_; }
    int32_t currentPage() const { return currentPage_; }
    // The gates of a page, as notes.
    void createNote(int32_t area, int32_t page);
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

    int32_t currentArea_ = 0;
    int32_t currentPage_ = 1;
    std::vector<Note> notes_;
    std::shared_ptr<rt::DisplayObjectContainer> noteContainer_;
    rt::ListenerScope boardListeners_;
    rt::ListenerScope noteListeners_;
};
