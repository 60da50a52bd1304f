/*
 * Takes the launcher from its first moment on the stage to the start of the channel SDK, as a
 * chain of callbacks. Joining the stage creates the SDK wrapper and starts the splash; the
 * splash's end opens the update view, whose completion calls gameInit. The order matters: the
 * wrapper exists before the first callback can run, and the screen is measured before the update
 * view is made.
 */
#include "android_tevo.h"

#include "Main.h"
#include "TevoSdk.h"
#include "rt/core/Settings.h"
#include "rt/display/Stage.h"
#include "tool/IosTool.h"
#include "tool/LauncherSkins.h"
#include "tool/LogoTool.h"
#include "view/serverlist/ServerListPanel.h"
#include "view/updategame/UpdateGameView.h"

android_tevo::LaunchValues android_tevo::LaunchValues::fromSettings() {
    auto& s = rt::Settings::get();
    LaunchValues v;
    v.serverType = static_cast<int>(s.integer("server.type", v.serverType));
    v.platformId = static_cast<int>(s.integer("server.platformId", v.platformId));
    v.resourceBase = s.str("server.resourceBase", "");
    // A base that is set ends in a slash, so a relative path can follow it directly; an empty one
    // stays empty, which still means unset.
    if (!v.resourceBase.empty() && v.resourceBase.back() != '/') v.resourceBase += '/';
    v.serverListUrl = s.str("server.listUrl", "");
    v.forumUrl = s.str("sdk.forumUrl", "");
    v.debug = s.boolean("server.debug", false);
    return v;
}

android_tevo::android_tevo() { setName("android_tevo"); }

android_tevo::~android_tevo() = default;

std::shared_ptr<rt::DisplayObject> android_tevo::createMain() { return rt::make<Main>(); }

void android_tevo::onAddedToStage() {
    rt::Sprite::onAddedToStage();
    // Joining the stage a second time must not replace the SDK wrapper or replay the splash.
    if (started_) return;
    started_ = true;
    start();
}

void android_tevo::start() {
    // The stage shows its content unscaled from the top-left corner; the
    // runtime's stage always does, so there is nothing to set.
    LauncherSkins::ensure();
    const LaunchValues v = LaunchValues::fromSettings();
    sdk_ = std::make_unique<TevoSdk>(
        this, SdkLaunch{v.serverType, v.platformId, v.resourceBase, v.serverListUrl, v.forumUrl, v.debug});
    ServerListPanel::createMain = &android_tevo::createMain;
    if (auto n = rt::Settings::get().integer(AUTO_SERVER_SETTING, 0); n != 0)
        ServerListPanel::instance().setAutoChoice(static_cast<int>(n));

    LogoTool& splash = LogoTool::instance();
    // A weak pointer, so the splash's callback neither keeps the launcher alive nor reaches one
    // that is gone.
    std::weak_ptr<rt::DisplayObject> me = self();
    splash.init({SPLASH_1, SPLASH_2}, SPLASH_TIME,
                [me] {
                    if (auto launcher = me.lock()) static_cast<android_tevo&>(*launcher).splashDone();
                },
                {0x000000, 0x000000});
    addChild(splash.self());
}

void android_tevo::splashDone() {
    IosTool::stage = stage();
    IosTool::getScreenSize();
    updateView_ = rt::make<UpdateGameView>();
    updateView_->init([this] { gameInit(); }, false);
    addChild(updateView_);
}

void android_tevo::gameInit() {
    if (sdk_) sdk_->init();
}
