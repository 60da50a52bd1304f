// The speech bubble's layout and its library wait, and the random talk
// timing on the manual clock with a scripted random source.
#include <gtest/gtest.h>

#include "LibraryFixture.h"
#include "rt/display/Shape.h"
#include "rt/display/Stage.h"
#include "rt/render/Png.h"
#include "rt/render/Renderer.h"
#include "rt/text/TextField.h"
#include "view/newScene/RandomTalkTool.h"
#include "view/newScene/TalkComponent.h"

namespace {

// Backgrounds drawn from the tail corner upwards, to the side of their tail.
const char* const kCityLibrary = R"(<?xml version="1.0" encoding="utf-8"?>
<skins name="citySwf" version="1">
  <sprite class="RoleTalkBoardSkin">
    <shape name="backGroud_L">
      <roundRect x="-100" y="-100" width="100" height="75" corner="24" fill="#fff8dc" line="#5a4a2a" lineWidth="2"/>
      <circle x="-12" y="-16" radius="6" fill="#fff8dc" line="#5a4a2a" lineWidth="2"/>
      <circle x="-5" y="-5" radius="3" fill="#fff8dc" line="#5a4a2a" lineWidth="2"/>
    </shape>
    <shape name="backGroud_R">
      <roundRect x="0" y="-100" width="100" height="75" corner="24" fill="#fff8dc" line="#5a4a2a" lineWidth="2"/>
      <circle x="12" y="-16" radius="6" fill="#fff8dc" line="#5a4a2a" lineWidth="2"/>
      <circle x="5" y="-5" radius="3" fill="#fff8dc" line="#5a4a2a" lineWidth="2"/>
    </shape>
    <text name="_labelText" width="100" height="20" size="12" color="#202020" multiline="true"/>
  </sprite>
</skins>
)";

// Gives the bubbles an 800 by 480 stage with a parent already on it. Being on the stage matters
// for random talk, where a bubble speaks its first line only once it gets there.
class TalkTest : public effectstest::LibraryTest {
protected:
    void SetUp() override {
        LibraryTest::SetUp();
        stage = rt::make<rt::Stage>(800, 480);
        parent = rt::make<rt::Sprite>();
        stage->addChild(parent);
    }
    // Registers the parsed library directly, so a bubble created afterwards has its skin at once.
    // The waiting case goes through libraryFile() and a loader instead.
    static void shipLibrary() { rt::registerSkinLibrary("citySwf", rt::SkinLibrary::parse(kCityLibrary, "")); }

    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<rt::Sprite> parent;
};

}  // namespace

TEST_F(TalkTest, TheBubbleGrowsFromItsTailAndWrapsAtItsWidth) {
    shipLibrary();
    auto bubble = TalkComponent::create();
    ASSERT_TRUE(bubble->hasSkin());
    EXPECT_TRUE(bubble->visible());
    bubble->setType(TalkComponent::RIGHT);
    bubble->setLabel("<b>前进!</b>");
    const auto& field = *bubble->labelText();
    const auto back = bubble->background();
    EXPECT_EQ(bubble->label(), "前进!");
    // The sizes build on each other: a text 30 wide gives a field of 36 and a background of 56,
    // which leaves 10 on either side of the field.
    EXPECT_DOUBLE_EQ(field.width(), field.textWidth() + 6);
    EXPECT_DOUBLE_EQ(back->width(), field.width() + 20);
    EXPECT_DOUBLE_EQ(back->height(), field.height() + 50);
    EXPECT_DOUBLE_EQ(field.x(), 10);
    EXPECT_DOUBLE_EQ(field.y() + field.height(), -40) << "the text's bottom edge 40 above the origin";
    EXPECT_NEAR(back->getBounds(bubble.get()).x, 0, 1.5) << "to the right of the tail (its outline aside)";
    EXPECT_EQ(back->parent(), bubble->labelText()->parent());

    bubble->setType(TalkComponent::LEFT);
    EXPECT_EQ(bubble->background()->parent(), bubble->labelText()->parent());
    EXPECT_EQ(back->parent(), nullptr) << "the other side's background is taken out";
    // Mirrored to the left, a background 56 wide spans -56 to 0, so the field starts at 10 - 56 =
    // -46 and again keeps 10 on both sides.
    EXPECT_DOUBLE_EQ(field.x(), 10 - bubble->background()->width());

    const std::string longLine(60, 'W');
    bubble->setLabel(longLine);
    // Sixty wide letters exceed the limit of 200 in force until one is set, so the field stops
    // there and the text wraps.
    EXPECT_DOUBLE_EQ(field.width(), 200);
    EXPECT_GT(field.numLines(), 1);
    // The new limit lays the text out again by itself; the label is not set a second time.
    bubble->setTextMaxWidth(400);
    EXPECT_GT(field.width(), 200);

    bubble->destory();
    EXPECT_FALSE(bubble->hasSkin());
}

TEST_F(TalkTest, ABubbleWaitsForItsLibraryAndTakesWhatWasSetMeanwhile) {
    auto loader = libraryFile("citySwf", kCityLibrary);
    auto bubble = TalkComponent::create();
    EXPECT_FALSE(bubble->hasSkin());
    // Type and label are set while there is neither background nor text field. The bubble has to
    // remember both and apply them when the library arrives.
    bubble->setType(TalkComponent::RIGHT);
    bubble->setLabel("等等");
    EXPECT_EQ(bubble->label(), "等等");
    ASSERT_TRUE(loaded(*loader));
    ASSERT_TRUE(bubble->hasSkin());
    EXPECT_EQ(bubble->label(), "等等");
    EXPECT_EQ(bubble->background()->name(), "backGroud_R");
    EXPECT_DOUBLE_EQ(bubble->labelText()->x(), 10);

    rt::AssetQueue::get().reset();
    auto bare = TalkComponent::create();  // no loader of that name: no skin, no crash
    bare->setLabel("x");
    EXPECT_EQ(bare->label(), "x");
}

// ---------------------------------------------------------------- random talk

class RandomTalk : public TalkTest {
protected:
    void SetUp() override {
        TalkTest::SetUp();
        shipLibrary();
        // The lambda reads next at the moment of the call, so a test steers the coming draw by
        // assigning it before a tick.
        RandomTalkTool::setRandomSource([this] { return next; });
    }
    std::shared_ptr<TalkComponent> add(int delay, double chance, rt::DisplayObjectContainer* into = nullptr) {
        // Bubbles go to the parent on the stage unless a test names another container.
        return RandomTalkTool::register_(talks, into ? *into : *parent, {30, -135}, TalkComponent::RIGHT, 120, delay,
                                         chance);
    }
    // The talk timer ticks once a second, so n seconds make n checks.
    void tick(int n = 1) { rt::Runtime::get().advance(1000.0 * n); }

    std::vector<std::string> talks = {"一", "二", "三"};
    double next = 0.5;  // what the random source gives
};

TEST_F(RandomTalk, AFirstLineShowsDelayMinusOneTicksLaterLinesDelayTicks) {
    auto b = add(10, 1);
    EXPECT_EQ(b->parent(), parent.get());
    EXPECT_EQ(b->x(), 30);
    EXPECT_EQ(b->y(), -135);
    EXPECT_EQ(b->type(), TalkComponent::RIGHT);
    EXPECT_EQ(b->textMaxWidth(), 120);
    EXPECT_TRUE(b->visible());
    EXPECT_EQ(b->label(), "二") << "it speaks when it reaches the stage: floor(0.5 * 3)";
    tick(8);
    EXPECT_TRUE(b->visible());
    tick();
    EXPECT_FALSE(b->visible()) << "the ninth tick";
    EXPECT_EQ(b->label(), "二") << "the text stays";
    // 0.99 is below chance 1, so the bubble speaks, and floor(0.99 * 3) = 2 picks the third line.
    next = 0.99;
    tick();
    EXPECT_TRUE(b->visible()) << "chance 1: the check after it hid";
    EXPECT_EQ(b->label(), "三");
    // This line came up on a check, not at registration, so it lasts the full delay: nine ticks
    // still visible, hidden on the tenth.
    tick(9);
    EXPECT_TRUE(b->visible());
    tick();
    EXPECT_FALSE(b->visible()) << "ten ticks";
}

TEST_F(RandomTalk, ChanceDecidesWhenASilentBubbleSpeaks) {
    auto never = add(2, 0);
    auto sometimes = add(2, 0.15);
    // With delay 2 the first line lasts 2 - 1 = 1 tick, so both bubbles are silent from here on
    // and only their chance counts.
    tick();
    EXPECT_FALSE(never->visible());
    EXPECT_FALSE(sometimes->visible());
    next = 0.2;  // not below 0.15
    tick(5);
    EXPECT_FALSE(sometimes->visible());
    // One value serves both decisions: 0.1 is below 0.15, so the bubble speaks, and floor(0.1 * 3)
    // = 0 picks the first line.
    next = 0.1;
    tick();
    EXPECT_TRUE(sometimes->visible());
    EXPECT_FALSE(never->visible()) << "chance 0 never speaks again";
    EXPECT_EQ(sometimes->label(), "一");
}

TEST_F(RandomTalk, DelayOneHidesAtTheFirstCheckWithoutALine) {
    // Delay 1 leaves 1 - 1 = 0 ticks for the first line, so the bubble is hidden before the clock
    // has moved.
    auto b = add(1, 0);
    EXPECT_FALSE(b->visible());
    EXPECT_EQ(b->label(), "");
    talks.clear();
    auto mute = add(5, 1);
    EXPECT_TRUE(mute->visible());
    EXPECT_EQ(mute->label(), "") << "an empty list shows without text";
}

TEST_F(RandomTalk, OffTheStageABubbleWaits) {
    auto offStage = rt::make<rt::Sprite>();
    auto b = add(3, 1, offStage.get());
    // Five ticks would outlast a delay of 3; the bubble is still visible because ticks do not
    // count for it off the stage.
    tick(5);
    EXPECT_TRUE(b->visible());
    EXPECT_EQ(b->label(), "") << "no line until its parent reaches the stage";
    parent->addChild(offStage);
    EXPECT_EQ(b->label(), "二");
    // The count starts on reaching the stage: 3 - 1 = 2 ticks, the five earlier ones left out.
    tick(2);
    EXPECT_FALSE(b->visible());
    parent->removeChild(offStage);
    // With chance 1 the first of these ticks would have made it speak, had the bubble not been
    // skipped off the stage.
    tick(4);
    EXPECT_FALSE(b->visible()) << "skipped while away, records kept";
    parent->addChild(offStage);
    tick();
    EXPECT_TRUE(b->visible());
}

TEST_F(RandomTalk, TheSharedTimerRunsWhileABubbleIsRegistered) {
    auto a = add(3, 0);
    auto b = add(3, 0);
    EXPECT_TRUE(RandomTalkTool::running());
    RandomTalkTool::unregister(a);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_FALSE(a->hasSkin());
    RandomTalkTool::unregister(b);
    EXPECT_EQ(RandomTalkTool::registered(), 0u);
    EXPECT_TRUE(RandomTalkTool::running()) << "until its next tick";
    // The timer stops itself on a tick that finds no bubble registered; unregistering the last one
    // does not stop it.
    tick();
    EXPECT_FALSE(RandomTalkTool::running());
    auto c = add(3, 0);
    EXPECT_TRUE(RandomTalkTool::running());
    // Two ticks hide a first line of delay 3, which shows that the restarted timer really runs and
    // not just that it reports so.
    tick(2);
    EXPECT_FALSE(c->visible()) << "the new timer ticks";
}

TEST_F(TalkTest, APictureOfBubblesOverFigures) {
    shipLibrary();
    auto ground = rt::make<rt::Shape>();
    ground->graphics().beginFill(0x4a6b3a);
    ground->graphics().drawRect(0, 0, 800, 480);
    // Added first, the ground lies behind the figures and bubbles.
    parent->addChild(ground);
    auto figure = [&](double x, uint32_t colour) {
        auto f = rt::make<rt::Sprite>();
        f->graphics().beginFill(colour);
        // The figure's origin is at its feet, its head at -70, so the bubbles placed at y -75 have
        // their tails 5 above the head.
        f->graphics().drawRect(-15, -70, 30, 70);
        f->setX(x);
        f->setY(380);
        parent->addChild(f);
        return f;
    };
    auto left = figure(220, 0x8a7a4a);
    auto right = figure(560, 0x3a4a6a);
    auto a = TalkComponent::create();
    a->setType(TalkComponent::LEFT);
    a->setX(-20);
    a->setY(-75);
    a->setLabel("<font color='#c02020'><b>前进!</b></font>");
    left->addChild(a);
    auto b = TalkComponent::create();
    b->setType(TalkComponent::RIGHT);
    b->setTextMaxWidth(120);
    b->setX(20);
    b->setY(-75);
    b->setLabel("坦克就位,等待命令。补给车队还在路上。");
    right->addChild(b);

    auto renderer = rt::createCairoRenderer();
    // One 32-bit value per pixel, hence a row of 800 * 4 = 3200 bytes in the target. The target
    // only points into this vector, which must stay alive and unresized until the picture is
    // written.
    std::vector<uint32_t> pixels(size_t(stage->stageWidth()) * size_t(stage->stageHeight()));
    rt::RenderTarget target{pixels.data(), stage->stageWidth(), stage->stageHeight(), stage->stageWidth() * 4};
    renderer->render(*stage, target);
    EXPECT_TRUE(rt::writePng(std::string(GAME_BINARY_DIR) + "/talk-bubbles.png", target));
    // Left edge plus width is the bubble's right edge in the parent's coordinates, compared with
    // the x of the left figure.
    EXPECT_LT(a->background()->getBounds(parent.get()).x + a->background()->width(), 220) << "left of its figure";
}
