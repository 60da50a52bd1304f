// The energy transform tab on the display tree: the item states as a
// table, what a tap sends by state and show (and the mode read when the
// calculation ends), the reply's roll and the failure show, the help
// bubbles on the fake clock with a seeded random source, the auto-study
// option by VIP level, the final award by state (greyed at equal votes)
// and the redraw of a new balance.
#include <optional>
#include <string>
#include <vector>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Development.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Development.h"
#include "GameMvc/Mediator/department/EnergyTransformMediator.h"
#include "GameMvc/Mediator/department/TechnologyMediator.h"
#include "TechnologyFixture.h"
#include "VO/GeneralVO.h"
#include "VO/PlayerVO.h"
#include "rt/core/Runtime.h"
#include "rt/display/LabelClip.h"
#include "rt/display/MovieClip.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "tool/bitmap/BitmapText.h"
#include "view/ToolTip/TipText.h"
#include "view/comm/CheckBox.h"
#include "view/comm/ImageComponent.h"
#include "view/technology/EnergyTransformParts.h"
#include "view/technology/TechnologyItem.h"

namespace technology {
namespace {

using hud::Sent;

// The event is dispatched on the object itself with no pointer position, so a test reaches one
// part without working out where it lies on the stage. That also lets a test click a part whose
// input is switched off.
void click(rt::DisplayObject& target) {
    rt::MouseEvent e(rt::MouseEvent::CLICK);
    target.dispatchEvent(e);
}

void over(rt::DisplayObject& target) {
    rt::MouseEvent e(rt::MouseEvent::ROLL_OVER);
    target.dispatchEvent(e);
}

// Usable here means that the button's container lets the mouse through to its children. A null
// pointer or an object that is no container also gives false, so the tests check visibility
// separately where a missing button matters.
bool enabled(const std::shared_ptr<rt::DisplayObject>& button) {
    auto* box = dynamic_cast<rt::DisplayObjectContainer*>(button.get());
    return box && box->mouseChildren();
}

class EnergyTab : public TechnologyTest {
protected:
    void SetUp() override {
        TechnologyTest::SetUp();
        // The help bubble's delay is random. A fixed seed gives the same delays in every run, so
        // the bounds on the waiting time are tested against repeatable numbers.
        rt::Runtime::get().seedRandom(7);
        enterGame(hud::openString({7}));
    }
    // The board opened on the energy tab with these rows (state 0).
    std::shared_ptr<EnergyTransformMediator> openWith(const std::vector<Row>& rows, int state = 0,
                                                      int32_t awardCost = 0) {
        // The power is fixed at 1200. The award cost reaches the packet only when the state is not
        // 0, because init() leaves the award fields out at state 0.
        reply(OP_INIT, init(state, rows, 1200, 1, awardCost));
        send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::TECHNOLOGY_CONST, EventConst::ENERGY_TRANSFORM_UPDATE));
        advance(400);
        auto tab = rt::find<EnergyTransformMediator>();
        // An EXPECT and not an ASSERT: the ASSERT macros return without a value, which does not
        // compile in a function that returns the tab. A failed opening is recorded, but the caller
        // still runs on with the pointer it gets.
        EXPECT_TRUE(tab && tab->hasComponent());
        // requests() hands over what was captured and empties the list. Calling it here drops
        // whatever the opening sent, so a test sees just the requests of its own taps.
        requests();
        return tab;
    }
    // A missing field gives a text that no expectation uses, so the comparison fails with a
    // readable message instead of dereferencing null.
    std::string text(const std::shared_ptr<rt::TextField>& field) const { return field ? field->text() : "<none>"; }
};

// With 5000 votes held and maxNote 5, the first four rows give four different states. Item 1 needs
// gate 5 and is still locked, while item 2 with gate 4 is not: a gate equal to maxNote does not
// count as reached.
TEST_F(EnergyTab, EachItemDrawsItsState) {
    std::vector<Row> rows = sixRows();
    rows[2].cost = 6000;     // short of army votes
    rows[3].progress = 100;  // full
    auto tab = openWith(rows);
    struct Case {
        size_t item;
        int state, frame;
        bool red, green;
        std::string level;
    };
    const std::string full = ClientText::get(TechnologyItem::TEXT_FULL);
    // The rows carry level 1 and the items show "Lv.0", so the level drawn is one below the level
    // in the packet. A full item shows a client text in place of the level.
    for (const Case& c : {Case{0, TechnologyItem::STUDIABLE, 2, false, true, "Lv.0"},
                          Case{1, TechnologyItem::LOCKED, 1, false, false, "Lv.0"},
                          Case{2, TechnologyItem::SHORT, 3, true, false, "Lv.0"},
                          Case{3, TechnologyItem::FULL, 4, false, false, full}}) {
        SCOPED_TRACE(c.item);
        const auto& item = tab->techItems()[c.item];
        ASSERT_TRUE(item && item->visible());
        EXPECT_EQ(item->state(), c.state);
        EXPECT_EQ(item->border()->currentFrame(), c.frame);
        ASSERT_TRUE(item->redMark() && item->greenMark());
        EXPECT_EQ(item->redMark()->visible(), c.red);
        EXPECT_EQ(item->greenMark()->visible(), c.green);
        // The green mark's animation runs just while the mark is visible; a hidden mark that kept
        // playing would fail here.
        EXPECT_EQ(item->greenMark()->isPlaying(), c.green);
        EXPECT_EQ(text(item->levelText()), c.level);
        EXPECT_EQ(text(item->nameText()), item->data()->name);
    }
    // The locked item has its tooltip on the item itself, while the studiable one below has it on
    // its skin. Reading the wrong object would find no such text.
    const auto& locked = tab->techItems()[1];
    EXPECT_NE(TipText::get(*locked).find("#ff9900"), std::string::npos) << "the gate's name in orange";
    EXPECT_FALSE(locked->filters().empty()) << "greyed";
    EXPECT_EQ(TipText::get(*tab->techItems()[0]->skin()), "提升全体武将的生命");
    EXPECT_EQ(text(tab->labels[0]), "能量转化:");
    EXPECT_EQ(text(tab->texts[0]), "20");
}

TEST_F(EnergyTab, ATapSendsByStateAndShow) {
    std::vector<Row> rows = sixRows();
    rows[2].cost = 6000;
    rows[3].progress = 100;
    auto tab = openWith(rows);
    // Locked, short of votes and full items send nothing; the short one
    // shows the notice.
    for (size_t i : {1u, 2u, 3u}) click(*tab->techItems()[i]->skin());
    // Two seconds is longer than the 1.5 s after which a request with the show leaves, so a
    // wrongly accepted tap would have sent its packet by now.
    advance(2000);
    EXPECT_TRUE(requests().empty());
    EXPECT_EQ(text(tab->tipLabel), ClientText::get(EnergyTransformMediator::TEXT_SHORT));
    EXPECT_TRUE(tab->tip->visible());
    advance(EnergyTransformMediator::SHORT_MS);
    EXPECT_FALSE(tab->tip->visible()) << "the notice hides after 5 s";

    // A technology with the show: the request goes when "calc" ends.
    click(*tab->techItems()[0]->skin());
    EXPECT_TRUE(tab->isPlaying());
    EXPECT_EQ(tab->dravik->state(), DravikRole::CALC);
    EXPECT_TRUE(tab->energyBar->charging());
    // The request is still held back after 1000 ms and has left by 1500 ms, which brackets the end
    // of "calc".
    advance(1000);
    EXPECT_TRUE(requests().empty());
    advance(500);
    // The body is one mode byte, 1 for a single study, followed by the technology id as a
    // little-endian 32-bit integer: 01 00 00 00 is id 1.
    EXPECT_EQ(requests(), (std::vector<Sent>{{OP_LEVEL, {0x01, 0x01, 0x00, 0x00, 0x00}}}));
    click(*tab->techItems()[0]->skin());
    advance(2000);
    EXPECT_TRUE(requests().empty()) << "refused while the show waits for its reply, without a time-out";
    // The notice is hidden by hand first, so that its being visible after the next tap can come
    // from that tap alone.
    tab->tip->setVisible(false);
    click(*tab->techItems()[2]->skin());
    EXPECT_TRUE(tab->tip->visible()) << "the short-of-votes notice shows during a show too";
    EXPECT_EQ(text(tab->tipLabel), ClientText::get(EnergyTransformMediator::TEXT_SHORT));
}

TEST_F(EnergyTab, HoverShowsTheCostAndTheIncreaseOfTheLine) {
    std::vector<Row> rows = sixRows();
    rows[2].cost = 6000;
    rows[3].progress = 100;
    auto tab = openWith(rows);
    over(*tab->techItems()[2]->skin());
    // The colour compares the cost with the votes held: 6000 against 5000 is red, and 100 for the
    // full item below is green.
    EXPECT_EQ(tab->costText->htmlText(), StringTool::getColorStr("6000", EnergyTransformMediator::RED));
    EXPECT_EQ(text(tab->addTexts[2]), "↑3") << "the first value of the row's addPoint";
    over(*tab->techItems()[3]->skin());
    EXPECT_EQ(tab->costText->htmlText(), StringTool::getColorStr("100", EnergyTransformMediator::GREEN))
        << "a full item still shows its cost";
    EXPECT_EQ(text(tab->addTexts[3]), "↑4");
    EXPECT_EQ(text(tab->addTexts[2]), "") << "one line at a time";
    rt::MouseEvent out(rt::MouseEvent::ROLL_OUT);
    tab->techItems()[3]->skin()->dispatchEvent(out);
    EXPECT_EQ(text(tab->costText), "0");
    EXPECT_EQ(text(tab->addTexts[3]), "↑4") << "the increase stays";
}

TEST_F(EnergyTab, TheModelFollowsTheOwnGeneralAndClosingHidesTheFailure) {
    auto tab = openWith(sixRows());
    EXPECT_EQ(tab->model->url(), GameConst::SWF_URL + "k_" + std::to_string(skinIdOf(*player)) + ".p");
    // The note carries a general of its own, with a skin different from the player's. The model
    // must take the skin from the note's body, since the player object is unchanged.
    auto general = std::make_shared<GeneralVO>();
    general->setSkinId(501);
    send(EventConst::SELF_CREATE_ID_UPDATE, general);
    EXPECT_EQ(tab->model->url(), GameConst::SWF_URL + "k_501.p");

    click(*tab->techItems()[0]->skin());
    // The refusal has to arrive after the request has left, so the clock first runs through the
    // 1500 ms of the calculation.
    advance(1500);
    reply(OP_LEVEL, refused());
    ASSERT_TRUE(tab->tip2->visible());
    send(EventConst::HIDE_UI, std::string(TechnologyMediator::NAME));
    advance(100);
    EXPECT_FALSE(tab->tip2->visible());
    EXPECT_FALSE(tab->techItems()[0]->greenMark()->isPlaying()) << "the marks rewound";
    EXPECT_TRUE(BubbleDialogueTool::scheduled(EnergyTransformMediator::NAME)) << "the help bubble anew";
}

TEST_F(EnergyTab, WithoutTheShowTheRequestGoesAtOnceAndTapsStayOpen) {
    auto tab = openWith(sixRows());
    // The clock is not advanced between the tap and the check: for a technology without animation
    // the request is sent inside the click handler. Since no show is running, the second tap sends
    // another request without waiting for a reply.
    click(*tab->techItems()[3]->skin());  // id 4: animation 0
    EXPECT_EQ(requests(), (std::vector<Sent>{{OP_LEVEL, {0x01, 0x04, 0x00, 0x00, 0x00}}}));
    EXPECT_FALSE(tab->isPlaying());
    click(*tab->techItems()[3]->skin());
    EXPECT_EQ(requests().size(), 1u);
}

TEST_F(EnergyTab, TheModeIsReadWhenTheCalculationEnds) {
    // Level 5 lies above the opening level 3 of the auto option, so the tick set below is not
    // taken back by the VIP rule.
    player->vipLevel = 5;
    auto tab = openWith(sixRows());
    click(*tab->techItems()[0]->skin());
    tab->autoBox->setSelected(true);  // ticked during the show
    advance(1500);
    // The mode byte is 3 although the box was empty at the tap. Reading the box at the click
    // instead would send 1.
    EXPECT_EQ(requests(), (std::vector<Sent>{{OP_LEVEL, {0x03, 0x01, 0x00, 0x00, 0x00}}}));
}

TEST_F(EnergyTab, TheReplyRollsTheProgressAndFailuresShowOnlyWhenAffordable) {
    auto tab = openWith(sixRows());
    click(*tab->techItems()[0]->skin());
    advance(1500);
    requests();
    // The same technology comes back with progress 70 in place of 20 and with power 1350. The
    // reply ends the show and drops the selection at once, while the numbers are still rolling.
    reply(OP_LEVEL, studied({1, 1, 70, 100}, 1350, 0));
    EXPECT_FALSE(tab->isPlaying());
    EXPECT_EQ(tab->dravik->state(), DravikRole::SUCCESS);
    EXPECT_FALSE(tab->selectedItem());
    advance(400);
    const int32_t midway = std::stoi(text(tab->texts[0]));
    EXPECT_GT(midway, 20);
    EXPECT_LT(midway, 70) << "the number counts from 20 to 70 in 1 s";
    // Together with the 400 ms above this makes 1.2 s, past the end of the 1 s roll, so the final
    // values are exact.
    advance(800);
    EXPECT_EQ(text(tab->texts[0]), "70");
    EXPECT_DOUBLE_EQ(tab->energyBar->offset(), EnergyBar::FULL);
    EXPECT_EQ(tab->battleShown(), 1350);

    click(*tab->techItems()[0]->skin());
    advance(1500);
    reply(OP_LEVEL, refused());
    EXPECT_EQ(tab->dravik->state(), DravikRole::FAIL);
    EXPECT_TRUE(tab->failEffect->visible());
    EXPECT_TRUE(tab->tip2->visible());
    EXPECT_EQ(text(tab->tip2Label), ClientText::get(EnergyTransformMediator::TEXT_FAIL));
    advance(EnergyTransformMediator::FAIL_MS + 100);
    EXPECT_FALSE(tab->tip2->visible());
    EXPECT_DOUBLE_EQ(tab->energyBar->offset(), 0);

    // A failure after the votes ran short shows no bubble.
    click(*tab->techItems()[0]->skin());
    advance(1500);
    // The flag is changed after the request has left, because a tap with too few votes would not
    // start the show at all. The bubble therefore depends on the flag at the time of the reply.
    tab->techItems()[0]->data()->moneyIsEnough = false;
    reply(OP_LEVEL, refused());
    EXPECT_FALSE(tab->tip2->visible());
}

TEST_F(EnergyTab, TheHelpBubbleWaitsFiveToTenSecondsAndAlternates) {
    auto tab = openWith(sixRows());
    const std::vector<std::string> parts = {"点击可研究的科技,消耗军票提升进度", "进度满后科技升级,六项全满可领取终奖"};
    std::vector<std::string> seen;
    for (int round = 0; round < 3; ++round) {
        EXPECT_FALSE(tab->tip->visible() && round == 0);
        // The wait is measured in steps of 100 ms, which explains the extra 100 in the upper
        // bounds. If the index never moves, the loop gives up at 20 s and the upper bound reports
        // it. Later rounds have wider bounds because they count from the previous change of index,
        // not from the opening.
        int64_t waited = 0;
        const int before = tab->tipIndex();
        while (tab->tipIndex() == before && waited < 20000) advance(100), waited += 100;
        EXPECT_GE(waited, round == 0 ? 5000 : 4000);
        EXPECT_LE(waited, round == 0 ? 10100 : 14100);
        seen.push_back(text(tab->tipLabel));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{parts[0], parts[1], parts[0]}));

    // Every redraw puts the next showing off again.
    const int before = tab->tipIndex();
    // Thirty redraws one second apart cover 30 s, three times the longest first delay. The index
    // stays put because each update() starts the wait over before it can run out.
    for (int i = 0; i < 30; ++i) {
        tab->update();
        advance(1000);
    }
    EXPECT_EQ(tab->tipIndex(), before);
}

TEST_F(EnergyTab, TheAutoStudyOptionFollowsTheVipLevel) {
    // "energyVisible" 1, "energyOpen" 3.
    struct Case {
        int32_t vip;
        bool visible, usable;
        uint32_t tip;
    };
    // The three levels fall below both limits, between them, and on the opening level itself,
    // which already counts as open.
    for (const Case& c : {Case{0, false, false, EnergyTransformMediator::TEXT_AUTO_VIP},
                          Case{2, true, false, EnergyTransformMediator::TEXT_AUTO_VIP},
                          Case{3, true, true, EnergyTransformMediator::TEXT_AUTO_TIP}}) {
        SCOPED_TRACE(c.vip);
        player->vipLevel = c.vip;
        auto tab = openWith(sixRows());
        // The tick is set by hand before the rule is applied, so that its removal below the
        // opening level can be observed.
        tab->autoBox->setSelected(true);
        tab->checkVipOpen();
        EXPECT_EQ(tab->autoBox->visible(), c.visible);
        EXPECT_EQ(enabled(tab->cbSkin), c.usable);
        EXPECT_EQ(tab->autoBox->selected(), c.usable) << "unticked below the opening level";
        std::string tip = ClientText::get(c.tip);
        // Just the text that holds the placeholder is changed; the opening level 3 is filled in,
        // as the tab is expected to do.
        if (const size_t at = tip.find("{p0}"); at != std::string::npos) tip.replace(at, 4, "3");
        EXPECT_EQ(TipText::get(*tab->cbSkin), tip);
    }
}

TEST_F(EnergyTab, TheFinalAwardFollowsItsStateAndNeedsMoreVotesThanItsCost) {
    struct Case {
        int state;
        int32_t cost;
        bool shown, usable, costShown;
    };
    // With 5000 votes, a cost of 4999 leaves the button usable and a cost of 5000 does not, so the
    // comparison is strict. State 2 hides the cost because the award is already taken.
    for (const Case& c : {Case{0, 100, false, false, true}, Case{1, 4999, true, true, true},
                          Case{1, 5000, true, false, true}, Case{2, 100, true, false, false}}) {
        SCOPED_TRACE(std::to_string(c.state) + "/" + std::to_string(c.cost));
        auto tab = openWith(sixRows(), c.state, c.cost);
        EXPECT_EQ(tab->finalAwardBtn->visible(), c.shown);
        for (const auto& item : tab->techItems()) EXPECT_EQ(item->visible(), c.state == 0);
        if (!c.shown) continue;
        EXPECT_EQ(enabled(tab->finalAwardBtn), c.usable);
        EXPECT_EQ(tab->costText->visible(), c.costShown);
        EXPECT_EQ(TipText::get(*tab->finalAwardBtn), c.state == 1 ? "六项科技全部完成,可领取终奖" : "终奖已领取");
        over(*tab->finalAwardBtn);
        EXPECT_EQ(text(tab->addTexts[0]), "↑50\n");
        EXPECT_EQ(text(tab->addTexts[5]), "↑10\n");
        click(*tab->finalAwardBtn);
        // The claim is the single mode byte 2, with no technology id after it.
        const std::vector<Sent> claim = {{OP_LEVEL, {0x02}}};
        EXPECT_EQ(requests(), c.usable ? claim : std::vector<Sent>{});
        send(EventConst::HIDE_UI, std::string(TechnologyMediator::NAME));
        advance(100);
    }
}

TEST_F(EnergyTab, ANewBalanceRedrawsTheBuiltTabAndANewVipLevelAppliesTheAutoRule) {
    std::vector<Row> rows = sixRows();
    rows[0].cost = 6000;
    auto tab = openWith(rows);
    ASSERT_EQ(tab->techItems()[0]->state(), TechnologyItem::SHORT);
    // In this update the byte 5 marks the army votes and the integer is the new balance. 7000
    // covers the cost of 6000, so the item changes state without the board being opened again.
    reply(272, hud::Fields().byte(0).byte(5).intv(7000));
    EXPECT_EQ(tab->techItems()[0]->state(), TechnologyItem::STUDIABLE);
    over(*tab->techItems()[0]->skin());
    EXPECT_NE(tab->costText->htmlText().find("6000"), std::string::npos);

    // A new VIP level applies the auto-study rule.
    player->vipLevel = 0;
    tab->checkVipOpen();
    ASSERT_FALSE(enabled(tab->cbSkin));
    reply(272, hud::Fields().byte(0).byte(2).intv(3));
    EXPECT_TRUE(enabled(tab->cbSkin));
}

}  // namespace
}  // namespace technology
