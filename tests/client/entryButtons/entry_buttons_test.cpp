// The entry-button commands of the activity hall and the HUD: in the city
// each button follows its feature's open bit and state, elsewhere it hides
// and keeps its open flag; hall buttons ask for one grid layout unless a
// true body says the caller places the button.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "GameLogic/GameConst/EventConst/Activities.h"
#include "GameMvc/Mediator/exchangeExploit/ExchangeExploitBoardMediator.h"
#include "GameMvc/Mediator/main/TopMediator.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Proxy/ArmyGroup/CorpsInfoProxy.h"
#include "GameMvc/Proxy/FbScene/FBWorldBossProxy.h"
#include "GameMvc/Proxy/award/OnlineAwardProxy.h"
#include "GameMvc/Proxy/gift/GiftProxy.h"
#include "GameMvc/Proxy/jackal/JackalProxy.h"
#include "GameMvc/Proxy/junk/JunkProxy.h"
#include "GameMvc/Proxy/resourceBattle/ResourceBattleProxy.h"
#include "HudFixture.h"
#include "view/main/ActivityItem.h"

namespace hud {
namespace {

// Looks the proxy up first and registers a new one only when none is found, so repeated calls
// share one instance. The assignment sits inside the registering call, so the pointer returned is
// the very object that was registered, and a test's edits land where a command looking the proxy
// up will read them.
template <class P>
std::shared_ptr<P> proxy() {
    auto p = rt::find<P>();
    if (!p) rt::Facade::getInstance().registerProxy(p = std::make_shared<P>());
    return p;
}

// The same find-or-register step for mediators. The exploit exchange row needs it, because its
// state is kept on a mediator rather than on a proxy.
template <class M>
std::shared_ptr<M> mediator() {
    auto m = rt::find<M>();
    if (!m) rt::Facade::getInstance().registerMediator(m = std::make_shared<M>());
    return m;
}

// Three values, because a note sent with no body and one sent with false are separate inputs: None
// leaves the body out, the other two send a bool.
enum class Body { None, True, False };

// Sends a note the way a row asks. For a note declared without a body the row's choice is ignored,
// so None, True and False all send the same thing.
template <class B>
void sendNote(const rt::Note<B>& note, Body body) {
    auto& f = rt::Facade::getInstance();
    // Has to be a compile-time branch: the bool sends below are then not instantiated for a note
    // whose body type is void.
    if constexpr (std::is_void_v<B>) {
        f.send(note);
    } else {
        if (body == Body::None) f.sendWithoutBody(note);
        else f.send(note, body == Body::True);
    }
}

// One command: its button, how it is sent, and how a case's state number
// becomes the feature's state.
struct Command {
    // A getter rather than a stored pointer: the table is built once and outlives each test's HUD,
    // so the button must be looked up again whenever a row runs.
    std::function<ActivityItemPtr()> button;
    std::function<void(Body)> send;
    // The number's meaning belongs to the command: a count for the junk yard, a yes/no for the
    // world boss, a bit mask for the resource battle.
    std::function<void(int)> state;
    bool hall;
};

// Takes a pointer to member so that one helper serves every hall button. The mediator is
// dereferenced straight away, so it must already be registered when this is called.
ActivityItemPtr hallButton(ActivityItemPtr TopMediator::*field) { return (*rt::find<TopMediator>()).*field; }
ActivityItemPtr hudButton(ActivityItemPtr MainUIMediator::*field) { return (*rt::find<MainUIMediator>()).*field; }
// For commands whose rows vary only the place, the open bits or the body; those rows pass 0.
void noState(int) {}

// Resource battle states: bit 1 in a corps, bit 2 the war runs, bit 4 a site reward waits.
void resourceBattleState(int s) {
    // Every bit writes its field both ways, since the proxies keep their values from row to row.
    // State 5 is 1 + 4: a corps exists, the war is off and a reward waits. State 2 is the war
    // running with no corps, so vo must go back to null.
    proxy<CorpsInfoProxy>()->vo = (s & 1) ? std::make_shared<CorpsInfoProxy::Corps>() : nullptr;
    proxy<ResourceBattleProxy>()->isStarted = (s & 2) != 0;
    proxy<ResourceBattleProxy>()->hasAward = (s & 4) != 0;
}

// Welfare states: 0 nothing left to take, 1 a recharge tier to claim.
void welfareState(int s) {
    auto gifts = proxy<GiftProxy>();
    gifts->actiivtieListModel = nullptr;
    gifts->giftListModel = nullptr;
    // Marks every tier as taken before one is reopened below. In the other order this loop would
    // overwrite the claimable tier, and state 1 would look the same as state 0.
    for (const auto& tier : gifts->rechargeGifts().items()) tier->state = GiftProxy::RECHARGE_HAS_GET;
    if (s == 1) gifts->rechargeGifts().items().front()->state = 1;
}

// The keys are the names the rows use; at() throws on a misspelt one instead of quietly adding an
// empty command. Two entries share the activity center button but send different notes, so the dot
// can be tested apart from the visibility.
const std::map<std::string, Command>& commands() {
    static const std::map<std::string, Command> all = {
        {"life island",
         {[] { return hallButton(&TopMediator::lifeIslandBtn); },
          [](Body b) { sendNote(EventConst::UPDATA_LIFE_ISLAND_BTN_STATE, b); }, noState, true}},
        {"world boss",
         {[] { return hallButton(&TopMediator::worldBossBtn); },
          [](Body b) { sendNote(EventConst::UPDATE_WORLD_BOSS_BTN_STATE, b); },
          [](int s) { proxy<FBWorldBossProxy>()->worldBossBtnEnabled = s != 0; }, true}},
        {"resource battle",
         {[] { return hallButton(&TopMediator::resourceBattleBtn); },
          [](Body b) { sendNote(EventConst::UPDATE_RES_BATTLE_STATE, b); }, resourceBattleState, true}},
        {"arena",
         {[] { return hallButton(&TopMediator::challengeBtn); },
          [](Body b) { sendNote(EventConst::UPDATA_CHALLENGE_BTN_STATE, b); }, noState, true}},
        {"fortress",
         {[] { return hallButton(&TopMediator::jackalBtn); },
          [](Body b) { sendNote(EventConst::UPDATE_JACKAL_BTN_STATE, b); },
          [](int s) { proxy<JackalProxy>()->isHideIcon = s != 0; }, true}},
        {"junk yard",
         {[] { return hallButton(&TopMediator::junkBtn); },
          [](Body b) { sendNote(EventConst::UPDATE_JUNK_BTN_STATE, b); },
          [](int s) { proxy<JunkProxy>()->leftCount = s; }, true}},
        {"kill action",
         {[] { return hallButton(&TopMediator::killActionBtn); },
          [](Body b) { sendNote(EventConst::UPDATE_KILL_ACTION_BTN_STATE, b); }, noState, true}},
        {"exploit exchange",
         {[] { return hallButton(&TopMediator::exchangeExploitBtn); },
          [](Body b) { sendNote(EventConst::EXCHANGE_EXPLOIT_BTN_STATE_EVENT, b); },
          [](int s) {
              // The whole count goes into the first of the three numbers, so state 0 gives all
              // zeros, which is the used-up row.
              mediator<ExchangeExploitBoardMediator>()->lastCount = {s, 0, 0};
          },
          true}},
        {"pending rewards",
         {[] { return hudButton(&MainUIMediator::onlineAwardBtn); },
          [](Body b) { sendNote(EventConst::UPDATE_GET_AWARD_BTN_STATE, b); },
          [](int s) {
              auto p = proxy<OnlineAwardProxy>();
              // Cleared first so that the list holds exactly s entries whatever the row before
              // left. State 1 gives a single entry whose first value is 3; state 0 leaves the list
              // empty.
              p->list.clear();
              for (int i = 0; i < s; ++i) p->list.push_back(std::make_shared<AwardVO>(AwardVO{3 + i, "reward"}));
          },
          false}},
        {"activity center",
         {[] { return hudButton(&MainUIMediator::wonderfulActivityBtn); },
          [](Body b) { sendNote(EventConst::UPDATE_WONDERFUL_ACTIVITY_BTN_STATE, b); }, noState, false}},
        {"activity-center dot",
         {[] { return hudButton(&MainUIMediator::wonderfulActivityBtn); },
          [](Body b) { sendNote(EventConst::WONDERFUL_ACTIVITY_AWARD_EFFECT_UPDATA, b); }, noState, false}},
        {"welfare",
         {[] { return hudButton(&MainUIMediator::openWelfareBtn); },
          [](Body b) { sendNote(EventConst::UPDATE_OPENWELFARE_BTN_STATE, b); }, welfareState, false}},
    };
    return all;
}

// Shows the HUD before each test, then offers the two things the rows need: moving in or out of
// the city, and telling whether an action led to a hall layout.
class EntryButtons : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        showHud();
    }
    void inCity(bool city) {
        // Removed in both cases, so no row inherits the place of the one before; a city row then
        // enters afresh.
        rt::Facade::getInstance().removeMediator(CityMediator::NAME);
        if (city) enterCity();
    }
    // Whether the hall laid its grid out in the next frame.
    bool laidOutNextFrame(const std::function<void()>& act) {
        auto hall = rt::find<TopMediator>();
        // Lets any layout still pending from earlier steps run before the hook is set, otherwise
        // it would be credited to act.
        advance(100);
        bool laidOut = false;
        hall->onNextLayout([&] { laidOut = true; });
        act();
        advance(100);
        // The hook writes to a local variable by reference, so it must be cleared before returning
        // or a later layout would write to a dead variable.
        hall->onNextLayout({});
        return laidOut;
    }
};

}  // namespace

// All rows run on one HUD, so each sets the open bits, the place, the feature state and the
// button's starting look before it sends. The starting values often differ from the expected ones,
// which shows that the command itself made the change.
TEST_F(EntryButtons, EachCommandFollowsTheCityTheOpenBitAndTheFeatureState) {
    // Open indexes: life island 40, world boss 20, arena 17, fortress 27,
    // junk yard 36, kill action 30, exploit exchange 57, the pending rewards
    // and the activity center 6, welfare 53 (its recharge tab too), the
    // welfare activity tab 52.
    const std::set<int> all = {6, 17, 20, 27, 30, 36, 40, 52, 53, 57};
    const std::set<int> none = {};
    struct Case {
        const char* command;
        const char* what;
        bool city;
        std::set<int> open;
        int state;
        Body body;
        bool startVisible, startOpen;
        bool visible;
        // An empty value means the row makes no claim: the check then compares the button with
        // itself. isOpen is the exception, as an empty one there would mean unchanged from
        // startOpen.
        std::optional<bool> isOpen, expect, dot, grey, laidOut;
    };
    const std::optional<bool> any;
    // The open flag and the visibility are separate results. The closed world boss starts with the
    // flag off and ends hidden with it on, because its state is 1. Layout is expected for hall
    // rows unless the body is True; a False body still asks for one. Welfare departs from the
    // usual rule outside the city: with a tier to claim the button stays and loses its dot, with
    // nothing left its flag is cleared.
    const Case cases[] = {
        {"life island", "open", true, all, 0, Body::None, false, false, true, true, any, any, any, true},
        {"life island", "closed", true, none, 0, Body::None, true, true, false, false, any, any, any, true},
        {"life island", "outside the city", false, all, 0, Body::None, true, true, false, true, any, any, any, true},
        {"arena", "open", true, all, 0, Body::None, false, false, true, true, any, any, any, true},
        {"arena", "outside the city", false, all, 0, Body::None, true, true, false, true, any, any, any, true},
        {"kill action", "open", true, all, 0, Body::None, false, false, true, true, any, any, any, true},
        {"kill action", "closed", true, none, 0, Body::None, true, true, false, false, any, any, any, true},
        {"world boss", "running", true, all, 1, Body::None, false, false, true, true, true, true, false, true},
        {"world boss", "open, not running: grey, no dot", true, all, 0, Body::False, false, true, true, false, false,
         false, true, true},
        {"world boss", "closed", true, none, 1, Body::None, true, false, false, true, any, any, any, true},
        {"world boss", "placed by the caller", true, all, 1, Body::True, false, false, true, true, true, true, false,
         false},
        {"world boss", "outside the city", false, all, 1, Body::None, true, true, false, true, any, any, any, true},
        {"resource battle", "no corps", true, all, 2, Body::None, true, false, false, true, any, any, any, true},
        {"resource battle", "a corps, the war runs", true, all, 3, Body::None, false, false, true, true, true, true,
         false, true},
        {"resource battle", "a corps, a reward waits", true, all, 5, Body::None, false, false, true, true, false, false,
         false, true},
        {"resource battle", "a corps, nothing on", true, all, 1, Body::None, false, true, true, false, false, false,
         true, true},
        {"resource battle", "the war starts, placed by the caller", true, all, 3, Body::True, false, false, true, true,
         true, true, false, false},
        {"resource battle", "outside the city", false, all, 3, Body::None, true, true, false, true, any, any, any,
         true},
        {"fortress", "open, shown", true, all, 0, Body::None, false, false, true, true, any, any, any, true},
        {"fortress", "hidden by the server", true, all, 1, Body::None, true, true, false, false, any, any, any, true},
        {"fortress", "closed", true, none, 0, Body::None, true, true, false, false, any, any, any, true},
        {"fortress", "the VIP reply slides it in", true, all, 0, Body::True, false, false, true, true, any, any, any,
         false},
        {"fortress", "outside the city", false, all, 0, Body::None, true, true, false, true, any, any, any, true},
        {"junk yard", "three games left", true, all, 3, Body::None, false, false, true, true, true, true, any, true},
        {"junk yard", "none left", true, all, 0, Body::None, true, true, false, false, false, false, any, true},
        {"junk yard", "closed", true, none, 3, Body::None, true, true, false, false, any, any, any, true},
        {"junk yard", "outside the city", false, all, 3, Body::None, true, true, false, true, any, any, any, true},
        {"exploit exchange", "exchanges left", true, all, 2, Body::None, false, false, true, true, any, any, any, true},
        {"exploit exchange", "used up: stays on screen, not open", true, all, 0, Body::None, true, true, true, false,
         any, any, any, true},
        {"exploit exchange", "the caller slides it in", true, all, 2, Body::True, false, false, true, true, any, any,
         any, false},
        {"exploit exchange", "outside the city", false, all, 2, Body::None, true, true, false, true, any, any, any,
         true},
        {"pending rewards", "one pending", true, all, 1, Body::None, false, false, true, true, any, any, any, false},
        {"pending rewards", "open, none pending", true, all, 0, Body::None, true, true, false, false, any, any, any,
         false},
        {"pending rewards", "closed", true, none, 1, Body::None, true, true, false, false, any, any, any, false},
        {"pending rewards", "outside the city", false, all, 1, Body::None, true, true, false, true, any, any, any,
         false},
        {"activity center", "open", true, all, 0, Body::None, false, false, true, true, any, any, any, false},
        {"activity center", "closed", true, none, 0, Body::None, true, true, false, false, any, any, any, false},
        {"activity center", "outside the city", false, all, 0, Body::None, true, true, false, true, any, any, any,
         false},
        {"activity-center dot", "never built: on with nothing to take", true, none, 0, Body::None, true, true, true,
         true, any, true, any, false},
        {"activity-center dot", "outside the city too", false, none, 0, Body::None, false, true, false, true, any, true,
         any, false},
        {"welfare", "a recharge tier to claim", true, all, 1, Body::None, false, false, true, true, any, true, any,
         false},
        {"welfare", "its feature closed", true, {52}, 1, Body::None, true, true, false, false, any, any, any, false},
        {"welfare", "nothing left: gone for good", true, all, 0, Body::None, true, true, false, false, any, any, any,
         false},
        {"welfare", "nothing left, outside the city", false, all, 0, Body::None, true, true, false, false, any, any,
         any, false},
        {"welfare", "outside the city: only the dot goes", false, all, 1, Body::None, true, true, true, true, any,
         false, any, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + ": " + c.what);
        const Command& command = commands().at(c.command);
        guide()->openStr = openString(c.open);
        inCity(c.city);
        command.state(c.state);
        auto button = command.button();
        // The lines below dereference the button, so a missing one ends the whole test rather than
        // just this row.
        ASSERT_TRUE(button);
        // Set after the place and the state, so that whatever those steps did to the button is
        // overwritten before the command is sent.
        button->setVisible(c.startVisible);
        button->isOpen = c.startOpen;
        // Starts the dot at the opposite of what the row expects, so an untouched dot fails. A row
        // expecting true starts with it off.
        button->setWarn(!c.dot.value_or(false));
        // The same reversal for grey: a row expecting grey starts ungreyed, and one expecting
        // false starts grey.
        if (c.grey) button->setUnGray(*c.grey);
        const bool laidOut = laidOutNextFrame([&] { command.send(c.body); });
        EXPECT_EQ(button->visible(), c.visible);
        EXPECT_EQ(button->isOpen, c.isOpen.value_or(c.startOpen));
        EXPECT_EQ(button->isExpect, c.expect.value_or(button->isExpect));
        EXPECT_EQ(button->dotVisible(), c.dot.value_or(button->dotVisible()));
        // Grey is read from the button's filters: having any counts as grey, having none as
        // normal.
        EXPECT_EQ(!button->filters().empty(), c.grey.value_or(!button->filters().empty()));
        EXPECT_EQ(laidOut, c.laidOut.value_or(laidOut));
    }
}

TEST_F(EntryButtons, TheHallLaysOutOnceHoweverManyButtonsAsk) {
    // Exactly the open indexes of the six hall commands sent below.
    guide()->openStr = openString({17, 20, 27, 30, 36, 40});
    inCity(true);
    auto hall = rt::find<TopMediator>();
    advance(100);
    int layouts = 0;
    // Puts itself back after each layout, so a second one would be counted too. It needs a named
    // std::function type because the lambda refers to itself.
    std::function<void()> count = [&] {
        ++layouts;
        hall->onNextLayout(count);
    };
    hall->onNextLayout(count);
    // All six go out with no frame between them, so their requests should merge into a single
    // layout.
    for (const char* name : {"life island", "arena", "kill action", "junk yard", "fortress", "world boss"})
        commands().at(name).send(Body::None);
    advance(100);
    // A further step gives a late or repeated layout the chance to show up in the count.
    advance(100);
    // Cleared because the hook refers to locals of this test.
    hall->onNextLayout({});
    EXPECT_EQ(layouts, 1);
    EXPECT_TRUE(hall->challengeBtn->visible());
    // Merging the requests must still leave a button fully opaque, not merely visible.
    EXPECT_DOUBLE_EQ(hall->challengeBtn->alpha(), 1.0);
}

}  // namespace hud
