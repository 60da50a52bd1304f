/*
 * Checks the room table and the event mode tables against fixture data, from raw columns to
 * finished records. Each test reads known rows field by field, including scaled coordinates,
 * converted markup and split lists, and then asks for ids that do not exist. The notices member
 * collects what the lookups report, so the tests also fix which misses are silent.
 */
#include <gtest/gtest.h>

#include "GameDataFixture.h"
#include "xmlUtils/BattleXmlUtild.h"
#include "xmlUtils/CorpsBoosInfoXmlUtild.h"
#include "xmlUtils/EnergyTransformCfgUtild.h"
#include "xmlUtils/GateRoomXmlUtild.h"
#include "xmlUtils/JackalCfgUtild.h"
#include "xmlUtils/LifeIslandMapXmlUtild.h"
#include "xmlUtils/ResourceBattleXmlUtild.h"
#include "xmlUtils/UndergroundMazeXmlUtild.h"

// Dungeon rooms and the tables of the timed event modes.
class EventCatalogues : public FixtureRoot {
protected:
    // Shared by all tests of the class; a lookup that starts or stops reporting a miss changes the
    // texts read from it.
    MissNotices notices;
};

TEST_F(EventCatalogues, RoomDoorsAndFlags) {
    auto entrance = GateRoomXmlUtild::getRoomDataById(1);
    ASSERT_TRUE(entrance);
    EXPECT_EQ(entrance->id, 1);
    EXPECT_EQ(entrance->name, "入口");
    EXPECT_EQ(entrance->gateId, 10);
    EXPECT_EQ(entrance->rType, 1);
    EXPECT_EQ(entrance->imgId, 5);
    EXPECT_EQ(entrance->musicUrl, "room1");
    EXPECT_EQ(entrance->mPoint, (rt::Point{-1, -1})) << "the mini-map point is not scaled";
    // Door 1 has type 0; door 2 at 1000,600 -> (740, 444 -> 375); door 3 of
    // type 5 at 100,200 -> (74, 148); door 4 is empty.
    ASSERT_EQ(entrance->doors.size(), 2u);
    // index is the door's number in the row, not its place in the list. Dropping doors 1 and 4
    // leaves numbers 2 and 3 at places 0 and 1, so a door has to be identified by index.
    EXPECT_EQ(entrance->doors[0]->index, 2);
    EXPECT_EQ(entrance->doors[0]->dType, 2);
    EXPECT_EQ(entrance->doors[0]->x, 740);
    EXPECT_EQ(entrance->doors[0]->y, 375);
    EXPECT_EQ(entrance->doors[1]->index, 3);
    EXPECT_EQ(entrance->doors[1]->dType, 5);
    EXPECT_EQ(entrance->doors[1]->x, 74);
    EXPECT_EQ(entrance->doors[1]->y, 148);
    // Doors start hidden, and the room starts as not entered; neither state is something the
    // lookup turns on.
    EXPECT_FALSE(entrance->doors[0]->visible);
    EXPECT_EQ(entrance->falgType, 0);
    EXPECT_EQ(entrance->flagPoint, (rt::Point{0, 0})) << "hasFlag 0 ignores the filled flag columns";
    EXPECT_EQ(entrance->flagDesc, "");
    EXPECT_EQ(entrance->flagTip, "");
    EXPECT_TRUE(entrance->npcIds.empty());
    EXPECT_TRUE(entrance->monsterIds.empty());
    EXPECT_FALSE(entrance->isIn);

    auto hall = GateRoomXmlUtild::getRoomDataById(2);
    EXPECT_EQ(hall->falgType, 2);
    EXPECT_EQ(hall->sourceFlag, 1);
    EXPECT_DOUBLE_EQ(hall->flagPoint.x, 74.74) << "101 x 0.74, fraction kept";
    // 51 x 0.74. Flag points keep their fraction, while door coordinates are cut to whole numbers,
    // so the two cannot share one conversion.
    EXPECT_DOUBLE_EQ(hall->flagPoint.y, 37.74);
    EXPECT_EQ(hall->flagDesc, "<b>旗</b>");
    EXPECT_EQ(hall->flagTip, "<i>夺旗</i>");
    EXPECT_EQ(hall->npcIds, (std::vector<int32_t>{7, 8}));
    ASSERT_EQ(hall->doors.size(), 2u);
    EXPECT_EQ(hall->doors[1]->index, 4);
    // -7.4 becomes -7. Rounding down would give -8 and move the door by one pixel.
    EXPECT_EQ(hall->doors[1]->x, -7) << "-10 x 0.74 cut toward zero";
    EXPECT_EQ(hall->doors[1]->y, 0);

    EXPECT_EQ(GateRoomXmlUtild::getRoomNameById(2), "旗厅");
    // The name lookup returns an empty text without reporting; only getRoomDataById sends the
    // notice for id 9 checked at the end.
    EXPECT_EQ(GateRoomXmlUtild::getRoomNameById(9), "");
    EXPECT_EQ(GateRoomXmlUtild::getRoomsByGateId(10).size(), 2u);
    EXPECT_TRUE(notices.texts().empty());
    EXPECT_FALSE(GateRoomXmlUtild::getRoomDataById(9));
    EXPECT_EQ(notices.texts(), std::vector<std::string>{"在配置文件没有找到id为9的房间"});
}

TEST_F(EventCatalogues, CorpsMazeIslandsAndFortress) {
    for (int32_t id : {1, 2, 3}) EXPECT_TRUE(CorpsBoosInfoXmlUtild::createVoById(id)) << id;
    auto boss = CorpsBoosInfoXmlUtild::createVoById(1);
    EXPECT_EQ(boss->adore, 100);
    EXPECT_EQ(boss->cash, 50);
    EXPECT_EQ(boss->name, "铁甲");
    EXPECT_EQ(boss->type, 1);
    EXPECT_EQ(boss->desc, "<b>一号</b>");
    // An unknown boss gives null in silence. The same holds for the unknown island and the unknown
    // stage below, as the notice list is empty at the end of the test.
    EXPECT_FALSE(CorpsBoosInfoXmlUtild::createVoById(4));

    const auto floors = UndergroundMazeXmlUtild::getAllmaze();
    ASSERT_EQ(floors.size(), 2u);
    EXPECT_EQ(floors[0]->ceil, 1);
    EXPECT_EQ(floors[0]->desc, "<b>一层</b>");

    const auto islands = LifeIslandMapXmlUtild::createAllIsland();
    ASSERT_EQ(islands.size(), 2u);
    EXPECT_EQ(islands[0]->talks, (std::vector<std::string>{"你好", "再见", "<b>宝藏</b>"}));
    EXPECT_EQ(islands[0]->exploit, 30);
    EXPECT_EQ(islands[0]->desc, "<b>小岛</b>");
    EXPECT_EQ(islands[0]->tip, "<i>占领</i>");
    EXPECT_EQ(LifeIslandMapXmlUtild::createIslandById(2)->name, "岛二");
    EXPECT_FALSE(LifeIslandMapXmlUtild::createIslandById(3));
    // A default-constructed row has no columns and must give null instead of a record full of
    // defaults.
    EXPECT_FALSE(LifeIslandMapXmlUtild::read(TxtRow()));

    const auto stages = JackalCfgUtild::getJackalList();
    ASSERT_EQ(stages.size(), 5u);
    // index is the position in the list, counted from 0, and is separate from the id that
    // getNameById takes, such as 13.
    for (size_t i = 0; i < stages.size(); ++i) EXPECT_EQ(stages[i]->index, static_cast<int32_t>(i));
    EXPECT_EQ(stages[0]->cost, 10);
    EXPECT_EQ(stages[0]->tipNormal, "可进");
    EXPECT_EQ(stages[0]->tipDisabled, "不可进");
    EXPECT_EQ(JackalCfgUtild::getNameById(13), std::optional<std::string>("三关"));
    // An absent optional keeps an unknown stage apart from a stage whose name is empty.
    EXPECT_FALSE(JackalCfgUtild::getNameById(99));
    EXPECT_TRUE(notices.texts().empty());
}

TEST_F(EventCatalogues, BattlefieldsSitesAndTechnology) {
    const auto battles = BattleXmlUtild::getBattleInfos();
    ASSERT_EQ(battles.size(), 2u);
    EXPECT_EQ(battles[0]->name, "<b>初阵</b>");
    EXPECT_EQ(battles[0]->pName, "<i>少尉</i>");
    EXPECT_EQ(battles[0]->tipDesc, "<b>说明</b>");
    EXPECT_EQ(battles[0]->img, "b1");
    EXPECT_EQ(battles[0]->tImg, "t1");
    EXPECT_EQ(battles[0]->pLevel, 10);
    // The battles form a chain through ids: the first names 2 as its successor and the second
    // names 1 as its predecessor. Both ends have to agree when rows are added.
    EXPECT_EQ(battles[0]->nextId, 2);
    EXPECT_EQ(battles[1]->previousId, 1);
    // desc is a number here; the explanatory text is held in tipDesc.
    EXPECT_EQ(battles[1]->desc, 3);
    EXPECT_EQ(battles[0]->status, 2);
    EXPECT_FALSE(battles[0]->isCurrent);

    const auto sites = ResourceBattleXmlUtild::getCopyInfos();
    ASSERT_EQ(sites.size(), 1u);
    EXPECT_EQ(sites[0]->name, "油田");
    EXPECT_EQ(sites[0]->passLevel, 30);
    EXPECT_EQ(sites[0]->passLevelName, "上校");
    EXPECT_EQ(sites[0]->needArmyGroupLevel, 3);
    EXPECT_EQ(sites[0]->openTime, "20:00-21:00");
    EXPECT_EQ(sites[0]->thumbnail, "th1");
    EXPECT_EQ(sites[0]->playType, 2);
    EXPECT_EQ(sites[0]->icon, "ic1");

    auto step = EnergyTransformCfgUtild::createTechnologyVO(3, 1);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->name, "一级");
    EXPECT_EQ(step->maxProgress, 100u);
    EXPECT_EQ(step->gateID, 2);
    EXPECT_EQ(step->isShow, 1);
    EXPECT_EQ(step->addPoint, (std::vector<std::string>{"1", "2"}));
    // Level -1 is the key of the award row, not a failed value, so it has to pass through the
    // lookup unchanged.
    auto award = EnergyTransformCfgUtild::createTechnologyVO(3, -1);
    ASSERT_TRUE(award) << "the final award row";
    EXPECT_EQ(award->name, "终奖");
    // level is unsigned, so the -1 of the award row is stored as 4294967295, which is 2 to the
    // power of 32 less one. Code that compares levels must expect this large value instead of a
    // negative one.
    EXPECT_EQ(award->level, 4294967295u);
    // Level 9 has no row; the result is null and the notice list stays empty.
    EXPECT_FALSE(EnergyTransformCfgUtild::createTechnologyVO(3, 9));
    EXPECT_TRUE(notices.texts().empty());
}
