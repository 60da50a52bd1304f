// The corps list store: the packets that fill it and mark the applications,
// the sort, the pages of five with their clamping, and the search snapshot,
// through the commands the list tab sends.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CorpsBytes.h"
#include "GameLogic/Event/CorpsBodies.h"
#include "GameLogic/GameConst/EventConst/Corps.h"
#include "GameMvc/Proxy/ArmyGroup/ArmyGroupListProxy.h"
#include "GameMvc/Proxy/ArmyGroup/CorpsInfoProxy.h"
#include "NoteRecorder.h"
#include "WireFixture.h"

namespace {

using namespace corpstest;

// Checks the corps list store from outside: packets fill and change it, events page and search it,
// and a recorder keeps the page notes it sends, which the tests read back. The store has two
// modes, the list and the search, each with a page index of its own. Pages hold five corps and
// count from 1. A list has to arrive before applications can mark its corps.
constexpr uint16_t LIST = 2050, MY_APPLICATIONS = 2052, LIST_UPDATE = 2067;

class CorpsList : public hud::WireTest {
protected:
    void SetUp() override {
        WireTest::SetUp();
        showHud();
        list = rt::find<ArmyGroupListProxy>();
        ASSERT_TRUE(list);
        // The recorder listens for the page note alone, so the number of its notes tells how often
        // a page was sent.
        pages = std::make_shared<testsupport::NoteRecorder>(
            std::vector<std::string>{EventConst::ARMYGROUPITEMSCHANGE_EVENT}, "CorpsPages");
        rt::Facade::getInstance().registerMediator(pages);
    }
    void feed(uint16_t op, const Fields& body) {
        reply(op, body);
        advance(20);
    }
    // Op 2050 with these entries and applied names.
    void fill(const std::vector<ListEntry>& entries, const std::vector<std::string>& applied = {}) {
        Fields f;
        f.byte(int(applied.size()));
        for (const auto& n : applied) f.str(n);
        f.shortv(int16_t(entries.size()));
        for (const auto& e : entries) listEntry(f, e);
        feed(LIST, f);
    }
    // Twelve corps "c1".."c12" of ids 301..312, all of level 1.
    static std::vector<ListEntry> twelve() {
        std::vector<ListEntry> out;
        // The levels are equal, so the id decides the order, highest first: c12 leads and c1 ends
        // the list.
        for (int i = 1; i <= 12; ++i) out.push_back({300 + i, "c" + std::to_string(i)});
        return out;
    }
    // The page the tab is sent last.
    ArmyGroupPage shown() {
        send(EventConst::ARMYGROUPLISTSHOWCMD_EVENT);
        advance(10);
        return last();
    }
    // Reads the latest note without asking for a page, for the cases where a packet or a search
    // has already sent one. Before the first note it gives a default page.
    ArmyGroupPage last() const {
        if (pages->notes.empty()) return {};
        return *pages->notes.back().body(EventConst::ARMYGROUPITEMSCHANGE_EVENT);
    }
    static std::vector<std::string> names(const ArmyGroupPage& p) {
        std::vector<std::string> out;
        for (const auto& e : p.items) out.push_back(e->name);
        return out;
    }
    void search(const std::string& text) {
        send(EventConst::ARMYGROUP_SEARCH, text);
        advance(10);
    }
    // Kind 1 turns the page; the paging test sends 2 and nothing moves. The number applies to the
    // mode in use, the list or the search.
    void page(int n, int kind = 1) {
        send(EventConst::ARMYGROUPPAGECHANGE_EVENT, ArmyGroupPageChange{n, kind});
        advance(10);
    }

    std::shared_ptr<ArmyGroupListProxy> list;
    std::shared_ptr<testsupport::NoteRecorder> pages;
};

TEST_F(CorpsList, SortsByLevelThenIdThenMemberLimitDescending) {
    // Level 5 puts c first and level 1 puts e last. The three between share level 2: id 3 comes
    // before a's id 1, and of the two with id 3 the limit of 40 puts d before b with 10.
    fill({{1, "a", "L", 1, 10, 2},
          {3, "b", "L", 1, 10, 2},
          {2, "c", "L", 1, 30, 5},
          {3, "d", "L", 1, 40, 2},
          {4, "e", "L", 1, 10, 1}});
    EXPECT_EQ(names(shown()), (std::vector<std::string>{"c", "d", "b", "a", "e"}));
    // An update keeps the applied flag and sorts again; an added entry too.
    (*list->list())[4]->operation = 1;  // "e"
    Fields update;
    // The first byte of op 2067 is the kind: 1 adds an entry, 2 removes one by name, 3 updates the
    // one with the same id. Here level 9 takes the corps from last to first.
    update.byte(3);
    listEntry(update, {4, "e2", "M", 2, 10, 9});
    feed(LIST_UPDATE, update);
    EXPECT_EQ(names(last()), (std::vector<std::string>{"e2", "c", "d", "b", "a"}));
    EXPECT_EQ(last().items[0]->operation, 1);
    EXPECT_EQ(last().items[0]->masterSergeant, "M");
    Fields add;
    add.byte(1);
    listEntry(add, {9, "f", "L", 1, 10, 5});
    feed(LIST_UPDATE, add);
    EXPECT_EQ(names(last())[1], "f") << "level 5, id 9 before c's id 2";
    EXPECT_EQ(list->maxPage, 2);
    Fields again;
    again.byte(1);
    listEntry(again, {9, "f2", "L", 1, 10, 5});
    feed(LIST_UPDATE, again);
    EXPECT_EQ(names(last())[1], "f2") << "an add of a held id replaces it";
    // The five corps of the start and f2 in the place of f.
    EXPECT_EQ(list->list()->size(), 6u);
}

TEST_F(CorpsList, TwelveCorpsMakeThreePagesAndRemovalsPullThePageBack) {
    // The name none matches no corps and is passed over. Twelve corps make pages of 5, 5 and 2.
    fill(twelve(), {"c5", "none"});
    ArmyGroupPage p = shown();
    EXPECT_EQ(p.pages, 3);
    EXPECT_EQ(p.page, 1);
    EXPECT_TRUE(p.noCorps);
    EXPECT_EQ(names(p), (std::vector<std::string>{"c12", "c11", "c10", "c9", "c8"}));
    EXPECT_EQ(p.items[0]->operation, 0);
    page(3);
    EXPECT_EQ(names(last()), (std::vector<std::string>{"c2", "c1"}));
    EXPECT_EQ(list->currentIndex(), 3);
    page(9);
    EXPECT_EQ(list->currentIndex(), 3) << "held within the pages";
    page(2, 2);
    EXPECT_EQ(list->currentIndex(), 3) << "another kind does nothing";
    // Nine corps are left and fill two pages, so the open page 3 is gone and the store moves back
    // to 2. That page ends with c4, now the lowest id.
    for (const char* gone : {"c1", "c2", "c3"}) {
        Fields f;
        f.byte(2).str(gone);
        feed(LIST_UPDATE, f);
    }
    p = last();
    EXPECT_EQ(p.pages, 2);
    EXPECT_EQ(p.page, 2);
    EXPECT_EQ(list->currentIndex(), 2);
    EXPECT_EQ(names(p), (std::vector<std::string>{"c7", "c6", "c5", "c4"}));
    size_t before = pages->notes.size();
    Fields nobody;
    nobody.byte(2).str("nobody");
    feed(LIST_UPDATE, nobody);
    EXPECT_EQ(pages->notes.size(), before + 1) << "shown again, unchanged";
    EXPECT_EQ(names(last()), names(p));
}

TEST_F(CorpsList, TheApplicationsMarkTheirCorps) {
    Fields early;
    early.byte(1).str("c1");
    feed(MY_APPLICATIONS, early);
    EXPECT_TRUE(pages->notes.empty()) << "before the first list nothing changes";
    fill(twelve(), {"c12", "ghost"});
    auto flag = [&](const std::string& name) {
        for (const auto& e : *list->list())
            if (e->name == name) return e->operation;
        // A value of its own for a name not in the list, so that a missing corps cannot pass for
        // an unmarked one.
        return -1;
    };
    EXPECT_EQ(flag("c12"), 1);
    EXPECT_EQ(flag("c11"), 0);
    struct Step {
        int kind;
        const char* name;
        std::vector<int> c12c11c10;
    };
    // The steps build on each other, starting from c12 marked by the list packet. Kind 1 marks the
    // named corps, 2 takes its mark away and 3 clears the marks without a name. Step two names
    // c10, which has no mark: no flag changes, yet a page is sent.
    for (const Step& s :
         {Step{1, "c11", {1, 1, 0}}, Step{2, "c10", {1, 1, 0}}, Step{2, "c11", {1, 0, 0}}, Step{3, "", {0, 0, 0}}}) {
        SCOPED_TRACE(std::to_string(s.kind) + " " + s.name);
        const size_t before = pages->notes.size();
        Fields f;
        f.byte(s.kind).str(s.name);
        feed(MY_APPLICATIONS, f);
        EXPECT_EQ((std::vector<int>{flag("c12"), flag("c11"), flag("c10")}), s.c12c11c10);
        EXPECT_EQ(pages->notes.size(), before + 1);
    }
}

TEST_F(CorpsList, TheSearchIsASnapshotWithAPageOfItsOwn) {
    std::vector<ListEntry> entries = twelve();
    entries.push_back({5, "x12y"});
    entries.push_back({6, "X12"});
    fill(entries);
    struct Case {
        const char* typed;
        std::vector<std::string> found;
    };
    const std::vector<Case> cases{
        {"12", {"c12", "X12", "x12y"}},   // id 312 and the names holding "12"
        {" 12", {"c12", "X12", "x12y"}},  // the first blank goes
        {"x", {"x12y"}},                  // letters compared exactly: not "X12"
        {"zzz", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        search(c.typed);
        ArmyGroupPage p = last();
        std::vector<std::string> found = names(p);
        // Both sides are sorted because the test asks which corps are found, not in what order. No
        // case finds more than five, so one page holds them.
        std::sort(found.begin(), found.end());
        std::vector<std::string> want = c.found;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(found, want);
        EXPECT_EQ(list->pageType, ArmyGroupListProxy::SEARCH);
    }
    // One blank returns to the list; two blanks search for one.
    search(" ");
    EXPECT_EQ(list->pageType, ArmyGroupListProxy::LIST);
    EXPECT_EQ(last().items.size(), 5u);
    const size_t before = pages->notes.size();
    search(" ");
    EXPECT_EQ(pages->notes.size(), before) << "an empty text in the list mode sends nothing";
    // One blank is dropped and the other is looked for. No name holds a blank, so the search mode
    // stays on with an empty page.
    search("  ");
    EXPECT_EQ(list->pageType, ArmyGroupListProxy::SEARCH);
    EXPECT_TRUE(last().items.empty());
}

TEST_F(CorpsList, ASearchOpensAtThePageOfThePreviousOne) {
    std::vector<ListEntry> entries;
    // Ids 1 to 10 become b1 to b10 and 11 to 25 become a11 to a25: ten names with b, fifteen with
    // a.
    for (int i = 1; i <= 25; ++i) entries.push_back({i, (i <= 10 ? "b" : "a") + std::to_string(i)});
    fill(entries);
    search("a");  // fifteen: three pages
    EXPECT_EQ(last().pages, 3);
    // During a search the page event moves searchIndex.
    page(3);
    EXPECT_EQ(list->searchIndex(), 3);
    search("1");  // 1, 10-19, 21: twelve entries, three pages
    EXPECT_EQ(last().page, 3);
    // The index 3 left by the search before is past the two pages found here, so it is cut to 2.
    search("b");  // ten: two pages
    EXPECT_EQ(last().page, 2);
    EXPECT_EQ(list->searchIndex(), 2);
    // No match means no pages, yet the index is not cut to 0.
    search("q");
    EXPECT_TRUE(last().items.empty());
    EXPECT_EQ(list->searchIndex(), 2) << "kept through a search without a match";
    search("b");
    // searchList was filled when the search ran. The b99 added next would match b, but it does not
    // join the results already found.
    const size_t found = list->searchList.size();
    Fields add;
    add.byte(1);
    listEntry(add, {99, "b99"});
    feed(LIST_UPDATE, add);
    EXPECT_EQ(list->searchList.size(), found) << "an added corps waits for the next search";
    search("b9");
    EXPECT_EQ(list->searchList.size(), 2u) << "b9 and b99";
    // Clearing the search returns to the list page shown before it.
    search("");
    EXPECT_EQ(last().page, list->currentIndex());
}

TEST_F(CorpsList, PagesAndTheirClamp) {
    struct Case {
        size_t entries;
        int page;
        std::vector<size_t> sizes;  // pages 0 .. 4
    };
    std::vector<ArmyGroupListItemVoPtr> held;
    for (int i = 0; i < 12; ++i) held.push_back(std::make_shared<ArmyGroupListItemVo>());
    // The count rounds up, but an exact fit adds no page: five corps stay on one and the sixth
    // opens another.
    EXPECT_EQ(ArmyGroupListProxy::pagesOf(0, 5), 0);
    EXPECT_EQ(ArmyGroupListProxy::pagesOf(5, 5), 1);
    EXPECT_EQ(ArmyGroupListProxy::pagesOf(6, 5), 2);
    // Page 0 and page 4, one past the end, give no entries instead of an error. Page 3 starts
    // after ten entries and holds the last two.
    const std::vector<size_t> expected{0, 5, 5, 2, 0};
    for (int p = 0; p <= 4; ++p) EXPECT_EQ(ArmyGroupListProxy::pageOf(held, p, 5).size(), expected[size_t(p)]) << p;
    fill({});
    ArmyGroupPage empty = shown();
    EXPECT_EQ(empty.pages, 0);
    EXPECT_TRUE(empty.items.empty());
    EXPECT_EQ(empty.page, 1) << "no pages: the index stays";
    // Filling with an empty list left the index at 1, but setting it holds it to the page count,
    // so 3 becomes 0, a page for which pageOf() gives no entries.
    list->setCurrentIndex(3);
    EXPECT_EQ(list->currentIndex(), 0) << "held to a count of 0";
}

}  // namespace
