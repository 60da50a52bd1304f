#pragma once
// The development channel: the stand-in for the channel's SDK on a desktop.
// It logs in the account of the settings "channel.dev.memberId" and
// "channel.dev.sessionId"; when either is empty it shows a small login
// dialog of its own (the session id is then "dev-" + the account typed).
// Its payment screen shows the amount and the role and answers the payment
// as placed or left; a payment placed is reported to the channel's platform
// (the account service's payment report, AccountService::payNotifyUrl), as
// a real channel's payment page does, and the platform tells the game
// server, which credits the gold (a report that fails writes one line); its user centre shows the account over a shade
// that holds the whole screen (a tap on the shade closes the centre as its close button does); its floating button
// opens the user centre. Screens come from the packaged skin library "devChannel" (skins/devChannel.xml), scaled to the
// host's screen and centred on it. Every answer is posted to the next turn of the loop.
#include <memory>
#include <string>
#include <vector>

#include "rt/core/EventDispatcher.h"
#include "rt/display/Geometry.h"
#include "sdk/ChannelSdk.h"

namespace rt {
class DisplayObject;
class UrlLoader;
}  // namespace rt

class DevChannelSdk : public ChannelSdk {
public:
    static constexpr const char* MEMBER_ID_SETTING = "channel.dev.memberId";
    static constexpr const char* SESSION_ID_SETTING = "channel.dev.sessionId";
    static constexpr const char* LIBRARY = "devChannel";
    static constexpr const char* LIBRARY_FILE = "skins/devChannel.xml";
    // Screen classes and the children the code uses.
    static constexpr const char* LOGIN_SKIN = "DevChannelLoginSkin";    // accountInput, tipText, okBtn, closeBtn
    static constexpr const char* PAY_SKIN = "DevChannelPaySkin";        // amountText, roleText, okBtn, cancelBtn
    static constexpr const char* CENTER_SKIN = "DevChannelCenterSkin";  // memberText, closeBtn
    static constexpr const char* FLOAT_SKIN = "DevChannelFloatSkin";
    static constexpr double SHADE_ALPHA = 0.3;
    // A payment report not answered by then is given up (runtime clock).
    static constexpr double REPORT_TIMEOUT_MS = 30000;

    explicit DevChannelSdk(rt::DisplayObjectContainer* host);
    ~DevChannelSdk() override;

    void setLogLevel(int level) override { logLevel_ = level; }
    void setOrientation(int orientation) override { orientation_ = orientation; }
    void init(const InitArgs& args) override;
    void login(bool switchAccount, const std::string& extra) override;
    void pay(const PayArgs& args) override;
    void enterUserCenter() override;
    void notifyZone(const std::string& zoneName, const std::string& roleId, const std::string& roleName) override;
    // The place asked for is a real channel's; this stand-in puts its button
    // where the game shows nothing of its own at any screen size (floatPlace).
    void showFloatButton(double x, double y) override;
    void queryMemberInfo() override;

    // The floating button's place on a stage of that size, in its pixels:
    // at the right edge, below the top row of activity buttons and the
    // fight's top bars and far above the menu bar, where neither the HUD
    // nor a fight shows anything; scaled as the screens are.
    static rt::Rect floatPlace(double stageWidth, double stageHeight);
    static constexpr double FLOAT_SIZE = 28;  // the skin's circle, in design pixels
    static constexpr double FLOAT_EDGE = 4;   // from the right edge
    static constexpr double FLOAT_TOP = 96;   // from the top, in design pixels

    // The screen on show (null when none), the user centre's shade under it,
    // and the floating button.
    const std::shared_ptr<rt::DisplayObject>& screen() const { return screen_; }
    const std::shared_ptr<rt::DisplayObject>& shade() const { return shade_; }
    const std::shared_ptr<rt::DisplayObject>& floatButton() const { return float_; }
    // Payment reports still under way.
    size_t reportsPending() const { return reports_.size(); }

private:
    enum class Centre { FromMenu, FromFloatButton };

    void post(const char* type, int code, nlohmann::json data = nlohmann::json::object());
    std::shared_ptr<rt::DisplayObject> openScreen(const char* className);
    void closeScreen();
    void loggedIn(const std::string& memberId, const std::string& sessionId);
    void reportOrder(const std::string& orderId, const PayArgs& args);
    void openCentre(Centre from);
    double screenScale() const;

    rt::DisplayObjectContainer* host_;
    std::shared_ptr<rt::DisplayObject> screen_;
    std::shared_ptr<rt::DisplayObject> shade_;
    std::shared_ptr<rt::DisplayObject> float_;
    rt::ListenerScope screenListeners_;
    rt::ListenerScope floatListeners_;
    std::string memberId_;
    std::string sessionId_;
    int logLevel_ = 0;
    int orientation_ = 0;
    int orders_ = 0;
    std::vector<std::shared_ptr<rt::UrlLoader>> reports_;
    // Cleared when the SDK object dies, so that posted answers are dropped.
    std::shared_ptr<bool> life_ = std::make_shared<bool>(true);
};
