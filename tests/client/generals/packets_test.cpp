// The general packets the boards live on: the card reader (op 321's body),
// the partial refresh (op 291) and the full update (op 290), each read
// whole before anything changes.
#include "GameMvc/ClassFactoryTable.h"
#include "GameMvc/Command/FbSceneCommand/InitGeneralFromPrisonCmd.h"
#include "GameMvc/Command/FightCommand/Net/R_FormationInfoCmd.h"
#include "GameMvc/Command/GeneralCommand/Net/R_GeneralUpdateCmd.h"
#include "GameMvc/Mediator/General/GeneralFromPrisonMediator.h"
#include "GameMvc/Mediator/General/GeneralQaulityUpBoardMediator.h"
#include "GameMvc/Mediator/newScene/SceneRoles.h"
#include "GameMvc/Proxy/General/GeneralQaulityUpProxy.h"
#include "GameMvc/Proxy/fight/FightProxy.h"
#include "GeneralsFixture.h"
#include "VO/EquipVo.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralFight.h"
#include "VO/GeneralGear.h"
#include "VO/GeneralLook.h"
#include "VO/GeneralVOPtr.h"
#include "VO/VocationVO.h"

using namespace generalstest;

namespace {

// One general record of the card and roster packets, with no pieces and no
// books.
PacketBytes record(int32_t id, int32_t templ, const std::string& name, int32_t lv, int32_t classId) {
    // The readers go by position, so one field added, dropped or given another width shifts
    // everything after it. The fields start with id, template, name and level; the class is a
    // single byte. The zero bytes and numbers at the end are the empty tail for pieces and books.
    PacketBytes b;
    b.i32(id).i32(templ).text(name).i32(lv).i32(10).i32(100).i32(400).i32(500);
    b.i32(14).i32(12).i32(11).i32(10).i8(int8_t(classId)).i32(0);
    b.i32(34).i32(27).i32(30).i32(24).i32(32);
    for (int i = 0; i < 8; ++i) b.i32(i);
    b.i8(0).i8(0).i8(0).i32(0).i32(0);
    return b;
}

}  // namespace

// Keeps the board of the own generals bound to its skin in all tests, so that a packet can be
// followed from its bytes to the data, to the notices in the log and to the texts on the board.
// Boards and commands that only some tests need are added there.
class GeneralPackets : public GeneralsFixture {
protected:
    void SetUp() override {
        GeneralsFixture::SetUp();
        fightingThree();
        f().registerCommand<R_GeneralUpdateCmd>(PacketConst::GENERAL_LIST_UPDATE);
        board = bound<GeneralListInfoMediator>("generakViewSkin");
    }
    rt::Facade& f() { return rt::Facade::getInstance(); }
    std::shared_ptr<GeneralListInfoMediator> board;
};

TEST_F(GeneralPackets, ACardFillsTheCardBoardWithThePlayerFirst) {
    auto cardBoard = bound<PlayGeneralListInfoMediator>("PlayGeneralViewSkin");
    PacketBytes body;
    // The card starts with server name, VIP level and number of records. The angle brackets in
    // this name and in the general's name must reach the text fields as plain characters and not
    // be taken for markup.
    body.text("华东<二区>").i32(2).i8(2);
    body.append(record(2001, 10102, "布莱德利<b>", 15, 1)).append(record(2002, 20001, "巴顿", 11, 3));
    f().send(PacketConst::CARD_INFO_R, reply(0x0141, body));

    // An ASSERT, because the lines below index into the list.
    ASSERT_EQ(card->generalArr.size(), 2u);
    const auto& own = card->generalArr[0];
    EXPECT_TRUE(coreOf(*own).isPlayer);
    EXPECT_EQ(coreOf(*own).serverName, "华东<二区>");
    EXPECT_EQ(coreOf(*own).vipLevel, 2);
    EXPECT_EQ(gearOf(*own).containertype, R_CardInfoCmd::NO_CONTAINER) << "no item actions for a card";
    // Compares pointers: the board shows the very object in the list, not a copy of it.
    EXPECT_EQ(cardBoard->currentGvo, own);
    EXPECT_EQ(cardBoard->nameTextLabel->text(), "布莱德利<b>");
    EXPECT_EQ(cardBoard->serverNameText->text(), "华东<二区>");
    EXPECT_TRUE(cardBoard->vipView()->visible());
    EXPECT_EQ(generals->currentGeneral(), asGeneral(generals->selfGeneral()))
        << "a card changes nothing of the own generals";

    // A second card of the same first id is rebuilt all the same.
    PacketBytes again;
    // The id 2001 stays and the name changes. A board that compared ids alone would keep the old
    // name in its cell.
    again.text("华北一区").i32(0).i8(1).append(record(2001, 10102, "换人", 15, 1));
    f().send(PacketConst::CARD_INFO_R, reply(0x0141, again));
    ASSERT_EQ(cardBoard->cells().size(), 1u);
    EXPECT_EQ(text(*cardBoard->cells()[0], "nameTxt"), "LV:15   [ 换人 ]");
    // VIP level 0 hides the badge that level 2 showed before.
    EXPECT_FALSE(cardBoard->vipView()->visible());

    // A short card changes nothing.
    PacketBytes cut;
    // One record is announced, but the body ends after its id. The name check below shows that the
    // earlier card survives, not merely that the list still has one entry.
    cut.text("x").i32(0).i8(1).i32(2001);
    f().send(PacketConst::CARD_INFO_R, reply(0x0141, cut));
    EXPECT_EQ(card->generalArr.size(), 1u);
    EXPECT_EQ(coreOf(*card->generalArr[0]).name, "换人");

    // A card with no general of a known template leaves the list and the
    // board as they were.
    for (int8_t n : {0, 1}) {
        // First a card with no records at all, then one whose only record has a template that is
        // not in the tables. Both must end the same way, with the earlier general still listed and
        // still shown.
        PacketBytes none;
        none.text("空").i32(3).i8(n);
        if (n) none.append(record(2003, 99999, "无名", 9, 1));
        f().send(PacketConst::CARD_INFO_R, reply(0x0141, none));
        ASSERT_EQ(card->generalArr.size(), 1u) << int(n);
        EXPECT_EQ(cardBoard->currentGvo, card->generalArr[0]) << int(n);
    }

    // An unknown first record: the next one leads the card with the server
    // name and VIP level, but it is not that player's own general.
    PacketBytes lost;
    lost.text("华南三区").i32(4).i8(2);
    // The first record is dropped for its template, which leaves one general of two.
    lost.append(record(2004, 99999, "无名", 9, 1)).append(record(2005, 20001, "巴顿", 11, 3));
    f().send(PacketConst::CARD_INFO_R, reply(0x0141, lost));
    ASSERT_EQ(card->generalArr.size(), 1u);
    const auto& lead = card->generalArr[0];
    EXPECT_EQ(coreOf(*lead).id, 2005);
    // The player flag belongs to the first record of the packet, not to the first general kept.
    // Server name and VIP level come from the head of the card and go to whichever general leads
    // the list.
    EXPECT_FALSE(coreOf(*lead).isPlayer);
    EXPECT_EQ(coreOf(*lead).serverName, "华南三区");
    EXPECT_EQ(coreOf(*lead).vipLevel, 4);
    EXPECT_EQ(cardBoard->currentGvo, lead);
}

TEST_F(GeneralPackets, ANewNameReachesTheListTheBoardAndTheFiguresLabel) {
    board->showItem(a);
    // The body is the general's id, a kind byte and the data of that kind; kind 5 carries just the
    // new name.
    f().send(PacketConst::GENERAL_UPDATE_RAPT, reply(0x0123, PacketBytes().i32(1002).i8(5).text("铁骑")));
    EXPECT_EQ(coreOf(*a).name, "铁骑");
    EXPECT_EQ(text(*board->cellOf(1002), "nameTxt"), "铁骑");
    EXPECT_EQ(log->named("GENERAL_ITEM_CHANGE").size(), 1u);

    // Kinds 1, 2 and 5 change roster generals only; a short body nothing.
    f().send(PacketConst::GENERAL_UPDATE_RAPT, reply(0x0123, PacketBytes().i32(4242).i8(5).text("无名")));
    // Kind 1 needs three numbers and gets one. The 5 must not be taken over as current HP, so the
    // check still finds the 300 from before.
    f().send(PacketConst::GENERAL_UPDATE_RAPT, reply(0x0123, PacketBytes().i32(1002).i8(1).i32(5)));
    EXPECT_EQ(fightOf(*a).currentHP, 300);
    f().send(PacketConst::GENERAL_UPDATE_RAPT, reply(0x0123, PacketBytes().i32(1002).i8(1).i32(5).i32(6).i32(700)));
    // The three numbers are current HP, experience and maximum HP, in this order. Different values
    // make a swapped pair visible.
    EXPECT_EQ(std::tuple(fightOf(*a).currentHP, coreOf(*a).currentExp, fightOf(*a).maxHP), std::tuple(5, 6u, 700));
    EXPECT_EQ(board->infoText("lifeText")->text(), "5/700") << "the shown general's stats follow";
}

TEST_F(GeneralPackets, ANewTemplateShowsTheSelectedGeneralAgain) {
    board->showItem(a);
    // A copy taken before the packet, so that it can be compared with the address afterwards.
    const auto before = board->modelComponent->url();
    PacketBytes body;
    // Kind 3 brings a new template together with a full set of stats. The two numbers 100 and 200
    // come back below as current and maximum life; the ones after them just fill the body to its
    // full length.
    body.i32(1002).i8(3).i32(20002).i8(1).i32(100).i32(200);
    for (int i = 0; i < 9 + 8; ++i) body.i32(i);
    body.i8(0).i8(0);
    f().send(PacketConst::GENERAL_UPDATE_RAPT, reply(0x0123, body));
    EXPECT_EQ(coreOf(*a).xmlId, 20002);
    EXPECT_NE(board->modelComponent->url(), before);
    // The model's address is built from the template id, so a new template means a new figure for
    // the general already on show.
    EXPECT_EQ(board->modelComponent->url(), GameConst::SWF_URL + "k_20002.p");
    EXPECT_EQ(board->infoText("lifeText")->text(), "100/200");
}

TEST_F(GeneralPackets, AFullUpdateRewritesTheRosterGenerals) {
    PacketBytes body;
    body.i32(2).append(record(1003, 0, "朱可夫元帅", 20, 2).bytes());
    // The full update carries no equipment or books: cut the record's tail.
    PacketBytes exact;
    // This layout differs from record(): a count comes first, no tail follows, and the numbers
    // between level and class are in the places of this packet alone. The values run upwards so
    // that each check can tell from which position its number was read.
    exact.i32(1);
    exact.i32(1003).i32(0).text("朱可夫元帅").i32(20).i32(1).i32(2).i32(3).i32(4);
    exact.i32(5).i32(6).i32(7).i32(8).i8(2).i32(0).i32(9).i32(10).i32(11).i32(12).i32(13);
    for (int i = 0; i < 8; ++i) exact.i32(100 + i);
    f().send(PacketConst::GENERAL_LIST_UPDATE, reply(0x0122, exact));
    EXPECT_EQ(coreOf(*b).name, "朱可夫元帅");
    EXPECT_EQ(coreOf(*b).lv, 20u);
    // A missing vocation is turned into 0 and fails the comparison with 2, instead of being
    // accessed through a null pointer.
    EXPECT_EQ(fightOf(*b).vocation ? fightOf(*b).vocation->id : 0u, 2u);
    // The five numbers 9 to 13 begin with mAttack and end with sAttack, and 107 is the last of the
    // eight from 100 on. Checking the ends of both runs shows that neither is shifted.
    EXPECT_EQ(std::tuple(fightOf(*b).mAttack, fightOf(*b).sAttack, fightOf(*b).kanFightBack), std::tuple(9, 13, 107));
    EXPECT_EQ(text(*board->cellOf(1003), "nameTxt"), "朱可夫元帅");
    // The notices go out for all fighting generals, even though the packet names one of them.
    EXPECT_EQ(log->named("GENERAL_ITEM_CHANGE").size(), 3u) << "one per fighting general";

    f().send(PacketConst::GENERAL_LIST_UPDATE, reply(0x0122, body));
    EXPECT_EQ(coreOf(*b).name, "朱可夫元帅") << "a short body changes nothing";
}

TEST_F(GeneralPackets, EquipmentNoticesOfTheShownGeneralFillAndEmptyItsSlots) {
    board->showItem(a);
    // The cast is needed because the factory hands out the general item type; the ASSERT covers
    // both an unknown id and an item that is no equipment.
    auto rifle = std::dynamic_pointer_cast<EquipVo>(ItemXmlUtil::createItemById(210000001, 2));
    ASSERT_TRUE(rifle);
    // The notice names the owner's id, the piece and the kind of owner. The slots change only if
    // the id is that of the general on show and the kind is 1, so each of the first two notices
    // gets one of the two wrong.
    f().send(EventConst::GENERAL_EQUIPINFO_CHANGE, EquipChange{1003, rifle, 1});
    EXPECT_FALSE(board->equipViews[0]->itemVo()) << "another general";
    f().send(EventConst::GENERAL_EQUIPINFO_CHANGE, EquipChange{1002, rifle, 2});
    EXPECT_FALSE(board->equipViews[0]->itemVo()) << "another owner kind";
    f().send(EventConst::GENERAL_EQUIPINFO_CHANGE, EquipChange{1002, rifle, 1});
    // Equipment types count from 1 and slots from 0, so a piece of type 1 belongs in slot 0.
    EXPECT_EQ(board->equipViews[size_t(rifle->equipType - 1)]->itemVo(), rifle);
    // A removal without a piece cannot say which slot is meant, so it must leave them all alone.
    f().send(EventConst::GENERAL_EQUIPINFO_REMOVE, EquipRemoval{1002, nullptr});
    EXPECT_EQ(board->equipViews[size_t(rifle->equipType - 1)]->itemVo(), rifle) << "no piece named";
    f().send(EventConst::GENERAL_EQUIPINFO_REMOVE, EquipRemoval{1002, rifle});
    EXPECT_FALSE(board->equipViews[size_t(rifle->equipType - 1)]->itemVo());
    EXPECT_EQ(board->equipViews[0]->slotName()->text(), "武器") << "an empty slot names itself";
}

TEST_F(GeneralPackets, TheFormationReplyAddsAndRemovesCellsOnceTheBoardHasItsSkin) {
    f().registerCommand<R_FormationInfoCmd>(PacketConst::FORMATION_INFO_R);
    f().registerProxy(std::make_shared<FightProxy>());
    // The new general joins the roster before the reply arrives, since the reply carries no more
    // than seat and id and the rest has to be found by the id.
    auto c = general(1004, 20001, "隆美尔");
    generals->addTeamGeneral(c);
    // The player on seat 5, 1003 leaves, 1004 joins.
    PacketBytes body;
    // A count byte is followed by pairs of seat and general id. 1003 fights until now and is not
    // in the list, which is how it loses its place.
    body.i8(3).i8(5).i32(1001).i8(1).i32(1002).i8(9).i32(1004);
    f().send(PacketConst::FORMATION_INFO_R, reply(0x0104, body));
    std::vector<int32_t> ids;
    for (const auto& cell : board->cells()) ids.push_back(GeneralListInfoBaseMediator::cellId(*cell));
    // The cells are not sorted by seat: 1001 on seat 5 stays ahead of 1002 on seat 1.
    EXPECT_EQ(ids, (std::vector<int32_t>{1001, 1002, 1004}));
}

// Kind 4 (a quality change) asks the quality-up board to close when the
// general reaches quality 5; below that it does not. The board is never
// shown, so the request changes nothing.
TEST_F(GeneralPackets, AQualityChangeToFiveClosesTheQualityUpBoard) {
    // The same body as for a new template, with kind 4 in place of 3. The template decides the
    // quality, so the number is not sent by itself.
    auto quality = [](int32_t templ) {
        PacketBytes body;
        body.i32(1002).i8(4).i32(templ).i8(1).i32(100).i32(200);
        for (int i = 0; i < 9 + 8; ++i) body.i32(i);
        body.i8(0).i8(0);
        return body;
    };
    struct Case {
        int32_t templ;
        uint32_t quality;
        bool closes;
    };
    // The last row goes from quality 5 down to 3 without a request to close, so the quality just
    // received counts and not one reached earlier.
    for (const Case c : {Case{20001, 4, false}, Case{20004, 5, true}, Case{20005, 3, false}}) {
        SCOPED_TRACE(c.templ);
        // The requests are counted row by row, so those of the row before have to be cleared.
        log->clear();
        f().send(PacketConst::GENERAL_UPDATE_RAPT, reply(0x0123, quality(c.templ)));
        EXPECT_EQ(lookOf(*a).quality(), c.quality);
        const auto hides = log->named("HIDE_UI");
        ASSERT_EQ(hides.size(), c.closes ? 1u : 0u);
        if (c.closes) {
            EXPECT_EQ(*hides[0]->body(EventConst::HIDE_UI), "GeneralQaulityUpBoardMediator");
        }
    }
}

// The captured-general and quality-up boards: registered with their state and
// command, idle, and never opened.
TEST_F(GeneralPackets, TheDormantBoardsAreRegisteredAndIdle) {
    // The tables find a class by its name as text. A class left out of them would still compile,
    // so each name is looked up here.
    const auto& factories = ClassFactories::get();
    EXPECT_TRUE(factories.findMediator("GeneralFromPrisonMediator"));
    EXPECT_TRUE(factories.findMediator("GeneralQaulityUpBoardMediator"));
    EXPECT_TRUE(factories.findProxy("GeneralQaulityUpProxy"));
    EXPECT_TRUE(factories.findCommand("InitGeneralFromPrisonCmd"));
    // The constant holds the word NAME itself, not the class name under which the factory table
    // finds the same proxy.
    EXPECT_STREQ(GeneralQaulityUpProxy::NAME, "NAME");

    const BoardDescriptor& up = GameConst::GENERAL_QAULITY_UP_BOARD_CONST;
    // An unset descID turns into 0 and fails against 75, so value_or does not hide a missing
    // entry.
    EXPECT_EQ(std::tuple(up.swfLoaderName, up.skinName, up.mediatorName, up.descID.value_or(0), up.mask(), up.drag()),
              std::tuple(std::string("generalUpSwf"), std::string("GeneralUpQaulityBoardSkin"),
                         std::string("GeneralQaulityUpBoardMediator"), 75u, false, true));
    const BoardDescriptor& prison = GameConst::GENERAL_FROMPRISON_CONST;
    EXPECT_EQ(std::tuple(prison.swfLoaderName, prison.skinName, prison.mediatorName, prison.descID.value_or(0),
                         prison.mask()),
              std::tuple(std::string("generalfromprisonSwf"), std::string("generalFromPrisonBoard"),
                         std::string("GeneralFromPrisonMediator"), 88u, false));

    auto& facade = f();
    // Cleared before the registrations, so that the last check also covers them: neither
    // registering a board nor the command may ask for a window.
    log->clear();
    auto state = std::make_shared<GeneralQaulityUpProxy>();
    facade.registerProxy(state);
    EXPECT_EQ(rt::find<GeneralQaulityUpProxy>(), state);
    EXPECT_EQ(std::tuple(state->curLuck, state->maxLuck, state->propId, state->propNum), std::tuple(0, 0, 0, 0));
    EXPECT_TRUE(state->basePArr.empty() && state->addPArr.empty());
    auto prisonBoard = std::make_shared<GeneralFromPrisonMediator>();
    facade.registerMediator(prisonBoard);
    facade.registerMediator(std::make_shared<GeneralQaulityUpBoardMediator>());
    facade.registerCommand<InitGeneralFromPrisonCmd>(EventConst::GENERAL_FROM_PRISON_INIT);
    // The command passes the general in the notice on to the mediator, which therefore has to be
    // registered before the send. The board gets its data while it still has no view.
    facade.send(EventConst::GENERAL_FROM_PRISON_INIT, a);
    EXPECT_EQ(prisonBoard->general, a);
    EXPECT_FALSE(prisonBoard->viewComponent()) << "nothing is shown";
    EXPECT_TRUE(log->named("SHOW_UI").empty());
}

TEST_F(GeneralPackets, SelectionsAddressTheirOwnListsOnly) {
    auto cardBoard = bound<PlayGeneralListInfoMediator>("PlayGeneralViewSkin");
    PacketBytes body;
    body.text("华东二区").i32(0).i8(2).append(record(2001, 10102, "布莱德利", 15, 1));
    body.append(record(2002, 20001, "巴顿", 11, 3));
    f().send(PacketConst::CARD_INFO_R, reply(0x0141, body));
    // A general with a valid own id that has no cell on the board of fighting generals.
    auto roster = general(1009, 20002, "预备");  // in the roster, not fighting
    generals->setTeamGeneralArr(GeneralInfosProxy::GeneralList{asGeneral(generals->selfGeneral()), a, b, roster});
    // The general on show and the current general are kept separately, so both are set to the same
    // start before the rows run.
    board->showItem(a);
    generals->setCurrentGeneral(a);
    // kind is 0 for the own list and 1 for the card. The last three fields are the whole state
    // after the selection: the current own general, the general on the own board and the id on the
    // card board.
    struct Case {
        const char* what;
        int32_t kind, id;
        GeneralVOPtr current, ownShown;
        int32_t cardShown;
    };
    // The rows build on each other and must stay in this order. From the fourth on, b is the
    // current general, and from the fifth on the card board shows 2002, so later rows expect these
    // values although they do not set them.
    const Case cases[] = {
        {"the current general again changes nothing", 0, 1002, a, a, 2001},
        {"a general of the roster that does not fight changes nothing", 0, 1009, a, a, 2001},
        {"an id of the card is no own general", 0, 2002, a, a, 2001},
        {"another fighting general becomes current and shows", 0, 1003, b, b, 2001},
        {"the card's other general shows on the card board", 1, 2002, b, b, 2002},
        {"an own id on the card board changes nothing", 1, 1002, b, b, 2002},
    };
    for (const Case& c : cases) {
        // Reset for each row, so that a 1 left by an earlier selection is not taken for the effect
        // of this one.
        generals->ctype = 0;
        f().send(EventConst::GENERALLIST_SELECT_ITEM, GeneralSelection{c.kind, c.id});
        EXPECT_EQ(generals->currentGeneral(), c.current) << c.what;
        EXPECT_EQ(board->currentGvo, c.ownShown) << c.what;
        ASSERT_TRUE(cardBoard->currentGvo) << c.what;
        EXPECT_EQ(coreOf(*cardBoard->currentGvo).id, c.cardShown) << c.what;
        // True just for the row that selects 1003. The first row also ends with the selected id as
        // current, but 1002 was current before, which is why that id is excluded.
        const bool changed = c.kind == 0 && coreOf(*c.current).id == c.id && c.id != 1002;
        EXPECT_EQ(generals->ctype, changed ? 1 : 0) << c.what;
    }
}
