// The movie player's interpreter on the manual clock: how each step type
// ends, `auto`, `next`, taps on the layer, `click` on text steps, the skip
// button, "SKIP_TALK_MOVIE", side speech through the dialogue box, late ends
// of replaced steps and movies, and PLAY_MOVIE_EVENT's continuation.
#include <gtest/gtest.h>

#include <functional>

#include "GameLogic/Event/GuideBodies.h"
#include "GameLogic/Event/MovieBodies.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameMvc/Mediator/movie/MovieActionMediator.h"
#include "MovieFixture.h"
#include "TraceCapture.h"
#include "VO/TalkVO.h"
#include "rt/core/Event.h"
#include "rt/sound/Sound.h"
#include "view/movie/MovieBoxes.h"

namespace hud {
namespace {

MovieActionVOPtr step(const std::string& type) {
    auto s = std::make_shared<MovieActionVO>();
    s->type = type;
    return s;
}

MovieActionVOPtr timer(int32_t ms) {
    auto s = step("timer");
    s->delay = ms;
    return s;
}

class MoviePlayer : public MovieTest {
protected:
    void SetUp() override {
        MovieTest::SetUp();
        if (HasFatalFailure()) return;
        recordTalks();
    }
    void play(std::vector<MovieActionVOPtr> steps) {
        movie->func = [this] { ++ends; };
        movie->show();
        movie->setSteps(std::move(steps));
        movie->startAction();
    }
    void tapLayer() {
        rt::MouseEvent tap(rt::MouseEvent::CLICK);
        movie->component()->dispatchEvent(tap);
    }
    std::string current() const { return movie->curStep() ? movie->curStep()->type : std::string("<none>"); }

    int ends = 0;
};

TEST_F(MoviePlayer, HowEachStepTypeEnds) {
    struct Case {
        MovieActionVOPtr first;
        int64_t wait;  // ms before it has ended; -1: it never ends by itself
    } cases[] = {{step("show"), 0},   {step("move"), 0},   {step("frame"), 0}, {timer(100), 100},
                 {step("shake"), -1}, {step("music"), -1}, {step("skip"), -1}, {step("arrow"), -1},
                 {step("other"), -1}, {step(""), -1},      {step("text"), 0},  {step("alert"), -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first->type);
        play({c.first, step("show")});
        EXPECT_EQ(current(), c.first->type);
        if (c.wait > 0) {
            advance(c.wait - 1);
            EXPECT_TRUE(movie->running());
            advance(1);
        }
        if (c.wait >= 0) {
            EXPECT_FALSE(movie->running());
        } else {
            advance(5000);
            EXPECT_TRUE(movie->running());
            tapLayer();
            EXPECT_EQ(current(), c.first->type) << "a tap cannot carry the movie past it";
        }
        movie->hide();
    }
    EXPECT_EQ(ends, int(std::size(cases)));
}

TEST_F(MoviePlayer, MissingActorsEndMoveAndFrameWithOneLine) {
    testsupport::TraceCapture traces;
    auto move = step("move");
    move->index = 7;
    play({move, step("show")});
    EXPECT_FALSE(movie->running());
    ASSERT_EQ(traces.lines().size(), 1u);
    EXPECT_NE(traces.lines()[0].find("no actor 7"), std::string::npos);
}

TEST_F(MoviePlayer, AutoChainsAndTheContinuationRunsOnce) {
    auto a = step("show");
    a->auto_ = true;
    auto b = step("show");
    b->auto_ = true;
    play({a, b});
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(current(), "<none>");
    EXPECT_FALSE(movie->component()->visible());
    movie->hide();
    EXPECT_EQ(ends, 1) << "never twice";
}

TEST_F(MoviePlayer, TapsGoOnOnlyAfterTheStepHasEnded) {
    play({timer(100), step("show"), step("show")});
    advance(50);
    tapLayer();
    EXPECT_EQ(movie->position(), 1u) << "a tap before the end does nothing";
    advance(50);
    tapLayer();
    EXPECT_EQ(movie->position(), 2u);
    tapLayer();
    EXPECT_EQ(movie->position(), 3u);
    EXPECT_EQ(ends, 0);
    tapLayer();
    EXPECT_EQ(ends, 1);
}

TEST_F(MoviePlayer, NextStartsTheFollowingStepAndALateEndIsIgnored) {
    auto first = timer(100);
    first->next = true;
    play({first, timer(1000), step("show")});
    EXPECT_EQ(movie->position(), 2u) << "both started at once";
    advance(100);
    EXPECT_TRUE(movie->running()) << "the first timer no longer ends anything";
    advance(900);
    EXPECT_FALSE(movie->running());
}

TEST_F(MoviePlayer, ALateEndOfAnEarlierMovieIsIgnored) {
    play({timer(100)});
    play({timer(1000), step("show")});
    advance(100);
    EXPECT_TRUE(movie->running());
    EXPECT_EQ(ends, 0) << "the replaced movie's continuation was not called";
}

TEST_F(MoviePlayer, AClickTextStepGoesOnAtTheFirstTapEvenWhileTyping) {
    auto text = step("text");
    text->lable = "很长的一行字";
    text->showType = 1;
    text->delay = -1;
    text->click = true;
    play({text, step("timer")});
    advance(80);
    tapLayer();
    EXPECT_EQ(current(), "timer");
    EXPECT_EQ(movie->textLayer->numChildren(), 0);
}

TEST_F(MoviePlayer, TheSkipButtonEndsTheMovie) {
    auto skip = step("skip");
    skip->next = true;
    play({skip, timer(1000)});
    ASSERT_TRUE(movie->skipBtn->visible());
    rt::MouseEvent tap(rt::MouseEvent::CLICK);
    movie->skipBtn->dispatchEvent(tap);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(movie->component()->visible());
    EXPECT_FALSE(movie->skipBtn->visible());
    advance(2000);
    EXPECT_EQ(ends, 1);
}

TEST_F(MoviePlayer, SideSpeechGoesToTheDialogueBoxAndSkippingPassesTalkStepsOnly) {
    auto line = step("talk");
    line->align = "r";
    line->talk = "[b]你好[/b]";
    play({line, step("talk"), step("all"), step("talk")});
    ASSERT_EQ(talks->notes.size(), 1u);
    const auto* request = talks->notes[0].body(EventConst::SHOW_TALK);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->sType, TALK_MOVIE);
    const auto& vo = std::get<TalkVOPtr>(request->talkkArr);
    EXPECT_EQ(vo->talk, "<b>你好</b>");
    EXPECT_EQ(vo->align, "r");
    EXPECT_TRUE(movie->running()) << "side speech never ends by itself";
    const TalkCallback firstDone = request->callBackFun;

    send(EventConst::SKIP_TALK_MOVIE);
    EXPECT_EQ(current(), "all") << "the talk step after it is passed over";
    send(EventConst::SKIP_TALK_MOVIE);
    EXPECT_EQ(ends, 1) << "only talk steps follow: the movie ends";

    firstDone();
    EXPECT_EQ(ends, 1) << "the first line's completion comes too late to act";
}

TEST_F(MoviePlayer, TheDialogueBoxsCompletionRunsTheInterpreter) {
    auto line = step("talk");
    line->align = "l";
    play({line, step("show"), step("show")});
    ASSERT_EQ(talks->notes.size(), 1u);
    talks->notes[0].body(EventConst::SHOW_TALK)->callBackFun();
    EXPECT_EQ(movie->position(), 2u);
}

TEST_F(MoviePlayer, ANarrationLineEndsByItselfAndGoesOnByAuto) {
    auto line = step("talk");
    line->align = "center";
    line->talk = "ab";
    line->auto_ = true;
    play({line, timer(500)});
    tapLayer();
    EXPECT_EQ(current(), "talk") << "a tap while typing does nothing";
    advance(40 * 3);
    EXPECT_EQ(current(), "timer");
}

TEST_F(MoviePlayer, MusicStepsLoadEachAddressOnceAndPlayTheirRepeats) {
    auto* null = &rt::SoundSystem::resetToNull();
    GameConst::initUrl(std::string(GAME_SOURCE_DIR) + "/res/");
    testsupport::TraceCapture traces;
    auto music = [](const std::string& url, int32_t repeat) {
        auto s = step("music");
        s->url = url;
        s->repeat = repeat;
        s->next = true;
        return s;
    };
    play({music("assets/sound/soundeffect/createrole.mp3", 2), music("assets/sound/soundeffect/createrole.mp3", 0),
          music("assets/sound/soundeffect/createrole.mp3", 1), music("../secret.mp3", 1), music("/etc/passwd", 1),
          music("http://example.com/a.mp3", 1), timer(1000)});
    advance(100);
    int opens = 0;
    std::vector<double> loops;
    for (const auto& c : null->calls()) {
        if (c.path.find("createrole") == std::string::npos) {
            EXPECT_NE(c.op, "open") << c.path << " is outside the resource root";
            continue;
        }
        opens += c.op == "open";
        if (c.op == "play") loops.push_back(c.b);
    }
    EXPECT_EQ(opens, 1) << "loaded once, kept by address";
    EXPECT_EQ(loops, (std::vector<double>{2, 1})) << "repeat 0 plays nothing";
    EXPECT_EQ(traces.lines().size(), 3u) << "one line for each address outside the root";
    EXPECT_EQ(current(), "timer") << "music never ends by itself; next goes on";
    rt::SoundSystem::resetToNull();
}

TEST_F(MoviePlayer, PlayMovieEventDropsTheContinuationOfAMovieNotEnded) {
    int first = 0, second = 0;
    send(EventConst::PLAY_MOVIE_EVENT, PlayMovieRequest{1, [&] { ++first; }});
    advance(200);
    send(EventConst::PLAY_MOVIE_EVENT, PlayMovieRequest{999, [&] { ++second; }});
    advance(int64_t(MovieActionMediator::SCENE_WAIT_MS * MovieActionMediator::SCENE_WAIT_TRIES));
    EXPECT_EQ(second, 1) << "a movie the script lacks waits for a field scene in vain, then ends";
    advance(5000);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(movie->component()->visible());
}

// A movie started while another plays ends that one first: the old step's
// timer, its narration and its dialogue completion reach nothing, and the
// old continuation is never called, nor the new one by the old movie.
TEST_F(MoviePlayer, ANewMovieEndsTheOneInPlayFirst) {
    struct Case {
        const char* what;
        std::function<MovieActionVOPtr()> oldStep;
    };
    const Case cases[] = {
        {"a timer that would end the old movie",
         [] {
             auto s = timer(1000);
             s->auto_ = true;
             return s;
         }},
        {"a narration line still typing",
         [] {
             auto s = step("talk");
             s->align = "center";
             s->talk = "很长很长的一句旁白,正在一个字一个字地打出来。";
             s->auto_ = true;
             return s;
         }},
        {"a line in the dialogue box",
         [] {
             auto s = step("talk");
             s->align = "left";
             s->talk = "前线情况如何?";
             return s;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        talks->clear();
        ends = 0;
        play({c.oldStep()});
        ASSERT_TRUE(movie->curStep());
        int second = 0;
        // Movie 999 is not in the script: it waits for a field scene.
        send(EventConst::PLAY_MOVIE_EVENT, PlayMovieRequest{999, [&] { ++second; }});
        EXPECT_FALSE(movie->curStep()) << "the old step is gone";
        EXPECT_FALSE(movie->running());
        for (const auto& n : talks->notes) n.body(EventConst::SHOW_TALK)->callBackFun();  // a late tap on the box
        advance(5000);
        EXPECT_EQ(ends, 0) << "the old continuation is dropped";
        EXPECT_EQ(second, 0) << "the old movie does not end the new one";
        EXPECT_TRUE(movie->component()->visible());
        EXPECT_TRUE(movie->waitingForScene()) << "the new movie still waits for its background";
        EXPECT_FALSE(movie->textCom->visible());
        movie->stop();
    }
}

}  // namespace
}  // namespace hud
