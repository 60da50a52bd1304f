#pragma once
#include "rt/mvc/Facade.h"

// "GAME_RESTART": leaves the application at once; nothing restarts.
class GameRestartCmd : public rt::Command {
public:
    void execute(const rt::Notification& note) override;
};
