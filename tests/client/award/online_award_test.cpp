// The pending system rewards over the wire: the store's one-per-type rule,
// the replies byte for byte (short bodies change nothing), the HUD button's
// state, the strip's layout and the claim through its alert.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameMvc/Mediator/award/OnlineGetAwardMediator.h"
#include "GameMvc/Proxy/award/OnlineAwardProxy.h"
#include "WireFixture.h"
#include "rt/core/Runtime.h"
#include "view/main/ActivityItem.h"

namespace {

using hud::Fields;
using hud::Sent;

constexpr uint16_t INIT = 459, ADD = 460, REMOVE = 461, DRAW = 462, REMAIN = 463;
constexpr int ONLINE_AWARD_INDEX = 6;  // open index of the pending-reward row

class OnlineAward : public hud::WireTest {
protected:
    void SetUp() override {
        WireTest::SetUp();
        showHud();
        enterGame(hud::openString({ONLINE_AWARD_INDEX}));
        enterCity();
        advance(20);
        proxy = rt::find<OnlineAwardProxy>();
        strip = rt::find<OnlineGetAwardMediator>();
        ASSERT_TRUE(proxy && strip) << "registered at start";
        requests();
    }
    void feed(uint16_t op, const Fields& body) {
        reply(op, body);
        advance(20);
    }
    static Fields init(const std::vector<std::pair<int, std::string>>& awards) {
        Fields f;
        f.intv(int32_t(awards.size()));
        for (const auto& [type, text] : awards) f.intv(type).str(text);
        return f;
    }
    std::vector<int32_t> types() const {
        std::vector<int32_t> out;
        for (const auto& a : proxy->list) out.push_back(a->type);
        return out;
    }
    bool buttonShown() const { return hud()->onlineAwardBtn && hud()->onlineAwardBtn->visible(); }
    std::shared_ptr<OnlineAwardProxy> proxy;
    std::shared_ptr<OnlineGetAwardMediator> strip;
};

TEST_F(OnlineAward, TheStoreHoldsOneRewardPerTypeAndNeverTypeEight) {
    feed(INIT, init({{3, "arena"}, {8, "dropped"}, {5, "five"}}));
    EXPECT_EQ(types(), (std::vector<int32_t>{3, 5}));
    EXPECT_TRUE(buttonShown());

    feed(ADD, Fields().intv(3).str("second"));
    feed(ADD, Fields().intv(8).str("never"));
    EXPECT_EQ(types(), (std::vector<int32_t>{3, 5}));
    EXPECT_EQ(proxy->getVO(3)->desc, "arena") << "the first text stays";

    feed(REMOVE, Fields().intv(7));
    EXPECT_EQ(types(), (std::vector<int32_t>{3, 5})) << "a type not held changes nothing";
    feed(REMOVE, Fields().intv(3));
    feed(REMOVE, Fields().intv(5));
    EXPECT_TRUE(proxy->list.empty());
    EXPECT_FALSE(buttonShown()) << "nothing pending";
}

TEST_F(OnlineAward, AShortBodyChangesNothing) {
    for (const Fields& body : {Fields().intv(2).intv(3).str("a").intv(5), Fields().intv(1).intv(4)}) {
        feed(INIT, body);
        EXPECT_TRUE(proxy->list.empty());
    }
    feed(ADD, Fields().intv(4));
    feed(REMAIN, Fields().intv(10).intv(20));
    EXPECT_TRUE(proxy->list.empty());
    EXPECT_FALSE(proxy->nextAwardTimes.has_value());
    feed(INIT, init({{4, "ok"}}));
    EXPECT_EQ(types(), (std::vector<int32_t>{4})) << "the reader goes on after the short bodies";
}

TEST_F(OnlineAward, CountdownsBecomeClientClockSeconds) {
    advance(5000);
    const int64_t now = rt::Runtime::get().getTimer() / 1000;
    feed(REMAIN, Fields().intv(60).intv(0).intv(3600));
    ASSERT_TRUE(proxy->nextAwardTimes.has_value());
    EXPECT_EQ(*proxy->nextAwardTimes, (std::vector<int64_t>{now + 60, now, now + 3600}));
}

TEST_F(OnlineAward, OutsideTheCityOrWithTheRowClosedTheButtonHides) {
    pushOpenLv(hud::openString({}));
    feed(INIT, init({{1, "one"}}));
    EXPECT_FALSE(buttonShown()) << "row 7 closed";
    pushOpenLv(hud::openString({ONLINE_AWARD_INDEX}));
    feed(ADD, Fields().intv(2).str("two"));
    EXPECT_TRUE(buttonShown());
}

TEST_F(OnlineAward, TheStripLaysOutOneButtonPerPendingReward) {
    struct Case {
        std::vector<int> pending;
        int width;                                  // the bar
        std::vector<std::pair<int, double>> shown;  // type, x
        bool visible;
    };
    const std::vector<Case> cases = {
        {{3, 8, 5}, 165, {{3, -83 + 13}, {5, -83 + 86}}, true},
        {{11}, 92, {{11, -46 + 13}}, true},
        {{12}, 92, {}, false},  // no button: widens the bar, shows nothing
        {{12, 1}, 165, {{1, -83 + 13}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        proxy->list.clear();
        strip->hide();
        std::vector<std::pair<int, std::string>> awards;
        for (int t : c.pending) awards.emplace_back(t, "r");
        feed(INIT, init(awards));
        strip->show();
        ASSERT_TRUE(strip->bar());
        EXPECT_DOUBLE_EQ(strip->bar()->width(), c.width);
        EXPECT_EQ(strip->viewComponent()->visible(), c.visible);
        int visibleButtons = 0;
        for (int t = 1; t <= OnlineGetAwardMediator::TYPES; ++t)
            if (strip->button(t) && strip->button(t)->visible()) ++visibleButtons;
        EXPECT_EQ(visibleButtons, int(c.shown.size()));
        for (const auto& [type, x] : c.shown) {
            ASSERT_TRUE(strip->button(type));
            EXPECT_TRUE(strip->button(type)->visible());
            EXPECT_DOUBLE_EQ(strip->button(type)->x(), x);
        }
    }
}

TEST_F(OnlineAward, AStripTapShowsTheTextAndItsYesClaims) {
    feed(INIT, init({{3, "arena reward"}, {5, "five"}}));
    strip->show();
    screens->notes.clear();
    tapAt(*strip->button(3));
    advance(20);
    const auto* note = screens->first(EventConst::SHOW_ALERT);
    ASSERT_TRUE(note);
    const AlertOptions* alert = note->body(EventConst::SHOW_ALERT);
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->desc, "arena reward");
    EXPECT_TRUE(alert->isMask);
    EXPECT_FALSE(alert->hasNoBtn);
    EXPECT_TRUE(requests().empty()) << "the tap alone claims nothing";
    alert->yesFun();
    advance(20);
    EXPECT_EQ(requests(), (std::vector<Sent>{{DRAW, Fields().intv(3)}}));
    EXPECT_EQ(types(), (std::vector<int32_t>{3, 5})) << "held until the server answers";

    feed(REMOVE, Fields().intv(3));
    EXPECT_FALSE(strip->button(3)->visible()) << "laid out again while shown";
    EXPECT_DOUBLE_EQ(strip->button(5)->x(), -46 + 13);

    screens->notes.clear();
    rt::MouseEvent click(rt::MouseEvent::CLICK);
    strip->button(3)->dispatchEvent(click);
    EXPECT_EQ(screens->count(EventConst::SHOW_ALERT), 0u) << "a removed reward's button does nothing";
}

}  // namespace
