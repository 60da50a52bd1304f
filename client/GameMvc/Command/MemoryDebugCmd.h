#pragma once
#include "rt/mvc/Facade.h"

// "MEMORYDEBUG" (body: the stage): shows the frame-rate and memory overlay
// on top of the stage the first time, then toggles it, each time bringing
// it to the top.
class MemoryDebugCmd : public rt::Command {
public:
    static constexpr const char* OVERLAY_NAME = "memoryDebug";
    void execute(const rt::Notification& note) override;
};
