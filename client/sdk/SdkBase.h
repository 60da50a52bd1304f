#pragma once
// Base of the channel SDK wrapper: the channel account data, the launch
// values it writes into the server settings, and every operation of the
// channel SDK in an empty form (the forum opens in the browser, and the
// Wi-Fi test answers true). A channel build's wrapper derives from it and
// stores itself in GameConst::skd; a build without one leaves that field
// null.
#include <memory>
#include <string>

#include "sdk/baseSdkInterface.h"
#include "sdk/baseUserInfo.h"

namespace rt {
class DisplayObjectContainer;
}

// What the launcher hands the wrapper.
struct SdkLaunch {
    int serverType = 0;
    int platformId = 0;
    std::string sourceUrl;  // resource base; empty: the release resource base
    std::string serverUrl;  // server-list address; empty: the account service's endpoint with the fixed sign
    std::string forumUrl;
    bool isDebug = false;  // the debug server and the debug resource base
};

class SdkBase : public baseSdkInterface {
public:
    // Settings key of the channel's forum page (empty: the channel has none).
    static constexpr const char* FORUM_URL_KEY = "sdk.forumUrl";

    // An account holder without launch values: the server settings are left
    // as they are and the forum address comes from the settings (builds
    // without a channel launcher, tests).
    SdkBase();
    // The launch values of a channel build:
    //  - ServerInfoUtils::serverType, PlatformId and IsDebugServer are set;
    //  - serverUrl is the given server-list address, or when empty the
    //    account service's endpoint with the fixed sign of the settings;
    //  - ServerInfoUtils::httpResouceUtl is sourceUrl, or when empty the
    //    release resource base; with isDebug the debug resource base
    //    (ChannelSettings) whatever sourceUrl says;
    //  - forumUrl is the given forum address.
    explicit SdkBase(const SdkLaunch& launch);
    ~SdkBase() override;
    SdkBase(const SdkBase&) = delete;
    SdkBase& operator=(const SdkBase&) = delete;

    // The display container of the wrapper's own dialogs (not owned).
    rt::DisplayObjectContainer* parent = nullptr;
    // The channel account data (filled by the channel login and the choice
    // of a server; read by the auth string and the payment call).
    std::shared_ptr<baseUserInfo> userInfo = std::make_shared<baseUserInfo>();
    void* extContext = nullptr;  // the native extension context of a channel wrapper
    bool isGameCenter = false;   // the channel offers a user centre
    std::string serverUrl;       // the server-list address of the account service
    std::string forumUrl;        // empty: the channel has none
    bool isCheckWifi = false;    // the download asks before a large download without Wi-Fi

    void init() override {}
    void login() override {}
    void loginout() override {}
    void memberCenter() override {}
    void paymoney(const RechargePackageVO&) override {}
    virtual void showFloatButton() {}
    void notifyZone(const std::string&, const std::string&, const std::string&) override {}
    // Opens the forum page in a new browser window when an address is set.
    void openForum() override;
    // Whether Wi-Fi is on and connected (the base says yes).
    virtual bool CHECK_WIFI_EXISTS() { return true; }
};
