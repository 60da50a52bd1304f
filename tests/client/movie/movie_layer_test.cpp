// The movie layer's boxes and its full-screen text on the manual clock: the
// narration box typing (tags in one tick, a malformed line ending as
// complete), the alert and the speaker boxes, and the full-screen text's
// styles, timers and notifications. Pictures of the layer go to the build
// folder for people to look at.
#include <gtest/gtest.h>

#include "GameLogic/Event/GuideBodies.h"
#include "GameLogic/Event/MovieBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameMvc/Mediator/movie/MovieActionMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "MovieFixture.h"
#include "StageInput.h"
#include "TraceCapture.h"
#include "VO/GeneralCore.h"
#include "rt/core/Event.h"
#include "rt/core/Runtime.h"
#include "rt/display/Shape.h"
#include "rt/text/TextField.h"
#include "view/loadBar/LoadBarRequest.h"
#include "view/movie/MovieBoxes.h"

namespace hud {
namespace {

class MovieLayer : public MovieTest {
protected:
    void SetUp() override {
        MovieTest::SetUp();
        if (HasFatalFailure()) return;
        layer = movie->component();
        ASSERT_TRUE(layer);
        listeners.listen(*layer, MovieActionMediator::STEP_OVER, [this](rt::Event&) { ++stepOvers; });
        listeners.listen(*layer, MovieEvents::NEXT, [this](rt::Event&) { ++nexts; });
        listeners.listen(*layer, rt::MouseEvent::CLICK, [this](rt::Event&) { ++layerTaps; });
        coreOf(*rt::find<GeneralInfosProxy>()->selfGeneral()).name = "将军";
    }
    std::string label() const { return movie->textCom->labelText->htmlText(); }
    std::string labelPlain() const { return movie->textCom->labelText->text(); }
    bool onTextLayer(const std::shared_ptr<rt::DisplayObject>& part) const {
        return part && part->parent() == movie->textLayer.get();
    }

    std::shared_ptr<rt::Sprite> layer;
    rt::ListenerScope listeners;
    int stepOvers = 0, nexts = 0, layerTaps = 0;
};

TEST_F(MovieLayer, InitBuildsTheStackHiddenAndLaidOut) {
    EXPECT_FALSE(layer->visible());
    ASSERT_TRUE(movie->leftTalk && movie->rightTalk && movie->textCom && movie->alert && movie->skipBtn &&
                movie->clickHand);
    EXPECT_LT(layer->getChildIndex(movie->roleLayer.get()), layer->getChildIndex(movie->textLayer.get()));
    EXPECT_LT(layer->getChildIndex(movie->textLayer.get()), layer->getChildIndex(movie->dialogLayer.get()));
    EXPECT_LT(layer->getChildIndex(movie->dialogLayer.get()), layer->getChildIndex(movie->alert.get()));
    EXPECT_FALSE(movie->textLayer->mouseEnabled());
    EXPECT_TRUE(movie->leftTalk->mirrored());
    EXPECT_EQ(movie->leftTalk->x(), -80);
    EXPECT_EQ(movie->rightTalk->x(), 1250) << "the screen is 1280 wide";
    EXPECT_EQ(movie->leftTalk->y(), 480 - 152);
    EXPECT_FALSE(movie->skipBtn->visible());
    EXPECT_EQ(layer->mask(), movie->maskShape);
}

// Ticks of 40 ms until the line has ended, for lines of the table.
TEST_F(MovieLayer, NarrationTypesOneCharacterOrOneTagATick) {
    struct Case {
        std::string line;
        int ticks;  // until "STEP_OVER"
    } cases[] = {{"", 1}, {"ab", 3}, {"指挥官", 4}, {"<b>x</b>", 4}, {"{p0}", 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        stepOvers = 0;
        movie->textCom->talk(c.line);
        EXPECT_TRUE(movie->textCom->visible());
        EXPECT_EQ(labelPlain(), "") << "emptied after centring";
        for (int t = 1; t < c.ticks; ++t) advance(40);
        EXPECT_EQ(stepOvers, 0);
        EXPECT_TRUE(movie->textCom->typer().typing());
        advance(40);
        EXPECT_EQ(stepOvers, 1);
        EXPECT_EQ(movie->textCom->typer().state(), -1);
        advance(400);
        EXPECT_EQ(stepOvers, 1) << "typing has stopped";
    }
    EXPECT_EQ(labelPlain(), "{p0}") << "shown as written";
}

TEST_F(MovieLayer, NarrationGrowsFromTheLeftEdgeOfItsCentredPlace) {
    movie->textCom->talk("ab");
    const double x = movie->textCom->labelText->x();
    advance(40);
    EXPECT_EQ(labelPlain(), "");
    advance(40);
    EXPECT_EQ(labelPlain(), "a");
    EXPECT_EQ(movie->textCom->labelText->x(), x);
    EXPECT_GT(x, 0);
}

TEST_F(MovieLayer, ATapWhileTypingDoesNothingAndAfterAsksToGoOn) {
    movie->textCom->talk("abc");
    advance(40);
    rt::MouseEvent tap(rt::MouseEvent::CLICK);
    movie->textCom->clickHandle(&tap);
    EXPECT_EQ(nexts, 0);
    EXPECT_TRUE(tap.propagationStopped());
    advance(120);
    EXPECT_EQ(stepOvers, 1);
    movie->textCom->clickHandle();
    EXPECT_EQ(nexts, 1);
}

TEST_F(MovieLayer, AMalformedLineWritesOneLineAndEndsAsComplete) {
    testsupport::TraceCapture traces;
    movie->textCom->talk("a<b");
    advance(40 * 3);
    EXPECT_EQ(stepOvers, 1) << "the movie goes on";
    EXPECT_EQ(movie->textCom->typer().state(), -1);
    EXPECT_EQ(labelPlain(), "a<b") << "the whole line as written";
    int found = 0;
    for (const auto& line : traces.lines()) found += line.find(MovieLineTyper::MALFORMED) != std::string::npos;
    EXPECT_EQ(found, 1);
    advance(400);
    EXPECT_EQ(stepOvers, 1);
}

TEST_F(MovieLayer, TheAlertsConfirmEndsTheStepAndGoesNoFurther) {
    movie->show();
    movie->alert->show("<b>注意</b>");
    EXPECT_TRUE(movie->alert->visible());
    EXPECT_EQ(movie->alert->descTxt->text(), "注意");
    rt::MouseEvent tap(rt::MouseEvent::CLICK);
    movie->alert->yesBtn->dispatchEvent(tap);
    EXPECT_FALSE(movie->alert->visible());
    EXPECT_EQ(stepOvers, 1);
    EXPECT_EQ(layerTaps, 0) << "the tap did not reach the layer";
}

TEST_F(MovieLayer, SpeakerBoxesAlwaysAskToGoOn) {
    movie->leftTalk->clickHandle();
    movie->rightTalk->clickHandle();
    EXPECT_EQ(nexts, 2);
    EXPECT_EQ(stepOvers, 0);
}

// ---- full-screen text

TEST_F(MovieLayer, TextStyles) {
    struct Case {
        std::string position;
        std::shared_ptr<rt::TextField> MovieActionMediator::*field;
        double size, y;
        uint32_t colour;
    } cases[] = {{"top", &MovieActionMediator::topText, 18, 265, 0xFFDE00},
                 {"center", &MovieActionMediator::centerText, 36, 280, 0xFFFFFF},
                 {"", &MovieActionMediator::bottomText, 30, 550, 0xFFFFFF},
                 {"left", &MovieActionMediator::bottomText, 30, 550, 0xFFFFFF}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        movie->showText("{p0}到了,{p0}", c.colour, c.position, 0, -1);
        const auto& field = (*movie).*(c.field);
        ASSERT_TRUE(field);
        EXPECT_TRUE(onTextLayer(field));
        EXPECT_EQ(field->text(), "将军到了,将军") << "every {p0}";
        EXPECT_EQ(field->defaultTextFormat().size.value_or(0), c.size);
        EXPECT_EQ(field->defaultTextFormat().color.value_or(0), c.colour);
        EXPECT_TRUE(field->defaultTextFormat().bold.value_or(false));
        EXPECT_EQ(field->y(), c.y);
        if (c.position == "top") {
            EXPECT_EQ(field->x(), double(GameConst::STAGE_WIDTH) - 428) << "logical width less 428";
            ASSERT_TRUE(movie->targetBg);
            EXPECT_TRUE(onTextLayer(movie->targetBg));
            EXPECT_EQ(movie->targetBg->y(), c.y - 3);
        } else {
            EXPECT_EQ(field->x(), std::trunc((double(GameConst::STAGE_WIDTH) - field->width()) / 2));
            EXPECT_FALSE(onTextLayer(movie->targetBg));
        }
    }
    EXPECT_EQ(stepOvers, 0) << "a delay below 0 keeps the text";
}

TEST_F(MovieLayer, TextTimelines) {
    struct Case {
        const char* what;
        int showType, delay, hideType;
        int64_t before, after;  // ms with no end yet / with the end reported
    } cases[] = {{"at once, no delay", 0, 0, 0, 0, 0},
                 {"held", 0, 500, 0, 499, 1},
                 {"typed then removed", 1, 0, 0, 80 * 2 - 1, 1},
                 {"faded", 0, 0, 1, 33 * 31, 33 * 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        stepOvers = 0;
        movie->showText("ab", 0xFFFFFF, "center", c.showType, c.delay, c.hideType);
        advance(c.before);
        EXPECT_EQ(c.before == 0 && c.after == 0 ? 1 : 0, stepOvers);
        advance(c.after);
        EXPECT_EQ(stepOvers, 1);
        EXPECT_FALSE(onTextLayer(movie->centerText));
        EXPECT_EQ(movie->textLayer->alpha(), 1);
        advance(2000);
        EXPECT_EQ(stepOvers, 1);
    }
}

TEST_F(MovieLayer, TypedTextShowsOneMoreCharacterEvery80Ms) {
    movie->showText("将军ab", 0xFFFFFF, "center", 1, -1);
    EXPECT_EQ(movie->centerText->text(), "");
    advance(80);
    EXPECT_EQ(movie->centerText->text(), "将");
    advance(80 * 2);
    EXPECT_EQ(movie->centerText->text(), "将军a");
    advance(80 * 10);
    EXPECT_EQ(movie->centerText->text(), "将军ab");
    EXPECT_EQ(stepOvers, 0);
}

TEST_F(MovieLayer, TopTextLeavesItsStripOnlyWhenRemovedAtOnce) {
    movie->showText("x", 0xFFDE00, "top", 0, 0, 0);
    EXPECT_EQ(stepOvers, 1);
    EXPECT_TRUE(onTextLayer(movie->targetBg)) << "hideType 0 leaves the strip";
    movie->showText("x", 0xFFDE00, "top", 0, 0, 1);
    advance(33 * 40);
    EXPECT_EQ(stepOvers, 2);
    EXPECT_FALSE(onTextLayer(movie->targetBg));
}

TEST_F(MovieLayer, OtherShowTypesShowNothingAndNeverEnd) {
    movie->showText("x", 0xFFFFFF, "center", 2, 0, 0);
    advance(5000);
    EXPECT_FALSE(onTextLayer(movie->centerText));
    EXPECT_EQ(stepOvers, 0);
}

TEST_F(MovieLayer, ABackdropTakesItsOpacityFromTheTopByte) {
    movie->showText("x", 0xFFFFFF, "center", 0, -1, 0, true, 0x80FF0000);
    ASSERT_FALSE(movie->textLayer->graphics().items().empty());
    EXPECT_NEAR(movie->textLayer->graphics().items().front().fillAlpha, 128 / 255.0, 1e-9);
    EXPECT_EQ(movie->textLayer->graphics().items().front().fillColor, 0xFF0000u);
    movie->showText("x", 0xFFFFFF, "center", 0, -1, 0, false, 0x80FF0000);
    EXPECT_TRUE(movie->textLayer->graphics().items().empty()) << "no backdrop without isMask";
}

TEST_F(MovieLayer, AReplacedTextsTimersNeverAct) {
    movie->showText("first", 0xFFFFFF, "center", 1, 300, 1);
    advance(80 * 3);
    movie->showText("second", 0xFFFFFF, "bottom", 0, -1, 0);
    EXPECT_FALSE(movie->textTimersRunning());
    advance(10000);
    EXPECT_EQ(stepOvers, 0);
    EXPECT_EQ(movie->bottomText->text(), "second");
    EXPECT_TRUE(onTextLayer(movie->bottomText));
    EXPECT_FALSE(onTextLayer(movie->centerText));
    EXPECT_EQ(movie->textLayer->alpha(), 1);
}

TEST_F(MovieLayer, NotificationsShowAndHideTheLayer) {
    ScreenMovieFont font;
    font.body = "目标:{p0}";
    send(EventConst::SHOW_SCREEN_MOVIE_FONT, font);
    EXPECT_TRUE(layer->visible());
    ASSERT_TRUE(movie->topText) << "the notification's default is the top style";
    EXPECT_EQ(movie->topText->text(), "目标:将军");
    EXPECT_TRUE(movie->textLayer->graphics().items().empty()) << "no backdrop by default";
    advance(10000);
    EXPECT_EQ(stepOvers, 0) << "kept until hidden";
    send(EventConst::HIDE_SCREEN_MOVIE_FONT);
    EXPECT_FALSE(layer->visible());
    EXPECT_EQ(movie->textLayer->numChildren(), 0);
}

TEST_F(MovieLayer, PicturesOfTheBoxesAndTheTopText) {
    send(EventConst::LOADBAR_VISIBLE, false);
    movie->show();
    movie->showText("1944年6月 诺曼港", 0xFFDE00, "top", 0, -1, 0, true, 0x99000000);
    movie->textCom->setVisible(true);
    movie->textCom->preText("<b>指挥官,欢迎来到前线。</b>");
    movie->alert->show("敌军正在集结!");
    movie->skipBtn->setVisible(true);
    rt::Runtime::get().runFrame();
    EXPECT_TRUE(testsupport::writeStagePicture(*stage, std::string(GAME_BINARY_DIR) + "/movie_layer.png"));
}

}  // namespace
}  // namespace hud
