// The room's actors: the own role and its followers, other players sorted
// by room type and roster (the enemy name escaped), removals, the line-up
// halos' numbering, the formation offer on walkable seats, the way back to
// the start after a defeat, the lookups, NPCs and guild statues, and the
// mount take-off's shadows.
#include "GameLogic/GameConst/EventConst/Fight.h"
#include "GameLogic/GameConst/EventConst/Scenes.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameMvc/Command/FightCommand/Net/R_FormationInfoCmd.h"
#include "GameMvc/Command/task/UpdataNpcTaskStateCmd.h"
#include "GameMvc/Mediator/Battlefield/ArmyFightRoomMode.h"
#include "GameMvc/Mediator/MainMediator.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "GameMvc/Proxy/task/TaskProxy.h"
#include "RoomFixture.h"
#include "VO/GeneralVO.h"
#include "VO/PlayerVO.h"
#include "VO/task/TaskVO.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/PointTool.h"
#include "view/Alert.h"
#include "view/AlertLayer.h"
#include "view/GameRoot.h"
#include "view/newScene/AiRole.h"
#include "view/newScene/HaloCell.h"
#include "view/newScene/NpcRole.h"

namespace scenestest {
namespace {

class RoomActors : public RoomTest {
protected:
    void enter(int32_t type, int32_t rType = 0) {
        auto r = roomOf(902, type, rType);
        r->isCorps = RoomVO::corpsType(type);
        r->roleX = 700;
        r->roleY = 360;
        enterRoom(1500, r);
        room->createMyRole(r);
    }
    static GeneralVOPtr general(const std::string& key, int32_t id, const std::string& name = "p") {
        auto g = std::make_shared<GeneralVO>();
        g->index2 = key;
        g->id = id;
        g->name = name;
        g->x = 400;
        g->y = 300;
        return g;
    }
    static TeamMemberVOPtr entry(const GeneralVOPtr& g) {
        auto m = std::make_shared<TeamMemberVO>();
        m->selfGeneral = g;
        return m;
    }
    // Nine rows, generals on the given seats.
    static std::vector<FormationRow> lineUp(const std::vector<std::pair<uint32_t, int32_t>>& seated) {
        std::vector<FormationRow> rows;
        for (uint32_t seat = 9; seat-- > 0;) {  // out of order on purpose
            FormationRow row{seat, nullptr};
            for (const auto& [s, id] : seated)
                if (s == seat) row.general = general("g" + std::to_string(id), id);
            rows.push_back(row);
        }
        return rows;
    }
    std::vector<int> numbers() const {
        std::vector<int> out(9, 0);
        for (const auto& cell : room->haloCells())
            if (cell->canShowNum()) out[cell->seatIndex] = cell->attackSortNum();
        return out;
    }
};

TEST_F(RoomActors, TheOwnRoleStandsAtTheStartAndFollowersComeOnlyOutsideWaitingRooms) {
    enter(4);
    ASSERT_TRUE(room->myRole);
    EXPECT_EQ(room->myRole->position(), (rt::Point{700, 360}));
    EXPECT_EQ(room->myRole->state, 0);
    EXPECT_EQ(room->cx, 700);
    EXPECT_EQ(room->myRole->aStar != nullptr, true);
    room->addMyHero(general("h1", 11));
    ASSERT_EQ(room->heros.size(), 1u);
    EXPECT_EQ(room->heros[0]->position(), room->myRole->position());
    room->ready = true;
    room->addMyHero(general("h2", 12));
    EXPECT_EQ(room->heros[1]->AiState, 5) << "joins the line-up under way";
    EXPECT_TRUE(room->heros[1]->readyFight);
    room->removeMyHero(11);
    EXPECT_EQ(room->heros.size(), 1u);
    EXPECT_EQ(std::count(room->players.begin(), room->players.end(), room->heros[0]), 1);
    EXPECT_EQ(room->players.size(), 2u);

    enter(4, 1);  // a waiting room
    room->heros.clear();
    room->addMyHero(general("h3", 13));
    EXPECT_TRUE(room->heros.empty());
}

// The room-type table and the roster rule: (type, corps, roster side) →
// enemy list, team-mate list.
TEST_F(RoomActors, OtherPlayersAreSortedByRoomTypeAndRoster) {
    generals->selfGeneral()->armyGroup = "ours";
    const struct {
        int32_t type;
        std::string corps;
        int roster;  // 0 none, 1 own side, 2 other side
        bool enemy, mate;
    } cases[] = {
        {12, "", 0, true, false}, {20, "", 0, true, false},       {10, "", 0, false, true},
        {18, "", 0, false, true}, {14, "theirs", 0, true, false}, {15, "ours", 0, false, true},
        {4, "", 0, false, false}, {4, "", 1, false, true},        {4, "", 2, true, false},
        {12, "", 2, true, false}, {5, "", 2, true, false},
    };
    for (const auto& c : cases) {
        roster->uinit();
        enter(c.type);
        auto g = general("p2", 50, "a<b>");
        g->armyGroup = c.corps;
        if (c.roster == 1) roster->addMember(entry(g));
        if (c.roster == 2) roster->addEnmiter(entry(g));
        room->addOtherRole(g);
        const auto role = room->getRoleByIndex("p2");
        ASSERT_TRUE(role) << c.type;
        EXPECT_EQ(room->enmiterRoles.size(), c.enemy ? 1u : 0u) << "type " << c.type << " roster " << c.roster;
        EXPECT_EQ(room->teamOtherRoles.size(), c.mate ? 1u : 0u) << "type " << c.type << " roster " << c.roster;
        if (c.roster == 2) {
            EXPECT_EQ(role->roleText().find("<b>"), std::string::npos) << "the server's name is escaped";
        }
    }
    // The toggle hides and shows every team-mate.
    enter(10);
    room->addOtherRole(general("m1", 61));
    room->teamerShowState(false);
    EXPECT_FALSE(room->teamOtherRoles[0]->visible());
    room->teamerShowState(true);
    EXPECT_TRUE(room->teamOtherRoles[0]->visible());
}

// The modes' lines on the figures, each in its own room only: the flag
// battle's side lines once its game started, the corps battle's carried
// resource and its enemies' corps colour.
TEST_F(RoomActors, TheModesLinesOnFiguresShowInTheirRoomsOnly) {
    const auto plain = [](const std::string& html) {
        rt::TextField field;
        field.setHtmlText(html);
        return field.text();
    };
    roster->selfTeam = 1;
    const std::string ownSide = plain(roster->myTeamStr()), otherSide = plain(roster->enminerTeamStr());
    std::string carried = ClientText::get(FbSceneMediator::TEXT_RESOURCE);
    if (auto at = carried.find("{xx}"); at != std::string::npos) carried.replace(at, 4, "3");
    carried = plain(carried);
    const uint32_t usualColour = Role::create<Role>("LF_1", general("x", 1))->guildLine()->textColor();
    const struct {
        int32_t type;
        bool started;
        std::string own, enemy, mate;
        bool enemyColour;
    } cases[] = {
        {RoomVO::PVP_RESOURCE_FIGHT, true, ownSide, otherSide, ownSide, false},
        {RoomVO::PVP_RESOURCE_FIGHT, false, "", "", "", false},
        {RoomVO::ARMY_FIGHT, true, "", carried, carried, true},
        {RoomVO::MESS_FIGHT, true, "", "", "", false},
        {RoomVO::WORLD_BOSS, true, "", "", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        roster->uinit();
        roster->selfTeam = 1;
        roster->gameStart = c.started;
        auto enemy = general("e1", 71), mate = general("m1", 72);
        auto enemyEntry = entry(enemy), mateEntry = entry(mate);
        enemyEntry->resource = mateEntry->resource = 3;
        roster->addEnmiter(enemyEntry);
        roster->addMember(mateEntry);
        enter(c.type);
        room->addOtherRole(enemy);
        room->addOtherRole(mate);
        EXPECT_EQ(room->myRole->descLine()->text(), c.own);
        EXPECT_EQ(room->getRoleByIndex("e1")->descLine()->text(), c.enemy);
        EXPECT_EQ(room->getRoleByIndex("m1")->descLine()->text(), c.mate);
        EXPECT_EQ(room->getRoleByIndex("e1")->guildLine()->textColor(),
                  c.enemyColour ? ArmyFightRoomMode::ENEMY_CORPS_COLOUR : usualColour);
        EXPECT_EQ(room->getRoleByIndex("m1")->guildLine()->textColor(), usualColour);
    }
}

TEST_F(RoomActors, ALeavingPlayerTakesItsCarriedHeroesAlong) {
    enter(12);
    room->addOtherRole(general("p2", 50));
    auto p2 = room->getRoleByIndex("p2");
    auto carried = room->createRole(general("p2x", 51), true);
    p2->heros.push_back(carried);
    const size_t before = room->roles.size();
    room->removeOtherRole("p2");
    EXPECT_EQ(room->roles.size(), before - 2);
    EXPECT_TRUE(room->enmiterRoles.empty());
    EXPECT_FALSE(room->getRoleByIndex("p2"));
    EXPECT_FALSE(carried->parent());
    room->removeOtherRole("nobody");  // nothing
}

TEST_F(RoomActors, HalosNumberOccupiedSeatsInSeatOrder) {
    enter(4);
    room->initHalo(lineUp({{7, 3}, {0, 1}, {4, 2}}));
    EXPECT_EQ(room->haloCells().size(), 9u);
    EXPECT_EQ(numbers(), (std::vector<int>{1, 0, 0, 0, 2, 0, 0, 3, 0}));
    EXPECT_FALSE(room->haloVisible());
    room->updataHalo(lineUp({{7, 3}, {0, 1}, {8, 2}}));  // seat 4 moves to 8
    EXPECT_EQ(numbers(), (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 2, 3}));
    auto fewer = lineUp({{0, 1}});
    fewer.resize(3);  // seats 8, 7, 6 only
    room->updataHalo(fewer);
    EXPECT_EQ(room->haloCells().size(), 3u) << "cells of seats no longer listed go";
}

TEST_F(RoomActors, TheFormationOfferNeedsWalkableSeatsAndSeatedFollowers) {
    enter(4);
    generals->selfGeneral()->id = 1001;
    auto rows = lineUp({{4, 1001}, {1, 11}});
    room->initHalo(rows);
    room->addMyHero(general("h1", 11));
    recorder->clear();
    room->updataFormation();
    EXPECT_TRUE(recorder->named(EventConst::FORMATION_INIT.name).empty()) << "the follower is not on its seat";
    room->heros[0]->AiState = 4;
    room->updataFormation();
    ASSERT_EQ(recorder->named(EventConst::FORMATION_INIT.name).size(), 1u);
    const auto* body = recorder->named(EventConst::FORMATION_INIT.name)[0]->body(EventConst::FORMATION_INIT);
    ASSERT_EQ(body->roleArr.size(), 2u);
    EXPECT_EQ(body->roleArr.back(), room->myRole);
    EXPECT_EQ(body->haloArr.size(), 9u);
    EXPECT_EQ(body->lineupCellStartPoint, (rt::Point{room->haloContainer()->x(), room->haloContainer()->y()}));
    EXPECT_TRUE(room->haloVisible()) << "type 4 shows its halos";

    // At the mask's edge a seat falls outside: no offer.
    room->myRole->setPosition(32, 245);
    recorder->clear();
    room->updataFormation();
    EXPECT_TRUE(recorder->named(EventConst::FORMATION_INIT.name).empty());

    // A type whose halos stay hidden still makes the offer.
    enter(12);
    room->initHalo(rows);
    recorder->clear();
    room->updataFormation();
    EXPECT_EQ(recorder->named(EventConst::FORMATION_INIT.name).size(), 1u);
    EXPECT_FALSE(room->haloVisible());
}

// By general id only the own party answers: another player or a monster
// whose record carries the same number is not one of the own generals.
// By key every figure on the actor layer answers, NPCs and monsters too.
TEST_F(RoomActors, LookupsFindTheOwnPartyByIdAndAnyFigureByKey) {
    enter(4);
    generals->selfGeneral()->id = 1001;
    room->addOtherRole(general("p2", 11));
    room->addMyHero(general("h1", 11));
    auto monster = general("m1", 11);
    monster->visible = true;
    room->addMonster({monster});
    EXPECT_EQ(room->getRoleById(1001), room->myRole);
    EXPECT_EQ(room->getRoleById(11), room->heros[0]);
    EXPECT_FALSE(room->getRoleById(50));
    EXPECT_EQ(room->getRoleByIndex("m1"), room->monsterRoles[0]);
    ASSERT_TRUE(room->getRoleByIndex("p2"));
    EXPECT_EQ(room->getRoleByIndex("p2")->role()->index2, "p2");
    EXPECT_FALSE(room->getRoleByIndex("nobody"));
    EXPECT_EQ(&room->allRoles(), &room->roles);
}

// The formation reply in a room: an id the roster lacks raises the alert
// in every room; a guided room keeps its halos, and nothing after them (the
// tutorial's drag step) follows the reply there.
TEST_F(RoomActors, TheFormationReplyStopsAtAGuidedRoomAfterTheAlert) {
    class Root : public GameRoot {
    public:
        Root() { addLayers(); }
    };
    auto& f = rt::Facade::getInstance();
    auto root = rt::make<Root>();
    stage->addChild(root);
    f.registerMediator(std::make_shared<MainMediator>(MainMediator::NAME, root));
    bind<R_FormationInfoCmd>(PacketConst::FORMATION_INFO_R);
    generals->selfGeneral()->id = 1001;
    generals->setTeamGeneralArr(GeneralInfosProxy::GeneralList{generals->selfGeneral()});
    struct Case {
        int32_t roomType;
        bool guided;
    };
    const Case cases[] = {{4, false}, {2, true}, {16, true}, {7, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roomType);
        AlertLayer::reset();
        enter(c.roomType);
        room->setInScene(true);
        room->initHalo(lineUp({{4, 1001}}));
        ASSERT_EQ(room->haloCells().size(), 9u);
        // The tutorial waits on its formation drag step.
        auto guide = std::make_shared<TaskGuideProxy>();
        f.registerProxy(guide);
        auto step = std::make_shared<YoungGuideVO>();
        step->type = 99;
        guide->addStep(step, 0);
        guide->setRun(true);
        guide->setCurrentGuideID(20011);

        // The player on seat 5, an empty seat 9, a general the roster lacks on seat 1.
        reply(260, PacketBytes().i8(3).i8(5).i32(1001).i8(9).i32(-1).i8(1).i32(4242));
        auto alert = AlertLayer::last();
        ASSERT_TRUE(alert && alert->descText());
        EXPECT_EQ(alert->descText()->text(), "发送阵型时没有找到将领,id======4242");
        EXPECT_EQ(fights->formationArr.size(), 3u) << "stored in every room";
        EXPECT_EQ(room->haloCells().size(), c.guided ? 9u : 3u);
        EXPECT_EQ(guide->currentGuideID(), c.guided ? 20011 : 0);
    }
}

// The task marks reach the NPCs of a room as they reach those of the city.
TEST_F(RoomActors, TheTaskMarksReachTheRoomsNpcs) {
    bind<UpdataNpcTaskStateCmd>(EventConst::UPDATA_NPC_TASK_STATE);
    enter(18);
    room->setInScene(true);
    auto record = general("", 30001);
    record->setSkinId(30001);
    auto npc = room->createNpc(record);
    ASSERT_TRUE(npc);
    struct Case {
        const char* what;
        int32_t state;  // of a task that ends at the NPC
        int mark;
    };
    const Case cases[] = {
        {"complete: hand it in here", TaskVO::TASK_COMPLETE, 1},
        {"under way", TaskVO::TASK_PROGRESS, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto t = std::make_shared<TaskVO>();
        t->id = 700 + c.state;
        t->endNpc = 30001;
        t->state = c.state;
        auto tasks = std::make_shared<TaskProxy>();
        rt::Facade::getInstance().registerProxy(tasks);
        ASSERT_TRUE(tasks->addTask(t));
        rt::Facade::getInstance().send(EventConst::UPDATA_NPC_TASK_STATE);
        EXPECT_EQ(npc->taskState(), c.mark);
    }
}

TEST_F(RoomActors, NpcsAndGuildStatuesStandAmongTheSortedActors) {
    enter(18);
    auto npc = general("", 30001);
    npc->setSkinId(30001);
    npc->x = 900;
    npc->y = 520;
    auto made = room->createNpc(npc);
    ASSERT_TRUE(made);
    EXPECT_NEAR(made->x(), 666, 1e-9) << "table units x 0.74";
    EXPECT_NEAR(made->y(), 384.8, 1e-9);
    EXPECT_EQ(made->parent(), room->roleContainer().get());
    EXPECT_EQ(std::count(room->roles.begin(), room->roles.end(), made), 1);
    EXPECT_EQ(std::count(room->players.begin(), room->players.end(), made), 0) << "NPCs do not walk";
    ASSERT_EQ(room->npcs().size(), 1u);
    EXPECT_EQ(room->getNpcById(30001), made);
    EXPECT_FALSE(room->getNpcById(1));
    EXPECT_FALSE(room->createNpc(nullptr));

    auto statue = rt::make<rt::Sprite>();
    statue->setPosition(500, 470);  // in front of every figure
    room->createCorpsRoleCarve(statue);
    room->createCorpsRoleCarve(statue);
    EXPECT_EQ(std::count(room->roles.begin(), room->roles.end(), statue), 1) << "once";
    room->sortRoleLevel();
    const auto& layer = *room->roleContainer();
    EXPECT_GT(layer.getChildIndex(statue.get()), layer.getChildIndex(room->myRole.get()))
        << "lower on screen than the own role: drawn after it";
    EXPECT_GT(layer.getChildIndex(statue.get()), layer.getChildIndex(made.get()));
    room->removeCorpsRoleCarve(statue);
    EXPECT_FALSE(statue->parent());
    EXPECT_EQ(std::count(room->roles.begin(), room->roles.end(), statue), 0);
    room->removeCorpsRoleCarve(statue);  // not there: nothing
    room->removeCorpsRoleCarve(nullptr);
}

// A rider on a stronger mount takes off: every weaker figure strictly
// inside 237 x 89 of it turns black; the own role's blackening is told to
// the server (op 551 with the rider's key).
TEST_F(RoomActors, ATakeOffBlackensWeakerFiguresCloseByAndReportsTheOwnRole) {
    enter(4);
    requests();
    generals->selfGeneral()->mountId = 1;
    auto rider = general("rider", 60);
    rider->mountId = 9;
    rider->x = 700 + 236;
    rider->y = 360 + 88;
    room->addOtherRole(rider);
    auto edge = general("edge", 61);
    edge->mountId = 2;
    edge->x = 936 - 237;  // on the box's left edge: outside
    edge->y = 448;
    room->addOtherRole(edge);
    auto strong = general("strong", 62);
    strong->mountId = 9;  // not lower
    strong->x = 940;
    strong->y = 440;
    room->addOtherRole(strong);
    room->setRoleBlack(*room->getRoleByIndex("rider"));
    EXPECT_GT(room->myRole->blackEndTime(), 0);
    EXPECT_EQ(room->getRoleByIndex("edge")->blackEndTime(), 0);
    EXPECT_EQ(room->getRoleByIndex("strong")->blackEndTime(), 0);
    EXPECT_EQ(room->getRoleByIndex("rider")->blackEndTime(), 0);
    const auto sent = requests();
    const auto key = PacketBytes().text("rider").bytes();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].op, 551u);
    EXPECT_EQ(sent[0].body, key);

    // Far from the own role: others may blacken, the server hears nothing.
    room->myRole->removeBlack();
    room->myRole->setPosition(100, 300);
    room->setRoleBlack(*room->getRoleByIndex("rider"));
    EXPECT_EQ(room->myRole->blackEndTime(), 0);
    EXPECT_TRUE(requests().empty());
}

// The scenes' follower commands reach the room when it is the scene shown:
// a follower joins only in the room types that have followers, leaves in
// any, a skin change reaches the own party's figures, and the chat arrow
// walks while allowMove holds.
TEST_F(RoomActors, TheFollowerCommandsReachTheRoom) {
    auto& f = rt::Facade::getInstance();
    enter(4);
    ASSERT_TRUE(room->inScene());
    f.send(EventConst::ADD_HERO_ROLE, general("h1", 11));
    ASSERT_EQ(room->heros.size(), 1u);
    EXPECT_EQ(room->heros[0]->reference.lock(), room->myRole);
    const std::string before = room->heros[0]->url();
    auto reskinned = general("h1", 11);
    reskinned->setSkinId(20002);
    f.send(EventConst::UPDATA_ROLE_SKIN_EVENT, reskinned);
    EXPECT_NE(room->heros[0]->url(), before);
    EXPECT_EQ(room->heros[0]->role(), reskinned);
    f.send(EventConst::REMOVE_HERO_ROLE, int32_t(11));
    EXPECT_TRUE(room->heros.empty());

    for (int32_t type : {1, 2, 5, 9, 10, 12, 13, 14, 15, 16, 18, 20}) {
        enter(type);
        f.send(EventConst::ADD_HERO_ROLE, general("h2", 12));
        EXPECT_TRUE(room->heros.empty()) << "room type " << type << " has no followers";
    }

    enter(4);
    const int32_t camera = int32_t(room->scrollRect().x);
    f.send(EventConst::CHAT_BORDER_CLICK_EVENT, rt::Point{600, 400});
    EXPECT_EQ(room->tx, 600 + camera) << "a screen point";
    EXPECT_EQ(room->ty, 400);
    room->allowMove = false;
    f.send(EventConst::CHAT_BORDER_CLICK_EVENT, rt::Point{500, 300});
    EXPECT_EQ(room->tx, 600 + camera) << "refused while allowMove is false";
    room->allowMove = true;
}

TEST_F(RoomActors, RebirthPutsTheRoleAndItsHeroesBackAtTheStart) {
    enter(4);
    room->addMyHero(general("h1", 11));
    room->myRole->setPosition(1200, 400);
    room->heros[0]->setPosition(1100, 400);
    room->heros[0]->AiState = 7;
    room->rebirthHero();
    EXPECT_EQ(room->myRole->position(), (rt::Point{700, 360}));
    EXPECT_EQ(room->heros[0]->position(), room->myRole->position());
    EXPECT_EQ(room->heros[0]->AiState, 1);
    EXPECT_EQ(room->myRole->state, 0);
}

}  // namespace
}  // namespace scenestest

namespace scenestest {
namespace {

class RoomMonsters : public RoomTest {
protected:
    static GeneralVOPtr member(int32_t order, int32_t groupIndex, uint32_t seat, bool visible = true) {
        auto g = std::make_shared<GeneralVO>();
        g->indexOrder = order;
        g->groupIndex = groupIndex;
        g->seatID = seat;
        g->visible = visible;
        g->index2 = "m" + std::to_string(groupIndex) + "_" + std::to_string(seat);
        return g;
    }
    void enter(int32_t type) {
        auto r = roomOf(902, type);
        r->roleX = 300;
        r->roleY = 300;
        enterRoom(2000, r);
        room->createMyRole(r);
    }
};

TEST_F(RoomMonsters, GroupsStandAtTheirPointsWithSeatMarksOfTheFirstMember) {
    enter(4);
    room->addMonster({member(1, 7, 0), member(1, 7, 4)});
    ASSERT_EQ(room->monsterNum(), 2);
    const rt::Point at = FbSceneMediator::groupPoint(4, 1);
    EXPECT_EQ(at, (rt::Point{1295, 303}));
    EXPECT_EQ(FbSceneMediator::groupPoint(1, 0), (rt::Point{666, 303}));
    EXPECT_EQ(room->monsterRoles[0]->position(),
              (rt::Point{at.x + PointTool::R_Points[0].x, at.y + PointTool::R_Points[0].y}));
    EXPECT_EQ(room->monsterStands()[1]->parent(), room->mHaloContainer().get());
    EXPECT_EQ(room->monsterRoles[0]->skin() ? room->monsterRoles[0]->skin()->scaleX() : -1, -1)
        << "right of the own role it faces left";

    // An invisible first member: no actor, no seat marks.
    room->addMonster({member(0, 8, 0, false), member(0, 8, 1)});
    EXPECT_EQ(room->monsterNum(), 3);
    EXPECT_FALSE(room->monsterStands()[0]->parent());
    // A group order with no place is left out.
    room->addMonster({member(3, 9, 0)});
    EXPECT_EQ(room->monsterNum(), 3);

    EXPECT_EQ(room->getMonsterByGroupIndex(7).size(), 2u);
    room->removeMonsterByGroupIndex(7);
    EXPECT_EQ(room->monsterNum(), 1);
    EXPECT_FALSE(room->monsterStands()[1]->parent());
    room->removeMonsterByIndex2("m8_1");
    EXPECT_EQ(room->monsterNum(), 0);
    room->addMonster({member(2, 5, 0)});
    room->removeAllMonster();
    EXPECT_EQ(room->monsterNum(), 0);
    EXPECT_EQ(room->roles.size(), 1u) << "only the own role is left";
}

TEST_F(RoomMonsters, WorldBossMonstersHideUntilTheFightBegins) {
    enter(10);
    room->addMonster({member(0, 1, 0)});
    EXPECT_FALSE(room->monsterRoles[0]->visible());
    room->showMonsters();
    EXPECT_TRUE(room->monsterRoles[0]->visible());
}

}  // namespace
}  // namespace scenestest
