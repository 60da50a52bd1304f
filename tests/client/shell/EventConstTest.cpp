// The notification names: count, the constants whose value differs from the
// identifier, the naming rules and families that other parts depend on.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>

#include "GameLogic/GameConst/EventConst.h"
#include "GameLogic/GameConst/PacketConst.h"
#include "rt/mvc/Note.h"
#include "view/GameRoot.h"

#include <memory>
#include <type_traits>

class Main;

namespace {

// A set drops duplicates, so its size equals the number of rows only while all values differ.
std::set<std::string> allValues() {
    std::set<std::string> v;
    for (const auto& e : EventConst::ALL) v.insert(e.value);
    return v;
}

}  // namespace

// Checked while compiling, so the names must stay usable in constant expressions. The three cases
// are a value that differs from its identifier, an empty one and an equal one.
static_assert(std::string_view(EventConst::GAME_INIT.name) == "GameInit");
static_assert(std::string_view(EventConst::MONEY_CHANGE.name).empty());
static_assert(std::string_view(EventConst::SHOW_UI.name) == "SHOW_UI");

TEST(EventConst, HoldsThe374DistinctNames) {
    ASSERT_EQ(EventConst::COUNT, 374u);
    EXPECT_EQ(allValues().size(), 374u);
    // Identifiers need their own check: two rows could differ in value and still share an
    // identifier, which would make findByIdentifier ambiguous.
    std::set<std::string> ids;
    for (const auto& e : EventConst::ALL) ids.insert(e.identifier);
    EXPECT_EQ(ids.size(), 374u);
}

TEST(EventConst, ThirteenValuesDifferFromTheirIdentifier) {
    const std::map<std::string, std::string> expected = {
        {"GAME_INIT", "GameInit"},
        {"START_GAME_UI_SHOW", "startGameUIShow"},
        {"UNDER_GROUND_BTN_VISIBLE", "UNDER_GROUND_BTN_VISIBLE1"},
        {"SYSTEM_MESSAGE_ADD", "FOLLOW_MOUSE_SYSTEM_MESSAGE_ADD"},
        {"SYSTEM_MESSAGE_ADD_1", "NORMAL_SYSTEM_MESSAGE_ADD"},
        {"BACKPACK_LOCK_ITEM1", "BACKPACK_LOCK_ITEM"},
        {"ITEM_MENU_HANDLE_CHANGE", "ITEM_REMOVE_INFO_CHANGE"},
        {"ITEM_SALE_SHOW", "ITEM_BUY_SHOW"},
        {"MONEY_CHANGE", ""},
        {"ARMYGROUP_SHOW", "ARMYGROUP_SHOW_EVENT"},
        {"QAULITY_UP_BTN_VISIBLE_1", "QAULITY_UP_BTN_VISIBLE"},
        {"GEN_TRANSFORM_UPDATE", "GEN_TRANSFORM_INIT"},
        {"FB_RES_LOADED", "fbResLoaded"},
    };
    // Comparing whole maps catches both directions: a new value that strays from its identifier
    // and a listed one that no longer does.
    std::map<std::string, std::string> differing;
    for (const auto& e : EventConst::ALL)
        if (std::string_view(e.identifier) != e.value) differing[e.identifier] = e.value;
    EXPECT_EQ(differing, expected);
}

TEST(EventConst, NamesFollowTheFormRules) {
    // Mall_Search is missing from the thirteen differing values because its identifier is spelled
    // the same way. The empty value lands here because the pattern asks for at least one
    // character.
    const std::set<std::string> exceptions = {"GameInit", "startGameUIShow", "fbResLoaded", "Mall_Search", ""};
    const std::regex upper("^[A-Z0-9_]+$");
    std::set<std::string> outside;
    for (const auto& e : EventConst::ALL) {
        std::string v = e.value;
        if (!std::regex_match(v, upper)) outside.insert(v);
        // A name alone tells whether it is a packet name.
        EXPECT_FALSE(v.size() >= 2 && (v.ends_with("_S") || v.ends_with("_R"))) << v;
    }
    EXPECT_EQ(outside, exceptions);
}

TEST(EventConst, FamiliesAndLookalikesStayApart) {
    // Works on distinct values, so each name counts once towards the totals below. Adding or
    // removing a name of either family means changing its number here.
    const auto values = allValues();
    int buttonStates = 0, tabSelect = 0;
    for (const auto& v : values) {
        if ((v.starts_with("UPDATE_") || v.starts_with("UPDATA_")) && v.ends_with("_BTN_STATE")) ++buttonStates;
        if (v.ends_with("_TABBAR_SELECTEDINDEX")) ++tabSelect;
        // Each name has one of the two spellings, never both.
        if (v.starts_with("UPDATA_")) {
            // The prefix is 7 characters long: for UPDATA_SCENE_SELF_VIP this looks up
            // UPDATE_SCENE_SELF_VIP, which must not exist. Correcting the spelling of one name
            // could make it clash with another.
            EXPECT_EQ(values.count("UPDATE_" + v.substr(7)), 0u) << v;
        }
    }
    EXPECT_EQ(buttonStates, 26);
    EXPECT_EQ(tabSelect, 9);
    // Pairs such as CHAT_CHANGE_CHANNEL and CHAT_CHANGECHANNEL are separate notifications. Odd
    // spellings are part of the name and must not be merged or tidied.
    for (const char* name :
         {"CHAT_CHANGE_CHANNEL", "CHAT_CHANGECHANNEL", "XML_READ_ERROR_CHAT_ADD", "XML_READ_ERROR_CHAT_ADD1",
          "FOLLOW_MOUSE_SYSTEM_MESSAGE_ADD", "NORMAL_SYSTEM_MESSAGE_ADD", "BACKPACK_LOCK_ITEM",
          "BACKPACK_LOCK_ITEM_CMD", "ARMYGROUPRECRUITSHOW_CMD_EVENT", "ARMYGROUPRECTUITSHOW_EVENT",
          "UPDATA_SCENE_SELF_VIP", "UPDATE_WAR_BIBLE_BTN_STATE", "GameInit"})
        EXPECT_EQ(values.count(name), 1u) << name;
    // Letter case counts: the identifier of the first notification is not a name.
    EXPECT_EQ(values.count("GAME_INIT"), 0u);
}

TEST(EventConst, LookupByValueAndIdentifier) {
    // The two lookups use different keys: this value belongs to the identifier SYSTEM_MESSAGE_ADD,
    // so searching by the wrong one can miss the row.
    const auto* e = EventConst::findByValue("FOLLOW_MOUSE_SYSTEM_MESSAGE_ADD");
    ASSERT_NE(e, nullptr);
    EXPECT_STREQ(e->identifier, "SYSTEM_MESSAGE_ADD");
    EXPECT_EQ(e->subsystem, 6);
    // An empty value is a real key that finds its row; it does not mean "not found", which is a
    // null pointer.
    const auto* money = EventConst::findByValue("");
    ASSERT_NE(money, nullptr);
    EXPECT_STREQ(money->identifier, "MONEY_CHANGE");
    EXPECT_EQ(EventConst::findByIdentifier("XML_READ_ERROR_CHAT_ADD")->subsystem, 0);
    // Packet names are kept out of this table, so one of them finds nothing.
    EXPECT_EQ(EventConst::findByValue("LOGIN_R"), nullptr);
}

// Each name carries the body type of its table row; the facade is told the
// declared ones.
static_assert(std::is_same_v<decltype(EventConst::SHOW_UI)::Body, UIConstWrapper>);
static_assert(std::is_same_v<decltype(EventConst::HIDE_UI)::Body, std::string>);
// A void body says that the notification carries nothing. That is a declaration of its own, unlike
// UndeclaredBody, which leaves the type open.
static_assert(std::is_same_v<decltype(EventConst::GRAY)::Body, void>);
static_assert(std::is_same_v<decltype(EventConst::MONEY_CHANGE)::Body, std::shared_ptr<PlayerVO>>);
static_assert(std::is_same_v<decltype(EventConst::STEP_OVER)::Body, void>);
static_assert(std::is_same_v<decltype(EventConst::SHOW_POTENTIAL_LEVEL_UP_ACTION)::Body, rt::UndeclaredBody>);

TEST(EventConst, BodyTypesComeFromTheTable) {
    std::size_t declared = 0;
    std::set<std::string> keys;
    for (const auto& e : EventConst::ALL) {
        // Copied into a string so that the comparisons go by content; the table holds plain
        // character pointers.
        const std::string key = e.bodyType;
        EXPECT_FALSE(key.empty()) << e.identifier;
        // Only "?" marks an undeclared body. The "-" of a notification without a body, such as
        // GRAY, counts as declared.
        if (key != "?") ++declared;
        keys.insert(key);
        // Names that something receives in the shell declare their body.
        if (e.subsystem == 1) {
            EXPECT_NE(key, "?") << e.identifier;
        }
    }
    // The equal count and the lookup of each entry work together: the count notices a declared row
    // left out of the list, the loop a name or type that disagrees with the table.
    EXPECT_EQ(EventConst::declaredBodies().size(), declared);
    for (const auto& d : EventConst::declaredBodies()) {
        const auto* e = EventConst::findByValue(d.name);
        ASSERT_NE(e, nullptr) << d.name;
        EXPECT_STREQ(d.typeName, e->bodyType);
    }
    EXPECT_STREQ(EventConst::findByIdentifier("SHOW_ALERT")->bodyType, "AlertOptions");
    EXPECT_STREQ(EventConst::findByIdentifier("GRAY")->bodyType, "-");
    EXPECT_TRUE(keys.count("LoadBarVisibility")) << "a bool or a record: one variant";
    // Depends on position as well as type: putting another declaration first makes this fail.
    EXPECT_EQ(EventConst::declaredBodies()[0].tag, rt::bodyTag<std::shared_ptr<GameRoot>>());
}

// No name is declared twice with two types across the tables.
TEST(EventConst, NoNameIsAlsoAPacketNameOfAnotherType) {
    // The tag stands for the body type, so equal tags mean the same type. A name may appear in
    // both tables as long as the tags agree; names found in just one pass unchecked.
    std::map<std::string, const void*> tags;
    for (const auto& d : EventConst::declaredBodies()) tags[d.name] = d.tag;
    for (const auto& d : PacketConst::declaredBodies()) {
        auto it = tags.find(d.name);
        if (it != tags.end()) {
            EXPECT_EQ(it->second, d.tag) << d.name;
        }
    }
}
