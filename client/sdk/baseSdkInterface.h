#pragma once
// What the game asks of the channel SDK wrapper (GameConst::skd): log in and
// out, initialise, open the payment screen for a recharge package, open the
// channel's user centre, tell the channel the zone and role entered, and
// open the forum page.
#include <string>

class RechargePackageVO;

class baseSdkInterface {
public:
    virtual ~baseSdkInterface() = default;
    virtual void login() = 0;
    virtual void loginout() = 0;
    virtual void init() = 0;
    virtual void paymoney(const RechargePackageVO& info) = 0;
    virtual void memberCenter() = 0;
    virtual void notifyZone(const std::string& zoneName, const std::string& roleId, const std::string& roleName) = 0;
    virtual void openForum() = 0;
};
