#pragma once
// The version check between the splash and the channel login. It loads its
// skin library "gameupdate" from the application (skins/gameupdate.xml),
// asks the update plug-in for the installed version and reads the version
// file (VersionFile), with the busy spinner, then:
//   - current, no debug flag: the completion step runs;
//   - current, debug flag on: the maintenance screen, passed only by the
//     tap code (then the completion step runs);
//   - older, package present: the install button;
//   - older, Wi-Fi question on and no Wi-Fi: the Wi-Fi dialog, whose OK
//     shows the update panel;
//   - older otherwise: the update button, which downloads the new package
//     through the plug-in and shows its progress.
// Install, update and close (maintenance) end the start chain in this run.
// With platform id 0 no file is read: the debug flag alone decides.
//
// A version file that cannot be read shows the network text without
// buttons. A skin library that cannot be loaded is logged and the decision
// is taken all the same, without panels: a current client goes on, any
// other outcome stays on the screen below as one diagnostic line.
//
// Skin children: "gameupdateskin": label (HTML), installationBtn,
// updateBtn, closeBtn, progressText; "checkWifiskin": label, okBtn,
// cancelBtn (the channel login dialog is built from the same class).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rt/core/EventDispatcher.h"
#include "rt/display/Geometry.h"
#include "rt/display/Sprite.h"

namespace rt {
class AssetLoader;
class TextField;
}  // namespace rt

class UpdateGameView : public rt::Sprite {
public:
    static constexpr const char* LIBRARY = "gameupdate";
    static constexpr const char* LIBRARY_FILE = "skins/gameupdate.xml";
    static constexpr const char* PANEL_SKIN = "gameupdateskin";
    static constexpr const char* DIALOG_SKIN = "checkWifiskin";

    // ---- fixed texts of the screen
    static constexpr const char* TEXT_WIFI = "推荐使用WLAN下载，检测到您当前WLAN还未打开或连接，是否继续下载?";
    static constexpr const char* TEXT_MAINTENANCE = "游戏更新维护中!";
    static constexpr const char* TEXT_MAINTENANCE_FILE = "游戏更新维护中";
    static constexpr const char* TEXT_DOWNLOADED = "游戏下载完毕，请点击安装!";
    static constexpr const char* TEXT_TOO_OLD = "亲,由于你的游戏版本过低无法正常游戏,请点击下载更新.";
    static constexpr const char* TEXT_RETRY_TAPS = "无法进入请重新点击屏幕!";
    static constexpr const char* TEXT_PROGRESS = "正在更新游戏,请耐心等待.更新进度:";
    static constexpr const char* TEXT_NETWORK = "您的网络有问题请检查网络是否畅通!";

    // Shared with the channel login and the resource download: the loaded
    // library, the Wi-Fi dialog when built, what the dialog's OK runs, and
    // the dialog's class.
    static inline std::shared_ptr<rt::AssetLoader> swfloader;
    static inline std::shared_ptr<rt::DisplayObject> skin1;
    static inline std::function<void()> callBackFUnction;
    static inline std::string checkWifiSkinClass = DIALOG_SKIN;
    // Forgets the shared values (tests).
    static void resetShared();

    // Takes the version file address from the settings as they are now, and
    // the screen size (IosTool::gameSize).
    UpdateGameView();
    ~UpdateGameView() override;

    // Stores both and loads the skin library.
    void init(std::function<void()> callbackFunction, bool ischeckWifi = false);
    // Shows the update panel with the update button.
    void showUpdatePanel();

    // ---- state, for the tests
    enum class State {
        LoadingSkin,
        Checking,
        GoingOn,
        Maintenance,
        InstallOffered,
        WifiQuestion,
        UpdateOffered,
        Downloading,
        NetworkFailure,
        Ended
    };
    State state() const { return state_; }
    const std::shared_ptr<rt::DisplayObject>& panel() const { return panel_; }
    const std::shared_ptr<rt::TextField>& progressText() const { return progressText_; }
    const std::string& versionUrl() const { return versionUrl_; }
    const std::string& installedVersion() const { return installed_; }
    const std::vector<int>& clickPoint() const { return clickPoint_; }
    int clickCount() const { return count_; }

private:
    void start();
    void skinFailed();
    void buildDialog();
    void buildPanel();
    void checkVersion();
    void decide(const std::optional<std::string>& file);
    void versionFailed();
    void showPanel(const std::string& label, const char* button);
    void maintenance(const std::string& label);
    void stageTap(double x, double y);
    void endPanel();
    void install();
    void update();
    void close();
    void dialogOk();
    void dialogCancel();
    void centre(rt::DisplayObject& view) const;
    void setLabel(const std::string& html);
    void goOn();

    std::function<void()> callbackFunction_;
    bool ischeckWifi_ = false;
    std::string versionUrl_;
    rt::Point gameSize_;
    std::string installed_;
    std::string downloadUrl_, packageName_, partialName_;
    std::shared_ptr<rt::DisplayObject> panel_;
    std::shared_ptr<rt::TextField> progressText_;
    std::vector<int> clickPoint_;
    std::vector<bool> clickResult_;
    int count_ = 0;
    State state_ = State::LoadingSkin;
    bool hasSkin_ = false;
    rt::ListenerScope skinListeners_;
    rt::ListenerScope panelListeners_;
    rt::ListenerScope dialogListeners_;
    rt::ListenerScope stageListeners_;
    rt::ListenerScope updateListeners_;
    std::shared_ptr<bool> life_ = std::make_shared<bool>(true);
};
