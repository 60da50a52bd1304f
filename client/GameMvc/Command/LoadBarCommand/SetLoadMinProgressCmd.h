#pragma once
// "LOADBAR_MIN_PROGRESS" (body: a double, 0 to 1): the start-up bar's line
// for the file being downloaded.
#include "rt/mvc/Facade.h"

class SetLoadMinProgressCmd : public rt::Command {
public:
    void execute(const rt::Notification& note) override;
};
