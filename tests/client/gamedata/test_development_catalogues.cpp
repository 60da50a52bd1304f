// Development and equipment catalogues: grenades, zippos, mounts, gene
// transform, monster groups, training seats, statues, cells, combat power.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "CatalogueFixture.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralFight.h"
#include "VO/GeneralPlace.h"
#include "VO/GeneralTip.h"
#include "xmlUtils/CarveXmlUtild.h"
#include "xmlUtils/ForceValueXmlUtild.h"
#include "xmlUtils/ForgoingXmlUtild.h"
#include "xmlUtils/GenTipCfgUtild.h"
#include "xmlUtils/GrenadeXmlUtild.h"
#include "xmlUtils/GridUtild.h"
#include "xmlUtils/MasterGroupXmlUtild.h"
#include "xmlUtils/MountXmlUtild.h"
#include "xmlUtils/PotentialTreeXmlUtild.h"
#include "xmlUtils/TrainXmlUtild.h"
#include "xmlUtils/ZippoUtild.h"

using Texts = std::vector<std::string>;

// Adds no state of its own; the notices and trace members read by the tests below are inherited
// from CatalogueRoot.
class DevelopmentCatalogues : public CatalogueRoot {};

// Lookups that succeed run first, so the notice list can be checked as empty before the misses
// start filling it. The later tests in this file keep the same order, and a new miss has to go
// below the empty check.
TEST_F(DevelopmentCatalogues, GrenadePowderShellAndRowPositions) {
    auto plain = GrenadeXmlUtild::createPowderByIndex(1);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->img, "p1");
    EXPECT_EQ(plain->maxExp, 100u);
    EXPECT_EQ(plain->hurt, 120u) << "the number before the first colon";
    EXPECT_EQ(plain->effectID, 7u);
    EXPECT_EQ(plain->probability, 2500u);
    EXPECT_TRUE(plain->addEffectArr.empty());

    auto effects = GrenadeXmlUtild::createPowderByIndex(2);
    EXPECT_EQ(effects->hurt, 250u);
    // Fatal on purpose: entries 0 and 1 are indexed right after, which needs exactly this size to
    // hold.
    ASSERT_EQ(effects->addEffectArr.size(), 2u);
    EXPECT_EQ(effects->addEffectArr[0].desc, "<b>溅射</b>");
    EXPECT_EQ(effects->addEffectArr[0].img, "11");
    EXPECT_EQ(effects->addEffectArr[0].desc2, "<i>三级开启</i>");
    EXPECT_EQ(effects->addEffectArr[0].isOpen, "1");
    EXPECT_EQ(effects->addEffectArr[1].img, "12");
    EXPECT_EQ(effects->addEffectArr[1].desc2, "") << "a short entry has empty parts";
    EXPECT_EQ(effects->addEffectArr[1].isOpen, "");

    // Shell rows are written lv 2, 1, 3: lookups by level use lv, the
    // explosion picture and sound use the row position.
    EXPECT_EQ(GrenadeXmlUtild::createShellByIndex(1)->img, "11");
    EXPECT_EQ(GrenadeXmlUtild::createShellByIndex(1)->probability, 5000u);
    // Positions count from 1. Position 1 is the row with lv 2 and gives 12, while the lookup by
    // level 1 above finds the second row and gives 11. At position 3 the level and the position
    // coincide.
    EXPECT_EQ(GrenadeXmlUtild::getGrenadeImg(1), 12u);
    EXPECT_EQ(GrenadeXmlUtild::getGrenadeSound(1), "boom2");
    EXPECT_EQ(GrenadeXmlUtild::getGrenadeImg(3), 13u);
    EXPECT_EQ(GrenadeXmlUtild::getPowderLength(), 2u);
    EXPECT_EQ(GrenadeXmlUtild::getShellLength(), 3u);
    EXPECT_TRUE(notices.texts().empty());

    // Records that are not found come back null, whereas the picture and sound lookups return
    // usable defaults, 1 and "grenade1". Positions 0 and 4 lie just outside the three shell rows,
    // one on each side.
    EXPECT_FALSE(GrenadeXmlUtild::createPowderByIndex(3));
    EXPECT_FALSE(GrenadeXmlUtild::createShellByIndex(4));
    EXPECT_EQ(GrenadeXmlUtild::getGrenadeImg(4), 1u);
    EXPECT_EQ(GrenadeXmlUtild::getGrenadeImg(0), 1u);
    EXPECT_EQ(GrenadeXmlUtild::getGrenadeSound(0), "grenade1");
    // One text per miss, in call order. Level 4 appears twice because the shell record and the
    // picture both miss it, and level 0 twice because of the picture and the sound. The default
    // results therefore do not suppress the notice.
    EXPECT_EQ(notices.texts(), (Texts{"在配置文件没有找到等级为3的手雷", "在配置文件没有找到等级为4的手雷",
                                      "在配置文件没有找到等级为4的手雷", "在配置文件没有找到等级为0的手雷",
                                      "在配置文件没有找到等级为0的手雷"}));
}

TEST_F(DevelopmentCatalogues, ZippoLevelsAndFireSources) {
    auto tin = ZippoUtild::getZippoByID(1);
    ASSERT_TRUE(tin);
    EXPECT_EQ(tin->name, "铁皮");
    EXPECT_EQ(tin->mAttack, 1);
    EXPECT_EQ(tin->hp, 6);
    EXPECT_EQ(tin->img, 7);
    EXPECT_EQ(tin->quality, 1u);
    EXPECT_EQ(tin->totalPoint, 100);
    EXPECT_EQ(tin->blockTime, 3);
    EXPECT_EQ(tin->lvUpDesc, "[b]升[/b]") << "as written";
    EXPECT_EQ(tin->maxLuckNum, 50u);
    EXPECT_EQ(tin->tipArr, (Texts{"甲", "乙"}));
    EXPECT_TRUE(tin->skillArr.empty()) << "a first skill 0 means none";
    ASSERT_TRUE(tin->item);
    EXPECT_EQ(tin->item->id, 1002);
    EXPECT_EQ(tin->item->maxStack, 7) << "the amount the upgrade needs";

    auto brass = ZippoUtild::getZippoByID(2);
    // Only a 0 in the first place empties the list. A 0 in a later place is kept as an element, so
    // 3 followed by 0 stays two entries long.
    EXPECT_EQ(brass->skillArr, (std::vector<uint32_t>{3, 0}));
    // An upgrade item that cannot be resolved leaves the pointer null and sends no notice, which
    // the empty check further down confirms. Users of the record have to test item before reading
    // it.
    EXPECT_FALSE(brass->item) << "an item id without row";
    auto silver = ZippoUtild::getZippoByID(3);
    EXPECT_EQ(silver->skillArr, std::vector<uint32_t>{5});
    EXPECT_FALSE(silver->item);
    EXPECT_EQ(ZippoUtild::getAllZippoLength(), 3u);
    EXPECT_EQ(ZippoUtild::getNameById(2), "黄铜");
    EXPECT_EQ(ZippoUtild::getZippoFightEffectID(1), 9);

    const auto sources = ZippoUtild::getAllZippoSource();
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_EQ(sources[1]->name, "高级");
    auto common = ZippoUtild::getZippoSourceByID(1);
    EXPECT_EQ(common->desc, "<b>点燃</b>");
    EXPECT_EQ(common->lv, 1u);
    EXPECT_EQ(common->costType, 1u);
    EXPECT_EQ(common->costValue, 1000u);
    EXPECT_EQ(common->descValue, "10");
    EXPECT_TRUE(notices.texts().empty());

    // Four misses but three texts: id 9 is asked for twice, by name and by fight effect, and only
    // one of the two calls reports it. Adding a notice to the silent one would break the list
    // below.
    EXPECT_FALSE(ZippoUtild::getZippoByID(4));
    EXPECT_EQ(ZippoUtild::getNameById(9), "");
    EXPECT_EQ(ZippoUtild::getZippoFightEffectID(9), 0);
    EXPECT_FALSE(ZippoUtild::getZippoSourceByID(3));
    EXPECT_EQ(notices.texts(), (Texts{"在配置文件没有找到id为4的火机", "在配置文件没有找到id为9的火机",
                                      "在配置文件没有找到id为3的火源"}));
}

TEST_F(DevelopmentCatalogues, MountsAndTheirChains) {
    const auto mounts = MountXmlUtild::getAllMountInfo();
    ASSERT_EQ(mounts.size(), 2u);
    EXPECT_EQ(mounts[0]->name, "摩托");
    EXPECT_EQ(mounts[0]->nextId, 2);
    EXPECT_EQ(mounts[0]->moeny, 5000);
    EXPECT_EQ(mounts[0]->mountSkillId, "901,902");
    EXPECT_EQ(mounts[0]->tDefense, 14);
    EXPECT_EQ(mounts[0]->SuccessRate, "30%");
    EXPECT_EQ(mounts[0]->quality, 2);
    ASSERT_TRUE(mounts[0]->itemVo);
    EXPECT_EQ(mounts[0]->itemVo->id, 1002);
    EXPECT_FALSE(mounts[1]->itemVo);
    EXPECT_EQ(MountXmlUtild::getMountInfoById(2)->name, "吉普");
    // This miss is silent, since the notice list is still empty further down. The single text
    // about id 5 at the end comes from getNameById.
    EXPECT_FALSE(MountXmlUtild::getMountInfoById(5));
    EXPECT_EQ(MountXmlUtild::getNameById(1), "摩托");

    struct Case {
        int32_t configType, vocation;
        std::vector<int32_t> ids;
    };
    // Each case names one upgrade chain by config type and vocation. The pair 2 and 3 has no rows
    // and must yield an empty list, again without a notice.
    for (const Case& c : {Case{1, 1, {11, 12}}, Case{2, 1, {21}}, Case{1, 3, {31}}, Case{2, 3, {}}}) {
        std::vector<int32_t> ids;
        for (const auto& level : MountXmlUtild::getMontWaponUpgradesByVocationId(c.configType, c.vocation))
            ids.push_back(level->id);
        // Comparing whole lists checks the order of the levels as well as their number, so 12
        // before 11 would fail.
        EXPECT_EQ(ids, c.ids) << "type " << c.configType << " vocation " << c.vocation;
    }
    // auto copies the element, so gun does not refer into the temporary list that ends with this
    // statement. Index 0 is valid because the loop above expects levels 11 and 12 for this pair;
    // nextId 12 links the first to the second.
    auto gun = MountXmlUtild::getMontWaponUpgradesByVocationId(1, 1)[0];
    EXPECT_EQ(gun->name, "机枪");
    EXPECT_EQ(gun->nextId, 12);
    EXPECT_EQ(gun->mAttack, 20);
    EXPECT_EQ(gun->successRate, "40%");
    ASSERT_TRUE(gun->itemVo);
    EXPECT_EQ(gun->itemVo->id, 1002);
    EXPECT_TRUE(notices.texts().empty()) << "a missing upgrade item sends no notice";

    EXPECT_EQ(MountXmlUtild::getNameById(5), "");
    EXPECT_EQ(notices.texts(), Texts{"在配置文件没有找到id为5的坐骑"});
}

TEST_F(DevelopmentCatalogues, GeneTransformNodes) {
    auto node = PotentialTreeXmlUtild::getPotentialVO(1, 1);
    ASSERT_TRUE(node);
    EXPECT_EQ(node->name, "力量");
    EXPECT_EQ(node->cost, 500);
    EXPECT_EQ(node->maxValue, 100);
    EXPECT_EQ(node->addValue, (std::array<int32_t, 2>{3, 8})) << "the numbers the texts start with";
    EXPECT_EQ(node->desc, "注射[b]力量[/b]");
    EXPECT_EQ(PotentialTreeXmlUtild::getPotentialVO(1, 2)->maxValue, 250);
    // Type 0 with level -1 addresses an award row instead of a node, so a negative level is a
    // legal key here and must not be rejected as out of range.
    auto award = PotentialTreeXmlUtild::getPotentialVO(0, -1);
    ASSERT_TRUE(award);
    // Repeated values are kept in their written places; merging the two 20s would shift the 30 to
    // another index.
    EXPECT_EQ(award->valueList, (Texts{"20", "20", "30"}));
    EXPECT_EQ(award->desc, "可领取&已领取");
    // An unknown level gives null without a notice, as the next check shows.
    EXPECT_FALSE(PotentialTreeXmlUtild::getPotentialVO(1, 3));
    EXPECT_TRUE(notices.texts().empty());
}

TEST_F(DevelopmentCatalogues, MonsterGroups) {
    // The last argument holds values that the table does not supply; they are stamped on the
    // members. Designated initialisers must follow the order in which the fields are declared, so
    // reordering that struct breaks this call.
    const auto group = MasterGroupXmlUtild::getGroupByID(1, 2, {.indexOrder = 3, .forceValue = 900, .isFight = true});
    ASSERT_EQ(group.size(), 2u) << "the empty entry after the last ';' is no member";
    EXPECT_EQ(coreOf(*group[0]).id, 10001);
    EXPECT_EQ(coreOf(*group[0]).name, "李云");
    EXPECT_EQ(placeOf(*group[0]).seatID, 0u);
    EXPECT_TRUE(placeOf(*group[0]).visible);
    EXPECT_EQ(tipOf(*group[0]).sceneTalk, (Texts{"冲啊", "撤退"}));
    EXPECT_EQ(placeOf(*group[1]).seatID, 4u);
    EXPECT_FALSE(placeOf(*group[1]).visible) << "a third part hides the member";
    EXPECT_TRUE(tipOf(*group[1]).sceneTalk.empty());
    // The caller's values, the group id and the group index have to reach the whole group, not
    // just its first member.
    for (const auto& member : group) {
        EXPECT_EQ(placeOf(*member).indexOrder, 3);
        EXPECT_EQ(fightOf(*member).forceValue, 900);
        EXPECT_TRUE(fightOf(*member).isFight);
        EXPECT_EQ(placeOf(*member).groupID, 1);
        EXPECT_EQ(placeOf(*member).groupIndex, 2);
    }
    // Two calls for the same group return different objects, so changing a member of one result
    // does not alter the other.
    EXPECT_NE(MasterGroupXmlUtild::getGroupByID(1, 2)[0], group[0]) << "fresh records";

    // Without the last argument its defaults apply, which leave isFight false. This entry also
    // shows that a member without talk gets an empty list, not one empty text.
    const auto one = MasterGroupXmlUtild::getGroupByID(2, 0);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(placeOf(*one[0]).seatID, 8u);
    EXPECT_FALSE(fightOf(*one[0]).isFight);
    EXPECT_TRUE(tipOf(*one[0]).sceneTalk.empty());
    EXPECT_TRUE(notices.texts().empty());

    // One bad entry does not discard the group: the remaining member is still built and keeps its
    // own talk.
    const auto broken = MasterGroupXmlUtild::getGroupByID(3, 0);
    ASSERT_EQ(broken.size(), 1u) << "a member without template and one without seat are left out";
    EXPECT_EQ(coreOf(*broken[0]).id, 10002);
    EXPECT_EQ(tipOf(*broken[0]).sceneTalk, Texts{"只剩我了"});
    // A seat of 0 counts as no seat. That case is written to the trace with the raw entry text,
    // while the missing template 77 goes to the notices; the two kinds of failure must be looked
    // for in different places.
    EXPECT_TRUE(trace.contains("group 3 member \"10001,0\""));
    EXPECT_TRUE(MasterGroupXmlUtild::getGroupByID(9, 0).empty());
    // Group 9 also returns an empty list, so the notice is what tells an unknown group from one
    // without usable members.
    EXPECT_EQ(notices.texts(), (Texts{"在配置文件没有找到id为77的将领", "在配置文件没有找到id为9的怪物组"}));
}

TEST_F(DevelopmentCatalogues, TrainingSeatsStatuesAndCombatPower) {
    auto seat = TrainXmlUtild::createTrainByQuality(2);
    ASSERT_TRUE(seat);
    EXPECT_EQ(seat->quality, 2u);
    EXPECT_EQ(seat->itemID, 1002);
    EXPECT_EQ(seat->itemNum, 5);
    EXPECT_EQ(seat->times, 120);
    // The record's own quality selects the row, so it must be set before the call. The other
    // values are refilled in place and the same object is returned, which the address comparison
    // proves.
    TrainVO upgraded;
    upgraded.quality = 3;
    EXPECT_EQ(&TrainXmlUtild::updateTrainByQuality(upgraded), &upgraded);
    EXPECT_EQ(upgraded.itemNum, 10);
    EXPECT_EQ(upgraded.times, 150);
    EXPECT_EQ(TrainXmlUtild::getTrainExpByQuality(1), 100);

    EXPECT_EQ(CarveXmlUtild::getPointByRankAndCreatId(1, 10001), (rt::Point{-40, -150})) << "the first row";
    EXPECT_EQ(CarveXmlUtild::getPointByRankAndCreatId(2001, 1), (rt::Point{10, 20}));
    // A pair without a row reads as 0,0 and sends no notice, so a caller cannot tell it from a row
    // that really holds 0,0.
    EXPECT_EQ(CarveXmlUtild::getPointByRankAndCreatId(1, 10002), (rt::Point{0, 0}));

    auto equipment = ForceValueXmlUtild::createForceValueVoByType(2);
    ASSERT_TRUE(equipment);
    EXPECT_EQ(equipment->name, "装备");
    EXPECT_EQ(equipment->openIndex, 3);
    EXPECT_TRUE(notices.texts().empty());

    EXPECT_FALSE(TrainXmlUtild::createTrainByQuality(4));
    TrainVO unknown;
    unknown.quality = 7;
    // A marker value: it would change if the failed update wrote anything into the record.
    unknown.itemID = 5;
    TrainXmlUtild::updateTrainByQuality(unknown);
    EXPECT_EQ(unknown.itemID, 5) << "unchanged";
    EXPECT_EQ(TrainXmlUtild::getTrainExpByQuality(9), 0);
    EXPECT_FALSE(ForceValueXmlUtild::createForceValueVoByType(5));
    // All four misses report, including the update that leaves its record alone and the experience
    // lookup that returns 0.
    EXPECT_EQ(notices.texts(), (Texts{"在配置文件没有找到等级为4的训练位", "在配置文件没有找到等级为7的训练位",
                                      "在配置文件没有找到等级为9的训练位", "在配置文件没有找到id为5的战斗力类型"}));
}

TEST_F(DevelopmentCatalogues, BagAndDepotCells) {
    // Reduces the cells to their ids, so that one comparison checks both the range and the order.
    auto ids = [](const std::vector<GridVOPtr>& cells) {
        std::vector<int32_t> list;
        for (const auto& cell : cells) list.push_back(cell->id);
        return list;
    };
    // The lower bound is exclusive and the upper one inclusive: 20 to 22 gives cells 21 and 22,
    // and 22 to 24 gives 23 and 24. Passing the current size and the wanted size therefore neither
    // repeats nor skips a cell.
    const auto first = GridUtild::getBackpackGrids(20, 22);
    EXPECT_EQ(ids(first), (std::vector<int32_t>{21, 22}));
    EXPECT_EQ(first[0]->time, 599u) << "the table's time less one";
    EXPECT_EQ(first[0]->exp, 100u);
    EXPECT_EQ(first[0]->armyVotes, 50u);
    EXPECT_EQ(first[0]->gold, 2u);
    const auto later = GridUtild::getBackpackGrids(22, 24);
    EXPECT_EQ(ids(later), (std::vector<int32_t>{23, 24}));
    // The subtraction has to be skipped at 0, because an unsigned 0 less one would become the
    // largest value of its type.
    EXPECT_EQ(later[0]->time, 0u) << "a time of 0 does not wrap";
    EXPECT_EQ(later[0]->exp, 7u);
    EXPECT_EQ(later[0]->armyVotes, 0u);
    EXPECT_TRUE(GridUtild::getBackpackGrids(24, 30).empty());
    // The depot has its own rows: the wide range finds only 21 and 22, although the backpack also
    // has 23 and 24. Bounds beyond the table are allowed.
    EXPECT_EQ(ids(GridUtild::getDepotGrids(0, 99)), (std::vector<int32_t>{21, 22}));
    EXPECT_EQ(GridUtild::getBackpackGridByID(24)->gold, 8u);
    // Single lookups apply the same deduction as the range lookups, here 3600 to 3599.
    EXPECT_EQ(GridUtild::getDepotGridByID(22)->time, 3599u);
    EXPECT_FALSE(GridUtild::getBackpackGridByID(99));
}

TEST_F(DevelopmentCatalogues, TablesThatNothingFillsStayEmpty) {
    // These checks have to stay above the setXml calls, because the tables are reached through
    // static functions and are filled from then on.
    EXPECT_TRUE(ForgoingXmlUtild::levelConfig().empty());
    EXPECT_TRUE(ForgoingXmlUtild::numConfig().empty());
    EXPECT_FALSE(GenTipCfgUtild::getInfoByName("k_101"));

    pugi::xml_document forging;
    // The type sorts the items: -1 goes to the level table as 3 to 30, and 1 goes to the number
    // table as 2 to 5. Type 2 enters neither. The items also mix attributes and child elements,
    // and both forms must be read.
    ASSERT_TRUE(forging.load_string(R"(<r><item type="-1" num1="3" num2="30"/>
        <item><type>1</type><num1>2</num1><num2>5</num2></item><item type="2" num1="1" num2="1"/></r>)"));
    ForgoingXmlUtild::setXml(forging);
    EXPECT_EQ(ForgoingXmlUtild::levelConfig(), (std::unordered_map<int32_t, int32_t>{{3, 30}}));
    EXPECT_EQ(ForgoingXmlUtild::numConfig(), (std::unordered_map<int32_t, int32_t>{{2, 5}}));

    pugi::xml_document tips;
    ASSERT_TRUE(tips.load_string(R"(<r><item fileName="k_101" x="81" y="150"/>
        <item fileName="k_102" x="1" y="2" scale="0.8"/></r>)"));
    GenTipCfgUtild::setXml(tips);
    auto placement = GenTipCfgUtild::getInfoByName("k_101");
    ASSERT_TRUE(placement);
    EXPECT_EQ(placement->y, 150);
    EXPECT_EQ(placement->scale, 1.0) << "no scale is scale 1";
    // Exact comparison works only while scale is held as a double; 0.8 stored as a float would
    // differ from this literal.
    EXPECT_EQ(GenTipCfgUtild::getInfoByName("k_102")->scale, 0.8);
}
