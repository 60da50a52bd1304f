/*
 * Drives the channel SDK from start-up to payment and turns its answers into client steps. init
 * creates the SDK object and subscribes to it; a successful init answer starts the login, and a
 * successful login shows the server list. A failed login is retried on a timer. Too many failures
 * in a row, or a closed login screen, bring up a dialog instead, unless a login has already
 * succeeded. isLogin_ and failures_ carry this state from one answer to the next.
 */
#include "TevoSdk.h"

#include "GameLogic/GameConst/GameConst.h"
#include "TevoUserInfo.h"
#include "VO/recharge/RechargePackageVO.h"
#include "rt/assets/AssetLoader.h"
#include "rt/core/Settings.h"
#include "rt/core/Trace.h"
#include "rt/display/DisplayObject.h"
#include "rt/platform/Platform.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "sdk/updategame/gameupdateContextAne.h"
#include "tool/IosTool.h"
#include "view/serverlist/ServerListPanel.h"
#include "view/updategame/UpdateGameView.h"

namespace {

int intSetting(const char* key, int def) { return static_cast<int>(rt::Settings::get().integer(key, def)); }

// A text member of the callback's data ("" when the data holds none).
std::string textOf(const nlohmann::json& data, const char* key) {
    if (!data.is_object()) return "";
    auto it = data.find(key);
    if (it == data.end()) return "";
    // A number or null comes back as its JSON text: 12 as "12", null as "null".
    return it->is_string() ? it->get<std::string>() : it->dump();
}

// The names of the fields of an answer, not their values: what a channel
// tells of its member may hold the session or other secrets.
std::string fieldNames(const nlohmann::json& data) {
    std::string names;
    if (!data.is_object()) return names;
    for (auto it = data.begin(); it != data.end(); ++it) names += (names.empty() ? "" : ", ") + it.key();
    return names;
}

std::shared_ptr<rt::DisplayObject> childOf(const std::shared_ptr<rt::DisplayObject>& skin, const char* name) {
    // A null skin, or one that is no container, casts to null and ends as a missing child, which
    // the dialog code skips.
    auto* box = dynamic_cast<rt::DisplayObjectContainer*>(skin.get());
    auto c = box ? box->getChildByName(name) : nullptr;
    if (!c) rt::trace("TevoSdk: the login dialog has no", name);
    return c;
}

}  // namespace

TevoSdk::TevoSdk(rt::DisplayObjectContainer* parent, const SdkLaunch& launch)
    : SdkBase(launch), tevoInfo_(std::make_shared<TevoUserInfo>()), serverid_(intSetting(SERVER_ID_SETTING, 1)) {
    isGameCenter = true;
    // Both pointers name one object: the login answer writes the member id through userInfo, and
    // paymoney reads the role through tevoInfo_. Replacing only one would split that data.
    userInfo = tevoInfo_;
    this->parent = parent;
    GameConst::skd = this;
}

// The OK button's listener captures this, so it must not outlive the object.
TevoSdk::~TevoSdk() { removeLoginDialog(); }

void TevoSdk::init() {
    // A second init keeps the one SDK object and its one listener but sends the settings again.
    // The listener is in place before the SDK's init runs, so an answer given during that call is
    // heard.
    if (!sdk_) {
        sdk_ = ChannelSdk::create(parent);
        sdkListeners_.listen(*sdk_, ChannelSdkEvent::CALLBACK, [this](rt::Event& e) {
            if (auto* c = e.as<ChannelSdkEvent>()) callback(*c);
        });
    }
    sdk_->setLogLevel(2);
    sdk_->setOrientation(1);
    ChannelSdk::InitArgs args;
    args.debugMode = false;
    args.screenType = 1;
    args.cpId = intSetting(CP_ID_SETTING, 10001);
    args.gameId = intSetting(GAME_ID_SETTING, 20001);
    args.serverId = serverid_;
    args.gameName = rt::Settings::get().str(GAME_NAME_SETTING, "War Client");
    args.floatButton = true;
    args.autoUpdate = true;
    sdk_->init(args);
}

void TevoSdk::login() {
    if (!sdk_) {
        rt::trace("TevoSdk: login before init; nothing is opened");
        return;
    }
    sdk_->login(false, "");
}

void TevoSdk::callback(const ChannelSdkEvent& e) {
    const std::string& type = e.callType;
    if (type == ChannelSdkEvent::INIT_SDK) {
        if (e.code == ChannelSdkEvent::OK) login();
        else rt::trace("TevoSdk: the SDK cannot be initialised, code", e.code);
    } else if (type == ChannelSdkEvent::LOGIN) {
        loginResult(e);
    } else if (type == ChannelSdkEvent::PAY) {
        if (e.code == ChannelSdkEvent::OK)
            rt::trace("TevoSdk: order", textOf(e.data, "orderId"), "amount", textOf(e.data, "amount"), "paid by",
                      textOf(e.data, "payWay"), textOf(e.data, "payWayName"));
        else if (e.code == ChannelSdkEvent::PAY_LEFT) rt::trace("TevoSdk: the payment screen was left");
        else rt::trace("TevoSdk: the order failed, code", e.code);
    } else {
        // Logout, the floating button, the user centre, the SDK's screens
        // and the membership answers are only logged.
        const std::string names = fieldNames(e.data);
        rt::trace("TevoSdk: " + type + " code " + std::to_string(e.code) + (names.empty() ? "" : " with " + names));
    }
}

void TevoSdk::loginResult(const ChannelSdkEvent& e) {
    if (e.code == ChannelSdkEvent::OK) {
        // Stays set through later answers, so a login closed or failed after this no longer brings
        // up the dialog.
        isLogin_ = true;
        failures_ = 0;
        userInfo->memberId = textOf(e.data, "sessionId");
        if (parent) ServerListPanel::instance().show(*parent, serverUrl);
        else rt::trace("TevoSdk: no parent for the server list");
        sdk_->queryMemberInfo();
        removeLoginDialog();
        return;
    }
    // A closed login screen leaves the failure count as it is and starts no retry.
    if (e.code == ChannelSdkEvent::LOGIN_CLOSED) {
        if (!isLogin_) showLoginDialog();
        return;
    }
    ++failures_;
    // If LOGIN_RETRIES were 3, failures 1 to 3 would lead to a retry and the fourth to the dialog.
    // The count stays up after that, so further failures go there directly until a login succeeds
    // or the OK button resets it.
    if (failures_ <= LOGIN_RETRIES) {
        rt::trace("TevoSdk: the login failed, code", e.code, "; trying again");
        // A failure that arrives while a retry is waiting adds no second login.
        if (!retry_.running()) retry_.after(LOGIN_RETRY_MS, [this] { login(); });
        return;
    }
    rt::trace("TevoSdk: the login failed", failures_, "times in a row, code", e.code, "; waiting for the player");
    if (!isLogin_) showLoginDialog();
}

void TevoSdk::showLoginDialog() {
    if (!dialog_) {
        // The skin comes from this library. Returning with dialog_ still null lets the next call
        // try again.
        if (!UpdateGameView::swfloader || !UpdateGameView::swfloader->completed()) {
            rt::trace("TevoSdk: the update view's library is not loaded; no login dialog");
            return;
        }
        dialog_ = rt::createSkin(UpdateGameView::LIBRARY, UpdateGameView::checkWifiSkinClass);
        if (!dialog_) return;
        const std::string brand = rt::Settings::get().str(BRAND_NAME_SETTING, "开发渠道");
        if (auto label = std::dynamic_pointer_cast<rt::TextField>(childOf(dialog_, "label")))
            label->setText("请登录" + brand + "!");
        if (auto cancel = childOf(dialog_, "cancelBtn"))
            dialogListeners_.listen(*cancel, rt::MouseEvent::CLICK,
                                    [](rt::Event&) { rt::Platform::get().exitApplication(); });
        if (auto ok = childOf(dialog_, "okBtn"))
            dialogListeners_.listen(*ok, rt::MouseEvent::CLICK, [this](rt::Event&) {
                // Gives the player a full new round of retries. The dialog stays open until a
                // login succeeds.
                failures_ = 0;
                login();
            });
        dialog_->setScale(IosTool::scale);
        // With a game width of 960, a dialog 400 wide goes to x = (960 - 400) / 2 = 280.
        dialog_->setX((IosTool::gameSize.x - dialog_->width()) / 2);
        dialog_->setY((IosTool::gameSize.y - dialog_->height()) / 2);
        dialog_->setVisible(false);
        if (parent) parent->addChild(dialog_);
    }
    dialog_->setVisible(true);
}

void TevoSdk::removeLoginDialog() {
    dialogListeners_.clear();
    if (dialog_ && dialog_->parent()) dialog_->parent()->removeChild(dialog_.get());
    // Makes the next showLoginDialog build a new dialog with new listeners.
    dialog_.reset();
}

void TevoSdk::paymoney(const RechargePackageVO& info) {
    if (!sdk_) {
        rt::trace("TevoSdk: payment before init; nothing is opened");
        return;
    }
    ChannelSdk::PayArgs args;
    args.fixedAmount = true;
    args.amount = info.RMB;
    args.serverId = serverid_;
    args.roleId = tevoInfo_->getGameUserId();
    args.roleName = tevoInfo_->getGameRoleName();
    args.grade = std::to_string(tevoInfo_->getGrade());
    // Not the same id as args.serverId: that one is the setting read at construction, this one is
    // what userInfo holds now.
    args.zoneId = userInfo->serverId;
    sdk_->pay(args);
}

void TevoSdk::memberCenter() {
    // Like notifyZone and showFloatButton, silent before init, while login and paymoney leave a
    // trace.
    if (sdk_) sdk_->enterUserCenter();
}

void TevoSdk::notifyZone(const std::string& zoneName, const std::string& roleId, const std::string& roleName) {
    if (sdk_) sdk_->notifyZone(zoneName, roleId, roleName);
}

void TevoSdk::showFloatButton() {
    if (sdk_) sdk_->showFloatButton(90, 20);
}

bool TevoSdk::CHECK_WIFI_EXISTS() { return gameupdateContextAne::instance().checkWifiExists(); }
