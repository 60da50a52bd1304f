// The team board headless on the display tree: what the roster and the
// formation tab show, the tabs by feature-open rows, the member paths, the
// drop resolution as a case table (drag kind, tab, where the copy lies →
// the request or the tutorial retry), the seat highlight, the add-place
// button and the roster row's button.
#include <gtest/gtest.h>

#include "BoardsFixture.h"
#include "ConnectedSocket.h"
#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/HudBodies.h"
#include "GameLogic/Event/TeamBodies.h"
#include "GameLogic/GameConst/EventConst/Generals.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/GameConst.boards/Generals.h"
#include "GameLogic/GameConst/packet_ops/Generals.h"
#include "GameMvc/Mediator/department/hometown/GeneralHometownMediator.h"
#include "GameMvc/Mediator/department/hometown/HometownFormationMediator.h"
#include "GameMvc/Mediator/department/hometown/HometownIntelligenceMediator.h"
#include "GameMvc/Mediator/department/hometown/HometownTrainMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/department/FormationProxy.h"
#include "GameMvc/Proxy/department/HometownProxy.h"
#include "NetTestUtil.h"
#include "PacketBytes.h"
#include "VO/PlayerVO.h"
#include "rt/assets/SkinAssets.h"
#include "rt/core/Runtime.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/ConfigCache.h"
#include "tool/XmlConvertTool.h"
#include "view/Tab/TabBar.h"
#include "view/ToolTip/GeneralToolTip.h"
#include "view/ToolTip/TipText.h"
#include "view/comm/ImageComponent.h"
#include "view/comm/RewardView.h"
#include "view/department/hometown/TeamListCell.h"
#include "view/department/hometown/TrainListCell.h"
#include "view/layout/VList.h"
#include "xmlUtils/GeneralXmlUtild.h"
#include "xmlUtils/InfoXmlUtild.h"

namespace boards {
namespace {

// Gives "?" for a null object as well as for one that isn't a text field, because the cast yields
// null for both. A missing child then fails a comparison and doesn't crash the test.
std::string textOf(const std::shared_ptr<rt::DisplayObject>& o) {
    auto* f = dynamic_cast<rt::TextField*>(o.get());
    return f ? f->text() : "?";
}

// Builds a small team in the proxies and registers the real board with its three tab mediators.
// The tests then act by notification, tap or call, and read the result from the views, from the
// recorder or from a connected socket.
class TeamBoard : public BoardsTest {
protected:
    void SetUp() override {
        BoardsTest::SetUp();
        XmlConvertTool::setResourceRoot(std::string(GAME_SOURCE_DIR) + "/res/");
        // The tables are cached across tests, so they are dropped once the root is set and read
        // again from there.
        ConfigCache::resetAll();
        rt::installSkinAssets();
        rt::registerSkinLibrary("hometownSwf",
                                rt::SkinLibrary::load(std::string(GAME_SOURCE_DIR) + "/res/skins/hometownSwf.xml"));
        auto& f = rt::Facade::getInstance();
        generals = std::make_shared<GeneralInfosProxy>();
        formationProxy = std::make_shared<FormationProxy>();
        // The number of generals the formation may hold: the "4" in the counter "2/4" and the
        // basis of the tip on the empty seats.
        formationProxy->curFormationNum = 4;
        f.registerProxy(generals);
        f.registerProxy(formationProxy);
        f.registerProxy(std::make_shared<HometownProxy>());
        board = std::make_shared<GeneralHometownMediator>();
        tab = std::make_shared<HometownFormationMediator>();
        f.registerMediator(board);
        f.registerMediator(tab);
        f.registerMediator(std::make_shared<HometownTrainMediator>());
        f.registerMediator(std::make_shared<HometownIntelligenceMediator>());
        // The recorder sees only the names in this list. A test that expects another notification
        // has to add it here or register a recorder of its own.
        notes = std::make_shared<Recorder>(
            std::vector<std::string>{PacketConst::FORMATION_IN_S, PacketConst::FORMATION_OUT_S,
                                     PacketConst::GENERAL_EXCHANGE_POS_S, PacketConst::GENERALLIST_REMOVE_S,
                                     EventConst::DO_STUDY, EventConst::TRAIN_IS_IN, EventConst::STUDY_INTELLIGENCE,
                                     EventConst::MAIN_MENU_MSGPROMPT_CHANGE, EventConst::SHOW_ALERT,
                                     EventConst::SHOW_RECHARGE_ALERT, EventConst::SHOW_UI},
            "TeamRecorder");
        f.registerMediator(notes);

        // The player on seat 5, 巴顿 on seat 1, 朱可夫 in the roster only and
        // 瓦西里 too; every tab open, the rank feature too.
        auto self = generals->selfGeneral();
        self->id = 1001;
        self->name = "铁壁指挥官";
        self->isPlayer = true;
        // Seat ids count from 0 while the seats a player reads count from 1, so 4 is seat 5 and
        // stands at seatArr()[4].
        self->seatID = 4;
        GeneralInfosProxy::GeneralList roster{self};
        // The places in the roster run on from the player's own: 1002 gets 1, 1003 gets 2 and 1004
        // gets 3. The drop table expects these numbers in its requests.
        int place = 1;
        for (auto [id, tpl] : {std::pair{1002, 20001}, {1003, 20002}, {1004, 20003}}) {
            auto g = GeneralXmlUtild::createGeneralById(uint32_t(tpl));
            g->id = id;
            g->teamIndex = place++;
            roster.push_back(g);
        }
        roster[1]->seatID = 0;
        // The whole roster of four goes here, while the next call takes just the two who stand in
        // the formation. The rows come from the first list and the filled seats from the second.
        generals->setTeamGeneralArr(roster);
        generals->setGeneralArr(GeneralInfosProxy::GeneralList{self, roster[1]});
        generals->teamTotalNum = 6;
        // One character for each feature, by its open index, with '1' for open. A test closes a
        // feature by writing '0' at its index.
        guide()->openStr = std::string(60, '1');
    }
    void TearDown() override {
        BoardsTest::TearDown();
        XmlConvertTool::setResourceRoot("");
    }
    // Two frames are run after the request so that the lists have built and placed their rows
    // before a test measures them.
    void open() {
        show(GameConst::HOMETOWN_CONST);
        frames(2);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt::Runtime::get().runFrame();
    }
    // Chooses the tab by notification and runs one frame, so that the rows have been refreshed
    // when the caller looks at them.
    void choose(int t) {
        send(EventConst::SET_HOMETOWN_TABBAR_SELECTEDINDEX, t);
        frames(1);
    }
    // A 20 x 20 copy centred on that object, on the stage.
    std::shared_ptr<rt::Sprite> copyOver(const std::shared_ptr<rt::DisplayObject>& target) {
        auto copy = rt::make<rt::Sprite>();
        copy->graphics().beginFill(0xffffff, 1);
        copy->graphics().drawRect(0, 0, 20, 20);
        copy->graphics().endFill();
        // The box is in global coordinates. Half the copy's 20 units is taken off the centre on
        // each axis before the point is turned into stage coordinates, so the copy's middle lies
        // on the target's middle.
        const rt::Rect box = target->getBounds(nullptr);
        const rt::Point at = stage->globalToLocal({box.x + box.width / 2 - 10, box.y + box.height / 2 - 10});
        copy->setPosition(at.x, at.y);
        stage->addChild(copy);
        copies.push_back(copy);
        return copy;
    }
    // Only 4 x 4, so that it fits in a narrow gap without touching a seat or a row next to it.
    std::shared_ptr<rt::Sprite> copyAt(double x, double y) {
        auto copy = rt::make<rt::Sprite>();
        copy->graphics().beginFill(0xffffff, 1);
        copy->graphics().drawRect(0, 0, 4, 4);
        copy->graphics().endFill();
        copy->setPosition(x, y);
        stage->addChild(copy);
        copies.push_back(copy);
        return copy;
    }
    GeneralVOPtr general(int32_t id) const { return generals->getTeamGeneralById(id); }
    // Null when there is no such row, so a list that is too short shows up as a failed comparison
    // or a null pointer and not as a read past the end.
    std::shared_ptr<TeamListCell> row(size_t i) const {
        auto rows = board->rows();
        return i < rows.size() ? rows[i] : nullptr;
    }
    // What the drop sent: "NAME a,b,c" per request, "retry" per replay of
    // the tutorial step, "train true|false".
    std::vector<std::string> sent() {
        // The entries keep the order in which they were sent, and the drop table compares that
        // order too. Names that have no branch here are left out.
        std::vector<std::string> out;
        for (const auto& n : notes->notes) {
            if (const auto* in = n.body(PacketConst::FORMATION_IN_S))
                out.push_back("in " + std::to_string(in->seat) + "," + std::to_string(in->generalId));
            else if (const auto* o = n.body(PacketConst::FORMATION_OUT_S))
                out.push_back("out " + std::to_string(o->generalId) + "," + std::to_string(o->teamIndex));
            else if (const auto* x = n.body(PacketConst::GENERAL_EXCHANGE_POS_S))
                out.push_back("swap " + std::to_string(x->kind) + "," + std::to_string(x->generalId) + "," +
                              std::to_string(x->otherId));
            else if (n.name == EventConst::DO_STUDY.name) out.push_back("retry");
            else if (const bool* t = n.body(EventConst::TRAIN_IS_IN))
                out.push_back(std::string("train ") + (*t ? "true" : "false"));
        }
        // Reading empties the recorder, so a second call without a new drop gives an empty list.
        // Call it once for each drop.
        notes->clear();
        return out;
    }
    // Puts the tutorial into a running step, the state in which the drop table expects a missed
    // drop to replay the step as "retry".
    void guideDragStep() {
        auto step = std::make_shared<YoungGuideVO>();
        step->type = 99;
        guide()->addStep(step, 0);
        guide()->setTaskStep(0);
        guide()->setRun(true);
        guide()->setCurrentGuideID(7);
    }

    std::shared_ptr<GeneralInfosProxy> generals;
    std::shared_ptr<FormationProxy> formationProxy;
    std::shared_ptr<GeneralHometownMediator> board;
    std::shared_ptr<HometownFormationMediator> tab;
    std::shared_ptr<Recorder> notes;
    // Holds the copies made by the helpers for as long as the fixture lives, in addition to the
    // reference that the stage keeps.
    std::vector<std::shared_ptr<rt::Sprite>> copies;
};

TEST_F(TeamBoard, TheFirstShowingFillsTheRosterAndTheSeats) {
    open();
    ASSERT_TRUE(board->isStage());
    EXPECT_EQ(board->titleText(), InfoXmlUtild::getClientInfo(26));
    ASSERT_EQ(board->rows().size(), 4u);
    EXPECT_EQ(row(1)->general()->id, 1002);
    EXPECT_EQ(board->firstRightCell(), row(1));
    // Row 0 belongs to the player, so the first and second "right" cells are rows 1 and 2.
    EXPECT_EQ(board->secondRightCell(), row(2));
    EXPECT_TRUE(row(0)->selected()) << "the first row is chosen with the tab";
    // Four generals are in the roster, and teamTotalNum gives the 6.
    EXPECT_EQ(textOf(board->teamNumText()), InfoXmlUtild::getClientInfo(85) + " 4/6");

    ASSERT_EQ(tab->seatArr().size(), 9u);
    // The seats are indexed by seatID: the player with id 4 and 1002 with id 0 must turn up at
    // just these places.
    EXPECT_EQ(tab->seatArr()[4]->data(), generals->selfGeneral());
    EXPECT_EQ(tab->seatArr()[0]->data()->id, 1002);
    EXPECT_EQ(tab->seatArr()[0]->stateFrame(), FormationSeatCell::TAKEN);
    EXPECT_EQ(tab->seatArr()[1]->stateFrame(), FormationSeatCell::EMPTY);
    // Two generals stand in the formation, the player among them, out of curFormationNum 4.
    EXPECT_EQ(textOf(tab->formationNumText()), "上阵武将:2/4");
    // curFormationNum 4: the tip at position 2 on every empty seat.
    const auto tips = tab->tips();
    // Makes sure that tips[2] exists before it is read. The taken seat after it must have no tip
    // at all.
    ASSERT_GT(tips.size(), 2u);
    EXPECT_EQ(tab->seatArr()[1]->tipText(), tips[2]);
    EXPECT_EQ(tab->seatArr()[4]->tipText(), "");
    // Portraits by sImg.
    EXPECT_NE(tab->seatArr()[0]->portrait()->url().find("icon/20001.j"), std::string::npos);

    // Busy badges on the formation tab: the fighting generals, and only the
    // others' portraits may be dragged.
    EXPECT_EQ(row(1)->memberState(), TeamListCell::IN_FORMATION);
    EXPECT_EQ(row(2)->memberState(), 0);
    EXPECT_FALSE(row(0)->interactive()) << "the player's own general";
    EXPECT_FALSE(row(1)->interactive()) << "in the formation";
    // 1003 is in the roster but not in the formation, so it is the first row whose portrait may be
    // dragged.
    EXPECT_TRUE(row(2)->interactive());

    const auto badges = notes->named(EventConst::MAIN_MENU_MSGPROMPT_CHANGE);
    ASSERT_EQ(badges.size(), 1u);
    EXPECT_EQ(badges[0]->body(EventConst::MAIN_MENU_MSGPROMPT_CHANGE)->name, "teamBtn");
}

// A seat's name fits its field whole, the commander's with its level too,
// and stays clear of the neighbouring seats' names.
TEST_F(TeamBoard, SeatNamesFitTheirFieldsAndKeepClearOfTheNeighbours) {
    open();
    auto self = generals->selfGeneral();
    // Two and three digits, because the level is part of the commander's text and a longer number
    // needs more room.
    for (const uint32_t level : {12u, 100u}) {
        SCOPED_TRACE(level);
        self->lv = level;
        // Handing the same general over again makes the seat write its text anew, as changing lv
        // on the object doesn't by itself redraw it.
        tab->seatArr()[4]->setData(self);
        std::vector<rt::Rect> names;
        for (const auto& seat : tab->seatArr()) {
            auto* field = dynamic_cast<const rt::TextField*>(seat->skin()->getChildByName("nameText").get());
            ASSERT_TRUE(field);
            // The bounds are taken in the common parent of the seats. Measured in each seat's own
            // space they would all lie in about the same place and could not be compared.
            names.push_back(field->getBounds(tab->seatArr()[0]->skin()->parent()));
            // An empty seat has no text to measure, but its field was stored above and still
            // counts in the overlap check.
            if (field->text().empty()) continue;
            EXPECT_EQ(field->numLines(), 1) << field->text();
            EXPECT_LE(field->textWidth(), field->boxWidth()) << field->text();
        }
        // Compares each pair once: nine seats give 36 pairs.
        for (size_t i = 0; i < names.size(); ++i)
            for (size_t j = i + 1; j < names.size(); ++j) EXPECT_FALSE(names[i].intersects(names[j])) << i << " " << j;
    }
}

TEST_F(TeamBoard, TabsShowByTheirOpenRowsAndMembersAreReachedByName) {
    // Row 40 (the training tab) closed: open index 29.
    guide()->openStr[29] = '0';
    open();
    EXPECT_TRUE(board->menuTabBar->getBar(0)->visible());
    EXPECT_FALSE(board->menuTabBar->getBar(1)->visible());
    EXPECT_TRUE(board->menuTabBar->getBar(2)->visible());
    EXPECT_LT(board->menuTabBar->getBar(2)->x(), board->menuTabBar->getBar(0)->x() + 200)
        << "the visible tabs stand side by side";

    // These paths are how named parts of the board are reached from outside, so renaming a member
    // breaks its callers without an error from the compiler.
    EXPECT_EQ(rt::resolvePath(board.get(), "menuTabBar.tab2"), board->menuTabBar->getBar(2).get());
    EXPECT_EQ(rt::resolvePath(board.get(), "viewComp"), board->viewComponent().get());
    EXPECT_TRUE(rt::resolvePath(board.get(), "teamList.boarder"));
    EXPECT_EQ(rt::resolvePath(board.get(), "firstRightCell.iconSp"), row(1)->iconSp().get());
    EXPECT_EQ(rt::resolvePath(tab.get(), "seatArr.3.hitTestSp"), tab->seatArr()[3]->hitTestSp().get());
    EXPECT_EQ(rt::resolvePath(tab.get(), "seatArr.8.skin"), tab->seatArr()[8]->skin().get());
    // An index past the end, a negative one, a word, a number with a letter behind it and an empty
    // one. "seatArr.3a" must not be read as 3, and each miss has to give null.
    for (const char* miss : {"seatArr.9", "seatArr.-1", "seatArr.x", "seatArr.3a", "seatArr."})
        EXPECT_EQ(rt::resolvePath(tab.get(), miss), nullptr) << miss;
}

TEST_F(TeamBoard, ChoosingATabSetsHelpRowsAndTheFirstRow) {
    open();
    // Moves the choice away from row 0 first. Otherwise the check that the new tab goes back to
    // the first row would pass without anything having happened.
    board->teamList()->setSelectedIndex(2);
    choose(GeneralHometownMediator::TAB_INTELLIGENCE);
    EXPECT_EQ(board->selectedTab(), 2);
    EXPECT_TRUE(board->page(2)->visible());
    EXPECT_FALSE(board->page(0)->visible());
    EXPECT_EQ(board->helpId(), 20017);
    EXPECT_TRUE(row(0)->selected());
    const auto study = notes->named(EventConst::STUDY_INTELLIGENCE);
    ASSERT_FALSE(study.empty());
    // The note carries the general of the row that was just chosen, which is the player in row 0.
    EXPECT_EQ(*study.back()->body(EventConst::STUDY_INTELLIGENCE), generals->selfGeneral());
    EXPECT_FALSE(row(2)->interactive()) << "nothing drags from the intelligence tab";
    EXPECT_EQ(row(1)->memberState(), TeamListCell::IN_FORMATION);

    // The second request is for the tab already open. Row 3 has to stay chosen, which shows that
    // the reset to row 0 belongs to a change of tab and not to the request.
    board->teamList()->setSelectedIndex(3);
    notes->clear();
    choose(GeneralHometownMediator::TAB_INTELLIGENCE);
    EXPECT_TRUE(row(3)->selected()) << "the tab already chosen changes nothing";
    EXPECT_TRUE(notes->named(EventConst::STUDY_INTELLIGENCE).empty());

    choose(GeneralHometownMediator::TAB_TRAIN);
    // 1002 still stands in the formation. The badge and the lock on dragging both depend on the
    // chosen tab and not on the general alone.
    EXPECT_EQ(row(1)->memberState(), 0) << "the training tab shows training seats only";
    EXPECT_TRUE(row(1)->interactive());
}

// kind, tab, where the copy lies → what is sent.
TEST_F(TeamBoard, DropResolution) {
    // Places to drop on, named by their content: the seats by index from 0, the rows by the
    // general they hold, the two gaps inside a page or list but off its parts, and a spot outside
    // both.
    enum class At { Seat1, Seat0, Seat8, PageGap, RowOf1003, RowOf1004, RosterGap, Outside };
    struct Case {
        const char* what;
        int kind, tab;
        int32_t general;
        At at;
        std::vector<std::string> expected;
    };
    const int seat = GeneralHometownMediator::FORMATION_DRAG, roster = GeneralHometownMediator::TEAMLIST_DRAG;
    const int formation = GeneralHometownMediator::TAB_FORMATION, train = GeneralHometownMediator::TAB_TRAIN;
    // Requests count seats from 1, so index 1 gives "in 2" and index 8 gives "in 9". For "out" the
    // second number is the roster place: 2 on the row of 1003, 0 between rows. A portrait let go
    // on its own seat sends nothing, not even a retry.
    const Case cases[] = {
        {"seat portrait on another seat", seat, formation, 1002, At::Seat1, {"in 2,1002"}},
        {"seat portrait on its own seat", seat, formation, 1002, At::Seat0, {}},
        {"seat portrait between seats", seat, formation, 1002, At::PageGap, {}},
        {"seat portrait on a roster row", seat, formation, 1002, At::RowOf1003, {"out 1002,2"}},
        {"seat portrait between rows", seat, formation, 1002, At::RosterGap, {"out 1002,0", "retry"}},
        {"seat portrait outside", seat, formation, 1002, At::Outside, {"retry"}},
        {"roster portrait on a seat", roster, formation, 1004, At::Seat8, {"in 9,1004"}},
        {"roster portrait between seats", roster, formation, 1004, At::PageGap, {"retry"}},
        {"roster portrait on another row", roster, formation, 1004, At::RowOf1003, {"swap 1,1004,1003", "retry"}},
        {"roster portrait on its own row", roster, formation, 1004, At::RowOf1004, {"retry"}},
        {"roster portrait outside", roster, formation, 1004, At::Outside, {"retry"}},
        {"roster portrait on the training page, no seat", roster, train, 1004, At::PageGap, {"train false"}},
        {"roster portrait on a row, training tab",
         roster,
         train,
         1004,
         At::RowOf1003,
         {"swap 1,1004,1003", "retry", "train false"}},
        {"roster portrait outside, training tab", roster, train, 1004, At::Outside, {"retry", "train false"}},
        {"training portrait between rows", GeneralHometownMediator::TRAIN_DRAG, train, 1004, At::RosterGap, {"retry"}},
        {"a kind nothing makes", GeneralHometownMediator::RECRUIT_DRAG, formation, 1004, At::Seat1, {}},
    };
    open();
    // Has to run before the loop, since the "retry" entries are expected with the tutorial step
    // running.
    guideDragStep();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        choose(c.tab);
        // Choosing a tab sends notes of its own, which would otherwise mix with those of the drop.
        notes->clear();
        std::shared_ptr<rt::Sprite> copy;
        const auto& seats = tab->seatArr();
        switch (c.at) {
        case At::Seat0: copy = copyOver(seats[0]->hitTestSp()); break;
        case At::Seat1: copy = copyOver(seats[1]->hitTestSp()); break;
        case At::Seat8: copy = copyOver(seats[8]->hitTestSp()); break;
        case At::PageGap: {
            // Below the seats, inside the page.
            const rt::Rect page = board->page(c.tab)->getBounds(nullptr);
            // The copy starts 8 above the lower edge and is 4 high, so it ends 4 above it: inside
            // the page, below the last row of seats.
            copy = copyAt(page.x + 4, page.y + page.height - 8);
            break;
        }
        case At::RowOf1003: copy = copyOver(row(2)->hitTestSp()); break;
        case At::RowOf1004: copy = copyOver(row(3)->hitTestSp()); break;
        case At::RosterGap: {
            const rt::Rect list = board->teamHitTestSp()->getBounds(nullptr);
            // The same offsets inside the roster's hit area, below its four rows.
            copy = copyAt(list.x + 4, list.y + list.height - 8);
            break;
        }
        case At::Outside: copy = copyAt(2, 2); break;
        }
        // The requests are recorded and nothing answers them, so the team stays as it was and each
        // case starts from the same seats and rows.
        send(EventConst::HOMETOWN_DRAG_CHECK, HometownDragCheck{copy, general(c.general), c.kind});
        EXPECT_EQ(sent(), c.expected);
    }
}

TEST_F(TeamBoard, NoDropResolvesOffTheStage) {
    open();
    // The copy lies on a free seat, a place that would count as a hit, so only the hidden board
    // can explain that nothing is sent.
    auto copy = copyOver(tab->seatArr()[1]->hitTestSp());
    send(EventConst::HIDE_UI, std::string(GeneralHometownMediator::NAME));
    send(EventConst::HOMETOWN_DRAG_CHECK, HometownDragCheck{copy, general(1004), 4});
    EXPECT_TRUE(sent().empty());
}

TEST_F(TeamBoard, TheSeatHighlightFollowsTheCopyWithOneTimer) {
    open();
    auto copy = copyOver(tab->seatArr()[2]->hitTestSp());
    // Sent twice on purpose: a second start must not add a second timer, and the single stop below
    // has to end the highlight.
    send(EventConst::HOMETOWN_DRAG_FORMATION_CHECK, HometownSeatHighlight{true, copy});
    send(EventConst::HOMETOWN_DRAG_FORMATION_CHECK, HometownSeatHighlight{true, copy});
    EXPECT_TRUE(board->highlighting());
    // One full period passes, so the timer has ticked once and compared the copy with the seats.
    rt::Runtime::get().advance(GeneralHometownMediator::HIGHLIGHT_MS);
    EXPECT_TRUE(tab->seatArr()[2]->isHit());
    EXPECT_EQ(tab->seatArr()[2]->stateFrame(), FormationSeatCell::HIT);
    EXPECT_FALSE(tab->seatArr()[3]->isHit());
    // The copy moves on: the next tick follows it.
    const rt::Rect to = tab->seatArr()[3]->hitTestSp()->getBounds(nullptr);
    // Only the copy's position changes and no new notification is sent. The running timer has to
    // read the position again by itself.
    copy->setPosition(stage->globalToLocal({to.x + 10, to.y + 10}).x, stage->globalToLocal({to.x + 10, to.y + 10}).y);
    rt::Runtime::get().advance(GeneralHometownMediator::HIGHLIGHT_MS);
    EXPECT_FALSE(tab->seatArr()[2]->isHit());
    EXPECT_TRUE(tab->seatArr()[3]->isHit());
    send(EventConst::HOMETOWN_DRAG_FORMATION_CHECK, HometownSeatHighlight{false, nullptr});
    EXPECT_FALSE(board->highlighting());
    // Stopping must also clear the seat that was marked last, or it would stay lit after the drag.
    for (const auto& s : tab->seatArr()) EXPECT_FALSE(s->isHit());
}

// The add-place button by roster places and VIP level (the table gives 6
// places at VIP 0, 10 at the top level).
TEST_F(TeamBoard, TheAddPlaceButton) {
    // The first three values go into the model and the others say what the button must look like
    // and do. For a hidden button the loop stops early, so its grey, tip and asks values are not
    // read.
    struct Case {
        int32_t total, vip, remain;
        bool shown, grey, tip;
        bool asks;  // a tap asks for the gold
    };
    // The same 9 places are at the limit at VIP 7 and below it at VIP 8, so the pair shows that
    // the limit follows the level and not the number of places alone.
    const Case cases[] = {
        {4, 0, 3, true, false, false, true},    // below the own limit
        {6, 0, 3, true, true, true, true},      // at the own limit: grey, the VIP tip, still takes taps
        {6, 0, 0, true, true, true, false},     // no purchase left: a tap does nothing
        {10, 9, 3, false, false, false, true},  // the top level's limit: hidden
        {9, 7, 3, true, true, true, true},      // VIP 7's limit; VIP 8 gives more
        {9, 8, 3, true, false, false, true},    // VIP 8 allows 10
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.total) + " places at VIP " + std::to_string(c.vip));
        generals->teamTotalNum = c.total;
        generals->selfGeneral()->vipLevel = c.vip;
        generals->remainGlBuySize = c.remain;
        generals->buyCost = 50;
        // Changing the model doesn't move the button. This call reads places, level and remaining
        // purchases again.
        board->updateAddBtn();
        const auto& button = *board->addBtn();
        EXPECT_EQ(button.visible(), c.shown);
        // The counter moves with the button: it stands at 38 beside a visible button and at 77
        // when the button is gone.
        EXPECT_DOUBLE_EQ(board->teamNumText()->x(), c.shown ? 38 : 77);
        if (!c.shown) continue;
        // Greying is done by a filter on the button. It says nothing about taps, which is why the
        // table keeps grey and asks apart.
        EXPECT_EQ(!button.filters().empty(), c.grey);
        EXPECT_EQ(!board->addBtnTip().empty(), c.tip);
        if (c.tip) {
            EXPECT_EQ(TipText::get(button), board->addBtnTip());
        }
        notes->clear();
        board->addBtnClick();
        const auto asked = notes->named(EventConst::SHOW_RECHARGE_ALERT);
        ASSERT_EQ(asked.size(), c.asks ? 1u : 0u);
        if (!c.asks) continue;
        const auto* recharge = asked[0]->body(EventConst::SHOW_RECHARGE_ALERT);
        EXPECT_EQ(recharge->needed, 50);
        // Runs what the recharge check would run when there is enough gold. The purchase still
        // isn't made: a second alert that names the price of 50 comes first.
        recharge->action();
        const auto confirm = notes->named(EventConst::SHOW_ALERT);
        ASSERT_EQ(confirm.size(), 1u);
        EXPECT_NE(confirm[0]->body(EventConst::SHOW_ALERT)->desc.find("50"), std::string::npos);
    }
}

TEST_F(TeamBoard, TheRowButtonByGeneralTabAndRankFeature) {
    open();
    // The button is a container whose caption is a child named "label". Anything else gives "?",
    // so a wrong skin fails the comparison.
    const auto label = [](const TeamListCell& c) {
        auto* box = dynamic_cast<rt::DisplayObjectContainer*>(c.btn().get());
        return box ? textOf(box->getChildByName("label")) : "?";
    };
    EXPECT_TRUE(row(0)->btn()->visible());
    EXPECT_EQ(label(*row(0)), InfoXmlUtild::getClientInfo(2146));
    EXPECT_TRUE(row(2)->btn()->visible());
    EXPECT_EQ(label(*row(2)), InfoXmlUtild::getClientInfo(21));
    choose(GeneralHometownMediator::TAB_TRAIN);
    EXPECT_TRUE(row(0)->btn()->visible()) << "the own button shows on every tab";
    EXPECT_FALSE(row(2)->btn()->visible()) << "dismissal on the formation tab only";

    // Own: the rank board. Other: the dismiss alert, then the request.
    notes->clear();
    row(0)->btnClick();
    const auto shown = notes->named(EventConst::SHOW_UI);
    ASSERT_EQ(shown.size(), 1u);
    // Compares the address of the descriptor, so it must be this very constant and not an equal
    // copy.
    EXPECT_EQ(shown[0]->body(EventConst::SHOW_UI)->uiConst, &GameConst::MILITARY_RANK_CONST);
    row(2)->btnClick();
    const auto alerts = notes->named(EventConst::SHOW_ALERT);
    ASSERT_EQ(alerts.size(), 1u);
    const AlertOptions& alert = *alerts[0]->body(EventConst::SHOW_ALERT);
    EXPECT_TRUE(alert.isMask && alert.hasNoBtn);
    // The key ties the alert to a choice that holds for the day, so another alert must not share
    // its number.
    EXPECT_EQ(alert.targetBtn, AlertOptions::TodayKey(int32_t(23)));
    // Stands for the player's yes. The request for 1003, the general of row 2, may go out only
    // from here and not from the tap on the row.
    alert.yesFun();
    const auto removed = notes->named(PacketConst::GENERALLIST_REMOVE_S);
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(*removed[0]->body(PacketConst::GENERALLIST_REMOVE_S), 1003);

    // The rank feature closed (open index 13): no button at all.
    guide()->openStr[13] = '0';
    choose(GeneralHometownMediator::TAB_FORMATION);
    EXPECT_FALSE(row(0)->btn()->visible());
    // The formation tab is chosen again, where this row had its dismiss button before, so the
    // closed feature is what hides it.
    EXPECT_FALSE(row(2)->btn()->visible());
}

// The training tab: an occupied seat, an empty one and a locked closed seat;
// what each row shows and what its buttons do.
TEST_F(TeamBoard, TheTrainingTabShowsTheSeatsAndTheirTaps) {
    auto home = rt::find<HometownProxy>();
    // Makes one training seat. A quality of 0 marks a closed seat, which also gets no item, and a
    // null general leaves an open seat empty.
    auto seat = [](uint32_t quality, int32_t index, int32_t times, GeneralVOPtr g) {
        auto t = std::make_shared<TrainVO>();
        t->quality = quality;
        t->seatIndex = index;
        t->times = times;
        t->itemID = quality ? 40 : 0;
        t->general = std::move(g);
        return t;
    };
    general(1004)->currentExp = 900;  // above its maximum: a full bar
    general(1004)->maxExp = 600;
    auto locked = seat(0, 3, 0, nullptr);
    locked->isLock = true;
    locked->nextVip = 2;
    // The seats are in place before the board opens, in the order in which the rows must show
    // them: occupied, empty, closed and locked.
    home->trainArr = {seat(2, 1, 120, general(1004)), seat(3, 2, 150, nullptr), locked};
    home->remainFOT = 0;
    generals->selfGeneral()->vipLevel = 0;
    open();
    choose(GeneralHometownMediator::TAB_TRAIN);
    // This local name hides the fixture's formation tab, so from here on tab means the training
    // tab.
    auto tab = rt::find<HometownTrainMediator>();
    const auto rows = tab->rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(tab->firstCell(), rows[0]);
    EXPECT_EQ(tab->lastCell(), rows[2]);

    const auto& busy = rows[0];
    // Sends a bubbling click straight to the part, without a pointer position or hit testing. It
    // therefore also reaches a part that is hidden or covered.
    auto tapOn = [](const std::shared_ptr<rt::DisplayObject>& button) {
        rt::MouseEvent click(rt::MouseEvent::CLICK, true);
        button->dispatchEvent(click);
    };
    EXPECT_EQ(textOf(busy->part("levelText")), "Lv." + std::to_string(general(1004)->lv));
    EXPECT_EQ(textOf(busy->part("expText")), "900/600");
    // 900 of 600 would be 1.5. The bar is held at 1 while the text beside it still shows the real
    // numbers.
    EXPECT_DOUBLE_EQ(busy->expFraction(), 1.0);
    EXPECT_TRUE(busy->part("quickBtn")->visible());
    EXPECT_FALSE(busy->part("openBtn")->visible());
    // The quality button's caption: the rate in the quality's colour.
    const auto caption = [](const TrainListCell& c) {
        auto* button = dynamic_cast<rt::DisplayObjectContainer*>(c.part("levelUpBtn").get());
        // Null when the button isn't a container, which the assertion below catches before the
        // caption is cast and read.
        return button ? button->getChildByName("label") : nullptr;
    };
    ASSERT_TRUE(caption(*busy));
    // The seat's times value of 120 is shown as a percentage.
    EXPECT_EQ(textOf(caption(*busy)), "120%");
    EXPECT_NE(dynamic_cast<rt::TextField*>(caption(*busy).get())->htmlText().find("#00ff00"), std::string::npos);
    EXPECT_EQ(busy->levelUpTip(), "");  // quality 2 is below VIP 0's highest (3)
    // No quick training left: greyed, no cost, the next level's extra line.
    EXPECT_EQ(busy->quickTip(), "今日剩余突飞次数:0\nVIP1每日多1次突飞");
    // With no quick training left there is neither a cost nor anything in the cost view, even
    // though the seat is occupied.
    EXPECT_FALSE(busy->cost());
    EXPECT_FALSE(busy->costView()->data());
    // A greyed quick button still takes taps and asks the server.
    auto socket = testsupport::connectedSocket();
    // The connected socket is made just before the tap, so the frames read next are those of this
    // tap.
    tapOn(busy->part("quickBtn"));
    const auto quick = nettest::clientFrames(socket->written());
    ASSERT_EQ(quick.size(), 1u);
    EXPECT_EQ(quick[0].op, 398u);
    EXPECT_EQ(quick[0].body, (nettest::Bytes{1, 1}));
    // A tap on the trainee's portrait opens its general card.
    tapOn(busy->part("iconSp"));
    EXPECT_EQ(GeneralToolTip::shownGeneral(), general(1004));
    EXPECT_EQ(GeneralToolTip::shownArea(), busy->part("iconSp").get());

    const auto& empty = rows[1];
    // Without a general there are no numbers to show, and the field falls back to the bare word.
    EXPECT_EQ(textOf(empty->part("expText")), "EXP");
    EXPECT_FALSE(empty->part("quickBtn")->visible());
    EXPECT_EQ(empty->levelUpTip(), "VIP3可提升到紫色(200%)");  // at VIP 0's highest quality

    const auto& closed = rows[2];
    EXPECT_TRUE(closed->part("openBtn")->visible());
    EXPECT_FALSE(closed->part("levelUpBtn")->visible());
    EXPECT_EQ(closed->rowTip(), "VIP2可开启此训练位");

    notes->notes.clear();
    // The button is visible, but the seat is locked behind VIP 2 and the player is at 0, so the
    // tap must not lead to a question about gold.
    tapOn(closed->part("openBtn"));  // locked: nothing
    EXPECT_TRUE(notes->named(EventConst::SHOW_RECHARGE_ALERT).empty());
    tapOn(empty->part("levelUpBtn"));
    const auto asked = notes->named(EventConst::SHOW_RECHARGE_ALERT);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]->body(EventConst::SHOW_RECHARGE_ALERT)->needed, 40);

    // The server's count arrives: the tip and a gold cost show on every row.
    home->remainFOT = 2;
    home->FOTneed = {0, 10};
    // Changing the proxy alone doesn't touch the rows. This call works out the tip and the cost of
    // each row again.
    tab->setFlyOverTip();
    EXPECT_EQ(busy->quickTip(), "今日剩余突飞次数:2\n本次消耗10金条");
    // The 10 from FOTneed has to agree in three places: in the tip, in the cost, and in the count
    // of the reward view.
    EXPECT_EQ(busy->cost(), (TrainCost{3, 10}));
    EXPECT_TRUE(busy->part("costSp")->visible());
    EXPECT_FALSE(busy->part("costText")->visible());
    ASSERT_TRUE(busy->costView()->data());
    EXPECT_EQ(busy->costView()->data()->type, 3);
    EXPECT_EQ(busy->costView()->data()->count, 10);
    // The reward view hangs inside the sprite that is switched on and off, so hiding costSp hides
    // the cost view with it.
    EXPECT_EQ(busy->costView()->parent(), busy->part("costSp").get());
    // Free: the text 794 on the occupied seat, the reward view empty.
    home->FOTneed = {0, 0};
    tab->setFlyOverTip();
    EXPECT_TRUE(busy->part("costText")->visible());
    EXPECT_FALSE(busy->part("costSp")->visible());
    EXPECT_FALSE(busy->costView()->data());
    EXPECT_FALSE(empty->part("costText")->visible()) << "no general, no cost";

    // What the tutorial reaches by name.
    EXPECT_EQ(rt::resolveDisplay(tab.get(), "firstCell.levelUpBtn"), busy->part("levelUpBtn"));
    EXPECT_EQ(rt::resolveDisplay(tab.get(), "lastCell.hitTestSp"), closed->part("hitTestSp"));
    EXPECT_TRUE(rt::resolveDisplay(tab.get(), "trainList"));
    EXPECT_TRUE(rt::resolveDisplay(tab.get(), "selecteBox"));

    // The drop targets follow the rows.
    const auto targets = tab->dropTargets();
    ASSERT_EQ(targets.size(), 3u);
    EXPECT_TRUE(targets[0].open);
    EXPECT_EQ(targets[0].general, general(1004));
    EXPECT_FALSE(targets[2].open);
}

// Kind 2 drags: a trainee's portrait pressed on its seat starts a drag;
// let go on an open seat it goes on that seat (its own included), on a
// closed seat nothing, on the roster it leaves its seat.
TEST_F(TeamBoard, TrainingPortraitDropsByWhereTheyLand) {
    auto home = rt::find<HometownProxy>();
    auto seat = [](uint32_t quality, int32_t index, GeneralVOPtr g) {
        auto t = std::make_shared<TrainVO>();
        t->quality = quality;
        t->seatIndex = index;
        t->general = std::move(g);
        return t;
    };
    // Seat 1 has the trainee, seat 2 is open and empty, and seat 3 has quality 0 and so is closed.
    home->trainArr = {seat(2, 1, general(1004)), seat(3, 2, nullptr), seat(0, 3, nullptr)};
    open();
    choose(GeneralHometownMediator::TAB_TRAIN);
    auto tab = rt::find<HometownTrainMediator>();
    const auto rows = tab->rows();
    ASSERT_EQ(rows.size(), 3u);
    auto socket = testsupport::connectedSocket();
    using nettest::Bytes;
    // Putting a general on a seat is written as the byte 1, the general's id in 32 bits and the
    // seat's index. The two bodies differ only in the last byte, 1 for its own seat and 2 for the
    // empty one.
    const Bytes in1 = PacketBytes().i8(1).i32(1004).i8(1).bytes(), in2 = PacketBytes().i8(1).i32(1004).i8(2).bytes();
    struct Case {
        const char* what;
        std::shared_ptr<rt::DisplayObject> target;
        std::vector<Bytes> sent;
    };
    const Case cases[] = {
        {"its own seat", rows[0]->part("hitTestSp"), {in1}},
        {"the empty open seat", rows[1]->part("hitTestSp"), {in2}},
        {"the closed seat", rows[2]->part("hitTestSp"), {}},
        {"a roster row", row(2)->hitTestSp(), {PacketBytes().i8(2).i32(1).bytes()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        send(EventConst::HOMETOWN_DRAG_CHECK,
             HometownDragCheck{copyOver(c.target), general(1004), GeneralHometownMediator::TRAIN_DRAG});
        std::vector<Bytes> bodies;
        // Every frame is collected and its op checked, so a drop that sent two requests would fail
        // even if the first were right.
        for (const auto& frame : nettest::clientFrames(socket->written())) {
            EXPECT_EQ(frame.op, 396u);
            bodies.push_back(frame.body);
        }
        // Empties the socket's record so that the next case sees its own frames alone, which
        // matters most for the closed seat, where none may appear.
        socket->clearWritten();
        EXPECT_EQ(bodies, c.sent);
    }

    // The press itself: a copy under the finger; the release says where it
    // went, as a kind 2 drop of the seat's general.
    auto drops = std::make_shared<Recorder>(std::vector<std::string>{EventConst::HOMETOWN_DRAG_CHECK}, "DropRecorder");
    rt::Facade::getInstance().registerMediator(drops);
    // The dragged copy is a direct child of the stage, so counting the children shows when it
    // comes and goes.
    const size_t before = size_t(stage->numChildren());
    rt::MouseEvent press(rt::MouseEvent::MOUSE_DOWN, true);
    rows[1]->part("iconSp")->dispatchEvent(press);
    EXPECT_EQ(size_t(stage->numChildren()), before) << "an empty seat has nothing to drag";
    rows[0]->part("iconSp")->dispatchEvent(press);
    EXPECT_EQ(size_t(stage->numChildren()), before + 1);
    // The release goes to the stage and not to the portrait, as the pointer may be anywhere by
    // then. It must both take the copy away and send the drop.
    stage->pointerUp(10, 10);
    EXPECT_EQ(size_t(stage->numChildren()), before);
    const auto dropped = drops->named(EventConst::HOMETOWN_DRAG_CHECK);
    ASSERT_EQ(dropped.size(), 1u);
    const auto* drop = dropped[0]->body(EventConst::HOMETOWN_DRAG_CHECK);
    // The drop names the general of the seat that was pressed, which the receiver needs because
    // the copy itself is only a picture.
    EXPECT_EQ(drop->general, general(1004));
    EXPECT_EQ(drop->kind, GeneralHometownMediator::TRAIN_DRAG);
}

}  // namespace
}  // namespace boards
