#pragma once
// The channel SDK wrapper of the channel build: initialises the channel's
// SDK (ChannelSdk), logs the player in, keeps the channel account data
// (TevoUserInfo), opens the payment screen and the user centre, tells the
// channel the zone and role entered and shows its floating button. It is
// reached through GameConst::skd.
//
// Start: init -> "InitSDK" 0 -> login -> "Login" 0: the session id becomes
// the member id and the server list shows in the wrapper's parent (again
// at every later successful login). "Login" -600 (the player closed the
// login screen) before any success shows the dialog "请登录<brand>!" built
// from the update view's class "checkWifiskin": OK logs in again, Cancel
// leaves the application. Any other login failure logs in again after
// LOGIN_RETRY_MS, at most LOGIN_RETRIES times in a row; then the dialog
// shows, so that a failing SDK cannot spin the loop and the player can try
// again. Everything else the SDK reports is only logged.
//
// Settings (channel-assigned): "tevo.cpId", "tevo.gameId", "tevo.serverId"
// (`serverid`), "tevo.gameName" and "tevo.brandName".
#include <memory>
#include <string>

#include "rt/core/EventDispatcher.h"
#include "rt/core/Timers.h"
#include "sdk/ChannelSdk.h"
#include "sdk/SdkBase.h"

struct TevoUserInfo;

class TevoSdk : public SdkBase {
public:
    static constexpr const char* CP_ID_SETTING = "tevo.cpId";
    static constexpr const char* GAME_ID_SETTING = "tevo.gameId";
    static constexpr const char* SERVER_ID_SETTING = "tevo.serverId";
    static constexpr const char* GAME_NAME_SETTING = "tevo.gameName";
    static constexpr const char* BRAND_NAME_SETTING = "tevo.brandName";
    static constexpr double LOGIN_RETRY_MS = 1000;
    static constexpr int LOGIN_RETRIES = 5;

    TevoSdk(rt::DisplayObjectContainer* parent, const SdkLaunch& launch);
    ~TevoSdk() override;

    void init() override;
    void login() override;
    void loginout() override {}
    void paymoney(const RechargePackageVO& info) override;
    void memberCenter() override;
    void notifyZone(const std::string& zoneName, const std::string& roleId, const std::string& roleName) override;
    void showFloatButton() override;
    bool CHECK_WIFI_EXISTS() override;

    // ---- state, for the tests
    bool isLogin() const { return isLogin_; }
    int serverid() const { return serverid_; }
    TevoUserInfo& tevoUserInfo() const { return *tevoInfo_; }
    ChannelSdk* sdk() const { return sdk_.get(); }
    const std::shared_ptr<rt::DisplayObject>& loginDialog() const { return dialog_; }
    int loginFailures() const { return failures_; }

private:
    void callback(const ChannelSdkEvent& e);
    void loginResult(const ChannelSdkEvent& e);
    void showLoginDialog();
    void removeLoginDialog();

    std::unique_ptr<ChannelSdk> sdk_;
    std::shared_ptr<TevoUserInfo> tevoInfo_;
    int serverid_ = 0;
    std::shared_ptr<rt::DisplayObject> dialog_;
    bool isLogin_ = false;
    int failures_ = 0;
    rt::TimerScope retry_;
    rt::ListenerScope sdkListeners_;
    rt::ListenerScope dialogListeners_;
};
