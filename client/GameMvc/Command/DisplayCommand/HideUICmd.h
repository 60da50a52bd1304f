#pragma once
// "HIDE_UI": hides the screen whose mediator name is the body.
#include "rt/mvc/Facade.h"

class HideUICmd : public rt::Command {
public:
    void execute(const rt::Notification& note) override;
};
