#pragma once
// The HUD over the recording connection with the activity center's library,
// and one tab page of the board's skin built on the stage the way the board
// shows it (only that page visible).
#include <memory>
#include <string>
#include <vector>

#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameMvc/Mediator/ComponentBaseMediator.h"
#include "WireFixture.h"
#include "rt/display/DisplayObject.h"
#include "rt/skin/SkinRegistry.h"

namespace activitytest {

class ActivityPageTest : public hud::WireTest {
protected:
    void SetUp() override {
        WireTest::SetUp();
        rt::registerSkinLibrary("wonderfulActivitySwf", rt::SkinLibrary::load(std::string(GAME_SOURCE_DIR) +
                                                                              "/res/skins/wonderfulActivitySwf.xml"));
        showHud();
    }
    // The board's skin on the stage with page `tab` alone shown, handed to
    // the page's mediator.
    void buildPage(ComponentBaseMediator& page, int tab) {
        view = rt::createSkin("wonderfulActivitySwf", "ActivityMainSkin");
        auto* skin = dynamic_cast<rt::DisplayObjectContainer*>(view.get());
        ASSERT_TRUE(skin);
        stage->addChild(view);
        for (int i = 0; i < 6; ++i) skin->getChildByName("item" + std::to_string(i))->setVisible(i == tab);
        page.init(skin->getChildByName("item" + std::to_string(tab)));
    }
    // The floating notices so far.
    std::vector<std::string> floated() const {
        std::vector<std::string> out;
        for (const auto* n : screens->named(EventConst::SYSTEM_MESSAGE_ADD))
            if (const auto* text = n->body(EventConst::SYSTEM_MESSAGE_ADD)) out.push_back(*text);
        return out;
    }
    std::shared_ptr<rt::DisplayObject> view;
};

}  // namespace activitytest
