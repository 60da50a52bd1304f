/*
 * Checks how pictures reach the screen: an image component that loads by url and falls back, a
 * sprite that waits for a queued loader, the shared item art with its pooled effects, and a hit
 * test on single pixels. The load tests follow one pattern: ask for the picture, pump the runtime,
 * then read the result. Clips move when the clock is advanced. Assets, the clip cache and the
 * client are shared between tests, so the fixture resets them. The last test combines these pieces
 * with role sheets, draws them into memory and writes a PNG.
 */
#include <gtest/gtest.h>

#include "ClientFixture.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/GameFacade.h"
#include "TempDir.h"
#include "rt/assets/AssetQueue.h"
#include "rt/assets/SkinAssets.h"
#include "rt/core/Runtime.h"
#include "rt/display/Stage.h"
#include "rt/io/Files.h"
#include "rt/render/Png.h"
#include "rt/render/Renderer.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/Assets.h"
#include "tool/BitmapDataTool.h"
#include "tool/FilterEffect.h"
#include "tool/ResourceTool.h"
#include "tool/bitmap/BitmapClipCacher.h"
#include "view/comm/ImageComponent.h"
#include "view/comm/LoaderSprite.h"

namespace {

const std::string kRes = std::string(GAME_SOURCE_DIR) + "/res/";

// Neither the item art nor the urls are set up here; a test that needs them calls loadItemArt()
// and GameConst::initUrl() itself.
class PicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::resetClient();
        Assets::reset();
        // The cacher is one instance for the whole process, so clips converted by an earlier test
        // are dropped first.
        BitmapClipCacher::instance().reset();
    }
    void TearDown() override {
        Assets::reset();
        testsupport::resetClient();
    }
    void pump(int turns = 60) {
        for (int i = 0; i < turns; ++i) rt::Runtime::get().pump();
    }
    // Only registers the library. The caller still has to run Assets::setItemAssets() to take the
    // art from it.
    void loadItemArt() {
        auto lib = rt::SkinLibrary::load(kRes + "skins/itemEffectSwf.xml");
        ASSERT_TRUE(lib);
        EXPECT_EQ(lib->problems(), 0);
        rt::registerSkinLibrary(Assets::LIBRARY, lib);
    }
    // A folder without pictures, used as the resource root where the fallback has to fail too.
    testsupport::TempDir dir;
};

}  // namespace

TEST_F(PicturesTest, ImageComponentLoadsOnceFallsBackAndReleases) {
    GameConst::initUrl(rt::pathToFileUrl(kRes) + "/");
    auto image = rt::make<ImageComponent>();
    const std::string icon = GameConst::IMAGE_URL + "icon/1001.j";
    image->setUrl(icon);
    pump();
    ASSERT_TRUE(image->loader->content());
    // Kept beyond the next url so that the disposal can be seen on the old pixels.
    auto pixels = image->loader->content()->bitmapData();
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->width(), 60);
    image->setUrl(icon);  // the same url: nothing
    EXPECT_FALSE(image->loader->loading());

    image->setUrl(GameConst::IMAGE_URL + "icon/999999.j");  // missing: the fallback
    // The old pixels go as soon as the url changes, before the new load has finished. The
    // component owns them, so nobody else may hold on to them.
    EXPECT_TRUE(pixels->disposed());
    pump();
    EXPECT_EQ(image->loader->url(), GameConst::IMAGE_URL + "item/1.j");
    EXPECT_TRUE(image->loader->content()->bitmapData());

    // An empty url drops the pixels but leaves the loader's content object in place, so content()
    // can still be called through.
    image->setUrl("");
    EXPECT_FALSE(image->loader->content()->bitmapData());

    // Missing fallback too: empty, and no third request.
    GameConst::initUrl(rt::pathToFileUrl(dir.path()) + "/");
    image->setUrl(GameConst::IMAGE_URL + "icon/1.j");
    pump();
    EXPECT_EQ(image->loader->url(), GameConst::IMAGE_URL + "item/1.j");
    EXPECT_FALSE(image->loader->loading());
    EXPECT_FALSE(image->loader->content()->bitmapData());

    // Bottom centre, and a release when leaving the stage.
    GameConst::initUrl(rt::pathToFileUrl(kRes) + "/");
    auto stage = rt::make<rt::Stage>(200, 200);
    auto model = rt::make<ImageComponent>();
    model->isCenterBottom = true;
    model->setAutoDispose(true);
    stage->addChild(model);
    model->setUrl(GameConst::IMAGE_URL + "common/base1.p");
    pump();
    ASSERT_TRUE(model->loader->content());
    // The origin lies in the middle of the lower edge: -20 is half the width of a picture 40 wide,
    // and -60 its full height.
    EXPECT_EQ(model->loader->content()->x(), -20);
    EXPECT_EQ(model->loader->content()->y(), -60);
    stage->removeChild(model);
    // Leaving the stage clears the url as well as the pixels. Were it kept, setting the same url
    // after the return would count as unchanged and load nothing.
    EXPECT_EQ(model->url(), "");
    stage->addChild(model);
    model->setUrl(GameConst::IMAGE_URL + "common/base1.p");
    EXPECT_TRUE(model->loader->loading());  // the same url loads again
}

TEST_F(PicturesTest, LoaderSpriteShowsPercentsUntilItsLoaderCompletes) {
    struct Board : LoaderSprite {
        using LoaderSprite::LoaderSprite;
        // Records the loader's name at each call, so the list tells both how often the hook ran
        // and that the loader was still reachable then.
        void skinInit() override { inits.push_back(loaderCore() ? loaderCore()->name() : ""); }
        std::vector<std::string> inits;
    };
    auto& q = rt::AssetQueue::get();
    auto base = q.create(rt::AssetKind::Image, "commBase1", rt::pathToFileUrl(kRes + "assets/image/common/base1.p"));
    // Loaded to the end before the board exists, so the board finds a finished loader and needs no
    // placeholder or percent text.
    base->load();
    pump();
    ASSERT_TRUE(base->completed());
    // Made through create(), since in C++ a virtual call from the LoaderSprite constructor could
    // not reach Board's override, nor would inits exist yet.
    auto ready = LoaderSprite::create<Board>("commBase1");
    EXPECT_EQ(ready->inits, std::vector<std::string>{"commBase1"});  // during construction
    EXPECT_FALSE(ready->baseBitMap());
    EXPECT_FALSE(ready->percentText());

    // Nothing here calls load() on this one, yet it completes after the board is made: the board
    // asks for it.
    auto halo = q.create(rt::AssetKind::Image, "halo", rt::pathToFileUrl(kRes + "assets/image/icon/1004.j"));
    auto board = LoaderSprite::create<Board>("halo");
    ASSERT_TRUE(board->baseBitMap());
    ASSERT_TRUE(board->percentText());
    EXPECT_EQ(board->percentText()->text(), "0%");
    pump();
    EXPECT_EQ(board->inits, std::vector<std::string>{"halo"});
    EXPECT_FALSE(board->percentText());
    EXPECT_FALSE(board->baseBitMap());
    // The loader is let go after skinInit() has run, so a subclass must take what it needs from it
    // inside that hook.
    EXPECT_FALSE(board->loaderCore());

    // An unknown name still gives a sprite, but one whose skinInit() is not called.
    auto unknown = LoaderSprite::create<Board>("noSuchLoader");
    EXPECT_TRUE(unknown->inits.empty());
}

TEST_F(PicturesTest, ItemArtIsSharedAndEffectsArePooled) {
    loadItemArt();
    Assets::setItemAssets();
    auto& assets = Assets::getInstance();
    ASSERT_TRUE(assets.bgBitmapData());
    // Two calls return the same object, so cells share one background and must not alter it.
    EXPECT_EQ(assets.bgBitmapData(), assets.bgBitmapData());
    EXPECT_EQ(assets.maxbgBitmapData()->width(), 84);
    for (auto* cls : {&Assets::borderSkin1, &Assets::borderSkin4, &Assets::itemLockSkin, &Assets::itemCountdownSkin1})
        EXPECT_TRUE(*cls);
    EXPECT_TRUE(ResourceTool::getClass(Assets::LIBRARY, "itemSelectSkin"));
    // A missing class and a missing library both come back as an empty result that tests false, so
    // callers can check before creating.
    EXPECT_FALSE(ResourceTool::getClass(Assets::LIBRARY, "NoSuchSkin"));
    EXPECT_FALSE(ResourceTool::getClass("noSuchLibrary", "itemSelectSkin"));

    std::vector<std::shared_ptr<rt::ClipPlayer>> frames;
    // Five are requested so that the last one falls outside the stock; it is still a usable frame,
    // just a still one.
    for (int i = 0; i < 5; ++i) frames.push_back(assets.getItemSelectEffect());
    auto cell = rt::make<rt::Sprite>();
    for (auto& f : frames) cell->addChild(f);
    rt::Runtime::get().advance(500);
    EXPECT_TRUE(frames[0]->isPlaying());
    EXPECT_EQ(frames[0]->playingLabel(), "select");
    EXPECT_FALSE(frames[4]->isPlaying());  // outside the stock: stays on frame 1
    EXPECT_EQ(frames[4]->currentFrame(), 1);
    // Removal alone pauses the clip, with no call to stop it.
    cell->removeChild(frames[0]);
    EXPECT_TRUE(frames[0]->paused());

    auto glint = assets.getItemEffect(Assets::ITEM_LEVEL5_EFFECT);
    ASSERT_TRUE(glint);
    EXPECT_FALSE(glint->mouseEnabled());
    EXPECT_EQ(glint->frameRate(), 12);
    cell->addChild(glint);
    // Returning the effect takes it off its parent, so a cell need not remove it first. The next
    // request gets the same object back, already playing.
    assets.returnItemEffect(Assets::ITEM_LEVEL5_EFFECT, glint);
    EXPECT_EQ(glint->parent(), nullptr);
    EXPECT_EQ(assets.pooled(Assets::ITEM_LEVEL5_EFFECT), 1u);
    auto again = assets.getItemEffect(Assets::ITEM_LEVEL5_EFFECT);
    EXPECT_EQ(again, glint);
    EXPECT_EQ(again->playingLabel(), "play");
    EXPECT_FALSE(again->paused());
}

TEST(BitmapDataToolTest, HitTestReadsOnePixelsAlpha) {
    rt::BitmapData mask(4, 4, true, 0);
    // Alpha 1 is the smallest value above nothing. It must exceed the threshold: 1 passes the
    // default but not a threshold of 1.
    mask.setPixel32(1, 1, 0x01000000);
    EXPECT_TRUE(BitmapDataTool::hitTest(mask, 1, 1));
    EXPECT_FALSE(BitmapDataTool::hitTest(mask, 1, 1, 1));
    EXPECT_FALSE(BitmapDataTool::hitTest(mask, 0, 0));
    // A point outside the 4 by 4 picture is a miss, so callers need not check the range.
    EXPECT_FALSE(BitmapDataTool::hitTest(mask, 9, -1));
}

// A row of item cells and the role sheets, for a look by eye:
// build/widgets-item-cells.png.
TEST_F(PicturesTest, ScreenshotOfItemCellsAndRoleClips) {
    loadItemArt();
    Assets::setItemAssets();
    GameConst::initUrl(rt::pathToFileUrl(kRes) + "/");
    auto& assets = Assets::getInstance();
    auto scene = rt::make<rt::Sprite>();
    scene->graphics().beginFill(0x2a3440, 1);
    scene->graphics().drawRect(0, 0, 640, 240);
    const int icons[] = {1001, 1004, 2001, 3002, 4002, 1029};
    const rt::SkinClass* borders[] = {&Assets::borderSkin1, &Assets::borderSkin2, &Assets::borderSkin3,
                                      &Assets::borderSkin4, &Assets::borderSkin4, &Assets::borderSkin2};
    std::vector<std::shared_ptr<ImageComponent>> images;
    for (int i = 0; i < 6; ++i) {
        auto cell = rt::make<rt::Sprite>();
        cell->setPosition(16 + i * 76, 16);
        // The order of adding is the order of drawing: background, picture, border, count, then
        // the badge or effect.
        cell->addChild(rt::make<rt::Bitmap>(assets.bgBitmapData()));
        auto image = rt::make<ImageComponent>();
        image->setPosition(2, 2);
        image->setUrl(GameConst::IMAGE_URL + "icon/" + std::to_string(icons[i]) + ".j");
        // Kept to check before drawing that each picture has arrived.
        images.push_back(image);
        cell->addChild(image);
        cell->addChild(borders[i]->create());
        auto count = rt::make<rt::TextField>();
        count->setDefaultTextFormat(rt::TextFormat("_sans", 12.0, 0xFFFFFF));
        count->setAutoSize("right");
        count->setText(std::to_string((i + 1) * 7));
        // The qualified call skips a width() of TextField's own. The right edge of the number
        // lands at x 60 of the cell.
        count->setX(60 - count->DisplayObject::width());
        count->setY(44);
        count->setFilters({FilterEffect::blackGlowFilter1()});
        cell->addChild(count);
        if (i == 2) cell->addChild(Assets::itemLockSkin.create());
        if (i == 4) cell->addChild(assets.getItemEffect(Assets::ITEM_LEVEL5_EFFECT));
        if (i == 1) {
            auto select = assets.getItemSelectEffect();
            cell->addChild(select);
        }
        if (i == 5) {
            // Set on the cell, the filter greys all its children, the lock added after it
            // included.
            cell->setFilters({FilterEffect::grayFilter()});
            cell->addChild(Assets::itemLockSkin1.create());
        }
        scene->addChild(cell);
    }
    std::vector<std::shared_ptr<rt::BitmapClip>> roles;
    const char* labels[] = {"stand", "run", "attack", "run"};
    for (int i = 0; i < 4; ++i) {
        auto clip = rt::make<rt::BitmapClip>();
        clip->setPosition(70 + i * 140, 210);
        scene->addChild(clip);
        // The clip is handed over empty and filled in later turns, so its labels cannot be played
        // yet.
        BitmapClipCacher::instance().convertBitmapToRole(GameConst::SWF_URL + "lf_" + std::to_string(i + 1), clip);
        roles.push_back(clip);
    }
    for (int i = 0; i < 150; ++i) {  // one sheet at a time, a frame per 20 ms
        pump(5);
        rt::Runtime::get().advance(20);
    }
    for (int i = 0; i < 4; ++i) {
        // Playing a label needs the finished sheet, so the three labels are asserted first.
        ASSERT_EQ(roles[size_t(i)]->labels().size(), 3u) << i;
        roles[size_t(i)]->setFrameRate(12);
        roles[size_t(i)]->play(labels[i], -1);
    }
    // At 12 frames a second 180 ms is about two frames, so the picture shows the clips in motion
    // and not on their first frame.
    rt::Runtime::get().advance(180);
    auto blackName = rt::make<rt::TextField>();
    blackName->setDefaultTextFormat(rt::TextFormat("_sans", 14.0, 0xFFE060));
    blackName->setAutoSize("left");
    blackName->setText("步兵 军官 医护兵 坦克");
    blackName->setPosition(16, 100);
    blackName->setFilters({FilterEffect::blackGlowFilter1()});
    scene->addChild(blackName);
    for (auto& img : images) ASSERT_TRUE(img->loader->content() && img->loader->content()->bitmapData());

    auto renderer = rt::createCairoRenderer();
    std::vector<uint32_t> px(640 * 240);
    // The target points into px and does not own it; each row is 640 pixels of 4 bytes.
    rt::RenderTarget target{px.data(), 640, 240, 640 * 4};
    renderer->render(*scene, target);
    ASSERT_TRUE(rt::writePng(std::string(GAME_BINARY_DIR) + "/widgets-item-cells.png", target));
    // The gold bar's cell is not the empty background colour.
    const uint32_t gold = rt::BitmapData::unpremultiply(px[size_t(16 + 32) * 640 + 16 + 30]);
    // The pixel lies at x 46, y 48, which is 30 by 32 inside the first cell. Its red byte must
    // pass 0x80, while the scene's background has just 0x2a.
    EXPECT_GT((gold >> 16) & 0xff, 0x80u);
    // Each role stands on its origin.
    for (int i = 0; i < 4; ++i) {
        int drawn = 0;
        // Looks at 13 by 13 pixels around the feet at (70 + i * 140, 210) and counts those unlike
        // px[5], a spot of bare background in the top row. More than 20 of the 169 must be drawn.
        for (int y = 200; y <= 212; ++y)
            for (int x = 64 + i * 140; x <= 76 + i * 140; ++x) drawn += px[size_t(y) * 640 + size_t(x)] != px[5];
        EXPECT_GT(drawn, 20) << i;
    }
}
