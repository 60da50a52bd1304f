#pragma once
// "LOADBAR_PROGRESS" (body: a double, 0 to 1): both bars take the progress,
// shown or not; the start-up bar's text becomes the percentage text.
#include "rt/mvc/Facade.h"

class SetLoadBarProgressCmd : public rt::Command {
public:
    void execute(const rt::Notification& note) override;
};
