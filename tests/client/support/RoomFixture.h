#pragma once
// The dungeon room scene on the headless stage of the scenes' tests: the
// room skin library, the room state and the team roster, the room scene
// bound to "FbSceneSkin", and the room entry and builder commands bound.
#include "GameLogic/GameConst/EventConst.h"
#include "GameLogic/GameConst/GameConst.boards/EventModes.h"
#include "GameLogic/GameConst/GameConst.boards/Fight.h"
#include "GameLogic/GameConst/GameConst.boards/Rooms.h"
#include "GameLogic/GameConst/PacketConst.h"
#include "GameMvc/Command/FbSceneCommand/CreateRoomSceneCmd.h"
#include "GameMvc/Command/FbSceneCommand/net/R_CopySceneInterCmd.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Proxy/FbScene/FbSceneProxy.h"
#include "GameMvc/Proxy/GameInstance/TeamMemberProxy.h"
#include "ScenesFixture.h"
#include "rt/skin/SkinLibrary.h"
#include "rt/skin/SkinRegistry.h"
#include "view/newScene/Role.h"

namespace scenestest {

class RoomTest : public ScenesTest {
protected:
    void SetUp() override {
        ScenesTest::SetUp();
        auto lib = rt::SkinLibrary::load(std::string(GAME_SOURCE_DIR) + "/res/skins/fbSceneSwf.xml");
        ASSERT_TRUE(lib);
        rt::registerSkinLibrary("fbSceneSwf", lib);
        auto& f = rt::Facade::getInstance();
        f.registerProxy(state = std::make_shared<FbSceneProxy>());
        f.registerProxy(roster = std::make_shared<TeamMemberProxy>());
        f.registerMediator(room = std::make_shared<FbSceneMediator>());
        room->initUI(rt::createSkin("fbSceneSwf", "FbSceneSkin"));
        stage->addChild(room->viewComponent());
        bindSceneCommands();
        bind<R_CopySceneInterCmd>(PacketConst::COPY_SCENE_INTER_R);
        bind<CreateRoomSceneCmd>(EventConst::CREATE_FB_SCENE_EVENT);
    }

    // A room of that id and type as the entry reply makes it (no packet).
    static RoomVOPtr roomOf(int32_t id, int32_t type, int32_t rType = 0) {
        auto r = std::make_shared<RoomVO>();
        r->id = id;
        r->roomType = type;
        r->rType = rType;
        r->isTeam = RoomVO::teamType(type);
        return r;
    }
    // The room scene on a picture of that width, its room set up.
    void enterRoom(int width, const RoomVOPtr& r) {
        room->setBG(clip(width));
        room->setRoomVo(r);
    }

    // The own role of that general standing at (x, y) in the room, ready to
    // walk on the room's mask.
    std::shared_ptr<Role> standOwnRole(const GeneralVOPtr& general, double x, double y) {
        auto own = Role::create<Role>("LC_1", general);
        own->setPosition(x, y);
        own->state = 0;
        own->hitTestZone = room->hotZone();
        own->screenComp = room->component();
        room->addRole(own);
        room->myRole = own;
        return own;
    }

    std::shared_ptr<FbSceneProxy> state;
    std::shared_ptr<TeamMemberProxy> roster;
    std::shared_ptr<FbSceneMediator> room;
};

// One room player record of the entry reply.
inline PacketBytes roomPlayer(const std::string& key, int32_t templateId, int32_t lv, int32_t x, int32_t y,
                              bool fighting = false) {
    PacketBytes b;
    b.text(key).text("P" + key).text("铁军").i32(0).i32(templateId).i32(lv).i32(x).i32(y).i8(-1).text("s1");
    b.i8(3).boolean(fighting).i32(7).i32(0);
    return b;
}

}  // namespace scenestest
