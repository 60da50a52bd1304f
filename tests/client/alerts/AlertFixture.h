/*
 * Gives each alert test a fresh client and the means to show, touch and inspect alerts as the game
 * would. A shown alert travels as a notification through the facade to its command and is then
 * found among the root's children, while taps enter through the stage by position. Notifications
 * bound to the recorder end up in the shared sent() list, which count() searches by name. The
 * asset queue and the skin parser outlive a single test, so they are reset on both sides of it. A
 * test that wants the shipped library must queue it before showing an alert.
 */
#pragma once
// A stage with a root registered as the layer manager "GameUIMediator", the
// alert and load-bar commands bound, the shipped texts, and a recorder for
// the notifications an alert sends.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "BootTestUtil.h"
#include "ClientFixture.h"
#include "GameLogic/GameConst/EventConst/Mall.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Session.h"
#include "GameMvc/Command/DisplayCommand/ShowAlertCmd.h"
#include "GameMvc/Command/DisplayCommand/ShowRechargeAlertCmd.h"
#include "GameMvc/Command/LoginCommand/Net/R_TodayNoticeSwitchAddCmd.h"
#include "GameMvc/GameFacade.h"
#include "rt/assets/AssetQueue.h"
#include "rt/core/Runtime.h"
#include "rt/display/Stage.h"
#include "rt/mvc/Facade.h"
#include "rt/skin/SkinLibrary.h"
#include "tool/XmlConvertTool.h"
#include "view/Alert.h"
#include "view/AlertLayer.h"

namespace alerttest {

using boottest::pumpUntil;
using boottest::sent;
using Recorder = boottest::RecordingCommand;

class AlertFixture : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::resetClient();
        auto& f = rt::Facade::getInstance();
        sent().clear();
        rt::AssetQueue::get().reset();
        // Relative urls such as skins/alertSwf.xml are resolved against this base.
        rt::AssetQueue::get().setBase(std::string(GAME_SOURCE_DIR) + "/res/");
        rt::AssetLoader::setSkinParser(
            [](const std::string& xml, const std::string& base) { return rt::SkinLibrary::parse(xml, base); });
        GameConst::STAGE_WIDTH = 800;
        GameConst::STAGE_HEIGHT = 480;
        XmlConvertTool::setResourceRoot(std::string(GAME_SOURCE_DIR) + "/res/");

        stage = rt::make<rt::Stage>(800, 480);
        root = rt::make<rt::Sprite>();
        root->setName("Main");
        stage->addChild(root);
        f.registerMediator(std::make_shared<rt::Mediator>("GameUIMediator", root));
        f.registerCommand<ShowAlertCmd>(EventConst::SHOW_ALERT);
        f.registerCommand<ShowRechargeAlertCmd>(EventConst::SHOW_RECHARGE_ALERT);
        // For these two names the recorder takes the place of a real handler, so an answer leaves
        // an entry in sent() and nothing more happens.
        for (const char* n : {PacketConst::TODAY_NOTICE_SWITCH_ADD_S.name, EventConst::RECHARGE_EVENT.name})
            f.registerCommand<Recorder>(n);
    }
    void TearDown() override {
        rt::AssetQueue::get().reset();
        rt::AssetLoader::setSkinParser(nullptr);
        testsupport::resetClient();
    }

    // The loader list names the shipped alert library.
    void shipAlertLibrary(const std::string& url = "skins/alertSwf.xml") {
        // This just enters the loader under the alert library's name; loading starts later.
        rt::AssetQueue::get().create(rt::AssetKind::Skin, GameConst::ALERT_LODERNAME, url);
    }

    // Loads the alert library named in the queue; true once it completed.
    static bool pumpLibrary(double seconds = 20) {
        auto l = rt::AssetQueue::get().findLoader(GameConst::ALERT_LODERNAME);
        if (!l) return false;
        l->load();
        // Failure ends the wait too, so a bad file does not use up the whole time limit.
        pumpUntil([&] { return l->completed() || l->failed(); }, seconds);
        return l->completed();
    }

    std::vector<std::shared_ptr<Alert>> alerts() const {
        std::vector<std::shared_ptr<Alert>> out;
        // Child order is kept, so back() is the topmost alert. The returned vector is usually a
        // temporary: a reference taken from it lives on just as long as the root or another owner
        // holds the alert.
        for (auto& c : root->children())
            if (auto a = std::dynamic_pointer_cast<Alert>(c)) out.push_back(a);
        return out;
    }

    static AlertOptions message(const std::string& desc) {
        AlertOptions o;
        o.desc = desc;
        return o;
    }
    void show(const AlertOptions& o) { rt::Facade::getInstance().send(EventConst::SHOW_ALERT, o); }

    // A tap on a part of the alert, through the stage.
    void tap(const rt::DisplayObject& part) {
        // The tap lands on the centre of the part's bounds in stage coordinates, so a part at x
        // 100 with width 60 is pressed at 130. Whatever covers that point may take the press
        // instead.
        rt::Rect b = part.getBounds(nullptr);
        double x = b.x + b.width / 2, y = b.y + b.height / 2;
        stage->pointerDown(x, y);
        stage->pointerUp(x, y);
    }

    static size_t count(const std::string& name) {
        size_t n = 0;
        for (auto& s : sent()) n += s.name == name;
        return n;
    }

    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<rt::Sprite> root;
};

}  // namespace alerttest
