/*
 * Checks what the static XML lookup classes return for known rows of the test tables, and how they
 * behave on a miss. A miss can show in the return value, as null, an empty list or a default, and
 * in the texts gathered by the shared `notices` member. Those texts pile up in call order, so the
 * tests compare the list at chosen points and clear it where a new group of calls starts. Expected
 * numbers and names mirror the table rows, so changing a row means changing the checks here too.
 */
#include <gtest/gtest.h>

#include "GameDataFixture.h"
#include "VO/FuncVO.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralLook.h"
#include "VO/GeneralNpc.h"
#include "VO/GeneralPlace.h"
#include "VO/GeneralTip.h"
#include "VO/SceneBgType.h"
#include "xmlUtils/CityXmlUtild.h"
#include "xmlUtils/FieldXmlUtild.h"
#include "xmlUtils/MapPageXmlUtild.h"
#include "xmlUtils/MapSystemXmlUtil.h"
#include "xmlUtils/MilitaryRankUtild.h"
#include "xmlUtils/NpcFuncXmlUtild.h"
#include "xmlUtils/SenceNpcXmlUtild.h"
#include "xmlUtils/TreasureXmlUtil.h"

// Gates, cities, map pages, unlock markers, treasures, scene NPCs and their
// menus, military ranks (tests/client/gamedata/fixtures/config).
class WorldCatalogues : public FixtureRoot {
protected:
    // Gathers miss texts while a test runs. texts() can be cleared midway, and an empty list after
    // a lookup proves that the lookup stayed silent, which its return value alone can't show.
    MissNotices notices;
    using Texts = std::vector<std::string>;
};

namespace {
// Reduces a gate list to its ids in list order, so one comparison checks membership, count and
// order together. The pointers are dereferenced unchecked, so the list must hold no null.
std::vector<uint32_t> idsOf(const std::vector<FieldVOPtr>& gates) {
    std::vector<uint32_t> ids;
    for (const auto& gate : gates) ids.push_back(gate->id);
    return ids;
}
}  // namespace

TEST_F(WorldCatalogues, GateRecord) {
    auto gate = FieldXmlUtild::createFieldById(1);
    ASSERT_TRUE(gate);
    EXPECT_EQ(gate->id, 1u);
    EXPECT_EQ(gate->name, "前线");
    EXPECT_EQ(gate->img, 3u);
    EXPECT_EQ(gate->fatherNote, "-1");
    EXPECT_EQ(gate->area, 1);
    EXPECT_EQ(gate->page, 1);
    EXPECT_EQ(gate->diffcult, 1);
    EXPECT_EQ(gate->posX, 100) << "gate-map positions are not scaled";
    EXPECT_EQ(gate->posY, 200);
    EXPECT_EQ(gate->lv, "1-5");
    EXPECT_EQ(gate->miniMapBg, "mm1");
    EXPECT_EQ(gate->autoFightCount, 3);
    EXPECT_EQ(gate->monsterNum1, 5u);
    EXPECT_EQ(gate->monsterNum2, 8u);
    EXPECT_EQ(gate->doubleAwardGold, 20);
    EXPECT_TRUE(gate->isLive);
    EXPECT_EQ(gate->itemDesc, "<b>掉落</b>");
    EXPECT_EQ(gate->teamDesc, "组队");
    EXPECT_EQ(gate->joinTimeDesc, "10:00-12:00;20:00-22:00");
    EXPECT_EQ(gate->musicUrl, "field1");
    EXPECT_EQ(gate->picID, 7);
    EXPECT_TRUE(gate->hasHero);
    // The parentheses around the braced list keep the macro from splitting it at the comma; a list
    // with one entry needs none.
    EXPECT_EQ(gate->npcId, (std::vector<int32_t>{7, 8}));
    // An ASSERT, because the next lines index item[0]. Of the three pieces only 1001:5 survives,
    // giving id 1001 with a stack of 5.
    ASSERT_EQ(gate->item.size(), 1u) << "1001:5,,99999:1: the empty entry and the unknown id are skipped";
    EXPECT_EQ(gate->item[0]->id, 1001);
    EXPECT_EQ(gate->item[0]->currentStack, 5);
    // Run-time fields start as the record defines them.
    EXPECT_EQ(gate->mode, 0u);
    EXPECT_EQ(gate->state, 0);
    EXPECT_EQ(gate->fightTimes, 1);
    EXPECT_EQ(gate->equipTypeIndex, -1);
    EXPECT_TRUE(gate->refushTime.empty());
    EXPECT_TRUE(gate->monsters.empty());

    // Both records are alive at once, so a shared cached object would show the new state 2 through
    // `gate` as well.
    auto again = FieldXmlUtild::createFieldById(1);
    again->state = 2;
    EXPECT_EQ(gate->state, 0) << "every call builds a new record";

    auto valley = FieldXmlUtild::createFieldById(2);
    EXPECT_FALSE(valley->isLive);
    EXPECT_FALSE(valley->hasHero);
    EXPECT_EQ(valley->pokerID, 12);
    EXPECT_EQ(valley->pokerDesc, "[b]扑克[/b]") << "used as written";
    EXPECT_TRUE(valley->npcId.empty());
    EXPECT_TRUE(valley->item.empty());
    auto coast = FieldXmlUtild::createFieldById(6);
    EXPECT_TRUE(coast->npcId.empty()) << "a row without the npc column";
    ASSERT_EQ(coast->item.size(), 1u);
    EXPECT_EQ(coast->item[0]->currentStack, 2);
    // Checked last so that it covers every lookup above, including gate 1, whose unknown item
    // 99999 is dropped without a text.
    EXPECT_TRUE(notices.texts().empty());
}

TEST_F(WorldCatalogues, PagesHeroGatesAndMisses) {
    // The arguments are area, then page: gate 5 has area 1 and page 2, so it comes from
    // createPage(1, 2). Gate 3, found below through its father, appears in none of these lists.
    EXPECT_EQ(idsOf(FieldXmlUtild::createPage(1, 1)), (std::vector<uint32_t>{1, 2, 4})) << "no hero gate";
    EXPECT_EQ(idsOf(FieldXmlUtild::createPage(1, 2)), std::vector<uint32_t>{5});
    EXPECT_TRUE(FieldXmlUtild::createPage(3, 1).empty());
    EXPECT_EQ(idsOf(FieldXmlUtild::createAreaById(1)), (std::vector<uint32_t>{1, 2, 4, 5}));

    auto hero = FieldXmlUtild::createFieldByFatherID(1);
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->id, 3u);
    EXPECT_EQ(hero->diffcult, 5);
    EXPECT_EQ(FieldXmlUtild::createFieldByFatherID(1)->id, 3u) << "the remembered row";
    // Stands before the failing call, so the single text expected afterwards can only come from
    // father id 2.
    EXPECT_TRUE(notices.texts().empty());
    EXPECT_FALSE(FieldXmlUtild::createFieldByFatherID(2)) << "the branch gate's \"1,2\" is not the number 2";
    EXPECT_EQ(notices.texts(), Texts{"在配置文件没有找到id为2的野外"});

    // Without this the id 2 text would still be in the list and break both comparisons below.
    notices.texts().clear();
    EXPECT_EQ(FieldXmlUtild::getNoteNameById(5), "高地");
    EXPECT_EQ(FieldXmlUtild::getNoteAreaById(5), 1);
    EXPECT_EQ(FieldXmlUtild::getNotePageById(5), 2);
    EXPECT_EQ(FieldXmlUtild::getAreaAndPageById(6), std::make_optional(std::make_pair(2, 1)));
    // This lookup reports a miss through its empty optional alone, while the four lookups of id 77
    // below each add a text. The empty-list check has to stay between the two groups.
    EXPECT_FALSE(FieldXmlUtild::getAreaAndPageById(77));
    EXPECT_TRUE(notices.texts().empty());
    EXPECT_FALSE(FieldXmlUtild::createFieldById(77));
    EXPECT_EQ(FieldXmlUtild::getNoteNameById(77), "");
    EXPECT_EQ(FieldXmlUtild::getNoteAreaById(77), 0);
    EXPECT_EQ(FieldXmlUtild::getNotePageById(77), 0);
    // The count form of the vector constructor: four equal texts, one for each of the four calls
    // above. A repeated miss is reported again, not merged.
    EXPECT_EQ(notices.texts(), Texts(4, "在配置文件没有找到id为77的野外"));
}

TEST_F(WorldCatalogues, Cities) {
    auto city = CityXmlUtild::createCityById(101);
    ASSERT_TRUE(city);
    EXPECT_EQ(city->name, "东港");
    EXPECT_EQ(city->img, 1u);
    EXPECT_EQ(city->npcId, (std::vector<int32_t>{7, 8}));
    EXPECT_EQ(city->musicUrl, "city1");
    EXPECT_EQ(city->areaID, 1);
    // An empty column still yields one entry, 0, whereas the gate row without an npc column yields
    // an empty list. Code that walks a city's npcId has to expect that 0.
    EXPECT_EQ(CityXmlUtild::createCityById(102)->npcId, std::vector<int32_t>{0}) << "an empty npc column";
    EXPECT_EQ(CityXmlUtild::createCityById(103)->npcId, (std::vector<int32_t>{9, 10}));
    ASSERT_EQ(CityXmlUtild::getAllCity().size(), 3u);
    EXPECT_EQ(CityXmlUtild::getAllCity()[2]->id, 103);

    EXPECT_EQ(CityXmlUtild::getCityByNpcId(8)->id, 101);
    EXPECT_EQ(CityXmlUtild::getCityByNpcId(10)->id, 103) << "pieces compare as whole numbers";
    EXPECT_EQ(CityXmlUtild::getCityByArea(2)->id, 102) << "the first city of the area";
    EXPECT_FALSE(CityXmlUtild::getCityByNpcId(55));
    // Has to come before the two misses below, which do add texts.
    EXPECT_TRUE(notices.texts().empty()) << "getCityByNpcId misses silently";

    EXPECT_FALSE(CityXmlUtild::getCityByArea(9));
    EXPECT_FALSE(CityXmlUtild::createCityById(999));
    EXPECT_EQ(notices.texts(), (Texts{"在配置文件没有找到id为9的场景", "在配置文件没有找到id为999的场景"}));
    EXPECT_STREQ(SceneBgType::CITY, "cityScene");
    EXPECT_STREQ(SceneBgType::FIELD, "fieldScene");
}

TEST_F(WorldCatalogues, MapPagesAndUnlockMarkers) {
    EXPECT_EQ(MapPageXmlUtild::getMapPageName(1, 1), "第一章");
    // Misses on map pages fall back to defaults instead of notices: fixed texts for name and
    // description, 1 for the image, 0 for the highest page and an empty reward list.
    EXPECT_EQ(MapPageXmlUtild::getMapPageName(3, 1), "没有找到名字");
    const auto reward = MapPageXmlUtild::getMapPageReward(1, 1);
    ASSERT_EQ(reward.size(), 2u);
    EXPECT_EQ(reward[1]->id, 1002);
    EXPECT_EQ(reward[1]->currentStack, 3);
    EXPECT_TRUE(MapPageXmlUtild::getMapPageReward(1, 2).empty());
    EXPECT_TRUE(MapPageXmlUtild::getMapPageReward(2, 1).empty()) << "an unknown item";
    EXPECT_TRUE(MapPageXmlUtild::getMapPageReward(9, 9).empty());
    EXPECT_EQ(MapPageXmlUtild::getMaxPageByArea(1), 2u);
    EXPECT_EQ(MapPageXmlUtild::getMaxPageByArea(5), 0u);
    EXPECT_EQ(MapPageXmlUtild::getMapPageImg(1, 1), 5);
    // An empty img reads as 0, but a missing row gives 1, so a result of 1 doesn't prove that the
    // page exists.
    EXPECT_EQ(MapPageXmlUtild::getMapPageImg(1, 2), 0) << "a row with an empty img";
    EXPECT_EQ(MapPageXmlUtild::getMapPageImg(9, 9), 1);
    EXPECT_EQ(MapPageXmlUtild::getMapPageDesc(1, 1), "描述一");
    EXPECT_EQ(MapPageXmlUtild::getMapPageDesc(9, 9), "没有找到描述");

    auto shop = MapSystemXmlUtil::getSystemById(1);
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->name, "<b>商城</b>");
    EXPECT_EQ(shop->sPic, 3);
    EXPECT_EQ(shop->iPic, 4);
    EXPECT_EQ(shop->px, 10);
    EXPECT_EQ(shop->py, 20);
    EXPECT_EQ(shop->nGate, 2);
    EXPECT_EQ(shop->tip, "<i>提示</i>");
    EXPECT_EQ(shop->talk, "<b>开启</b>");
    EXPECT_EQ(shop->needDesc, "<b>通关</b>");
    EXPECT_TRUE(shop->isShow);
    EXPECT_TRUE(shop->simple);
    EXPECT_FALSE(MapSystemXmlUtil::getSystemById(3)->isShow) << "isShow 2 is not 1";
    EXPECT_FALSE(MapSystemXmlUtil::getSystemById(9));
    EXPECT_EQ(MapSystemXmlUtil::getAllSystem().size(), 3u);
    // The chapter list isn't filtered by isShow: marker 3, whose flag is false, is still its
    // second entry, so hiding it is left to the caller.
    const auto chapter = MapSystemXmlUtil::getAreaChapterSystem(1, 1);
    ASSERT_EQ(chapter.size(), 2u);
    EXPECT_EQ(chapter[1]->id, 3);
    // A default-built row gives null, not a marker with default fields.
    EXPECT_FALSE(MapSystemXmlUtil::read(TxtRow()));
    EXPECT_TRUE(notices.texts().empty());
}

TEST_F(WorldCatalogues, TreasurePositionsAreScaled) {
    struct Case {
        uint32_t id;
        int32_t x, y;
    };
    // 1000 x 0.74 = 740, 500 -> 370; -1 -> -0.74 -> 0; 1351 -> 999.74 -> 999;
    // -2 -> -1.48 -> -1 (a chest without a fixed spot).
    for (const Case& c : {Case{1, 740, 370}, Case{2, 0, 999}, Case{3, -1, -1}}) {
        auto chest = TreasureXmlUtil::createTreasureById(c.id);
        ASSERT_TRUE(chest) << c.id;
        // Scaled positions are cut toward zero. Rounding would turn 999.74 into 1000, and flooring
        // would turn -0.74 into -1, the value for a chest without a fixed spot. That is why the
        // table needs -2, not -1, to end up at -1.
        EXPECT_EQ(chest->x, c.x) << c.id;
        EXPECT_EQ(chest->y, c.y) << c.id;
    }
    auto chest = TreasureXmlUtil::createTreasureById(1);
    EXPECT_EQ(chest->desc, "<b>宝箱</b>");
    EXPECT_EQ(chest->name, "<i>木箱</i>");
    EXPECT_EQ(chest->propId, 1001);
    EXPECT_EQ(chest->skinID, 2);
    EXPECT_EQ(chest->openType, 0);
    EXPECT_FALSE(TreasureXmlUtil::createTreasureById(9));
    EXPECT_EQ(notices.texts(), Texts{"在配置文件没有找到id为9的宝箱"});
}

TEST_F(WorldCatalogues, NpcRowsBySceneWithFallback) {
    // The second argument is the scene, which picks between the rows that share id 5: scene 2
    // gives this one, and leaving it out means scene 0.
    auto five = SenceNpcXmlUtild::createNpcById(5, 2);
    ASSERT_TRUE(five);
    EXPECT_EQ(coreOf(*five).gtype, 1);
    EXPECT_EQ(coreOf(*five).id, 5);
    EXPECT_EQ(coreOf(*five).name, "城二老五");
    EXPECT_EQ(npcOf(*five).npcFunImgId, 1);
    EXPECT_EQ(lookOf(*five).hImg, 10);
    EXPECT_EQ(placeOf(*five).x, 100) << "table units; the scenes scale them";
    EXPECT_EQ(placeOf(*five).y, 200);
    EXPECT_EQ(skinIdOf(*five), 51);
    EXPECT_EQ(tipOf(*five).desc, "描述");
    EXPECT_EQ(tipOf(*five).talk, "[b]你好[/b]") << "the NPC board converts it";
    EXPECT_EQ(npcOf(*five).gateId, 3);
    EXPECT_EQ(tipOf(*five).sceneTalk, (std::vector<std::string>{"早", "晚"}));
    ASSERT_EQ(npcOf(*five).funcs.size(), 1u);
    EXPECT_EQ(npcOf(*five).funcs[0]->id, 11);

    EXPECT_EQ(coreOf(*SenceNpcXmlUtild::createNpcById(5)).name, "野外老五")
        << "scene 0 takes the row with an empty cityId";
    EXPECT_TRUE(npcOf(*SenceNpcXmlUtild::createNpcById(5)).funcs.empty());
    // The name lookup is looser than the record lookup: it answers for NPC 7 in scene 3 without a
    // text, while createNpcById refuses the same pair below.
    EXPECT_EQ(*SenceNpcXmlUtild::getNpcName(7, 3), "老七甲");
    // Id 0 gives a name that is present but empty; the unknown id 99 below gives no name at all.
    EXPECT_EQ(*SenceNpcXmlUtild::getNpcName(0), "");
    // Ids 0 and -4 return null silently, unlike the unknown id 99, which adds a text.
    EXPECT_FALSE(SenceNpcXmlUtild::createNpcById(0));
    EXPECT_FALSE(SenceNpcXmlUtild::createNpcById(-4));
    EXPECT_TRUE(notices.texts().empty());

    // When the scene has no row of its own, the id alone decides and must match a single row. NPC
    // 5 has two, so the result is null with a text; NPC 8 has one, so scene 3 receives it.
    EXPECT_FALSE(SenceNpcXmlUtild::createNpcById(5, 3)) << "no row for scene 3, two rows by id";
    EXPECT_FALSE(SenceNpcXmlUtild::createNpcById(6, 2));
    EXPECT_FALSE(SenceNpcXmlUtild::createNpcById(7, 3));
    EXPECT_FALSE(SenceNpcXmlUtild::createNpcById(99));
    EXPECT_FALSE(SenceNpcXmlUtild::getNpcName(99));
    EXPECT_EQ(coreOf(*SenceNpcXmlUtild::createNpcById(8, 3)).name, "老八") << "the one row of the NPC";
    // Five texts come from the five failed lookups. The sixth comes from the successful one: NPC 8
    // lists function 12, which has no row, and building the record reports that.
    EXPECT_EQ(notices.texts(), (Texts{"配置文件id为5的NPC标志编号错误", "配置文件id为6的NPC标志编号错误",
                                      "配置文件id为7的NPC标志编号错误", "在配置文件没有找到id为99的NPC",
                                      "在配置文件没有找到id为99的NPC", "在配置文件没有找到id为12的功能"}));

    // Portrait frames: bIcon 10 -> 2, 4 -> 0 (not in 3, 10, 7), 7 -> 3; no row -> -1.
    EXPECT_EQ(SenceNpcXmlUtild::getNpcImgId(5), 2) << "the first row of the id";
    // The frame is the 1-based place of the icon in 3, 10, 7. So 0 means an icon outside that
    // list, while -1 means that the NPC has no row.
    EXPECT_EQ(SenceNpcXmlUtild::getNpcImgId(7), 0);
    EXPECT_EQ(SenceNpcXmlUtild::getNpcImgId(8), 3);
    EXPECT_EQ(SenceNpcXmlUtild::getNpcImgId(6), 1);
    EXPECT_EQ(SenceNpcXmlUtild::getNpcImgId(99), -1);
}

TEST_F(WorldCatalogues, NpcMenuEntries) {
    auto eight = SenceNpcXmlUtild::createNpcById(8, 2);
    ASSERT_TRUE(eight);
    ASSERT_EQ(npcOf(*eight).funcs.size(), 1u) << "func 11,0,12: 0 is skipped silently, 12 has no row";
    EXPECT_EQ(notices.texts(), Texts{"在配置文件没有找到id为12的功能"});

    // Refers into the record held by `eight`, which must stay alive while `shop` is used.
    const FuncVO& shop = *npcOf(*eight).funcs[0];
    EXPECT_EQ(shop.label(), "<u><b>商店</b></u>");
    EXPECT_EQ(shop.type, 1);
    EXPECT_EQ(shop.openIndex, 0);
    EXPECT_EQ(shop.args, (std::vector<std::string>{"3", "4"}));
    EXPECT_EQ(shop.data(), 11);
    // Function 13 carries one empty argument rather than none, so code that counts args sees 1.
    EXPECT_EQ(NpcFuncXmlUtild::createFuncById(13)->args, std::vector<std::string>{""});
    EXPECT_EQ(NpcFuncXmlUtild::createFuncById(13)->openIndex, 12);
    // Drops the function 12 text, so the final check speaks only for ids 0 and -1.
    notices.texts().clear();
    EXPECT_FALSE(NpcFuncXmlUtild::createFuncById(0));
    EXPECT_FALSE(NpcFuncXmlUtild::createFuncById(-1));
    EXPECT_TRUE(notices.texts().empty());
}

TEST_F(WorldCatalogues, MilitaryRanks) {
    const auto ranks = MilitaryRankUtild::getMilitaryRanks();
    ASSERT_EQ(ranks.size(), 2u);
    EXPECT_EQ(ranks[0]->name, "列兵");
    EXPECT_EQ(ranks[1]->img, 2u);
    EXPECT_EQ(ranks[1]->talent, 1u);
    EXPECT_EQ(ranks[1]->exploit, 500u);
    EXPECT_TRUE(ranks[1]->generals.empty());
    EXPECT_EQ(MilitaryRankUtild::getMilitaryRankByID(2)->name, "上士");
    // An unknown rank gives null without a text, unlike an unknown gate, city or treasure id.
    EXPECT_FALSE(MilitaryRankUtild::getMilitaryRankByID(9));
    EXPECT_TRUE(notices.texts().empty());
}
