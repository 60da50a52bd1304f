#pragma once
// The HUD over the recording connection with the activity center's library,
// and one tab page of the board's skin built on the stage the way the board
// shows it (only that page visible); a stand-in cross-fire panel.
#include <memory>
#include <string>
#include <vector>

#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameMvc/Mediator/BaseUIMediator.h"
#include "GameMvc/Mediator/ComponentBaseMediator.h"
#include "GameMvc/Mediator/crossFire/CrossFireLeave.h"
#include "WireFixture.h"
#include "rt/display/DisplayObject.h"
#include "rt/skin/SkinRegistry.h"

namespace activitytest {

// A cross-fire panel that counts how often the event is left, and whether
// a dungeon room was to be left with it.
class FakeCrossFire : public BaseUIMediator, public CrossFireLeave {
public:
    using BaseUIMediator::BaseUIMediator;
    int closed = 0;
    bool leftRoom = false;
    void closeHandler(bool leaveRoom) override {
        ++closed;
        leftRoom = leaveRoom;
        hide();
    }
};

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
