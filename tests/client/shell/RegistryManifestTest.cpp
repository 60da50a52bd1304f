// The registry manifest: counts and order, the names that differ from their
// class, uniqueness, and its agreement with the notification names, the
// board descriptors and the feature-open rows.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "GameLogic/GameConst/EventConst.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/PacketConst.h"
#include "GameMvc/RegistryManifest.h"

namespace {

// Maps name to class for the rows where the two differ. One side is made a std::string so that the
// texts are compared and not the pointers.
std::map<std::string, std::string> renamed(std::span<const RegistryRow> rows) {
    std::map<std::string, std::string> out;
    for (const auto& r : rows)
        if (std::string(r.name) != r.className) out[r.name] = r.className;
    return out;
}

// Equal names collapse into one entry, so comparing the size with the row count reveals
// duplicates.
std::set<std::string> names(std::span<const RegistryRow> rows) {
    std::set<std::string> out;
    for (const auto& r : rows) out.insert(r.name);
    return out;
}

// The class a bare notification name is bound to: "R_"/"S_" from the ending,
// then each word capitalised, then "Cmd".
std::string ruleClass(std::string n) {
    std::string out;
    // The ending moves to the front and is cut off, so it is not treated as a word: "LOGIN_R"
    // leaves "LOGIN" with "R_" already in the result.
    if (n.ends_with("_R")) out = "R_", n.resize(n.size() - 2);
    else if (n.ends_with("_S")) out = "S_", n.resize(n.size() - 2);
    bool start = true;
    // An underscore is dropped and marks the next character as a word start, so
    // "WORLD_BOSS_COPY_Fight_R" gives "R_WorldBossCopyFightCmd". Letters inside a word are
    // lowered: "queueLoad" gives "QueueloadCmd", which is not its real class, QueueLoadCommand.
    // Digits pass unchanged.
    for (char c : n) {
        if (c == '_') {
            start = true;
            continue;
        }
        // The cast to unsigned char is needed because toupper and tolower are undefined for
        // negative char values.
        out += start ? static_cast<char>(std::toupper(static_cast<unsigned char>(c)))
                     : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        start = false;
    }
    return out + "Cmd";
}

}  // namespace

// Pins the size of each section and the position of its rows. Adding or removing a row means
// changing the totals here and in the Uniqueness test, and for commands also the split by origin
// in CommandNamesAgreeWithTheNotificationNames.
TEST(RegistryManifest, CountsAndOrder) {
    const auto m = RegistryManifest::mediators();
    const auto c = RegistryManifest::commands();
    const auto p = RegistryManifest::proxies();
    // The sizes are asserted, not just expected, because the checks below index into the sections
    // and call front and back on them.
    ASSERT_EQ(m.size(), 199u);
    ASSERT_EQ(c.size(), 677u);
    ASSERT_EQ(p.size(), 66u);
    EXPECT_EQ(RegistryManifest::rows().size(), 199u + 677u + 66u);
    // Order numbers start at 1 and restart in each section, without gaps: the first proxy has
    // order 1, the last 66.
    for (auto part : {m, c, p})
        for (std::size_t i = 0; i < part.size(); ++i) EXPECT_EQ(part[i].order, i + 1);
    for (const auto& r : m) EXPECT_EQ(r.kind, RegistryKind::Mediator);
    for (const auto& r : c) EXPECT_EQ(r.kind, RegistryKind::Command);
    for (const auto& r : p) EXPECT_EQ(r.kind, RegistryKind::Proxy);

    // The six the layer manager looks up come first, then the layer manager.
    const std::vector<std::string> first = {"StudyMediator",
                                            "MovieActionMediator",
                                            "SystemMessageMediator",
                                            "FollowMouseSystemMessageMediator",
                                            "MilitaryExploitAndExpAnimationMediator",
                                            "ForamtionMediator",
                                            "GameUIMediator"};
    // The comparison is by position, so moving one of these rows fails even when the set of names
    // is unchanged.
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(m[i].name, first[i]);
    // Index 6 is the row named "GameUIMediator", whose class has a different name.
    EXPECT_STREQ(m[6].className, "MainMediator");
    EXPECT_STREQ(m.back().name, "WorldBossAutoFightBoardMediator");
    EXPECT_STREQ(p.front().name, "SocketProxy");
    EXPECT_STREQ(p.back().name, "CopyProxy");
    EXPECT_STREQ(c.front().name, "ADD_FAVORITE_EVENT");
    EXPECT_STREQ(c.back().name, "CROSS_FIRE_ITEM_REFRESH_R");
}

// Compares the complete maps, so a new difference between name and class fails just as a lost one
// does. The odd spellings and the capitals are the actual lookup keys: correcting one here or in
// the manifest changes what find must be given.
TEST(RegistryManifest, NamesThatDifferFromTheClass) {
    // "ChipSynethesisMediator_equip" is the second row of its class. The first is registered under
    // the class name itself and so does not appear in this map.
    EXPECT_EQ(renamed(RegistryManifest::mediators()),
              (std::map<std::string, std::string>{
                  {"GameUIMediator", "MainMediator"},
                  {"FightEndBoardOnFieldMediator", "FightPassBoardMediator"},
                  {"OpenBoardMediator", "OpenGridMediator"},
                  {"ITEMDRAGMEDIATOR", "ItemDragMediator"},
                  {"ITEMMENUMEDIATOR", "ItemMenuMediator"},
                  {"ITEMSPLITMEDIATOR", "ItemSplitMediator"},
                  {"PLAYGENERALLISTINFOMEDIATOR", "PlayGeneralListInfoMediator"},
                  {"ACCESSITEMMEIDATOR", "AccessItemMeidator"},
                  {"MALLBUYMEDIATOR", "MallBuyMediator"},
                  {"STOREBUYMEDIATOR", "StoreBuyMediator"},
                  {"CG1", "CG1Mediator"},
                  {"CG2", "CG2Mediator"},
                  {"ChipSynethesisMediator_equip", "ChipSynethesisMediator"},
                  {"EquipmentDataPanelMediator", "EquipmentSharePanelMediator"},
                  {"EmailPromptMediator", "PromptListMediator"},
              }));
    EXPECT_EQ(renamed(RegistryManifest::proxies()), (std::map<std::string, std::string>{
                                                        {"DEPOTPROXY", "DepotProxy"},
                                                        {"PLAYGENERALINFOPROXY", "PlayGeneralInfoProxy"},
                                                        {"TheTaskTargetProxy", "TaskProxy"},
                                                        {"ARMYGROUPLISTPROXY", "ArmyGroupListProxy"},
                                                        {"SEARCHTREASUREPROXY", "SearchTreasureProxy"},
                                                        {"NAME", "GeneralQaulityUpProxy"},
                                                        {"CollectionCardProxy", "CollectionPokerProxy"},
                                                    }));
    // A lookup under the class name finds nothing; letter case counts.
    for (const char* n : {"MainMediator", "FightPassBoardMediator", "OpenGridMediator", "ItemDragMediator"})
        EXPECT_EQ(RegistryManifest::find(RegistryKind::Mediator, n), nullptr) << n;
    for (const char* n : {"TaskProxy", "CollectionPokerProxy", "GeneralQaulityUpProxy"})
        EXPECT_EQ(RegistryManifest::find(RegistryKind::Proxy, n), nullptr) << n;
    // Asserted first because the next line dereferences the result.
    ASSERT_NE(RegistryManifest::find(RegistryKind::Proxy, "NAME"), nullptr);
    EXPECT_STREQ(RegistryManifest::find(RegistryKind::Proxy, "NAME")->className, "GeneralQaulityUpProxy");
}

// Names are checked within each kind, not across kinds, since find takes the kind along with the
// name.
TEST(RegistryManifest, Uniqueness) {
    EXPECT_EQ(names(RegistryManifest::mediators()).size(), 199u);
    EXPECT_EQ(names(RegistryManifest::commands()).size(), 677u);
    EXPECT_EQ(names(RegistryManifest::proxies()).size(), 66u);
    // No class is bound to two names; one mediator class serves two objects.
    std::map<std::string, int> commandClasses, mediatorClasses, proxyClasses;
    // Rows are counted per class. As many classes as rows means one name per class, which holds
    // for commands and proxies; the mediators are checked through the set of shared classes
    // instead.
    for (const auto& r : RegistryManifest::commands()) ++commandClasses[r.className];
    for (const auto& r : RegistryManifest::mediators()) ++mediatorClasses[r.className];
    for (const auto& r : RegistryManifest::proxies()) ++proxyClasses[r.className];
    EXPECT_EQ(commandClasses.size(), 677u);
    EXPECT_EQ(proxyClasses.size(), 66u);
    std::set<std::string> shared;
    for (const auto& [cls, n] : mediatorClasses)
        if (n > 1) shared.insert(cls);
    // Names are unique and the renamed map lists one extra name for this class, so it has exactly
    // two rows.
    EXPECT_EQ(shared, std::set<std::string>{"ChipSynethesisMediator"});
}

// Sorts every command name by origin and pins the three totals, which must add up to the section:
// 100 + 576 + 1 = 677. Moving a name from one origin to another therefore fails even if the
// section keeps its size.
TEST(RegistryManifest, CommandNamesAgreeWithTheNotificationNames) {
    std::set<std::string> eventValues;
    for (const auto& e : EventConst::ALL) eventValues.insert(e.value);
    int fromEvents = 0, packets = 0, queueLoad = 0;
    for (const auto& r : RegistryManifest::commands()) {
        std::string n = r.name;
        // The event values are tried first. A name that is neither an event value nor "queueLoad"
        // counts as a packet without being looked up among the packet constants, so a mistyped
        // event name would show up as 99 events and 577 packets.
        if (eventValues.count(n)) ++fromEvents;
        else if (n == "queueLoad") ++queueLoad;
        else ++packets;
        EXPECT_FALSE(n.empty());
        EXPECT_FALSE(std::string(r.folder).empty()) << n;
        EXPECT_TRUE(std::string(r.folder).starts_with("GameMvc/Command")) << n;
    }
    // With "GameInit", which the facade binds itself: 101 + 576 + 1 names.
    EXPECT_EQ(fromEvents, 100);
    EXPECT_EQ(packets, 576);
    EXPECT_EQ(queueLoad, 1);
    // Since the facade makes this binding, a row for it here would be a second one.
    EXPECT_EQ(RegistryManifest::find(RegistryKind::Command, "GameInit"), nullptr);

    // Bindings made through constants whose name is not their text.
    for (const char* n : {"startGameUIShow",
                          "ITEM_REMOVE_INFO_CHANGE",
                          "INIT_FIGHTTIME",
                          "UPDATE_FIGHTTIME",
                          "FIGHT_S",
                          "FIGHT_R",
                          "TECH_INFO_R",
                          "CHAT_ADD_MESSAGE_R",
                          "CHAT_ADD_MESSAGE_S",
                          "R_ITEM_REMOVE",
                          "R_ITEM_ADD",
                          "S_ITEM_REMOVE",
                          "GRENADE_UPDATE_PART_R",
                          "GRENADE_NUM_R",
                          "CAPACITY_FINAL_R",
                          "EQUIPMENT_REMOVE_ALL",
                          "TEAM_ADD_R",
                          "TEAM_REFRESH_R",
                          "VIP_INIT_R",
                          "ACTIVITIE_GET_R",
                          "POKER_GET_REWARD",
                          "CTIVE_DEGREE_MAX_AIMNUM_R",
                          "REST_R",
                          "CROSS_FIREE_UPDATE_R",
                          "GET_DOWNLOAD_REWARD"})
        EXPECT_NE(RegistryManifest::find(RegistryKind::Command, n), nullptr) << n;
    // The chat reports go to the name with the 1; the plain one has no binding.
    EXPECT_NE(RegistryManifest::find(RegistryKind::Command, "XML_READ_ERROR_CHAT_ADD1"), nullptr);
    // Matching is on the whole name: a name that is merely the beginning of a bound one finds
    // nothing.
    EXPECT_EQ(RegistryManifest::find(RegistryKind::Command, "XML_READ_ERROR_CHAT_ADD"), nullptr);
}

// Mixes names that follow ruleClass with names that do not. "TEAM_INIT1_R" gives its class by the
// rule, while "REBIRTH_HERE_R" would give "R_RebirthHereCmd" and "MEMORYDEBUG" would give
// "MemorydebugCmd". The manifest's class column therefore cannot be replaced by the rule.
TEST(RegistryManifest, CommandClasses) {
    const std::map<std::string, std::string> cases = {
        {"LOGIN_R", "R_LoginCmd"},
        {"SHOW_ALERT", "ShowAlertCmd"},
        {"GAME_RESTART", "GameRestartCmd"},
        {"MEMORYDEBUG", "MemoryDebugCmd"},
        {"ADD_FAVORITE_EVENT", "AddFavoriteCmd"},
        {"SHOW_UI", "ShowUICmd"},
        {"queueLoad", "QueueLoadCommand"},
        {"Mall_Search", "MallSearchCmd"},
        {"WORLD_BOSS_COPY_Fight_R", "R_WorldBossCopyFightCmd"},
        {"TEAM_INIT1_R", "R_TeamInit1Cmd"},
        {"REBIRTH_HERE_R", "R_REBIRTH_HERE_Cmd"},
        {"UPDATE_SELE_R", "R_UpdateSelfInfoCmd"},
        {"XML_READ_ERROR_CHAT_ADD1", "XmlErrorInfoAddCmd"},
        {"LOGIN_S", "S_LoginCmd"},
    };
    for (const auto& [name, cls] : cases) {
        const auto* r = RegistryManifest::find(RegistryKind::Command, name);
        // Stops at a missing name, since the next line reads through the pointer.
        ASSERT_NE(r, nullptr) << name;
        EXPECT_EQ(r->className, cls) << name;
    }
    // Most bindings follow the naming rule; the rest name their class.
    int byRule = 0;
    for (const auto& r : RegistryManifest::commands())
        if (ruleClass(r.name) == r.className) ++byRule;
    // A floor rather than an exact count, so single rows may change class without touching this
    // test. It lies just above half of the 677 commands.
    EXPECT_GT(byRule, 350);
    // Checks the helper itself on one known pair.
    EXPECT_EQ(ruleClass("LOGIN_R"), "R_LoginCmd");
}

// Checks one direction: names used by the descriptors and the open rows must be registered, but a
// mediator that neither of them uses is fine.
TEST(RegistryManifest, AgreesWithBoardDescriptorsAndOpenRows) {
    const auto mediators = names(RegistryManifest::mediators());
    std::set<std::string> unregistered;
    for (const auto& d : GameConst::boardDescriptors())
        if (!mediators.count(d.mediatorName)) unregistered.insert(d.mediatorName);
    // Five that nothing registers and one tab page registered by its board.
    EXPECT_EQ(unregistered,
              (std::set<std::string>{"ARMYGROUPCONTRIBUTEMEDIATOR", "LotteryMediator", "AutoLotteryMediator",
                                     "WorldBossKillAwardMediator", "DownloadMediator", "ActivitieMediator"}));
    // Both mediator fields are optional. An unset one is skipped, and a set one must be a
    // registered name, not a class name.
    for (const auto& r : GameConst::OPEN_LV_ARR) {
        if (r.mediator) {
            EXPECT_TRUE(mediators.count(*r.mediator)) << *r.mediator;
        }
        if (r.tweenMediator) {
            EXPECT_TRUE(mediators.count(*r.tweenMediator)) << *r.tweenMediator;
        }
    }
}

TEST(RegistryManifest, EveryRowNamesTheFolderOfItsClassAndItsFeature) {
    // The root folder of each kind. The lookup below uses at, which throws for a kind without an
    // entry, so a new kind needs one here.
    const std::map<RegistryKind, std::string> layer = {{RegistryKind::Mediator, "GameMvc/Mediator"},
                                                       {RegistryKind::Command, "GameMvc/Command"},
                                                       {RegistryKind::Proxy, "GameMvc/Proxy"}};
    std::map<std::string, std::set<int>> subsystemsOfFeature;
    for (const auto& r : RegistryManifest::rows()) {
        const std::string folder = r.folder;
        // A class may lie in the root folder itself or below it. The added slash keeps a sibling
        // such as "GameMvc/MediatorOld" from passing as a subfolder.
        EXPECT_TRUE(folder == layer.at(r.kind) || folder.starts_with(layer.at(r.kind) + "/"))
            << r.name << " " << folder;
        const std::string feature = r.feature;
        // Asserted because the next line reads the first character.
        ASSERT_FALSE(feature.empty()) << r.name;
        EXPECT_TRUE(std::islower(static_cast<unsigned char>(feature[0]))) << feature;
        // Collects the subsystems seen for each feature over all kinds, so a proxy and a command
        // of one feature that disagree leave two entries in the set.
        subsystemsOfFeature[feature].insert(r.subsystem);
    }
    // A feature lies in one subsystem.
    for (const auto& [feature, subs] : subsystemsOfFeature) EXPECT_EQ(subs.size(), 1u) << feature;

    // One expected row: kind and name are the lookup key, folder and feature the values compared
    // with it.
    struct Case {
        RegistryKind kind;
        const char* name;
        const char* folder;
        const char* feature;
    };
    // The samples show that a feature cannot be derived from the folder. "GameMvc/Mediator" holds
    // both "shell" and "guide" rows, and FBWorldBossProxy lies under FbScene yet belongs to
    // "worldBoss".
    const Case cases[] = {
        {RegistryKind::Mediator, "GameUIMediator", "GameMvc/Mediator", "shell"},
        {RegistryKind::Mediator, "MainUIMediator", "GameMvc/Mediator/main", "hud"},
        {RegistryKind::Mediator, "StudyMediator", "GameMvc/Mediator", "guide"},
        {RegistryKind::Mediator, "WorldMapMediator", "GameMvc/Mediator/mapGate", "worldMap"},
        {RegistryKind::Mediator, "MopupBoardMediator", "GameMvc/Mediator/mopup", "mopup"},
        {RegistryKind::Mediator, "FbSceneMediator", "GameMvc/Mediator/newScene/fb", "room"},
        {RegistryKind::Mediator, "HometownIntelligenceMediator", "GameMvc/Mediator/department/hometown", "hometown"},
        {RegistryKind::Mediator, "ITEMDRAGMEDIATOR", "GameMvc/Mediator/Item", "bag"},
        {RegistryKind::Mediator, "FightMediator", "GameMvc/Mediator/fight", "fight"},
        {RegistryKind::Proxy, "SocketProxy", "GameMvc/Proxy", "network"},
        {RegistryKind::Proxy, "LoginProxy", "GameMvc/Proxy/login", "login"},
        {RegistryKind::Proxy, "CopyProxy", "GameMvc/Proxy/copy", "copy"},
        {RegistryKind::Proxy, "PLAYGENERALINFOPROXY", "GameMvc/Proxy/General", "generals"},
        {RegistryKind::Proxy, "FBWorldBossProxy", "GameMvc/Proxy/FbScene", "worldBoss"},
        {RegistryKind::Command, "LOGIN_R", "GameMvc/Command/LoginCommand/Net", "login"},
        {RegistryKind::Command, "ARGS_INIT_R", "GameMvc/Command/Args/Net", "session"},
        {RegistryKind::Command, "SHOW_UI", "GameMvc/Command/DisplayCommand", "shell"},
    };
    for (const auto& c : cases) {
        const auto* r = RegistryManifest::find(c.kind, c.name);
        // A missing row ends the test here, before its fields are read.
        ASSERT_NE(r, nullptr) << c.name;
        EXPECT_STREQ(r->folder, c.folder) << c.name;
        EXPECT_STREQ(r->feature, c.feature) << c.name;
    }
}

// The op constants of a subsystem's header are those whose reply (else
// request) the manifest binds to a command of that subsystem.
TEST(RegistryManifest, OpsLieInTheSubsystemOfTheirCommands) {
    // Counts the ops that were really compared. Ops without a bound command are skipped, so
    // without the floor at the end the test could pass having checked nothing.
    int checked = 0;
    for (const auto& op : PacketConst::ops()) {
        const RegistryRow* row = nullptr;
        // An op without a reply has an empty text, seen from its first character, and is not
        // looked up. The search uses the text of the notification, not the name of the constant.
        if (op.replyText[0]) row = RegistryManifest::find(RegistryKind::Command, op.replyText);
        // The request decides when there is no reply text, and also when the reply has a text but
        // no command bound to it. If both have a row, the reply's row wins.
        if (!row && op.requestText[0]) row = RegistryManifest::find(RegistryKind::Command, op.requestText);
        if (!row) continue;
        EXPECT_EQ(op.subsystem, row->subsystem) << op.constant;
        ++checked;
    }
    EXPECT_GT(checked, 400);
}
