#pragma once
// "LOGIN_S": the body is the login parameter text; LoginProxy sends it with
// the server type as op LOGIN.
#include "rt/mvc/Facade.h"

class S_LoginCmd : public rt::Command {
public:
    void execute(const rt::Notification& note) override;
};
