// The ranking board on the display tree, against the store's packet: the
// request while the store is empty, the pages of a list and the page each
// list keeps, the rank frames and the own row, the own-rank labels, the
// column heads, the corps badge, the search, and the row menu by kind with
// what each entry sends.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameLogic/Event/ChatBodies.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/RankBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Social.h"
#include "GameLogic/GameConst/GameConst.boards/Social.h"
#include "GameLogic/GameConst/packet_ops/Social.h"
#include "GameMvc/Mediator/rank/RankListBoardMediator.h"
#include "GameMvc/Proxy/newScene/MessFightSearchProxy.h"
#include "GameMvc/Proxy/rank/RankListPrxoy.h"
#include "RankBytes.h"
#include "WireFixture.h"
#include "rt/core/Event.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "view/Tab/CTabBar.h"
#include "view/ToolTip/TipText.h"
#include "view/comm/ComboList.h"
#include "view/comm/HPageBar.h"
#include "view/rank/RankListCells.h"
#include "view/rank/RankListComponent.h"
#include "xmlUtils/InfoMobileXmlUtild.h"
#include "xmlUtils/InfoXmlUtild.h"

namespace hud {
namespace {

using namespace ranktest;

// The tab that shows each list.
constexpr int TAB_POWER = 0, TAB_LEVEL = 1, TAB_GATE = 2, TAB_CORPS = 3, TAB_POINTS = 4, TAB_MOUNT = 5, TAB_ZIPPO = 6;

// Walks to the i-th comma-separated piece, counting from 0. For the last piece find returns npos,
// and substr then runs to the end of the text. The index has to name an existing piece: past the
// last one, npos + 1 is 0 and the walk starts over at the first.
std::string label(size_t i) {
    std::string labels = InfoMobileXmlUtild::getClientInfo(RankListBoardMediator::MOBILE_LABELS);
    size_t from = 0;
    for (size_t k = 0; k < i; ++k) from = labels.find(',', from) + 1;
    return labels.substr(from, labels.find(',', from) - from);
}

// The text an html shows.
std::string plain(const std::string& html) {
    // The client texts may hold html while a field's text() gives only the shown characters, so
    // the expected side goes through a text field of its own before the two are compared.
    rt::TextField f;
    f.setHtmlText(html);
    return f.text();
}

// Every list filled: 13 rows of combat power (own rank 3), three levels,
// one of each other list.
Sections world() {
    // Sections stand in packet order, which is not tab order: mounts are section 2 but tab 5, the
    // gate list is section 3 but tab 2. The first value of each is the own rank: above 0 a place,
    // 0 for nothing to show, below 0 a case that has its own label.
    Sections s;
    s[0] = {3, powers(13)};
    s[1] = {-1, {level("60", "Ann", "北风"), level("58", "tommy", ""), level("55", "Tom", "钢铁兵团")}};
    s[2] = {0, {mount(1, "Cid", "北风")}};
    s[3] = {-2, {gate("1-5", "Dan")}};
    s[4] = {0, {corps("钢铁兵团", 5, 1200, 1), corps("北风", 3, 800, 0)}};
    s[5] = {-1, {points(340, "Eve", "北风")}};
    s[6] = {1, {zippo(2, "Fay", "")}};
    return s;
}

// Puts the registered board and its store behind short helpers. Packets come in through feed(),
// the board is reached through its mediator, and results are read back from the skin's fields,
// from the requests sent and from the notes heard.
class RankBoard : public WireTest {
protected:
    void SetUp() override {
        WireTest::SetUp();
        // The skin library is registered before showHud(), and so before any test opens the board.
        rt::registerSkinLibrary(RankListBoardMediator::LIBRARY,
                                rt::SkinLibrary::load(std::string(GAME_SOURCE_DIR) + "/res/skins/rankSwf.xml"));
        showHud();
        store = rt::find<RankListPrxoy>();
        board = rt::find<RankListBoardMediator>();
        ASSERT_TRUE(store && board) << "registered at start";
        // Listens to the two notes that send no packet themselves, the row's request for a menu
        // and the change of chat channel, so that the tests can read their bodies.
        heard = std::make_shared<NoteLog>(
            std::vector<std::string>{EventConst::RANK_SHOW_COMBLIST.name, EventConst::CHAT_CHANGECHANNEL.name},
            "RankHeard");
        rt::Facade::getInstance().registerMediator(heard);
        // Reading the requests also empties the record, so what the start has sent does not count
        // in a test's first comparison.
        requests();
    }
    void feed(const Sections& sections) { reply(PacketConst::CHART_INFO, chart(sections).bytes()); }
    // A failed ASSERT here leaves only this helper. The test that called it runs on, so its later
    // failures may just follow from a board that never reached the stage.
    void open() {
        send(EventConst::SHOW_UI, &GameConst::RANK_LIST_BOARD_CONST);
        advance(100);
        ASSERT_TRUE(board->isStage());
    }
    // The store is filled before the board opens, so the opening has no reason to ask for the
    // lists. Requests and notes are emptied last, and a test then sees only what its own steps
    // cause.
    void openWith(const Sections& sections) {
        feed(sections);
        open();
        requests();
        heard->notes.clear();
    }
    void chooseTab(int tab) { board->selectTab(tab); }
    // The rank texts of the shown tab's rows ("-" for a hidden row).
    std::vector<std::string> ranks() const {
        // One entry for each cell of the page, hidden ones included, so a page always compares as
        // six entries. A "?" marks a visible cell whose skin has no rankText, which keeps it apart
        // from an empty rank.
        std::vector<std::string> out;
        for (const auto& cell : board->list(board->selectedTab())->cells()) {
            if (!cell->visible()) out.push_back("-");
            else out.push_back(cell->skin()->getChildByName("rankText") ? text(*cell, "rankText") : "?");
        }
        return out;
    }
    // Gives "" both for an empty field and for a name that is not a text field of this cell's
    // skin, so an expected "" does not prove that the field exists.
    static std::string text(const BaseRankListCell& cell, const char* name) {
        auto f = std::dynamic_pointer_cast<rt::TextField>(cell.skin()->getChildByName(name));
        return f ? f->text() : "";
    }
    // Reads the colour of the first character only. A missing field and a format without a colour
    // both give 0.
    static uint32_t colour(const BaseRankListCell& cell, const char* name) {
        auto f = std::dynamic_pointer_cast<rt::TextField>(cell.skin()->getChildByName(name));
        return f ? f->getTextFormat(0, 1).color.value_or(0) : 0;
    }
    const BaseRankListCell& cell(int tab, size_t row) const { return *board->list(tab)->cells().at(row); }
    std::string pageText() const {
        auto f = std::dynamic_pointer_cast<rt::TextField>(board->pageBar()->skin()->getChildByName("pageText"));
        return f ? f->text() : "";
    }
    std::string field(const char* name) const { return board->field(name)->text(); }
    // The text goes in before the CHANGE event, so a listener that reads the field finds the new
    // pattern. Each call replaces the whole text; nothing is appended.
    void type(const std::string& text) {
        board->searchField()->setText(text);
        rt::Event change(rt::Event::CHANGE, true);
        board->searchField()->dispatchEvent(change);
    }
    // Names of the whole current list across its pages, after any search, not just of the six rows
    // shown. Rows of list 4 are corps and carry their name in army, so that field is read for
    // them.
    std::vector<std::string> players() const {
        std::vector<std::string> out;
        for (const auto& row : board->currentList()) out.push_back(board->shownList() == 4 ? row->army : row->player);
        return out;
    }
    // Taps the menu's entry with that client text.
    void choose(uint32_t id) {
        // The entry is found by its client text, so the menu has to be open and filled for the
        // right kind beforehand. The tap then takes the same way as a player's finger.
        auto entry = board->menu()->getItemByData(InfoXmlUtild::getClientInfo(id));
        ASSERT_TRUE(entry) << id;
        tapAt(*entry);
    }

    std::shared_ptr<RankListPrxoy> store;
    std::shared_ptr<RankListBoardMediator> board;
    std::shared_ptr<NoteLog> heard;
};

// Without data the board shows none of its lists, whichever tab is meant. The reply alone then
// draws the chosen tab, with no further opening. World's 13 power rows at six a page give the 1/3.
TEST_F(RankBoard, AnEmptyStoreIsAskedOnceAndTheReplyDrawsTheTab) {
    open();
    EXPECT_EQ(requests(), (std::vector<Sent>{{504, {}}})) << "one request, op 504 with an empty body";
    for (int tab = 0; tab < RankListBoardMediator::TABS; ++tab) EXPECT_FALSE(board->list(tab)->visible()) << tab;
    feed(world());
    EXPECT_TRUE(board->list(TAB_POWER)->visible());
    EXPECT_EQ(ranks(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(pageText(), "1/3");
    // Closing and opening again must find the lists still in the store. The level tab is chosen
    // too, since one reply fills all seven lists and a tab change has nothing left to ask for.
    board->hide();
    advance(50);
    open();
    chooseTab(TAB_LEVEL);
    EXPECT_TRUE(requests().empty()) << "a filled store is not asked again";
}

TEST_F(RankBoard, PagesHoldSixRows) {
    struct Case {
        int rows;
        int pages;
        std::vector<std::string> lastPage;
    };
    // The page count rounds up but never falls below one: 0 rows give one empty page, 6 fill one
    // page exactly, and 13 need a third page that holds row 13 alone.
    const Case cases[] = {{0, 1, {"-", "-", "-", "-", "-", "-"}},
                          {6, 1, {"1", "2", "3", "4", "5", "6"}},
                          {13, 3, {"13", "-", "-", "-", "-", "-"}}};
    bool first = true;
    for (const Case& c : cases) {
        Sections s;
        s[0] = {0, powers(c.rows)};
        feed(s);
        // Only the first case opens the board. The later replies reach a board that is already on
        // the stage, so they also check that new data changes the page count and the rows in
        // place.
        if (first) open();
        first = false;
        EXPECT_EQ(board->pageBar()->maxPage(), c.pages) << c.rows;
        board->pageBar()->setCurrentPage(c.pages);
        EXPECT_EQ(ranks(), c.lastPage) << c.rows;
        EXPECT_EQ(pageText(), std::to_string(board->pageBar()->currentPage()) + "/" + std::to_string(c.pages));
    }
}

TEST_F(RankBoard, EachListKeepsItsPage) {
    Sections s = world();
    // Eight rows make two pages, fewer than the power list's three. Page 3 carried over from the
    // power tab would therefore not exist here, which shows whether the lists share one page
    // number.
    s[1].rows = {};
    for (int i = 0; i < 8; ++i) s[1].rows.push_back(level(std::to_string(50 - i), "L" + std::to_string(i), ""));
    openWith(s);
    board->pageBar()->setCurrentPage(3);
    EXPECT_EQ(ranks()[0], "13");
    chooseTab(TAB_LEVEL);
    EXPECT_EQ(board->pageBar()->currentPage(), 1) << "a list of two pages starts on its own first page";
    EXPECT_EQ(pageText(), "1/2");
    board->pageBar()->setCurrentPage(2);
    chooseTab(TAB_POWER);
    EXPECT_EQ(pageText(), "3/3");
    EXPECT_EQ(ranks(), (std::vector<std::string>{"13", "-", "-", "-", "-", "-"}));
    chooseTab(TAB_LEVEL);
    EXPECT_EQ(pageText(), "2/2");
    EXPECT_EQ(board->rememberedPage(0), 3);
    EXPECT_EQ(board->rememberedPage(1), 2);
}

TEST_F(RankBoard, TheFirstThreePlacesHaveFramesAndTheOwnRowIsGreen) {
    Sections s = world();
    // Markup and an entity in the names show whether the cell sets them as plain text. As html the
    // name would lose its tags and the corps would read "&". The power 995 is what powers() gives
    // the fifth row anyway.
    s[0].rows[4] = power(995, "<b>Max</b>", "&amp;");
    openWith(s);
    for (size_t row = 0; row < 6; ++row) {
        auto bg = std::dynamic_pointer_cast<rt::MovieClip>(cell(TAB_POWER, row).skin()->getChildByName("bg"));
        ASSERT_TRUE(bg);
        // Frame 1 is the plain background and the first three ranks take frames 2 to 4: row 0
        // gives 0 + 2 = 2, row 2 gives 4, and row 3 falls back to 1.
        EXPECT_EQ(bg->currentFrame(), row < 3 ? int(row) + 2 : 1) << "rank " << row + 1;
    }
    const uint32_t green = 0x1ec31a;
    for (const char* f : {"rankText", "powerText", "playerText", "armyText"}) {
        // World's own rank is 3, so the own row is index 2. Row 1 is the counter-check that the
        // colour belongs to that row and not to the whole list.
        EXPECT_EQ(colour(cell(TAB_POWER, 2), f), green) << "own row: " << f;
        EXPECT_NE(colour(cell(TAB_POWER, 1), f), green) << f;
    }
    EXPECT_EQ(text(cell(TAB_POWER, 0), "powerText"), "999");
    EXPECT_EQ(text(cell(TAB_POWER, 4), "playerText"), "<b>Max</b>") << "a player's name shows as typed";
    EXPECT_EQ(text(cell(TAB_POWER, 4), "armyText"), "&amp;");
    chooseTab(TAB_MOUNT);
    EXPECT_EQ(text(cell(TAB_MOUNT, 0), "moneyText"), "军用摩托");
    chooseTab(TAB_ZIPPO);
    EXPECT_EQ(text(cell(TAB_ZIPPO, 0), "moneyText"), "黄铜火机");
    EXPECT_EQ(colour(cell(TAB_ZIPPO, 0), "moneyText"), green) << "own rank 1 of the zippo list";
}

TEST_F(RankBoard, TheOwnRankShowsAsANumberOrALabel) {
    struct Case {
        int tab;
        int16_t self;
        bool shown;
        std::string title, rank;
    };
    // A place shows label 1 and the number, 0 hides the whole part, and a value below 0 shows a
    // label without a number. For -1 the label depends on the list: 2 for power, 3 for corps, 5
    // for points.
    const std::vector<Case> cases{
        {TAB_POWER, 3, true, label(1), "3"},   {TAB_POWER, 0, false, "", ""},
        {TAB_POWER, -1, true, label(2), ""},   {TAB_CORPS, -1, true, label(3), ""},
        {TAB_POINTS, -1, true, label(5), ""},  {TAB_GATE, -2, true, label(4), ""},
        {TAB_MOUNT, 12, true, label(1), "12"},
    };
    openWith(world());
    auto standing = board->part("selfRankMc");
    for (const Case& c : cases) {
        Sections s = world();
        // The case names a tab but the packet is ordered by list, so RANK_TYPES translates. For
        // the mount tab, 5, the own rank 12 goes into section 2.
        s[size_t(RankListBoardMediator::RANK_TYPES[size_t(c.tab)])].self = c.self;
        // The tab is chosen first, so the reply has to redraw the tab that is already showing.
        chooseTab(c.tab);
        feed(s);
        EXPECT_EQ(standing->visible(), c.shown) << c.tab << " " << c.self;
        if (c.shown) {
            auto title = board->field("selfRankMc.titletext");
            EXPECT_EQ(title->text(), plain(c.title)) << c.tab << " " << c.self;
        }
        // Checked for the hidden case as well: after the 3 of the first case, own rank 0 must also
        // clear the number, not just hide the part around it.
        EXPECT_EQ(field("selfRankMc.selfRankText"), c.rank) << c.tab << " " << c.self;
        if (!c.rank.empty()) {
            EXPECT_TRUE(board->field("selfRankMc.selfRankText")->getTextFormat(0, 1).bold.value_or(false));
        }
    }
}

TEST_F(RankBoard, ThePointsTabShowsTheBattlePointsAndItsOwnLine) {
    // The battle points come from this other proxy and not from the ranking reply, so they are set
    // by hand before the board draws them.
    rt::find<MessFightSearchProxy>()->totalPoint = 4321;
    openWith(world());
    EXPECT_FALSE(board->part("pointMc")->visible());
    EXPECT_EQ(field("descText"), plain(InfoXmlUtild::getClientInfo(4626)));
    chooseTab(TAB_POINTS);
    EXPECT_TRUE(board->part("pointMc")->visible());
    EXPECT_EQ(field("pointMc.selfRankText"), "4321");
    EXPECT_EQ(field("descText"), plain(InfoXmlUtild::getClientInfo(4631)));
    EXPECT_EQ(field("inputText"), InfoXmlUtild::getClientInfo(4622));
    chooseTab(TAB_CORPS);
    EXPECT_FALSE(board->part("pointMc")->visible());
    EXPECT_EQ(field("inputText"), InfoXmlUtild::getClientInfo(4623)) << "the corps tab's prompt";
}

TEST_F(RankBoard, HeadsShowTheirFirstPieceAndTipTheSecond) {
    openWith(world());
    // Heads are looked up by position in the list's own clip, desc0 being the first column. One
    // client text can hold both the head and its tip, parted by a "|".
    auto head = [&](int tab, int i) {
        return std::dynamic_pointer_cast<rt::TextField>(
            board->list(tab)->clip()->getChildByName("desc" + std::to_string(i)));
    };
    EXPECT_EQ(head(TAB_GATE, 1)->text(), "关卡进度");
    EXPECT_TRUE(head(TAB_GATE, 1)->getTextFormat(0, 1).bold.value_or(false));
    EXPECT_EQ(TipText::get(*head(TAB_GATE, 1)), "通关的最高关卡");
    EXPECT_EQ(head(TAB_POWER, 1)->text(), InfoXmlUtild::getClientInfo(4608));
    EXPECT_EQ(TipText::get(*head(TAB_POWER, 1)), "") << "a head without | has no tip";
    EXPECT_EQ(head(TAB_CORPS, 0)->text(), InfoXmlUtild::getClientInfo(4607));
}

TEST_F(RankBoard, TheCorpsBadgeShowsTheLastCorpsBattlePlace) {
    openWith(world());
    chooseTab(TAB_CORPS);
    // The badge belongs to the corps cell class only, so the general cell is cast down. The ASSERT
    // stops the test before a failed cast would be used.
    auto first = dynamic_cast<const RankListCell4*>(&cell(TAB_CORPS, 0));
    auto second = dynamic_cast<const RankListCell4*>(&cell(TAB_CORPS, 1));
    ASSERT_TRUE(first && second && first->badge());
    // The first corps has last place 1 and shows frame 2 with the place written into the tip. The
    // second has 0, which means frame 1 and no tip at all.
    EXPECT_EQ(first->badge()->currentFrame(), 2);
    std::string tip = InfoXmlUtild::getClientInfo(4621);
    tip.replace(tip.find("{xx}"), 4, "1");
    EXPECT_EQ(TipText::get(*first->badge()), tip);
    EXPECT_EQ(second->badge()->currentFrame(), 1);
    EXPECT_EQ(TipText::get(*second->badge()), "");
    EXPECT_EQ(text(*first, "armyText"), "钢铁兵团");
    EXPECT_EQ(text(*first, "levelText"), "5");
    EXPECT_EQ(text(*first, "tecText"), "1200");
}

TEST_F(RankBoard, TheSearchKeepsTheRowsWhoseNameHoldsThePattern) {
    struct Case {
        int tab;
        std::string typed;
        std::vector<std::string> found;
    };
    // Exactly one space is dropped, wherever it stands, and the rest must occur somewhere in the
    // name. "  Tom" therefore becomes " Tom" and finds nothing, while "p1" also finds p10 to p13.
    const std::vector<Case> cases{
        {TAB_LEVEL, "Tom", {"Tom"}},
        {TAB_LEVEL, " Tom", {"Tom"}},  // the first space goes
        {TAB_LEVEL, "T om", {"Tom"}},
        {TAB_LEVEL, "  Tom", {}},            // a second one stays
        {TAB_LEVEL, "tom", {"tommy"}},       // case-sensitive
        {TAB_LEVEL, "o", {"tommy", "Tom"}},  // in list order
        {TAB_LEVEL, "", {"Ann", "tommy", "Tom"}},
        {TAB_CORPS, "北风", {"北风"}},  // the corps tab searches corps names
        {TAB_CORPS, "Ann", {}},
        {TAB_POWER, "p1", {"p1", "p10", "p11", "p12", "p13"}},
    };
    openWith(world());
    for (const Case& c : cases) {
        chooseTab(c.tab);
        type(c.typed);
        EXPECT_EQ(players(), c.found) << c.tab << " '" << c.typed << "'";
        // The search narrows only the shown list. The full list behind it has to keep the size of
        // the store's, or clearing the pattern could not bring the rows back.
        EXPECT_EQ(board->currentFullList().size(),
                  store->rows(RankListBoardMediator::RANK_TYPES[size_t(c.tab)]).size());
    }
}

// A search does not give back the page it started from. The power list stands on 3, the search
// moves it to 1, and clearing the pattern leaves it on 1 of 3.
TEST_F(RankBoard, ASearchStartsOnPageOneAndClearingItKeepsThatPage) {
    openWith(world());
    board->pageBar()->setCurrentPage(3);
    type("zz");
    EXPECT_EQ(pageText(), "1/1");
    EXPECT_EQ(ranks(), (std::vector<std::string>(6, "-"))) << "no match: one empty page";
    type("");
    EXPECT_EQ(pageText(), "1/3") << "the full list on the page last shown for the search";
    EXPECT_EQ(ranks()[0], "1");
    chooseTab(TAB_LEVEL);
    type("Tom");
    chooseTab(TAB_POWER);
    EXPECT_EQ(board->currentList().size(), 13u) << "a tab change brings back the full list";
    EXPECT_EQ(field("inputText"), InfoXmlUtild::getClientInfo(4622)) << "and the prompt";
}

TEST_F(RankBoard, FocusOnThePromptEmptiesTheField) {
    openWith(world());
    ASSERT_EQ(field("inputText"), InfoXmlUtild::getClientInfo(4622));
    // The focus event is sent straight to the field. It empties the field only while the prompt
    // stands there, so the same event after "Tom" was typed must leave the text alone.
    rt::FocusEvent in(rt::FocusEvent::FOCUS_IN);
    board->searchField()->dispatchEvent(in);
    EXPECT_EQ(field("inputText"), "");
    EXPECT_EQ(board->searchField()->maxChars(), 7);
    type("Tom");
    board->searchField()->dispatchEvent(in);
    EXPECT_EQ(field("inputText"), "Tom") << "a typed text stays";
    board->hide();
    advance(50);
    EXPECT_EQ(field("inputText"), InfoXmlUtild::getClientInfo(4622)) << "leaving restores the prompt";
}

TEST_F(RankBoard, ATapOnAPlayerRowAsksForTheMenuOfItsKind) {
    struct Case {
        int tab;
        size_t row;
        int kind;  // -1: nothing asked
        std::string name;
    };
    // The order of the cases matters. The corps row expects a menu that is still open, and that
    // one comes from the points case just before it; the own rows likewise follow a case that
    // opened a menu for them to close.
    const std::vector<Case> cases{
        {TAB_POWER, 0, 0, "p1"},  {TAB_POWER, 2, -1, ""},                             // the own row
        {TAB_LEVEL, 2, 1, "Tom"}, {TAB_MOUNT, 0, 2, "Cid"},  {TAB_ZIPPO, 0, -1, ""},  // own rank 1
        {TAB_GATE, 0, 3, "Dan"},  {TAB_POINTS, 0, 0, "Eve"}, {TAB_CORPS, 0, -1, ""},
    };
    openWith(world());
    for (const Case& c : cases) {
        chooseTab(c.tab);
        // Emptied for each case, so that the count of one below belongs to this tap and not to an
        // earlier one.
        heard->notes.clear();
        tapAt(*cell(c.tab, c.row).skin());
        const auto asked = heard->bodies(EventConst::RANK_SHOW_COMBLIST);
        if (c.kind < 0) {
            EXPECT_TRUE(asked.empty()) << c.tab << " " << c.row;
            // The own row lets the tap reach the stage, which closes the
            // menu; the corps row stops it like the base.
            EXPECT_EQ(board->menuShown(), c.tab == TAB_CORPS) << c.tab;
            continue;
        }
        ASSERT_EQ(asked.size(), 1u) << c.tab;
        EXPECT_EQ(asked[0].kind, c.kind) << c.tab;
        EXPECT_EQ(asked[0].name, c.name) << c.tab;
        EXPECT_TRUE(board->menuShown());
        EXPECT_EQ(board->menuTarget(), c.name);
    }
}

TEST_F(RankBoard, TheMenuSendsTheCardTheFriendRequestOrTheWhisper) {
    openWith(world());
    chooseTab(TAB_LEVEL);
    tapAt(*cell(TAB_LEVEL, 2).skin());
    ASSERT_TRUE(board->menuShown());
    const auto& entries = *board->menu()->data();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].label, InfoXmlUtild::getClientInfo(200));
    EXPECT_EQ(entries[1].label, InfoXmlUtild::getClientInfo(201));
    EXPECT_EQ(entries[2].label, InfoXmlUtild::getClientInfo(202));
    // Its right edge 10 left of the finger, its top 10 above it.
    const rt::Rect row = cell(TAB_LEVEL, 2).skin()->getBounds(stage.get());
    // The offsets of 10 are in the menu's own units while the bounds are in stage units. Stage
    // width over own width is the scale: at a scale of 2 the menu ends 20 stage units left of the
    // tapped middle of the row.
    const rt::Rect menu = board->menu()->getBounds(stage.get());
    EXPECT_NEAR(menu.x + menu.width, row.x + row.width / 2 - 10 * (menu.width / board->menu()->width()), 1.5);
    EXPECT_NEAR(menu.y, row.y + row.height / 2 - 10 * (menu.height / board->menu()->height()), 1.5);

    choose(201);
    EXPECT_FALSE(board->menuShown()) << "the choosing tap closes the menu";
    // The name goes out as a string followed by a zero byte. Since a choice closes the menu, the
    // row is tapped again before each of the next two entries.
    EXPECT_EQ(requests(), (std::vector<Sent>{{313, Fields().str("Tom").byte(0)}}));
    tapAt(*cell(TAB_LEVEL, 2).skin());
    choose(200);
    EXPECT_EQ(requests(), (std::vector<Sent>{{321, Fields().str("Tom")}}));
    tapAt(*cell(TAB_LEVEL, 2).skin());
    choose(202);
    // The whisper stays in the client: it is a note to the chat with channel 3 and a prepared
    // text, and the check on requests below shows that no packet goes with it.
    const auto whispers = heard->bodies(EventConst::CHAT_CHANGECHANNEL);
    ASSERT_EQ(whispers.size(), 1u);
    EXPECT_EQ(whispers[0].channel, 3);
    EXPECT_EQ(whispers[0].text, "/Tom ");
    EXPECT_TRUE(requests().empty());
}

TEST_F(RankBoard, ATapOutsideTheMenuClosesItWithoutAChoice) {
    openWith(world());
    tapAt(*cell(TAB_POWER, 0).skin());
    ASSERT_TRUE(board->menuShown());
    tapAt(*board->field("descText"));
    EXPECT_FALSE(board->menuShown());
    EXPECT_TRUE(requests().empty());
    EXPECT_TRUE(heard->bodies(EventConst::CHAT_CHANGECHANNEL).empty());
    // A second menu is opened on another row, so that this time leaving the board, and not a tap,
    // has to close it.
    tapAt(*cell(TAB_POWER, 1).skin());
    board->hide();
    advance(50);
    EXPECT_FALSE(board->menuShown()) << "leaving hides the menu";
}

TEST_F(RankBoard, ACorpsMenuOffersTheCorpsOperation) {
    openWith(world());
    // A tap on a corps row asks for no menu, so the request is sent by hand here. The menu then
    // has a single entry, and its packet carries the byte 3 before the corps name.
    send(EventConst::RANK_SHOW_COMBLIST, RankMenuRequest{RankMenuRequest::CORPS, "钢铁兵团"});
    ASSERT_TRUE(board->menuShown());
    ASSERT_EQ(board->menu()->data()->size(), 1u);
    choose(4624);
    EXPECT_EQ(requests(), (std::vector<Sent>{{2051, Fields().byte(3).str("钢铁兵团")}}));
}

}  // namespace
}  // namespace hud
