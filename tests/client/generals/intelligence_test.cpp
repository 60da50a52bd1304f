// The team board's intelligence tab on the shipped skin: the book cells,
// the talent panel against the books learned, the batch-study box by VIP
// level, the bag's book count, and the study request, its reply and the
// books-opened packet.
#include "GameLogic/Event/ItemBodies.h"
#include "GameLogic/GameConst/EventConst/Equipment.h"
#include "GameMvc/Command/DepartmentCommand/HometownCommand/Net/IntelligenceCommands.h"
#include "GameMvc/Mediator/department/hometown/HometownIntelligenceMediator.h"
#include "GameMvc/Proxy/Item/BackpackProxy.h"
#include "GeneralsFixture.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralGear.h"
#include "VO/ItemVo.h"
#include "VO/TalentVO.h"
#include "view/comm/CheckBox.h"
#include "view/hometown/IntelligenceCell.h"
#include "xmlUtils/GameConfigUtild.h"

using namespace generalstest;

// Gives each test the tab mediator on its real skin, with three fighting generals and an empty
// bag. The tests write gear and core fields straight into the general, which redraws nothing by
// itself, so a redraw has to be asked for by setGeneral, a notice or a packet.
class IntelligenceTab : public GeneralsFixture {
protected:
    // The two ASSERTs end SetUp early when the skin or its tab child is missing; the test
    // framework then skips the test body, so the tests can use the tab without checking it again.
    void SetUp() override {
        GeneralsFixture::SetUp();
        fightingThree();
        loaded("hometownSwf", "skins/hometownSwf.xml");
        auto& f = rt::Facade::getInstance();
        bag = std::make_shared<BackpackProxy>();
        f.registerProxy(bag);
        bag->setSize(20);
        // The same id is given to the item in the bag test below; the count on the page is matched
        // through it.
        generals->intelligenceBookId = 70001;
        f.registerCommand<S_GeneralLearnAptitudebookCmd>(PacketConst::GENERAL_LEARN_APTITUDEBOOK_S);
        f.registerCommand<R_GeneralLearnAptitudebookCmd>(PacketConst::GENERAL_LEARN_APTITUDEBOOK_R);
        f.registerCommand<R_GeneralAptitudeBookAddCmd>(PacketConst::GENERAL_APTITUDEBOOK_ADD_R);
        tab = std::make_shared<HometownIntelligenceMediator>();
        f.registerMediator(tab);
        board = std::dynamic_pointer_cast<rt::Sprite>(rt::createSkin("hometownSwf", "hometownSkin"));
        ASSERT_TRUE(board);
        stage->addChild(board);
        tab->init(std::dynamic_pointer_cast<rt::Sprite>(board->getChildByName("tabSelect2")));
        ASSERT_TRUE(tab->hasComponent());
        // Comes last, so that bytes written during the setup are not part of the output that the
        // tests compare as a whole.
        socket->clearWritten();
    }
    // The experience may be passed above the maximum on purpose; nothing is clamped here, so the
    // cell has to cope with it. Level and tip are the same for all books because no test looks at
    // them.
    static IntelligenceVOPtr book(int32_t id, int32_t type, int32_t exp, int32_t most, bool active) {
        auto b = std::make_shared<IntelligenceVO>();
        b->id = id, b->pType = type, b->currentExp = exp, b->maxExp = most, b->isActive = active;
        b->openLevel = 20;
        b->tip = "{g}的情报";
        return b;
    }
    // needGift is the number of learned books at which the talent counts as reached; the panel
    // compares it with the general's bookNum.
    static TalentVOPtr gift(const std::string& name, uint32_t need) {
        auto t = std::make_shared<TalentVO>();
        t->name = name, t->desc = "攻击+5%@说明", t->img = "talent1", t->needGift = need;
        return t;
    }
    std::string giftText(const char* name) const {
        auto t = std::dynamic_pointer_cast<rt::TextField>(tab->giftView()->getChildByName(name));
        return t ? t->text() : "<none>";
    }
    std::shared_ptr<BackpackProxy> bag;
    std::shared_ptr<HometownIntelligenceMediator> tab;
    std::shared_ptr<rt::Sprite> board;
};

TEST_F(IntelligenceTab, CellsShowTheGeneralsBooks) {
    // One book for each state of a cell: open and half full, full, closed, and open with more
    // experience than its maximum.
    gearOf(*a).intelligences = {book(1, 1, 50, 100, true), book(2, 2, 100, 100, true), book(3, 3, 0, 100, false),
                                book(4, 4, 140, 100, true)};
    rt::Facade::getInstance().send(EventConst::STUDY_INTELLIGENCE, a);
    const auto& cells = tab->cells();
    // The skin has more cells than there are books, or at least as many; those from position 4 on
    // have to be hidden.
    for (size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(cells[i]->skin()->visible(), i < 4) << i;
    const auto& open = *cells[0];
    // Frame 2 marks a book that can be studied, that is, active and not yet full. Frame 1 serves
    // both the full and the closed book, so the learnText tells the full one apart.
    EXPECT_EQ(open.picture()->currentFrame(), 2);
    EXPECT_EQ(open.text("nameText")->text(), InfoXmlUtild::getClientInfo(607));
    EXPECT_EQ(open.text("expText")->text(), "50");
    EXPECT_DOUBLE_EQ(open.fraction(), 0.5);
    EXPECT_EQ(open.text("learnText")->text(), "");
    EXPECT_EQ(cells[1]->picture()->currentFrame(), 1) << "a full book";
    EXPECT_EQ(cells[1]->text("learnText")->text(), InfoXmlUtild::getClientInfo(99));
    EXPECT_EQ(cells[2]->picture()->currentFrame(), 1) << "a closed book";
    // 140 of 100 would be 1.4; the fraction is cut to 1.
    EXPECT_DOUBLE_EQ(cells[3]->fraction(), 1) << "kept within 0 and 1";

    // A tap on an open book asks to study it; full and closed books send nothing.
    const int index = BasePacket::spIndex;
    // The packet index is read before the first tap because it goes into the expected bytes. The
    // two taps that must stay silent come first: if one of them did send, the check for empty
    // output would catch it.
    cells[1]->tap();
    cells[2]->tap();
    EXPECT_TRUE(socket->written().empty());
    cells[0]->tap();
    // The body is the mode (1 for a single study), the general's id and the book's id. The whole
    // output is compared, so an additional packet would fail here too.
    EXPECT_EQ(socket->written(), request(0x012B, PacketBytes().i8(1).i32(1002).i32(1), index));

    // Another general with fewer books hides the cells left over.
    gearOf(*b).intelligences = {book(7, 5, 0, 10, true)};
    // Cells 1 to 3 were visible for the general before, so this catches cells that keep an old
    // book when the new list is shorter.
    tab->setGeneral(b);
    EXPECT_TRUE(cells[0]->skin()->visible());
    EXPECT_FALSE(cells[1]->skin()->visible());
}

TEST_F(IntelligenceTab, TheTalentPanelComparesTheBooksLearned) {
    // iconX holds one entry for each icon that must show, and grey runs parallel to it. An icon
    // whose position lies past the end of iconX must be hidden.
    struct Case {
        const char* what;
        std::vector<uint32_t> needs;
        int32_t books;
        std::string label, progress;
        std::vector<double> iconX;  // shown icons
        std::vector<bool> grey;
    };
    const std::string next = InfoXmlUtild::getClientInfo(188), all = InfoXmlUtild::getClientInfo(186);
    // With 3 books and talents at 2 and 5, the first talent is reached and the second is the next
    // goal, hence "3/5" and a grey second icon. At 5 books no goal is left: the label is empty and
    // client text 186 replaces the fraction.
    const Case cases[] = {
        {"3 books, talents at 2 and 5", {2, 5}, 3, next, "3/5", {5, 67}, {false, true}},
        {"5 books reach both", {2, 5}, 5, "", all, {5, 67}, {false, false}},
        {"one talent sits alone", {4}, 1, next, "1/4", {39}, {true}},
        {"no talent: no panel", {}, 0, "", "", {}, {}},
    };
    for (const Case& c : cases) {
        // The same general is used for all rows, so the talents of the row before have to go
        // first.
        gearOf(*a).giftInfos.clear();
        for (uint32_t n : c.needs) gearOf(*a).giftInfos.push_back(gift("天赋" + std::to_string(n), n));
        gearOf(*a).bookNum = c.books;
        tab->setGeneral(a);
        ASSERT_EQ(tab->giftView()->visible(), !c.needs.empty()) << c.what;
        // A hidden panel has no defined texts or icons, so the remaining checks are left out for
        // this row.
        if (c.needs.empty()) continue;
        EXPECT_EQ(giftText("giftLabel"), c.label) << c.what;
        EXPECT_EQ(giftText("gfitText"), c.progress) << c.what;
        // Both icons are checked in each row, because the panel is reused: the one-talent row
        // follows two-talent rows and must hide the second icon again.
        for (size_t i = 0; i < 2; ++i) {
            auto icon = tab->giftIcon(i);
            EXPECT_EQ(icon->visible(), i < c.iconX.size()) << c.what << i;
            if (i >= c.iconX.size()) continue;
            EXPECT_DOUBLE_EQ(icon->x(), c.iconX[i]) << c.what;
            auto image = icon->getChildByName("talentImg");
            ASSERT_TRUE(image) << c.what;
            // Grey is seen as any filter on the picture; which filter it is does not matter to
            // this check.
            EXPECT_EQ(!image->filters().empty(), bool(c.grey[i])) << c.what << i;
        }
    }
}

TEST_F(IntelligenceTab, TheBoxFollowsTheVipAndTheCountTheBag) {
    // The box needs both configured levels, so the larger one decides. At one level below it, the
    // smaller limit may already be met and the box must still be hidden.
    const int32_t needed = std::max(GameConfigUtild::intelligenceVisibleLv(), GameConfigUtild::intelligenceLv());
    coreOf(*generals->selfGeneral()).vipLevel = needed - 1;
    // The VIP level is written directly into the data, with no notice, so the tab has to be told
    // to look again.
    tab->updataCheckBox();
    EXPECT_FALSE(tab->checkBox()->skin()->visible());
    coreOf(*generals->selfGeneral()).vipLevel = needed;
    tab->updataCheckBox();
    EXPECT_TRUE(tab->checkBox()->skin()->visible());

    // Ticked, the request asks for the batch (mode 2).
    tab->checkBox()->setSelected(true);
    gearOf(*a).intelligences = {book(1, 1, 50, 100, true)};
    tab->setGeneral(a);
    const int index = BasePacket::spIndex;
    // The same tap as for a single study; only the first byte of the body changes, from 1 to 2.
    tab->cells()[0]->tap();
    EXPECT_EQ(socket->written(), request(0x012B, PacketBytes().i8(2).i32(1002).i32(1), index));

    // Reads the field anew at each call, so one helper serves before and after the redraw. The
    // number is searched for in the text, which leaves the wording around it free.
    auto count = [&] { return tab->pageText("lastPropText")->text(); };
    EXPECT_NE(count().find("0"), std::string::npos);
    auto item = std::make_shared<ItemVo>();
    // The id equals the intelligenceBookId from SetUp, without which the stack of 7 would not
    // count, and index 3 lies within the bag size of 20.
    item->id = 70001, item->currentStack = 7, item->index = 3;
    bag->addItem(item);
    // The item is put into the bag before the notice goes out, so that the redraw can find it.
    rt::Facade::getInstance().send(EventConst::ITEM_BACKPACK_ITEMCOUNTCHANGE, ItemCountChange{item, 7, 1});
    EXPECT_NE(count().find("7"), std::string::npos) << "any bag change redraws the count";
}

TEST_F(IntelligenceTab, TheStudyReplyAndTheOpenedBooks) {
    auto& f = rt::Facade::getInstance();
    // The numbers are set up so that a single reply is enough to complete the talent: 2 books
    // learned, 3 needed. The second book stays closed for the packet that opens books further
    // down.
    gearOf(*a).intelligences = {book(1, 1, 50, 100, true), book(2, 2, 0, 100, false)};
    gearOf(*a).giftInfos = {gift("铁壁", 3)};
    gearOf(*a).bookNum = 2;
    tab->setGeneral(a);
    // The body is general id, book id, new experience and new number of learned books. Both
    // numbers are totals, not increments: 50 becomes 80, not 130.
    f.send(PacketConst::GENERAL_LEARN_APTITUDEBOOK_R, reply(0x012B, PacketBytes().i32(1002).i32(1).i32(80).i32(3)));
    EXPECT_EQ(gearOf(*a).intelligences[0]->currentExp, 80);
    EXPECT_EQ(gearOf(*a).bookNum, 3);
    // 80 of 100 gives 0.8, without a call to setGeneral: the reply itself redraws the cell.
    EXPECT_DOUBLE_EQ(tab->cells()[0]->fraction(), 0.8) << "the bar grows";
    EXPECT_TRUE(tab->cells()[0]->picture()->isPlaying()) << "the study flash plays";
    // With bookNum now 3 and the talent at 3, the progress text turns into the one for "all
    // reached".
    EXPECT_EQ(giftText("gfitText"), InfoXmlUtild::getClientInfo(186));

    // Another general's reply changes its data and redraws nothing here.
    gearOf(*b).intelligences = {book(1, 1, 10, 100, true)};
    f.send(PacketConst::GENERAL_LEARN_APTITUDEBOOK_R, reply(0x012B, PacketBytes().i32(1003).i32(1).i32(60).i32(4)));
    // The data of a general that is not shown is still kept up to date. Its book would give 60 of
    // 100, so a bar at 0.6 in the next check would mean the wrong general was drawn.
    EXPECT_EQ(gearOf(*b).intelligences[0]->currentExp, 60);
    EXPECT_DOUBLE_EQ(tab->cells()[0]->fraction(), 0.8);
    // A book the general lacks sets only bookNum; a general not in the roster nothing.
    f.send(PacketConst::GENERAL_LEARN_APTITUDEBOOK_R, reply(0x012B, PacketBytes().i32(1003).i32(9).i32(60).i32(5)));
    EXPECT_EQ(gearOf(*b).bookNum, 5);
    // No check follows; the step shows that a reply for an unknown id gets through without a
    // failure.
    f.send(PacketConst::GENERAL_LEARN_APTITUDEBOOK_R, reply(0x012B, PacketBytes().i32(4242).i32(1).i32(60).i32(5)));

    // Op 300 opens the named books and shows the general again.
    EXPECT_EQ(tab->cells()[1]->picture()->currentFrame(), 1);
    // The body is general id, number of books and that many book ids, so here one book, id 2. The
    // cell goes from frame 1 to frame 2 without any further call.
    f.send(PacketConst::GENERAL_APTITUDEBOOK_ADD_R, reply(0x012C, PacketBytes().i32(1002).i32(1).i32(2)));
    EXPECT_TRUE(gearOf(*a).intelligences[1]->isActive);
    EXPECT_EQ(tab->cells()[1]->picture()->currentFrame(), 2);
    // A short body changes nothing.
    gearOf(*a).intelligences[1]->isActive = false;
    // Three books are announced and one id follows. Book 2 was closed again just before, and it is
    // the id that does arrive, so a reader that applied ids while still reading would open it and
    // fail the check.
    f.send(PacketConst::GENERAL_APTITUDEBOOK_ADD_R, reply(0x012C, PacketBytes().i32(1002).i32(3).i32(2)));
    EXPECT_FALSE(gearOf(*a).intelligences[1]->isActive);
}
