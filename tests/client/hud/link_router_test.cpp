// The feature links ("OPEN_SECRETARY_OPENUI_CMD") in the client as far as
// the HUD: what each link opens or sends while its gate is open, and which
// floating text a closed gate shows.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ActiveScene.h"
#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Development.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Unhandled.h"
#include "GameLogic/GameConst/GameConst.boards/Corps.h"
#include "GameLogic/GameConst/GameConst.boards/Development.h"
#include "GameLogic/GameConst/GameConst.boards/Generals.h"
#include "GameLogic/GameConst/GameConst.boards/Teams.h"
#include "GameLogic/GameConst/GameConst.boards/WorldMap.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Corps.h"
#include "GameLogic/GameConst/packet_ops/Development.h"
#include "GameLogic/GameConst/packet_ops/EventModes.h"
#include "GameLogic/GameConst/packet_ops/Teams.h"
#include "GameMvc/Command/Secretary/SecretaryOpenPushUICmd.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Proxy/ArmyGroup/CorpsInfoProxy.h"
#include "GameMvc/Proxy/Vip/VipProxy.h"
#include "GameMvc/Proxy/newScene/ArmyJunkProxy.h"
#include "HudFixture.h"
#include "WireFixture.h"
#include "rt/platform/HeadlessPlatform.h"
#include "sdk/ServerInfoUtils.h"
#include "xmlUtils/InfoXmlUtild.h"

namespace hud {
namespace {

using Cmd = SecretaryOpenPushUICmd;

// Fixture that sends a link into the running HUD and reads back what came out. link() posts the
// notification, the command checks its gate, and heard keeps the notes that follow. Tests set the
// gates with openOnly() and joinCorps() first, since a gate is judged when the link arrives.
class LinkRouterTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // Only the names listed here are recorded, so an empty log proves silence for these notes
        // alone. A link that answers with another note needs its name added here before a test can
        // see it.
        heard = std::make_shared<NoteLog>(
            std::vector<std::string>{EventConst::SHOW_UI, EventConst::SYSTEM_MESSAGE_ADD, EventConst::SHOW_ALERT,
                                     PacketConst::FORTRESS_OPENL_PANEL_S, PacketConst::PUB_OPEN_PANEL_S,
                                     PacketConst::CORPSGATHER_JOIN_S, PacketConst::CORPS_BATTLE_SIGNED_LIST_S,
                                     PacketConst::CORPS_BATTLE_PEROID_S, PacketConst::GO_TO_CORPS_BASE_S,
                                     EventConst::GIRL_OPEN_GIFT_VIEW, EventConst::GRIL_BTN_CLCK},
            "LinkRouterHeard");
        rt::Facade::getInstance().registerMediator(heard);
        rt::Platform::install(&platform);
        // The stores the gates read, where their features do not register them yet.
        ensure<CorpsInfoProxy>();
        // The room and corps tests write to these stores directly through rt::find, so they must
        // exist before any test body runs.
        ensure<ArmyJunkProxy>();
        ensure<VipProxy>();
    }
    template <class P>
    static void ensure() {
        // Registers only when the lookup finds nothing, so a store the HUD setup already put in
        // place keeps its instance and state.
        if (!rt::find<P>()) rt::Facade::getInstance().registerProxy(std::make_shared<P>());
    }
    void TearDown() override {
        // The installed pointer refers to a member of this fixture, so it is withdrawn before the
        // fixture is destroyed.
        rt::Platform::install(nullptr);
        // The address is static and would otherwise carry over into the next test, where link 36
        // expects it unset at first.
        ServerInfoUtils::loginClientURL.clear();
        HudTest::TearDown();
    }
    // The feature-open string with exactly these open indexes.
    void openOnly(std::initializer_list<uint32_t> indexes) {
        // Ninety characters, one per feature, so an index must stay below 90; a larger one would
        // write past the string. The whole string is replaced, so a second call closes whatever
        // the first one opened.
        std::string s(90, '0');
        for (uint32_t i : indexes) s[i] = '1';
        guide()->openStr = s;
    }
    void link(OpenUiLink body) { send(EventConst::OPEN_SECRETARY_OPENUI_CMD, std::move(body)); }
    std::vector<std::string> messages() const { return heard->bodies(EventConst::SYSTEM_MESSAGE_ADD); }
    std::vector<UIConstWrapper> shown() const { return heard->bodies(EventConst::SHOW_UI); }
    // Puts a fresh corps with only its level set into the store. The ASSERT leaves just this
    // helper when the store is missing, not the calling test.
    void joinCorps(int32_t level) {
        auto corps = rt::find<CorpsInfoProxy>();
        ASSERT_TRUE(corps);
        corps->vo = std::make_shared<CorpsInfoProxy::Corps>();
        corps->vo->level = level;
    }

    // The height of 480 enters the expected board position below, so changing the screen size
    // changes that number too.
    rt::HeadlessPlatform platform{800, 480};
    std::shared_ptr<NoteLog> heard;
};

TEST(LinkRouterRules, ElementsAndClosedTexts) {
    // Elements may be numbers or strings, and the reader accepts both. Text that does not parse,
    // an empty string and an index past the end all read as 0, so a broken link turns into kind 0
    // or link id 0.
    const OpenUiLink body{2, std::string("17"), std::string("x7"), std::string(""), std::string("-3")};
    EXPECT_EQ(Cmd::element(body, 0), 2);
    EXPECT_EQ(Cmd::element(body, 1), 17);
    EXPECT_EQ(Cmd::element(body, 2), 0);  // not a number
    EXPECT_EQ(Cmd::element(body, 3), 0);
    EXPECT_EQ(Cmd::element(body, 4), -3);
    EXPECT_EQ(Cmd::element(body, 9), 0);  // missing
    struct Case {
        int32_t id;
        uint32_t text;
    };
    // The expected ids amount to 220 followed by the link id padded to two digits: 1 gives 22001,
    // 37 gives 22037, 100 gives 220100 rather than 22100. Ids that already are full text ids, such
    // as 22202, come back unchanged, which lets a gate name a text of its own.
    for (const Case c :
         {Case{0, 22000}, Case{1, 22001}, Case{9, 22009}, Case{10, 22010}, Case{37, 22037}, Case{99, 22099},
          Case{100, 220100}, Case{101, 220101}, Case{22202, 22202}, Case{22201, 22201}, Case{150, 220150}})
        EXPECT_EQ(Cmd::closedText(c.id), c.text) << c.id;
}

TEST(LinkRouterRules, RouteTableRows) {
    // Every board row names a descriptor; the tabs and the centring are the
    // ones players reach from chat.
    std::set<int32_t> ids;
    for (const auto& r : Cmd::routeTable()) {
        EXPECT_TRUE(r.board) << r.linkId;
        // insert reports false for an id seen before. Ids must be unique because a lookup that
        // stops at the first match, like the one below, would never reach a second row.
        EXPECT_TRUE(ids.insert(r.linkId).second) << "twice: " << r.linkId;
    }
    // Returns a copy of the first matching row, or a default row for an unknown id, so the checks
    // below compare fields without testing for a missing row.
    auto row = [](int32_t id) {
        for (const auto& r : Cmd::routeTable())
            if (r.linkId == id) return r;
        return Cmd::BoardRoute{};
    };
    EXPECT_EQ(row(12).board, &GameConst::HOMETOWN_CONST);
    EXPECT_EQ(row(12).yOffset, 445);
    EXPECT_EQ(row(16).tab, 0);
    EXPECT_EQ(row(41).board, &GameConst::COPY_CONST);
    EXPECT_EQ(row(41).tab, 1);
    EXPECT_EQ(row(41).yOffset, 461);
    EXPECT_EQ(row(11).tabEvent, nullptr);
    EXPECT_EQ(row(100).tabEvent, nullptr);
}

TEST_F(LinkRouterTest, OpenGateOpensTheBoardOnItsTab) {
    // Index 7 is the gate of link 1. The link id comes as a string here and as a number in the
    // second half, and both must route.
    openOnly({7});
    link({2, std::string("1")});
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].uiConst, &GameConst::TECHNOLOGY_CONST);
    EXPECT_EQ(shown()[0].event, std::string(EventConst::TECHNOLOGY_TABBAR_SELECTEDINDEX.name));
    ASSERT_TRUE(shown()[0].param);
    // The tab travels as the parameter of the event named in the wrapper; 0 selects the first tab.
    EXPECT_EQ(*shown()[0].param->as<int32_t>(), 0);
    EXPECT_TRUE(messages().empty());

    // Kind 1 routes the same; y is (480 - 445) >> 1.
    openOnly({26});
    link({1, 12});
    ASSERT_EQ(shown().size(), 2u);
    EXPECT_EQ(shown()[1].uiConst, &GameConst::HOMETOWN_CONST);
    // 480 - 445 is 35, and the shift drops the half, so the board sits at 17 and not 17.5. The
    // index is 1 because the log still holds the first board.
    EXPECT_EQ(shown()[1].y, 17.0);
}

TEST_F(LinkRouterTest, ClosedGatesShowTheirText) {
    struct Case {
        OpenUiLink body;
        std::vector<uint32_t> texts;  // the floating texts, none when open or ignored
    };
    // All indexes are closed, so a case without a text is either ignored by its kind or not gated
    // by this string.
    openOnly({});
    const std::vector<Case> cases{
        {{2, 1}, {22001}},
        {{2, 37}, {22037}},
        {{2, 100}, {220100}},
        {{2, 0}, {22000}},            // one field after "openUI|": link id 0
        {{2, 43}, {22043}},           // outside the table: row 0, open index 1
        {{3, 1}, {}},                 // help links do nothing
        {{std::string("x"), 1}, {}},  // kind 0
        {{2, 15}, {}},                // the stamina link has no gate (the alert below)
    };
    for (const auto& c : cases) {
        // Each case must be judged on its own notes, otherwise the texts of earlier cases would
        // pile up in the comparison.
        heard->notes.clear();
        link(c.body);
        std::vector<std::string> want;
        // The expected wording comes from the same client text table, so the test pins the text id
        // and not the words.
        for (uint32_t t : c.texts) want.push_back(InfoXmlUtild::getClientInfo(t));
        EXPECT_EQ(messages(), want) << Cmd::element(c.body, 1);
        EXPECT_TRUE(shown().empty());
    }
}

TEST_F(LinkRouterTest, GatesShareTheirFeatureOpenRows) {
    // 11 with 7, 27 with 24, 34 and 35 apart; 39 to 41 by open index 0; 37
    // opens nothing.
    struct Case {
        int32_t id;
        uint32_t openIndex;
    };
    for (const Case c : {Case{11, 19}, Case{7, 19}, Case{27, 36}, Case{24, 36}, Case{34, 31}, Case{35, 18}, Case{39, 0},
                         Case{40, 0}, Case{41, 0}, Case{37, 59}, Case{98, 1}, Case{101, 1}}) {
        // With a single index open, an Open result shows that this index alone is enough for the
        // link.
        openOnly({c.openIndex});
        EXPECT_EQ(Cmd::gate(c.id).state, Cmd::Gate::State::Open) << c.id;
        openOnly({});
        // Rows on index 0 are checked in their open state only; for the others, clearing that one
        // index must close the gate.
        if (c.openIndex != 0) {
            EXPECT_EQ(Cmd::gate(c.id).state, Cmd::Gate::State::Closed) << c.id;
        }
    }
    // An open gate without an action: link 37 passes, so neither a board nor a closed text
    // appears.
    openOnly({59});
    link({2, 37});
    EXPECT_TRUE(shown().empty());
    EXPECT_TRUE(messages().empty());
    // An empty string closes everything but the special gates.
    guide()->openStr.clear();
    EXPECT_EQ(Cmd::gate(1).state, Cmd::Gate::State::Closed);
    EXPECT_EQ(Cmd::gate(15).state, Cmd::Gate::State::Open);
}

TEST_F(LinkRouterTest, CorpsGatesAndTheRoom) {
    struct Case {
        int32_t id;
        int32_t corpsLevel;  // -1: no corps
        bool gathering;
        std::optional<uint32_t> text;  // none: open
    };
    // The feature string stays closed throughout, so the Open cases prove that these three gates
    // depend on the corps and the gathering instead.
    openOnly({});
    const std::vector<Case> cases{
        {20, -1, true, 22202},  {20, 2, true, 22020},         {20, 3, false, 22203},        {20, 3, true, std::nullopt},
        {25, -1, false, 22201}, {25, 3, false, 22025},        {25, 4, false, std::nullopt}, {26, -1, false, 22205},
        {26, 4, false, 22026},  {26, 5, false, std::nullopt},
    };
    // The table pins the lowest levels: 3 for link 20, 4 for link 25, 5 for link 26. No corps at
    // all has its own text, ahead of the level text. Link 20 also needs the gathering to be open:
    // level 3 without it gives 22203.
    for (const auto& c : cases) {
        auto corps = rt::find<CorpsInfoProxy>();
        // Drops the corps of the previous case, so that -1 really means none.
        corps->vo.reset();
        if (c.corpsLevel >= 0) joinCorps(c.corpsLevel);
        rt::find<ArmyJunkProxy>()->isOpen = c.gathering;
        const auto g = Cmd::gate(c.id);
        if (c.text) {
            EXPECT_EQ(g.state, Cmd::Gate::State::Closed) << c.id << " at " << c.corpsLevel;
            // closedText brings the gate's id to its final form, so link 20 at level 2 ends at
            // 22020 and without a corps at 22202.
            EXPECT_EQ(Cmd::closedText(g.textId), *c.text) << c.id << " at " << c.corpsLevel;
        } else {
            EXPECT_EQ(g.state, Cmd::Gate::State::Open) << c.id << " at " << c.corpsLevel;
        }
    }

    // Open: the gathering's request; the corps battle's board, then its two lists.
    rt::find<ArmyJunkProxy>()->isOpen = true;
    heard->notes.clear();
    link({2, 20});
    link({2, 25});
    // The order matters here: the board is announced before its two list requests go out.
    EXPECT_EQ(heard->order(),
              (std::vector<std::string>{PacketConst::CORPSGATHER_JOIN_S, EventConst::SHOW_UI,
                                        PacketConst::CORPS_BATTLE_SIGNED_LIST_S, PacketConst::CORPS_BATTLE_PEROID_S}));
    EXPECT_EQ(shown()[0].uiConst, &GameConst::CORPS_FIGHT_LIST_CONST);
    EXPECT_EQ(shown()[0].event, std::string(PacketConst::CORPS_BATTLE_VS_MAP_S.name));

    // Inside a dungeon room the special links say nothing at all.
    rt::Facade::getInstance().removeMediator(FbSceneMediator::NAME);
    rt::Facade::getInstance().registerMediator(std::make_shared<ActiveScene<FbSceneMediator>>());
    // Without a corps these gates would normally answer with a text, so silence shows that being
    // in the room is decided before any text is sent. It covers the stamina alert too, since
    // SHOW_ALERT is recorded.
    rt::find<CorpsInfoProxy>()->vo.reset();
    heard->notes.clear();
    for (int32_t id : {15, 20, 25, 26}) link({2, id});
    EXPECT_TRUE(heard->notes.empty());
}

TEST_F(LinkRouterTest, ActionsBesideBoards) {
    openOnly({1, 6, 12, 15, 20, 24, 27});
    // First recharge: the board until its award is taken, then text 3905.
    link({2, 3});
    rt::find<VipProxy>()->hasGainFirstRechargAward = true;
    link({2, 3});
    // Still one board after two links: once the flag is set, the second link sends the text in
    // place of the board.
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(messages(), std::vector<std::string>{InfoXmlUtild::getClientInfo(Cmd::TEXT_FIRST_RECHARGE_TAKEN)});

    // The world boss only from the city outside a fight.
    link({2, 21});
    rt::Facade::getInstance().removeMediator(CityMediator::NAME);  // the registered, inactive city
    rt::Facade::getInstance().registerMediator(std::make_shared<ActiveScene<CityMediator>>());
    heard->notes.clear();
    link({2, 21});
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].event, "ENTER_WORLDBOSS_FB_S");
    // The same active city now reports a fight, and the link that just opened the boss answers
    // with the text.
    rt::find<CityMediator>()->setSceneInFight(true);
    link({2, 21});
    EXPECT_EQ(messages(), std::vector<std::string>{InfoXmlUtild::getClientInfo(Cmd::TEXT_WORLD_BOSS_ELSEWHERE)});

    heard->notes.clear();
    link({2, 13});
    link({2, 17});
    link({2, 43});
    link({2, 101});
    // Four links leave five notes, so at least one of them sends more than one. SHOW_UI is not
    // among them: these links act through their own events and requests.
    EXPECT_EQ(heard->order(), (std::vector<std::string>{PacketConst::FORTRESS_OPENL_PANEL_S,
                                                        PacketConst::PUB_OPEN_PANEL_S, EventConst::GIRL_OPEN_GIFT_VIEW,
                                                        EventConst::GRIL_BTN_CLCK, PacketConst::GO_TO_CORPS_BASE_S}));
}

TEST_F(LinkRouterTest, StaminaAlert) {
    // No feature string is set here, because link 15 does not consult it.
    link({2, 15});
    const auto alerts = heard->bodies(EventConst::SHOW_ALERT);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_TRUE(alerts[0].isMask);
    EXPECT_TRUE(alerts[0].hasNoBtn);
    // The key is built from the ninth entry of the index table and ties the alert to its own
    // choice for today.
    EXPECT_EQ(alerts[0].targetBtn, AlertOptions::TodayKey(GameConst::ALERT_NOT_POINT_INDEX[8]));
    // Both placeholders must be gone, which shows that the values were filled into the
    // description.
    EXPECT_EQ(alerts[0].desc.find("{p0}"), std::string::npos);
    EXPECT_EQ(alerts[0].desc.find("{p1}"), std::string::npos);
    EXPECT_TRUE(alerts[0].yesFun);
}

TEST_F(LinkRouterTest, WebLinksGoToThePlatformBrowser) {
    openOnly({});  // no gate applies
    struct Case {
        OpenUiLink body;
        bool opens;
    };
    // Kind 4 carries an address as its second element, and the kind itself may be text. Each body
    // leads to exactly one openURL call, even one without an address; rt::isOpenableUrl then tells
    // the http and https addresses from the file path, the bare host and the missing one.
    for (const auto& c : std::vector<Case>{{{4, std::string("https://forum.example/a?b=1")}, true},
                                           {{std::string("4"), std::string("http://forum.example/")}, true},
                                           {{4, std::string("file:///etc/passwd")}, false},
                                           {{4, std::string("forum.example")}, false},
                                           {{4}, false}}) {
        platform.clearCalls();
        link(c.body);
        ASSERT_EQ(platform.calls().size(), 1u);
        EXPECT_EQ(platform.calls()[0].name, "openURL");
        EXPECT_EQ(rt::isOpenableUrl(platform.calls()[0].arg), c.opens) << platform.calls()[0].arg;
    }
    // The download page: nothing while its address is unset.
    openOnly({6});
    platform.clearCalls();
    link({2, 36});
    EXPECT_TRUE(platform.calls().empty());
    ServerInfoUtils::loginClientURL = "https://download.example/";
    link({2, 36});
    ASSERT_EQ(platform.calls().size(), 1u);
    EXPECT_EQ(platform.calls()[0].arg, "https://download.example/");
}

// The two links that reach the server through a screen or a store: resting
// through the menu bar, and the stamina purchase behind its alert.
TEST_F(WireTest, RestAndStaminaLinksWriteTheirRequests) {
    // Twenty characters open indexes 0 to 19.
    guide()->openStr = std::string(20, '1');
    // Reading the requests also empties the list, so whatever the setup sent does not count in the
    // comparisons below.
    requests();
    send(EventConst::OPEN_SECRETARY_OPENUI_CMD, OpenUiLink{2, 38});
    EXPECT_EQ(requests(), (std::vector<Sent>{{0x0168, {}}}));
    send(EventConst::OPEN_SECRETARY_OPENUI_CMD, OpenUiLink{2, 15});
    EXPECT_TRUE(requests().empty());  // the alert asks first
    const auto alert = screens->last(EventConst::SHOW_ALERT);
    // Stops the test when there is no alert or no callback, since the next line calls it.
    ASSERT_TRUE(alert && alert->yesFun);
    // Confirming is what sends the purchase: the list was empty after the link and holds one
    // request without a payload after this call.
    alert->yesFun();
    EXPECT_EQ(requests(), (std::vector<Sent>{{0x01C4, {}}}));
}

}  // namespace
}  // namespace hud
