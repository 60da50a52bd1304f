// What the renderer keeps for objects taken off the tree it draws, or for
// objects that died: let go of at once when asked (a scene switch asks),
// while what the tree still shows, or what lives on to be shown again,
// stays and is served as before.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "RenderFixture.h"
#include "rt/display/Bitmap.h"
#include "rt/display/Filters.h"
#include "rt/display/Shape.h"
#include "rt/display/Sprite.h"

using namespace rt;

namespace {

// A picture drawn at one and a half times its size: a scaled copy is kept.
std::shared_ptr<Bitmap> scaledPicture(int w, int h, uint32_t argb) {
    auto b = make<Bitmap>(std::make_shared<BitmapData>(w, h, false, argb));
    b->setScaleX(1.5);
    b->setScaleY(1.5);
    return b;
}

// A glowing badge: its filtered raster is kept.
std::shared_ptr<Sprite> glowingBadge() {
    auto badge = make<Sprite>();
    auto s = make<Shape>();
    s->graphics().beginFill(0xffc040);
    s->graphics().drawRect(0, 0, 24, 20);
    s->graphics().endFill();
    badge->addChild(s);
    badge->setFilters({std::make_shared<GlowFilter>(0xffff00, 0.9, 4, 4, 2)});
    return badge;
}

class ReleaseOutside : public RenderFixture {
protected:
    static constexpr int W = 320, H = 200;
    void SetUp() override {
        RenderFixture::SetUp();
        root = make<Sprite>();
        // The old scene: a picture, a glowing badge in a child, a masked picture.
        scene = make<Sprite>();
        oldPicture = scaledPicture(120, 80, 0xff406080);
        scene->addChild(oldPicture);
        auto holder = make<Sprite>();
        holder->addChild(glowingBadge())->setPosition(20, 20);
        scene->addChild(holder)->setPosition(150, 10);
        // The HUD stays over both scenes: a picture and a mask made of one.
        hud = make<Sprite>();
        hudPicture = scaledPicture(40, 20, 0xff80c040);
        hud->addChild(hudPicture);
        auto masked = scaledPicture(40, 40, 0xffc04080);
        hudMask = scaledPicture(20, 20, 0xffffffff);
        masked->setMask(hudMask);
        hud->addChild(masked)->setPosition(100, 120);
        root->addChild(scene);
        root->addChild(hud)->setPosition(0, 150);
        for (int i = 0; i < 3; ++i) render(*root, W, H);
    }
    size_t held() const { return renderer_->stats().cacheBytes; }

    std::shared_ptr<Sprite> root, scene, hud;
    std::shared_ptr<Bitmap> oldPicture, hudPicture, hudMask;
};

}  // namespace

TEST_F(ReleaseOutside, WhatTheTreeNoLongerHoldsGoesAtOnceAndTheRestIsStillServed) {
    const size_t all = held();
    ASSERT_GT(all, size_t(120 * 80 * 4 * 2)) << "the old scene's picture is kept scaled";
    // The scene leaves the tree; its objects live on (a screen keeps its
    // skin for the run), so nothing would let its rasters go but age.
    root->removeChild(scene);
    EXPECT_EQ(renderer_->releaseDead(), 0u) << "its objects live: they may be shown again";
    EXPECT_EQ(held(), all);
    const size_t freed = renderer_->releaseOutside(*root);
    EXPECT_GT(freed, size_t(180 * 120 * 4)) << "the scaled picture at least";
    EXPECT_EQ(held(), all - freed) << "the counters follow at once, before any frame";
    EXPECT_EQ(renderer_->releaseOutside(*root), 0u) << "nothing more to let go of";

    // The HUD's rasters were kept: the next frame makes none.
    render(*root, W, H);
    EXPECT_EQ(renderer_->stats().rastersMade, 0);
    EXPECT_GT(renderer_->stats().cacheHits, 0);
    EXPECT_EQ(held(), all - freed);

    // The scene back: its rasters are made again, its pixels as before.
    const std::vector<uint32_t> without = px_;
    root->addChildAt(scene, 0);
    render(*root, W, H);
    EXPECT_GT(renderer_->stats().rastersMade, 0) << "they were gone";
    const std::vector<uint32_t> again = px_;
    auto fresh = createCairoRenderer();
    std::vector<uint32_t> ref(size_t(W) * H, 0);
    fresh->render(*root, RenderTarget{ref.data(), W, H, W * 4}, 0xffffffff);
    EXPECT_TRUE(again == ref);
    EXPECT_FALSE(again == without);
}

TEST_F(ReleaseOutside, AnObjectThatDiedIsLetGoOfAndOneThatLivesIsNot) {
    // The old picture dies with its scene; the tree is otherwise the same.
    // Either call lets it go, and only it.
    for (const bool outside : {false, true}) {
        SCOPED_TRACE(outside ? "releaseOutside" : "releaseDead");
        renderer_->clearCaches();  // a fresh tree and a renderer that kept nothing
        SetUp();
        const size_t all = held();
        std::weak_ptr<BitmapData> pixels = oldPicture->bitmapData();
        scene->removeChild(oldPicture);
        oldPicture.reset();
        ASSERT_TRUE(pixels.expired());
        const size_t freed = outside ? renderer_->releaseOutside(*root) : renderer_->releaseDead();
        EXPECT_GE(freed, size_t(180 * 120 * 4));
        EXPECT_EQ(held(), all - freed);
        // The badge, its scene still in the tree, and the HUD stay.
        render(*root, W, H);
        EXPECT_EQ(renderer_->stats().rastersMade, 0);
        EXPECT_EQ(held(), all - freed);
    }
}
