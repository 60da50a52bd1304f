// A culled object is left out of the drawing and of nothing else: the
// frame is drawn as if it were absent (and again whole once it is not),
// while its own bounds, its hit tests and `visible` stay; the containers
// above it leave it out of their bounds, with which the drawing culls.
#include <gtest/gtest.h>

#include <vector>

#include "rt/display/Shape.h"
#include "rt/display/Sprite.h"
#include "rt/render/Renderer.h"

using namespace rt;

namespace {

std::shared_ptr<Shape> box(uint32_t color, double x, double y, double w, double h) {
    auto s = make<Shape>();
    s->graphics().beginFill(color, 1);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    s->setPosition(x, y);
    return s;
}

struct Frame {
    std::vector<uint32_t> pixels = std::vector<uint32_t>(60 * 20);
    RenderTarget target{pixels.data(), 60, 20, 60 * 4};
};

}  // namespace

TEST(Culling, ACulledObjectDrawsNothingAndKeepsEverythingElse) {
    // Forty boxes side by side (a container that culls by the bounds it
    // keeps) and a twin of the tree without the culled one.
    auto root = make<Sprite>(), twin = make<Sprite>();
    std::shared_ptr<Shape> culled;
    for (int i = 0; i < 40; ++i) {
        const uint32_t colour = 0x010203u * uint32_t(i * 6 + 10);
        const double x = i % 8 * 7, y = i / 8 * 4;
        auto s = box(colour, x, y, 6, 3);
        root->addChild(s);
        if (i == 17) culled = s;
        else twin->addChild(box(colour, x, y, 6, 3));
    }
    auto renderer = createCairoRenderer();
    Frame whole, without, again;
    renderer->render(*root, whole.target);
    const Rect ownBounds = culled->getBounds(culled.get());
    const Rect rootBounds = root->getBounds(root.get());

    culled->setCulled(true);
    Frame drawn;
    renderer->render(*root, drawn.target);
    createCairoRenderer()->render(*twin, without.target);
    EXPECT_EQ(drawn.pixels, without.pixels) << "drawn as if it were absent";
    EXPECT_NE(drawn.pixels, whole.pixels) << "the culled box showed before";
    EXPECT_TRUE(culled->visible());
    EXPECT_EQ(culled->getBounds(culled.get()), ownBounds);
    EXPECT_TRUE(culled->hitTestPoint(culled->x() + 2, culled->y() + 1, true)) << "a hit test sees it";

    // Culled alone at the far right: its parent's bounds leave it out.
    auto wide = make<Sprite>();
    wide->addChild(box(0xff0000, 0, 0, 10, 10));
    auto far = box(0x00ff00, 500, 0, 10, 10);
    wide->addChild(far);
    EXPECT_EQ(wide->getBounds(wide.get()).right(), 510);
    far->setCulled(true);
    EXPECT_EQ(wide->getBounds(wide.get()).right(), 10);
    far->setCulled(false);
    EXPECT_EQ(wide->getBounds(wide.get()).right(), 510);

    // Uncull: the next frame of the same renderer (drawing only what
    // changed) is the whole one again.
    culled->setCulled(false);
    std::vector<DamageRect> changed;
    again.pixels = drawn.pixels;
    renderer->renderUpdate(*root, again.target, changed);
    EXPECT_FALSE(renderer->stats().unchanged) << "a change of the flag is a change of the frame";
    EXPECT_EQ(again.pixels, whole.pixels);
    EXPECT_EQ(root->getBounds(root.get()), rootBounds);
}
