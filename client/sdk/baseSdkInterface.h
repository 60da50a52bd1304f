#pragma once
// The operations through which the game reaches the distribution channel's
// account-and-payment SDK. SdkBase gives each an empty form; the channel
// build's wrapper fills them.
#include <string>

class RechargePackageVO;

class baseSdkInterface {
public:
    virtual ~baseSdkInterface() = default;

    virtual void login() = 0;
    virtual void loginout() = 0;
    virtual void init() = 0;
    // Opens the channel's payment screen for a recharge package.
    virtual void paymoney(const RechargePackageVO& info) = 0;
    virtual void memberCenter() = 0;
    // Tells the channel the zone and role the player has entered.
    virtual void notifyZone(const std::string& zoneName, const std::string& roleId, const std::string& roleName) = 0;
    virtual void openForum() = 0;
};
