/*
 * Handles the device's key presses and switches the music off while the application is in the
 * background. registerKeyDown() attaches a lasting key listener and one life-cycle listener, which
 * alternates between DEACTIVATE and ACTIVATE as each handler arms the other. The alternation keeps
 * a second deactivation from overwriting the saved music switch.
 */
#include "tool/GameKeyTool.h"

#include "GameLogic/ClassReset.h"
#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.h"
#include "rt/mvc/Facade.h"
#include "rt/platform/Platform.h"
#include "sdk/SdkBase.h"
#include "tool/SoundTool.h"

GameKeyTool& GameKeyTool::getInstance() {
    static GameKeyTool tool;
    return tool;
}

void GameKeyTool::registerKeyDown() {
    rt::Platform& app = rt::Platform::get();
    if (app_ == &app) return;
    app_ = &app;
    keyListener_.clear();
    keyListener_.listen(app, rt::KeyboardEvent::KEY_DOWN, [this](rt::Event& e) { onKeyDown(e); });
    // On a change of application object while in the background, the next event to expect is
    // ACTIVATE; waiting for DEACTIVATE would leave the music off.
    if (deactivated_) listenForActivation();
    else listenForDeactivation();
}

void GameKeyTool::listenForDeactivation() {
    lifeListener_.clear();
    lifeListener_.listen(*app_, rt::Event::DEACTIVATE, [this](rt::Event&) { onDeactivate(); });
}

void GameKeyTool::listenForActivation() {
    lifeListener_.clear();
    lifeListener_.listen(*app_, rt::Event::ACTIVATE, [this](rt::Event&) { onActivate(); });
}

void GameKeyTool::onKeyDown(rt::Event& e) {
    auto* key = e.as<rt::KeyboardEvent>();
    if (!key) return;
    switch (key->keyCode) {
    case rt::Platform::KEY_BACK: {
        AlertOptions options;
        options.desc = "是否需要退出游戏!";
        options.isMask = true;
        options.hasNoBtn = true;
        options.yesFun = [] { GameKeyTool::quit(); };
        rt::Facade::getInstance().send(EventConst::SHOW_ALERT, options);
        e.preventDefault();
        break;
    }
    case rt::Platform::KEY_MENU:
    case KEY_ESCAPE: e.preventDefault(); break;
    default: break;
    }
}

void GameKeyTool::onDeactivate() {
    // The switch must be read before the next line turns it off, or onActivate() could not restore
    // a player's own choice.
    isPlay = SoundTool::isPlayMusic();
    SoundTool::setPlayMusic(false);
    deactivated_ = true;
    listenForActivation();
}

void GameKeyTool::onActivate() {
    SoundTool::setPlayMusic(isPlay);
    deactivated_ = false;
    listenForDeactivation();
}

void GameKeyTool::quit() {
    rt::Platform::get().exitApplication(0);
    if (GameConst::skd) GameConst::skd->openForum();
}

void GameKeyTool::reset() {
    keyListener_.clear();
    lifeListener_.clear();
    // Without this, registerKeyDown() would take the same application as already served and return
    // with no listeners attached.
    app_ = nullptr;
    deactivated_ = false;
    isPlay = false;
}

// Each Main installs the device keys again.
GAME_CLASS_RESET(GameKeyTool, Game) { GameKeyTool::getInstance().reset(); }
