#pragma once
// "CHANGE_COMP_PARENT_CONTAINER" [view, mode]: moves the view directly above
// the board layer (OVER_BOARDER_CONTAINER) or on top of the main HUD
// (any other mode).
#include "rt/mvc/Facade.h"

class ChangeCompParentContainerCmd : public rt::Command {
public:
    static constexpr const char* OVER_BOARDER_CONTAINER = "OVER_BOARDER_CONTAINER";
    static constexpr const char* NORMAL = "NORMAL";

    void execute(const rt::Notification& note) override;
};
