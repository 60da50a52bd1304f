#pragma once
// The launcher: the application's root on the phone, the entry of the
// channel build. It stays the root of the display for the whole run; the
// splash, the update view, the server list panel, the channel login dialog
// and the root of the game proper (Main) are its children, later ones on
// top.
//
// On the stage it creates the channel SDK wrapper with the launch values
// of this build and plays the splash ("assets/logo/ferlo.p", then
// "assets/logo/logo.j" from the application, 1000 ms each on black). After
// the splash it measures the screen and starts the version check, whose
// completion step (gameInit) initialises the channel SDK; the channel login
// shows the server list, and the chosen server creates Main, which removes
// the splash when it is on the stage.
//
// Launch values (settings): "server.type" (default 5, the channel build),
// "server.platformId" (5), "server.resourceBase" (empty: the release
// resource base), "server.listUrl" (empty: the account service's default),
// "sdk.forumUrl" (empty), "server.debug" (false). "launcher.server" N
// chooses the server numbered N as soon as the list shows, without a tap.
#include <memory>
#include <string>

#include "rt/display/Sprite.h"

class TevoSdk;
class UpdateGameView;

class android_tevo : public rt::Sprite {
public:
    static constexpr const char* SPLASH_1 = "assets/logo/ferlo.p";
    static constexpr const char* SPLASH_2 = "assets/logo/logo.j";
    static constexpr int SPLASH_TIME = 1000;
    static constexpr const char* AUTO_SERVER_SETTING = "launcher.server";

    struct LaunchValues {
        int serverType = 5;
        int platformId = 5;
        std::string resourceBase;
        std::string serverListUrl;
        std::string forumUrl;
        bool debug = false;
        static LaunchValues fromSettings();
    };

    android_tevo();
    ~android_tevo() override;

    // Starts the channel SDK; the version check runs it when the player may
    // go on.
    void gameInit();

    // Makes the root of the game proper: the one place where a Main is
    // created (the server list panel calls it for every choice).
    static std::shared_ptr<rt::DisplayObject> createMain();

    TevoSdk* sdk() const { return sdk_.get(); }
    const std::shared_ptr<UpdateGameView>& updateView() const { return updateView_; }

protected:
    void onAddedToStage() override;

private:
    void start();
    void splashDone();

    std::unique_ptr<TevoSdk> sdk_;
    std::shared_ptr<UpdateGameView> updateView_;
    bool started_ = false;
};
