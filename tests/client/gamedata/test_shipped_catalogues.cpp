// The shipped game settings and catalogue tables: every reader answers
// without a miss notice or a diagnostic line, the ids one table names exist
// in the others, and every VIP level from 0 to 10 has its values.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "GameDataFixture.h"
#include "TraceCapture.h"
#include "tool/NumberText.h"
#include "xmlUtils/ActiveAwardXmlUtild.h"
#include "xmlUtils/ActivePerdayXmlUtild.h"
#include "xmlUtils/CarveXmlUtild.h"
#include "xmlUtils/CharacterActiveXmlUtild.h"
#include "xmlUtils/CollectionCardUtild.h"
#include "xmlUtils/CorpsActiviteXmlUtild.h"
#include "xmlUtils/CorpsAdoreCfgUtild.h"
#include "xmlUtils/ExchangeExploitXmlUtild.h"
#include "xmlUtils/ForceValueXmlUtild.h"
#include "xmlUtils/GameConfigUtild.h"
#include "xmlUtils/GamePublicXmlUtild.h"
#include "xmlUtils/GrenadeXmlUtild.h"
#include "xmlUtils/GridUtild.h"
#include "xmlUtils/LoginRewardXmlUtild.h"
#include "xmlUtils/MasterGroupXmlUtild.h"
#include "xmlUtils/MessFightSenceXmlUtild.h"
#include "xmlUtils/MountXmlUtild.h"
#include "xmlUtils/PotentialTreeXmlUtild.h"
#include "xmlUtils/RechargeGiftXmlUtild.h"
#include "xmlUtils/RechargeXmlUtild.h"
#include "xmlUtils/SignInAwardXmlUtild.h"
#include "xmlUtils/TrainXmlUtild.h"
#include "xmlUtils/VipXmlUtild.h"
#include "xmlUtils/ZippoUtild.h"

namespace {
// Gives each catalogue test a silent-run check: the test body calls the readers, and TearDown then
// demands that no notice and no trace line came of it.
class ShippedCatalogues : public ShippedRoot {
protected:
    // The trace restarts after the base set-up, so that lines written while the shipped root is
    // prepared do not count against the test.
    void SetUp() override {
        ShippedRoot::SetUp();
        trace.restart();
    }
    // Runs even when a fatal assertion has ended the test body early. Comparing with an empty
    // vector, and not calling empty(), makes a failure print the offending texts.
    void TearDown() override {
        EXPECT_EQ(notices.texts(), std::vector<std::string>{});
        EXPECT_EQ(trace.lines(), std::vector<std::string>{});
    }
    MissNotices notices;
    testsupport::TraceCapture trace;
};

// The highest level, itself included. Tables with a row for level 0 therefore have 11 rows, while
// the VIP catalogue, which starts at level 1, has 10.
constexpr int32_t kTopVip = 10;

TEST_F(ShippedCatalogues, SettingsCoverEveryVipLevel) {
    // Fatal because the next line dereferences the document.
    ASSERT_NE(GameConfigUtild::xml(), nullptr);
    const pugi::xml_node root = GameConfigUtild::xml()->document_element();
    for (const char* table :
         {"talentConfig", "lifeIslandConfig", "lifeIslandCountConfig", "challengeCountConfig", "teamBuyCellConfig",
          "trainBuyCellConfig", "trainCellQualityConfig", "trainFlyOverConfig"}) {
        // In pugixml a missing child is a null node whose range of children is empty, so an absent
        // table is counted as 0 rows and reported by name instead of crashing.
        const auto rows = root.child(table).children("vip");
        EXPECT_EQ(std::distance(rows.begin(), rows.end()), kTopVip + 1) << table;
    }
    for (int32_t vip = 0; vip <= kTopVip; ++vip) {
        EXPECT_GT(GameConfigUtild::getPhysicalPowerValue(vip), 0) << vip;
        EXPECT_GT(GameConfigUtild::getPhysicalPowerBuyTime(vip), 0) << vip;
        // The second argument is the number of purchases already made. With a limit of 3, the
        // prices for 0, 1 and 2 must be positive, and the price for 3 must be 0, as nothing is
        // left to buy.
        for (int32_t made = 0; made < GameConfigUtild::getPhysicalPowerBuyTime(vip); ++made)
            EXPECT_GT(GameConfigUtild::getPhysicalPowerCost(vip, made), 0) << vip << " " << made;
        EXPECT_EQ(GameConfigUtild::getPhysicalPowerCost(vip, GameConfigUtild::getPhysicalPowerBuyTime(vip)), 0);
        EXPECT_GT(GameConfigUtild::getChallengeCount(vip), 0);
        EXPECT_GT(GameConfigUtild::getOfflineExpHour(vip), 0);
        const auto seats = GameConfigUtild::getTeamBuyCellData(vip);
        // 0 means that no higher level brings a change. At level 4, for example, 0 or 5 passes and
        // 4 fails.
        EXPECT_TRUE(seats[0] == 0 || seats[0] > vip) << "nextVip lies above the level";
        // The life-island total is the length of its cost list.
        const pugi::xml_node island = *std::next(root.child("lifeIslandConfig").children("vip").begin(), vip);
        // The row was taken by position, so the rows have to stand in level order starting at 0.
        const std::string costs = island.text().get();
        // A list has one more entry than it has commas: "5,10,15" has two commas and three costs.
        // The empty text needs its own case, or it would count as one cost.
        const auto count = costs.empty() ? 0 : std::count(costs.begin(), costs.end(), ',') + 1;
        EXPECT_EQ(island.attribute("total").as_int(), count) << vip;
    }
    // Only the presence of these keys is checked, because not all of them hold numbers.
    for (const auto& group : {std::pair{"pub", "vipOpen"},
                              {"pub", "baseMoney"},
                              {"jackal", "enterCash"},
                              {"junk", "vipVisible"},
                              {"killAction", "vipOpen"},
                              {"worldBoss", "bossName"},
                              {"equipment", "moneyComposeOpen"},
                              {"technology", "genVisible"},
                              {"activityOpenTip", "killTask"},
                              {"bindingPhone", "count"},
                              {"favorite", "item1"}}) {
        EXPECT_TRUE(GameConfigUtild::getValue(group.first, group.second)) << group.first << " " << group.second;
    }
    // A gated control is shown no later than it works.
    struct Gate {
        // Both keys are looked up in this one group, so a gate cannot span two groups.
        const char* group;
        const char* open;
        const char* visible;
    };
    for (const Gate& g :
         {Gate{"pub", "vipOpen", "vipVisible"}, Gate{"jackal", "passNowOpen", "passNowVisible"},
          Gate{"junk", "vipOpen", "vipVisible"}, Gate{"killAction", "vipOpen", "vipVisible"},
          Gate{"worldBoss", "autoFightOpen", "autoFightVisible"},
          Gate{"worldBoss", "autoRebirthOpen", "autoRebirthVisible"}, Gate{"worldBoss", "reliveOpen", "reliveVisible"},
          Gate{"worldBoss", "moneyBenifitOpen", "moneyBenifitVisible"},
          Gate{"equipment", "autoStrengthOpen", "autoStrengthVisible"},
          Gate{"equipment", "moneyComposeOpen", "moneyComposeVisible"},
          Gate{"technology", "energyOpen", "energyVisible"}, Gate{"technology", "genOpen", "genVisible"}}) {
        const auto open = GameConfigUtild::getValue(g.group, g.open);
        const auto visible = GameConfigUtild::getValue(g.group, g.visible);
        // Both optionals are dereferenced on the next line, so a missing key has to end the test
        // here, with its group and name.
        ASSERT_TRUE(open && visible) << g.group << " " << g.open;
        // The values are texts and must be compared as numbers, since as text "10" sorts before
        // "9". Visible from 3 and open from 5 passes; the reverse would let a control work before
        // it can be seen.
        EXPECT_LE(NumberText::toInt(*visible), NumberText::toInt(*open)) << g.group << " " << g.open;
    }
    // The same rule for settings that have a getter of their own. The visible level stands first
    // in each pair, and swapping the two would turn the check around.
    for (const auto& [visible, open] :
         {std::pair{GameConfigUtild::corpsTaskQualityVipLevelVisible(), GameConfigUtild::corpsTaskQualityVipLevel()},
          {GameConfigUtild::corpsTaskAssassinatedQualityVipLevelVisible(),
           GameConfigUtild::corpsTaskAssassinatedQualityVipLevel()},
          {GameConfigUtild::corpsTaskCompleteQualityVipLevelVisible(),
           GameConfigUtild::corpsTaskCompleteQualityVipLevel()},
          {GameConfigUtild::corpsBaseCdVipLevelVisible(), GameConfigUtild::corpsBaseCdVipLevel()},
          {GameConfigUtild::getResourceBattleBuyVisibleVip(), GameConfigUtild::getResourceBattleBuyUseVip()},
          {GameConfigUtild::teamFlyOverVisibleLv(), GameConfigUtild::teamFlyOverLv()},
          {GameConfigUtild::intelligenceVisibleLv(), GameConfigUtild::intelligenceLv()},
          {GameConfigUtild::canSeeQuitFightBtnVipLv(), GameConfigUtild::canUseQuitFightBtnVipLv()},
          {GameConfigUtild::mineBuyCountCanSeeVipLv(), GameConfigUtild::mineBuyCountVipLv()},
          {GameConfigUtild::minePowderGradeCanSeeVipLv(), GameConfigUtild::minePowderGradeVipLv()},
          {GameConfigUtild::girlVipLevelVisible(), GameConfigUtild::girlVipLevel()}}) {
        EXPECT_LE(visible, open);
        // Two zeros would pass the comparison above, so the opening level must also be a real one,
        // from 1 up.
        EXPECT_GT(open, 0);
    }
    // The lists are visited through pointers because an initializer list cannot hold references.
    // This relies on the getters returning references to lists that outlive the loop.
    for (const auto* list : {&GameConfigUtild::hidePassBoardGate(), &GameConfigUtild::notTaskAutoCheckGate(),
                             &GameConfigUtild::hideMapBtnGate(), &GameConfigUtild::hideAgainBtnGate(),
                             &GameConfigUtild::notFirstGateAutoFight()}) {
        for (const std::string& gate : *list) EXPECT_GT(NumberText::toInt(gate), 0) << gate;
    }
    EXPECT_EQ(GameConfigUtild::getWarBibleList().size(), 6u);
    EXPECT_TRUE(GameConfigUtild::getMagicVO(1));
    EXPECT_FALSE(GameConfigUtild::corpsTaskQualityVipLevelMsg().empty());
}

TEST_F(ShippedCatalogues, VipLevelsAndRechargePackages) {
    const auto levels = VipXmlUtild::getAllVip();
    ASSERT_EQ(levels.size(), static_cast<size_t>(kTopVip));
    for (size_t i = 0; i < levels.size(); ++i) {
        // Ids follow the position, so index 0 is VIP 1 and code may find a level's row at its id
        // less one.
        EXPECT_EQ(levels[i]->id, i + 1);
        // The first level has no predecessor to compare with. From the second on the threshold
        // must be strictly higher, as two equal ones would leave a level that nobody stays on.
        if (i > 0) {
            EXPECT_GT(levels[i]->gold, levels[i - 1]->gold) << "thresholds rise";
        }
    }
    EXPECT_FALSE(VipXmlUtild::getAllVipDesc().empty());
    // Checked first because size() of a JSON object counts its keys, which would make the
    // comparison of counts below meaningless.
    ASSERT_TRUE(RechargeXmlUtild::xml().is_array());
    const auto packages = RechargeXmlUtild::getPackages();
    // Equal counts show that the reader drops no entry of the table.
    EXPECT_EQ(packages.size(), RechargeXmlUtild::xml().size());
    for (size_t i = 0; i < packages.size(); ++i) {
        EXPECT_EQ(packages[i].id, static_cast<int32_t>(i + 1));
        EXPECT_GT(packages[i].RMB, 0);
        EXPECT_GT(packages[i].goldCount, 0);
    }
}

// Follows the links between tables: levels to rows, rows to items, mounts to the next mount. Ids
// here start at 1, so the loops run up to and including the length.
TEST_F(ShippedCatalogues, DevelopmentTablesReferToExistingRows) {
    for (uint32_t lv = 1; lv <= GrenadeXmlUtild::getPowderLength(); ++lv)
        ASSERT_TRUE(GrenadeXmlUtild::createPowderByIndex(lv));
    for (uint32_t lv = 1; lv <= GrenadeXmlUtild::getShellLength(); ++lv) {
        EXPECT_EQ(GrenadeXmlUtild::createShellByIndex(lv)->img, std::to_string(GrenadeXmlUtild::getGrenadeImg(lv)))
            << "shell rows are written in level order";
    }
    for (int32_t id = 1; id <= static_cast<int32_t>(ZippoUtild::getAllZippoLength()); ++id) {
        auto zippo = ZippoUtild::getZippoByID(id);
        ASSERT_TRUE(zippo) << "zippo ids are the levels 1 to the row count";
        EXPECT_TRUE(zippo->item) << id;
    }
    // A round trip: each source that is listed must also be found again by its own id.
    for (const auto& source : ZippoUtild::getAllZippoSource()) EXPECT_TRUE(ZippoUtild::getZippoSourceByID(source->id));
    for (const auto& mount : MountXmlUtild::getAllMountInfo()) {
        // An itemId of 0 means that no item is needed. For other ids the item must have been found
        // in the item table, or itemVo stays null.
        EXPECT_TRUE(mount->itemId == 0 || mount->itemVo) << mount->name;
        // A nextId of 0 ends the upgrade chain; any other value has to lead to an existing mount.
        EXPECT_TRUE(mount->nextId == 0 || MountXmlUtild::getMountInfoById(mount->nextId)) << mount->name;
    }
    for (int32_t vocation = 1; vocation <= 5; ++vocation) {
        for (int32_t type : {1, 2}) {
            // A combination of type and vocation without upgrades passes, as only the rows
            // returned are checked.
            for (const auto& level : MountXmlUtild::getMontWaponUpgradesByVocationId(type, vocation)) {
                EXPECT_TRUE(level->itemId == 0 || level->itemVo) << level->name;
            }
        }
    }
    for (int32_t id = 1; id <= 6; ++id) EXPECT_TRUE(PotentialTreeXmlUtild::getPotentialVO(id, 1)) << id;
    EXPECT_EQ(PotentialTreeXmlUtild::getPotentialVO(0, -1)->valueList.size(), 6u);
    // The ids come from the raw table and not from the reader, so a row that the reader cannot
    // find is noticed.
    for (TxtRow row : *TxtDataToArray::getContent("config/mastergroupcfg.txt"))
        EXPECT_FALSE(MasterGroupXmlUtild::getGroupByID(row.integer("id"), 0).empty());
    for (uint32_t quality = 1; quality <= 5; ++quality) EXPECT_TRUE(TrainXmlUtild::createTrainByQuality(quality));
    // A default point is taken as no position found, so a carve point at the origin would fail
    // here too.
    EXPECT_NE(CarveXmlUtild::getPointByRankAndCreatId(1, 10101), (rt::Point{}));
    // The size is the difference of the two arguments: 20 and 30 give 10 grids, not 11, so only
    // one of the two ends is counted.
    EXPECT_EQ(GridUtild::getBackpackGrids(20, 30).size(), 10u);
    EXPECT_EQ(GridUtild::getDepotGrids(20, 28).size(), 8u);
    for (int32_t type = 1; type <= 19; ++type) EXPECT_TRUE(ForceValueXmlUtild::createForceValueVoByType(type));
}

// Reward rows name items by id. A list that is empty after reading means that no award came
// through, which is why most checks here ask for content and not for exact values.
TEST_F(ShippedCatalogues, RewardTablesNameExistingItems) {
    const auto gifts = LoginRewardXmlUtild::createAllGift();
    ASSERT_EQ(gifts.size(), 7u);
    for (const auto& gift : gifts) EXPECT_FALSE(gift->item.empty()) << gift->name;
    for (const auto& award : SignInAwardXmlUtild::getAllSignInAward()) EXPECT_EQ(award.items.size(), 2u);
    for (const auto& card : CharacterActiveXmlUtild::getAllCharacterActive()) EXPECT_FALSE(card->awards.empty());
    for (const auto& tier : ActiveAwardXmlUtild::getAllAward()) EXPECT_FALSE(tier->awards.empty()) << tier->id;
    for (TxtRow row : *TxtDataToArray::getContent("config/activeperdaycfg.txt"))
        EXPECT_TRUE(ActivePerdayXmlUtild::createActiveById(row.integer("id")));
    // The argument is a role template, and the same gift table is read for two of them to compare
    // what each is offered.
    const auto infantry = RechargeGiftXmlUtild::getVos(10101);
    const auto sniper = RechargeGiftXmlUtild::getVos(10302);
    // Both templates must see the same number of tiers, since only the contents of a tier may
    // depend on the role.
    ASSERT_EQ(infantry.size(), sniper.size());
    for (const auto& tier : infantry) EXPECT_FALSE(tier->items.empty()) << tier->id;
    // Tells whether a tier offers an item, wherever it stands in the tier's list.
    auto holds = [](const RechargeGiftVoPtr& tier, int32_t id) {
        return std::any_of(tier->items.begin(), tier->items.end(),
                           [&](const ItemVoPtr& item) { return item->id == id; });
    };
    // Tier 2 offers one commander's armour per role template.
    EXPECT_TRUE(holds(infantry[1], 210000010));
    // The negative checks carry the test: a reader that ignored the template and returned both
    // armours would pass the positive ones.
    EXPECT_FALSE(holds(infantry[1], 210000011));
    EXPECT_TRUE(holds(sniper[1], 210000011));
    EXPECT_FALSE(holds(sniper[1], 210000010));
    EXPECT_EQ(ExchangeExploitXmlUtild::getAllExchangeDatas().size(), 3u);
    EXPECT_FALSE(MessFightSenceXmlUtild::getAllMessFightSence().empty());
    EXPECT_FALSE(CorpsActiviteXmlUtild::getVOs({}).empty());
    for (int32_t choice = 1; choice <= 3; ++choice) EXPECT_TRUE(CorpsAdoreCfgUtild::getDataById(choice));
    EXPECT_FALSE(CollectionCardUtild::getPoker(CollectionPokerVO::PEOPLE).empty());
    EXPECT_FALSE(CollectionCardUtild::getPoker(CollectionPokerVO::SCENE).empty());
    EXPECT_FALSE(GamePublicXmlUtild::getTitle().empty());
    EXPECT_FALSE(GamePublicXmlUtild::getDesc().empty());
}

// Reads the list with pugixml directly and checks it against the files on disk, with each url
// taken relative to res/.
TEST_F(ShippedCatalogues, LoaderListNamesShippedFiles) {
    pugi::xml_document list;
    ASSERT_TRUE(list.load_file((std::string(GAME_SOURCE_DIR) + "/res/config/loaderlist.xml").c_str()));
    size_t loaders = 0;
    // The XPath picks elements of any name at any depth that carry a url, so a new kind of entry
    // is covered without a change here.
    for (pugi::xpath_node node : list.select_nodes("//*[@url]")) {
        ++loaders;
        const std::string url = node.node().attribute("url").value();
        EXPECT_TRUE(std::filesystem::exists(std::string(GAME_SOURCE_DIR) + "/res/" + url)) << url;
    }
    // Without a match the loop body never runs and the test would pass having checked nothing, so
    // at least one url is required.
    EXPECT_GT(loaders, 0u);
}
}  // namespace
