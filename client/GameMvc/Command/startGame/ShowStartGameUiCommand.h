#pragma once
// "startGameUIShow": shows the start quote screen, registering its mediator
// "StartGameUiMediator" first unless it is registered (it removes itself
// when it closes, so each showing after that makes a new one).
#include "rt/mvc/Facade.h"

class ShowStartGameUiCommand : public rt::Command {
public:
    void execute(const rt::Notification& note) override;
};
