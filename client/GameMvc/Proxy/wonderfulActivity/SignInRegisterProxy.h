#pragma once
// The sign-in gifts. So far the three hero gifts of the enter snapshot:
// taken, and claimable (a taken gift counts as claimable).
#include <string>

#include "rt/mvc/Facade.h"

class SignInRegisterProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "SignInRegisterProxy";

    explicit SignInRegisterProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    bool hasGain1 = false;  // hero gift 1 is taken
    bool canGain1 = false;  // hero gift 1 can be claimed
    bool hasGain2 = false;  // hero gift 2 is taken
    bool canGain2 = false;  // hero gift 2 can be claimed
    bool hasGain3 = false;  // hero gift 3 is taken
    bool canGain3 = false;  // hero gift 3 can be claimed
};
