// Cross fire end to end, driven by the input script
// tools/testserver/scenarios/crossfire.input against crossfire.json: the
// server puts the player in a cross-fire room a while after the entry (the
// client has no entry of the event's own that would ask to join, op 547),
// with a time bomb and the reward tracks; the panel shows with the room; the
// turn's end (op 697) plays its clip with the turns survived; stage 1's claim
// sends op 687 with 1 and its reply moves the track on; the walk into the
// bomb sets it off (op 686), and the report for the own player with the first
// flag only floats tip2 without an effect; the close's yes leaves for the
// city and tells the server the auto-run is off (op 576). Pictures:
// build/play-crossfire-*.png.
#include <map>

#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameMvc/Mediator/crossFire/CrossFireMediator.h"
#include "GameMvc/Mediator/crossFire/CrossFireRoomMode.h"
#include "GameMvc/Mediator/crossFire/CrossFireTurnEnd.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Proxy/FbScene/FbSceneProxy.h"
#include "GameMvc/Proxy/crossFire/CrossFireProxy.h"
#include "NoteRecorder.h"
#include "PushedNotices.h"
#include "RoadFixture.h"
#include "VO/newSence/RoomVO.h"
#include "rt/text/TextField.h"
#include "tool/bitmap/BitmapText.h"
#include "view/crossFire/Magic.h"
#include "view/newScene/Role.h"
#include "xmlUtils/GameConfigUtild.h"

using namespace boottest;

namespace {

struct Seen {
    int roomType = 0;
    bool panel = false, claimable = false, claimShown = false;
    std::string turns;
    bool turnEnd = false;
    std::string turnEndNumber;
    int32_t trapKind = 0, trapFrame = 0;
    bool trapSetOff = false;
    int32_t buffID = 0;
    double speed = 0;
    bool inRoom = false;
};

std::string fileOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

bool usable(const std::shared_ptr<rt::DisplayObject>& button) {
    auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(button);
    return box && box->visible() && box->filters().empty() && box->mouseEnabled();
}

class CrossFireRoad : public RoadFixture {};

TEST_F(CrossFireRoad, TurnEndClaimTrapAndLeave) {
    startRoad("crossfire.json");
    std::map<std::string, Seen> seen;
    std::shared_ptr<testsupport::NoteRecorder> notices;
    runScript(
        scenarioScript("crossfire.input"),
        [&](const std::string& file) {
            Seen s;
            if (auto rooms = rt::find<FbSceneProxy>(); rooms && rooms->room) s.roomType = rooms->room->roomType;
            auto room = rt::find<FbSceneMediator>();
            s.inRoom = room && room->inScene();
            if (room && room->myRole) s.speed = room->myRole->speed;
            if (auto* mode = room ? dynamic_cast<CrossFireRoomMode*>(&room->mode()) : nullptr; mode && mode->magic()) {
                const auto& magic = mode->magic();
                if (magic->built() && magic->magicVO()) s.trapKind = magic->magicVO()->type;
                s.trapFrame = magic->currentFrame();
                s.trapSetOff = magic->isCheckingCollision;
            }
            if (auto panel = rt::find<CrossFireMediator>(); panel && panel->hasComponent()) {
                s.panel = panel->isStage() && panel->viewComponent()->visible();
                if (panel->award1_txt) s.turns = panel->award1_txt->htmlText();
                s.claimable = usable(panel->getAwardBtn1);
                s.claimShown = panel->getAwardBtn1 && panel->getAwardBtn1->visible();
            }
            if (auto clip = CrossFireTurnEnd::playing()) {
                s.turnEnd = true;
                for (const auto& child : clip->children())
                    if (auto digits = std::dynamic_pointer_cast<BitmapText>(child)) s.turnEndNumber = digits->text();
            }
            if (auto crossFire = rt::find<CrossFireProxy>()) s.buffID = crossFire->buffID;
            const std::string name = fileOf(file);
            seen[name] = s;
            platform.renderNow();
            const bool saved = platform.screen().save(file);
            if (name == "play-crossfire-city.png") {
                notices = std::make_shared<testsupport::NoteRecorder>(
                    std::vector<std::string>{EventConst::SYSTEM_MESSAGE_ADD, "CROSS_FIRE_JOIN_R"},
                    "CrossFireRoadNotices");
                rt::Facade::getInstance().registerMediator(notices);
            }
            return saved;
        },
        300);
    if (notices) rt::Facade::getInstance().removeMediator("CrossFireRoadNotices");
    EXPECT_TRUE(platform.exitRequested()) << "the script ran to its end";
    EXPECT_TRUE(received(547).empty()) << "the server placed the player without a join request";
    ASSERT_TRUE(notices);
    EXPECT_EQ(notices->count("CROSS_FIRE_JOIN_R"), 1u) << "the server's join, once";

    const Seen& room = seen["play-crossfire-room.png"];
    EXPECT_EQ(room.roomType, RoomVO::CROSS_FIRE);
    EXPECT_TRUE(room.panel) << "the panel comes with the room";
    EXPECT_EQ(room.trapKind, 9);
    EXPECT_EQ(room.trapFrame, 1) << "the bomb waits on frame 1";
    EXPECT_FALSE(room.claimable) << "2 turns of 3";

    const Seen& turnEnd = seen["play-crossfire-turnend.png"];
    EXPECT_TRUE(turnEnd.turnEnd);
    EXPECT_EQ(turnEnd.turnEndNumber, "3");

    EXPECT_EQ(received(687), std::vector<std::string>{"01000000"}) << "stage 1";
    const Seen& claimed = seen["play-crossfire-claimed.png"];
    EXPECT_FALSE(claimed.claimable) << "3 turns of stage 2's 6";
    EXPECT_TRUE(claimed.claimShown);
    EXPECT_NE(claimed.turns.find('6'), std::string::npos) << claimed.turns;

    EXPECT_EQ(received(686), std::vector<std::string>{""});
    const Seen& trap = seen["play-crossfire-trap.png"];
    EXPECT_TRUE(trap.trapSetOff);
    EXPECT_EQ(trap.trapFrame, 2);
    EXPECT_EQ(trap.buffID, -1) << "the flags disagree: no effect";
    EXPECT_EQ(trap.speed, 6);
    auto bomb = GameConfigUtild::getMagicVO(9);
    ASSERT_TRUE(bomb);
    ASSERT_TRUE(notices);
    EXPECT_EQ(besideWorldBuffs(notices->bodies(EventConst::SYSTEM_MESSAGE_ADD)), std::vector<std::string>{bomb->tip2});

    EXPECT_TRUE(seen["play-crossfire-leave.png"].inRoom) << "the close asks first";
    EXPECT_EQ(received(576), std::vector<std::string>{"00"}) << "the auto-run's stop";
    EXPECT_EQ(received(545).size(), 1u) << "the room is left";
    const Seen& back = seen["play-crossfire-back.png"];
    EXPECT_FALSE(back.inRoom);
    EXPECT_FALSE(back.panel);
    EXPECT_TRUE(game.errors().empty());
}

}  // namespace
