// Tables from the resource server are bounded: columns and rows up to their
// settings, memory in proportion to the text, no exception out of the parser.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "TempDir.h"
#include "TraceCapture.h"
#include "rt/core/Settings.h"
#include "rt/io/Files.h"
#include "tool/TxtDataToArray.h"
#include "tool/XmlConvertTool.h"

namespace {

const std::string R = "\xC2\xA4";  // the record separator

// A header of `columns` distinct names and `rows` rows of one field.
std::string wideTable(size_t columns, size_t rows) {
    std::string text;
    for (size_t c = 0; c < columns; ++c) text += (c ? "\t" : "") + ("c" + std::to_string(c));
    for (size_t r = 0; r < rows; ++r) text += R + std::to_string(r);
    return text;
}

// Reads tables through TxtDataToArray from a temporary resource root.
class TableLimits : public ::testing::Test {
protected:
    void SetUp() override { XmlConvertTool::setResourceRoot(root.path() + "/"); }
    void TearDown() override {
        rt::Settings::get().set("config.maxColumns", "");
        rt::Settings::get().set("config.maxRows", "");
        XmlConvertTool::setResourceRoot(std::string(GAME_SOURCE_DIR) + "/res/");
    }
    std::shared_ptr<const TxtTable> load(const std::string& name, const std::string& text) {
        EXPECT_TRUE(rt::writeTextFile(root / ("config/" + name), text));
        return TxtDataToArray::getContent("config/" + name);
    }
    testsupport::TempDir root{"tables"};
    testsupport::TraceCapture traces;
};

TEST_F(TableLimits, ColumnsJustUnderAtAndOverTheLimit) {
    struct Case {
        size_t columns;
        size_t kept;
        size_t reports;
    };
    for (Case c : {Case{1023, 1023, 0}, Case{1024, 1024, 0}, Case{1025, 1024, 1}}) {
        SCOPED_TRACE(c.columns);
        traces.lines().clear();
        auto t = load("wide" + std::to_string(c.columns) + ".txt", wideTable(c.columns, 3));
        EXPECT_EQ(t->header().size(), c.kept);
        EXPECT_EQ(t->size(), 3u);
        EXPECT_EQ(t->row(2).text("c0"), "2");
        EXPECT_EQ(t->row(0).has("c1023"), false);
        EXPECT_EQ(traces.count("columns (config.maxColumns)"), c.reports);
    }
}

TEST_F(TableLimits, RowsJustUnderAtAndOverTheLimit) {
    rt::Settings::get().set("config.maxRows", "100");
    struct Case {
        size_t rows;
        size_t kept;
        size_t reports;
    };
    for (Case c : {Case{99, 99, 0}, Case{100, 100, 0}, Case{101, 100, 1}}) {
        SCOPED_TRACE(c.rows);
        traces.lines().clear();
        auto t = load("long" + std::to_string(c.rows) + ".txt", wideTable(2, c.rows));
        EXPECT_EQ(t->size(), c.kept);
        EXPECT_EQ(t->row(c.kept - 1).text("c0"), std::to_string(c.kept - 1));
        EXPECT_EQ(traces.count("rows (config.maxRows)"), c.reports);
    }
    auto index = TxtIndex::parse(std::string(200, '#'), "config/x.index");
    EXPECT_EQ(index->entries().size(), 100u);
}

// Each record keeps only the fields it has: a table of a few MB with a
// million distinct columns, or of the most columns and many short rows,
// holds about ten times its own size at most, not rows x columns.
TEST_F(TableLimits, MemoryIsProportionalToTheText) {
    rt::Settings::get().set("config.maxColumns", "1000000");
    for (auto [columns, rows] : {std::pair<size_t, size_t>{1000000, 100}, std::pair<size_t, size_t>{1024, 200000}}) {
        SCOPED_TRACE(columns);
        auto t = TxtTable::parse(wideTable(columns, rows));
        EXPECT_EQ(t->size(), rows);
        EXPECT_LT(t->footprint(), 12 * t->byteSize());
        EXPECT_EQ(t->row(rows - 1).text("c0"), std::to_string(rows - 1));
        EXPECT_FALSE(t->row(rows - 1).has("c1"));
    }
}

// Configuration XML and JSON nested beyond xml.maxDepth or json.maxDepth
// read as missing, with one diagnostic line.
TEST_F(TableLimits, DeepConfigurationDocumentsAreNotRead) {
    std::string xml, json;
    for (int i = 0; i < 300; ++i) xml += "<item>";
    for (int i = 0; i < 300; ++i) xml += "</item>";
    for (int i = 0; i < 300; ++i) json += "[";
    for (int i = 0; i < 300; ++i) json += "]";
    ASSERT_TRUE(rt::writeTextFile(root / "config/deep.xml", xml));
    ASSERT_TRUE(rt::writeTextFile(root / "config/deep.css", json));
    EXPECT_FALSE(XmlConvertTool::getXmlContent("config/deep.xml"));
    EXPECT_TRUE(XmlConvertTool::getContent("config/deep.css").is_discarded());
    EXPECT_EQ(traces.count("nests deeper than 256 levels (xml.maxDepth)"), 1u);
    EXPECT_EQ(traces.count("nests deeper than 128 levels (json.maxDepth)"), 1u);
}

}  // namespace
