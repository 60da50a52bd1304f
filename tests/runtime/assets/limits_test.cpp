// Limits on what the asset loader reads, through the loader queue: picture
// formats and sizes, and skin classes nested too deep.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include "AssetFixture.h"
#include "rt/assets/SkinAssets.h"
#include "rt/core/Settings.h"
#include "rt/display/BitmapData.h"
#include "rt/skin/SkinRegistry.h"

using assettest::AssetTest;
using rt::AssetKind;

namespace {

// A picture of that size in PNG or JPEG.
void writePicture(const std::string& path, int w, int h, bool jpeg = false) {
    // Saving does not create missing folders, so the parent has to exist first.
    rt::makeFolders(rt::parentPath(path));
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, 0xFF3080C0);
    if (jpeg) IMG_SaveJPG(s, path.c_str(), 90);
    else IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
}

class AssetLimits : public AssetTest {
protected:
    void TearDown() override {
        // Settings and skin libraries are shared by the whole program. Setting the limits back to
        // empty text keeps one test's small limits from reaching the next.
        for (const char* k : {"image.maxSide", "image.maxPixels", "skin.maxDepth"}) rt::Settings::get().set(k, "");
        rt::clearSkinLibraries();
        AssetTest::TearDown();
    }
    // Loads one file through the queue; the loader when it ended.
    std::shared_ptr<rt::AssetLoader> load(AssetKind kind, const std::string& name, const std::string& file) {
        auto loader = rt::AssetQueue::get().create(kind, name, file);
        loader->load();
        // The wait is bounded by loop turns, so a loader that never ends fails here instead of
        // hanging. It has to be an EXPECT, because a fatal assertion cannot be used in a function
        // that returns a value.
        EXPECT_TRUE(pumpUntil([&] { return loader->completed() || loader->failed(); }));
        return loader;
    }
};

// Both limits are inclusive. With a side limit of 8, 8x1 loads and 9x1 fails. With 24 pixels, 4x6
// = 24 loads, while 5x5 = 25 fails although both sides are below 8. Each limit is also exceeded
// once with a JPEG, so both formats are covered.
TEST_F(AssetLimits, PictureSizesJustUnderAtAndOverTheLimits) {
    rt::Settings::get().set("image.maxSide", "8");
    rt::Settings::get().set("image.maxPixels", "24");
    struct Case {
        int w, h;
        bool jpeg;
        bool loads;
        // Text that the error must contain, naming the limit that was hit; empty for pictures that
        // load.
        const char* why;
    };
    const Case cases[] = {
        {7, 1, false, true, ""},
        {8, 1, false, true, ""},
        {9, 1, false, false, "image.maxSide 8"},
        {1, 9, true, false, "image.maxSide 8"},
        {4, 5, false, true, ""},
        {4, 6, true, true, ""},
        {5, 5, false, false, "image.maxPixels 24"},
        {5, 5, true, false, "image.maxPixels 24"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // The running number gives each case its own file and loader name, so no case meets the
        // result of another.
        const std::string file = "pics/p" + std::to_string(n++) + (c.jpeg ? ".jpg" : ".png");
        SCOPED_TRACE(file);
        writePicture(dir / file, c.w, c.h, c.jpeg);
        auto loader = load(AssetKind::Image, file, file);
        // This must be fatal: the branch below uses bitmapData(), which needs a loader that
        // completed.
        ASSERT_EQ(loader->completed(), c.loads) << loader->errorText();
        if (c.loads) {
            EXPECT_EQ(loader->bitmapData()->width(), c.w);
            EXPECT_EQ(loader->bitmapData()->height(), c.h);
        } else {
            EXPECT_EQ(loader->errorID(), rt::AssetLoader::ERROR_BAD_CONTENT);
            EXPECT_NE(loader->errorText().find(c.why), std::string::npos) << loader->errorText();
        }
    }
}

// The format comes from the bytes, not the name; the header is checked
// before a pixel is allocated, so a tiny file claiming 100000 x 100000 fails
// at once.
TEST_F(AssetLimits, OnlyPngAndJpegAreReadWhateverTheName) {
    writePicture(dir / "a.png", 3, 2);
    writePicture(dir / "b.jpg", 3, 2, true);
    auto png = *rt::readFileBytes(dir / "a.png");
    // PNG content under a .jpg name must still load.
    ASSERT_TRUE(rt::writeFileBytes(dir / "png-named.jpg", png));
    auto huge = png;
    // Width and height sit at bytes 16 to 23 of a PNG, four bytes each with the highest first. The
    // loop writes 00 01 86 A0 into both, which is 0x186A0 = 100000.
    for (int i = 0; i < 8; ++i) huge[16 + i] = i % 4 == 1 ? 0x01 : (i % 4 == 2 ? 0x86 : (i % 4 == 3 ? 0xA0 : 0));
    ASSERT_TRUE(rt::writeFileBytes(dir / "huge.png", huge));
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_ARGB8888);
    // A real bitmap with a .png name: a valid picture, but of a format that is not accepted.
    SDL_SaveBMP(s, (dir / "bitmap.png").c_str());
    SDL_FreeSurface(s);
    ASSERT_TRUE(rt::writeTextFile(dir / "gif.png", "GIF89a\x01\x00\x01\x00"));
    struct Case {
        const char* file;
        bool loads;
        const char* why;
    };
    for (const Case& c :
         {Case{"a.png", true, ""}, Case{"b.jpg", true, ""}, Case{"png-named.jpg", true, ""},
          Case{"huge.png", false, "100000 x 100000 pixels"}, Case{"bitmap.png", false, "neither PNG nor JPEG"},
          Case{"gif.png", false, "neither PNG nor JPEG"}}) {
        SCOPED_TRACE(c.file);
        auto loader = load(AssetKind::Image, c.file, c.file);
        EXPECT_EQ(loader->completed(), c.loads) << loader->errorText();
        if (!c.loads) {
            // The message shows which check refused the file: huge.png has to fail on its size,
            // not as an unknown format.
            EXPECT_NE(loader->errorText().find(c.why), std::string::npos) << loader->errorText();
        }
    }
}

TEST_F(AssetLimits, SkinDepthJustUnderAtAndOverTheLimit) {
    // SetUp cleared the skin parser, so skin support has to be installed before the first skin is
    // loaded.
    rt::installSkinAssets();
    rt::Settings::get().set("skin.maxDepth", "10");
    // The outer sprite counts as level 1 and the loop below adds levels - 1 more. With a limit of
    // 10, nine nested sprites still build (1 + 9 = 10) and ten do not (1 + 10 = 11).
    for (auto [levels, builds] : {std::pair{9, true}, std::pair{10, true}, std::pair{11, false}}) {
        SCOPED_TRACE(levels);
        std::string open, close;
        for (int i = 1; i < levels; ++i) {
            open += "<sprite name='s'>";
            close += "</sprite>";
        }
        // Each depth gets its own library name, so createSkin cannot find a class from an earlier
        // round.
        const std::string name = "deep" + std::to_string(levels);
        write("skins/" + name + ".xml",
              "<skins><sprite class='Deep'>" + open + close + "</sprite><sprite class='Plain'/></skins>");
        auto loader = load(AssetKind::Skin, name, "skins/" + name + ".xml");
        ASSERT_TRUE(loader->completed()) << "a refused class leaves the library usable";
        // Loading succeeds even at 11 levels; the refusal shows here as a null result for the deep
        // class alone. Its shallow sibling in the same file must still build.
        EXPECT_EQ(rt::createSkin(name, "Deep") != nullptr, builds);
        EXPECT_TRUE(rt::createSkin(name, "Plain"));
    }
}

}  // namespace
