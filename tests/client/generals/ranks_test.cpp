// The military ranks: the ladder's states, the rank rows, the board's
// scroll, the rank packets and recruiting, on the shipped rank table
// (ranks 1 to 5 at exploit 0, 200, 800, 2000, 5000).
#include "RanksFixture.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralPlace.h"
#include "VO/GeneralRecruit.h"
#include "view/General/GeneralView.h"

using namespace generalstest;

namespace {

// A recruitable general record of the rank packets.
PacketBytes recruit(int8_t type, bool before, int32_t id, int32_t templ, const std::string& name) {
    // Two bytes come before the general's own record, the recruit type and whether it was
    // recruited before. After them the order is that of a card record, again read by position,
    // with an empty tail for pieces and books.
    PacketBytes b;
    b.i8(type).i8(before ? 1 : 0);
    b.i32(id).i32(templ).text(name).i32(6).i32(0).i32(100).i32(400).i32(500);
    b.i32(14).i32(12).i32(11).i32(10).i8(1).i32(0);
    b.i32(34).i32(27).i32(30).i32(24).i32(32);
    for (int i = 0; i < 8; ++i) b.i32(0);
    b.i8(0).i8(0).i8(0).i32(0).i32(0);
    return b;
}

// Keeps the order of the ladder, which is highest rank first.
std::vector<uint32_t> states(const MilitaryRankProxy& p) {
    std::vector<uint32_t> out;
    for (const auto& r : p.militaryRanks()) out.push_back(r->state);
    return out;
}

}  // namespace

// Adds nothing; it gives the tests of this file their own suite name.
class Ranks : public RanksFixture {};

TEST_F(Ranks, StatesFollowTheCurrentRankAndTheExploit) {
    // Short names keep each expected ladder readable on one line. CURRENT is the rank above the
    // one held, the next to be reached; the rank held itself counts as OPEN.
    constexpr uint32_t L = MilitaryRankVO::LOCK, O = MilitaryRankVO::OPEN, C = MilitaryRankVO::CURRENT;
    struct Case {
        const char* what;
        uint32_t current;
        int32_t exploit;
        std::vector<uint32_t> states;  // highest rank first
        uint32_t currentIndex;
        double nextScale;  // the CURRENT rank's progress (-1: none)
    };
    // The progress runs from the threshold held to the next one. At rank 4 with 3500 it is (3500 -
    // 2000) / (5000 - 2000) = 0.5. At rank 2 with 100 it would be negative and is cut to 0; with
    // 1200 it would be 1000 / 600 and is cut to 1. The index is the position of the held rank,
    // such as 5 - 4 = 1.
    const Case cases[] = {
        {"before the first rank every rank is locked", 0, 50, {L, L, L, L, L}, 0, -1},
        {"at the top rank every rank is open", 5, 9000, {O, O, O, O, O}, 0, -1},
        {"the rank below the top sits at position 1", 4, 3500, {C, O, O, O, O}, 1, 0.5},
        {"halfway to the second rank", 1, 100, {L, L, L, C, O}, 4, 0.5},
        {"an exploit below the rank held shows an empty fill", 2, 100, {L, L, C, O, O}, 3, 0.0},
        {"an exploit past the next threshold shows a full one", 2, 1200, {L, L, C, O, O}, 3, 1.0},
    };
    for (const Case& c : cases) {
        rankAt(c.current, c.exploit);
        EXPECT_EQ(states(*ranks), c.states) << c.what;
        EXPECT_EQ(ranks->currentIndex(), c.currentIndex) << c.what;
        // Stays at -1 if no rank is CURRENT, which is what the rows for rank 0 and the top rank
        // expect. A real progress lies between 0 and 1 and cannot be mistaken for it.
        double scale = -1;
        for (const auto& r : ranks->militaryRanks()) {
            if (r->state == C) scale = r->scale;
            // The player's exploit is copied into every rank, not just into the one in progress.
            EXPECT_EQ(r->selfExploit, uint32_t(c.exploit)) << c.what;
        }
        EXPECT_DOUBLE_EQ(scale, c.nextScale) << c.what;
    }
    EXPECT_EQ(MilitaryRankVO::MAX, 5u);
    EXPECT_EQ(ranks->militaryRanks().front()->id, 5u) << "highest first";
}

TEST_F(Ranks, TheBoardOpensWithTheCurrentRankAsTheThirdRowInView) {
    struct Case {
        uint32_t current;
        int firstRow;
    };
    // Positions: rank 5 at 0 ... rank 1 at 4; rank 0 and the top open at 0.
    for (const Case& c : {Case{1, 2}, Case{2, 1}, Case{4, 0}, Case{0, 0}, Case{5, 0}}) {
        // A new board for each row, so the scroll position of the row before cannot carry over.
        auto board = rankBoard();
        rankAt(c.current, 0);
        board->initAfterShow();
        // The first row is the position of the held rank less 2, and not below 0. Rank 1 at
        // position 4 gives 2 and rank 2 at 3 gives 1, while rank 4 at 1 would give -1 and stays at
        // 0.
        EXPECT_EQ(board->list()->position(), c.firstRow) << "rank " << c.current;
        EXPECT_GE(board->cells().size(), 3u);
        // Takes the mediator off by name, so that the next round can register its own under the
        // same one.
        rt::Facade::getInstance().removeMediator(MilitaryRankMediator::NAME);
    }
}

TEST_F(Ranks, OffTheStageTheScrollWaits200Ms) {
    // The argument false leaves the board off the stage.
    auto board = rankBoard(false);
    rankAt(1, 0);
    // Hands over ranks and index directly, without initAfterShow.
    board->setModel(ranks->militaryRanks(), ranks->currentIndex());
    EXPECT_EQ(board->list()->position(), 0);
    run(250);
    // The same rule as on the stage, 4 - 2, but applied after the wait; the check before run()
    // still found 0.
    EXPECT_EQ(board->list()->position(), 2);
    EXPECT_NE(html(board->exploitLabel).find("0"), std::string::npos);
}

TEST_F(Ranks, ARowShowsItsRankThresholdProgressAndMarks) {
    rankAt(2, 500);
    // Position k holds rank 5 - k, so ladder[2] is rank 3 and ladder[4] is rank 1.
    auto ladder = ranks->militaryRanks();
    auto cell = rt::make<MilitaryRankCell>();
    // Looks the label up anew each time, since one cell is filled with several ranks in turn. If
    // the cell has no needSp, html() gets a null pointer in place of a label.
    const auto need = [&] {
        return html(cell->part("needSp") ? std::dynamic_pointer_cast<rt::DisplayObjectContainer>(cell->part("needSp"))
                                               ->getChildByName("exploitLabel")
                                         : nullptr);
    };

    // Rank 3 (CURRENT): grey name, threshold with its tooltip, partial fill.
    cell->setCellValue(std::any(ladder[2]));
    EXPECT_NE(html(cell->part("nameLabel")).find("999999"), std::string::npos);
    EXPECT_NE(need().find("800"), std::string::npos);
    // The missing exploit is 800 - 500 = 300.
    EXPECT_EQ(cell->needTip(), "还需300功勋可晋升为中士");
    // (500 - 200) / (800 - 200) = 0.5, shown by stretching the mask over the fill.
    EXPECT_DOUBLE_EQ(cell->part("maskMC")->scaleY(), 0.5);
    EXPECT_TRUE(cell->part("needSp")->visible());
    EXPECT_FALSE(cell->part("hasGetSp")->visible()) << "not granted yet";
    EXPECT_EQ(cell->talentTip(), "天赋点1");
    EXPECT_FALSE(cell->insignia()->filters().empty()) << "grey-black until reached";

    // Rank 2 (OPEN): colours, no tooltip, full fill, the granted mark.
    cell->setCellValue(std::any(ladder[3]));
    // The cell has just shown rank 3, so these checks also prove that grey, tooltip and partial
    // fill are taken back and not merely left unset.
    EXPECT_EQ(html(cell->part("nameLabel")).find("999999"), std::string::npos);
    EXPECT_EQ(cell->needTip(), "");
    EXPECT_DOUBLE_EQ(cell->part("maskMC")->scaleY(), 1.0);
    EXPECT_TRUE(cell->part("hasGetSp")->visible());
    EXPECT_TRUE(cell->insignia()->filters().empty());

    // Rank 5 (LOCK, the top): no threshold, empty fill, the up flag only.
    cell->setCellValue(std::any(ladder[0]));
    EXPECT_FALSE(cell->part("needSp")->visible());
    EXPECT_DOUBLE_EQ(cell->part("maskMC")->scaleY(), 0.0);
    EXPECT_TRUE(cell->part("upFlag")->visible());
    EXPECT_FALSE(cell->part("downFlag")->visible());
    // Rank 1: the down flag only, no talent logo (it grants none).
    cell->setCellValue(std::any(ladder[4]));
    EXPECT_FALSE(cell->part("upFlag")->visible());
    EXPECT_TRUE(cell->part("downFlag")->visible());
    EXPECT_FALSE(cell->part("talentLogo")->visible());

    // The threshold is shortened from 100000.
    for (auto [exploit, shown] : {std::pair{123456u, "12w"}, std::pair{99999u, "99999"}}) {
        // A copy, so that the threshold of the ladder itself stays as it is. 123456 is cut to
        // whole ten-thousands, 12w; 99999 is one below the limit and stays written out.
        auto rank = std::make_shared<MilitaryRankVO>(*ladder[2]);
        rank->exploit = exploit;
        cell->setCellValue(std::any(rank));
        EXPECT_NE(need().find(shown), std::string::npos) << exploit;
        // The other form must be absent: the full number where the short one is shown, and the
        // letter w where the full one is.
        EXPECT_EQ(need().find(exploit == 123456u ? "123456" : "w"), std::string::npos) << exploit;
    }
}

TEST_F(Ranks, SlotsComeFromOneSharedPoolAndShowTheRecruitButtonOnlyWhenReached) {
    rankAt(1, 0);
    auto ladder = ranks->militaryRanks();
    // Rank 1, which the player holds, and rank 2, which is still out of reach.
    auto low = ladder[4], high = ladder[3];
    // The flag says that a rank offers generals at all and is separate from the list. A rank with
    // the flag and an empty list is what brings up the text in the row.
    low->hasGeneral = true;
    high->hasGeneral = true;
    auto cell = rt::make<MilitaryRankCell>();
    cell->setCellValue(std::any(low));
    EXPECT_TRUE(cell->part("noHeroText")->visible()) << "offers generals, lists none";
    EXPECT_EQ(html(cell->part("noHeroText")).find("暂无"), 0u);

    for (int k = 0; k < 2; ++k) {
        auto g = general(1101 + k, 20006, "新兵");
        // The slot compares this rank with the player's to decide on the button. It is set by hand
        // because these generals do not come from a packet.
        coreOf(*g).militaryId = 1;
        recruitOf(*g).recruitType = k;
        recruitOf(*g).hasRecruit = k == 1;
        low->generals.push_back(g);
    }
    auto rommel = general(1201, 20004, "隆美尔");
    coreOf(*rommel).militaryId = 2;
    recruitOf(*rommel).hasRecruit = false;
    high->generals.push_back(rommel);

    // The same rank object again, now with generals in it. The cell must not skip the redraw
    // because the pointer is unchanged.
    cell->setCellValue(std::any(low));
    EXPECT_FALSE(cell->part("noHeroText")->visible());
    ASSERT_EQ(cell->slots().size(), 2u);
    for (size_t k = 0; k < 2; ++k) {
        const auto& slot = cell->slots()[k];
        // The slots stand 76 apart, the first at 156 and the second at 232.
        EXPECT_DOUBLE_EQ(slot->skin()->x(), 156 + 76.0 * double(k));
        EXPECT_DOUBLE_EQ(slot->skin()->y(), 6);
        EXPECT_TRUE(slot->recruitBtn()->visible());
        // The portrait sits at 19 to leave room for the button; the slot without a button further
        // down has it at 25.
        EXPECT_DOUBLE_EQ(slot->portrait()->y(), 19);
        EXPECT_FALSE(slot->portrait()->isBig()) << "the small portrait";
        EXPECT_TRUE(slot->portrait()->showTip()) << "a tap opens the general card";
    }
    EXPECT_EQ(cell->slots()[0]->portrait()->data(), low->generals[0]);
    auto label = [](const MilitaryRankGeneralCell& s) {
        return html(std::dynamic_pointer_cast<rt::DisplayObjectContainer>(s.recruitBtn())->getChildByName("label"));
    };
    EXPECT_NE(label(*cell->slots()[0]).find("招募"), std::string::npos) << "text 78";
    EXPECT_NE(label(*cell->slots()[1]).find("归队"), std::string::npos) << "text 65: recruited before";
    EXPECT_EQ(cell->firstHero(), cell->slots()[0]);

    // Another row takes the same pool: the first row's slots come back first.
    const size_t pooled = MilitaryRankCell::pooledSlots();
    // The count taken just before covers the slots lying idle in the pool.
    cell->setCellValue(std::any(high));
    EXPECT_EQ(MilitaryRankCell::pooledSlots(), pooled + 1) << "two back, one taken";
    ASSERT_EQ(cell->slots().size(), 1u);
    // The general's militaryId is 2 and the player holds rank 1. The slot came out of the pool, so
    // a button left visible by an earlier general would show here.
    EXPECT_FALSE(cell->slots()[0]->recruitBtn()->visible()) << "a rank above the player's";
    EXPECT_DOUBLE_EQ(cell->slots()[0]->portrait()->y(), 25);
}

TEST_F(Ranks, RecruitingAsksForTheGoldOnlyWhenItIsNeeded) {
    rankAt(2, 300);
    struct Case {
        const char* what;
        uint32_t templ;
        bool before;
        int32_t gold;  // 0: sent at once
    };
    // Template 20004 asks for gold and 20006 does not. The third row uses the costly template
    // again and differs from the second only in the earlier recruitment, so that flag alone must
    // lift the cost.
    for (const Case& c : {Case{"no gold need", 20006, false, 0}, Case{"a gold need", 20004, false, 9000},
                          Case{"recruited before skips the gold", 20004, true, 0}}) {
        MilitaryRankGeneralCell slot;
        auto g = general(1301, c.templ, "候选");
        coreOf(*g).militaryId = 2;
        recruitOf(*g).hasRecruit = c.before;
        slot.setData(g);
        // Notices and output are both cleared, because each row checks that one of the two stays
        // empty.
        notes->clear();
        socket->clearWritten();
        const int index = BasePacket::spIndex;
        slot.recruit();
        // Built before the outcome is known, as all rows end in the same request. The index is
        // read before recruit(), so the alert in between may not use up a packet number.
        const auto expected = request(0x011F, PacketBytes().i32(2).i32(1301), index);
        const auto recharge = notes->named(EventConst::SHOW_RECHARGE_ALERT);
        if (c.gold == 0) {
            EXPECT_TRUE(recharge.empty()) << c.what;
            EXPECT_EQ(socket->written(), expected) << c.what;
            continue;
        }
        ASSERT_EQ(recharge.size(), 1u) << c.what;
        // Nothing may leave before the player agrees; the request waits in the alert's action.
        EXPECT_TRUE(socket->written().empty()) << c.what;
        const auto& alert = *recharge[0]->body(EventConst::SHOW_RECHARGE_ALERT);
        EXPECT_EQ(alert.needed, c.gold);
        // Stands for the player's consent and sends the request that the other rows send at once.
        alert.action();
        EXPECT_EQ(socket->written(), expected) << c.what;
    }
}

TEST_F(Ranks, TheRankPacketsFillTheLadderAndTheRecruitReplyTheRoster) {
    PacketBytes body;
    // The head is the rank held and the number of ranks. Each rank then gives its id, the flag for
    // offering generals, a count and that many recruit records.
    body.i32(1).i32(3);
    body.i32(1)
        .boolean(true)
        .i32(2)
        .append(recruit(0, false, 1101, 20006, "新兵"))
        .append(recruit(2, true, 1102, 20005, "南丁格尔"));
    body.i32(9).boolean(true).i32(0);  // not in the table: read and left out
    body.i32(3).boolean(true).i32(0);
    rt::Facade::getInstance().send(PacketConst::SOLDIER_TITLE_INIT_R, reply(0x01D5, body));
    EXPECT_EQ(ranks->currentID, 1u);
    auto first = ranks->getMilitaryById(1);
    ASSERT_EQ(first->generals.size(), 2u);
    // The record has no rank of its own; the general gets it from the rank it is listed under.
    EXPECT_EQ(coreOf(*first->generals[1]).militaryId, 1);
    EXPECT_EQ(recruitOf(*first->generals[1]).recruitType, 2);
    EXPECT_TRUE(recruitOf(*first->generals[1]).hasRecruit);
    EXPECT_FALSE(recruitOf(*first->generals[0]).hasRecruit);
    // Rank 3 comes after the unknown rank 9 in the packet, so this shows that reading went on past
    // it in the right place.
    EXPECT_TRUE(ranks->getMilitaryById(3)->hasGeneral);

    // A missing template drops that general only; the packet goes on, so
    // later generals and ranks are not left with stale lists.
    PacketBytes broken;
    // Rank 1 is sent again with other generals. Its list is replaced, not added to: 1101 and 1102
    // are gone afterwards, 1103 falls out for its template and 1105 is left.
    broken.i32(2).i32(2).i32(1).boolean(true).i32(2);
    broken.append(recruit(0, false, 1103, 99999, "无名")).append(recruit(0, false, 1105, 20006, "新兵"));
    broken.i32(3).boolean(false).i32(1).append(recruit(1, true, 1106, 20005, "南丁格尔"));
    rt::Facade::getInstance().send(PacketConst::SOLDIER_TITLE_INIT_R, reply(0x01D5, broken));
    EXPECT_EQ(ranks->currentID, 2u);
    ASSERT_EQ(ranks->getMilitaryById(1)->generals.size(), 1u);
    EXPECT_EQ(coreOf(*ranks->getMilitaryById(1)->generals[0]).id, 1105) << "the general after the unknown one is kept";
    ASSERT_EQ(ranks->getMilitaryById(3)->generals.size(), 1u) << "the rank after it is read";
    // The flag is taken from the packet and not worked out from the list, which holds a general at
    // this point.
    EXPECT_FALSE(ranks->getMilitaryById(3)->hasGeneral);
    EXPECT_EQ(coreOf(*ranks->getMilitaryById(3)->generals[0]).militaryId, 3);

    // The same general offered at two ranks: op 471 takes the higher one's.
    PacketBytes shared;
    shared.i32(2).i32(2);
    shared.i32(1).boolean(true).i32(1).append(recruit(0, false, 1107, 20006, "新兵"));
    shared.i32(4).boolean(true).i32(1).append(recruit(0, false, 1107, 20006, "新兵"));
    rt::Facade::getInstance().send(PacketConst::SOLDIER_TITLE_INIT_R, reply(0x01D5, shared));
    // The packet names the general but no rank, so the ladder has to be searched. It runs from the
    // highest rank down and stops at the first match, here rank 4.
    rt::Facade::getInstance().send(PacketConst::SOLDIER_TITLE_REMOVE_R, reply(0x01D7, PacketBytes().i32(1107)));
    EXPECT_TRUE(ranks->getMilitaryById(4)->generals.empty());
    ASSERT_EQ(ranks->getMilitaryById(1)->generals.size(), 1u) << "the lower rank keeps its copy";
    rt::Facade::getInstance().send(PacketConst::SOLDIER_TITLE_REMOVE_R, reply(0x01D7, PacketBytes().i32(4242)));
    EXPECT_EQ(ranks->getMilitaryById(1)->generals.size(), 1u) << "an id no rank offers changes nothing";

    // Op 470 adds, op 287 recruits into the roster, op 471 takes it off.
    rt::Facade::getInstance().send(
        PacketConst::SOLDIER_TITLE_ADD_R,
        reply(0x01D6, PacketBytes().i32(2).append(recruit(1, false, 1104, 20004, "隆美尔"))));
    // The general must be on the ladder before it can be recruited, because the reply that follows
    // carries its id and not its data.
    ASSERT_TRUE(ranks->getMilitaryGeneral(1104));
    rt::Facade::getInstance().send(PacketConst::GENERALLIST_ADD_R, reply(0x011F, PacketBytes().i32(1).i32(1104)));
    const auto& roster = *generals->teamGeneralArr();
    // The three generals of the fixture and the new one.
    ASSERT_EQ(roster.size(), 4u);
    // The recruit goes in directly behind the player and not at the end, and its teamIndex has to
    // agree with that place.
    EXPECT_EQ(coreOf(*roster[1]).id, 1104);
    EXPECT_EQ(placeOf(*roster[1]).teamIndex, 1);
    // The record came with this flag off; recruiting switches it on, which is what later lifts the
    // gold need.
    EXPECT_TRUE(recruitOf(*roster[1]).hasRecruit);
    // The same reply a second time must not enter the general twice.
    rt::Facade::getInstance().send(PacketConst::GENERALLIST_ADD_R, reply(0x011F, PacketBytes().i32(1).i32(1104)));
    EXPECT_EQ(generals->teamGeneralArr()->size(), 4u) << "already in the roster";
    rt::Facade::getInstance().send(PacketConst::SOLDIER_TITLE_REMOVE_R, reply(0x01D7, PacketBytes().i32(1104)));
    EXPECT_FALSE(ranks->getMilitaryGeneral(1104));

    // Op 29461 and an exploit update (op 272 kind 1) move the states.
    rt::Facade::getInstance().send(PacketConst::MILITARY_RANK_R, reply(0x7315, PacketBytes().i32(3)));
    // With rank 3 held, rank 4 is the next to reach.
    EXPECT_EQ(ranks->getMilitaryById(4)->state, MilitaryRankVO::CURRENT);
    selfValue(1, PacketBytes().i32(1400));
    EXPECT_EQ(coreOf(*generals->selfGeneral()).exploit, 1400);
    // (1400 - 800) / (2000 - 800) = 0.5. The update arrives through the player's own values, and
    // the ladder has to follow it without a new rank packet.
    EXPECT_DOUBLE_EQ(ranks->getMilitaryById(4)->scale, 0.5);
}

TEST_F(Ranks, TheTalentLogoAndTheLinkOpenTheirBoards) {
    rankAt(2, 300);
    auto board = rankBoard();
    board->initAfterShow();
    auto cell = rt::make<MilitaryRankCell>();
    // A rank that is already reached and grants a talent point, so the logo has something to open.
    cell->setCellValue(std::any(ranks->getMilitaryById(2)));
    notes->clear();
    cell->talentTap();
    auto shown = notes->named(EventConst::SHOW_UI);
    ASSERT_EQ(shown.size(), 1u);
    // Compares addresses: the request must carry the shared descriptor itself.
    EXPECT_EQ(shown[0]->body(EventConst::SHOW_UI)->uiConst, &GameConst::TALENT_CONST);

    // The talent feature closed (row 21): the logo does nothing.
    guide->openStr = std::string(64, '0');
    // The string of 64 zeros closes all features it covers, and the cell is given its rank again
    // after the change.
    cell->setCellValue(std::any(ranks->getMilitaryById(2)));
    notes->clear();
    cell->talentTap();
    EXPECT_TRUE(notes->named(EventConst::SHOW_UI).empty());

    // The link is used while the features are still closed and has to work all the same.
    board->linkHandle();
    shown = notes->named(EventConst::SHOW_UI);
    ASSERT_EQ(shown.size(), 1u);
    const UIConstWrapper& link = *shown[0]->body(EventConst::SHOW_UI);
    EXPECT_EQ(link.uiConst, &GameConst::HOMETOWN_CONST);
    EXPECT_EQ(link.event, "SET_HOMETOWN_TABBAR_SELECTEDINDEX");
    // The exact value would be 17.5.
    EXPECT_EQ(link.y, std::optional<double>(17.0)) << "(480 - 445) / 2, cut";
    EXPECT_EQ(link.autoRemove, std::optional<bool>(false));
    // Accepts a board without a first cell; if there is one, it has to be the row of the lowest
    // rank.
    EXPECT_TRUE(board->firstCell() == nullptr || board->firstCell()->rank()->id == 1);
}

TEST_F(Ranks, TheTutorialReachesTheLowestRowsFirstRecruitButtonAndTheGuideTalent) {
    auto recruitable = general(1101, 20006, "新兵");
    coreOf(*recruitable).militaryId = 1;
    rankAt(1, 0);
    // Added before the board is built, so that the row already has a slot with a button when the
    // path is looked up.
    ranks->getMilitaryById(1)->generals.push_back(recruitable);
    auto board = rankBoard();
    board->initAfterShow();
    // Each part of the path is looked up by name on the object found before it, so these names
    // must stay reachable as text. Renaming one would compile and still break the path.
    auto* button = rt::resolvePath(board.get(), "firstCell.firstHero.recruitBtn");
    ASSERT_TRUE(button);
    EXPECT_EQ(button, board->firstCell()->firstHero()->recruitBtn().get());
    // The path may also be a single name, which leads to the board's own view.
    EXPECT_EQ(rt::resolvePath(board.get(), "viewComp"), board->viewComp());

    talentInit({0, 0, 0, 0, 0});
    auto talentsBoard = talentBoard();
    talentsBoard->initAfterShow();
    // The talent board publishes its cell in the same way; the path leads to the cell's skin, the
    // object that can be pointed at on the display.
    EXPECT_EQ(rt::resolvePath(talentsBoard.get(), "guideCell"), talentsBoard->guideCell()->skin().get());
}
