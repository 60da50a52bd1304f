#include <memory>
#include <vector>

#include "MotionFixture.h"
#include "rt/display/BitmapData.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/render/Renderer.h"
#include "tool/DragIconTool.h"

namespace {
using rt::Point;

// A board at (100, 50) on the stage with a 40 x 30 portrait cell at
// (20, 10) inside it; the drag layer is a container at (10, 5).
class Drag : public MotionFixture {
protected:
    void SetUp() override {
        MotionFixture::SetUp();
        stage = rt::make<rt::Stage>(800, 480);
        board = rt::make<rt::Sprite>();
        board->setPosition(100, 50);
        cell = rt::make<rt::Sprite>();
        cell->setPosition(20, 10);
        cell->graphics().beginFill(0x2266cc);
        cell->graphics().drawRect(0, 0, 40, 30);
        cell->graphics().endFill();
        board->addChild(cell);
        layer = rt::make<rt::Sprite>();
        layer->setPosition(10, 5);
        stage->addChild(board);
        stage->addChild(layer);
    }

    // Starts a drag by pressing on the cell; drops are recorded with the
    // copy's place in the layer at that moment.
    std::shared_ptr<rt::Sprite> press(Point at = {125, 65}) {
        stage->pointerDown(at.x, at.y);
        return DragIconTool::startDrag(cell, layer, [this](const std::shared_ptr<rt::Sprite>& copy) {
            drops.push_back({copy->x(), copy->y()});
            dropInLayer.push_back(copy->parent() == layer.get());
        });
    }

    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<rt::Sprite> board, cell, layer;
    std::vector<Point> drops;
    std::vector<bool> dropInLayer;
};
}  // namespace

TEST_F(Drag, CopyFollowsThePointerAndIsDroppedOnRelease) {
    auto copy = press();
    ASSERT_TRUE(copy);
    ASSERT_EQ(copy->parent(), layer.get());
    // The cell's stage position (120, 60) less the layer's (10, 5), plus 3.
    EXPECT_EQ((Point{copy->x(), copy->y()}), (Point{113, 58}));
    EXPECT_FALSE(copy->mouseEnabled());
    EXPECT_EQ(copy->width(), 40);
    EXPECT_EQ(copy->height(), 30);
    EXPECT_EQ(stage->hitTarget(125, 65), cell.get()) << "the copy lets the pointer through";

    stage->pointerMove(225, 165);
    EXPECT_EQ((Point{copy->x(), copy->y()}), (Point{213, 158})) << "keeps its offset to the pointer";
    EXPECT_TRUE(drops.empty());
    stage->pointerUp(305, 185);
    EXPECT_EQ(drops, (std::vector<Point>{{293, 178}}));
    EXPECT_EQ(dropInLayer, std::vector<bool>{true});
    EXPECT_EQ(copy->parent(), nullptr);
    EXPECT_EQ(layer->numChildren(), 0);

    stage->pointerMove(400, 400);
    stage->pointerUp(400, 400);
    EXPECT_EQ(drops.size(), 1u) << "one drop per drag";
    EXPECT_EQ((Point{copy->x(), copy->y()}), (Point{293, 178}));
}

// Released off the stage, over an object that swallows the release, or with
// the pointer leaving the stage first: the drag ends once in every case.
TEST_F(Drag, EndsOnceOnAnyReleaseOrWhenThePointerLeaves) {
    press();
    stage->pointerMove(-40, 900);
    stage->pointerUp(-40, 900);
    EXPECT_EQ(drops.size(), 1u) << "released off the stage";

    auto swallow = rt::make<rt::Sprite>();
    swallow->graphics().beginFill(0);
    swallow->graphics().drawRect(500, 300, 100, 100);
    swallow->graphics().endFill();
    swallow->addEventListener(rt::MouseEvent::MOUSE_UP, [](rt::Event& e) { e.stopImmediatePropagation(); });
    stage->addChild(swallow);
    press();
    stage->pointerMove(550, 350);
    stage->pointerUp(550, 350);
    EXPECT_EQ(drops.size(), 2u) << "the object under the pointer stopped the release";

    press();
    stage->pointerMove(790, 200);
    stage->pointerLeave();
    EXPECT_EQ(drops.size(), 3u) << "the pointer left the stage";
    stage->pointerUp(900, 200);
    EXPECT_EQ(drops.size(), 3u);
    EXPECT_EQ(dropInLayer, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(layer->numChildren(), 0);
}

TEST_F(Drag, CopyShowsTheSourcesPictureUntilTheDropIsDone) {
    auto renderer = rt::createCairoRenderer();
    renderer->installDrawHook();
    std::shared_ptr<rt::BitmapData> picture;
    stage->pointerDown(125, 65);
    auto copy = DragIconTool::startDrag(cell, layer);
    const auto& items = copy->graphics().items();
    ASSERT_EQ(items.size(), 1u);
    picture = items.front().bitmapFill;
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 40);
    EXPECT_EQ(picture->height(), 30);
    EXPECT_EQ(picture->getPixel32(0, 0), 0xff2266ccu);
    EXPECT_EQ(picture->getPixel32(39, 29), 0xff2266ccu);
    stage->pointerUp(125, 65);
    EXPECT_TRUE(picture->disposed());
}

TEST_F(Drag, SourcesWithoutSizeAndContainersOffTheStage) {
    // A portrait still loading: no picture, the drag works all the same.
    auto empty = rt::make<rt::Sprite>();
    board->addChild(empty);
    stage->pointerDown(110, 60);
    auto copy = DragIconTool::startDrag(empty, layer, [&](const std::shared_ptr<rt::Sprite>& c) {
        drops.push_back({c->x(), c->y()});
    });
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->width(), 0);
    stage->pointerMove(130, 70);
    stage->pointerUp(130, 70);
    EXPECT_EQ(drops.size(), 1u);

    // A layer that is not on a stage hears no release: the drag ends at once.
    auto loose = rt::make<rt::Sprite>();
    copy = DragIconTool::startDrag(cell, loose, [&](const std::shared_ptr<rt::Sprite>&) { drops.push_back({}); });
    ASSERT_TRUE(copy);
    EXPECT_EQ(drops.size(), 2u);
    EXPECT_EQ(loose->numChildren(), 0);

    EXPECT_EQ(DragIconTool::startDrag(nullptr, layer), nullptr);
    EXPECT_EQ(DragIconTool::startDrag(cell, nullptr), nullptr);
}
