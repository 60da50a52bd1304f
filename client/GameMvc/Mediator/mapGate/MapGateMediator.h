#pragma once
// The gate map board. Only what the feature-open reply uses is here: the
// page the board shows and the two builders of a page. The world map
// feature builds the board (it is not registered before that).
#include <vector>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "VO/FieldVO.h"
#include "VO/MapSystemVo.h"

class MapGateMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "MapGateMediator";

    explicit MapGateMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : BaseBoardMediator(name, std::move(view)) {}

    int currentArea = 0;
    int currentPage = 0;
    // Draws the gates of a page.
    virtual void createNote(const std::vector<FieldVOPtr>& gates) { (void)gates; }
    // Draws the system icons of a page.
    virtual void createSystemIcon(const std::vector<MapSystemVoPtr>& icons) { (void)icons; }
};
