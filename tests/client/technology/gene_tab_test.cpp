// The gene transform tab on the display tree: the nodes drawn from the
// capacity replies (affordable, short of votes, capped), the injection bar
// as a table of fills and ranges with the request each launch sends, the
// selection and launch rules with the captured requests, the success
// sequence at states 0 and 1, the final award by state, the auto option by
// VIP level, the value and power rolls, the commander's figure and the
// closing, all on the fake clock with a seeded random source.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Development.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Development.h"
#include "GameMvc/Mediator/department/GenTransformMediator.h"
#include "GameMvc/Mediator/department/TechnologyMediator.h"
#include "GameMvc/Proxy/potential/PotentialProxy.h"
#include "TechnologyFixture.h"
#include "VO/GeneralVO.h"
#include "VO/PlayerVO.h"
#include "rt/core/Runtime.h"
#include "rt/display/LabelClip.h"
#include "rt/display/MovieClip.h"
#include "rt/render/Renderer.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "tool/bitmap/BitmapAnimation.h"
#include "view/ToolTip/TipText.h"
#include "view/comm/CheckBox.h"
#include "view/comm/ImageComponent.h"
#include "view/potential/InjectionBar.h"
#include "view/potential/PotentialBitmapSplitEffect.h"
#include "view/potential/PotentialItem.h"

namespace technology {
namespace {

using hud::Sent;

// Op 403 is used both ways: the launch sends it and the result of the injection comes back under
// it. Op 407 has an empty body in both directions, and op 272 changes one of the player's values.
constexpr uint16_t OP_CAPACITY_INIT = 401, OP_CAPACITY_OPEN = 403, OP_CAPACITY_AWARD = 407, OP_UPDATE_SELF = 272;

// One node as it travels in the packets. The members stand in wire order, and their widths matter:
// a 16-bit id, a 32-bit value, a 16-bit level. The default level 1 lets most tables give just an
// id and a value.
struct Node {
    int16_t id = 0;
    int32_t value = 0;
    int16_t level = 1;
};

// The six potentials of the shipped table at level 1 (500 votes, cap 100,
// range 3 to 8).
std::vector<Node> sixNodes() { return {{1, 10}, {2, 20}, {3, 30}, {4, 40}, {5, 50}, {6, 60}}; }

// The list is a one-byte count followed by eight bytes a node. The stream is returned so that the
// builders below can append the power directly.
hud::Fields& put(hud::Fields& f, const std::vector<Node>& nodes) {
    f.byte(int(nodes.size()));
    for (const Node& n : nodes) f.shortv(n.id).intv(n.value).shortv(n.level);
    return f;
}

// Op 401: state, nodes, power, the award cost (state not 0), auto flag.
nettest::Bytes capacityInit(int state, const std::vector<Node>& nodes, int32_t power, int32_t cost = 0) {
    // The award cost is written for both state 1 and state 2 here, and the packet ends with the
    // auto flag, fixed at 0. The study reply below differs in both points, so the two builders
    // can't be exchanged.
    hud::Fields f;
    f.byte(state);
    put(f, nodes).intv(power);
    if (state != 0) f.intv(cost);
    return f.byte(0);
}

// Op 403: state, nodes, power, the award cost (state 1).
nettest::Bytes capacityStudied(int state, const std::vector<Node>& nodes, int32_t power, int32_t cost = 0) {
    // Only state 1 carries a cost; one passed with another state is dropped. The node list may be
    // partial: the tests send just the nodes that change, and the tab keeps the values of the
    // others.
    hud::Fields f;
    f.byte(state);
    put(f, nodes).intv(power);
    if (state == 1) f.intv(cost);
    return f;
}

// Three 32-bit integers. The type is 0 for a single injection and 1 with the auto option, and the
// slot is the node's id, counted from 1, while the tab's items are counted from 0.
nettest::Bytes studyRequest(int32_t type, int32_t slot, int32_t value) {
    return hud::Fields().intv(type).intv(slot).intv(value);
}

void mouse(rt::DisplayObject& target, const char* type) {
    rt::MouseEvent e(type);
    target.dispatchEvent(e);
}

void click(rt::DisplayObject& target) { mouse(target, rt::MouseEvent::CLICK); }

// False covers a missing part as well as one whose children take no mouse input.
bool enabled(const std::shared_ptr<rt::DisplayObject>& part) {
    auto* box = dynamic_cast<rt::DisplayObjectContainer*>(part.get());
    return box && box->mouseChildren();
}

std::string text(const std::shared_ptr<rt::TextField>& field) { return field ? field->text() : "<none>"; }

// The gene tab over the same board, votes and gate as the energy tests, with a renderer added for
// the pictures that are drawn at run time. It also gives the tests helpers for stopping the
// swinging bar at a known fill and for running a launch through to its request.
class GeneTab : public TechnologyTest {
protected:
    void SetUp() override {
        TechnologyTest::SetUp();
        renderer_ = rt::createCairoRenderer();
        // The hook is installed before the game is entered and the tab is built, so it is in place
        // by the time anything asks for a drawing.
        renderer_->installDrawHook();  // the split pictures and the inflation are drawn once
        rt::Runtime::get().seedRandom(11);
        enterGame(hud::openString({7, 37}));
        potential = rt::find<PotentialProxy>();
        ASSERT_TRUE(potential);
    }
    void TearDown() override {
        // swingTo() raises the frame rate on the shared runtime. Without this reset the higher
        // rate would carry over into the tests that follow.
        rt::Runtime::get().setFrameRate(30);
        TechnologyTest::TearDown();
        // The renderer goes last, after the base class has closed the display, so that nothing
        // taken down there outlives the drawing it was made with.
        renderer_.reset();
    }
    // The board opened on the gene tab after op 401 with these nodes.
    std::shared_ptr<GenTransformMediator> openWith(const std::vector<Node>& nodes, int state = 0, int32_t cost = 0) {
        reply(OP_CAPACITY_INIT, capacityInit(state, nodes, 800, cost));
        // The body names the board and the tab index 1, so the board opens directly on the gene
        // tab and no tab has to be clicked.
        send(EventConst::SHOW_UI,
             UIConstWrapper(&GameConst::TECHNOLOGY_CONST, EventConst::TECHNOLOGY_TABBAR_SELECTEDINDEX, int32_t(1)));
        advance(400);
        auto tab = rt::find<GenTransformMediator>();
        EXPECT_TRUE(tab && tab->hasComponent());
        // Drops the requests of the opening, so that the captured list starts empty for the test.
        requests();
        return tab;
    }
    // The note names the board and not the tab. The short wait lets the closing finish before a
    // test looks at the result or opens the board again.
    void close() {
        send(EventConst::HIDE_UI, std::string(TechnologyMediator::NAME));
        advance(100);
    }
    // Advances the clock 10 ms a frame (one bar tick at most a frame) until
    // the bar shows the fill on its way in the direction given.
    void swingTo(const GenTransformMediator& tab, double fill, int direction) {
        // At 100 frames a second one frame lasts 10 ms, the same as each advance below, so no fill
        // is skipped between two looks at the bar.
        rt::Runtime::get().setFrameRate(100);
        for (int frames = 0; frames < 1000; ++frames) {
            // The fill alone is not enough, because the bar passes the same value on its way up
            // and on its way down. The tolerance absorbs the rounding of a fill built up from
            // small steps. The check comes before the advance, so a bar already in place uses no
            // time.
            if (std::abs(tab.injectionBar->fill() - fill) < 1e-9 && tab.injectionBar->direction() == direction) return;
            advance(10);
        }
        // Reached after 1000 frames, which is 10 s on the fake clock. The failure is recorded
        // without ending the test, so the caller goes on with the bar wherever it stands.
        ADD_FAILURE() << "the bar never showed " << fill;
    }
    // Launches the selected node and waits for the end of the clip's "start".
    void launch(const GenTransformMediator& tab, size_t slot) {
        // The launch button belongs to the item, so the node has to be selected first. Three
        // seconds cover the assistant's lead-in and the injection clip, at whose end the request
        // is sent.
        click(*tab.items()[slot]->lunchButton());
        advance(3000);
    }

    std::shared_ptr<PotentialProxy> potential;

private:
    std::unique_ptr<rt::Renderer> renderer_;
};

TEST_F(GeneTab, TheNodesShowAffordableShortAndCappedLooks) {
    player->armyVotes = 1000;
    std::vector<Node> nodes = sixNodes();
    // The value 130 lies above the level 1 cap of 100 but not at the cap of level 2, so this node
    // is short of votes without being capped.
    nodes[1] = {2, 130, 2};  // level 2 costs 1200
    nodes[2] = {3, 100, 1};  // at its cap
    auto tab = openWith(nodes);
    struct Case {
        size_t slot;
        bool red, green, cap, pictureInput;
        int border;
    };
    // With 1000 votes, node 1 costs 500 and can be paid, node 2 costs 1200 and can't. Node 3 is
    // capped: it shows neither mark, keeps the plain border and takes no input on its picture.
    for (const Case& c : {Case{0, false, true, false, true, PotentialItem::BORDER_PLAIN},
                          Case{1, true, false, false, true, PotentialItem::BORDER_SHORT},
                          Case{2, false, false, true, false, PotentialItem::BORDER_PLAIN}}) {
        SCOPED_TRACE(c.slot);
        const auto& item = tab->items()[c.slot];
        ASSERT_TRUE(item && item->visible());
        ASSERT_TRUE(item->redMark() && item->greenMark());
        EXPECT_EQ(item->redMark()->visible(), c.red);
        EXPECT_EQ(item->greenMark()->visible(), c.green);
        EXPECT_EQ(item->greenMark()->isPlaying(), c.green);
        EXPECT_EQ(item->capLabel()->visible(), c.cap);
        EXPECT_EQ(item->picture()->mouseEnabled(), c.pictureInput);
        EXPECT_EQ(item->skin()->filters().empty(), !c.cap) << "a capped node's skin is grey";
        EXPECT_EQ(item->border()->currentFrame(), c.border);
        EXPECT_EQ(text(item->nameText()), item->data()->name);
        EXPECT_EQ(TipText::get(*item), StringTool::convertToHTML(item->data()->desc));
    }
    EXPECT_EQ(text(tab->items()[2]->capLabel()), ClientText::get(GenTransformMediator::TEXT_FULL));
    EXPECT_EQ(text(tab->labels[0]), "力量:");
    EXPECT_EQ(text(tab->texts[1]), "130");
    EXPECT_EQ(text(tab->costText), "0");
    EXPECT_EQ(TipText::get(*tab->costIcon), ClientText::get(GenTransformMediator::TEXT_VOTES) + ":0");
    EXPECT_EQ(tab->role->url(), GameConst::SWF_URL + "k_" + std::to_string(skinIdOf(*player)) + ".p");
    EXPECT_EQ(tab->battleShown(), 800);

    // The pointer over a node: its cost against the votes and its range.
    mouse(*tab->items()[1], rt::MouseEvent::ROLL_OVER);
    EXPECT_EQ(tab->costText->htmlText(), StringTool::getColorStr("1200", GenTransformMediator::RED));
    EXPECT_EQ(text(tab->addTexts[1]), "↑5~12\n");
    mouse(*tab->items()[2], rt::MouseEvent::ROLL_OVER);
    EXPECT_EQ(tab->costText->htmlText(), StringTool::getColorStr("500", GenTransformMediator::GREEN));
    // A capped node has no range to offer, so the line holds the "full" text, while its cost of
    // 500 is still coloured against the 1000 votes.
    EXPECT_EQ(text(tab->addTexts[2]), "  " + ClientText::get(GenTransformMediator::TEXT_FULL) + "\n");
    EXPECT_EQ(text(tab->addTexts[1]), "") << "one line at a time";
    EXPECT_EQ(TipText::get(*tab->costIcon), ClientText::get(GenTransformMediator::TEXT_VOTES) + ":500");
    mouse(*tab->items()[2], rt::MouseEvent::ROLL_OUT);
    EXPECT_EQ(text(tab->costText), "0");
    EXPECT_EQ(text(tab->addTexts[2]), "");
}

TEST_F(GeneTab, TheBarsFillGivesTheZoneAndTheInjectionValue) {
    struct Case {
        double fill;
        int direction;
        int32_t low, high;
        int zone;
        bool light;
        // The value is low + fill * (high - low), cut to a whole number: 0.49 over 10 to 50 is
        // 29.6 and sends 29, and 0.93 gives 47.2 and sends 47. The ends are exceptions. At 0.97
        // the sum would give 48, but the full 50 is sent, and at -0.03 the result stays at the low
        // end, 3.
        int32_t sent;
    };
    // The direction is the one after the tick: the bar turns at 1.01 and -0.03.
    for (const Case& c : {Case{-0.03, 1, 3, 8, 4, false, 3}, Case{0.49, 1, 10, 50, 3, false, 29},
                          Case{0.89, 1, 10, 11, 2, false, 10}, Case{0.93, 1, 10, 50, 1, true, 47},
                          Case{0.97, 1, 10, 50, 1, true, 50}, Case{1.01, -1, 10, 50, 1, true, 50}}) {
        SCOPED_TRACE(c.fill);
        auto tab = openWith(sixNodes());
        // The range is replaced on the proxy's node after the opening, because the packet carries
        // no range. It must be in place before the launch reads it.
        potential->node(4)->addValue = {c.low, c.high};
        click(*tab->items()[3]->picture());
        ASSERT_EQ(tab->selectedItem(), tab->items()[3]);
        EXPECT_DOUBLE_EQ(tab->injectionBar->fill(), 0.01);
        swingTo(*tab, c.fill, c.direction);
        EXPECT_EQ(tab->injectionBar->position(), c.zone);
        EXPECT_EQ(tab->inflateMc->currentFrame(), c.zone) << "the inflation stands on the zone's frame";
        EXPECT_EQ(tab->injectionBar->light()->visible(), c.light);
        // The bar is scaled by the raw fill, including -0.03 and 1.01 at the turning points; just
        // the value sent is kept within the range.
        EXPECT_DOUBLE_EQ(tab->injectionBar->bar()->scaleX(), c.fill);
        launch(*tab, 3);
        EXPECT_EQ(requests(), (std::vector<Sent>{{OP_CAPACITY_OPEN, studyRequest(0, 4, c.sent)}}));
        // Closing ends the selection, so the next case starts with a new one and the bar again at
        // 0.01.
        close();
    }
}

TEST_F(GeneTab, ALaunchPlaysTheAssistantAndSendsWhenTheInjectionClipEnds) {
    // Above the opening level 4, so the auto box keeps the tick that is set after the launch.
    player->vipLevel = 5;
    auto tab = openWith(sixNodes());
    click(*tab->items()[3]->picture());
    EXPECT_FALSE(tab->items()[3]->picture()->visible()) << "opened: the picture split in two";
    const auto& split = tab->items()[3]->splitEffect();
    ASSERT_TRUE(split && split->visible());
    advance(600);
    // Once the halves have moved apart, with a half of 48 pixels the left one stands at -48 and
    // the right one at 96, so each has moved by 48 from its place in the whole picture.
    EXPECT_DOUBLE_EQ(split->left()->x(), -double(split->half()));
    EXPECT_DOUBLE_EQ(split->right()->x(), 2.0 * split->half());
    EXPECT_EQ(split->half(), 48) << "half of the 96 pixels of the picture";
    EXPECT_TRUE(tab->injectionBar->running());

    click(*tab->items()[3]->lunchButton());
    tab->autoBox->setSelected(true);  // read when the clip ends
    EXPECT_TRUE(tab->isStudying());
    EXPECT_FALSE(tab->injectionBar->running());
    EXPECT_FALSE(tab->items()[3]->filters().empty()) << "greyed while studying";
    EXPECT_FALSE(tab->items()[3]->mouseChildren());
    EXPECT_EQ(tab->npc->currentFrame(), 1);
    // The injection clip is still at rest after 600 ms and plays after 850 ms. The two checks
    // bracket the assistant's frame 4, which starts it.
    advance(600);
    EXPECT_FALSE(tab->injectionMc->isPlaying()) << "the clip waits for the assistant's frame 4";
    advance(250);
    EXPECT_EQ(tab->npc->currentFrame(), 4);
    EXPECT_TRUE(tab->injectionMc->isPlaying());
    EXPECT_EQ(tab->injectionMc->playingLabel(), "start");
    EXPECT_TRUE(tab->inflateMc->isPlaying());
    click(*tab->items()[3]->lunchButton());  // refused while studying
    EXPECT_TRUE(requests().empty());
    advance(2500);
    // The list is kept in a variable because a second call of requests() would return it empty.
    const std::vector<Sent> sent = requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].op, OP_CAPACITY_OPEN);
    // Just the type and the slot are compared. The last four bytes depend on where the bar stood
    // at the launch, which this test does not fix.
    EXPECT_EQ(nettest::Bytes(sent[0].body.begin(), sent[0].body.begin() + 8),
              (nettest::Bytes{0x01, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00}))
        << "auto, slot 4";
    EXPECT_EQ(tab->npc->currentFrame(), GenTransformMediator::NPC_FRAMES) << "the assistant stays on her last frame";
    EXPECT_FALSE(tab->npc->isPlaying());
    EXPECT_TRUE(tab->injectionMc->paused());
}

TEST_F(GeneTab, SelectionRules) {
    player->armyVotes = 1000;
    std::vector<Node> nodes = sixNodes();
    nodes[1] = {2, 130, 2};  // short of votes
    auto tab = openWith(nodes);

    // Short of votes: the notice and the glows, and the node opens all the same.
    click(*tab->items()[1]->picture());
    EXPECT_TRUE(tab->tip->visible());
    EXPECT_EQ(text(tab->tipLabel), ClientText::get(GenTransformMediator::TEXT_SHORT));
    EXPECT_FALSE(tab->costText->filters().empty()) << "the cost glows red";
    EXPECT_EQ(tab->selectedItem(), tab->items()[1]);
    EXPECT_TRUE(tab->injectionBar->running());
    // Its launch closes it and sends nothing.
    advance(600);
    // Opening a node that can't be paid is allowed, and the votes are checked again at the launch.
    // The three seconds that follow would be enough for a request to leave if the clip had
    // started.
    click(*tab->items()[1]->lunchButton());
    advance(3000);
    EXPECT_TRUE(requests().empty());
    EXPECT_FALSE(tab->selectedItem());
    EXPECT_FALSE(tab->isStudying());
    EXPECT_FALSE(tab->injectionBar->running());
    advance(GenTransformMediator::SHORT_MS);
    EXPECT_FALSE(tab->tip->visible()) << "the notice goes after 5 s";

    // The selected node again changes nothing; another closes it and
    // restarts the bar.
    click(*tab->items()[0]->picture());
    advance(200);
    // The fill is noted after the bar has moved, so that a restart, which goes back to 0.01, can
    // be told from a tap that changes nothing.
    const double fill = tab->injectionBar->fill();
    EXPECT_GT(fill, 0.01);
    click(*tab->items()[0]->picture());
    EXPECT_DOUBLE_EQ(tab->injectionBar->fill(), fill);
    click(*tab->items()[4]->picture());
    EXPECT_EQ(tab->selectedItem(), tab->items()[4]);
    EXPECT_FALSE(tab->items()[0]->opened());
    EXPECT_DOUBLE_EQ(tab->injectionBar->fill(), 0.01);

    // While an injection is under way other nodes are not taken.
    click(*tab->items()[4]->lunchButton());
    click(*tab->items()[0]->picture());
    EXPECT_EQ(tab->selectedItem(), tab->items()[4]);
    advance(3000);
    const std::vector<Sent> sent = requests();
    ASSERT_EQ(sent.size(), 1u);
    // Bytes 0 to 3 hold the type, so byte 4 is the lowest byte of the slot.
    EXPECT_EQ(sent[0].body[4], 0x05) << "slot 5";

    // Tab 0 ends the selection: a launch cut short sends nothing.
    tab->setStudying(false);
    click(*tab->items()[0]->picture());
    click(*tab->items()[0]->lunchButton());
    send(EventConst::TECHNOLOGY_TABBAR_SELECTEDINDEX, int32_t(0));
    EXPECT_FALSE(tab->selectedItem());
    EXPECT_FALSE(tab->isStudying());
    // Long enough for a clip left running to reach its end. Nothing is sent, because the selection
    // was already gone.
    advance(3000);
    EXPECT_TRUE(requests().empty());
}

TEST_F(GeneTab, PressingShowsTheSecondFrameOnlyWhenAffordableAndIdle) {
    player->armyVotes = 1000;
    std::vector<Node> nodes = sixNodes();
    nodes[1] = {2, 130, 2};
    auto tab = openWith(nodes);
    mouse(*tab->items()[0]->picture(), rt::MouseEvent::MOUSE_DOWN);
    EXPECT_EQ(tab->items()[0]->picture()->currentFrame(), 2);
    mouse(*tab->items()[0]->picture(), rt::MouseEvent::MOUSE_UP);
    EXPECT_EQ(tab->items()[0]->picture()->currentFrame(), 1);
    mouse(*tab->items()[1]->picture(), rt::MouseEvent::MOUSE_DOWN);
    EXPECT_EQ(tab->items()[1]->picture()->currentFrame(), 1) << "short of votes";
    // The flag is set directly, with no node selected, so the refusal can come from the flag alone
    // and not from the votes: node 1 can be paid.
    tab->setStudying(true);
    mouse(*tab->items()[0]->picture(), rt::MouseEvent::MOUSE_DOWN);
    EXPECT_EQ(tab->items()[0]->picture()->currentFrame(), 1) << "an injection under way";
}

TEST_F(GeneTab, SuccessAtStateZeroRestartsTheClipAndTheBar) {
    auto tab = openWith(sixNodes());
    click(*tab->items()[0]->picture());
    launch(*tab, 0);
    requests();
    // The reply names just node 1, with its value up from 10 to 15 and the power up from 800 to
    // 860. The flag for an injection under way stays set until the success effect has ended,
    // although the reply is already in.
    reply(OP_CAPACITY_OPEN, capacityStudied(0, {{1, 15, 1}}, 860));
    EXPECT_TRUE(tab->successEffect->visible());
    EXPECT_EQ(tab->successEffect->playingLabel(), "start");
    EXPECT_TRUE(tab->restartPending());
    EXPECT_EQ(text(tab->addTexts[0]), "↑3~8\n") << "the node's range shown again";
    EXPECT_TRUE(tab->isStudying());
    // The restart is delayed: after about half a second the clip plays "start1", which differs
    // from the "start" of a launch, and the pending restart is used up.
    advance(520);
    EXPECT_EQ(tab->injectionMc->playingLabel(), "start1");
    EXPECT_TRUE(tab->injectionMc->isPlaying());
    advance(1500);
    EXPECT_FALSE(tab->isStudying()) << "the effect ended";
    EXPECT_FALSE(tab->successEffect->visible());
    EXPECT_TRUE(tab->items()[0]->filters().empty());
    EXPECT_TRUE(tab->injectionBar->running()) << "the bar swings again";
    // The node stays selected through the success, which is why the next launch below needs no new
    // tap on the picture.
    EXPECT_EQ(tab->selectedItem(), tab->items()[0]);
    EXPECT_EQ(text(tab->texts[0]), "15");
    EXPECT_EQ(tab->battleShown(), 860);

    // A reply that caps the node closes it.
    launch(*tab, 0);
    requests();
    // 100 is the cap at level 1. The node closes at once, so there is nothing to restart for and
    // the bar is still at rest two seconds later.
    reply(OP_CAPACITY_OPEN, capacityStudied(0, {{1, 100, 1}}, 900));
    EXPECT_FALSE(tab->selectedItem());
    EXPECT_FALSE(tab->restartPending());
    EXPECT_TRUE(tab->items()[0]->capLabel()->visible());
    advance(2000);
    EXPECT_FALSE(tab->injectionBar->running());
    // A level with a higher cap gives the node its input back.
    reply(OP_CAPACITY_OPEN, capacityStudied(0, {{1, 100, 2}}, 900));
    EXPECT_TRUE(tab->items()[0]->picture()->mouseEnabled());
    EXPECT_TRUE(tab->items()[0]->skin()->filters().empty());
}

TEST_F(GeneTab, SuccessAtStateOneOffersTheAwardAndLeavesTheBarStill) {
    auto tab = openWith(sixNodes());
    click(*tab->items()[5]->picture());
    launch(*tab, 5);
    requests();
    // One reply does two things: it caps the selected node and moves the tab to state 1 with an
    // award cost of 3000. The nodes disappear at once, while the success effect still plays.
    reply(OP_CAPACITY_OPEN, capacityStudied(1, {{6, 100, 1}}, 990, 3000));
    for (const auto& item : tab->items()) EXPECT_FALSE(item->visible());
    EXPECT_TRUE(tab->finalAwardBtn->visible());
    EXPECT_FALSE(tab->injectionBar->running());
    EXPECT_TRUE(tab->successEffect->visible());
    EXPECT_EQ(tab->costText->htmlText(), StringTool::getColorStr("3000", GenTransformMediator::GREEN))
        << "the node capped ends the selection; the award's cost shows";
    // This covers both the delay after which state 0 would restart the clip and the end of the
    // effect, so a late restart would show here.
    advance(2500);
    EXPECT_FALSE(tab->injectionBar->running()) << "no restart outside state 0";
    EXPECT_FALSE(tab->isStudying());
    EXPECT_EQ(text(tab->texts[5]), "100");
    EXPECT_EQ(tab->injectionMc->currentFrame(), 1) << "the injection's stream gone";
}

TEST_F(GeneTab, TheFinalAwardByStateAndCost) {
    struct Case {
        int state;
        int32_t cost;
        bool usable, costShown;
        std::string tip;
    };
    // With 5000 votes a cost of 5000 can still be paid and 5001 can't, so equal votes are enough
    // to buy. The energy tab's award is stricter and needs more votes than the cost.
    for (const Case& c : {Case{1, 5000, true, true, "完成全部注射可领取<font color='#ffe77a'>基因奖励</font>"},
                          Case{1, 5001, false, true, "完成全部注射可领取<font color='#ffe77a'>基因奖励</font>"},
                          Case{2, 100, false, false, "已领取基因奖励"}}) {
        SCOPED_TRACE(std::to_string(c.state) + "/" + std::to_string(c.cost));
        auto tab = openWith(sixNodes(), c.state, c.cost);
        for (const auto& item : tab->items()) EXPECT_FALSE(item->visible());
        ASSERT_TRUE(tab->finalAwardBtn->visible());
        EXPECT_EQ(enabled(tab->finalAwardBtn), c.usable);
        EXPECT_EQ(tab->costText->visible(), c.costShown);
        EXPECT_EQ(tab->costIcon->visible(), c.costShown);
        EXPECT_EQ(TipText::get(*tab->finalAwardBtn), c.tip);
        const uint32_t colour = c.usable ? GenTransformMediator::GREEN : GenTransformMediator::RED;
        if (c.state == 1) {
            EXPECT_EQ(tab->costText->htmlText(), StringTool::getColorStr(std::to_string(c.cost), colour));
        }
        mouse(*tab->finalAwardBtn, rt::MouseEvent::ROLL_OVER);
        EXPECT_EQ(text(tab->addTexts[0]), "↑20\n");
        EXPECT_EQ(text(tab->addTexts[5]), "↑30\n");
        if (c.state == 1) {
            // The hover colours by a stricter comparison than the button's use: at a cost of 5000
            // with 5000 votes the text turns from green to red, while the button can still be
            // clicked.
            EXPECT_EQ(tab->costText->htmlText(),
                      StringTool::getColorStr(std::to_string(c.cost), GenTransformMediator::RED))
                << "over the button the cost is green only below the votes";
        }
        mouse(*tab->finalAwardBtn, rt::MouseEvent::ROLL_OUT);
        EXPECT_EQ(text(tab->addTexts[0]), "");
        click(*tab->finalAwardBtn);
        // The purchase carries no body at all; the op alone says what is wanted.
        const std::vector<Sent> buy = {{OP_CAPACITY_AWARD, {}}};
        EXPECT_EQ(requests(), c.usable ? buy : std::vector<Sent>{});
        if (c.usable) {
            // The reply is empty as well, so the tab can't read a new state from it. The arrival
            // itself marks the award as taken, which disables the button and hides the cost.
            reply(OP_CAPACITY_AWARD, {});
            EXPECT_FALSE(enabled(tab->finalAwardBtn)) << "taken";
            EXPECT_FALSE(tab->costText->visible());
        }
        close();
    }
}

TEST_F(GeneTab, TheAutoOptionFollowsTheVipLevel) {
    // "genVisible" 2, "genOpen" 4.
    struct Case {
        int32_t vip;
        bool visible, usable;
        uint32_t tip;
    };
    // Level 1 is below both limits, level 3 lies between them, and level 4 shows that the opening
    // level itself already counts.
    for (const Case& c : {Case{1, false, false, GenTransformMediator::TEXT_AUTO_VIP},
                          Case{3, true, false, GenTransformMediator::TEXT_AUTO_VIP},
                          Case{4, true, true, GenTransformMediator::TEXT_AUTO_TIP}}) {
        SCOPED_TRACE(c.vip);
        player->vipLevel = c.vip;
        auto tab = openWith(sixNodes());
        // Ticked by hand, so that the rule has something to take back at the two lower levels.
        tab->autoBox->setSelected(true);
        tab->checkVipOpen();
        EXPECT_EQ(tab->autoBox->visible(), c.visible);
        EXPECT_EQ(enabled(tab->cbSkin), c.usable);
        EXPECT_EQ(tab->autoBox->selected(), c.usable) << "unticked below the opening level";
        EXPECT_EQ(TipText::get(*tab->cbSkin), StringTool::replace(ClientText::get(c.tip), "{p0}", "4"));
        close();
    }
}

TEST_F(GeneTab, ThePlayerValuesClearTheInjectionAndApplyTheVipRule) {
    player->vipLevel = 0;
    auto tab = openWith(sixNodes());
    click(*tab->items()[0]->picture());
    launch(*tab, 0);
    ASSERT_EQ(requests().size(), 1u);
    ASSERT_TRUE(tab->isStudying()) << "no reply came";
    // The balance said again leaves the injection under way.
    reply(OP_UPDATE_SELF, hud::Fields().byte(0).byte(5).intv(player->armyVotes));
    EXPECT_TRUE(tab->isStudying()) << "the same balance";
    EXPECT_EQ(tab->selectedItem(), tab->items()[0]);
    // New army votes: the flag cleared, the tab redrawn; too few votes for
    // the node ends the selection.
    reply(OP_UPDATE_SELF, hud::Fields().byte(0).byte(5).intv(400));
    EXPECT_FALSE(tab->isStudying());
    EXPECT_FALSE(tab->selectedItem());
    EXPECT_TRUE(tab->items()[0]->redMark()->visible());
    ASSERT_FALSE(enabled(tab->cbSkin));
    // Byte 2 marks the VIP level. Level 4 is the opening level, so the packet alone enables the
    // auto box.
    reply(OP_UPDATE_SELF, hud::Fields().byte(0).byte(2).intv(4));
    EXPECT_TRUE(enabled(tab->cbSkin));
}

TEST_F(GeneTab, ValuesRollWithAGlowAndFieldsShowingZeroAreWrittenAtOnce) {
    // Node 2 starts at 0 and node 1 at 120, which gives one field that is written at once and one
    // that rolls in the same reply.
    auto tab = openWith({{1, 120}, {2, 0}, {3, 30}, {4, 40}, {5, 50}, {6, 60}});
    reply(OP_CAPACITY_OPEN, capacityStudied(2, {{1, 150, 2}, {2, 40, 1}}, 1500));
    EXPECT_EQ(text(tab->texts[1]), "40") << "a field showing 0 is written at once";
    EXPECT_TRUE(tab->texts[1]->filters().empty());
    EXPECT_FALSE(tab->texts[0]->filters().empty()) << "the orange glow";
    // Half a second into the roll the number must lie strictly between 120 and 150. The 700 ms
    // that follow take it past the end, where the value is exact.
    advance(500);
    const int32_t midway = std::stoi(text(tab->texts[0]));
    EXPECT_GT(midway, 120);
    EXPECT_LT(midway, 150);
    advance(700);
    EXPECT_EQ(text(tab->texts[0]), "150");
    EXPECT_EQ(tab->battleShown(), 1500);
    EXPECT_FALSE(tab->successEffect->visible()) << "no success at state 2";
}

TEST_F(GeneTab, TheFigureFollowsTheOwnGeneralAndComesBackAfterClosing) {
    auto tab = openWith(sixNodes());
    const std::string own = GameConst::SWF_URL + "k_" + std::to_string(skinIdOf(*player)) + ".p";
    EXPECT_EQ(tab->role->url(), own);
    auto general = std::make_shared<GeneralVO>();
    // The note brings its own general with skin 502, and the player object stays as it was. This
    // matters below, where the reopened board shows the player's skin again and not 502.
    general->setSkinId(502);
    send(EventConst::SELF_CREATE_ID_UPDATE, general);
    EXPECT_EQ(tab->role->url(), GameConst::SWF_URL + "k_502.p");
    close();
    EXPECT_EQ(tab->role->url(), "") << "freed with the board";
    // This note does not select the gene tab by index. The board comes back on the tab it was
    // closed on, and the figure has to be loaded because closing had emptied its address.
    send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::TECHNOLOGY_CONST, EventConst::ENERGY_TRANSFORM_UPDATE));
    advance(400);
    EXPECT_EQ(tab->role->url(), own) << "loaded again at the next showing on the gene tab";
}

TEST_F(GeneTab, ClosingEndsTheInjectionAndTheBubbles) {
    auto tab = openWith(sixNodes());
    EXPECT_TRUE(BubbleDialogueTool::scheduled(GenTransformMediator::NAME)) << "the help bubble cycle";
    click(*tab->items()[2]->picture());
    // The board is closed right after the launch, while the assistant is still in her lead-in and
    // no request has left.
    click(*tab->items()[2]->lunchButton());
    close();
    EXPECT_FALSE(tab->selectedItem());
    EXPECT_FALSE(tab->isStudying());
    // Closing cancels the bubble cycle here, so no help text is due while the board is hidden.
    EXPECT_FALSE(BubbleDialogueTool::scheduled(GenTransformMediator::NAME));
    EXPECT_FALSE(tab->items()[0]->greenMark()->isPlaying());
    advance(3000);
    EXPECT_TRUE(requests().empty()) << "no node selected when the clip ended";

    // An unbuilt tab takes every call.
    GenTransformMediator unbuilt("unbuilt");
    unbuilt.dispose();
    unbuilt.update();
    unbuilt.success();
    unbuilt.stopInjectionAnimation();
    EXPECT_FALSE(unbuilt.hasComponent());
}

}  // namespace
}  // namespace technology
