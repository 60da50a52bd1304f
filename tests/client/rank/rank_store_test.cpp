// The ranking lists and their packet, byte for byte: the request (op 504,
// empty), the seven row layouts of the reply, the own row of each list,
// empty sections, a reply replacing the last, a short body, the mount and
// zippo names looked up once, and the bound on a list's rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameLogic/GameConst/packet_ops/Social.h"
#include "GameMvc/Proxy/rank/RankListPrxoy.h"
#include "RankBytes.h"
#include "TraceCapture.h"
#include "VO/rank/RankVo.h"
#include "WireFixture.h"
#include "rt/core/Settings.h"

namespace hud {
namespace {

using namespace ranktest;

// Builds chart replies from a Sections table, passes them in as server packets and reads the
// decoded lists back from the RankListPrxoy found once the HUD is shown. List i of the store comes
// from entry i of the table, so a test fills the sections it needs, calls feed() and then looks at
// rows() and selfRank() under the same number. row() narrows a record to the type its list should
// hold, and the trace counts the diagnostic lines a reply caused. The HUD must be shown before the
// store is looked up.
class RankStore : public WireTest {
protected:
    void SetUp() override {
        WireTest::SetUp();
        showHud();
        store = rt::find<RankListPrxoy>();
        ASSERT_TRUE(store) << "registered at start";
        // Takes what showing the HUD sent off the list, so the request test compares its own
        // packet alone.
        requests();
    }
    void TearDown() override {
        // The settings are one shared object that outlives the test, so the bound of 2 set by the
        // last test is overwritten here before another test feeds rows.
        rt::Settings::get().set("ranking.maxRows", "");
        WireTest::TearDown();
    }
    void feed(const Sections& sections) { reply(PacketConst::CHART_INFO, chart(sections).bytes()); }
    // The cast gives null when the record has another type, which is why callers assert the result
    // before reading fields. A place past the end throws from at(), so the list size is checked
    // first.
    template <class Vo>
    std::shared_ptr<Vo> row(int list, size_t i) const {
        return std::dynamic_pointer_cast<Vo>(store->rows(list).at(i));
    }

    // The diagnostic lines that hold the text.
    size_t lines(const std::string& text) const {
        size_t n = 0;
        for (const auto& line : trace.lines()) n += line.find(text) != std::string::npos ? 1 : 0;
        return n;
    }

    testsupport::TraceCapture trace;
    std::shared_ptr<RankListPrxoy> store;
};

TEST_F(RankStore, TheRequestIsOp504WithAnEmptyBody) {
    send(PacketConst::CHART_INFO_S);
    EXPECT_EQ(requests(), (std::vector<Sent>{{504, {}}}));
}

TEST_F(RankStore, EachListReadsItsOwnRowLayout) {
    Sections s;
    // A section is the own rank followed by the rows. Lists 0 and 4 put the player first; the
    // other five carry 0.
    s[0] = {1, {power(98765, "Ann", "钢铁兵团")}};
    s[1] = {0, {level("60", "Bob", "北风")}};
    s[2] = {0, {mount(2, "Cid", "")}};
    s[3] = {0, {gate("1-5", "Dan")}};
    s[4] = {1, {corps("钢铁兵团", 5, 1200, 2)}};
    s[5] = {0, {points(340, "Eve", "北风")}};
    s[6] = {0, {zippo(3, "Fay", "钢铁兵团")}};
    EXPECT_FALSE(store->hasData());
    feed(s);
    ASSERT_TRUE(store->hasData());
    for (int list = 0; list < 7; ++list) ASSERT_EQ(store->rows(list).size(), 1u) << list;

    auto r0 = row<RankVo0>(0, 0);
    ASSERT_TRUE(r0);
    EXPECT_EQ(r0->power, 98765);
    EXPECT_EQ(r0->player, "Ann");
    EXPECT_EQ(r0->army, "钢铁兵团");
    auto r1 = row<RankVo1>(1, 0);
    ASSERT_TRUE(r1);
    EXPECT_EQ(r1->level, "60");
    EXPECT_EQ(r1->player, "Bob");
    auto r2 = row<RankVo2>(2, 0);
    ASSERT_TRUE(r2);
    EXPECT_EQ(r2->level, 2);
    EXPECT_EQ(r2->name(), "侦察吉普") << "the row of config/mountcfg.txt";
    EXPECT_EQ(r2->army, "");
    auto r3 = row<RankVo3>(3, 0);
    ASSERT_TRUE(r3);
    EXPECT_EQ(r3->gate, "1-5");
    EXPECT_EQ(r3->player, "Dan");
    auto r4 = row<RankVo4>(4, 0);
    ASSERT_TRUE(r4);
    EXPECT_EQ(r4->army, "钢铁兵团");
    EXPECT_EQ(r4->level, 5);
    EXPECT_EQ(r4->tec, 1200);
    EXPECT_EQ(r4->lastArmyFightRank, 2);
    // The corps row is built without a player, and the field stays empty.
    EXPECT_EQ(r4->player, "");
    auto r5 = row<RankVo5>(5, 0);
    ASSERT_TRUE(r5);
    EXPECT_EQ(r5->point, 340);
    EXPECT_EQ(r5->army, "北风");
    auto r6 = row<RankVo6>(6, 0);
    ASSERT_TRUE(r6);
    EXPECT_EQ(r6->level, 3);
    EXPECT_EQ(r6->name(), "白银火机") << "the row of config/zippo.txt";
    EXPECT_EQ(store->selfRank(0), 1);
    EXPECT_EQ(store->selfRank(4), 1);
}

TEST_F(RankStore, TheOwnRowIsTheRowAtTheOwnRank) {
    struct Case {
        int16_t self;
        int rows;
        int ownRow;  // 0: none
    };
    // Ranks count from 1: own rank 3 of 5 marks the record at index 2. Rank 6 lies past the last
    // row, 0 and the negative ranks point at no row, and rank 2 meets an empty list, so none of
    // these marks a record.
    for (const Case c : {Case{3, 5, 3}, Case{1, 1, 1}, Case{5, 5, 5}, Case{6, 5, 0}, Case{0, 5, 0}, Case{-1, 5, 0},
                         Case{-2, 5, 0}, Case{2, 0, 0}}) {
        Sections s;
        s[0] = {c.self, powers(c.rows)};
        // A section without rows still carries its own rank, and the -1 must come back signed.
        s[5].self = -1;
        feed(s);
        const auto& rows = store->rows(0);
        ASSERT_EQ(int(rows.size()), c.rows) << c.self;
        for (int i = 0; i < c.rows; ++i) {
            EXPECT_EQ(rows[size_t(i)]->rank, i + 1) << "the place in server order";
            EXPECT_EQ(rows[size_t(i)]->isSelf, i + 1 == c.ownRow) << "own rank " << c.self << ", row " << i + 1;
        }
        EXPECT_EQ(store->selfRank(0), c.self);
        EXPECT_EQ(store->selfRank(5), -1);
        EXPECT_TRUE(store->rows(3).empty()) << "an empty section";
    }
}

TEST_F(RankStore, EachReplyReplacesTheWholeStore) {
    Sections first;
    first[0] = {2, powers(4)};
    first[1] = {1, {level("9", "Tom", "")}};
    feed(first);
    Sections second;
    // Section 1 is left at its defaults, so Tom's row and his own rank of 1 must both give way, to
    // an empty list and 0.
    second[0] = {-2, powers(2)};
    feed(second);
    EXPECT_EQ(store->rows(0).size(), 2u);
    EXPECT_TRUE(store->rows(1).empty()) << "the earlier rows are gone";
    EXPECT_EQ(store->selfRank(0), -2);
    EXPECT_EQ(store->selfRank(1), 0);
}

TEST_F(RankStore, AShortBodyChangesNothing) {
    Sections s;
    s[0] = {1, powers(3)};
    feed(s);
    PacketBytes cut = chart(s);
    std::vector<uint8_t> bytes = cut.bytes();
    // The cut comes off the end, so the body starts out well formed and runs out of bytes later.
    bytes.resize(bytes.size() - 3);
    reply(PacketConst::CHART_INFO, bytes);
    EXPECT_EQ(store->rows(0).size(), 3u) << "the lists of the last whole reply stay";
    EXPECT_EQ(lines("R_ChartInfoCmd"), 1u) << "one line names the reply";
}

TEST_F(RankStore, MountAndZippoNamesAreLookedUpOnce) {
    Sections s;
    s[2] = {0, {mount(1, "a", ""), mount(99, "b", "")}};
    s[6] = {0, {zippo(1, "c", "")}};
    feed(s);
    auto m = row<RankVo2>(2, 0);
    auto z = row<RankVo6>(6, 0);
    EXPECT_EQ(m->name(), "军用摩托");
    EXPECT_EQ(z->name(), "铁皮火机");
    // The level is the id the name is looked up by, and mount 2 is 侦察吉普 in the layout test, so a
    // second lookup would show here.
    m->level = 2, z->level = 2;
    EXPECT_EQ(m->name(), "军用摩托") << "kept for the record's life";
    EXPECT_EQ(z->name(), "铁皮火机");
    EXPECT_EQ(row<RankVo2>(2, 1)->name(), "") << "an id without a row has no name";
}

TEST_F(RankStore, AListKeepsAtMostTheBoundOfRows) {
    rt::Settings::get().set("ranking.maxRows", "2");
    Sections s;
    // Four rows meet a bound of 2: places 1 and 2 stay, and the own rank of 3 names a row that was
    // left out.
    s[0] = {3, powers(4)};
    s[1] = {1, {level("7", "Tom", "")}};
    feed(s);
    ASSERT_EQ(store->rows(0).size(), 2u);
    EXPECT_EQ(store->rows(0)[1]->rank, 2);
    ASSERT_EQ(store->rows(1).size(), 1u) << "the rows left out are read: the next list follows";
    EXPECT_EQ(store->rows(1)[0]->player, "Tom");
    EXPECT_EQ(lines("ranking.maxRows"), 1u);
    // The same oversized reply again overruns the bound, yet the count of diagnostic lines stays
    // at one.
    feed(s);
    EXPECT_EQ(lines("ranking.maxRows"), 1u) << "one line per flood";
}

}  // namespace
}  // namespace hud
