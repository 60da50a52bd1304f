// The announcement banner on a fake clock: the queue's order, the step
// geometry, the system lines of position-3 notes, the close rule, the
// display tree (what shows, what takes taps) and the queue's bound.
#include "GainFixture.h"
#include "GameLogic/GameConst/GameConst.h"
#include "rt/core/Event.h"
#include "rt/display/Stage.h"
#include "rt/text/TextField.h"

using namespace gain;

namespace {

using Banner = PublicNotificationMediator;

// Position 3 is the default because those notes send a system line at each showing, and shown()
// reads the order of the showings from these lines.
PublicNotificationVOPtr note(const std::string& text, int32_t type, int32_t count, int32_t position = 3) {
    auto n = std::make_shared<PublicNotificationVO>();
    n->content = text;
    n->type = type;
    n->count = count;
    n->position = position;
    return n;
}

class BannerTest : public GainTest {
protected:
    void SetUp() override {
        GainTest::SetUp();
        // Tests that reset the client call SetUp again, so each of their rounds has this second
        // added to its clock as well.
        advance(1000);
    }
    // The texts of the showings so far (position-3 notes say each one).
    std::vector<std::string> shown() const { return recorder->bodies(EventConst::XML_READ_ERROR_CHAT_ADD1); }
    // Runs the banner until it is idle (bounded).
    void runOut() {
        // At most 2000 rounds of 100 steps, so a note that repeats without end fails at the
        // assertion below instead of hanging the test.
        for (int i = 0; i < 2000 && banner->running(); ++i) advance(Banner::STEP_MS * 100);
        ASSERT_FALSE(banner->running());
    }
};

TEST_F(BannerTest, TheQueueShowsNotesInTheOrderTheirKindsSay) {
    struct Case {
        const char* what;
        std::vector<PublicNotificationVOPtr> waiting;  // before the banner is built
        std::vector<std::string> order;
    };
    // The first case traced: A shows and still has two showings left, so it goes behind B; B shows
    // once and is gone; A then shows twice more, giving A, B, A, A. In the last case N enters at
    // the front but repeats at the end, giving N, A, N.
    const std::vector<Case> cases = {
        {"A count 3 ahead of B count 1", {note("A", 0, 3), note("B", 0, 1)}, {"A", "B", "A", "A"}},
        {"a kind-2 note goes before the waiting ones",
         {note("A", 0, 1), note("B", 0, 1), note("N", 2, 1)},
         {"N", "A", "B"}},
        {"a kind-1 note repeats in a row",
         {note("L", 1, 3), note("A", 0, 1), note("B", 1, 1)},
         {"L", "L", "L", "A", "B"}},
        {"a kind-3 note enters and repeats at the front", {note("A", 0, 2), note("Z", 3, 2)}, {"Z", "Z", "A", "A"}},
        {"kind 2 repeats at the end", {note("A", 0, 1), note("N", 2, 2)}, {"N", "A", "N"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh client for each case, so no note, record or built banner carries over from the
        // one before.
        testsupport::resetClient();
        SetUp();
        // All notes are queued before build(), so the queue's order is settled before the first
        // showing. With a running banner the first note would start at once and a later
        // front-runner could not overtake it.
        for (const auto& n : c.waiting) banner->addNote(n);
        EXPECT_FALSE(banner->running()) << "notes wait for the banner to be built";
        build();
        runOut();
        EXPECT_EQ(shown(), c.order);
        EXPECT_EQ(lines(ChatProxy::CHAT_SYSTEM), c.order) << "each showing is a system line";
        EXPECT_FALSE(banner->banner()->visible()) << "an idle banner hides";
    }
}

TEST_F(BannerTest, ANoteThatCameWithoutACountShowsWithoutEnd) {
    for (int32_t count : {0, -1}) {
        SCOPED_TRACE(count);
        testsupport::resetClient();
        SetUp();
        build();
        banner->addNote(note("E", 0, count));
        // 20,000 steps in all. A count of 0 or -1 has to be treated as unlimited, not as used up,
        // for the run to last through them.
        for (int i = 0; i < 200; ++i) advance(Banner::STEP_MS * 100);
        EXPECT_TRUE(banner->running());
        EXPECT_GE(shown().size(), 5u);
        EXPECT_EQ(banner->notes().size(), 1u) << "one note, back in the queue after each showing";
    }
}

TEST_F(BannerTest, TheFirstNoteEntersAt580AndTheNextFollows290BehindTheEndOfTheText) {
    build();
    banner->addNote(note("<b>第一条公告的文字相当长，足以占去横幅的大部分宽度</b>", 0, 1));
    banner->addNote(note("第二条", 0, 1));
    // The first note of a run goes into field2 and the next into field1. Both are references, so
    // they show the live positions while the clock advances.
    const auto& first = banner->field2();
    const auto& second = banner->field1();
    // Adding a note to an idle, built banner runs one step at once, and that step both places and
    // moves the text. The step counter below starts at 1 for the same reason.
    EXPECT_EQ(first.x, Banner::NOTE_WIDTH - Banner::SPEED) << "placed at 580 and moved by the step that placed it";
    EXPECT_EQ(first.width, first.view->textWidth() + Banner::TEXT_PAD);
    EXPECT_EQ(first.view->x(), first.x);
    EXPECT_TRUE(banner->banner()->visible());

    // Step by step until the second text is placed.
    int steps = 1;
    // The first note has already left the queue, so a size of 1 means that the second is still
    // waiting; it drops to 0 in the step that places it. The limit ends the loop should that not
    // happen.
    while (banner->notes().size() == 1 && steps < 5000) {
        advance(Banner::STEP_MS);
        ++steps;
    }
    ASSERT_TRUE(banner->notes().empty());
    // It was placed before this step's move: the first text's end had just
    // passed 290 (the first stood at 289 - its width, -311 for a 600 px text).
    EXPECT_EQ(second.x + Banner::SPEED, Banner::NOTE_WIDTH);
    // Before the step that places the second text, the first one's end stands at 289, the first
    // position past 290. The same step then moves both texts, so the speed is added back to
    // compare.
    EXPECT_EQ(first.right() + Banner::SPEED, Banner::GAP - 1);
    EXPECT_GE(second.x - first.right(), Banner::GAP);
    // For a text 600 wide this gives 580 + 600 - 290 + 2 = 892. After 891 steps the end stands at
    // 1180 - 891 = 289, and step 892 sees that and places the second text.
    EXPECT_EQ(steps, int(Banner::NOTE_WIDTH + first.width - Banner::GAP) + 2);
    runOut();
    EXPECT_EQ(shown(), (std::vector<std::string>{"<b>第一条公告的文字相当长，足以占去横幅的大部分宽度</b>", "第二条"}));
}

TEST_F(BannerTest, AClosedBannerRunsHiddenAndShowsAgainOnlyWhenARunStartsAfter180Seconds) {
    build();
    banner->addNote(note("A", 0, 2));
    ASSERT_TRUE(banner->banner()->visible());
    ASSERT_TRUE(banner->closeBtn());
    rt::MouseEvent click(rt::MouseEvent::CLICK, true);
    // Sends the click straight to the button, so the close rule is tested without any hit testing.
    banner->closeBtn()->dispatchEvent(click);
    EXPECT_FALSE(banner->banner()->visible());
    EXPECT_TRUE(banner->running()) << "closing does not stop the run";
    runOut();
    EXPECT_EQ(shown(), (std::vector<std::string>{"A", "A"})) << "its notes are still used up";

    const int64_t closedAt = banner->beginHideTime;
    // The run took some time of its own, so the clock is advanced by what is left up to 100 s
    // after the close. This needs the run to have ended before that moment.
    advance(closedAt + 100000 - rt::getTimer());
    banner->addNote(note("B", 0, 1));
    EXPECT_TRUE(banner->running());
    EXPECT_FALSE(banner->banner()->visible()) << "100 s after the close";
    // Whether the banner shows is decided when a run starts. B's run has to end first, or C would
    // only join a run that is already hidden.
    runOut();
    advance(closedAt + 200000 - rt::getTimer());
    banner->addNote(note("C", 0, 1));
    EXPECT_TRUE(banner->banner()->visible()) << "200 s after the close";
}

TEST_F(BannerTest, OnlyTheCloseButtonTakesTapsAndTheBannerIsCentredAt150) {
    auto stage = rt::make<rt::Stage>(1000, 480);
    // The stage width is a global, so the old value is kept here and put back at the end for the
    // tests that follow.
    const uint32_t width = GameConst::STAGE_WIDTH;
    GameConst::STAGE_WIDTH = 1000;
    stage->addChild(hud);
    build();
    auto view = banner->banner();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->parent(), hud.get());
    // Centred: (1000 - 580) / 2 = 210.
    EXPECT_EQ(view->x(), 210);
    EXPECT_EQ(view->y(), 150);
    EXPECT_FALSE(view->visible()) << "nothing to show yet";
    EXPECT_FALSE(view->mouseEnabled());
    for (const auto* f : {&banner->field1(), &banner->field2()}) {
        ASSERT_TRUE(f->view);
        EXPECT_FALSE(f->view->mouseEnabled());
        EXPECT_EQ(f->view->text(), "");
    }
    // The button is handed out as a more general type; mouseEnabled belongs to InteractiveObject,
    // so a failed cast ends the test here.
    auto close = std::dynamic_pointer_cast<rt::InteractiveObject>(banner->closeBtn());
    ASSERT_TRUE(close);
    EXPECT_TRUE(close->mouseEnabled());

    // Set before the resize, so that the centring done on the resize finds the new width.
    GameConst::STAGE_WIDTH = 801;
    stage->resize(801, 480);
    EXPECT_EQ(view->x(), 110) << "(801 - 580) / 2, whole pixels";
    GameConst::STAGE_WIDTH = width;
}

TEST_F(BannerTest, TheQueueKeepsItsBoundAndDropsTheLastToShow) {
    const auto limit = Banner::queueLimit.unsignedValue();
    // The banner is not built here, so nothing leaves the queue by being shown, and every note
    // past the limit has to push one out.
    for (size_t i = 0; i < limit + 10; ++i) banner->addNote(note("n" + std::to_string(i), 0, 1));
    banner->addNote(note("urgent", 2, 1));
    EXPECT_EQ(banner->notes().size(), limit);
    // The urgent note arrives at a full queue, enters at the front and costs a waiting note its
    // place. With the ten before it that makes eleven overflows, for a single trace line.
    EXPECT_EQ(banner->notes().front()->content, "urgent");
    EXPECT_EQ(trace.count("chat.maxBannerNotes"), 1u) << "one line a flood";
}

}  // namespace

// The library unregistered and absent from the loader list: one line, no
// banner, and the notes wait (within the queue's bound) without running.
class UnbuiltBannerTest : public GainTest {
protected:
    UnbuiltBannerTest() : GainTest({}) {}
};

TEST_F(UnbuiltBannerTest, WithoutItsLibraryTheBannerIsNotBuiltAndSaysSoOnce) {
    banner->addNote(note("A", 0, 1));
    build();
    // The second build fails in the same way but adds no second trace line.
    build();
    EXPECT_FALSE(banner->built());
    EXPECT_FALSE(banner->banner());
    EXPECT_FALSE(banner->running());
    EXPECT_EQ(banner->notes().size(), 1u);
    EXPECT_EQ(trace.count("publicNotificationSwf"), 1u);
    EXPECT_EQ(hud->numChildren(), 0);
}
