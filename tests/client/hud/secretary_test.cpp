// The secretary's packets and push records, and the overlay: the client
// does not register it (its two requests are registered, and the
// growth-reward push is read and dropped); a fixture registers it over a
// small library to hold its behaviour.
#include <gtest/gtest.h>

#include "GameLogic/Event/HudBodies.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Unhandled.h"
#include "GameLogic/GameConst/packet_ops/Hud.h"
#include "GameMvc/Command/Secretary/Net/R_GrowuprewardCanDrawCmd.h"
#include "GameMvc/Mediator/Secretary/SecretaryModelMediator.h"
#include "StageInput.h"
#include "TraceCapture.h"
#include "VO/secretary/GirlPushMsgVo.h"
#include "WireFixture.h"
#include "rt/core/Event.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/TxtDataToArray.h"
#include "view/loadBar/LoadBarRequest.h"
#include "xmlUtils/GameConfigUtild.h"
#include "xmlUtils/LevelRewardXmlUtild.h"

namespace hud {
namespace {

// Covers the secretary at three levels: the packets on the wire, the records that turn a push into
// link texts and labels, and the overlay that displays them. The overlay tests register the
// mediator by hand over a test skin library and then work through its states: hidden, waiting for
// its figure, talking, asking, and showing the gift panel. A push received before the figure is
// loaded waits, and tapping a link leads to a note, a request or nothing, depending on its kind.
// Requests are compared as whole lists, so anything sent in excess fails a test as well.
TEST_F(WireTest, SecretaryRequestsAndTheGrowthRewardReply) {
    // Reading the list also empties it, so this call throws away what was sent before and the
    // comparison below sees just the two packets.
    requests();
    rt::Facade::getInstance().send(PacketConst::GET_GIRL_PUSH_ITEM_S);
    rt::Facade::getInstance().send(PacketConst::GROWUPREWARD_CAN_DRAW_S);
    EXPECT_EQ(requests(), (std::vector<Sent>{{0x0143, {}}, {0x01D8, {}}}));

    // The pushed reply is read whole and changes nothing; a short one gives a line.
    testsupport::TraceCapture lines;
    // Four bytes are what the reader wants. The single byte further down is too short, and the
    // failed read shows up as a trace line naming the command.
    reply(0x01D8, Fields().intv(7));
    // Nothing is sent in answer to the push, so a reply cannot set off another round of requests.
    EXPECT_TRUE(requests().empty());
    reply(0x01D8, Fields().byte(7));
    EXPECT_TRUE(lines.contains("R_GrowuprewardCanDrawCmd")) << lines.text();
}

TEST(SecretaryPush, GrowthRewardBecomesOnePushWhenItsRowExists) {
    // Without a table there is no row to find, and the result is empty, not a push with blank
    // text.
    EXPECT_FALSE(R_GrowuprewardCanDrawCmd::pushFor(3));  // no file fills the table
    // Separates the rows of the table text, while tabs separate the columns within a row.
    const std::string R = "\xC2\xA4";
    LevelRewardXmlUtild::table = TxtTable::parse("id\tdesc\tlabel" + R + "3\t[b]Level 10[/b] reward\t[u]Take[/u]");
    const auto push = R_GrowuprewardCanDrawCmd::pushFor(3);
    // The table is static and would reach later tests. It is dropped before the assert, because a
    // failing ASSERT leaves the test at once and would skip a reset placed further down.
    LevelRewardXmlUtild::table.reset();
    ASSERT_TRUE(push);
    // The table writes its markup in square brackets; the push carries it with angle brackets, in
    // the message and in the link's label alike.
    EXPECT_EQ(push->msg, "<b>Level 10</b> reward");
    ASSERT_EQ(push->pushInfos.size(), 1u);
    // The growth reward is kind 6, whose link text is the bare kind with no further fields.
    EXPECT_EQ(GirlPushMsgVo::linkText(push->pushInfos[0]), "6");
    EXPECT_EQ(GirlPushMsgVo::label(push->pushInfos[0]), "<u>Take</u>");
}

TEST(SecretaryPush, LinkTextsAndLabelsByKind) {
    using E = GirlPushMsgVo::Entry;
    struct Case {
        E entry;
        std::string link, label;
    };
    // The label's place depends on the kind: third in the entry for -1, 1, 2 and 3, second for 4,
    // 5 and 6. Links of the first group leave the label out, so {1, 17, "Tavern", 0} gives
    // "1|17|0". Kind 4 joins the whole entry, label included, and 5 and 6 give the kind alone.
    const std::vector<Case> cases{
        {E{-1, 8, std::string("Close")}, "-1|8", "Close"},
        {E{1, 17, std::string("Tavern"), 0}, "1|17|0", "Tavern"},
        {E{2, 4, std::string("Mount"), 3}, "2|4|3", "Mount"},
        {E{3, 9, std::string("Help"), -1}, "3|9|-1", "Help"},
        {E{4, std::string("Forum"), std::string("https://forum.example/"), std::string("x")},
         "4|Forum|https://forum.example/|x", "Forum"},
        {E{5, std::string("Claim")}, "5", "Claim"},
        {E{6, std::string("Reward")}, "6", "Reward"},
        {E{2}, "2||", ""},  // too short: empty fields
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GirlPushMsgVo::linkText(c.entry), c.link);
        EXPECT_EQ(GirlPushMsgVo::label(c.entry), c.label);
    }
}

TEST_F(WireTest, TheClientRegistersNoOverlay) {
    showHud();
    // Emptied here so that the last check speaks of the two notes sent below.
    requests();  // the enter request
    EXPECT_FALSE(rt::find<SecretaryModelMediator>());
    send(EventConst::SECRETARY_MODEL_INIT, hud()->viewComponent());  // as the enter reply does: nothing follows
    send(EventConst::GIRL_SHOW_MSG, std::string("你好"));
    EXPECT_TRUE(requests().empty());
}

// The overlay registered by hand over the test library, built on the HUD.
class SecretaryOverlay : public WireTest {
protected:
    void SetUp() override {
        WireTest::SetUp();
        // The library has to be known before the init note, since the overlay builds its parts
        // from it at that point.
        rt::registerSkinLibrary(SecretaryModelMediator::LIBRARY,
                                rt::SkinLibrary::load(std::string(GAME_SOURCE_DIR) +
                                                      "/tests/client/hud/fixtures/secretary/secretarySwf.xml"));
        showHud();
        // Registered ahead of the overlay so that it also catches what the overlay sends while
        // being built, such as the one ACTION_INIT the first test counts.
        actions = std::make_shared<NoteLog>(
            std::vector<std::string>{EventConst::SECRETARY_MODEL_ACTION_CHANGE, EventConst::OPEN_SECRETARY_OPENUI_CMD,
                                     EventConst::SECRETARY_MODEL_ACTION_INIT, PacketConst::GIRL_GIVE_GIFT_S},
            "SecretaryNotes");
        rt::Facade::getInstance().registerMediator(actions);
        overlay = std::make_shared<SecretaryModelMediator>();
        rt::Facade::getInstance().registerMediator(overlay);
        // Builds the overlay inside the HUD, which is why showHud has to run first.
        send(EventConst::SECRETARY_MODEL_INIT, hud()->viewComponent());
        ASSERT_TRUE(overlay->hasComponent());
        // Drops the requests made while the HUD and the overlay came up; the tests below compare
        // complete lists.
        requests();
    }
    // Message and number are fixed, and the hide time stays at its default; tests vary the links,
    // and through them the way the message closes.
    static GirlPushMsgVo push(std::vector<GirlPushMsgVo::Entry> links) {
        GirlPushMsgVo p;
        p.msg = "<b>升级</b>奖励";
        p.pushInfos = std::move(links);
        p.pushNum = 2;
        return p;
    }
    // Both conditions matter: a closed dialogue is taken off its parent, whatever its visible flag
    // then says.
    bool talking() const { return overlay->dialogue()->parent() && overlay->dialogue()->visible(); }
    std::vector<int32_t> actionCodes() const {
        return actions->bodiesAs<int32_t>(EventConst::SECRETARY_MODEL_ACTION_CHANGE);
    }

    std::shared_ptr<NoteLog> actions;
    std::shared_ptr<SecretaryModelMediator> overlay;
};

TEST_F(SecretaryOverlay, BuiltOnceInTheHudAndAPushWaitsForTheFigure) {
    EXPECT_EQ(overlay->content()->parent(), hud()->component());
    EXPECT_EQ(overlay->content()->x(), 80);
    // Written as the stage height of 480 less 80, the same point that getTargetOpenPosition
    // reports.
    EXPECT_EQ(overlay->content()->y(), 480 - 80);
    EXPECT_FALSE(overlay->content()->visible());
    EXPECT_EQ(actions->count(EventConst::SECRETARY_MODEL_ACTION_INIT), 1u);
    EXPECT_EQ(overlay->getTargetOpenPosition(nullptr), (rt::Point{80, 400}));
    // A repeated init note must not build a second set of parts, so the count of ACTION_INIT stays
    // at 1.
    send(EventConst::SECRETARY_MODEL_INIT, hud()->viewComponent());
    EXPECT_EQ(actions->count(EventConst::SECRETARY_MODEL_ACTION_INIT), 1u) << "once";

    // The figure is not there yet, so the push is held. There is room for one: the later push
    // takes its place and the first is never shown.
    overlay->pushMsg(push({{2, 4, std::string("坐骑"), 0}}));
    GirlPushMsgVo later = push({{5, std::string("领取")}});
    later.msg = "later";
    overlay->pushMsg(later);
    ASSERT_TRUE(overlay->pending());
    EXPECT_FALSE(talking());
    // Releases the held push. From here on a push shows at once, which is why the other tests call
    // this first.
    overlay->figureLoaded();
    EXPECT_FALSE(overlay->pending());
    ASSERT_TRUE(talking());
    // The dialogue's frames tell its uses apart: 1 for a plain line, 2 for a question, 3 for a
    // push with links.
    EXPECT_EQ(overlay->dialogue()->currentFrame(), 3);
    EXPECT_TRUE(overlay->linkField(1)->visible());
    EXPECT_EQ(overlay->linkField(1)->text(), "领取") << "the later push replaced the first";
    EXPECT_FALSE(overlay->linkField(2)->visible());
    // One action for two pushes: the figure acts when a message is shown, not when it is received.
    EXPECT_EQ(actionCodes(), std::vector<int32_t>{GirlModelAction::pushMsg});
}

TEST_F(SecretaryOverlay, LinksActByKind) {
    overlay->figureLoaded();
    // Kind 2 with hide delay 0: through the feature links, closed at once.
    overlay->pushMsg(push({{2, 4, std::string("坐骑"), 0}, {-1, 1, std::string("关闭")}, {6, std::string("奖励")}}));
    EXPECT_DOUBLE_EQ(overlay->msgBg()->height(), 155) << "three links";
    // The argument is the link text of the tapped entry, so {2, 4, label, 0} arrives as "2|4|0".
    overlay->linkTapped("2|4|0");
    const auto links = actions->named(EventConst::OPEN_SECRETARY_OPENUI_CMD);
    ASSERT_EQ(links.size(), 1u);
    const OpenUiLink* body = links[0]->body(EventConst::OPEN_SECRETARY_OPENUI_CMD);
    ASSERT_TRUE(body);
    // The link is split at the bars and its parts stay strings, the kind included.
    EXPECT_EQ(*body, (OpenUiLink{std::string("2"), std::string("4"), std::string("0")}));
    // Closing is a fade, so the dialogue leaves its parent a little later; 1100 ms are enough for
    // a delay of 0.
    advance(1100);
    EXPECT_FALSE(overlay->dialogue()->parent()) << "faded out and removed";
    // When the message closes the figure goes back to standing, so each push shown adds a pair of
    // actions.
    EXPECT_EQ(actionCodes(), (std::vector<int32_t>{GirlModelAction::pushMsg, GirlModelAction::stand}));

    // With 3 the message closes after 3 s.
    overlay->pushMsg(push({{2, 4, std::string("坐骑"), 3}}));
    // A single link gives a background 15 lower than the three links above.
    EXPECT_DOUBLE_EQ(overlay->msgBg()->height(), 140);
    overlay->linkTapped("2|4|3");
    // The third field counts seconds: at 2.9 s the message still stands, and at 3.1 s it is gone.
    advance(2900);
    EXPECT_TRUE(talking());
    advance(200);
    EXPECT_FALSE(talking());

    // The item and the growth reward are claimed.
    overlay->pushMsg(push({{5, std::string("领取")}}));
    overlay->linkTapped("5");
    overlay->pushMsg(push({{6, std::string("奖励")}}));
    overlay->linkTapped("6");
    overlay->linkTapped("4|论坛|https://forum.example/|x");  // nothing
    // Kind 5 sends the first request and kind 6 the second. The list reaches back to SetUp, so it
    // also proves that the feature links and the forum link sent nothing.
    EXPECT_EQ(requests(), (std::vector<Sent>{{0x0143, {}}, {0x01D8, {}}}));
}

TEST_F(SecretaryOverlay, APushWithOnlyACloseLinkHidesItself) {
    overlay->figureLoaded();
    GirlPushMsgVo p = push({{-1, 1, std::string("关闭")}});
    // In milliseconds, unlike the link's third field, which counts in seconds.
    p.hideTime = 3000;
    overlay->pushMsg(p);
    advance(2900);
    EXPECT_TRUE(talking());
    advance(200);
    EXPECT_FALSE(talking());
    // A fresh record, so the 3000 ms set above are gone. The -1 asks for no closing, and a link
    // that is not a close link keeps the message up without limit.
    p = push({{2, 4, std::string("坐骑"), -1}});
    overlay->pushMsg(p);
    advance(6000);
    EXPECT_TRUE(talking()) << "neither asked to hide nor a lone close link";
}

TEST_F(SecretaryOverlay, LinesAndQuestions) {
    overlay->figureLoaded();
    send(EventConst::GIRL_SHOW_MSG, std::string("你好"));
    EXPECT_FALSE(talking()) << "the overlay is hidden";
    // Shows the overlay. The line refused above is not kept for this moment, unlike a push that
    // waits for the figure.
    send(EventConst::GIRL_SHOW, true);
    ASSERT_TRUE(overlay->content()->visible());
    // An empty line opens no bubble, even with the overlay showing.
    send(EventConst::GIRL_SHOW_MSG, std::string(""));
    EXPECT_FALSE(talking());
    send(EventConst::GIRL_SHOW_MSG, std::string("你好"));
    ASSERT_TRUE(talking());
    EXPECT_EQ(overlay->dialogue()->currentFrame(), 1);
    // A plain line has no link to close it and goes by itself within this time.
    advance(5100);
    EXPECT_FALSE(talking());

    ConfirmMsgVo q;
    q.type = 2;
    q.id = 77;
    // In seconds: with no answer after the 4000 ms below, the question answers itself with no.
    q.time = 4;
    q.msg = "一起组队?";
    overlay->showConfirmMsg(q);
    ASSERT_TRUE(talking());
    EXPECT_EQ(overlay->dialogue()->currentFrame(), 2);
    EXPECT_TRUE(overlay->yesLink()->visible());
    EXPECT_TRUE(overlay->noLink()->visible());
    // Sent straight to the field as the link event a tap on the text would raise, so the test does
    // not depend on where the word is drawn.
    rt::TextEvent yes(rt::TextEvent::LINK, "yes");
    overlay->yesLink()->dispatchEvent(yes);
    // A new id, so that the two answers can be told apart in the request list.
    q.id = 78;
    overlay->showConfirmMsg(q);
    advance(4000);  // no answer: "no" by itself
    q.type = 4;
    q.gateId = 0;
    overlay->showConfirmMsg(q);
    overlay->answer(true);  // no field named: nothing is sent
    // Each answer carries the question's id and a byte, 1 for yes and 0 for no. The third
    // question, of type 4 with gate 0, leaves no trace here although it was answered with yes.
    EXPECT_EQ(requests(),
              (std::vector<Sent>{{0x0216, Fields().intv(77).byte(1)}, {0x0216, Fields().intv(78).byte(0)}}));
}

TEST_F(SecretaryOverlay, TheGiftPanelOpensWithTheGirlGiftFeature) {
    // The tap, the toggle and the note are all tried against the closed feature, so the gate has
    // to hold for each way in.
    testsupport::tapOn(*stage, *overlay->modelView());
    overlay->toggleGiftView();
    send(EventConst::GIRL_OPEN_GIFT_VIEW);
    EXPECT_FALSE(overlay->giftViewShown()) << "row 5 is closed";

    // Opens row 5, the one that holds back the gift panel; the overlay and the HUD must then be
    // visible too.
    guide()->openStr = openString({5});
    send(EventConst::GIRL_SHOW, true);
    hud()->viewComponent()->setVisible(true);
    send(EventConst::LOADBAR_VISIBLE, false);  // the build's load bar covers the stage
    overlay->toggleGiftView();
    ASSERT_TRUE(overlay->giftViewShown());
    EXPECT_EQ(overlay->giftsView()->y(), -120);
    EXPECT_EQ(overlay->giftsView()->x(), 61) << "beside the figure";
    EXPECT_EQ(overlay->giftCount(0), 0) << "an empty bag";
    EXPECT_FALSE(overlay->firstGift()->filters().empty()) << "grey at 0";
    EXPECT_EQ(overlay->secondGift()->x(), 70);
    EXPECT_EQ(overlay->giftCell(3)->y(), 69);
    overlay->giftTapped(1);
    const auto gifts = actions->named(PacketConst::GIRL_GIVE_GIFT_S);
    ASSERT_EQ(gifts.size(), 1u);
    // The note's body is the id of the tapped gift. It goes out once per tap, as the size check
    // before it shows.
    EXPECT_EQ(*gifts[0]->body(PacketConst::GIRL_GIVE_GIFT_S), 142300002);
    overlay->toggleGiftView();
    EXPECT_FALSE(overlay->giftViewShown());
    send(EventConst::GIRL_OPEN_GIFT_VIEW);
    EXPECT_TRUE(overlay->giftViewShown());
    // A release outside the panel closes it, so releases on its own cells have to be told apart,
    // or picking a gift would shut the list.
    testsupport::tapOn(*stage, *overlay->giftCell(2));
    EXPECT_TRUE(overlay->giftViewShown()) << "a release on the list";
    testsupport::tapAt(*stage, 700, 60);
    EXPECT_FALSE(overlay->giftViewShown()) << "a release elsewhere";

    // Pushed past the left edge: back inside, the panel at half the width.
    overlay->content()->setX(5);
    // At x 5 the panel would reach past the left edge of the stage. Opening it moves the whole
    // overlay to the right, to the same x the panel then has within it.
    send(EventConst::GIRL_OPEN_GIFT_VIEW);
    const double half = overlay->content()->x();
    EXPECT_GT(half, 5);
    EXPECT_EQ(overlay->giftsView()->x(), half);

    // The gold gift asks first, from the VIP level of the settings.
    const bool usable = 0 >= GameConfigUtild::girlVipLevel();
    // Counted beforehand, because the log may already hold alerts; the tap may add one or none.
    const size_t alerts = screens->count(EventConst::SHOW_ALERT);
    overlay->giftTapped(5);
    EXPECT_EQ(screens->count(EventConst::SHOW_ALERT), alerts + (usable ? 1 : 0));
    EXPECT_EQ(overlay->alertShown(), usable);
    // The grey filter and the question are opposites: a gift that cannot be used is grey and
    // raises no alert.
    EXPECT_EQ(overlay->giftCell(5)->filters().empty(), usable);
}

}  // namespace
}  // namespace hud
