/*
 * Checks the tables of res/config by comparing their raw rows and XML nodes with what the typed
 * readers make of them. The first three tests go through the files themselves: row lengths, index
 * files, text ids and the text constants in the client sources. The last two take ids from raw
 * rows, build objects through the readers and follow the ids those objects name. These two end by
 * expecting an empty notice list, so that check has to stay behind the lookups it covers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <pugixml.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "GameDataFixture.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralFight.h"
#include "tool/ConfigTool.h"
#include "tool/NumberText.h"
#include "xmlUtils/GeneralXmlUtild.h"
#include "xmlUtils/InfoXmlUtild.h"
#include "xmlUtils/IntelligenceXmlUtild.h"
#include "xmlUtils/ItemXmlUtil.h"
#include "xmlUtils/SkillXmlUtild.h"
#include "xmlUtils/TalentXmlUtild.h"
#include "xmlUtils/VocationXmlUtild.h"

// The sample tables shipped in res/config must be readable by every reader
// and agree with each other (ids that one table names exist in the other).
class ShippedData : public ShippedRoot {
protected:
    MissNotices notices;
};

TEST_F(ShippedData, EveryTextTableParsesAndIndexesAgree) {
    const std::string folder = std::string(GAME_SOURCE_DIR) + "/res/config";
    size_t tables = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string file = entry.path().filename().string();
        // error.txt is the error list and downConfig.txt the asset list of
        // the downloader; neither is a text table.
        if (entry.path().extension() != ".txt" || file == "error.txt" || file == "downConfig.txt" ||
            file.find("index.txt") != std::string::npos) {
            continue;
        }
        ++tables;
        auto table = TxtDataToArray::getContent("config/" + file);
        // A missing file also reads as an empty table, so this catches a table that could not be
        // opened as well as one without rows.
        EXPECT_GT(table->size(), 0u) << file;
        for (auto name : table->header()) EXPECT_FALSE(name.empty()) << file;
        for (TxtRow row : *table) {
            // Fields fill the columns from the left, so a record that reaches the last column has
            // the others too. An empty last field passes because its tab is there.
            EXPECT_EQ(row.get(table->header().back()).has_value(), true)
                << file << " row " << row.position() << " is short";
        }
        // Dropping the four characters of ".txt" turns "npccfg.txt" into "npccfg", whose index
        // would be "npccfgindex.txt". A table without such a file is not compared.
        const std::string stem = file.substr(0, file.size() - 4);
        if (std::filesystem::exists(folder + "/" + stem + "index.txt")) {
            auto index = TxtDataToArray::getIndexContent("config/" + stem + "index.txt");
            // Stops the test on unequal lengths, since the next loop uses row positions as
            // subscripts into the entries.
            ASSERT_EQ(index->entries().size(), table->size()) << file;
            // Compared as text because index lookups match exact text: an entry "012" would not be
            // found for the id 12.
            for (TxtRow row : *table) EXPECT_EQ(index->entries()[row.position()], row.view("id")) << file;
        }
    }
    // Without a lower bound the test would pass on a folder where the filter above left nothing to
    // read.
    EXPECT_GE(tables, 12u);
}

// The client text table is written to by every feature; a second row of one
// id would silently hide the first one's wording.
TEST_F(ShippedData, EveryClientTextIdOnce) {
    for (const char* file : {"infocfg.xml", "infocfgbefore.xml", "infomobilecfg.xml"}) {
        pugi::xml_document doc;
        const std::string path = std::string(GAME_SOURCE_DIR) + "/res/config/" + file;
        ASSERT_TRUE(doc.load_file(path.c_str())) << file;
        // The set starts empty for each file, so an id may stand in two different files but not
        // twice in one.
        std::set<std::string> seen;
        for (auto item : doc.select_nodes("//item[@id]")) {
            const std::string id = item.node().attribute("id").value();
            EXPECT_TRUE(seen.insert(id).second) << file << ": text " << id << " twice";
        }
    }
}

// Every client text the code names by a constant (`TEXT_... = id` in a
// whole-number declaration; a `..._BASE` is the start of a range, a
// `..._COLOR` a colour) is in the
// shipped tables: a missing one shows an empty label, tooltip or message.
TEST_F(ShippedData, EveryClientTextTheCodeNamesIsShipped) {
    // Ids of all three files go into one set: a constant passes if any of them has its text.
    std::set<unsigned long> shipped;
    for (const char* file : {"infocfg.xml", "infocfgbefore.xml", "infomobilecfg.xml"}) {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file((std::string(GAME_SOURCE_DIR) + "/res/config/" + file).c_str())) << file;
        for (auto item : doc.select_nodes("//item[@id]")) shipped.insert(item.node().attribute("id").as_ullong());
    }
    // Captures everything between the type and the semicolon, so "constexpr int TEXT_A = 450,
    // TEXT_B = 457;" is caught whole and the second pattern then finds both names in it.
    const std::regex declaration(R"(constexpr\s+(?:uint32_t|int32_t|int)\s+([^;]*);)");
    // Needs decimal digits right after the equals sign, so a constant set from another name is not
    // picked up.
    const std::regex named(R"(\b(TEXT_\w*)\s*=\s*(\d+))");
    size_t seen = 0;
    std::vector<std::string> missing;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(GAME_SOURCE_DIR) + "/client")) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        std::ifstream in(entry.path());
        const std::string code((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (std::sregex_iterator d(code.begin(), code.end(), declaration), end; d != end; ++d) {
            // The inner iterator keeps positions within this string, so it has to be a named copy
            // that outlives the inner loop.
            const std::string list = (*d)[1];
            for (std::sregex_iterator n(list.begin(), list.end(), named); n != end; ++n) {
                const std::string name = (*n)[1];
                // Skipped before the count, so these names do not help to reach the minimum below.
                // "COLO" is matched anywhere in the name, "_BASE" just at its end.
                if (name.ends_with("_BASE") || name.find("COLO") != std::string::npos) continue;  // a range; a colour
                ++seen;
                if (!shipped.count(std::stoul((*n)[2])))
                    missing.push_back(entry.path().filename().string() + ": " + name + " = " + std::string((*n)[2]));
            }
        }
    }
    // Patterns that no longer match the way constants are written would leave nothing missing;
    // this minimum makes that fail.
    EXPECT_GT(seen, 500u) << "the code's text constants were found";
    std::string lines;
    for (const auto& m : missing) lines += "  " + m + "\n";
    EXPECT_TRUE(missing.empty()) << missing.size() << " texts missing:\n" << lines;
}

TEST_F(ShippedData, GeneralsVocationsTalentsAndBooks) {
    for (TxtRow row : *TxtDataToArray::getContent("config/vocationcfg.txt")) {
        auto vocation = VocationXmlUtild::createVocationById(row.uinteger("id"));
        ASSERT_TRUE(vocation);
        EXPECT_EQ(vocation->skinID.size(), vocation->generalID.size()) << vocation->name;
        for (const std::string& general : vocation->generalID) {
            auto role = GeneralXmlUtild::createGeneralById(NumberText::toUint(general));
            ASSERT_TRUE(role) << general;
            // Closes the circle: the vocation names the general, and the general must name the
            // same vocation back.
            EXPECT_EQ(fightOf(*role).vocation->id, vocation->id) << general;
        }
        EXPECT_EQ(TalentXmlUtild::createAreaByVocationID(vocation->id).size(), 5u);  // the talent board shows five
    }
    for (TxtRow row : *TxtDataToArray::getContent("config/npccfg.txt")) {
        auto general = GeneralXmlUtild::createGeneralById(row.uinteger("id"));
        ASSERT_TRUE(general);
        EXPECT_TRUE(fightOf(*general).vocation) << coreOf(*general).name;
        EXPECT_FALSE(coreOf(*general).name.empty());
    }
    for (int32_t id = 6001; id <= 6006; ++id) EXPECT_TRUE(IntelligenceXmlUtild::getIntelligenceById(id)) << id;
    EXPECT_EQ(SkillXmlUtild::createSkillById(301)->name, "火力压制");
    EXPECT_EQ(notices.texts(), std::vector<std::string>{});
}

TEST_F(ShippedData, ItemsMallAndStores) {
    for (int32_t id : {ItemXmlUtil::CASH_CONST, ItemXmlUtil::GIFT_CONST, ItemXmlUtil::MONEY_CONST,
                       ItemXmlUtil::EXP_CONST, ItemXmlUtil::HANDBOMB_SHELL_CONST, ItemXmlUtil::PHYSICAL_POWER_CONST,
                       ItemXmlUtil::HANDBOMB_POWER_CONST, ItemXmlUtil::OPERATOR_ATTRIBUTE_CONST}) {
        EXPECT_TRUE(ItemXmlUtil::getItemByCurrencyType(id, 1)) << id;
    }
    for (const char* file : {"config/itemcfg.txt", "config/equipcfg.txt", "config/chipcfg.txt"}) {
        for (TxtRow row : *TxtDataToArray::getContent(file)) {
            // The call is not told which table the id comes from, so an id listed in two of these
            // tables could pass only with the same name in both.
            auto item = ItemXmlUtil::createItemById(row.integer("id"), -1);
            ASSERT_TRUE(item) << file << " " << row.view("id");
            EXPECT_EQ(item->plainName(), row.view("name"));
        }
    }
    for (TxtRow row : *TxtDataToArray::getContent("config/equipcfg.txt")) {
        auto equip = std::dynamic_pointer_cast<EquipVo>(ItemXmlUtil::createItemById(row.integer("id"), 2));
        // Equipment of type 7 carries a general's id in createId; for other types the field is not
        // checked here.
        if (equip->equipType == 7) {
            EXPECT_TRUE(GeneralXmlUtild::createGeneralById(static_cast<uint32_t>(equip->createId))) << equip->id;
        }
    }
    // A mall row left out by the reader would make its list shorter than the table.
    EXPECT_EQ(ItemXmlUtil::getMallVos().size(), ItemXmlUtil::mallItemCfgXml()->size());
    for (TxtRow row : *TxtDataToArray::getContent("config/storecfg.txt")) {
        auto store = ItemXmlUtil::getStoreDataById(row.integer("id"));
        ASSERT_TRUE(store);
        // Titles are tab numbers kept as text, turned back into numbers to ask for the goods of
        // that tab.
        for (const std::string& tab : store->titles) {
            auto goods = ItemXmlUtil::getStoreItems(store->Id, NumberText::toInt(tab));
            EXPECT_FALSE(goods.empty()) << store->name << " tab " << tab;
            for (const auto& g : goods) EXPECT_TRUE(g->item) << g->itemId;
        }
    }
    EXPECT_EQ(InfoXmlUtild::getServerInfo(2), "金条不足");
    EXPECT_EQ(notices.texts(), std::vector<std::string>{});
}
