#pragma once
// "LOADBAR_VISIBLE": shows or hides a load bar. Until the enter request has
// been sent (LoginProxy::isEnterGame) the start-up bar is meant, from then on
// the small bar with its mask. The body is a bool, or a LoadBarRequest:
// `visible` (absent hides), `pro` (total line of the start-up bar, when not
// 0) and the text: `desc` when not empty, else client text 7000 + `descID`.
#include "rt/mvc/Facade.h"

class SetLoadBarVisibleCmd : public rt::Command {
public:
    static constexpr uint32_t TEXT_BASE = 7000;
    void execute(const rt::Notification& note) override;
};
