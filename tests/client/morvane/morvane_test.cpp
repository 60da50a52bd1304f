// The dialogue event with the scientist: the conversation's states with
// scripted answers in the dialogue box (the shipped dialogue file), the
// replies byte for byte, the reward display and the event task.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/GameConst/EventConst/Activities.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameMvc/Mediator/MainMediator.h"
#include "GameMvc/Mediator/morvane/MorvaneEffectTool.h"
#include "GameMvc/Proxy/morvane/MeetMorvaneProxy.h"
#include "GameMvc/Proxy/task/TaskProxy.h"
#include "VO/TalkVO.h"
#include "WireFixture.h"
#include "rt/assets/AssetQueue.h"
#include "rt/display/Sprite.h"
#include "rt/io/Files.h"

namespace {

using hud::Fields;
using hud::Sent;

// The tests drive the event from both ends. feed() plays the server, with op 480 for the list of
// choices made and op 481 for the result of one choice, while start() raises the begin event and
// play() answers as the player would. Lines come from a log of SHOW_TALK notes, and the tests call
// the callbacks in them directly. Talks, requests and alerts pile up until they are read or
// cleared, so a test empties them before a step whose effect it compares. A conversation runs
// opening, prompt, request, reply, result talk and then the opening for the new count.
constexpr uint16_t MEET = 480, TALK = 481;
constexpr int32_t TASK = TaskProxy::MEET_MORVANE_TASK_ID;

class Morvane : public hud::WireTest {
protected:
    void SetUp() override {
        WireTest::SetUp();
        // The reward display's library and the dialogue box's, loaded on
        // first use; the box then waits for the answers the test gives.
        for (const char* library : {"morvaneSwf", "talkSwf"})
            rt::AssetQueue::get().create(
                rt::AssetKind::Skin, library,
                rt::pathToFileUrl(std::string(GAME_SOURCE_DIR) + "/res/skins/" + library + ".xml"));
        showHud();
        enterGame(hud::openString({}));
        enterCity();
        advance(20);
        // Registered only after the city is entered, so talks raised on the way in are not in the
        // log and the first shown() of a test sees its own lines.
        talks = std::make_shared<hud::NoteLog>(std::vector<std::string>{EventConst::SHOW_TALK}, "MorvaneTalks");
        rt::Facade::getInstance().registerMediator(talks);
        proxy = rt::find<MeetMorvaneProxy>();
        tasks = rt::find<TaskProxy>();
        // A fatal failure here makes gtest skip the test body, so the tests use both pointers
        // without checking them again.
        ASSERT_TRUE(proxy && tasks) << "registered at start";
        // The result is dropped on purpose: requests sent while entering the game would otherwise
        // turn up in the first list a test compares.
        requests();
    }
    void TearDown() override {
        rt::Facade::getInstance().removeMediator("MorvaneTalks");
        WireTest::TearDown();
    }
    // Delivers one server message and lets 20 ms pass, so the talk it leads to can be logged
    // before the caller looks. Tests that time something afterwards must count these 20 ms.
    void feed(uint16_t op, const Fields& body) {
        reply(op, body);
        advance(20);
    }
    // The continuation handed over stands for whatever started the event. It only counts its runs,
    // which lets a test tell a conversation that ended from one still open at a prompt.
    void start() {
        send(EventConst::BEIGIN_MEET_MORVANE_EVENT, std::function<void()>([this] { ++ended; }));
        advance(20);
    }
    // The lines shown since the last call.
    std::vector<TalkRequest> shown() {
        // The requests are copied out before the log is cleared, so their callbacks can still be
        // called afterwards and the next call returns newer lines only.
        std::vector<TalkRequest> out;
        for (const auto& r : talks->bodies(EventConst::SHOW_TALK)) out.push_back(r);
        talks->notes.clear();
        return out;
    }
    // std::get throws if the request carries something other than a single TalkVO, so a talk of
    // another form fails the test here.
    static const TalkVO& line(const TalkRequest& r) { return *std::get<TalkVOPtr>(r.talkkArr); }
    static std::vector<std::string> texts(const std::vector<TalkRequest>& rs) {
        std::vector<std::string> out;
        for (const auto& r : rs) out.push_back(line(r).talk);
        return out;
    }
    // Plays a talk to its end: every line closed in turn, the last one
    // answered with `choice`; the texts of the lines shown.
    std::vector<std::string> play(std::optional<int32_t> choice = std::nullopt) {
        std::vector<std::string> said;
        // The bound ends the loop if closing a line keeps bringing up another one; a talk in these
        // tests is far shorter than ten rounds.
        for (int guard = 0; guard < 10; ++guard) {
            auto lines = shown();
            if (lines.empty()) break;
            for (const auto& r : lines) {
                EXPECT_EQ(r.sType, TALK_CHOICES) << "no skip button";
                said.push_back(line(r).talk);
            }
            const bool prompt = !line(lines.back()).select.empty();
            if (prompt && !choice) break;  // left open at the prompt
            // Only the last line of a batch is answered. A line without options is closed with no
            // value, even when a choice was given, so the choice is kept for the prompt.
            lines.back().callBackFun(prompt ? choice : std::nullopt);
            advance(20);
            if (prompt) break;
        }
        return said;
    }
    std::shared_ptr<hud::NoteLog> talks;
    std::shared_ptr<MeetMorvaneProxy> proxy;
    std::shared_ptr<TaskProxy> tasks;
    // Never reset within a test. Tests with several conversations compare a difference or the
    // running total.
    int ended = 0;
};

TEST_F(Morvane, BeforeTheMadeListTheClosingTalkPlaysThenTheContinuation) {
    // With no list received the count reads as 3, not 0, which is why the closing talk plays
    // instead of the opening.
    EXPECT_EQ(proxy->getHasChooseNum(), 3);
    start();
    EXPECT_EQ(play(), (std::vector<std::string>{"你通过了考验,这是我的研究成果。"}));
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(requests(), std::vector<Sent>{});
}

// The talk for each count of choices made, answered at the prompt and, for
// a choice sent, by the server: the lines the box shows, the requests, the
// recharge offer, the count after and whether the starter's continuation
// ran.
TEST_F(Morvane, TheTalkFollowsTheCountOfChoicesMade) {
    const std::string open0 = "指挥官,我有三个问题想问你。", open0b = "请认真回答。", open1 = "不错,下一个问题。",
                      open2 = "最后一个问题。", closing = "你通过了考验,这是我的研究成果。";
    struct Case {
        const char* what;
        std::optional<Fields> made;      // op 480; none: not arrived
        // Counted from zero, while the request carries the choice counted from one: 0 goes out as
        // 1 and 2 as 3. QUIT sends no request.
        std::optional<int32_t> answer;   // at the prompt
        std::vector<std::string> said;   // to the prompt, or to the end
        std::vector<Sent> sent;          // after the answer
        std::optional<Fields> reply;     // op 481
        std::vector<std::string> after;  // after the answer or the reply, to the next prompt or the end
        bool recharge;
        int32_t count;
        int ended;
    };
    // The cases share one proxy, so the one without op 480 has to stay first: once a list has been
    // fed, the state before its arrival does not come back. The later cases each feed a full list
    // and do not depend on their order.
    const std::vector<Case> cases = {
        {"before op 480", std::nullopt, std::nullopt, {closing}, {}, std::nullopt, {}, false, 3, 1},
        {"0 made, choice 1 fails",
         Fields().byte(0),
         0,
         {open0, open0b},
         {{TALK, Fields().intv(1)}},
         Fields().byte(1).byte(0),
         {"这个回答让我失望。", open0, open0b},
         false,
         0,
         0},
        {"1 made, choice 2 fails",
         Fields().byte(1).byte(1),
         1,
         {open1},
         {{TALK, Fields().intv(2)}},
         Fields().byte(2).byte(0),
         {"再想想吧。", open1},
         true,
         1,
         0},
        {"2 made, a success for index 4 counts nothing",
         Fields().byte(2).byte(1).byte(2),
         2,
         {open2},
         {{TALK, Fields().intv(3)}},
         Fields().byte(4).byte(1),
         {open2},
         false,
         2,
         0},
        {"3 made",
         Fields().byte(3).byte(1).byte(2).byte(3),
         std::nullopt,
         {closing},
         {},
         std::nullopt,
         {},
         false,
         3,
         1},
        {"4 made",
         Fields().byte(4).byte(1).byte(2).byte(3).byte(1),
         std::nullopt,
         {},
         {},
         std::nullopt,
         {},
         false,
         4,
         1},
        {"0 made, quit",
         Fields().byte(0),
         TalkCallback::QUIT,
         {open0, open0b},
         {},
         std::nullopt,
         {"那就改天再谈吧。"},
         false,
         0,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.made) feed(MEET, *c.made);
        requests();
        screens->notes.clear();
        // The counter runs on across the cases, so each one is judged by its own increase.
        const int before = ended;
        start();
        EXPECT_EQ(play(c.answer), c.said);
        EXPECT_EQ(requests(), c.sent);
        if (c.reply) {
            feed(TALK, *c.reply);
            // After a success the talk is held back until the reward display is over, so the
            // display's time has to pass before play() reads the lines.
            advance(MorvaneEffectTool::SHOW_MS);
        }
        EXPECT_EQ(play(), c.after);
        EXPECT_EQ(screens->count(EventConst::SHOW_ALERT), c.recharge ? 1u : 0u);
        EXPECT_EQ(proxy->getHasChooseNum(), c.count);
        EXPECT_EQ(ended - before, c.ended);
    }
}

TEST_F(Morvane, OneMadeOffersTheOthersAndAnswersSendTheChoice) {
    feed(MEET, Fields().byte(1).byte(1));
    ASSERT_TRUE(proxy->chooseInfo);
    EXPECT_EQ(*proxy->chooseInfo, std::vector<int32_t>{1});
    ASSERT_TRUE(tasks->getTaskById(TASK)) << "the event task joins the list";
    EXPECT_EQ(tasks->getTaskById(TASK)->state, 4);

    start();
    auto lines = shown();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(line(lines[0]).talk, "不错,下一个问题。");
    EXPECT_EQ(line(lines[0]).name, "莫尔文");
    // Choice 1 is in the made list, so its row is grey and has no link to tap. The open choices
    // keep their own numbers, 2 and 3, and the leave row comes last as 4.
    EXPECT_EQ(line(lines[0]).select,
              "<font color='#999999'>保护平民</font>|"
              "<font color='#d57401'><a href='event:2'>团结部下</a></font>|"
              "<font color='#d57401'><a href='event:3'>坚持到底</a></font>|"
              "<font color='#d57401'><a href='event:4'>我没空</a></font>");
    // The row is counted with the made one included: 1 is the second row, although it is the first
    // that has a link, and it goes out as choice 2.
    lines[0].callBackFun(1);
    advance(20);
    EXPECT_EQ(requests(), (std::vector<Sent>{{TALK, Fields().intv(2)}}));
    EXPECT_TRUE(shown().empty()) << "nothing shows while the answer is awaited";
}

// Each answer from the server: what shows next, whether recharge is
// offered, and that the opening comes back with the count it has.
TEST_F(Morvane, AnswersPlayTheirTalksAndTheOpeningComesBack) {
    struct Case {
        const char* what;
        Fields answer;
        std::vector<std::string> said;  // after the answer, up to the next prompt
        bool recharge;
        size_t made;
    };
    // The player's answer is the first choice in all three cases, yet the second reply names
    // choice 3 and its talk plays. The reply's index selects the talk, not the choice that was
    // sent.
    const std::vector<Case> cases = {
        {"a failure of choice 1",
         Fields().byte(1).byte(0),
         {"这个回答让我失望。", "指挥官,我有三个问题想问你。", "请认真回答。"},
         false,
         0},
        {"a failure of choice 3",
         Fields().byte(3).byte(0),
         {"半途而废可不行。", "指挥官,我有三个问题想问你。", "请认真回答。"},
         true,
         0},
        {"a success of choice 1",
         Fields().byte(1).byte(1),
         {"很好,战争不该伤害无辜的人。", "不错,下一个问题。"},
         false,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new list replaces the count left by the case before, so each case starts from the
        // opening for nothing made.
        feed(MEET, Fields().byte(0));
        start();
        EXPECT_EQ(play(0).size(), 2u) << "the first opening";
        screens->notes.clear();
        requests();
        feed(TALK, c.answer);
        advance(MorvaneEffectTool::SHOW_MS);
        EXPECT_EQ(play(std::nullopt), c.said);
        EXPECT_EQ(screens->count(EventConst::SHOW_ALERT), c.recharge ? 1u : 0u);
        if (c.recharge) {
            EXPECT_EQ(screens->last(EventConst::SHOW_ALERT)->id, 2609u);
        }
        EXPECT_EQ(proxy->getHasChooseNum(), int32_t(c.made));
        // Both a failure and a first success lead back to a prompt, so the continuation must not
        // have run in any case so far.
        EXPECT_EQ(ended, 0);
    }
}

TEST_F(Morvane, ASuccessShowsItsCountersOverALayerThatSwallowsTapsForThreeSeconds) {
    feed(MEET, Fields().byte(1).byte(1));
    start();
    play(1);
    feed(TALK, Fields().byte(2).byte(1));
    auto main = rt::find<MainMediator>();
    auto layer = std::dynamic_pointer_cast<rt::Sprite>(main->main()->getChildByName(MorvaneEffectTool::LAYER_NAME));
    // The layer may sit directly on the main view or inside one of its containers, so the search
    // goes one level down when the direct lookup finds nothing.
    if (!layer) {
        for (int i = 0; !layer && i < main->main()->numChildren(); ++i)
            if (auto c = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(main->main()->getChildAt(i)))
                layer = std::dynamic_pointer_cast<rt::Sprite>(c->getChildByName(MorvaneEffectTool::LAYER_NAME));
    }
    ASSERT_TRUE(layer) << "on the interActive layer";
    EXPECT_EQ(layer->width(), 800);
    EXPECT_EQ(layer->height(), 480);
    auto stackView = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(layer->getChildAt(0));
    ASSERT_TRUE(stackView);
    ASSERT_EQ(stackView->numChildren(), 2) << "kind 2 with 20, kind 3 with 10";
    // The counters are stacked downwards with a gap of 20 between the first one's bottom edge and
    // the second one's top.
    EXPECT_EQ(stackView->getChildAt(1)->y(), stackView->getChildAt(0)->height() + 20);
    EXPECT_TRUE(shown().empty()) << "the success talk waits for the display";
    // With the 20 ms from feed() the layer has been up for at most SHOW_MS - 80 ms here. The next
    // 200 ms take it past its end, so the two checks enclose the moment of removal.
    advance(MorvaneEffectTool::SHOW_MS - 100);
    EXPECT_TRUE(layer->parent());
    advance(200);
    // The test's own pointer keeps the layer alive after its removal, so its parent can still be
    // asked for.
    EXPECT_FALSE(layer->parent());
    EXPECT_EQ(play(), (std::vector<std::string>{"没错,一支军队靠的是团结。", "继续吧。", "最后一个问题。"}));
}

TEST_F(Morvane, QuitPlaysTheFarewellAndMoreThanThreeMadeShowNothing) {
    feed(MEET, Fields().byte(0));
    start();
    auto said = play(TalkCallback::QUIT);
    EXPECT_EQ(said.size(), 2u);
    EXPECT_EQ(play(), (std::vector<std::string>{"那就改天再谈吧。"}));
    EXPECT_EQ(ended, 1) << "then the continuation, e.g. the tutorial's next step";
    EXPECT_EQ(requests(), std::vector<Sent>{});

    feed(MEET, Fields().byte(4).byte(1).byte(2).byte(3).byte(1));
    start();
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(ended, 2) << "a starter never waits on a talk that is not shown";
}

// Op 480 byte for byte: the indexes are signed bytes; the event task joins
// the list (state 4, the NPC marks refreshed once) only with fewer than
// three made and the task not held.
TEST_F(Morvane, TheMadeListAddsTheEventTaskWhenFewerThanThreeAreMade) {
    auto marks =
        std::make_shared<hud::NoteLog>(std::vector<std::string>{EventConst::UPDATA_NPC_TASK_STATE}, "MorvaneMarks");
    rt::Facade::getInstance().registerMediator(marks);
    struct Case {
        const char* what;
        Fields body;
        std::vector<int32_t> made;
        bool held;
        size_t refreshes;
    };
    // The order matters, because the task carries over from case to case. Three made adds none,
    // none made adds it with one refresh, and the last two find it held and refresh nothing. The
    // byte 0xfe is 254 unsigned and reads as 254 - 256 = -2.
    const std::vector<Case> cases = {
        {"three made", Fields().byte(3).byte(1).byte(2).byte(3), {1, 2, 3}, false, 0},
        {"none made", Fields().byte(0), {}, true, 1},
        {"one made, the task held", Fields().byte(1).byte(1), {1}, true, 0},
        {"a signed index", Fields().byte(2).byte(0xfe).byte(3), {-2, 3}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        marks->notes.clear();
        feed(MEET, c.body);
        ASSERT_TRUE(proxy->chooseInfo);
        EXPECT_EQ(*proxy->chooseInfo, c.made);
        auto task = tasks->getTaskById(TASK);
        EXPECT_EQ(bool(task), c.held);
        if (task) {
            EXPECT_EQ(task->state, 4);
        }
        EXPECT_EQ(marks->count(EventConst::UPDATA_NPC_TASK_STATE), c.refreshes);
    }
    rt::Facade::getInstance().removeMediator("MorvaneMarks");
}

// A dialogue file without the leave row: the quit button ends the talk
// with no farewell, sends nothing and runs the continuation.
TEST_F(Morvane, QuitWithoutALeaveRowEndsTheTalk) {
    feed(MEET, Fields().byte(0));
    proxy->load();
    ASSERT_EQ(proxy->chooseArr.size(), 4u);
    // The rows are the three choices followed by the leave row, so dropping the last one removes
    // the farewell and leaves the choices as they were.
    proxy->chooseArr.pop_back();
    start();
    EXPECT_EQ(play(TalkCallback::QUIT).size(), 2u);
    EXPECT_EQ(play(), std::vector<std::string>{});
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(requests(), std::vector<Sent>{});
    EXPECT_EQ(proxy->getHasChooseNum(), 0);
}

TEST_F(Morvane, TheThirdSuccessEndsTheEventTask) {
    feed(MEET, Fields().byte(2).byte(1).byte(3));
    ASSERT_TRUE(tasks->getTaskById(TASK));
    // Choice 2 is the one missing from the list of 1 and 3, so this success takes the count from
    // two to three and the task goes.
    feed(TALK, Fields().byte(2).byte(1));
    EXPECT_EQ(proxy->getHasChooseNum(), 3);
    EXPECT_FALSE(tasks->getTaskById(TASK));
    feed(TALK, Fields().byte(2).byte(1));
    EXPECT_EQ(proxy->getHasChooseNum(), 3) << "a choice counts once";

    // The count byte promises one index and none follows. Had the list been taken as far as it
    // went, the count would have dropped below three and the task could have come back.
    feed(MEET, Fields().byte(1));  // cut short: nothing changes
    EXPECT_EQ(proxy->getHasChooseNum(), 3);
    EXPECT_FALSE(tasks->getTaskById(TASK));
}

}  // namespace
