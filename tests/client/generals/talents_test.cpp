// The talents: the status rule, the talent board's cells, reset and buy
// buttons, their requests (ops 374, 375, 376) and the talent packets and
// player values that redraw the board.
#include <algorithm>
#include <cstdio>

#include "HeapInUse.h"
#include "RanksFixture.h"
#include "VO/GeneralCore.h"
#include "VO/PlayerValues.h"
#include "tool/StringTool.h"
#include "xmlUtils/GameConfigUtild.h"

using namespace generalstest;

namespace {

// Checks the talents at three levels. The status rule runs on small lists made here, the tooltip
// and button rules are called directly with plain values, and the board is built on the real
// configuration and driven by taps, packets and player values. For the board, points and purchases
// are set first, then talentInit() gives the opened steps per vocation, and only then is the board
// made and shown. Expected requests use the packet counter read just before the send, and notes
// and socket are cleared so that one action is measured at a time.
std::vector<TalentVOPtr> row(std::initializer_list<uint32_t> needs) {
    std::vector<TalentVOPtr> out;
    for (uint32_t n : needs) {
        auto t = std::make_shared<TalentVO>();
        t->id = 7000 + uint32_t(out.size());
        t->name = "天赋" + std::to_string(out.size());
        t->needGift = n;
        out.push_back(t);
    }
    return out;
}

std::vector<uint32_t> statuses(const std::vector<TalentVOPtr>& list) {
    std::vector<uint32_t> out;
    for (const auto& t : list) out.push_back(t->status);
    return out;
}

}  // namespace

class Talents : public RanksFixture {
protected:
    // Writes the field alone; no status changes until talentInit() or a later packet applies the
    // rule.
    void points(int32_t n) { valuesOf(*generals->selfGeneral()).talentNum = n; }
    std::vector<uint8_t> sent(uint32_t op, const PacketBytes& body, int index) { return request(op, body, index); }
};

// Status 2 is opened, 1 can be opened and 0 is locked. The first opened places get 2, the next
// gets 1 if its need is within the points, and the rest get 0. With needs 1 to 5, two opened and 3
// points, the third needs 3 and gets 1. The points are compared whole: the needs of the opened
// talents are not taken off them.
TEST_F(Talents, TheStatusRuleOpensInOrderWithinThePoints) {
    struct Case {
        const char* what;
        std::initializer_list<uint32_t> needs;
        int32_t opened, points;
        std::vector<uint32_t> statuses;
    };
    const Case cases[] = {
        {"a first talent needing 10 at 10 points can be opened", {10, 10}, 0, 10, {1, 0}},
        {"needing 11 at 10 points it is locked", {11, 1}, 0, 10, {0, 0}},
        {"the second waits for the first whatever the points", {1, 1, 1}, 0, 99, {1, 0, 0}},
        {"opened ones first, then the next in turn", {1, 2, 3, 4, 5}, 2, 3, {2, 2, 1, 0, 0}},
        {"the next one beyond the points stays locked", {1, 2, 3, 4, 5}, 3, 3, {2, 2, 2, 0, 0}},
        {"all opened", {1, 1}, 2, 0, {2, 2}},
    };
    for (const Case& c : cases) {
        talents->talentArr = {row(c.needs)};
        talents->setTalentStatusByStep(0, c.opened, c.points);
        EXPECT_EQ(statuses(talents->talentArr[0]), c.statuses) << c.what;
    }
    // New points apply the rule to every talent not opened.
    talents->talentArr = {row({1, 4, 1})};
    // The second needs 4 and has 1 point, so it is locked, and the third waits behind it although
    // it needs only 1.
    talents->setTalentStatusByStep(0, 1, 1);
    EXPECT_EQ(statuses(talents->talentArr[0]), (std::vector<uint32_t>{2, 0, 0}));
    // No step is passed here, so the opened talents are known by the status they already have.
    // With 4 points the second can be opened, while the third still waits for it.
    talents->setTalentStatusByTalentNum(4);
    EXPECT_EQ(statuses(talents->talentArr[0]), (std::vector<uint32_t>{2, 1, 0}));
    EXPECT_TRUE(talents->isUpdate());
}

TEST_F(Talents, TheTooltipLineIsGreenWhenThePointsReachTheNeed) {
    auto t = row({10})[0];
    t->desc = "生命提升";
    // The quotes are part of the searched text. Without the closing one, the shorter colour would
    // also be found inside the longer one and the two cases could not be told apart.
    for (auto [held, colour] : {std::pair{10, "'#ff00'"}, std::pair{9, "'#ff0000'"}}) {
        const std::string tip = TalentCell::tipText(*t, held);
        EXPECT_EQ(tip.find("天赋0\n生命提升\n"), 0u);
        EXPECT_NE(tip.find(colour), std::string::npos) << held;
        EXPECT_NE(tip.find("需要天赋点:10"), std::string::npos);
    }
    t->status = TalentProxy::OPENED;
    EXPECT_EQ(TalentCell::tipText(*t, 0), "天赋0\n生命提升\n") << "no need line once opened";
}

// The tip shows the allowance less the purchases made: VIP 10 with 5 made leaves 6 - 5 = 1. Used
// up at VIP 1 or 4, the button stays visible but disabled; only at the top allowance of six is it
// hidden and reported as bought out. VIP 0 is hidden too, but is not bought out and has no tip.
TEST_F(Talents, TheBuyButtonByVipLevelAndPurchases) {
    struct Case {
        int32_t vip, made;
        bool visible, enabled, boughtOut;
        const char* tip;
    };
    // talentConfig: VIP 0 none, VIP 1 one price, VIP 4 three, VIP 10 six;
    // the button shows from VIP 1.
    const Case cases[] = {
        {0, 0, false, false, false, ""},
        {1, 0, true, true, false, "今日还可购买1次天赋点"},
        {1, 1, true, false, false, "今日还可购买0次天赋点"},
        {4, 3, true, false, false, "今日还可购买0次天赋点"},
        {10, 5, true, true, false, "今日还可购买1次天赋点"},
        {10, 6, false, false, true, "今日还可购买0次天赋点"},
        {12, 6, false, false, true, "今日还可购买0次天赋点"},
    };
    for (const Case& c : cases) {
        const auto s = TalentMediator::buyState(c.vip, c.made);
        EXPECT_EQ(s.visible, c.visible) << c.vip << "/" << c.made;
        EXPECT_EQ(s.enabled, c.enabled) << c.vip << "/" << c.made;
        EXPECT_EQ(s.boughtOut, c.boughtOut) << c.vip << "/" << c.made;
        EXPECT_EQ(s.tip, c.tip) << c.vip << "/" << c.made;
    }
    EXPECT_EQ(GameConfigUtild::getTalentBuyTime(0), 0) << "an empty entry allows none";
}

// The first argument says whether a talent is opened and the second whether the votes suffice.
// Nothing opened wins over the votes.
TEST_F(Talents, TheResetTooltipNamesThePriceShortenedFrom10000) {
    EXPECT_EQ(TalentMediator::resetTip(false, true), "尚未开启任何天赋,无需重置");
    EXPECT_EQ(TalentMediator::resetTip(true, true), "重置全部天赋,返还天赋点,消耗5000军票");
    EXPECT_EQ(TalentMediator::resetTip(true, false), "军票不足,重置需要5000军票");
    // The rest below a full ten thousand is dropped, not rounded: 25000 becomes 2w. The price of
    // 5000 lies under the limit and so appears in full.
    EXPECT_EQ(StringTool::omitNumber(25000, TalentMediator::OMIT_LIMIT), "2w");
    EXPECT_EQ(StringTool::omitNumber(9999, TalentMediator::OMIT_LIMIT), "9999");
}

TEST_F(Talents, TheBoardShowsTheGridAndOnlyACellThatCanBeOpenedSendsTheRequest) {
    points(3);
    talentInit({1, 0, 2, 0, 0});
    auto board = talentBoard();
    board->initAfterShow();
    EXPECT_EQ(html(board->talentLabel).find("天赋点:3"), 0u);

    // With one talent opened and 3 points, these three places show one status each. The third
    // needs 3 points and has them, but is locked because the second is not opened yet.
    auto opened = board->cell(0, 0), next = board->cell(0, 1), later = board->cell(0, 2);
    ASSERT_TRUE(opened && next && later && board->guideCell());
    EXPECT_EQ(opened->data()->status, TalentProxy::OPENED);
    EXPECT_FALSE(opened->numMC()->visible());
    EXPECT_EQ(dynamic_cast<rt::TextField*>(opened->numLabel().get())->text(), "");
    EXPECT_EQ(next->data()->status, TalentProxy::CAN_OPEN);
    EXPECT_EQ(dynamic_cast<rt::MovieClip*>(next->numMC().get())->currentFrame(), 1);
    // The icon has no filter while the talent can be opened; a locked one carries some, as checked
    // below.
    EXPECT_TRUE(next->icon()->filters().empty());
    EXPECT_EQ(later->data()->status, TalentProxy::LOCKED);
    EXPECT_EQ(dynamic_cast<rt::MovieClip*>(later->numMC().get())->currentFrame(), 2);
    EXPECT_FALSE(later->icon()->filters().empty());
    EXPECT_EQ(dynamic_cast<rt::TextField*>(later->numLabel().get())->text(), "3");
    EXPECT_NE(later->icon()->url().find("icon/talent5003.j"), std::string::npos);

    // The highlight only over a talent that can be opened.
    next->over();
    EXPECT_TRUE(next->canUpdateLogo()->visible());
    next->out();
    EXPECT_FALSE(next->canUpdateLogo()->visible());
    later->over();
    EXPECT_FALSE(later->canUpdateLogo()->visible());

    socket->clearWritten();
    opened->tap();
    later->tap();
    EXPECT_TRUE(socket->written().empty()) << "opened and locked talents send nothing";
    // Read only now, after the two taps that must send nothing.
    const int index = BasePacket::spIndex;
    board->guideCell()->tap();
    EXPECT_EQ(socket->written(), sent(0x0176, PacketBytes().i8(2).i8(1), index)) << "vocation 2, first talent";

    // The update reply opens it and redraws.
    rt::Facade::getInstance().send(PacketConst::TALENT_UPDATE_R,
                                   reply(0x0175, PacketBytes().i8(2).i8(2).i8(1).i8(9).i8(1)));
    // The reply holds a count of 2 and then pairs of vocation and step: 2 with step 1, and 9 with
    // step 1. The unknown vocation is traced and does not keep the first pair from being applied.
    EXPECT_EQ(board->guideCell()->data()->status, TalentProxy::OPENED);
    EXPECT_TRUE(trace.contains("vocation 9"));
}

// The bottom row: the points, the two buttons and the link each keep their
// text on one line inside their own box, side by side inside the board.
TEST_F(Talents, TheBottomRowKeepsEveryTextOnOneLineInItsOwnPlace) {
    points(3);
    talentInit({1, 0, 2, 0, 0});
    auto board = talentBoard();
    board->initAfterShow();
    const auto* view = board->viewComponent().get();
    // Measured in the board's own coordinates, as the parts are below, so that the rectangles can
    // be compared.
    const rt::Rect inside = view->getBounds(view);
    std::vector<rt::Rect> places;
    for (const auto& part : {board->talentLabel, board->resetBtn, board->buyBtn, board->noticeLabel}) {
        ASSERT_TRUE(part);
        SCOPED_TRACE(part->name());
        const rt::Rect place = part->getBounds(view);
        EXPECT_TRUE(place.x >= inside.x && place.right() <= inside.right()) << "inside the board";
        // Each part is compared with those placed before it, which covers every pair once.
        for (const rt::Rect& other : places) EXPECT_FALSE(place.intersects(other)) << "beside the others";
        places.push_back(place);
        std::vector<const rt::TextField*> fields;
        // A part is either a text field itself or a container, of which only the direct children
        // are searched.
        if (const auto* field = dynamic_cast<const rt::TextField*>(part.get())) fields.push_back(field);
        if (const auto* box = dynamic_cast<const rt::DisplayObjectContainer*>(part.get()))
            for (int i = 0; i < box->numChildren(); ++i)
                if (const auto* field = dynamic_cast<const rt::TextField*>(box->getChildAt(i).get()))
                    fields.push_back(field);
        // Without a field the loop below would check nothing and the part would pass unmeasured.
        ASSERT_FALSE(fields.empty());
        for (const auto* field : fields) {
            if (field->text().empty()) continue;
            EXPECT_EQ(field->numLines(), 1) << field->text();
            EXPECT_LE(field->textWidth(), field->boxWidth()) << field->text();
        }
    }
}

// What the board holds once its 25 talent pictures have come: the cells
// with their decoded pictures, not the files they were read from (a local
// read used to keep a buffer of a whole read slice, a megabyte, per
// picture: 28 MiB the board). The figure is recorded; the bound is far
// above what a cell of a 58x58 picture needs.
TEST_F(Talents, TheBoardHoldsItsPicturesNotTheFilesTheyCameFrom) {
    points(3);
    talentInit({1, 0, 2, 0, 0});
    // Taken before the board exists, so the difference covers the board, its cells and the
    // pictures.
    const size_t before = testsupport::heapInUse();
    auto board = talentBoard();
    board->initAfterShow();
    std::vector<std::shared_ptr<TalentCell>> cells;
    for (size_t row = 0; row < 5; ++row)
        for (size_t column = 0; column < 5; ++column)
            if (auto cell = board->cell(row, column)) cells.push_back(cell);
    // Missing cells are skipped above, so the count is checked here; fewer cells would also
    // distort the average.
    ASSERT_EQ(cells.size(), 25u);
    // An icon has no width until its picture has arrived, which makes the width the sign that
    // loading is done.
    const auto shown = [&] {
        return std::all_of(cells.begin(), cells.end(), [](const auto& c) { return c->icon()->width() > 0; });
    };
    // Loading needs turns of the loop to finish. The wait ends as soon as all pictures are there
    // and gives up after 300 turns, so a picture that never comes fails the next check instead of
    // hanging the test.
    for (int turn = 0; turn < 300 && !shown(); ++turn) run(33);
    ASSERT_TRUE(shown());
    // Converted before subtracting, because the unsigned sizes would wrap round if the heap had
    // shrunk. The board's own share is spread over the 25 cells, so the figure is more than the
    // bare cell.
    const double perCell = (double(testsupport::heapInUse()) - double(before)) / double(cells.size());
    RecordProperty("bytesPerCell", std::to_string(perCell));
    std::printf("a talent cell with its picture holds %.0f bytes\n", perCell);
    // At four bytes a pixel, a 58x58 picture takes 13,456 bytes, well under the 262,144 allowed,
    // while a buffer of a megabyte per picture would go over.
    EXPECT_LT(perCell, 256.0 * 1024);
}

TEST_F(Talents, ResetAndBuyGoOutOnlyWhenAllowed) {
    points(3);
    // VIP 4 allows three purchases and one is made, so the next is the second, at 40 gold; the 30
    // gold set below fall short of it.
    coreOf(*generals->selfGeneral()).vipLevel = 4;
    valuesOf(*generals->selfGeneral()).talentNumBuyTime = 1;
    valuesOf(*generals->selfGeneral()).gold = 30;
    talentInit({1, 0, 0, 0, 0});
    auto board = talentBoard();
    board->initAfterShow();
    // One talent is opened, so the votes are the only thing that stands in the way of a reset.
    EXPECT_FALSE(board->canReset()) << "army votes short";
    socket->clearWritten();
    board->resetTap();
    EXPECT_TRUE(socket->written().empty());

    // Op 272 kind 5: the votes reach the price.
    selfValue(5, PacketBytes().i32(5000));
    EXPECT_TRUE(board->canReset());
    EXPECT_EQ(board->resetTipText(), "重置全部天赋,返还天赋点,消耗5000军票");
    int index = BasePacket::spIndex;
    board->resetTap();
    EXPECT_EQ(socket->written(), sent(0x0177, PacketBytes(), index));

    // Gold short of the second price: the recharge offer.
    ASSERT_TRUE(board->buy().enabled);
    // Cleared so that the alert counted below can only come from this tap.
    notes->clear();
    board->buyTap();
    auto alerts = notes->named(EventConst::SHOW_ALERT);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0]->body(EventConst::SHOW_ALERT)->desc, "金条不足,购买天赋点需要40金条,是否前往充值?");
    EXPECT_EQ(alerts[0]->body(EventConst::SHOW_ALERT)->yesLableId, 2703);
    // Accepting the offer leads to the recharge event, not to a purchase.
    alerts[0]->body(EventConst::SHOW_ALERT)->yesFun();
    EXPECT_EQ(log->count("RECHARGE_EVENT"), 1u);

    // Enough gold: the confirmation with notice switch 15, then op 376.
    valuesOf(*generals->selfGeneral()).gold = 100;
    notes->clear();
    board->buyTap();
    alerts = notes->named(EventConst::SHOW_ALERT);
    ASSERT_EQ(alerts.size(), 1u);
    const AlertOptions& confirm = *alerts[0]->body(EventConst::SHOW_ALERT);
    EXPECT_EQ(confirm.desc, "花费40金条购买1个天赋点?\n");
    EXPECT_EQ(confirm.targetBtn, AlertOptions::TodayKey(int32_t(15)));
    // Cleared after the tap, so the bytes compared are those sent by accepting the confirmation.
    socket->clearWritten();
    // Read again, because the reset request has gone out since the counter was last taken.
    index = BasePacket::spIndex;
    confirm.yesFun();
    EXPECT_EQ(socket->written(), sent(0x0178, PacketBytes(), index));
}

TEST_F(Talents, PlayerValuesRedrawTheBuiltBoard) {
    points(0);
    coreOf(*generals->selfGeneral()).vipLevel = 10;
    valuesOf(*generals->selfGeneral()).talentNumBuyTime = 5;
    talentInit({0, 0, 0, 0, 0});
    // Before the board is built the values change nothing of it.
    selfValue(6, PacketBytes().i8(1));
    EXPECT_EQ(talents->talentArr[0][0]->status, TalentProxy::CAN_OPEN) << "the state follows the points";
    auto board = talentBoard();
    board->initAfterShow();
    // Five of the six purchases at VIP 10 are made, so one is left and the button shows.
    EXPECT_TRUE(board->buy().visible);

    // Kind 6: points, statuses and cells.
    selfValue(6, PacketBytes().i8(0));
    EXPECT_EQ(html(board->talentLabel).find("天赋点:0"), 0u);
    // The status goes back as well: a talent that could be opened at 1 point is locked again at 0.
    EXPECT_EQ(board->cell(0, 0)->data()->status, TalentProxy::LOCKED);
    // Kind 7: the last purchase of the top allowance hides the button with
    // message 163.
    notes->clear();
    selfValue(7, PacketBytes().i8(6));
    // Six of six are now made, which is the bought out case and not merely a disabled button.
    EXPECT_FALSE(board->buyBtn->visible());
    const auto messages = notes->named(EventConst::SYSTEM_MESSAGE_ADD);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(*messages[0]->body(EventConst::SYSTEM_MESSAGE_ADD), "今日天赋点购买次数已用完");
    // Kind 2: a VIP level below the button's shows none, without a message.
    notes->clear();
    // The six purchases still stand, but at VIP 0 the button is hidden for the level and not as
    // bought out, so the message must not come.
    selfValue(2, PacketBytes().i32(0));
    EXPECT_FALSE(board->buy().visible);
    EXPECT_TRUE(notes->named(EventConst::SYSTEM_MESSAGE_ADD).empty());
}

TEST_F(Talents, ThePacketsAndPointsMoveTheGridOfFivePlaces) {
    points(3);
    talentInit({0, 0, 0, 0, 0});
    ASSERT_EQ(talents->talentArr.size(), 5u);
    for (const auto& list : talents->talentArr) {
        ASSERT_FALSE(list.empty());
        EXPECT_LE(list.size(), TalentProxy::PLACES) << "five places per vocation";
        // With nothing opened, only the first place of each vocation can be open to the player,
        // and only if its need is within the 3 points.
        EXPECT_EQ(list[0]->status, list[0]->needGift <= 3 ? TalentProxy::CAN_OPEN : TalentProxy::LOCKED);
        for (size_t i = 1; i < list.size(); ++i) EXPECT_EQ(list[i]->status, TalentProxy::LOCKED);
    }
    // A talent that can be opened does not count here; isUpdate() turns true once one is opened.
    EXPECT_FALSE(talents->isUpdate());

    // Op 373: vocation 2 at step 5, an entry outside 1 to 5 skipped.
    rt::Facade::getInstance().send(PacketConst::TALENT_UPDATE_R,
                                   reply(0x0175, PacketBytes().i8(2).i8(2).i8(5).i8(6).i8(3)));
    // Vocations count from 1 in the packet and from 0 in the array, so vocation 2 is entry 1. Step
    // 5 covers all its places.
    for (const auto& t : talents->talentArr[1]) EXPECT_EQ(t->status, TalentProxy::OPENED);
    EXPECT_TRUE(talents->isUpdate());
    // Step 0 for every vocation clears every opened talent.
    PacketBytes clear;
    // The packet begins with the number of pairs that follow.
    clear.i8(5);
    for (int8_t v = 1; v <= 5; ++v) clear.i8(v).i8(0);
    rt::Facade::getInstance().send(PacketConst::TALENT_UPDATE_R, reply(0x0175, clear));
    EXPECT_FALSE(talents->isUpdate());

    // The third talent of vocation 2: bytes 02 03.
    const int index = BasePacket::spIndex;
    socket->clearWritten();
    ASSERT_GE(talents->talentArr[1].size(), 3u);
    // The third talent is not next in turn, yet the request goes out: openTalent() does not look
    // at the status. The cell's tap is what holds back locked and opened talents.
    EXPECT_TRUE(talents->openTalent(*talents->talentArr[1][2]));
    EXPECT_EQ(socket->written(), sent(0x0176, PacketBytes().i8(2).i8(3), index));
}
