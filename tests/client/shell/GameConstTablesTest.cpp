// Board descriptors, feature-open rows, link gates and the small tables:
// counts, the exceptions the tables are known for, and that the records are
// shared objects whose run-time fields are seen by every holder.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "GameLogic/GameConst/GameConst.boards/Activities.h"
#include "GameLogic/GameConst/GameConst.boards/Corps.h"
#include "GameLogic/GameConst/GameConst.boards/Development.h"
#include "GameLogic/GameConst/GameConst.boards/EventModes.h"
#include "GameLogic/GameConst/GameConst.boards/Fight.h"
#include "GameLogic/GameConst/GameConst.boards/Generals.h"
#include "GameLogic/GameConst/GameConst.boards/Hud.h"
#include "GameLogic/GameConst/GameConst.boards/Items.h"
#include "GameLogic/GameConst/GameConst.boards/Mall.h"
#include "GameLogic/GameConst/GameConst.boards/Rooms.h"
#include "GameLogic/GameConst/GameConst.boards/Scenes.h"
#include "GameLogic/GameConst/GameConst.boards/Session.h"
#include "GameLogic/GameConst/GameConst.boards/Story.h"
#include "GameLogic/GameConst/GameConst.boards/Teams.h"
#include "GameLogic/GameConst/GameConst.boards/WorldMap.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/GameFacade.h"

namespace {

// Gathers the constName of each descriptor that the predicate accepts. The parameter is a plain
// function pointer, so only lambdas without captures can be passed. Because the result is a set,
// expected lists may stand in any order, but two records with the same constName would count as
// one.
std::set<std::string> constNames(bool (*pred)(const BoardDescriptor&)) {
    std::set<std::string> out;
    for (const auto& d : GameConst::boardDescriptors())
        if (pred(d)) out.insert(d.constName);
    return out;
}

// Returns positions in OPEN_LV_ARR, not open indexes: row 13, whose openIndex is 9, is reported as
// 13. As with constNames, the predicate cannot capture anything.
std::set<int> rowsWhere(bool (*pred)(const OpenLvRow&)) {
    std::set<int> out;
    for (std::size_t i = 0; i < GameConst::OPEN_LV_ARR.size(); ++i)
        if (pred(GameConst::OPEN_LV_ARR[i])) out.insert(static_cast<int>(i));
    return out;
}

// The rows are process-wide and tests write to them. Resetting in TearDown restores the declared
// values even when a fatal assertion has left a test half way, so no test depends on the one
// before it.
class OpenRows : public ::testing::Test {
protected:
    void TearDown() override { GameFacade::reset(ClassScope::Game); }
};

}  // namespace

TEST(BoardDescriptors, CountsAndDisplayTypes) {
    const auto all = GameConst::boardDescriptors();
    // Fatal on purpose: the figures further down are all parts of this total.
    ASSERT_EQ(all.size(), 125u);
    // A set drops duplicates, so its size reaching 125 proves that no two descriptors name the
    // same mediator.
    std::set<std::string> mediators;
    std::map<std::string, int> types;
    for (const auto& d : all) {
        mediators.insert(d.mediatorName);
        ++types[d.displayObjectType];
        EXPECT_FALSE(d.swfLoaderName.empty() || d.skinName.empty()) << d.constName;
        // desc is filled in at run time and has to be absent in the declared records. A test that
        // writes it and does not reset the Game scope makes this line fail.
        EXPECT_FALSE(d.desc.has_value()) << d.constName;
    }
    EXPECT_EQ(mediators.size(), 125u);
    // 110 + 14 + 1 = 125, so each record has one of these three types. Comparing whole maps also
    // rejects a new type, which would appear as an extra key.
    EXPECT_EQ(types, (std::map<std::string, int>{{"TYPE_BOARD", 110}, {"TYPE_SCENE", 14}, {"TYPE_MAIN_UI", 1}}));
    EXPECT_EQ(constNames([](const BoardDescriptor& d) { return d.displayObjectType == GameConst::TYPE_SCENE; }),
              (std::set<std::string>{"LOGIN_CONST", "CREATE_ROLE_CONST", "FIGHT_CONST", "CITY_CONST", "FIELD_CONST",
                                     "FB_SCENE_CONST", "WORLD_BOSS_CONST", "KILL_ACTION_BOSS_UPDATE_TIME_CONST",
                                     "CG1_CONST", "JUNK_CONST", "RESOURCE_BATTLE_INFO_CONST", "RES_BATTLE_INFO_CONST",
                                     "RESOURCE_BATTLE_END_CONST", "JACKAL_AWARD_CONST"}));
    EXPECT_EQ(GameConst::MAINUI_CONST.displayObjectType, "TYPE_MAIN_UI");
}

TEST(BoardDescriptors, OptionalFieldsAndTheirDefaults) {
    // descID has three states: absent, zero and a real number. This list holds the absent ones and
    // the next one the explicit zeros. An empty optional never equals 0u, so no record can fall
    // into both.
    EXPECT_EQ(constNames([](const BoardDescriptor& d) { return !d.descID.has_value(); }),
              (std::set<std::string>{"LOGIN_CONST", "CREATE_ROLE_CONST", "MAINUI_CONST"}));
    EXPECT_EQ(constNames([](const BoardDescriptor& d) { return d.descID == 0u; }),
              (std::set<std::string>{"ACCESSITEM_CONST", "STOREBUYCONST", "ITEMSALECONST", "ITEMQUICKBUY_CONST",
                                     "ITEMSPLITVIEW_CONST", "ITEMREMOVEVIEW_CONST", "ARMYGROUP_CONTRIBUTE_CONST",
                                     "MESS_FIGHT_RESULT_BOARD_CONST", "KILL_ACTION_AWARD_CONST",
                                     "KILL_ACTION_BOSS_UPDATE_TIME_CONST", "OPEN_GRID_BOARD_CONST",
                                     "JUNK_CHANGE_CARD_CONST", "EQUIPMENT_OPEN_CHIPBOX_CONST"}));
    int maskTrue = 0, maskFalse = 0, dragTrue = 0, dragFalse = 0;
    for (const auto& d : GameConst::boardDescriptors()) {
        // The conditional yields the counter itself, so the increment reaches the chosen one.
        // Records without the flag are counted nowhere: 24 + 12 = 36 state isMask, leaving 89 of
        // the 125 without it.
        if (d.isMask) ++(*d.isMask ? maskTrue : maskFalse);
        if (d.allowDrag) ++(*d.allowDrag ? dragTrue : dragFalse);
        // Only the four group waits differ from the library itself.
        if (!d.macroLoaderName) {
            // Without a macroLoaderName the group to wait for is the library's own name. The
            // exceptions are checked one by one further down.
            EXPECT_EQ(d.loaderGroup(), d.swfLoaderName);
        }
    }
    EXPECT_EQ(maskTrue, 24);
    EXPECT_EQ(maskFalse, 12);
    // 6 + 17 = 23 records state allowDrag. The other 102 rely on the default that drag() supplies.
    EXPECT_EQ(dragTrue, 6);
    EXPECT_EQ(dragFalse, 17);
    EXPECT_EQ(constNames([](const BoardDescriptor& d) { return d.isCompleteHandle.has_value(); }),
              (std::set<std::string>{"NPC_BOARD_CONST", "TASK_NPC_BOARD_CONST"}));
    // Presence alone is tested above; here the value read through the accessor has to be true as
    // well.
    EXPECT_TRUE(GameConst::NPC_BOARD_CONST.completeHandle());

    // The wait group and the library are separate names: this board waits for "scene" while its
    // skin comes from "mainUISwf". Code that needs the library must not use loaderGroup() in its
    // place.
    EXPECT_EQ(GameConst::MAINUI_CONST.loaderGroup(), "scene");
    EXPECT_EQ(GameConst::MAINUI_CONST.swfLoaderName, "mainUISwf");
    EXPECT_EQ(GameConst::CG1_CONST.loaderGroup(), "cg1All");
    EXPECT_EQ(GameConst::CG1_CONST.skinName, "CG1Skin");
    EXPECT_EQ(GameConst::GENERALLISTINFO_CONST.loaderGroup(), "generalpackBack");
    EXPECT_EQ(GameConst::OPEN_SYSTEM_BOARD_CONST.loaderGroup(), "systemopen");

    // An absent allowDrag means true, unlike an explicit false.
    EXPECT_FALSE(GameConst::FIGHT_CONST.allowDrag.has_value());
    EXPECT_TRUE(GameConst::FIGHT_CONST.drag());
    EXPECT_FALSE(GameConst::SYNTHETICVIEW_CONST.drag());
    EXPECT_FALSE(GameConst::FIGHT_CONST.mask());
    EXPECT_TRUE(GameConst::MAP_GATE_CONST.mask());
    EXPECT_EQ(GameConst::MAP_GATE_CONST.textId(), 86u);
    // LOGIN_CONST has no descID at all, yet textId() gives 0. Absent and explicit zero therefore
    // look alike through the accessor, and only the optional tells them apart.
    EXPECT_EQ(GameConst::LOGIN_CONST.textId(), 0u);
}

// The strings are compared letter by letter, so respelling one in a table fails here. They have to
// agree with names used elsewhere, which is why a change cannot be made in the descriptor alone.
TEST(BoardDescriptors, NamesAreKeptAsWritten) {
    EXPECT_EQ(GameConst::GENERALLISTINFO_CONST.skinName, "generakViewSkin");
    EXPECT_EQ(GameConst::ARMY_FIGHT_SIGN_CONST.skinName, "amryFightSignSkin");
    EXPECT_EQ(GameConst::KILL_ACTION_BOSS_UPDATE_TIME_CONST.skinName, "KilActionBossUpdateTimeSkin");
    EXPECT_EQ(GameConst::VIP_EXPERIENCE_CONST.skinName, "VipExpericenceSkin");
    // The constant and its mediator are spelled independently. Neither name can be worked out from
    // the other, as OPEN_GRID_BOARD_CONST with "OpenBoardMediator" also shows.
    EXPECT_EQ(GameConst::LOTTEYR_CONST.mediatorName, "LotteryMediator");
    EXPECT_EQ(GameConst::ACCESSITEM_CONST.mediatorName, "ACCESSITEMMEIDATOR");
    EXPECT_EQ(GameConst::FIGHTENDBOARDONFIELD_CONST.mediatorName, "FightEndBoardOnFieldMediator");
    EXPECT_EQ(GameConst::OPEN_GRID_BOARD_CONST.mediatorName, "OpenBoardMediator");
    EXPECT_EQ(GameConst::ACTIVITIE_MANAGER_CONST.mediatorName, "ActivitieManagerMeidator");
    EXPECT_EQ(GameConst::PVP_FB_END_BOARD_CONST.swfLoaderName, "PvpResultSwf");
    EXPECT_EQ(GameConst::MESS_FIGHT_SEARCH_BOARD_CONST.swfLoaderName, "messfightswf");
    EXPECT_EQ(GameConst::HERO_GIFT_CONST.descID, 110u);
}

// Addresses are compared here instead of contents, since equal contents would also be true of a
// copy. That the first element has the address of LOGIN_CONST shows that boardDescriptors() gives
// access to the records themselves.
TEST(BoardDescriptors, AreSharedRecords) {
    // The named constant, the table entry and the lookup are one object.
    EXPECT_EQ(&GameConst::LOGIN_CONST, &GameConst::boardDescriptors()[0]);
    EXPECT_EQ(GameConst::findBoardDescriptor("FIGHT_CONST"), &GameConst::FIGHT_CONST);
    // An unknown name gives a null pointer, so a caller has to test the result before using it.
    EXPECT_EQ(GameConst::findBoardDescriptor("NO_SUCH_CONST"), nullptr);
    // Together with the first check this fixes both ends of the table: LOGIN_CONST opens it and
    // HERO_GIFT_CONST closes it. A record appended at the end changes this line and the count of
    // 125.
    EXPECT_EQ(&GameConst::boardDescriptors().back(), &GameConst::HERO_GIFT_CONST);

    // One library and skin class, two records.
    EXPECT_NE(&GameConst::FB_DEATH_CONST, &GameConst::CITY_CONST);
    // Equal library and skin do not make the records interchangeable. Each has its own desc, so a
    // text written into one does not appear in the other.
    EXPECT_EQ(GameConst::FB_DEATH_CONST.swfLoaderName, GameConst::CITY_CONST.swfLoaderName);
    EXPECT_EQ(GameConst::FB_DEATH_CONST.skinName, GameConst::CITY_CONST.skinName);

    // A sender writes desc into the shared record; every holder sees it.
    const BoardDescriptor* held = GameConst::findBoardDescriptor("MAINUI_CONST");
    // The write goes through the named constant and the read through a pointer obtained earlier.
    // The pointer is to const, which stops writes through it but does not freeze the record.
    GameConst::MAINUI_CONST.desc = "entering";
    EXPECT_EQ(held->desc, "entering");
    // The reset clears desc in place, so the held pointer stays usable. It also restores the state
    // that the test of counts expects, where no descriptor has a desc.
    GameFacade::reset(ClassScope::Game);
    EXPECT_FALSE(held->desc.has_value());
}

TEST(BoardDescriptors, DisplayTypeAndAlertConstants) {
    for (const char* v : {GameConst::TYPE_SCENE, GameConst::TYPE_BOARD, GameConst::TYPE_MAIN_UI, GameConst::TYPE_ADD,
                          GameConst::TYPE_REMOVE})
        EXPECT_TRUE(std::string(v).starts_with("TYPE_"));
    // EXPECT_STREQ compares the characters; a plain EXPECT_EQ on two C strings would compare their
    // addresses.
    EXPECT_STREQ(GameConst::ALERT_LODERNAME, "alertSwf");
    EXPECT_STREQ(GameConst::ALERT_SKINNAME, "AlertSkin");
}

TEST_F(OpenRows, CompositionOfTheTable) {
    // The 87 rows split into three groups, checked in turn: 14 empty rows, 8 that have content but
    // no target, and 65 with a target. 14 + 8 + 65 = 87, so no row is left out.
    ASSERT_EQ(GameConst::OPEN_LV_ARR.size(), 87u);
    EXPECT_EQ(rowsWhere([](const OpenLvRow& r) { return r.empty(); }),
              (std::set<int>{4, 8, 16, 59, 60, 61, 62, 63, 64, 65, 66, 78, 79, 83}));
    EXPECT_EQ(rowsWhere([](const OpenLvRow& r) { return !r.empty() && !r.target; }),
              (std::set<int>{5, 20, 43, 57, 58, 76, 80, 81}));
    EXPECT_EQ(rowsWhere([](const OpenLvRow& r) { return r.target.has_value(); }).size(), 65u);
    // Unequal presence means one field without the other. Finding no such row proves that target
    // and mediator come in pairs, so a row with a target also says whose view it belongs to.
    EXPECT_EQ(rowsWhere([](const OpenLvRow& r) { return r.target.has_value() != r.mediator.has_value(); }).size(), 0u);

    int moveTrue = 0, moveFalse = 0, introPresent = 0, tween = 0;
    std::vector<int> ids;
    std::map<std::string, int> byMediator;
    std::set<uint32_t> indexes;
    for (const auto& r : GameConst::OPEN_LV_ARR) {
        // 36 + 36 = 72 rows state hasDisplayMove, and the other 15 leave it out. The next check
        // ties isOpen to the same rows.
        if (r.hasDisplayMove) ++(*r.hasDisplayMove ? moveTrue : moveFalse);
        EXPECT_EQ(r.hasDisplayMove.has_value(), r.isOpen.has_value());
        if (r.isOpen) {
            // Where isOpen is declared it is false. A true value can only come from a write at run
            // time, and a reset takes it away again.
            EXPECT_FALSE(*r.isOpen);
        }
        if (r.introduceID) ++introPresent;
        // value_or(0) drops absent ids and zeros in one test. 71 rows state an id but only 37 are
        // positive, so 34 state one that is not.
        if (r.introduceID.value_or(0) > 0) ids.push_back(*r.introduceID);
        if (r.tweenTarget) ++tween;
        // The tween fields are a pair too: a target is useless without the mediator whose view
        // contains it.
        EXPECT_EQ(r.tweenTarget.has_value(), r.tweenMediator.has_value());
        if (r.mediator) ++byMediator[*r.mediator];
        if (r.openIndex) indexes.insert(*r.openIndex);
    }
    EXPECT_EQ(moveTrue, 36);
    EXPECT_EQ(moveFalse, 36);
    EXPECT_EQ(introPresent, 71);
    EXPECT_EQ(ids.size(), 37u);
    // Putting the 37 positive ids into a set leaves 37, so no two rows share an introduction.
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), 37u);
    EXPECT_EQ(tween, 18);
    // The counts add up to 65, the number of rows with a target. A row moved to another mediator
    // therefore changes two entries here.
    EXPECT_EQ(byMediator, (std::map<std::string, int>{{"RightBottomMediator", 18},
                                                      {"TopMediator", 11},
                                                      {"MainUIMediator", 7},
                                                      {"MountManagerMediator", 4},
                                                      {"ActivityMainBoardMediator", 4},
                                                      {"EquipmentMediator", 4},
                                                      {"GeneralHometownMediator", 3},
                                                      {"GrenadeMediator", 3},
                                                      {"ZippoMediator", 3},
                                                      {"ActivitieManagerMeidator", 3},
                                                      {"TechnologyMediator", 2},
                                                      {"CollectionPokerMediator", 2},
                                                      {"CopyMediator", 1}}));
    std::set<uint32_t> expected;
    // 59 numbers less the three exceptions leave 56 values in use. As the sets must match exactly,
    // a row declaring an explicit 0 would fail too, which keeps index 0 free for rows without an
    // openIndex.
    for (uint32_t i = 1; i <= 59; ++i)
        if (i != 4 && i != 42 && i != 54) expected.insert(i);
    EXPECT_EQ(indexes, expected);
    // One "1" at index 6 opens seven rows.
    EXPECT_EQ(rowsWhere([](const OpenLvRow& r) { return r.openIndex == 6u; }),
              (std::set<int>{6, 7, 9, 75, 84, 85, 86}));
    // Empty rows are tested as open index 0.
    EXPECT_EQ(GameConst::OPEN_LV_ARR[GameConst::OPEN_FAVORITE].index(), 0u);
}

TEST_F(OpenRows, SpotRows) {
    // Row number and open index are different numberings: this is row 13, and its openIndex is 9.
    const auto& r13 = GameConst::OPEN_LV_ARR[13];
    // Comparing an optional with a plain value is false when the optional is empty, so these lines
    // check presence and content together.
    EXPECT_EQ(r13.target, "menuTabBar.tab1");
    EXPECT_EQ(r13.mediator, "GrenadeMediator");
    EXPECT_EQ(r13.openIndex, 9u);
    EXPECT_EQ(r13.introduceID, 3);
    EXPECT_EQ(r13.tweenTarget, "grenadeBtn");
    // The tween pair need not point into the same view as the target: the tab belongs to
    // GrenadeMediator, the button to RightBottomMediator.
    EXPECT_EQ(r13.tweenMediator, "RightBottomMediator");
    const auto& r5 = GameConst::OPEN_LV_ARR[5];
    // Compares the whole row to show that openIndex is the only field it has. Designated
    // initializers must follow the order of declaration, so reordering the members of OpenLvRow
    // stops this from compiling.
    EXPECT_EQ(r5, (OpenLvRow{.target = std::nullopt,
                             .mediator = std::nullopt,
                             .openIndex = 5,
                             .hasDisplayMove = std::nullopt,
                             .isOpen = std::nullopt,
                             .introduceID = std::nullopt,
                             .tweenTarget = std::nullopt,
                             .tweenMediator = std::nullopt}));
    EXPECT_FALSE(GameConst::OPEN_LV_ARR[76].introduceID.has_value());
    // Row 57 is among those without a target, yet it has a tween target. Code may not take a
    // missing target to mean that there is nothing to show.
    EXPECT_EQ(GameConst::OPEN_LV_ARR[57].tweenTarget, "asstaskBtn");
    EXPECT_EQ(GameConst::OPEN_LV_ARR[75].target, "skin.chatPanel");
    EXPECT_EQ(GameConst::OPEN_LV_ARR[12].target, "selfInfoComponent.forceValueMc");
    EXPECT_EQ(GameConst::OPEN_LV_ARR[29].openIndex, 55u);
}

TEST_F(OpenRows, RowConstants) {
    const auto all = GameConst::openRowConstants();
    // 30 + 25 + 7 = 62 names start with one of the prefixes counted below, which leaves one of the
    // 63 without "OPEN_".
    ASSERT_EQ(all.size(), 63u);
    int tab = 0, lv = 0, other = 0;
    std::map<int, std::set<std::string>> byRow;
    for (const auto& c : all) {
        std::string n = c.name;
        // The special prefixes have to be tested first, because "OPEN_TAB_" and "OPEN_LV_" names
        // also start with "OPEN_" and would otherwise all land in the last counter.
        if (n.starts_with("OPEN_TAB_")) ++tab;
        else if (n.starts_with("OPEN_LV_")) ++lv;
        else if (n.starts_with("OPEN_")) ++other;
        // A row can have several names, so each key collects a set. Changing such a row affects
        // the users of every name listed for it, as with rows 6, 13, 28 and 34 below.
        byRow[c.row].insert(n);
        // 87 is the number of rows; a constant at or above it would index past the end of
        // OPEN_LV_ARR.
        ASSERT_LT(c.row, 87);
    }
    EXPECT_EQ(tab, 30);
    EXPECT_EQ(lv, 25);
    EXPECT_EQ(other, 7);
    EXPECT_EQ(byRow[6], (std::set<std::string>{"OPEN_LV_TASK_TRACE", "OPEN_LV_WONDERFUL_ACTIVITY"}));
    EXPECT_EQ(byRow[13], (std::set<std::string>{"OPEN_TAB_GRENADEMEDIATOR_TAB2", "OPEN_LV_LOGIN_GIFT"}));
    EXPECT_EQ(byRow[28], (std::set<std::string>{"OPEN_TAB_EQUIPMENTMEDIATOR_TAB1", "OPEN_TAB_GRENADEMEDIATOR_TAB1"}));
    EXPECT_EQ(byRow[34], (std::set<std::string>{"OPEN_LV_PUB", "OPEN_LV_RESOURCE_BATTLE"}));
    // Checked while compiling. The signedness differs between the constants, so comparing ASS_TASK
    // with an unsigned value mixes signed and unsigned arithmetic.
    static_assert(std::is_same_v<decltype(GameConst::ASS_TASK), const int32_t>);
    static_assert(std::is_same_v<decltype(GameConst::OPEN_BACKPACK), const uint32_t>);
    EXPECT_EQ(GameConst::ASS_TASK, 57);
    EXPECT_EQ(GameConst::OPEN_TAB_GENERALHOMETOWNMEDIATOR_TAB4, 67u);
    EXPECT_EQ(GameConst::OPEN_TAB_ACTIVITYMAINBOARDMEDIATOR_TAB2, 68u);
    // A constant may name an empty row: 4 is one, and so are 78 and 79 below. Such a row has no
    // target or mediator to read.
    EXPECT_EQ(GameConst::OPEN_LV_GIRLMODEL, 4u);
    EXPECT_EQ(GameConst::OPEN_FAVORITE, 78u);
    EXPECT_EQ(GameConst::OPEN_LV_BINDING_PHONE, 79u);
    EXPECT_EQ(GameConst::OPEN_HERO_GIFT, 82u);
}

TEST_F(OpenRows, RunTimeWritesAreSharedAndResetInPlace) {
    OpenLvRow* row6 = &GameConst::OPEN_LV_ARR[GameConst::OPEN_LV_WONDERFUL_ACTIVITY];
    // A list of rows (as the unlock presentation keeps) holds the records themselves.
    std::vector<OpenLvRow*> presented{row6, &GameConst::OPEN_LV_ARR[7]};
    // Written through the pointer, not through the table, and read back below through the list,
    // which stores the same address.
    row6->isOpen = true;
    row6->hasDisplayMove = true;
    // Overwrites a declared value, whereas the next line adds a field that the row did not have.
    // The reset has to undo both kinds of change.
    GameConst::OPEN_LV_ARR[13].introduceID = 0;
    GameConst::OPEN_LV_ARR[5].isOpen = true;  // a row without the field gains it
    EXPECT_TRUE(*presented[0]->isOpen);
    // The search compares addresses, so another row with equal contents would not be taken for
    // this one.
    EXPECT_NE(std::find(presented.begin(), presented.end(), &GameConst::OPEN_LV_ARR[7]), presented.end());

    GameFacade::reset(ClassScope::Game);
    // The reset rewrites the rows where they are. Pointers taken before it stay valid but now show
    // the declared values.
    EXPECT_EQ(presented[0], &GameConst::OPEN_LV_ARR[6]);
    EXPECT_FALSE(*row6->isOpen);
    EXPECT_FALSE(*row6->hasDisplayMove);
    EXPECT_EQ(GameConst::OPEN_LV_ARR[13].introduceID, 3);
    EXPECT_FALSE(GameConst::OPEN_LV_ARR[5].isOpen.has_value());
    // Compares every row with a fresh declaration, which also catches rows and fields that the
    // lines above do not look at.
    EXPECT_EQ(GameConst::OPEN_LV_ARR, GameConst::declaredOpenLvRows());
}

TEST(LinkGates, Entries) {
    const auto& g = GameConst::openUiIndex;
    ASSERT_EQ(g.size(), 42u);
    std::set<int> routerDecides;
    for (std::size_t k = 0; k < g.size(); ++k) {
        EXPECT_NE(g[k], -2);
        EXPECT_LT(g[k], 87);
        // -1 stands for a link without a row of its own and has to be filtered out before the
        // value is used as a subscript. Links count from 1, hence the added one.
        if (g[k] == -1) routerDecides.insert(static_cast<int>(k) + 1);
    }
    EXPECT_EQ(routerDecides, (std::set<int>{15, 20, 25, 26}));
    // Turns a link number into a table position: link 1 reads g[0], which is 11. Link 0 would wrap
    // round to a huge subscript, so callers have to start at 1.
    auto gate = [&](int link) { return g[static_cast<std::size_t>(link - 1)]; };
    EXPECT_EQ(gate(1), 11);
    // Several links may share one gate: 7 and 11 both lead to row 28, and 24 and 27 to row 47.
    EXPECT_EQ(gate(7), 28);
    EXPECT_EQ(gate(11), 28);
    EXPECT_EQ(gate(24), 47);
    EXPECT_EQ(gate(27), 47);
    EXPECT_EQ(gate(30), 20);
    // Row 80 has content but no target, so a gate can rest on a row that points at no display
    // object.
    EXPECT_EQ(gate(37), 80);
    EXPECT_EQ(gate(42), 14);
    // Links 39 to 41 are gated by empty rows, that is by open index 0.
    for (int link : {39, 40, 41}) {
        const auto& row = GameConst::OPEN_LV_ARR[static_cast<std::size_t>(gate(link))];
        EXPECT_TRUE(row.empty()) << link;
        EXPECT_EQ(row.index(), 0u);
    }
}

TEST(SmallTables, IdsColoursAndNumbers) {
    const auto& ids = GameConst::ALERT_NOT_POINT_INDEX;
    ASSERT_EQ(ids.size(), 35u);
    // The ids run without gaps from 1 to 35: position 0 holds 1 and position 34 holds 35. Position
    // 8 therefore holds 9, which the next line writes out.
    for (std::size_t k = 0; k < ids.size(); ++k) EXPECT_EQ(ids[k], static_cast<int32_t>(k) + 1);
    EXPECT_EQ(ids[8], 9);

    EXPECT_EQ(GameConst::QUALITY_COLORS[0], 0xFFFFFFu);
    EXPECT_EQ(GameConst::QUALITY_COLORS[5], 0xFFE77Au);
    EXPECT_EQ(GameConst::QUALITY_COLORS1[4], 0xFF8A00u);
    // This table holds text with a leading "#", while the quality tables hold numbers. The
    // comparison minds upper and lower case, so "#71FD00" would fail.
    EXPECT_STREQ(GameConst::GAME_SYSTEM_MESSAGE_COLORS[1], "#71fd00");

    EXPECT_EQ(GameConst::PROP_ID_HULL_CRUSH, 145402428);
    EXPECT_EQ(GameConst::PROP_ID_REBIRTH, 0);
    EXPECT_TRUE(GameConst::MARKET_VALUE_ARR.empty());
    EXPECT_EQ(GameConst::MARKET_VALUE_ZIPPO, 7u);
    // 12 * 60 * 60 = 43200, so the constant is in seconds.
    EXPECT_EQ(GameConst::TIME_12_HOURS, 43200);
    EXPECT_EQ(GameConst::GirlLv, 5);
}

TEST(GlobalSettings, ResourceAddresses) {
    // The addresses are program-wide and initUrl changes them. Resetting first makes the start
    // values below independent of tests that ran earlier.
    GameFacade::reset(ClassScope::Program);
    EXPECT_EQ(GameConst::LOADER_LIST_URL, "loaderlist.xml");
    EXPECT_EQ(GameConst::ASSETS_LIST_URL, "downConfig.txt");
    EXPECT_EQ(GameConst::latestVersion, "1.1.0");
    EXPECT_TRUE(GameConst::isConverLoaderList);
    EXPECT_EQ(GameConst::skd, nullptr);

    GameConst::initUrl("");
    EXPECT_EQ(GameConst::LOADER_LIST_URL, "config/loaderlist.xml");
    EXPECT_EQ(GameConst::IMAGE_URL, "assets/image/");
    EXPECT_EQ(GameConst::MUSICT_URL, "assets/sound/music/");

    // The base is put in front as it stands, so it must bring its own closing slash; none is added
    // between it and "assets/".
    GameConst::initUrl("file:///data/res/");
    EXPECT_EQ(GameConst::RES_URL, "file:///data/res/");
    EXPECT_EQ(GameConst::IMAGE_URL, "file:///data/res/assets/image/");
    EXPECT_EQ(GameConst::SWF_URL, "file:///data/res/assets/swf/");
    EXPECT_EQ(GameConst::FIELD_URL, "file:///data/res/assets/image/fieldscene/");
    EXPECT_EQ(GameConst::CITY_URL, "file:///data/res/assets/image/scene/");
    EXPECT_EQ(GameConst::SOUNDEFFECT_URL, "file:///data/res/assets/sound/soundeffect/");
    EXPECT_EQ(GameConst::LOADER_LIST_URL, "file:///data/res/config/loaderlist.xml");
    // The music address is the exception: it stays relative and does not take the base that the
    // others receive.
    EXPECT_EQ(GameConst::MUSICT_URL, "assets/sound/music/");
    // A Game reset is used for the tables, but these settings belong to the Program scope and need
    // this one to get back their start values.
    GameFacade::reset(ClassScope::Program);
}
