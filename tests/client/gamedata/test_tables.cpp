/*
 * Tests text tables from the bottom up: parsing text into rows, turning fields into numbers,
 * looking rows up by key or through an index, and reading tables from files. The same lookups also
 * run over an XML document, where a search for all matches gives nothing instead of an empty list.
 * Many inputs are small tables built by table(), and render() writes a row out so that absent and
 * empty fields can be told apart. The last two tests feed random text from fixed seeds, one of
 * them comparing the parser with a plain split.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <random>
#include <string>
#include <vector>

#include "GameDataFixture.h"
#include "tool/ConfigTool.h"
#include "tool/NumberText.h"
#include "tool/TxtDataToArray.h"

namespace {
const std::string R = "\xC2\xA4";  // the record separator U+00A4

// Puts the separator between records and none at the end; the first record is the header. An empty
// string as last record therefore yields a trailing separator: {"id", "1", ""} becomes "id¤1¤".
std::string table(const std::vector<std::string>& records) {
    std::string text;
    for (size_t i = 0; i < records.size(); ++i) text += (i ? R : "") + records[i];
    return text;
}

// Renders a row as "a|b|-" with "-" for an absent column, columns in header order.
std::string render(const TxtTable& t, size_t rowIndex) {
    std::string out;
    std::vector<std::string_view> seen;
    for (std::string_view name : t.header()) {
        bool dup = false;
        for (auto s : seen) dup = dup || s == name;
        // A repeated column name is written once, since get() looks up by name and would give the
        // same value again.
        if (dup) continue;
        seen.push_back(name);
        auto v = t.row(rowIndex).get(name);
        // Quotes make an empty field show as '' and an absent one as -: with columns id, name and
        // lv the record "1\t" gives '1'|''|-.
        out += (out.empty() ? "" : "|") + (v ? "'" + std::string(*v) + "'" : std::string("-"));
    }
    return out;
}
}  // namespace

TEST(TextTable, ParsesRecordsAndFieldsAsWritten) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> rows;
    };
    // The expected rows leave out the header. A record has at least one field, so an empty record
    // has an empty first column and the rest absent, while a wholly empty text has no rows at all.
    const std::vector<Case> cases = {
        {"header only", "id\tname", {}},
        {"empty text", "", {}},
        {"two rows", table({"id\tname", "1\t甲", "2\t乙"}), {"'1'|'甲'", "'2'|'乙'"}},
        {"trailing separator adds a row", table({"id\tname", "1\t甲", ""}), {"'1'|'甲'", "''|-"}},
        {"empty record in the middle", table({"id\tname", "", "2\t乙"}), {"''|-", "'2'|'乙'"}},
        {"short record leaves columns absent", table({"id\tname\tlv", "1"}), {"'1'|-|-"}},
        {"empty field is not absent", table({"id\tname\tlv", "1\t\t"}), {"'1'|''|''"}},
        {"long record keeps the first fields", table({"id\tname", "1\t甲\t多余\t更多"}), {"'1'|'甲'"}},
        {"no trimming, line breaks are text", table({"id\tname", "\r\n 1 \t a\nb "}), {"'\r\n 1 '|' a\nb '"}},
        {"trailing tab gives an empty last field", table({"a\tb\tc", "1\t2\t"}), {"'1'|'2'|''"}},
        {"other characters with byte A4 do not split",
         table({"id\tname", "1\t\xC3\xA4\xE4\xA4\xA4"}),
         {"'1'|'\xC3\xA4\xE4\xA4\xA4'"}},
        {"lone C2 byte does not split", table({"id", "1\xC2"}), {"'1\xC2'"}},
    };
    for (const Case& c : cases) {
        auto t = TxtTable::parse(c.text);
        // Rows are rendered by position next, so a wrong count must end the test first.
        ASSERT_EQ(t->size(), c.rows.size()) << c.what;
        for (size_t i = 0; i < c.rows.size(); ++i) EXPECT_EQ(render(*t, i), c.rows[i]) << c.what << " row " << i;
    }
}

TEST(TextTable, DuplicateColumnsTakeTheLaterPresentField) {
    // The first record fills both x columns and its fourth field wins; the second ends after two
    // fields, so the earlier x is used.
    auto t = TxtTable::parse(table({"id\tx\tname\tx", "1\ta\tn\tb", "2\ta"}));
    EXPECT_EQ(t->header().size(), 4u);
    EXPECT_EQ(t->row(0).view("x"), "b");
    EXPECT_EQ(t->row(1).view("x"), "a") << "the later column is absent in a short record";
}

TEST(TextTable, ColumnNamesAreCaseSensitive) {
    auto t = TxtTable::parse(table({"sattack\tsAttack", "1\t2"}));
    EXPECT_EQ(t->row(0).integer("sattack"), 1);
    EXPECT_EQ(t->row(0).integer("sAttack"), 2);
    EXPECT_FALSE(t->row(0).has("SATTACK"));
}

TEST(TextTable, NumberConversions) {
    struct Case {
        const char* text;
        int32_t asInt;
        uint32_t asUint;
    };
    // Apart from spaces around it, the whole text has to be a number, or the result is 0.
    // Fractions are cut towards zero, so -1.9 gives -1. Values outside the type wrap modulo 2^32:
    // toInt reads 4294967295 as -1, and toUint reads -3 as 4294967296 - 3 = 4294967293.
    const Case cases[] = {
        {"12", 12, 12},
        {" 12 ", 12, 12},
        {"012", 12, 12},
        {"", 0, 0},
        {"abc", 0, 0},
        {"12abc", 0, 0},
        {"-3", -3, 4294967293u},
        {"1.9", 1, 1},
        {"-1.9", -1, 4294967295u},
        {"4294967295", -1, 4294967295u},
        {"2e3", 2000, 2000},
        {"inf", 0, 0},
        {"nan", 0, 0},
        {"0x10", 0, 0},
        {"+7", 7, 7},
        {"1 2", 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberText::toInt(c.text), c.asInt) << '"' << c.text << '"';
        EXPECT_EQ(NumberText::toUint(c.text), c.asUint) << '"' << c.text << '"';
    }
    // The record has one field, so b is absent. integer() gives 0 for that, and real() the
    // fallback passed to it.
    auto t = TxtTable::parse(table({"a\tb", "5"}));
    EXPECT_EQ(t->row(0).integer("b"), 0) << "absent";
    EXPECT_EQ(t->row(0).integer("nope"), 0) << "no such column";
    EXPECT_DOUBLE_EQ(t->row(0).real("b", 1.0), 1.0);
}

TEST(RowLookup, NumberAndTextMatching) {
    auto t = TxtTable::parse(table({"id\tname", "12\ta", " 12\tb", "012\tc", "12a\td", "\te", "12\tf", "7"}));
    std::vector<std::string> names;
    // A number as key compares values: "12", " 12" and "012" match, while "12a" is not a number
    // and does not.
    for (TxtRow row : ConfigTool::getAllVO(*t, {{"id", 12}})) names.push_back(row.text("name"));
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c", "f"}));
    EXPECT_EQ(ConfigTool::getOneVO(*t, {{"id", 12}}).text("name"), "a") << "the first of equal ids";
    EXPECT_EQ(ConfigTool::getAllVO(*t, {{"id", "12"}}).size(), 2u) << "text matches only identical text";
    // The row with "12a" stands earlier and is passed over, so text that is not a number does not
    // match 0 here, although NumberText turns it into 0.
    EXPECT_EQ(ConfigTool::getOneVO(*t, {{"id", 0}}).text("name"), "e") << "the empty text counts as 0";
    // The row with id 7 has no name field. The search does not take that for 0, unlike integer(),
    // which reads an absent field as 0.
    EXPECT_FALSE(ConfigTool::getOneVO(*t, {{"name", 0}, {"id", 7}})) << "an absent field matches nothing";
    EXPECT_EQ(ConfigTool::getOneVO(*t, {{"id", 12}, {"name", "c"}}).position(), 2u) << "all pairs must match";
    EXPECT_FALSE(ConfigTool::getOneVO(*t, {{"missing", 1}}));
    EXPECT_TRUE(ConfigTool::getAllVO(*t, {{"id", 99}}).empty());
    EXPECT_EQ(ConfigTool::getAllItemVO(*t).size(), t->size());
}

TEST(RowLookup, HeaderOnlyAndTrailingSeparator) {
    auto empty = TxtTable::parse("id\tname");
    EXPECT_FALSE(ConfigTool::getOneVO(*empty, {{"id", 0}}));
    EXPECT_TRUE(ConfigTool::getAllVO(*empty, {{"id", 0}}).empty());
    auto trailing = TxtTable::parse(table({"id\tname", "3\tx", ""}));
    // The empty record after the last separator is a real row at position 1, and its empty id
    // matches 0.
    EXPECT_EQ(ConfigTool::getOneVO(*trailing, {{"id", 0}}).position(), 1u);
}

TEST(RowLookup, ThroughAnIndexFile) {
    auto t = TxtTable::parse(table({"id\tname", "012\ta", "12\tb", "13\tc", "14\td"}));
    // A lookup finds the id's text in this list, goes to the row at that position and checks the
    // row's own id. 12 is at position 1, which holds b; 99 is at position 2, where the row has id
    // 13, so nothing is returned.
    auto index = TxtIndex::parse("012#12#99#14#15");
    EXPECT_EQ(index->entries().size(), 5u);
    EXPECT_EQ(ConfigTool::getOneVoByIndex(*t, {"id", 12}, *index).text("name"), "b") << "exact text, not 012";
    EXPECT_FALSE(ConfigTool::getOneVoByIndex(*t, {"id", 99}, *index)) << "row 2 holds another id";
    EXPECT_EQ(ConfigTool::getOneVoByIndex(*t, {"id", 14}, *index).text("name"), "d");
    EXPECT_FALSE(ConfigTool::getOneVoByIndex(*t, {"id", 15}, *index)) << "no row at that position";
    EXPECT_FALSE(ConfigTool::getOneVoByIndex(*t, {"id", 13}, *index)) << "not in the index";
    EXPECT_FALSE(ConfigTool::getOneVoByIndex(*t, {"id", 12}, *TxtIndex::empty()));
    // Equal entries resolve to the first position, and the final # adds an empty entry at position
    // 2.
    auto dup = TxtIndex::parse("5#5#");
    EXPECT_EQ(*dup->find("5"), 0u);
    EXPECT_EQ(*dup->find(""), 2u);
}

TEST(RowLookup, OverAnXmlDocument) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(R"(<root>
        <item><id>12</id><name>a</name></item>
        <item><id> 012</id><name>b</name></item>
        <other><id>12</id><name>x</name></other>
        <item><name>c</name></item>
        <item><id>13</id><name>d</name></item>
    </root>)"));
    // child_value() gives an empty text on a null node, so this can be called on a search without
    // a hit.
    auto name = [](pugi::xml_node item) { return std::string(item.child_value("name")); };
    EXPECT_EQ(name(ConfigTool::getOneVO(doc, {{"id", 12}})), "a");
    const auto twelve = ConfigTool::getAllVO(doc, {{"id", 12}});
    ASSERT_TRUE(twelve);
    ASSERT_EQ(twelve->size(), 2u) << "numbers match \" 012\"; only item elements count";
    EXPECT_EQ(name((*twelve)[1]), "b");
    EXPECT_EQ(ConfigTool::getAllVO(doc, {{"id", "12"}})->size(), 1u) << "text matches only identical text";
    EXPECT_FALSE(ConfigTool::getOneVO(doc, {{"id", 0}})) << "an item without the element has it absent";
    // The result tests false when nothing matches, so it has to be checked before size() is used;
    // over a text table the same search gives an empty list.
    EXPECT_FALSE(ConfigTool::getAllVO(doc, {{"id", 99}})) << "nothing, not an empty list";
    EXPECT_EQ(name(ConfigTool::getOneVO(doc, {{"id", 13}, {"name", "d"}})), "d");
    EXPECT_EQ(ConfigTool::getAllItemVO(doc).size(), 5u) << "every child of the root";

    // Positions count the item elements and leave out the other one: a, b, c and d are 0 to 3, so
    // the entry 13 at position 4 leads to no node. Were every child counted, d would be found
    // there.
    auto index = TxtIndex::parse("12#012#12#99#13");
    EXPECT_EQ(name(ConfigTool::getOneVoByIndex(doc, {"id", 12}, *index)), "a");
    EXPECT_EQ(name(ConfigTool::getOneVoByIndex(doc, {"id", 13}, *index)), "") << "no fifth item";
    EXPECT_FALSE(ConfigTool::getOneVoByIndex(doc, {"id", 99}, *index)) << "the fourth item has no id";
}

using TableFiles = FixtureRoot;

TEST_F(TableFiles, ReadOnceAndMissingFilesGiveEmptyTables) {
    auto first = TxtDataToArray::getContent("config/sample.txt");
    // Compares pointers, not contents: the second call must hand back the table already read.
    EXPECT_EQ(first, TxtDataToArray::getContent("config/sample.txt"));
    ASSERT_EQ(first->size(), 2u);
    EXPECT_EQ(first->row(1).text("name"), "第二");
    // A missing file gives an empty table, not a null pointer, so lookups can run on it without a
    // check.
    auto missing = TxtDataToArray::getContent("config/nothing.txt");
    EXPECT_EQ(missing->size(), 0u);
    EXPECT_FALSE(ConfigTool::getOneVO(*missing, {{"id", 1}}));
    EXPECT_TRUE(TxtDataToArray::getIndexContent("config/nothing.txt")->entries().empty());
    EXPECT_EQ(TxtDataToArray::getIndexContent("config/sampleindex.txt")->entries().size(), 2u);
}

// Long records of separators, lone lead bytes and other characters in every
// position against each other (the scan goes many bytes at a time): every
// field is the text between its separators, as a plain split finds it.
TEST(TextTable, LongRecordsSplitAsAPlainSplitDoes) {
    // The reference to compare against. It keeps empty parts and returns at least one, so "a\t\tb"
    // gives a, an empty part and b. The parts are views into the text, which has to outlive them.
    auto split = [](std::string_view text, std::string_view by) {
        std::vector<std::string_view> parts;
        for (size_t from = 0;;) {
            const size_t at = text.find(by, from);
            parts.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
            if (at == std::string_view::npos) return parts;
            from = at + by.size();
        }
    };
    // The fixed seed gives the same 300 texts in each run, so the round number in a failure is
    // enough to find the input again.
    std::mt19937 random(11);
    // The lone bytes C2 and A4 can land next to each other and form a separator by chance; after
    // C2 C2, an A4 joins the second one. The plain split sees these too, so both sides must agree
    // on them.
    const std::string pieces[] = {"\t", R, "\xC2", "\xA4", "12", "甲乙", "x", "\xC2\xC2", "\n"};
    const std::string header = "a\tb\tc\td\te";
    for (int round = 0; round < 300; ++round) {
        // Guarantees a header and at least one record, even when the random length is 0.
        std::string text = header + R;
        const size_t length = random() % 120;
        for (size_t i = 0; i < length; ++i) text += pieces[random() % std::size(pieces)];
        auto table = TxtTable::parse(text);
        const auto records = split(text, R);
        // The first part is the header, which is not a row.
        ASSERT_EQ(table->size(), records.size() - 1) << round;
        for (size_t r = 1; r < records.size(); ++r) {
            const auto fields = split(records[r], "\t");
            for (size_t c = 0; c < 5; ++c) {
                const auto value = table->row(r - 1).get(std::string(1, char('a' + c)));
                // A record with fewer than five fields leaves the later columns absent; fields
                // beyond the fifth have no column and are not compared.
                if (c < fields.size()) {
                    ASSERT_TRUE(value) << round << " row " << r << " column " << c;
                    EXPECT_EQ(*value, fields[c]) << round << " row " << r << " column " << c;
                } else {
                    EXPECT_FALSE(value) << round << " row " << r << " column " << c;
                }
            }
        }
    }
}

TEST(TextTable, ArbitraryBytesNeverBreakTheParser) {
    std::mt19937 random(7);
    const char alphabet[] = {'\t', '\xC2', '\xA4', '#', '1', 'a', '\n', '\0', '\xE4'};
    for (int round = 0; round < 500; ++round) {
        std::string text;
        const size_t length = random() % 64;
        // sizeof equals the number of elements, as each is one byte, and so takes in the zero
        // byte.
        for (size_t i = 0; i < length; ++i) text += alphabet[random() % sizeof alphabet];
        auto table = TxtTable::parse(text);
        for (TxtRow row : *table) {
            for (auto name : table->header()) {
                if (auto v = row.get(name)) {
                    ASSERT_LE(v->size(), text.size());
                }
            }
        }
        // Relies on the header having at least one column even for an empty text. The result is
        // ignored: the call just has to return without throwing.
        ConfigTool::getOneVO(*table, {{table->header()[0], 1}});
        // The same bytes are read as an index, so its entries are unrelated to the rows and may
        // point past the end of the table.
        auto index = TxtIndex::parse(text);
        ConfigTool::getOneVoByIndex(*table, {table->header()[0], 1}, *index);
    }
}
