#pragma once
// Base of the channel SDK wrapper: every operation has an empty form, the
// forum opens in the browser, and the Wi-Fi test answers true. A channel
// build's wrapper derives from it and stores itself in GameConst::skd; a
// build without one leaves that field null.
#include <memory>
#include <string>

#include "sdk/baseSdkInterface.h"
#include "sdk/baseUserInfo.h"

namespace rt {
class DisplayObjectContainer;
}

class SdkBase : public baseSdkInterface {
public:
    // Settings of the build the launch values fall back on.
    static constexpr const char* FORUM_URL_KEY = "sdk.forumUrl";
    static constexpr const char* RELEASE_RESOURCE_BASE_KEY = "sdk.releaseResourceBase";
    static constexpr const char* DEBUG_RESOURCE_SERVER_KEY = "sdk.debugResourceServer";
    static constexpr const char* DEFAULT_RELEASE_RESOURCE_BASE = "http://127.0.0.1/";
    static constexpr const char* DEFAULT_DEBUG_RESOURCE_SERVER = "http://127.0.0.1";
    // Port and path of the debug resource base on the debug resource server.
    static constexpr const char* DEBUG_RESOURCE_SUFFIX = ":8284/assets-phone/";

    // An account holder without launch values: the server settings are left
    // as they are and the forum address comes from the settings (builds
    // without a channel launcher, tests).
    SdkBase();
    // The launch values of a channel build:
    //  - ServerInfoUtils::serverType, PlatformId and IsDebugServer are set;
    //  - serverUrl is the given server-list address, or when empty the
    //    account service's endpoint with the fixed sign of the settings;
    //  - ServerInfoUtils::httpResouceUtl is sourceUrl, or when empty the
    //    release resource base; with isdebug the debug resource base
    //    (the debug resource server + ":8284/assets-phone/") whatever
    //    sourceUrl says;
    //  - forumUrl is the given forum address.
    SdkBase(int serverType, int platformid, const std::string& sourceUrl, const std::string& serverUrl,
            const std::string& forumUrl, bool isdebug = false);
    ~SdkBase() override;
    SdkBase(const SdkBase&) = delete;
    SdkBase& operator=(const SdkBase&) = delete;

    // The display container of the wrapper's own dialogs (not owned).
    rt::DisplayObjectContainer* parent = nullptr;
    // The channel account data (filled by the channel login and the choice
    // of a server; read by the auth string and the payment call).
    std::shared_ptr<baseUserInfo> userInfo = std::make_shared<baseUserInfo>();
    // Whether the channel offers a user centre.
    bool isGameCenter = false;
    // The server-list address of the account service.
    std::string serverUrl;
    // The forum address (empty: the channel has none).
    std::string forumUrl;
    // Whether the resource download asks before a large download without
    // Wi-Fi.
    bool isCheckWifi = false;

    void init() override {}
    void login() override {}
    void loginout() override {}
    void memberCenter() override {}
    void paymoney(const RechargePackageVO&) override {}
    virtual void showFloatButton() {}
    void notifyZone(const std::string&, const std::string&, const std::string&) override {}
    // Opens the forum page in a new browser window when an address is set.
    void openForum() override;
    // Whether Wi-Fi is on and connected.
    virtual bool CHECK_WIFI_EXISTS() { return true; }
};
