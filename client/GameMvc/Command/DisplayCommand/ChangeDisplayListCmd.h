#pragma once
// "ADD_OR_REMOVE": puts a screen's view into its layer or takes it out,
// through the layer manager, by display type.
#include "rt/mvc/Facade.h"

class ChangeDisplayListCmd : public rt::Command {
public:
    void execute(const rt::Notification& note) override;
};
