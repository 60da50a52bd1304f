// The drag scroll of a window over taller content: the wheel, a drag from
// anywhere in the window (also from a tappable child), the bounds, and the
// tap a drag ends in, which the content never sees.
#include "WidgetsFixture.h"
#include "rt/core/Event.h"
#include "view/comm/DragScroll.h"

namespace widgets {
namespace {

class DragScrollTest : public WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        window = rt::make<rt::Sprite>();
        window->setPosition(100, 50);
        window->setScrollRect(rt::Rect{0, 0, 200, 100});
        // Three rows 100 high; the first holds a button.
        for (int i = 0; i < 3; ++i) {
            auto row = rt::make<rt::Sprite>();
            row->graphics().beginFill(0x334455 + 0x111111 * uint32_t(i));
            row->graphics().drawRect(0, 0, 200, 100);
            row->graphics().endFill();
            row->setY(100.0 * i);
            window->addChild(row);
            rows.push_back(row);
        }
        taps.listen(*rows[1], rt::MouseEvent::CLICK, [this](rt::Event&) { ++tapped; });
        root->addChild(window);
        scroll = std::make_unique<DragScroll>(window);
        scroll->setContentHeight(300);
    }
    void TearDown() override {
        taps.clear();
        scroll.reset();
        WidgetsTest::TearDown();
    }
    std::shared_ptr<rt::Sprite> window;
    std::vector<std::shared_ptr<rt::Sprite>> rows;
    std::unique_ptr<DragScroll> scroll;
    rt::ListenerScope taps;
    int tapped = 0;
};

TEST_F(DragScrollTest, TheWheelStepsAndThePositionStaysInsideTheContent) {
    stage->wheel(150, 80, -1);
    EXPECT_DOUBLE_EQ(scroll->scrollY(), DragScroll::WHEEL_STEP);
    EXPECT_DOUBLE_EQ(window->scrollRect()->y, DragScroll::WHEEL_STEP);
    scroll->scrollTo(1000);
    EXPECT_DOUBLE_EQ(scroll->scrollY(), 200) << "content 300 less the window's 100";
    stage->wheel(150, 80, 3);
    EXPECT_DOUBLE_EQ(scroll->scrollY(), 80);
    scroll->scrollTo(-5);
    EXPECT_DOUBLE_EQ(scroll->scrollY(), 0);
    scroll->setContentHeight(50);  // shorter than the window: nothing to scroll
    scroll->scrollTo(30);
    EXPECT_DOUBLE_EQ(scroll->scrollY(), 0);
}

TEST_F(DragScrollTest, ADragScrollsAndSwallowsItsTapWhileATapStaysATap) {
    scroll->scrollTo(100);  // row 1 fills the window
    tapAt(150, 100);
    EXPECT_EQ(tapped, 1) << "a tap without a move reaches the row";
    stage->pointerDown(150, 120);
    stage->pointerMove(150, 117);  // within the slop: no drag yet
    EXPECT_DOUBLE_EQ(scroll->scrollY(), 100);
    stage->pointerMove(150, 80);
    EXPECT_DOUBLE_EQ(scroll->scrollY(), 140) << "dragged up by 40";
    stage->pointerMove(150, 60);
    stage->pointerUp(150, 60);
    EXPECT_DOUBLE_EQ(scroll->scrollY(), 160);
    EXPECT_EQ(tapped, 1) << "the drag's release is no tap";
    tapAt(150, 60);
    EXPECT_EQ(tapped, 2) << "the next tap is one again";
}

}  // namespace
}  // namespace widgets
