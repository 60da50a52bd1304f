#pragma once
// Base of the channel SDK wrapper: the channel account data, the launch
// values it writes into the server settings, and every operation of the
// channel SDK in an empty form (openForum and CHECK_WIFI_EXISTS excepted).
// The channel build's wrapper derives from it and stores itself in
// GameConst::skd; a build without one leaves that field null.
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
    std::string serverUrl;  // server-list address; empty: the account service's default
    std::string forumUrl;
    bool isDebug = false;  // the debug server and the debug resource base
};

class SdkBase : public baseSdkInterface {
public:
    // An account holder that writes no server setting (local runs, tests);
    // its forum address is the setting FORUM_URL_KEY.
    SdkBase();
    // The launcher's wrapper: writes the server type, the platform id and
    // the debug flag into ServerInfoUtils, and the resource base (the
    // debug resource base whenever isDebug is on).
    explicit SdkBase(const SdkLaunch& launch);
    ~SdkBase() override;
    SdkBase(const SdkBase&) = delete;
    SdkBase& operator=(const SdkBase&) = delete;

    // Settings key of the channel's forum page (empty: the channel has none).
    static constexpr const char* FORUM_URL_KEY = "sdk.forumUrl";

    rt::DisplayObjectContainer* parent = nullptr;  // holds the wrapper's own dialogs; not owned
    // The channel account data (filled by the channel login and the choice
    // of a server; read by the auth string).
    baseUserInfo userInfo;
    void* extContext = nullptr;  // the native extension context of a channel wrapper
    bool isGameCenter = false;   // the channel offers a user centre
    std::string serverUrl;       // the server-list address
    std::string forumUrl;
    bool isCheckWifi = false;  // the download asks before a large download without Wi-Fi

    void init() override {}
    void login() override {}
    void loginout() override {}
    void memberCenter() override {}
    void paymoney(const RechargePackageVO&) override {}
    virtual void showFloatButton() {}
    void notifyZone(const std::string&, const std::string&, const std::string&) override {}
    // Opens the forum page in a new browser window when an address is set.
    void openForum() override;
    // Whether the device has Wi-Fi (the base says yes).
    virtual bool CHECK_WIFI_EXISTS() { return true; }
};
