// Scene extras over the city, the field and a room fixture: the blackening
// around a mount's take-off (the box, the scenes that have it, op 551) and
// the commander's resting counter driven by ops 360 and 389.
#include "GameLogic/GameConst/packet_ops/Scenes.h"
#include "GameMvc/Command/newSceneCommand/SenceRoleMoveEffectCmd.h"
#include "GameMvc/Command/rest/RestCommands.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "ScenesFixture.h"
#include "VO/GeneralVO.h"
#include "VO/PlayerVO.h"
#include "rt/text/TextField.h"
#include "view/newScene/RestComponent.h"
#include "view/newScene/Role.h"
#include "xmlUtils/InfoXmlUtild.h"

namespace scenestest {
namespace {

class Extras : public ScenesTest {
protected:
    void SetUp() override {
        ScenesTest::SetUp();
        bindSceneCommands();
        bind<SenceRoleMoveEffectCmd>(EventConst::SENCE_ROLE_MOVE_EFFECT);
        bind<R_ChangeSelfRestCmd>(PacketConst::SELF_REST_R);
        bind<R_RestExpCmd>(PacketConst::REST_EXP_R);
    }
    static void takeOff(const std::shared_ptr<Role>& figure) {
        rt::Facade::getInstance().send(EventConst::SENCE_ROLE_MOVE_EFFECT, figure);
    }
    static bool black(const Role& figure) { return figure.blackEndTime() > 0; }
    // The op 551 requests written since the last look, as their bodies.
    std::vector<nettest::Bytes> blackBuffs() {
        std::vector<nettest::Bytes> out;
        for (const auto& f : requests())
            if (f.op == 551) out.push_back(f.body);
        return out;
    }
    // Client text, four blanks and the value, as the resting counter shows.
    static std::string line(uint32_t text, const std::string& value) {
        return InfoXmlUtild::getClientInfo(text) + "    " + value;
    }
};

TEST_F(Extras, ATakeOffBlackensLowerMountsStrictlyInsideItsBoxInTheCity) {
    generals->selfGeneral()->mountId = 1;
    enterCity();
    reply(519, arrivals(11, 6));
    advance(300);  // three come at once, the others on the arrival timer
    ASSERT_EQ(city->otherRoles.size(), 6u);
    requests();
    // The take-off at x 600.5: the box's sides are cut to whole numbers
    // (363 and 837), its top and bottom to 251 and 429; borders are outside.
    const auto& o = city->otherRoles;
    auto at = [](const std::shared_ptr<Role>& r, int mount, double x, double y) {
        r->role()->mountId = mount;
        r->setPosition(x, y);
    };
    auto robot = o[0];
    at(robot, 9, 600.5, 340.5);
    struct Case {
        const char* what;
        int mount;
        double x, y;
        bool blackened;
    };
    const Case cases[] = {
        {"lower, just inside the right side", 1, 836.5, 340.5, true},
        {"lower, on the cut right side", 1, 837, 340.5, false},
        {"the same mount, close by", 9, 610, 340, false},
        {"lower, just inside the bottom", 2, 600, 428.9, true},
        {"lower, on the top", 0, 600, 251, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) at(o[i + 1], cases[i].mount, cases[i].x, cases[i].y);
    city->myRole->setPosition(400, 360);  // the commander on mount 1, inside

    takeOff(robot);
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(black(*o[i + 1]), cases[i].blackened) << cases[i].what;
    EXPECT_FALSE(black(*robot));
    EXPECT_TRUE(black(*city->myRole));
    // The server hears of the own figure's shadow with the take-off
    // player's key: a 16-bit byte count, then the UTF-8 bytes.
    EXPECT_EQ(blackBuffs(), (std::vector<nettest::Bytes>{{0x02, 0x00, '1', '1'}}));

    // Already black: the figure stays as it is, yet it is still among
    // those inside, so the server hears of it again; a take-off that
    // leaves the own figure outside asks nothing.
    const double end = city->myRole->blackEndTime();
    advance(100);
    takeOff(robot);
    EXPECT_EQ(city->myRole->blackEndTime(), end);
    EXPECT_EQ(blackBuffs().size(), 1u);
    city->myRole->removeBlack();
    city->myRole->setPosition(100, 360);
    takeOff(robot);
    EXPECT_FALSE(black(*city->myRole));
    EXPECT_TRUE(blackBuffs().empty());
}

TEST_F(Extras, AFieldHasNoTakeOffEffectAndARoomUsesItsOwnKeys) {
    generals->selfGeneral()->mountId = 1;
    enterField();
    ASSERT_TRUE(field->myRole);
    auto robot = Role::create<Role>("LF_1", std::make_shared<GeneralVO>());
    robot->role()->mountId = 9;
    robot->setPosition(field->myRole->x() + 50, field->myRole->y());
    field->players.push_back(robot);
    requests();
    takeOff(robot);
    EXPECT_FALSE(black(*field->myRole));
    EXPECT_TRUE(blackBuffs().empty());

    // The room (while no city is active): its figures, its own figure and
    // the room key index2.
    field->clear();
    auto room = std::make_shared<FbSceneMediator>();
    rt::Facade::getInstance().registerMediator(room);
    room->setInScene(true);
    auto figure = [&](int mount, double x, const std::string& key) {
        auto vo = std::make_shared<GeneralVO>();
        vo->mountId = mount;
        vo->index2 = key;
        vo->index = "city-" + key;
        auto r = Role::create<Role>("LF_1", vo);
        r->setPosition(x, 300);
        room->addRole(r);
        return r;
    };
    auto walker = figure(9, 400, "r9");
    auto own = figure(2, 500, "r1");
    auto far = figure(1, 700, "r2");
    room->myRole = own;
    takeOff(walker);
    EXPECT_TRUE(black(*own));
    EXPECT_FALSE(black(*far));
    EXPECT_EQ(blackBuffs(), (std::vector<nettest::Bytes>{{0x02, 0x00, 'r', '9'}}));
}

TEST_F(Extras, RestingCountsOverTheCommanderInTheCityOnly) {
    enterCity();
    auto rest = city->myRole->restComponent();
    ASSERT_TRUE(rest) << "restSkin of mainUISwf";
    auto skin = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rest->getChildAt(0));
    ASSERT_TRUE(skin);
    auto timeLabel = std::dynamic_pointer_cast<rt::TextField>(skin->getChildByName("timeLabel"));
    auto expLabel = std::dynamic_pointer_cast<rt::TextField>(skin->getChildByName("expLabel"));
    ASSERT_TRUE(timeLabel && expLabel);
    EXPECT_FALSE(rest->visible());

    reply(360, PacketBytes().boolean(true));
    EXPECT_TRUE(rest->visible());
    EXPECT_EQ(timeLabel->text(), line(797, "00:00:00"));
    EXPECT_EQ(expLabel->text(), line(798, "0"));
    advance(60000);
    EXPECT_EQ(timeLabel->text(), line(797, "00:01:00"));
    reply(389, PacketBytes().i32(5));
    reply(389, PacketBytes().i32(7));
    EXPECT_EQ(expLabel->text(), line(798, "12"));
    reply(389, PacketBytes().i8(1));  // short: nothing changes
    EXPECT_EQ(rest->totalExp(), 12u);

    reply(360, PacketBytes().boolean(false));
    EXPECT_FALSE(rest->visible());
    reply(360, PacketBytes().boolean(true));
    EXPECT_EQ(timeLabel->text(), line(797, "00:00:00")) << "a new rest counts from 0";
    EXPECT_EQ(expLabel->text(), line(798, "0"));

    // In a field the packets change nothing.
    enterField();
    auto fieldRest = field->myRole->restComponent();
    ASSERT_TRUE(fieldRest);
    reply(360, PacketBytes().boolean(true));
    reply(389, PacketBytes().i32(9));
    EXPECT_FALSE(fieldRest->visible());
    EXPECT_EQ(fieldRest->totalExp(), 0u);
}

}  // namespace
}  // namespace scenestest
