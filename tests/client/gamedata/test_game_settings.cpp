// The game settings, the VIP table and the recharge packages.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "CatalogueFixture.h"
#include "tool/DataLoaderTool.h"
#include "xmlUtils/GameConfigUtild.h"
#include "xmlUtils/RechargeXmlUtild.h"
#include "xmlUtils/VipXmlUtild.h"

using Pair = std::array<int32_t, 2>;
using Texts = std::vector<std::string>;

// Empty by design; the trace member used to find reports about absent settings comes from
// CatalogueRoot.
class GameSettings : public CatalogueRoot {};

TEST_F(GameSettings, GroupTableKeepsTheLastGroupAndKey) {
    DataLoaderTool::initXml();
    // A reference, not a copy, so its address can be compared after the second initXml.
    const auto& groups = GameConfigUtild::valueHash();
    ASSERT_EQ(groups.count("pub"), 1u);
    // A group with a repeated id replaces the earlier one entirely and is not merged with it.
    // Within one group a repeated key overwrites the earlier value, as vipVisible shows.
    EXPECT_EQ(groups.at("pub").size(), 3u) << "the first pub group is replaced, the id-less one skipped";
    EXPECT_EQ(GameConfigUtild::getValue("pub", "vipOpen"), "3");
    EXPECT_EQ(GameConfigUtild::getValue("pub", "vipVisible"), "2") << "a later key wins";
    EXPECT_EQ(GameConfigUtild::getValue("pub", "vip"), "1,2,2,3");
    EXPECT_EQ(GameConfigUtild::getValue("bindingPhone", "item2"), "1001,2");
    EXPECT_EQ(GameConfigUtild::getValue("pub", "baseMoney"), std::nullopt);
    EXPECT_EQ(GameConfigUtild::getValue("empty", "count"), std::nullopt);
    EXPECT_EQ(GameConfigUtild::getValue("jackal", "passNowOpen"), std::nullopt)
        << "the top-level jackal element is no group";
    DataLoaderTool::initXml();
    // A repeated initXml must keep the same table object, so that references taken earlier still
    // name the one in use.
    EXPECT_EQ(&GameConfigUtild::valueHash(), &groups);
}

TEST_F(GameSettings, SingleValuesListsAndStructuredSettings) {
    EXPECT_EQ(GameConfigUtild::corpsTaskQualityVipLevel(), 3);
    EXPECT_EQ(GameConfigUtild::corpsTaskQualityVipLevelMsg(), "VIP<b>3</b>可提升");
    EXPECT_EQ(GameConfigUtild::bossGateVipCost(), 20) << "white space around a number";
    // An empty setting and a missing one both read as 0, so a caller cannot tell either from a
    // written 0. Code that needs the difference has to use getValue, which returns nothing for a
    // missing key.
    EXPECT_EQ(GameConfigUtild::quickAutoFightVipLv(), 0) << "empty";
    EXPECT_EQ(GameConfigUtild::corpsTaskCompleteQualityVipLevel(), 0) << "missing";
    EXPECT_EQ(GameConfigUtild::corpsBaseCdVipLevelMsg(), "");
    EXPECT_EQ(GameConfigUtild::text("downloadReward"), "145402402:100,1001:2");
    EXPECT_EQ(GameConfigUtild::getResourceBattleBuyVisibleVip(), 2);
    // The repeated call is intentional: a second read must give the same number as the first.
    EXPECT_EQ(GameConfigUtild::getResourceBattleBuyVisibleVip(), 2);
    EXPECT_EQ(GameConfigUtild::getMessfightJoinUseGold(), -1);
    EXPECT_EQ(GameConfigUtild::clearMineCDCost(), (Pair{10, 5}));
    // The raw text checked above is split first at the comma and then at the colon:
    // "145402402:100,1001:2" becomes the pairs 145402402 with 100 and 1001 with 2.
    EXPECT_EQ(GameConfigUtild::downloadReward(), (std::vector<Pair>{{145402402, 100}, {1001, 2}}));
    EXPECT_EQ(GameConfigUtild::diamondNailID(), 1002);
    EXPECT_EQ(GameConfigUtild::junk2NeedCropsLevel(), 3);
    EXPECT_EQ(GameConfigUtild::resourceBattleNeedCropsLevel(), 0);
    EXPECT_EQ(GameConfigUtild::cropsBattleNeedCropsLevel(), 4);
    EXPECT_EQ(GameConfigUtild::jackalPassNowNeedVipLevel(), 4);

    EXPECT_EQ(GameConfigUtild::hidePassBoardGate(), (Texts{"1001", "1002"}));
    // The size is 1 and not 0, so a loop over a missing list still runs once, with an empty text.
    EXPECT_EQ(GameConfigUtild::hideMapBtnGate(), Texts{""}) << "a missing list holds one empty text";
    // Both calls return a reference to the same list, so callers share it and nothing is split
    // again.
    EXPECT_EQ(&GameConfigUtild::hidePassBoardGate(), &GameConfigUtild::hidePassBoardGate()) << "split once";

    auto trap = GameConfigUtild::getMagicVO(2);
    ASSERT_TRUE(trap) << "ids compare as numbers";
    EXPECT_EQ(trap->type, 2);
    EXPECT_EQ(trap->buffID, 7002);
    EXPECT_EQ(trap->desc, "毒气");
    EXPECT_EQ(trap->tip1, "吸入");
    EXPECT_EQ(trap->tip2, "防住");
    EXPECT_FALSE(GameConfigUtild::getMagicVO(3));

    // The outer list holds the groups and the inner ones their entries. The second group has no
    // entries but stays in the list, so the positions of the groups do not shift.
    const auto bible = GameConfigUtild::getWarBibleList();
    ASSERT_EQ(bible.size(), 2u);
    ASSERT_EQ(bible[0].size(), 2u);
    EXPECT_EQ(bible[0][1].name, "副本");
    EXPECT_EQ(bible[0][1].star, 4);
    EXPECT_EQ(bible[0][1].link, "前往");
    EXPECT_EQ(bible[0][1].type, 2);
    EXPECT_FALSE(bible[0][1].isOpen);
    EXPECT_TRUE(bible[1].empty());

    const auto activity = GameConfigUtild::getActivityConfig();
    ASSERT_EQ(activity.size(), 1u);
    EXPECT_EQ(activity[0].id, 2);
    EXPECT_EQ(activity[0].openTime, "12:00");
    EXPECT_EQ(activity[0].desc, "[b]双倍[/b]") << "shown as written";
    EXPECT_EQ(activity[0].award, "经验");
}

TEST_F(GameSettings, VipIndexedTablesClampToTheLastLevel) {
    struct Case {
        const char* what;
        int32_t got;
        int32_t want;
    };
    // The getters all run while this list is built, before the first comparison. A purchase index
    // counts from 0: in 20,40,60 index 1 costs 40, and index 3 gives 0 instead of the last price.
    // Life island takes the entries left, not used: 3 of 3 left gives the first price 10, none
    // left the last price 30, and 5 left is held at the first.
    for (const Case& c : {
             // The VIP level is the row index, so 11 rows cover levels 0 to 10. Level 15 is held
             // at row 10 and gives 20, in line with 10 at level 0 and 14 at level 4.
             Case{"challenge count at VIP 15 (11 rows)", GameConfigUtild::getChallengeCount(15), 20},
             Case{"challenge count at VIP 0", GameConfigUtild::getChallengeCount(0), 10},
             Case{"challenge count at VIP 4", GameConfigUtild::getChallengeCount(4), 14},
             Case{"talent purchases of an empty row", GameConfigUtild::getTalentBuyTime(0), 0},
             Case{"talent purchases 20,40,60", GameConfigUtild::getTalentBuyTime(1), 3},
             Case{"talent purchases beyond the table", GameConfigUtild::getTalentBuyTime(7), 3},
             Case{"second talent purchase", GameConfigUtild::getTalentCost(1, 1), 40},
             Case{"talent purchase beyond the list", GameConfigUtild::getTalentCost(1, 3), 0},
             Case{"talent purchase of an empty row", GameConfigUtild::getTalentCost(0, 0), 0},
             Case{"life island, 3 of 3 paid entries left", GameConfigUtild::getLifeIslandCost(1, 3), 10},
             Case{"life island, none left", GameConfigUtild::getLifeIslandCost(1, 0), 30},
             Case{"life island, more left than total", GameConfigUtild::getLifeIslandCost(1, 5), 10},
             Case{"fly-over table without rows", GameConfigUtild::getTrainFlyOverCount(1), 0},
             Case{"missing life island count table", GameConfigUtild::getLifeIslandCount(1), 0},
         }) {
        EXPECT_EQ(c.got, c.want) << c.what;
    }
    EXPECT_EQ(GameConfigUtild::getTeamBuyCellData(0), (Pair{2, 6}));
    EXPECT_EQ(GameConfigUtild::getTeamBuyCellData(2), (Pair{0, 7}));
    EXPECT_EQ(GameConfigUtild::getTeamBuyCellData(10), (Pair{0, 7})) << "10 asks for the maximum";
    // A table that is absent gives a pair of zeros instead of failing; the trace lines below are
    // the only sign of it.
    EXPECT_EQ(GameConfigUtild::getTrainBuyCellData(3), (Pair{0, 0}));
    EXPECT_TRUE(trace.contains("gameconfig中没有trainBuyCellConfig的配置,请检查"));
    EXPECT_TRUE(trace.contains("gameconfig中没有trainFlyOverConfig的配置,请检查"));
}

TEST_F(GameSettings, PhysicalPowerByVipRangeAndPurchaseRange) {
    struct Case {
        int32_t vip, made, cost;
    };
    // made counts the purchases already done, so the price belongs to the next one. VIP 5 may buy
    // 8 times: after 7 the eighth costs 15, after 8 there is no price and the result is 0.
    for (const Case& c : {Case{0, 0, 10}, Case{2, 0, 10}, Case{2, 2, 20}, Case{2, 4, 30}, Case{1, 4, 0}, Case{5, 7, 15},
                          Case{5, 8, 0}, Case{6, 0, 0}}) {
        EXPECT_EQ(GameConfigUtild::getPhysicalPowerCost(c.vip, c.made), c.cost)
            << "VIP " << c.vip << " after " << c.made << " purchases";
    }
    EXPECT_EQ(GameConfigUtild::getPhysicalPowerValue(0), 40);
    EXPECT_EQ(GameConfigUtild::getPhysicalPowerValue(2), 50) << "the first row holding the level";
    EXPECT_EQ(GameConfigUtild::getPhysicalPowerValue(5), 60) << "a level written as one number";
    EXPECT_EQ(GameConfigUtild::getPhysicalPowerValue(6), 0);
    EXPECT_EQ(GameConfigUtild::getPhysicalPowerBuyTime(0), 2);
    EXPECT_EQ(GameConfigUtild::getPhysicalPowerBuyTime(2), 4);
    EXPECT_EQ(GameConfigUtild::getPhysicalPowerBuyTime(5), 8);
    // Level 6 lies outside the rows and gives 0. Unlike the tables indexed by VIP level, these
    // ranges are not held at the last row.
    EXPECT_EQ(GameConfigUtild::getPhysicalPowerBuyTime(6), 0);
}

TEST_F(GameSettings, OfflineExperienceAndMiningByVipLevel) {
    // offlineExpLv 0,3,6; offlineExpHour 8,8,12,12,16; mineBuyCount 1,2,3.
    for (int32_t vip = 0; vip <= 8; ++vip) {
        // The first threshold above the level, or 0 when there is none. Level 4 gives 6, and level
        // 6 gives 0.
        const int32_t next = vip < 3 ? 3 : vip < 6 ? 6 : 0;
        // Counts the thresholds already reached. Level 4 has reached 0 and 3, which makes 2; level
        // -1 has reached none.
        const int32_t options = vip < 3 ? 1 : vip < 6 ? 2 : 3;
        EXPECT_EQ(GameConfigUtild::getOfflineNextBtnLv(vip), next) << vip;
        EXPECT_EQ(GameConfigUtild::getOfflineNum(vip), options) << vip;
    }
    EXPECT_EQ(GameConfigUtild::getOfflineNum(-1), 0);
    EXPECT_EQ(GameConfigUtild::getOfflineExpHour(0), 8) << "VIP 0 counts as 1";
    // The hours are indexed by level less one: level 3 reads the third value, 12, and level 5 the
    // fifth, 16. Level 6 is past the list and gives 0, not the last value.
    EXPECT_EQ(GameConfigUtild::getOfflineExpHour(3), 12);
    EXPECT_EQ(GameConfigUtild::getOfflineExpHour(5), 16);
    EXPECT_EQ(GameConfigUtild::getOfflineExpHour(6), 0);
    // Returns the next level that has more hours, not the hours themselves. From 0 with 8 hours
    // that is level 3 with 12, from 3 it is level 5 with 16, and from 5 there is none, hence 0.
    EXPECT_EQ(GameConfigUtild::getOfflineExpNextHour(0), 3);
    EXPECT_EQ(GameConfigUtild::getOfflineExpNextHour(3), 5);
    EXPECT_EQ(GameConfigUtild::getOfflineExpNextHour(5), 0);
    // Here level 0 is not counted as 1 but gives 0. Levels 1 to 3 read the three values, and level
    // 4 is beyond them.
    EXPECT_EQ(GameConfigUtild::getGrenadeMineBuyTime(0), 0);
    EXPECT_EQ(GameConfigUtild::getGrenadeMineBuyTime(1), 1);
    EXPECT_EQ(GameConfigUtild::getGrenadeMineBuyTime(3), 3);
    EXPECT_EQ(GameConfigUtild::getGrenadeMineBuyTime(4), 0);
}

TEST_F(GameSettings, MissingDocumentReadsAsZeroEmptyAndNothing) {
    // Points at a folder from which no settings document is read. It has to come before the first
    // getter, so that nothing is loaded from the regular fixtures.
    XmlConvertTool::setResourceRoot(std::string(GAME_SOURCE_DIR) + "/tests/client/gamedata/fixtures/");
    EXPECT_EQ(GameConfigUtild::xml(), nullptr);
    EXPECT_EQ(GameConfigUtild::getValue("pub", "vipOpen"), std::nullopt);
    EXPECT_EQ(GameConfigUtild::corpsTaskQualityVipLevel(), 0);
    // A list split in another test must not survive into this one, although the getter keeps its
    // result between calls.
    EXPECT_EQ(GameConfigUtild::hidePassBoardGate(), Texts{""});
    EXPECT_EQ(GameConfigUtild::getChallengeCount(3), 0);
    // Asking for the maximum must also cope with having no rows at all, where there is no last one
    // to take.
    EXPECT_EQ(GameConfigUtild::getTeamBuyCellData(10), (Pair{0, 0}));
    EXPECT_EQ(GameConfigUtild::getPhysicalPowerCost(1, 0), 0);
    EXPECT_EQ(GameConfigUtild::getPhysicalPowerBuyTime(1), 0);
    EXPECT_EQ(GameConfigUtild::getOfflineNum(5), 0) << "a missing list gives 0";
    EXPECT_EQ(GameConfigUtild::getOfflineNextBtnLv(1), 0);
    EXPECT_FALSE(GameConfigUtild::getMagicVO(1));
    EXPECT_TRUE(GameConfigUtild::getWarBibleList().empty());
    EXPECT_TRUE(trace.contains("gameconfig中没有体力相关的配置,请检查"));
    // The VIP table follows the same resource root and is empty too, not null or an error.
    EXPECT_EQ(VipXmlUtild::getAllVip().size(), 0u);
}

TEST_F(GameSettings, VipLevelsAndPrivilegeRows) {
    const auto levels = VipXmlUtild::getAllVip();
    ASSERT_EQ(levels.size(), 3u) << "items in document order, desc rows between them skipped";
    EXPECT_EQ(levels[0]->id, 1u);
    EXPECT_EQ(levels[0]->gold, 100);
    EXPECT_EQ(levels[2]->id, 3u);
    EXPECT_EQ(levels[2]->gold, 1000);
    // Each call builds its records anew, so a caller may change one without affecting another
    // caller's list.
    EXPECT_NE(VipXmlUtild::getAllVip()[0], levels[0]) << "new records on every call";

    const auto rows = VipXmlUtild::getAllVipDesc();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "体力次数");
    // The columns stay texts, since they mix numbers such as 0 and -1 with marked-up text and
    // whole sentences. Whoever shows them has to interpret the values.
    EXPECT_EQ(rows[0].desc[1], "0");
    EXPECT_EQ(rows[0].desc[2], "-1");
    EXPECT_EQ(rows[0].desc[9], "[b]10[/b]") << "as written";
    EXPECT_EQ(rows[0].desc[10], "每次恢复50点");
    EXPECT_EQ(rows[1].desc[0], "0");
    // An absent child gives an empty text, which differs from the written "0" in the first column
    // of the same row.
    EXPECT_EQ(rows[1].desc[5], "") << "missing children read as empty";
}

TEST_F(GameSettings, RechargePackagesInArrayOrder) {
    ASSERT_TRUE(RechargeXmlUtild::xml().is_array());
    // The raw document keeps all four elements; only getPackages filters them.
    EXPECT_EQ(RechargeXmlUtild::xml().size(), 4u);
    const auto packages = RechargeXmlUtild::getPackages();
    ASSERT_EQ(packages.size(), 3u) << "the element that is no object is left out";
    EXPECT_TRUE(trace.contains("element 1 is not a package"));
    // The skipped element closes the gap: packages[1] comes from array element 2 and packages[2]
    // from element 3. A package therefore has to be found by id and not by its array position.
    EXPECT_EQ(packages[0].id, 1);
    EXPECT_EQ(packages[0].RMB, 6);
    EXPECT_EQ(packages[0].present, 0);
    EXPECT_EQ(packages[0].goldCount, 60);
    // Numbers written as texts are converted, while missing and null fields become 0 without
    // dropping the package.
    EXPECT_EQ(packages[1].id, 2) << "numeric texts count";
    EXPECT_EQ(packages[1].RMB, 30);
    EXPECT_EQ(packages[1].present, 0) << "missing";
    EXPECT_EQ(packages[2].RMB, 98) << "a whole number for the payment screen";
    EXPECT_EQ(packages[2].goldCount, 0) << "null";

    // Switching the root must take effect at once, so the packages read above may not be served
    // again. It comes last because later reads use the new folder.
    XmlConvertTool::setResourceRoot(std::string(GAME_SOURCE_DIR) + "/tests/client/gamedata/fixtures/lf/");
    EXPECT_TRUE(RechargeXmlUtild::getPackages().empty());
}
