#pragma once
// The sign-in state. So far the total sign-in count and the three hero gifts
// of the enter snapshot: taken, and claimable (a taken gift counts as
// claimable).
#include <cstdint>
#include <string>

#include "rt/mvc/Facade.h"

class SignInRegisterProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "SignInRegisterProxy";

    explicit SignInRegisterProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    int32_t totalRegister = 0;  // the player's total number of sign-ins
    bool hasGain1 = false;      // hero gift 1 is taken
    bool canGain1 = false;      // hero gift 1 can be claimed
    bool hasGain2 = false;      // hero gift 2 is taken
    bool canGain2 = false;      // hero gift 2 can be claimed
    bool hasGain3 = false;      // hero gift 3 is taken
    bool canGain3 = false;      // hero gift 3 can be claimed

    // Claims hero gift `index` (0-2): op 1076 with the index as an int. The
    // server answers with the gift's state, read by its reply.
    void getSignGeneralAward(int32_t index);
};
