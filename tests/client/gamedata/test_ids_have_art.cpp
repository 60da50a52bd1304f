// Every id the tables and the demo scenarios hand out has the pictures the
// screens load for it in res/: the item cell picture of every item,
// equipment and chip row (and a chip's picture in an equipment tip's hole),
// a general's portraits and detail model, a mount's board picture and a
// lighter's board pictures and fight flame; and every item the scenarios'
// packets hand out (a kind byte 1 to 3 and a config id, the items' wire
// form) is a row of its table. A row the client shows without a picture is
// named with its reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "GameDataFixture.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralLook.h"
#include "VO/ItemVo.h"
#include "tool/TxtDataToArray.h"
#include "xmlUtils/GeneralXmlUtild.h"
#include "xmlUtils/ItemXmlUtil.h"
#include "xmlUtils/MountXmlUtild.h"
#include "xmlUtils/ZippoUtild.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kRes = fs::path(GAME_SOURCE_DIR) / "res";

// The ids of a table's rows, in order.
std::vector<int32_t> ids(const std::string& table) {
    std::vector<int32_t> out;
    for (TxtRow row : *TxtDataToArray::getContent("config/" + table)) out.push_back(row.integer("id"));
    return out;
}

class IdsHaveArt : public ShippedRoot {
protected:
    // Notes `file` (below res/) for the row when it is missing.
    void need(const std::string& row, const std::string& file) {
        if (!fs::is_regular_file(kRes / file)) missing += "  " + row + ": " + file + "\n";
    }
    std::string missing;
};

TEST_F(IdsHaveArt, EveryRowOfTheItemEquipmentAndChipTables) {
    struct Table {
        const char* file;
        int32_t kind;  // the item records' kind: 1 item, 2 equipment, 3 chip
    };
    for (const Table& table : {Table{"itemcfg.txt", 1}, Table{"equipcfg.txt", 2}, Table{"chipcfg.txt", 3}}) {
        const auto rows = ids(table.file);
        EXPECT_FALSE(rows.empty()) << table.file;
        for (int32_t id : rows) {
            auto item = ItemXmlUtil::createItemById(id, table.kind);
            ASSERT_TRUE(item) << table.file << " " << id;
            const std::string row = std::string(table.file) + " " + std::to_string(id) + " " + item->name();
            need(row, "assets/image/item/" + std::to_string(item->maxPicId) + ".j");
            if (table.kind == 3) need(row, "assets/image/item/chip/" + std::to_string(item->picId) + ".j");
        }
    }
    EXPECT_EQ(missing, "") << "draw them with tools/artgen";
}

// The general table also holds the city's NPC figures (3xxxx) and the
// monsters (nine-digit ids), which no roster shows: their pictures are the
// scene sheets, not the portraits and models of a general.
TEST_F(IdsHaveArt, EveryCommanderAndGeneralOfTheGeneralTable) {
    size_t generals = 0;
    for (int32_t id : ids("npccfg.txt")) {
        if (id >= 30000) continue;
        auto general = GeneralXmlUtild::createGeneralById(uint32_t(id));
        ASSERT_TRUE(general) << id;
        ++generals;
        const std::string row = "npccfg.txt " + std::to_string(id) + " " + coreOf(*general).name;
        need(row, "assets/image/icon/" + std::to_string(lookOf(*general).sImg) + ".j");
        need(row, "assets/image/icon/" + std::to_string(lookOf(*general).bImg) + ".j");
        need(row, "assets/swf/k_" + std::to_string(skinIdOf(*general)) + ".p");
    }
    EXPECT_GE(generals, 16u) << "ten commanders and the sample generals";
    EXPECT_EQ(missing, "") << "draw them with tools/artgen";
}

TEST_F(IdsHaveArt, EveryMountAndLighter) {
    for (int32_t id : ids("mountcfg.txt")) {
        auto mount = MountXmlUtild::getMountInfoById(id);
        ASSERT_TRUE(mount) << id;
        need("mountcfg.txt " + std::to_string(id), "assets/image/mount/" + std::to_string(mount->modelId) + ".p");
    }
    for (int32_t id : ids("zippo.txt")) {
        auto zippo = ZippoUtild::getZippoByID(id);
        ASSERT_TRUE(zippo) << id;
        const std::string row = "zippo.txt " + std::to_string(id);
        need(row, "assets/image/zippo/main/zippo" + std::to_string(zippo->img) + ".p");
        need(row, "assets/image/zippo/name/" + std::to_string(zippo->img) + ".p");
        need(row, "assets/swf/fight/zippo/" + std::to_string(id) + ".xml");
    }
    EXPECT_EQ(missing, "") << "draw them with tools/artgen";
}

// The items of the scenarios' packets: each {"i8": kind} followed by an
// {"i32": config id} of nine digits in a frame's body.
TEST_F(IdsHaveArt, EveryItemTheDemoScenariosHandOut) {
    std::set<std::pair<int32_t, int32_t>> handed;
    std::function<void(const json&)> walk = [&](const json& node) {
        if (node.is_object()) {
            for (const auto& [key, value] : node.items()) walk(value);
        } else if (node.is_array()) {
            for (size_t i = 0; i + 1 < node.size(); ++i) {
                const json &a = node[i], &b = node[i + 1];
                if (a.is_object() && b.is_object() && a.size() == 1 && b.size() == 1 && a.contains("i8") &&
                    b.contains("i32") && a["i8"].is_number_integer() && b["i32"].is_number_integer()) {
                    const int32_t kind = a["i8"].get<int32_t>(), id = b["i32"].get<int32_t>();
                    if (kind >= 1 && kind <= 3 && id >= 100000000) handed.insert({kind, id});
                }
            }
            for (const auto& child : node) walk(child);
        }
    };
    const fs::path server = fs::path(GAME_SOURCE_DIR) / "tools/testserver";
    size_t scenarios = 0;
    for (const fs::path& folder : {server / "scenarios", server / "http"}) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().extension() != ".json") continue;
            if (folder.filename() == "http" && entry.path().filename().string().rfind("demo", 0) != 0) continue;
            std::ifstream in(entry.path());
            walk(json::parse(in));
            ++scenarios;
        }
    }
    EXPECT_GT(scenarios, 10u);
    EXPECT_GE(handed.size(), 5u) << "the bags of the demo";
    for (const auto& [kind, id] : handed) {
        auto item = ItemXmlUtil::createItemById(id, kind, false);
        if (!item) {
            missing += "  kind " + std::to_string(kind) + " id " + std::to_string(id) + ": no row\n";
            continue;
        }
        need(std::to_string(id) + " " + item->name(), "assets/image/item/" + std::to_string(item->maxPicId) + ".j");
    }
    EXPECT_EQ(missing, "");
}

}  // namespace
