#pragma once
// The channel's account-and-payment SDK, a native plug-in on the phone: the
// wrapper TevoSdk is its only user. It initialises, opens the channel's
// login screen, its payment screen for an amount and its user centre, hears
// the zone and role entered, shows the channel's floating button and answers
// membership queries. Every outcome comes back later, never from inside the
// call, as one callback event: ChannelSdkEvent::CALLBACK with a type text,
// an integer code and data.
//
// The installed factory makes the SDK object (the development channel's
// stand-in unless something else is installed; tests install a scripted
// one).
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "rt/core/Event.h"
#include "rt/core/EventDispatcher.h"

namespace rt {
class DisplayObjectContainer;
}

class ChannelSdkEvent : public rt::EventOf<ChannelSdkEvent> {
public:
    static constexpr const char* CALLBACK = "channelSdkCallback";

    // ---- callback types
    static constexpr const char* INIT_SDK = "InitSDK";
    static constexpr const char* LOGIN = "Login";
    static constexpr const char* LOGOUT = "Logout";
    static constexpr const char* SHOW_FLOAT_BUTTON = "ShowFloatButton";
    static constexpr const char* ENTER_USER_CENTER = "EnterUserCenter";
    static constexpr const char* ENTER_UI = "EnterUI";
    static constexpr const char* PAY = "Pay";
    // The answers of the two membership queries.
    static constexpr const char* MEMBER_INFO = "MemberInfo";
    static constexpr const char* MEMBER_DETAIL = "MemberDetail";

    // ---- codes
    static constexpr int OK = 0;
    static constexpr int LOGIN_CLOSED = -600;  // the player closed the login screen
    static constexpr int FLOAT_OPENED = -700;  // the SDK's screen opened from the floating button
    static constexpr int FLOAT_CLOSED = -701;  // ... and closed
    static constexpr int PAY_LEFT = -500;      // the payment screen was left
    static constexpr int PAY_FAILED = -2;      // the order failed
    static constexpr int QUERY_FAILED = -400;  // a membership query failed

    ChannelSdkEvent(std::string callType, int code, nlohmann::json data = nlohmann::json::object())
        : EventOf(CALLBACK, false, false), callType(std::move(callType)), code(code), data(std::move(data)) {}

    std::string callType;
    int code = 0;
    // Login: "sessionId" (and "memberId"); Pay: "orderId", "amount",
    // "payWay", "payWayName"; membership answers: what the channel tells.
    nlohmann::json data;
};

class ChannelSdk : public rt::EventDispatcher {
public:
    // The values the channel assigned to the game, and the SDK's switches.
    struct InitArgs {
        bool debugMode = false;
        int screenType = 1;
        int cpId = 0;
        int gameId = 0;
        int serverId = 0;
        std::string gameName;
        bool floatButton = true;
        bool autoUpdate = true;
    };
    // One payment screen: the amount in the channel's money, the zone and
    // the role that pays.
    struct PayArgs {
        bool fixedAmount = true;
        int amount = 0;
        int serverId = 0;
        std::string roleId;
        std::string roleName;
        std::string grade;
        std::string zoneId;
    };

    using Factory = std::function<std::unique_ptr<ChannelSdk>(rt::DisplayObjectContainer* host)>;
    // A new SDK object; `host` holds the SDK's own screens (not owned).
    static std::unique_ptr<ChannelSdk> create(rt::DisplayObjectContainer* host);
    // Replaces the factory; an empty one restores the development channel.
    static void install(Factory factory);

    ~ChannelSdk() override = default;

    virtual void setLogLevel(int level) = 0;
    virtual void setOrientation(int orientation) = 0;
    // Answers INIT_SDK.
    virtual void init(const InitArgs& args) = 0;
    // Opens the login screen; answers LOGIN.
    virtual void login(bool switchAccount, const std::string& extra) = 0;
    // Opens the payment screen; answers PAY.
    virtual void pay(const PayArgs& args) = 0;
    // Opens the user centre; answers ENTER_USER_CENTER when it is left.
    virtual void enterUserCenter() = 0;
    virtual void notifyZone(const std::string& zoneName, const std::string& roleId, const std::string& roleName) = 0;
    virtual void showFloatButton(double x, double y) = 0;
    // Asks for the player's membership information; answers MEMBER_INFO.
    virtual void queryMemberInfo() = 0;
};
