#pragma once
// "SHOW_ALERT" (body: AlertOptions): resolves a non-zero `id` into the
// message (client text, rich text) and shows the alert above every layer of
// the root held by the layer manager "GameUIMediator".
#include "rt/mvc/Facade.h"

class ShowAlertCmd : public rt::Command {
public:
    void execute(const rt::Notification& note) override;
};
