// The junk yard's blackjack hand: the four requests and the five replies
// in bytes, the objects of the init reply in the room scene, and the panel
// on the headless stage over a junk room (the dealt card's flight and the
// point preview, the accept, change and cash-out decisions, the shuffle,
// the hand column, the pool number).
#include <gtest/gtest.h>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameMvc/Command/junk/JunkReplies.h"
#include "GameMvc/Mediator/junk/JunkMediator.h"
#include "GameMvc/Mediator/main/TopMediator.h"
#include "GameMvc/Proxy/junk/JunkProxy.h"
#include "GameMvc/Proxy/newScene/SceneTreasureProxy.h"
#include "RoomFixture.h"
#include "VO/PlayerVO.h"
#include "rt/display/MovieClip.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/bitmap/BitmapText.h"
#include "view/junk/Card.h"
#include "view/main/ActivityItem.h"
#include "view/newScene/TreasureComponent.h"

namespace scenestest {
namespace {

// Each number works in both directions: the tests look for it on the client's requests and pass it
// to reply() for the answer.
constexpr uint16_t OP_INIT = 728, OP_GATHER = 730, OP_CHANGE = 731, OP_ADD = 732, OP_EXCHANGE = 733;

// An init reply: free changes, gathers left, total, exploit, pool, price,
// ask, dealt suit and point, the hand, the objects (index, id, x, y).
PacketBytes initBody(int32_t free, int32_t left, int32_t total, int32_t pool, int32_t suit, int32_t point,
                     const std::vector<JunkCard>& hand = {}, const std::vector<std::array<int32_t, 4>>& objects = {}) {
    // The order of the writes is the layout the client reads, and both lists are preceded by their
    // count. Exploit 40, price 20 and the ask flag are fixed here, which is why tests expect
    // needMoney 20 and needTip true after any init reply. Suit 0 with point 0 stands for no dealt
    // card.
    PacketBytes b;
    b.i32(free).i32(left).i32(total).i32(40).i32(pool).i32(20).boolean(true).i32(suit).i32(point);
    b.i32(int32_t(hand.size()));
    for (const auto& c : hand) b.i32(c.suit).i32(c.point);
    b.i32(int32_t(objects.size()));
    for (const auto& o : objects) b.i32(o[0]).i32(o[1]).i32(o[2]).i32(o[3]);
    return b;
}

// Runs the proxies, the commands and the panel without a script: reply() feeds bytes in,
// requests() shows what went out, and advance() moves the animations. A test calls openPanel() or
// enterJunkRoom() only if it needs the view or the room.
class Junk : public RoomTest {
protected:
    void SetUp() override {
        RoomTest::SetUp();
        // The skin library has to be registered before openPanel() creates "JunkSkin" from it, so
        // a failed load ends the setup here.
        auto lib = rt::SkinLibrary::load(std::string(GAME_SOURCE_DIR) + "/res/skins/junkSwf.xml");
        ASSERT_TRUE(lib);
        rt::registerSkinLibrary(JunkMediator::LIBRARY, lib);
        auto& f = rt::Facade::getInstance();
        f.registerProxy(treasures = std::make_shared<SceneTreasureProxy>());
        f.registerProxy(junk = std::make_shared<JunkProxy>());
        // One command handles the entry request and five handle the replies. The other requests
        // need no binding here, because the tests call the proxy or tap the panel.
        bind<S_JunkEnterCmd>(PacketConst::JUNK_INIT_S);
        bind<R_JunkInitCmd>(PacketConst::JUNK_INIT_R);
        bind<R_JunkGatherCmd>(PacketConst::JUNK_GATHER_R);
        bind<R_JunkChangeCmd>(PacketConst::JUNK_CHANGE_R);
        bind<R_JunkAddCardCmd>(PacketConst::JUNK_ADD_CARD_R);
        bind<R_JunkExchangeCmd>(PacketConst::JUNK_EXCHANGE_R);
        // High enough for the paid change button to be usable; the change test lowers it to see
        // the button greyed.
        generals->selfGeneral()->vipLevel = 5;
    }

    // The panel bound to its skin and on the stage.
    void openPanel() {
        // The mediator is registered first, then given its skin, and only then put on the stage.
        // Until this runs, panel is null.
        rt::Facade::getInstance().registerMediator(panel = std::make_shared<JunkMediator>());
        panel->initUI(rt::createSkin(JunkMediator::LIBRARY, "JunkSkin"));
        stage->addChild(panel->viewComponent());
    }
    // A shown junk room with the own role at (x, y).
    void enterJunkRoom(double x = 200, double y = 300) {
        // The same room object goes to the state and to the scene, so the room type that decides
        // whether objects are placed agrees with the room on show.
        auto r = roomOf(905, RoomVO::JUNK);
        state->room = r;
        enterRoom(1500, r);
        // Marks the room as shown. The gather test turns this off again to see where a card starts
        // when there is no commander to fly from.
        room->setInScene(true);
        own = standOwnRole(generals->selfGeneral(), x, y);
    }
    std::vector<nettest::ClientFrame> sent() { return requests(); }
    std::string pointShown() const { return panel->pointText ? panel->pointText->text() : ""; }
    // The click goes straight to the target with no pointer position, so a greyed or covered
    // button receives it like any other. What happens next is up to the panel.
    static void tapOn(const std::shared_ptr<rt::DisplayObject>& target) {
        rt::MouseEvent e(rt::MouseEvent::CLICK, true);
        target->dispatchEvent(e);
    }
    // The frames of these ops written since the last call.
    std::vector<nettest::ClientFrame> sentOf(uint32_t op) {
        // requests() hands out the frames since the last call, so frames with other ops are
        // dropped here and cannot be asked for later. A second call therefore counts only what was
        // sent in between, which the tests use to compare before and after an answer.
        std::vector<nettest::ClientFrame> out;
        for (auto& f : requests())
            if (f.op == op) out.push_back(f);
        return out;
    }

    std::shared_ptr<SceneTreasureProxy> treasures;
    std::shared_ptr<JunkProxy> junk;
    // Null until openPanel(), just as own is null until enterJunkRoom().
    std::shared_ptr<JunkMediator> panel;
    std::shared_ptr<Role> own;
};

TEST_F(Junk, TheRequestsInBytes) {
    // Empties the queue of anything written during setup, so each case below can insist on exactly
    // one frame.
    requests();
    // Gather sends its index as four little-endian bytes, so 7 becomes 7, 0, 0, 0. Change sends a
    // single byte that mirrors needTip; the comma expression sets the flag before change() reads
    // it. The other three have empty bodies.
    const struct {
        const char* what;
        std::function<void()> send;
        uint32_t op;
        nettest::Bytes body;
    } cases[] = {
        {"enter", [] { rt::Facade::getInstance().send(PacketConst::JUNK_INIT_S); }, OP_INIT, {}},
        {"gather", [this] { junk->gather(7); }, OP_GATHER, {7, 0, 0, 0}},
        {"change, ask", [this] { junk->needTip = true, junk->change(); }, OP_CHANGE, {1}},
        {"change, no ask", [this] { junk->needTip = false, junk->change(); }, OP_CHANGE, {0}},
        {"accept", [this] { junk->add(); }, OP_ADD, {}},
        {"cash-out", [this] { junk->award(); }, OP_EXCHANGE, {}},
    };
    for (const auto& c : cases) {
        c.send();
        const auto frames = requests();
        ASSERT_EQ(frames.size(), 1u) << c.what;
        EXPECT_EQ(frames[0].op, c.op) << c.what;
        EXPECT_EQ(frames[0].body, c.body) << c.what;
    }
}

TEST_F(Junk, TheInitReplyKeepsTheHandAndPlacesTheObjectsOfAJunkRoomOnly) {
    enterJunkRoom();
    recorder->notes.clear();
    // The hand of 5 and 6 agrees with the total of 11, and suit 3 with point 9 is a card still
    // waiting for a decision.
    reply(OP_INIT, initBody(2, 5, 11, 1500, 3, 9, {{3, 5}, {1, 6}},
                            {{1, 2, 1000, 300}, {2, 999999, 500, 500}, {3, 5, 500, 400}, {4, 2, 100, 330}}));
    EXPECT_EQ(junk->freeChangeCount, 2);
    EXPECT_EQ(junk->gatherLeft, 5);
    EXPECT_EQ(junk->leftCount, 5);
    EXPECT_EQ(junk->currentPoint, 11);
    EXPECT_EQ(junk->exploit, 40);
    EXPECT_EQ(junk->poolMoney, 1500);
    EXPECT_EQ(junk->needMoney, 20);
    EXPECT_TRUE(junk->needTip);
    EXPECT_TRUE(junk->cardWaits());
    EXPECT_EQ(junk->cardList, (std::vector<JunkCard>{{3, 5}, {1, 6}}));
    // Other notifications may come in between; only the relative order of these three is fixed.
    // Listeners hear of the new hand before the two button states.
    std::vector<std::string> order;
    for (const auto& n : recorder->order())
        if (n == "JUNK_UPDATE" || n == "UPDATE_JUNK_BTN_STATE" || n == "UPDATE_COPY_BTN_STATE") order.push_back(n);
    EXPECT_EQ(order, (std::vector<std::string>{"JUNK_UPDATE", "UPDATE_JUNK_BTN_STATE", "UPDATE_COPY_BTN_STATE"}));

    // The unknown treasure id is left out; x and y times 0.74, y below 240 raised to 250.
    ASSERT_EQ(room->treasureComponentArr.size(), 3u);
    // Worked through: object 1 has x 1000 * 0.74 = 740 and y 300 * 0.74 = 222, which is below 240
    // and becomes 250. Object 4 has y 330 * 0.74 = 244.2, cut to 244 and kept, since it is not
    // below 240. Object 2 is the unknown id, so index 3 follows index 1.
    const struct { int32_t index, x, y; } placed[] = {{1, 740, 250}, {3, 370, 296}, {4, 74, 244}};
    for (size_t i = 0; i < 3; ++i) {
        const auto& vo = room->treasureComponentArr[i]->data();
        EXPECT_EQ(vo->index, placed[i].index);
        EXPECT_EQ(vo->x, placed[i].x) << vo->index;
        EXPECT_EQ(vo->y, placed[i].y) << vo->index;
        EXPECT_EQ(vo->openType, 1);
    }

    // In another room the objects are dropped; the hand is still kept.
    state->room = roomOf(906, RoomVO::KILL_ACTION);
    // Cleared first, so that anything the second reply stored would show up in the check.
    treasures->treasures.reset();
    reply(OP_INIT, initBody(0, 0, 0, 0, 0, 0, {}, {{1, 2, 1000, 300}}));
    EXPECT_FALSE(treasures->treasures);
    // The empty hand of this reply replaces the two cards of the first one, so the hand is taken
    // over even though the objects are not.
    EXPECT_TRUE(junk->cardList.empty());
    EXPECT_FALSE(junk->cardWaits());
}

TEST_F(Junk, AShortReplyChangesNothing) {
    junk->currentPoint = 7;
    junk->cardList = {{1, 7}};
    PacketBytes body = initBody(1, 2, 3, 4, 0, 0, {{2, 2}});
    // Cutting two bytes leaves half of the final object count. Everything before it is complete,
    // yet the old hand must survive, so the reply has to be read to its end before any field is
    // applied.
    reply(OP_INIT, PacketBytes().append(std::vector<uint8_t>(body.bytes().begin(), body.bytes().end() - 2)));
    EXPECT_EQ(junk->currentPoint, 7);
    EXPECT_EQ(junk->cardList, (std::vector<JunkCard>{{1, 7}}));
    // Stops after the second number, before the flag, the card and the object index. gatherLeft
    // would be 4 if the reply were applied piece by piece.
    reply(OP_GATHER, PacketBytes().i32(4).i32(20));
    EXPECT_EQ(junk->gatherLeft, 0);
}

TEST_F(Junk, AGatheredCardFliesFromTheCommanderAndPreviewsTheSum) {
    enterJunkRoom(200, 300);
    openPanel();
    reply(OP_INIT, initBody(0, 5, 11, 1500, 0, 0, {{3, 5}, {1, 6}}, {{1, 2, 500, 500}}));
    ASSERT_EQ(room->treasureComponentArr.size(), 1u);
    // In order: gathers left, price, ask flag, suit, point, and the index of the gathered object.
    // The index 1 matches the object placed by the init reply, which is how the room knows what to
    // remove.
    reply(OP_GATHER, PacketBytes().i32(4).i32(20).boolean(false).i32(2).i32(12).i32(1));
    EXPECT_EQ(junk->gatherLeft, 4);
    EXPECT_EQ(junk->leftCount, 4);
    EXPECT_TRUE(room->treasureComponentArr.empty()) << "the gathered object leaves at once";
    auto card = panel->dealtCard();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->suit, 2);
    // The card keeps its real point of 12; only the sums cut it down to 10.
    EXPECT_EQ(card->point, 12);
    // The card lies in the panel and the commander in the room, so his origin is converted to
    // stage coordinates before the two are compared.
    const rt::Point at = own->localToGlobal({0, 0});
    EXPECT_DOUBLE_EQ(card->x(), at.x);
    EXPECT_DOUBLE_EQ(card->y(), at.y);
    EXPECT_DOUBLE_EQ(card->scaleX(), 0.1);
    EXPECT_FALSE(panel->controlPanel->visible());
    // The flight has two stages. After the first the card is at full size with its own value
    // shown; after the second it rests at the aim point, and only then do the decisions and the
    // sum appear.
    advance(1050);
    EXPECT_DOUBLE_EQ(card->scaleX(), 1);
    EXPECT_EQ(panel->pointPreview()->text(), "+10") << "a queen counts 10";
    advance(2500);
    EXPECT_EQ(card->x(), JunkMediator::AIM_X);
    EXPECT_EQ(card->y(), JunkMediator::AIM_Y);
    EXPECT_TRUE(panel->controlPanel->visible());
    EXPECT_EQ(pointShown(), "11+10");
    EXPECT_EQ(panel->totalGlow(), JunkMediator::GREEN);

    // No room shown: the card starts at the top-left corner.
    room->setInScene(false);
    // Index 9 belongs to no object in this room, and the card is dealt all the same.
    reply(OP_GATHER, PacketBytes().i32(3).i32(20).boolean(false).i32(1).i32(3).i32(9));
    EXPECT_EQ(panel->dealtCard()->x(), 0);
    EXPECT_EQ(panel->dealtCard()->y(), 0);
}

TEST_F(Junk, AcceptAsksAbove21AndIsIgnoredDuringTheShuffle) {
    openPanel();
    // Three sums: 11 + 10 = 21 glows green, 15 + 9 = 24 glows red and asks first, and 5 + 1 = 6
    // has no glow and goes straight out. An ace counts 1.
    const struct {
        int32_t total, point;
        uint32_t glow;
        bool asks;
    } cases[] = {{11, 12, JunkMediator::GREEN, false}, {15, 9, JunkMediator::RED, true}, {5, 1, 0, false}};
    for (const auto& c : cases) {
        reply(OP_INIT, initBody(0, 5, c.total, 100, 1, c.point));
        EXPECT_EQ(pointShown(), std::to_string(c.total) + "+" + std::to_string(std::min(c.point, 10)));
        EXPECT_EQ(panel->totalGlow(), c.glow) << c.total;
        EXPECT_TRUE(panel->controlPanel->visible()) << "a waiting card shows the decisions";
        // Both records are emptied after the init reply, so the counts below belong to the tap
        // alone.
        recorder->notes.clear();
        requests();
        tapOn(panel->yes_btn);
        const auto alerts = recorder->bodies(EventConst::SHOW_ALERT);
        ASSERT_EQ(alerts.size(), c.asks ? 1u : 0u) << c.total;
        if (c.asks) {
            EXPECT_EQ(alerts[0].desc, ClientText::get(JunkMediator::TEXT_OVER_ASK));
            EXPECT_EQ(alerts[0].targetBtn, AlertOptions::TodayKey(5));
            EXPECT_TRUE(sentOf(OP_ADD).empty()) << "not before yes";
            // Nobody answers the recorded alert, so the test plays the player's yes by calling its
            // callback.
            alerts[0].yesFun();
        }
        // Where the alert was shown, the check before yes already took the earlier frames, so the
        // one counted here comes from the callback.
        EXPECT_EQ(sentOf(OP_ADD).size(), 1u) << c.total;
        EXPECT_FALSE(panel->controlPanel->visible());
    }
    // A change reply starts the shuffle. While it runs the new card is not yet known to the
    // player, and accepting must send nothing.
    reply(OP_CHANGE, PacketBytes().i32(0).i32(20).boolean(false).i32(2).i32(4).i32(100));
    ASSERT_TRUE(panel->shuffling());
    tapOn(panel->yes_btn);
    EXPECT_TRUE(sentOf(OP_ADD).empty());
}

TEST_F(Junk, ChangeIsFreeFirstThenPaysAfterTwoQuestions) {
    openPanel();
    reply(OP_INIT, initBody(2, 5, 10, 0, 1, 4));
    EXPECT_TRUE(panel->change_btn->visible());
    EXPECT_TRUE(panel->changeEnabled());
    EXPECT_FALSE(panel->moneyText->visible()) << "free changes hide the price";
    requests();
    tapOn(panel->change_btn);
    EXPECT_EQ(sentOf(OP_CHANGE).size(), 1u) << "free: at once";

    // The same hand with no free changes left: the price of 20 from the init reply now appears on
    // the panel.
    reply(OP_INIT, initBody(0, 5, 10, 0, 1, 4));
    EXPECT_TRUE(panel->moneyText->visible());
    EXPECT_EQ(panel->moneyText->text(), "20");
    recorder->notes.clear();
    tapOn(panel->change_btn);
    // The questions are chained. The gold check carries the price and a callback, that callback
    // raises the second alert, and only the yes of the second one sends the request.
    const auto gold = recorder->bodies(EventConst::SHOW_RECHARGE_ALERT);
    ASSERT_EQ(gold.size(), 1u);
    EXPECT_EQ(gold[0].needed, 20);
    EXPECT_EQ(gold[0].message, ClientText::get(JunkMediator::TEXT_CHANGE_GOLD));
    EXPECT_TRUE(sentOf(OP_CHANGE).empty());
    gold[0].action();
    const auto ask = recorder->bodies(EventConst::SHOW_ALERT);
    ASSERT_EQ(ask.size(), 1u);
    EXPECT_NE(ask[0].desc.find("20"), std::string::npos) << ask[0].desc;
    EXPECT_EQ(ask[0].targetBtn, AlertOptions::TodayKey(7));
    ask[0].yesFun();
    EXPECT_EQ(sentOf(OP_CHANGE).size(), 1u);

    // Below the usable VIP level the button is greyed and a tap does nothing;
    // free changes open it again.
    generals->selfGeneral()->vipLevel = 1;
    // The level was set directly on the object, so the panel learns of it only through this
    // notification.
    rt::Facade::getInstance().send(EventConst::UPDATA_SCENE_SELF_VIP);
    EXPECT_TRUE(panel->change_btn->visible());
    EXPECT_FALSE(panel->changeEnabled());
    recorder->notes.clear();
    tapOn(panel->change_btn);
    EXPECT_EQ(recorder->count(EventConst::SHOW_RECHARGE_ALERT), 0u);
    EXPECT_TRUE(sentOf(OP_CHANGE).empty());
    // The level drops even further, to 0, which shows that a free change opens the button whatever
    // the VIP level. Setting the fields tells nobody, hence the direct update().
    junk->freeChangeCount = 1;
    generals->selfGeneral()->vipLevel = 0;
    panel->update();
    EXPECT_TRUE(panel->change_btn->visible());
    EXPECT_TRUE(panel->changeEnabled());
}

TEST_F(Junk, CashOutAsksOnlyWhenAPoolIsLostBelow21) {
    openPanel();
    // Total 21 pays out at once, 15 with a pool of 1500 asks because the pool would be lost, 15
    // with an empty pool has nothing to lose, and a total of 0 is no hand to cash, so nothing is
    // sent.
    const struct {
        int32_t total, pool;
        bool sends, asks;
    } cases[] = {{21, 1500, true, false}, {15, 1500, true, true}, {15, 0, true, false}, {0, 1500, false, false}};
    for (const auto& c : cases) {
        reply(OP_INIT, initBody(0, 5, c.total, c.pool, 0, 0));
        // The flicker invites a cash-out, so it depends on the total alone and not on the pool.
        EXPECT_EQ(panel->awardFlickers(), c.total > 0);
        recorder->notes.clear();
        requests();
        tapOn(panel->awardBtn);
        const auto alerts = recorder->bodies(EventConst::SHOW_ALERT);
        ASSERT_EQ(alerts.size(), c.asks ? 1u : 0u) << c.total << "/" << c.pool;
        if (c.asks) {
            EXPECT_EQ(alerts[0].id, JunkMediator::TEXT_CASH_ASK);
            EXPECT_EQ(alerts[0].targetBtn, AlertOptions::TodayKey(24));
            alerts[0].yesFun();
        }
        EXPECT_EQ(sentOf(OP_EXCHANGE).size(), c.sends ? 1u : 0u) << c.total << "/" << c.pool;
        EXPECT_FALSE(panel->awardFlickers()) << "a tap stops the flicker";
    }
}

TEST_F(Junk, TheAcceptReplyLandsTheCardOrBurstsIt) {
    openPanel();
    reply(OP_INIT, initBody(0, 5, 11, 1500, 2, 12));
    // The first number is the new total. The second is not the pool, which is still 1500 at the
    // end of this round.
    reply(OP_ADD, PacketBytes().i32(21).i32(60));
    EXPECT_FALSE(junk->cardWaits());
    // The card stops being the dealt one as soon as the reply arrives, while the total on the
    // panel changes only when it lands, hence the wait before reading the text.
    EXPECT_FALSE(panel->dealtCard());
    advance(1100);
    EXPECT_EQ(pointShown(), "21");
    EXPECT_EQ(panel->totalGlow(), JunkMediator::GREEN) << "the landed card lights the 21 glow";
    EXPECT_TRUE(panel->shine_mc->visible()) << "the landing glow plays";
    advance(2000);
    EXPECT_FALSE(panel->shine_mc->visible()) << "and hides at its last frame";
    // Back at its first frame, ready to play again for the next card.
    EXPECT_EQ(panel->shine_mc->currentFrame(), 1);
    EXPECT_EQ(junk->poolMoney, 1500);

    reply(OP_INIT, initBody(0, 5, 15, 1500, 1, 9));
    // 15 + 9 = 24 is over 21, and a burst is reported as a total of 0. That value alone tells the
    // client to empty the pool.
    reply(OP_ADD, PacketBytes().i32(0).i32(0));
    EXPECT_FALSE(panel->dealtCard());
    EXPECT_FALSE(junk->cardWaits());
    EXPECT_EQ(junk->poolMoney, 0) << "a burst loses the pool";

    // Without the panel's view the dealt card is decided too.
    rt::Facade::getInstance().removeMediator(JunkMediator::NAME);
    // With the panel gone the waiting card is set by hand. The reply must still clear it and store
    // the total, or the proxy would wait for a card that is already settled.
    junk->currentCardSuit = 1, junk->currentCardPoint = 3;
    reply(OP_ADD, PacketBytes().i32(14).i32(30));
    EXPECT_FALSE(junk->cardWaits());
    EXPECT_EQ(junk->currentPoint, 14);
}

TEST_F(Junk, TheShuffleShowsElevenFacesThenTheNewCard) {
    openPanel();
    reply(OP_INIT, initBody(1, 5, 10, 0, 1, 4));
    // In order: free changes left, price, ask flag, suit, point, pool. The new card is in the
    // reply from the start, but the panel holds it back until the shuffle ends.
    reply(OP_CHANGE, PacketBytes().i32(0).i32(30).boolean(false).i32(3).i32(13).i32(200));
    EXPECT_EQ(junk->freeChangeCount, 0);
    EXPECT_EQ(junk->needMoney, 30);
    EXPECT_EQ(junk->poolMoney, 200);
    EXPECT_EQ(pointShown(), "10") << "the total alone while it shuffles";
    // One tick lasts SHUFFLE_MS. Ten are not enough to end the shuffle, and the next step allows
    // two so that the eleventh is surely past.
    advance(10 * JunkMediator::SHUFFLE_MS);
    EXPECT_TRUE(panel->shuffling()) << "ten ticks show random faces";
    advance(2 * JunkMediator::SHUFFLE_MS);
    EXPECT_FALSE(panel->shuffling()) << "the eleventh shows the new card";
    EXPECT_EQ(panel->dealtCard()->suit, 3);
    EXPECT_EQ(panel->dealtCard()->point, 13);
    advance(1050);
    // The king's 13 counts 10, and the sum comes back only after the new card has settled.
    EXPECT_EQ(pointShown(), "10+10");
}

TEST_F(Junk, TheHandColumnSpacesItsCards) {
    openPanel();
    // Up to five cards lie 18 apart; longer hands get a step of their own. The last of six is at
    // 62 + 5 * 29 = 207 and the last of seven at 62 + 6 * 25 = 212.
    const struct {
        size_t count;
        int32_t step;
    } cases[] = {{1, 18}, {5, 18}, {6, 29}, {7, 25}};
    for (const auto& c : cases) {
        std::vector<JunkCard> hand(c.count, JunkCard{1, 2});
        reply(OP_INIT, initBody(0, 5, 4, 0, 0, 0, hand));
        const auto& cards = panel->handColumn()->children();
        // The panel stays open between cases, so an exact count also shows that each reply
        // rebuilds the column and does not add to it.
        ASSERT_EQ(cards.size(), c.count);
        for (size_t i = 0; i < c.count; ++i) {
            EXPECT_EQ(cards[i]->x(), 59);
            EXPECT_EQ(cards[i]->y(), 62 + double(i) * c.step) << c.count;
            // Only the newest card keeps its full colour; the ones under it are dimmed to half.
            const bool last = i + 1 == c.count;
            EXPECT_EQ(cards[i]->colorTransform().redMultiplier, last ? 1 : 0.5) << c.count << "/" << i;
        }
    }
    reply(OP_EXCHANGE, PacketBytes().boolean(true));
    EXPECT_TRUE(panel->handColumn()->children().empty());
    EXPECT_TRUE(junk->cardList.empty());
    EXPECT_EQ(junk->currentPoint, 0);
}

TEST_F(Junk, ACashOutWithNoGathersLeftHidesTheHallButton) {
    auto hall = std::make_shared<TopMediator>();
    rt::Facade::getInstance().registerMediator(hall);
    // The hall mediator is given no skin here, so its button is made by hand around an empty
    // sprite.
    hall->junkBtn = std::make_shared<ActivityItem>(std::make_shared<rt::Sprite>());
    // The button goes only when the cash-out was paid and no gathers are left. With gathers left,
    // or after a refusal, the player still has something to do in the yard.
    const struct {
        int32_t left;
        bool paid, shown;
    } cases[] = {{2, true, true}, {0, false, true}, {0, true, false}};
    for (const auto& c : cases) {
        hall->junkBtn->setVisible(true);
        reply(OP_INIT, initBody(0, c.left, 15, 300, 0, 0));
        reply(OP_EXCHANGE, PacketBytes().boolean(c.paid));
        EXPECT_EQ(hall->junkBtn->visible(), c.shown) << c.left << "/" << c.paid;
        EXPECT_EQ(junk->currentPoint, c.paid ? 0 : 15) << "a refused cash-out changes nothing";
        EXPECT_EQ(junk->poolMoney, c.paid ? 0 : 300);
    }
}

TEST_F(Junk, ThePoolNumberScrollsInTenThousands) {
    openPanel();
    const auto& pool = panel->poolNumber();
    ASSERT_TRUE(pool);
    EXPECT_EQ(pool->text(), "0");
    reply(OP_INIT, initBody(0, 5, 4, 1234, 0, 0));
    advance(1100);
    EXPECT_EQ(pool->text(), "1234");
    reply(OP_INIT, initBody(0, 5, 4, 123456, 0, 0));
    // The number scrolls from 1234 to 123456 and crosses 10000 on the way, so the text is sampled
    // every 33 ms for 1320 ms to catch a plain number of 10000 or more in mid-scroll.
    bool plainAbove = false;
    for (int i = 0; i < 40; ++i) {
        advance(33);
        const std::string shown = pool->text();
        if (shown.back() != 'w' && std::stoll(shown) >= 10000) plainAbove = true;
    }
    EXPECT_FALSE(plainAbove) << "from 10000 on it shows ten-thousands";
    EXPECT_EQ(pool->text(), "12w");
    // The text is where the next scroll gets its start, so the rest of 3456 is lost. poolText cuts
    // off and does not round, as 35000 giving 3w shows.
    EXPECT_EQ(JunkMediator::poolValue("12w"), 120000) << "a later scroll starts at 12 ten-thousands";
    EXPECT_EQ(JunkMediator::poolText(35000), "3w");
    EXPECT_EQ(JunkMediator::poolText(9999), "9999");
}

TEST_F(Junk, ThePanelShowsOnTheFirstJunkRoomLoaded) {
    openPanel();
    EXPECT_FALSE(panel->viewComponent()->visible());
    auto& f = rt::Facade::getInstance();
    // The same notification with another room type must leave the panel hidden; the room has to be
    // in the state before the notification is sent.
    state->room = roomOf(906, RoomVO::KILL_ACTION);
    f.send(EventConst::FB_RES_LOADED);
    EXPECT_FALSE(panel->viewComponent()->visible());
    state->room = roomOf(905, RoomVO::JUNK);
    recorder->notes.clear();
    f.send(EventConst::FB_RES_LOADED);
    EXPECT_TRUE(panel->viewComponent()->visible());
    const auto shown = recorder->bodies(EventConst::SHOW_UI);
    ASSERT_EQ(shown.size(), 1u);
    // Compares addresses, so it has to be this very constant and not an equal copy.
    EXPECT_EQ(shown[0].uiConst, &GameConst::JUNK_CONST);
}

TEST_F(Junk, LeavingTheStageDisposesTheHandAndTheDealtCard) {
    openPanel();
    reply(OP_INIT, initBody(0, 5, 9, 100, 2, 5, {{1, 4}, {2, 5}}));
    ASSERT_TRUE(panel->dealtCard());
    // Taking the view off the stage is the only trigger. It clears the display and also the hand
    // and waiting card in the proxy, so a later visit does not start with old cards.
    stage->removeChild(panel->viewComponent());
    EXPECT_FALSE(panel->dealtCard());
    EXPECT_TRUE(panel->handColumn()->children().empty());
    EXPECT_TRUE(junk->cardList.empty());
    EXPECT_FALSE(junk->cardWaits());
    EXPECT_FALSE(panel->awardFlickers());
    EXPECT_EQ(panel->totalGlow(), 0u);
}

}  // namespace
}  // namespace scenestest
