// The weekly carousel on the display tree: today's card in front and
// glowing, the ring's turns from every place on the fake clock, taps during
// a turn, the depth order, a new server date during a turn, the tutorial's
// turn to a day and the events the card in front opens.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ActivityPageFixture.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameMvc/Mediator/GuideTargets.h"
#include "GameMvc/Mediator/wonderfulActivity/CharacterActiveMediator.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Sprite.h"
#include "tool/ClientTextSeam.h"
#include "tool/FilterEffect.h"
#include "view/wonderfulActivity/CharacterActiveCell.h"

namespace {

using hud::Fields;
using hud::Sent;

// Indices a test puts in the open string to unlock types 1 and 3. Without them those two types
// only float the closed text.
constexpr int BATTLEFIELD_INDEX = 33, FREE_FOR_ALL_INDEX = 38;

class Carousel : public activitytest::ActivityPageTest {
protected:
    void SetUp() override {
        ActivityPageTest::SetUp();
        page = rt::find<CharacterActiveMediator>();
        // A fatal assert in SetUp() makes gtest skip the test body, so the tests use page without
        // checking it again.
        ASSERT_TRUE(page) << "registered at start";
        // Reading the requests also empties them, so what start-up sent does not count against a
        // test.
        requests();
    }
    // Op 449 with that December 2026 day as today (27 is a Sunday).
    void today(int day) {
        // The month is sent as 12 for December, counted from one. The clock then moves on a little
        // so that the reply has taken effect before a test looks.
        reply(449, Fields().intv(0).intv(2026).intv(12).intv(day).intv(0).intv(10));
        advance(20);
    }
    void build() {
        buildPage(*page, 4);
        // A fatal assert here leaves only build(), not the test that called it.
        ASSERT_EQ(page->cards().size(), 7u);
    }
    // The card standing at that place.
    std::shared_ptr<CharacterActiveCell> at(int place) const {
        // Rows are weekdays with Sunday as 0, places count from 0 at the front. The two are tied
        // by the offset: place = (row + offset) % 7, so with offset 4 row 3 is in front and row 5
        // stands at place 2.
        for (size_t i = 0; i < page->cards().size(); ++i)
            if (page->placeOf(i) == place) return page->cards()[i];
        return nullptr;
    }
    // Every card at the x, y and scale of its place.
    void expectPlaced() const {
        for (size_t i = 0; i < page->cards().size(); ++i) {
            // The table is indexed by place, not by row. The comparison is exact up to rounding,
            // so it suits a ring at rest and fails if a turn stops a fraction short.
            const auto& p = CharacterActiveMediator::places()[size_t(page->placeOf(i))];
            const auto& card = page->cards()[i];
            EXPECT_DOUBLE_EQ(card->x(), p.x) << "card " << i;
            EXPECT_DOUBLE_EQ(card->y(), p.y) << "card " << i;
            EXPECT_DOUBLE_EQ(card->scaleX(), p.scale) << "card " << i;
        }
    }
    // The ring's children from the back.
    std::vector<const rt::DisplayObject*> stack() const {
        // A snapshot of raw pointers owned by the ring. Take a new one after each advance, since a
        // turn reorders the children.
        std::vector<const rt::DisplayObject*> out;
        for (int i = 0; i < page->ring()->numChildren(); ++i) out.push_back(page->ring()->getChildAt(i).get());
        return out;
    }
    std::shared_ptr<CharacterActiveMediator> page;
};

TEST_F(Carousel, TodaysCardStandsInFrontAndGlows) {
    struct Case {
        int december, weekday, offset;
    };
    // The offset is 7 minus the weekday: Sunday gives 7 and Wednesday 7 - 3 = 4. It runs from 1 to
    // 7 and is never 0.
    for (const auto& c : std::vector<Case>{{27, 0, 7}, {30, 3, 4}}) {
        SCOPED_TRACE(c.december);
        today(c.december);
        // The first date arrives before the page is built and the second while it stands, so both
        // ways of learning today are covered.
        if (!page->hasComponent()) build();
        EXPECT_EQ(page->offset(), c.offset);
        EXPECT_EQ(page->selectedRow(), c.weekday);
        EXPECT_EQ(at(0), page->cards()[size_t(c.weekday)]);
        expectPlaced();
        EXPECT_EQ(stack().back(), at(0).get()) << "the front card on top";
        for (size_t i = 0; i < 7; ++i) {
            EXPECT_EQ(page->cards()[i]->glowing(), int(i) == c.weekday);
            ASSERT_EQ(page->cards()[i]->filters().size(), 1u);
            // This compares pointers, not filter settings: the cards must carry the shared filter
            // objects that FilterEffect hands out on each call.
            EXPECT_EQ(page->cards()[i]->filters()[0],
                      int(i) == c.weekday ? std::shared_ptr<rt::BitmapFilter>(FilterEffect::buleGlowFilter())
                                          : std::shared_ptr<rt::BitmapFilter>(FilterEffect::grayFilter()));
        }
    }
    // Row 0 shows frame 7, while row 3 shows the frame of its own number.
    EXPECT_EQ(page->cards()[0]->dayMc()->currentFrame(), 7) << "Sunday's day graphic";
    EXPECT_EQ(page->cards()[3]->dayMc()->currentFrame(), 3);
    EXPECT_EQ(page->cards()[3]->nameMc()->currentFrame(), 3) << "the name graphic by type";
    EXPECT_EQ(page->cards()[3]->awards()->numChildren(), 2);
    EXPECT_EQ(page->cards()[3]->awards()->getChildAt(1)->x(), 51);
}

TEST_F(Carousel, ATapOnASideCardTurnsTheShorterWayOnePlacePerStep) {
    struct Case {
        int place;
        int steps;
        int direction;  // +1: the ring turns on, -1: back
    };
    // Places 1 to 3 are nearer going back, 4 to 6 going on. Place 4 would need four steps back but
    // only three on.
    const std::vector<Case> cases = {{1, 1, -1}, {2, 2, -1}, {3, 3, -1}, {4, 3, 1}, {5, 2, 1}, {6, 1, 1}};
    today(27);
    build();
    for (const auto& c : cases) {
        SCOPED_TRACE("place " + std::to_string(c.place));
        // Puts Sunday in front again at once, without a turn, so each case starts from offset 7.
        page->setCardToDay(0);
        auto card = at(c.place);
        const int row = c.place;  // on Sunday the card of row i stands at place i
        page->tapCard(size_t(row));
        EXPECT_TRUE(page->turning());
        EXPECT_EQ(page->selectedRow(), row);
        // The tap itself already moves the offset to the first step, so visited starts with that
        // step and not with 7.
        std::vector<int32_t> expected, visited{page->offset()};
        // Steps within 1 to 7 with wrap-around. From 7 a step on gives (6 + 1 + 7) % 7 + 1 = 1, a
        // step back gives (6 - 1 + 7) % 7 + 1 = 6. Place 4 therefore expects 1, 2, 3.
        for (int s = 0, r = 7; s < c.steps; ++s) expected.push_back(r = (r - 1 + c.direction + 7) % 7 + 1);
        // The count of 400 only keeps a turn that never ends from hanging the test. Steps of 10
        // are fine enough to see each offset.
        for (int i = 0; i < 400 && page->turning(); ++i) {
            advance(10);
            if (page->offset() != visited.back()) visited.push_back(page->offset());
        }
        EXPECT_EQ(visited, expected) << "one place a step";
        EXPECT_FALSE(page->turning());
        EXPECT_EQ(page->offset(), page->target());
        EXPECT_EQ(at(0), card);
        expectPlaced();
        // Positions are checked as soon as the turn ends, the depth order only after the clock has
        // moved a little further.
        advance(60);
        EXPECT_EQ(stack().back(), card.get());
    }
}

TEST_F(Carousel, TapsDuringATurnAreIgnoredAndTheDepthFollowsY) {
    today(27);
    build();
    screens->clear();
    page->tapCard(3);  // three steps back
    advance(100);
    const int offset = page->offset();
    // If this tap were taken, row 5 would be selected and the target would become 2.
    page->tapCard(5);
    // Row 3 is already selected but not yet in front, so the tap must not open its event either.
    page->tapCard(3);  // the card being turned to the front
    EXPECT_EQ(page->selectedRow(), 3);
    EXPECT_EQ(page->target(), 4);
    EXPECT_EQ(page->offset(), offset);
    EXPECT_TRUE(requests().empty());
    EXPECT_EQ(screens->count(EventConst::SHOW_UI), 0u);

    for (int t = 0; t < 12; ++t) {
        advance(100);
        const auto order = stack();
        // A card lower on the screen must lie nearer the viewer at each sample, not just at the
        // end. Cards with equal y may come in either order.
        for (size_t i = 1; i < order.size(); ++i) EXPECT_LE(order[i - 1]->y(), order[i]->y()) << "at " << t;
    }
    EXPECT_FALSE(page->turning());
    EXPECT_EQ(at(0), page->cards()[3]);
    EXPECT_TRUE(page->cards()[0]->glowing()) << "today's card keeps its glow at the side";
    EXPECT_FALSE(page->cards()[3]->glowing());
}

TEST_F(Carousel, ANewDateDuringATurnEndsIt) {
    today(27);
    build();
    page->tapCard(2);
    // Far enough into the two-step turn to have cards between places, but not at its end.
    advance(500);
    ASSERT_TRUE(page->turning());
    today(30);  // a Wednesday
    EXPECT_FALSE(page->turning());
    EXPECT_EQ(page->offset(), 4);
    EXPECT_EQ(page->selectedRow(), 3);
    expectPlaced();
    // Time for the dropped turn to have finished. If it still ran, it would pull the cards towards
    // its own target, offset 5.
    advance(1000);
    expectPlaced();
    EXPECT_TRUE(page->cards()[3]->glowing());
    EXPECT_FALSE(page->cards()[0]->glowing());
}

TEST_F(Carousel, TheTutorialTurnsToADayOnceBuilt) {
    // Looked up by the mediator's name but through the tutorial's interface. It is not ready until
    // the page is built.
    auto guideTarget = rt::find<GuideCardDays>(CharacterActiveMediator::NAME);
    ASSERT_TRUE(guideTarget);
    EXPECT_FALSE(guideTarget->guideReady());
    build();  // before any server date: Sunday in front, nothing glows
    EXPECT_EQ(page->offset(), 7);
    for (const auto& card : page->cards()) EXPECT_FALSE(card->glowing());
    EXPECT_TRUE(guideTarget->guideReady());
    // Takes effect without the clock moving: 7 - 5 = 2.
    guideTarget->setCardToDay(5);
    EXPECT_EQ(page->offset(), 2);
    EXPECT_EQ(at(0), page->cards()[5]);
    // Weekdays run from 0 to 6, so 9 is ignored and Friday stays in front.
    guideTarget->setCardToDay(9);
    EXPECT_EQ(page->offset(), 2) << "no such weekday";
}

TEST_F(Carousel, TheCardInFrontOpensItsEvent) {
    // An empty board means that no SHOW_UI may be sent, and closed means that text 7426 is
    // floated.
    struct Case {
        int32_t type;
        std::set<int> open;
        std::string board;
        std::string followUp;
        std::vector<Sent> sent;
        bool closed;
    };
    // Types 1 and 3 come twice, locked and unlocked. Type 4 only sends a request, type 5 sends two
    // in this order besides its board, and type 6 does nothing, not even float a text.
    const std::vector<Case> cases = {
        {1, {}, "", "", {}, true},
        {1, {BATTLEFIELD_INDEX}, "BattlefieldmMediator", "BATTLEFIELD_LIST_GET_ALL_S", {}, false},
        {2, {}, "ResourceBattleSignupMediator", "RESOURCEWAR_INIT_S", {}, false},
        {3, {}, "", "", {}, true},
        {3, {FREE_FOR_ALL_INDEX}, "MessFightSearchBoardMediator", "", {}, false},
        {4, {}, "", "", {{0x02A7, {}}}, false},
        {5, {}, "CorpsFightListMediator", "CORPS_BATTLE_VS_MAP_S", {{0x0232, {}}, {0x0231, {}}}, false},
        {6, {}, "", "", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        screens->clear();
        guide()->openStr = hud::openString(c.open);
        // Static, so it runs here before the page is built.
        CharacterActiveMediator::openEvent(c.type);
        EXPECT_EQ(requests(), c.sent);
        EXPECT_EQ(floated(), c.closed ? std::vector<std::string>{ClientText::get(7426)} : std::vector<std::string>{});
        const auto shown = screens->last(EventConst::SHOW_UI);
        ASSERT_EQ(shown.has_value(), !c.board.empty());
        if (!shown) continue;
        EXPECT_EQ(shown->uiConst->mediatorName, c.board);
        EXPECT_EQ(shown->event, c.followUp);
        if (c.type == 1) {
            EXPECT_EQ(shown->y, 22);
        }
    }

    // On any day: Wednesday's card (the free-for-all) opens on a Sunday.
    today(27);
    build();
    guide()->openStr = hud::openString({FREE_FOR_ALL_INDEX});
    // Row 3 must be in front before the tap, since a tap on a side card would turn the ring
    // instead of opening an event.
    page->setCardToDay(3);
    screens->clear();
    tapAt(*at(0));
    ASSERT_TRUE(screens->last(EventConst::SHOW_UI));
    EXPECT_EQ(screens->last(EventConst::SHOW_UI)->uiConst->mediatorName, "MessFightSearchBoardMediator");
    EXPECT_FALSE(page->turning());
}

}  // namespace
