// The floating system messages on the manual clock: a lone message rises
// from 220 to 170 while fading in (0.3 s), rests (2 s), rises to 125 while
// fading to 0.1 (0.5 s) and goes; later messages join or start anew.
#include <gtest/gtest.h>

#include "ClientFixture.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/GameFacade.h"
#include "GameMvc/Mediator/Popup/FollowMouseSystemMessageMediator.h"
#include "GameMvc/Mediator/Popup/SystemMessageMediator.h"
#include "rt/core/Runtime.h"
#include "rt/display/Stage.h"
#include "rt/text/TextField.h"
#include "rt/tween/Tween.h"

namespace hud {
namespace {

// Drives the floating-message mediator through its note and checks what its stack shows at chosen
// moments of a clock that moves when a test advances it. SetUp registers the mediator before
// giving it a bare layer as its component, so say reaches it the way the client's own notes would.
// at takes times counted from the start of the test, while lines reads the texts back from top to
// bottom. The last test builds the second mediator on the same layer and checks its placement
// alone.
class MessagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::resetClient();
        // An odd width on purpose: half of 853 is 426.5, so the expected x of 426 shows that the
        // fraction is cut off and not rounded up.
        GameConst::STAGE_WIDTH = 853;
        messages = std::make_shared<FollowMouseSystemMessageMediator>();
        GameFacade::getInstance().registerMediator(messages);
        messages->setComponent(layer);
    }
    void TearDown() override { testsupport::resetClient(); }
    void say(const std::string& text) { GameFacade::getInstance().send(EventConst::SYSTEM_MESSAGE_ADD, text); }
    // Advances to `ms` after the start of the test.
    void at(int64_t ms) { rt::Runtime::get().advance(ms - rt::Runtime::get().getTimer()); }
    rt::Sprite& stack() { return *messages->stack(); }
    // Takes the last child of each box as its text, since the plate lies at index 0 and the field
    // above it. The casts are unchecked, so this holds only while every child of the stack is a
    // container that ends in a text field.
    std::vector<std::string> lines() {
        std::vector<std::string> out;
        for (const auto& line : stack().children()) {
            auto* box = static_cast<rt::DisplayObjectContainer*>(line.get());
            out.push_back(static_cast<rt::TextField&>(*box->getChildAt(box->numChildren() - 1)).text());
        }
        return out;
    }

    // Stands on no stage unless a test adds it to one; the message tests need just the parent and
    // the clock.
    std::shared_ptr<rt::Sprite> layer = rt::make<rt::Sprite>();
    std::shared_ptr<FollowMouseSystemMessageMediator> messages;
};

TEST_F(MessagesTest, ALoneMessageRisesRestsAndFades) {
    EXPECT_EQ(stack().parent(), layer.get());
    EXPECT_FALSE(stack().visible());
    EXPECT_FALSE(stack().mouseEnabled() || stack().mouseChildren()) << "takes no touches";
    say("体力不足");
    EXPECT_TRUE(stack().visible());
    EXPECT_EQ(stack().x(), 426) << "half the stage width, the remainder dropped";
    EXPECT_EQ(stack().y(), 220);
    EXPECT_EQ(stack().alpha(), 0);
    // Half of the 300 ms rise, so y must lie strictly between 220 and 170; the exact value would
    // depend on the easing.
    at(150);
    EXPECT_GT(stack().y(), 170);
    EXPECT_LT(stack().y(), 220);
    // The rise ends at 300 ms; the 40 ms on top leave room for the frame that sets the final
    // values.
    at(340);
    EXPECT_EQ(stack().y(), 170);
    EXPECT_EQ(stack().alpha(), 1);
    // Rise and rest together last 300 + 2000 = 2300 ms, so this is just before the stack leaves.
    at(2290);
    EXPECT_EQ(stack().y(), 170) << "rests two seconds";
    // The middle of the last 500 ms, which run from 2300 to 2800.
    at(2550);
    EXPECT_LT(stack().y(), 170);
    EXPECT_GT(stack().y(), 125);
    EXPECT_LT(stack().alpha(), 1);
    // Past 2800 ms the stack is hidden and also emptied, so a later message does not find old
    // lines in it.
    at(2850);
    EXPECT_FALSE(stack().visible());
    EXPECT_EQ(stack().numChildren(), 0);
}

TEST_F(MessagesTest, OfFourQuickMessagesTheLastThreeShowNewestAtTheBottom) {
    // All four arrive at the same instant, with no clock step between them, so the limit of three
    // acts by count and not by age.
    for (const char* text : {"一", "二", "三", "四"}) say(text);
    EXPECT_EQ(lines(), (std::vector<std::string>{"二", "三", "四"}));
    // Each line stands at its index times the line height. The dropped line leaves no gap: the
    // second message moves up to y 0.
    const double h = stack().getChildAt(0)->height();
    EXPECT_EQ(stack().getChildAt(1)->y(), h);
    EXPECT_EQ(stack().getChildAt(2)->y(), 2 * stack().getChildAt(2)->height());
}

TEST_F(MessagesTest, AMessageWhileRestingJoinsAndRestartsTheRest) {
    say("first");
    at(1000);
    say("second");
    EXPECT_EQ(lines(), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(stack().y(), 170) << "the stack stays where it rests";
    // The rest counts anew from the second message: 1000 + 2300 = 3300 ms. Without the restart the
    // first message's timing would have emptied the stack at 2800.
    at(3250);
    EXPECT_EQ(stack().y(), 170) << "2.3 s after the second";
    EXPECT_EQ(stack().numChildren(), 2);
    at(3500);
    EXPECT_LT(stack().y(), 170);
    // The departure runs from 3300 to 3800, and both lines go together because the stack moves as
    // one.
    at(3850);
    EXPECT_EQ(stack().numChildren(), 0);
}

TEST_F(MessagesTest, AMessageDuringTheFadeStartsANewStackAlone) {
    say("first");
    // 200 ms into the departure, which began at 2300. The assert makes sure of that, since a
    // message during the rest would join the stack and not replace it.
    at(2500);
    ASSERT_LT(stack().y(), 170);
    say("second");
    EXPECT_EQ(lines(), std::vector<std::string>{"second"});
    EXPECT_EQ(stack().y(), 220);
    EXPECT_EQ(stack().alpha(), 0);
    // The second message runs its full course from 2500: 2500 + 2800 = 5300 ms.
    at(5400);
    EXPECT_FALSE(stack().visible());
}

TEST_F(MessagesTest, EmptyTextsShowNothingAndSquareBracketsAreMarkup) {
    // The note's handler drops the empty text, so the stack is not even made visible.
    say("");
    EXPECT_FALSE(stack().visible());
    // The brackets turn into tags before the text is set, leaving three plain characters: 0 to 2
    // bold, 2 to 3 red. The format ranges below count these plain characters, not the markup.
    say("[b]粗体[/b][font color='#ff0000']红[/font]");
    ASSERT_EQ(lines(), std::vector<std::string>{"粗体红"});
    auto& box = static_cast<rt::DisplayObjectContainer&>(*stack().getChildAt(0));
    auto& text = static_cast<rt::TextField&>(*box.getChildAt(1));
    EXPECT_EQ(text.getTextFormat(0, 2).bold, true);
    EXPECT_EQ(text.getTextFormat(2, 3).color, 0xff0000u);
    EXPECT_EQ(text.getTextFormat(0, 2).color, FollowMouseSystemMessageMediator::TEXT_COLOR);
    // The plate is 76 wider than the text, the field 10 wider, both centred.
    auto plate = box.getChildAt(0);
    EXPECT_NEAR(plate->width() - text.width(), 66, 0.5);
    EXPECT_NEAR(plate->x(), -plate->width() / 2, 0.5);
    EXPECT_NEAR(text.x(), -text.width() / 2, 0.5);
    EXPECT_EQ(text.y(), 5);
    // addMessage itself does not test for an empty text.
    messages->addMessage("");
    // The marked-up line plus the empty one, which the direct call adds as a line of its own.
    EXPECT_EQ(stack().numChildren(), 2);
}

TEST_F(MessagesTest, TheSecondStackStandsCentredForTheDesignWidth) {
    auto normal = std::make_shared<SystemMessageMediator>();
    auto stage = std::make_shared<rt::Stage>(1280, 720);
    stage->addChild(layer);
    normal->setComponent(layer);
    EXPECT_EQ(normal->stack()->x(), (853.0 - 800) / 2);
    EXPECT_EQ(normal->stack()->y(), 160);
    // Set before the resize, because the new x comes from this width and not from the stage's
    // 2160: (960 - 800) / 2 = 80.
    GameConst::STAGE_WIDTH = 960;
    stage->resize(2160, 1080);
    EXPECT_EQ(normal->stack()->x(), 80);
    EXPECT_EQ(normal->stack()->numChildren(), 0);
}

}  // namespace
}  // namespace hud
