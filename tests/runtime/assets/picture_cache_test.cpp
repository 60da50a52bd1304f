// Pictures kept decoded: a copy gives the pixels the file decodes to, it is
// read instead of the file once made, a copy of another version of the file
// is made again, a damaged copy falls back to the file with one line, and
// nothing is written outside the cache folder.
#include "rt/assets/PictureCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <vector>

#include "TempDir.h"
#include "TraceCapture.h"
#include "rt/assets/AssetLoader.h"
#include "rt/display/BitmapData.h"
#include "rt/io/Files.h"
#include "rt/render/Png.h"

namespace {

// Copies the pixels row after row, so the result outlives the bitmap. Two of these vectors compare
// equal when count and values agree; the shape is not part of it, so 3 by 2 and 2 by 3 could
// match.
std::vector<uint32_t> pixelsOf(const rt::BitmapData& b) {
    return std::vector<uint32_t>(b.data(), b.data() + size_t(b.width()) * size_t(b.height()));
}

// The pixels the decoder gives for the file.
std::vector<uint32_t> decoded(const std::string& file) {
    // Goes round the cache to get a reference to compare with. EXPECT is used because gtest's
    // ASSERT macros return without a value and so do not compile in a function that returns one;
    // on failure the result is an empty vector.
    auto bytes = rt::readFileBytes(file);
    EXPECT_TRUE(bytes);
    auto picture = bytes ? rt::AssetLoader::decodeImage(bytes->data(), bytes->size()) : nullptr;
    EXPECT_TRUE(picture);
    return picture ? pixelsOf(*picture) : std::vector<uint32_t>{};
}

// A PNG with every alpha level and colours across it.
std::string gradient(const std::string& path, uint32_t tint) {
    rt::BitmapData data(61, 37, true, 0);
    for (int y = 0; y < data.height(); ++y)
        for (int x = 0; x < data.width(); ++x) {
            // Alpha rises from left to right over 61 columns: x = 0 gives 0, x = 1 gives 255 / 60
            // = 4, and x = 60 gives 255.
            const uint32_t a = uint32_t(x * 255 / (data.width() - 1));
            // Red follows the row (36 * 7 = 252 at most) and green the column (60 * 3 = 180 at
            // most). The tint fills the low byte and must stay below 0x100, or it would spill into
            // green. Two tints give files of the same dimensions with different pixels.
            const uint32_t argb = (a << 24) | ((uint32_t(y * 7) & 0xff) << 16) | ((uint32_t(x * 3) & 0xff) << 8) | tint;
            data.setPixel32(x, y, argb);
        }
    EXPECT_TRUE(rt::writePng(path, data));
    return path;
}

class PictureCacheTest : public ::testing::Test {
protected:
    std::string folder() const { return dir / "cache"; }
    // Every file below the temp folder, relative to it.
    std::vector<std::string> files() const {
        std::vector<std::string> out;
        // The iterator promises no order, hence the sort before the list is compared.
        for (const auto& e : std::filesystem::recursive_directory_iterator(dir.path()))
            if (e.is_regular_file()) out.push_back(std::filesystem::relative(e.path(), dir.path()).string());
        std::sort(out.begin(), out.end());
        return out;
    }
    testsupport::TempDir dir{"picture-cache"};
    testsupport::TraceCapture trace;
};

TEST_F(PictureCacheTest, ACopyShowsThePixelsOfItsFileAndIsReadInItsPlace) {
    const std::string res = std::string(GAME_SOURCE_DIR) + "/res/";
    // The shipped splash pictures (PNG and JPEG) and one with every alpha level.
    for (const std::string& file :
         {res + "assets/logo/ferlo.p", res + "assets/logo/logo.j", gradient(dir / "alpha.png", 0x40)}) {
        SCOPED_TRACE(file);
        rt::PictureCache cache(folder());
        // Taken from the file without the cache, so a fault shared by writing and reading a copy
        // cannot hide.
        const auto want = decoded(file);
        auto first = cache.load(file);
        ASSERT_TRUE(first);
        // Holds for the JPEG as well, although that format has no alpha channel.
        EXPECT_TRUE(first->transparent());
        EXPECT_EQ(pixelsOf(*first), want) << "decoded and its copy written";
        ASSERT_TRUE(rt::fileExists(cache.copyPath(file)));
        auto second = cache.load(file);
        ASSERT_TRUE(second);
        EXPECT_EQ(second->width(), first->width());
        EXPECT_EQ(pixelsOf(*second), want) << "read from the copy";

        // The copy is what a later load reads: a sound copy of other
        // pixels made from the same file is taken as it is.
        rt::BitmapData other(3, 2, true, 0xff102030);
        // encode() also takes the bytes of the source file, which ties the copy to that version.
        // Without the right bytes the cache would take this 3 by 2 picture for an outdated copy
        // and make it again.
        ASSERT_TRUE(
            rt::writeFileBytes(cache.copyPath(file), rt::PictureCache::encode(other, *rt::readFileBytes(file))));
        auto third = cache.load(file);
        ASSERT_TRUE(third);
        EXPECT_EQ(pixelsOf(*third), pixelsOf(other));
    }
    EXPECT_TRUE(trace.lines().empty()) << trace.text();
}

TEST_F(PictureCacheTest, ACopyOfAnotherVersionOfTheFileIsMadeAgainQuietly) {
    const std::string file = gradient(dir / "p.png", 0x10);
    rt::PictureCache cache(folder());
    ASSERT_TRUE(cache.load(file));
    // Written to the same path, so the copy's place and the picture's width and height give no
    // hint of the change; the cache has to tell by the source file itself.
    gradient(file, 0xc0);  // the same size, other pixels
    auto again = cache.load(file);
    ASSERT_TRUE(again);
    EXPECT_EQ(pixelsOf(*again), decoded(file));
    auto copy = cache.load(file);
    ASSERT_TRUE(copy);
    EXPECT_EQ(pixelsOf(*copy), decoded(file)) << "the copy was written anew";
    EXPECT_TRUE(trace.lines().empty()) << trace.text();
}

TEST_F(PictureCacheTest, ADamagedCopyFallsBackToTheFileWithOneLine) {
    const std::string file = gradient(dir / "p.png", 0x80);
    const auto want = decoded(file);
    // One way to spoil a copy: a label for the failure message and a function that edits the
    // copy's bytes in place.
    struct Damage {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> apply;
    };
    // The edits rely on the layout of a copy: magic at byte 0, version at 4, width in bytes 8 to
    // 11, height in 12 to 15, and four bytes for a pixel. Some change the length, others leave it
    // right. Swapping the sides turns 61 by 37 into 37 by 61, which is 2257 pixels either way, so
    // a length check alone would let it pass. If the layout changes, these offsets must follow.
    const Damage damages[] = {
        {"empty", [](std::vector<uint8_t>& b) { b.clear(); }},
        {"cut in its header", [](std::vector<uint8_t>& b) { b.resize(10); }},
        {"one pixel short", [](std::vector<uint8_t>& b) { b.resize(b.size() - 4); }},
        {"a byte too long", [](std::vector<uint8_t>& b) { b.push_back(0); }},
        {"another magic", [](std::vector<uint8_t>& b) { b[0] = 'X'; }},
        {"another version", [](std::vector<uint8_t>& b) { b[4] ^= 0x7f; }},
        {"a width of 0", [](std::vector<uint8_t>& b) { std::fill(b.begin() + 8, b.begin() + 12, 0); }},
        {"a huge height", [](std::vector<uint8_t>& b) { std::fill(b.begin() + 12, b.begin() + 16, 0xff); }},
        {"width and height swapped",
         [](std::vector<uint8_t>& b) { std::swap_ranges(b.begin() + 8, b.begin() + 12, b.begin() + 12); }},
        {"a changed pixel", [](std::vector<uint8_t>& b) { b[b.size() / 2] ^= 0x01; }},
        {"a changed last byte", [](std::vector<uint8_t>& b) { b.back() ^= 0x80; }},
    };
    rt::PictureCache cache(folder());
    ASSERT_TRUE(cache.load(file));
    const std::string copy = cache.copyPath(file);
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        // Each round starts from the copy that the round before had mended, so the damages do not
        // pile up.
        auto bytes = rt::readFileBytes(copy);
        ASSERT_TRUE(bytes);
        d.apply(*bytes);
        ASSERT_TRUE(rt::writeFileBytes(copy, *bytes));
        // Cleared just before the load, so that the counts below belong to this one damage.
        trace.clear();
        auto picture = cache.load(file);
        ASSERT_TRUE(picture);
        EXPECT_EQ(pixelsOf(*picture), want);
        EXPECT_EQ(trace.count("is damaged"), 1u) << trace.text();
        EXPECT_EQ(trace.lines().size(), 1u) << trace.text();
        trace.clear();
        auto mended = cache.load(file);
        ASSERT_TRUE(mended);
        EXPECT_EQ(pixelsOf(*mended), want);
        EXPECT_TRUE(trace.lines().empty()) << "the copy was written sound again: " << trace.text();
    }
}

TEST_F(PictureCacheTest, WhatIsNoPictureGivesNoneAndNothingIsWrittenOutsideTheFolder) {
    const std::string file = gradient(dir / "p.png", 0x20);
    ASSERT_TRUE(rt::writeTextFile(dir / "text.png", "not a picture"));
    rt::PictureCache cache(folder());
    std::string why;
    // The cache reports a failure by a null picture and the reason in the string, not by a trace
    // line or an exception.
    EXPECT_EQ(cache.load(dir / "missing.png", &why), nullptr);
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(cache.load(dir / "text.png", &why), nullptr);
    EXPECT_NE(why.find("neither PNG nor JPEG"), std::string::npos) << why;
    ASSERT_TRUE(cache.load(file, &why));
    // The string still held the reason of the failed load above, so a successful load has to empty
    // it.
    EXPECT_TRUE(why.empty()) << why;
    const auto copy = std::filesystem::relative(cache.copyPath(file), dir.path()).string();
    // The two failed loads left nothing behind, not even in the cache folder. The copy comes first
    // because "cache/" sorts before "p.png".
    EXPECT_EQ(files(), (std::vector<std::string>{copy, "p.png", "text.png"}));
    // Searching backwards from position 0 can match just at the start, which makes this a test for
    // the prefix.
    EXPECT_EQ(copy.rfind("cache/", 0), 0u) << copy;
}

}  // namespace
