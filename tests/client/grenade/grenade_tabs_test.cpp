// The grenade board's tabs on the display tree over the shipped level
// tables (powder: hurt 120, 260, 450, 700, 1000, maxExp 200, 500, 1200,
// 2600, 0, effects 0, 1, 2, 2, 2; shell: rate 5000 .. 9000, maxExp 150, 400,
// 1000, 2200, 0): the upgrade button, its tooltip and the experience bar by
// level and experience; what a tap sends and what the reply shows; the
// shell's damage following the powder; the bomb cycle; the display tab's
// redraw by the rows browsed and its power roll.
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/department/GrenadeDisplayMediator.h"
#include "GameMvc/Mediator/department/GrenadePowderMediator.h"
#include "GameMvc/Mediator/department/GrenadeShellMediator.h"
#include "GrenadeBoardFixture.h"
#include "rt/display/LabelClip.h"
#include "rt/display/MovieClip.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/bitmap/BitmapText.h"
#include "view/ToolTip/TipText.h"
#include "view/comm/ImageComponent.h"
#include "view/grenade/GrenadeEffectCells.h"

namespace grenadeboard {
namespace {

// Enabled state is read off the filter list: the tests take a button without filters as enabled
// and one carrying a filter as disabled.
bool enabled(const rt::DisplayObject& button) { return button.filters().empty(); }

// A click straight on the part (paging buttons under another part's box).
void click(const std::shared_ptr<rt::DisplayObject>& part) {
    // Dispatching by hand leaves the pointer where the last tapAt put it. The check of nextLvLabel
    // after paging relies on that, since it expects the pointer to be still over the upgrade
    // button.
    rt::MouseEvent e(rt::MouseEvent::CLICK);
    part->dispatchEvent(e);
}

// Goes by visibility, not by the length of the list, because hidden cells are in the list too.
size_t shownCells(const GrenadeEffectCells& cells) {
    size_t n = 0;
    for (const auto& c : cells.cells()) n += c->visible() ? 1 : 0;
    return n;
}

class GrenadeTabs : public GrenadeBoardTest {
protected:
    // The ASSERT returns from this helper only, so after a null part the calling test carries on
    // with the failure recorded.
    void tap(const std::shared_ptr<rt::DisplayObject>& part) {
        ASSERT_TRUE(part);
        tapAt(*part);
        // Lets 20 ms pass so that whatever the tap set going has run before the caller looks at
        // the requests or the page.
        advance(20);
    }
};

TEST_F(GrenadeTabs, TheUpgradeButtonAndTheBarFollowLevelAndExperience) {
    // One expectation for a player's level and experience and the page being looked at. The tip is
    // a client text id, and shown may differ from level, which makes the page a foreign one.
    struct Case {
        int32_t level, exp;
        uint32_t shown;
        bool enabled;
        uint32_t tip;  // 0: none
        double bar;
    };
    const std::vector<Case> cases = {
        {1, 200, 1, true, 0, 1},        // exactly maxExp: ready, no tooltip
        {1, 150, 1, false, 531, 0.75},  // short of it
        {1, 900, 1, true, 0, 1},        // beyond it: the bar stays full
        {1, 200, 2, false, 553, 0},     // another level: the return link
        {5, 0, 5, false, 0, 0},         // maxExp 0: never ready, no tooltip
        {5, 40, 4, false, 553, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " exp " + std::to_string(c.exp) + " page " +
                     std::to_string(c.shown));
        // The state is put in place before the board opens, and the close at the end of the loop
        // gives the next case a newly opened board instead of the page left by this one.
        state({.powderLevel = c.level, .powderExp = c.exp});
        open(1);
        auto powder = rt::find<GrenadePowderMediator>();
        powder->setDataByPage(c.shown);
        EXPECT_EQ(enabled(*powder->btn), c.enabled);
        EXPECT_EQ(TipText::get(*powder->btn), c.tip ? ClientText::get(c.tip) : "");
        // The bar is experience over maxExp, capped at 1: level 1 needs 200, so 150 gives 150 /
        // 200 = 0.75 and 900 still gives 1. On a page of another level it is 0, whatever the
        // experience.
        EXPECT_DOUBLE_EQ(powder->maskBar->scaleY(), c.bar);
        // The experience label has two forms: the page of the player's own level carries the link
        // to the mine, and a page of another level carries text 554 instead.
        const bool own = c.shown == uint32_t(c.level);
        EXPECT_EQ(powder->expLabel->htmlText().find("event:mine") != std::string::npos, own);
        EXPECT_EQ(powder->expLabel->text().find(ClientText::get(554)) != std::string::npos, !own);
        // The table has five powder levels, so the next button goes at 5 and the previous one at
        // 1.
        EXPECT_EQ(powder->nextBtn->visible(), c.shown < 5);
        EXPECT_EQ(powder->preBtn->visible(), c.shown > 1);
        close();
    }
}

TEST_F(GrenadeTabs, TheButtonSendsTheUpgradeOnlyWhenReadyAndTheReplyShowsTheNextLevel) {
    // 200 experience is exactly what level 1 needs, so the button starts out ready.
    state({.powderLevel = 1, .powderExp = 200, .shellLevel = 1});
    open(1);
    auto powder = rt::find<GrenadePowderMediator>();
    auto shell = rt::find<GrenadeShellMediator>();
    EXPECT_EQ(shell->hurtLabel->text(), "60") << "5000 x 120 / 10000";
    tap(powder->btn);
    // The body is the line number 1 as a 16-bit value, low byte first. Reading the requests also
    // empties the list, which lets the later check see just what was sent after this point.
    EXPECT_EQ(requests(), (std::vector<hud::Sent>{{OP_UPDATE, {0x01, 0x00}}}));
    EXPECT_EQ(powder->page(), 1u) << "nothing changes before the reply";

    reply(OP_UPDATE, hud::Fields().shortv(1).intv(2).intv(0).intv(900));
    advance(20);
    EXPECT_EQ(powder->page(), 2u);
    EXPECT_TRUE(powder->effect->isPlaying()) << "the level-up clip";
    EXPECT_EQ(powder->hurtLabel->text(), "260");
    EXPECT_EQ(shell->hurtLabel->text(), "130") << "the shell's damage follows the powder without a shell packet";
    EXPECT_NE(shell->desc->text().find("130"), std::string::npos);
    tap(powder->btn);
    EXPECT_TRUE(requests().empty()) << "the disabled button sends nothing";

    click(powder->nextBtn);
    EXPECT_EQ(powder->page(), 3u);
    // Page 3 is showing, so the next level is 4, whose hurt is 700.
    EXPECT_NE(powder->nextLvLabel->text().find("700"), std::string::npos) << "the next level's hurt";
    EXPECT_TRUE(powder->nextLvLabel->visible()) << "the pointer is still over the button";
    // The roll-out has to be dispatched by hand because the click on the paging button did not
    // move the pointer.
    rt::MouseEvent out(rt::MouseEvent::ROLL_OUT);
    powder->btn->dispatchEvent(out);
    EXPECT_FALSE(powder->nextLvLabel->visible()) << "only while the pointer is over the button";
    reply(OP_EXP, hud::Fields().intv(1).intv(250));
    advance(20);
    EXPECT_EQ(powder->page(), 2u) << "the experience push goes back to the player's level";
    EXPECT_NE(powder->expLabel->text().find("250/500"), std::string::npos);
}

TEST_F(GrenadeTabs, TheShellRestartsItsBombWhenAReplyChangesItsLevel) {
    // The shell's first level needs 150, so its button is ready from the start.
    state({.shellLevel = 1, .shellExp = 150});
    open(2);
    // The clips have to be loaded before bombClass can name the one that plays.
    loadBombs();
    auto shell = rt::find<GrenadeShellMediator>();
    EXPECT_EQ(shell->bombClass(), "Bomb1");
    tap(shell->btn);
    EXPECT_EQ(requests(), (std::vector<hud::Sent>{{OP_UPDATE, {0x02, 0x00}}}));
    // A shell reply ends after the experience; the power that closes a powder reply is not part of
    // it.
    reply(OP_UPDATE, hud::Fields().shortv(2).intv(2).intv(0));
    advance(20);
    EXPECT_EQ(shell->page(), 2u);
    EXPECT_EQ(shell->bombClass(), "Bomb2") << "the new row's clip at once";
    click(shell->nextBtn);
    EXPECT_EQ(shell->page(), 3u);
    EXPECT_EQ(shell->bombClass(), "Bomb2") << "paging keeps the clip that plays";
    // Page 3 announces level 4, and its rate of 8000 in 10000 is written as 80%.
    EXPECT_NE(shell->nextLvLabel->text().find("80%"), std::string::npos);
    tap(shell->expLabel);
    EXPECT_EQ(shell->page(), 2u) << "a tap on the return link";
    EXPECT_EQ(shell->bombClass(), "Bomb2");
}

TEST_F(GrenadeTabs, TheBombCycleShowsTheDamageAndStopsWithoutAClip) {
    // The two levels differ on purpose, so the checks can tell what comes from where: the picture
    // follows shell level 3, the damage number powder level 2.
    state({.powderLevel = 2, .shellLevel = 3});
    open(1);
    loadBombs();
    auto powder = rt::find<GrenadePowderMediator>();
    ASSERT_TRUE(powder->bombClip());
    EXPECT_EQ(powder->bombClass(), "Bomb3") << "the player's shell picture";
    // The holder is kept now because the clip is gone after the tab change, and its children can
    // then be counted only through this pointer.
    auto* holder = powder->bombClip()->parent();
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->name(), "bomb");
    const auto& text = powder->damageTexts().at(0);
    // Polls in steps of 20 ms, for at most 4 s, so the test does not depend on the exact length of
    // the clip.
    for (int i = 0; i < 200 && !text->visible(); ++i) advance(20);
    ASSERT_TRUE(text->visible()) << "the explosion's end shows the damage";
    // The text is the powder's full hurt of 260 with a minus sign, not reduced by the shell's
    // rate.
    EXPECT_EQ(text->text(), "-260");
    EXPECT_FALSE(powder->grenadeBomb->visible());
    advance(1000);
    EXPECT_DOUBLE_EQ(text->y(), 125 - 40) << "risen 40 px in 1 s";
    EXPECT_FALSE(text->visible());
    EXPECT_TRUE(powder->grenadeBomb->visible()) << "the cycle starts again";
    EXPECT_EQ(powder->grenadeBomb->playingLabel(), "start");

    // Index 0 selects the display tab, which must end the cycle on the powder tab. The 3 s wait
    // below would bring the damage text back if a timer were still running.
    send(EventConst::GRENADE_TABBAR_SELECTEDINDEX, 0);
    EXPECT_FALSE(powder->bombClip());
    EXPECT_EQ(holder->numChildren(), 0) << "no clip stays attached";
    advance(3000);
    EXPECT_FALSE(text->visible());
}

TEST_F(GrenadeTabs, TheDisplayTabRedrawsFromTheBrowsedRows) {
    state({.powderLevel = 2, .power = 700, .shellLevel = 1});
    open();
    auto display = rt::find<GrenadeDisplayMediator>();
    ASSERT_TRUE(display->hasComponent());
    const auto page = click;
    // What the display tab shows for one browsed powder level; back stands for the return link,
    // expected on levels other than the player's 2.
    struct Row {
        uint32_t level;
        size_t cells;
        std::string rate, powderHurt, shellHurt;
        bool next, pre, back;
    };
    // Browsing the powder from the player's level 2.
    const std::vector<std::pair<int, Row>> steps = {
        {0, {2, 1, "28%", "260", "130", true, true, false}},  {-1, {1, 0, "25%", "120", "60", true, false, true}},
        {+1, {2, 1, "28%", "260", "130", true, true, false}}, {+1, {3, 2, "31%", "450", "225", true, true, true}},
        {+1, {4, 2, "34%", "700", "350", true, true, true}},  {+1, {5, 2, "38%", "1000", "500", false, true, true}},
    };
    // The step says which button is clicked first: -1 the previous, +1 the next, 0 none, for the
    // state right after opening. The rows build on one another, so their order matters.
    for (const auto& [step, row] : steps) {
        if (step > 0) page(display->nextBtn);
        if (step < 0) page(display->preBtn);
        SCOPED_TRACE("level " + std::to_string(row.level));
        EXPECT_EQ(display->browsedLevel(), row.level);
        EXPECT_EQ(shownCells(*display->cells), row.cells);
        EXPECT_EQ(display->probabilityLabel->text(), ClientText::get(505) + row.rate);
        EXPECT_EQ(display->powderHurtDigits->text(), row.powderHurt);
        // The shell stays at level 1 with a rate of 5000, so its damage is half of the browsed
        // powder's hurt: at level 3, 450 x 5000 / 10000 = 225.
        EXPECT_EQ(display->shellHurtDigits->text(), row.shellHurt) << "the browsed powder's hurt";
        EXPECT_EQ(display->nextBtn->visible(), row.next);
        EXPECT_EQ(display->preBtn->visible(), row.pre);
        EXPECT_EQ(display->expLabel->visible(), row.back);
        EXPECT_EQ(display->bg->currentFrame(), 1);
    }
    // The digits roll up to their value, so they are read after 1100 ms.
    advance(1100);
    EXPECT_EQ(display->powerDigits->text(), "700") << "the player's power, not a browsed row's";

    // The shell: the player's row, no cells, the second backdrop.
    page(display->selectBoard2);
    EXPECT_EQ(display->kind(), GrenadeDisplayMediator::Kind::Shell);
    // Browsing is kept per kind: the powder was left at 5, yet the shell starts at the player's
    // level 1.
    EXPECT_EQ(display->browsedShell()->lv, 1u);
    EXPECT_EQ(shownCells(*display->cells), 0u);
    EXPECT_EQ(display->bg->currentFrame(), 2);
    EXPECT_TRUE(display->selectedBg2->visible());
    EXPECT_FALSE(display->selectedBg1->visible());
    EXPECT_EQ(display->probabilityLabel->text(), ClientText::get(505) + "38%") << "the powder's rate still";
    page(display->nextBtn);
    // Shell level 2 has a rate of 6000 and the powder is still browsed at level 5 with a hurt of
    // 1000, which gives 600.
    EXPECT_EQ(display->shellHurtDigits->text(), std::to_string(6000 * 1000 / 10000));
    EXPECT_TRUE(display->expLabel->visible());
    // The link event is sent straight to the label. It has two things to undo here, the shell
    // browsed at 2 and the powder browsed at 5.
    rt::TextEvent back(rt::TextEvent::LINK, "return");
    display->expLabel->dispatchEvent(back);
    EXPECT_EQ(display->browsedShell()->lv, 1u);
    EXPECT_EQ(display->browsedPowder()->lv, 2u) << "the link brings both kinds back";
    EXPECT_FALSE(display->expLabel->visible());

    // A power refresh rolls the digits without touching the rows.
    proxy->powder->totalPoint = 1234;
    display->updateForceValue();
    advance(1100);
    EXPECT_EQ(display->powerDigits->text(), "1234");
    EXPECT_EQ(display->browsedShell()->lv, 1u);
}

}  // namespace
}  // namespace grenadeboard
