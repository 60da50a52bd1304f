/*
 * Checks how sprite sheets are loaded, cut into frames, cached and shown, using small sheets
 * written to a temporary folder and a clock moved by hand. A request hands a clip to
 * BitmapClipCacher; loop turns let the picture load, and advancing the time then cuts it on 20 ms
 * ticks until the clip completes. A test that waits for a new sheet therefore has to pump first
 * and advance after. The role loader tests sit on top of the same cache, while table parsing,
 * BitmapUtil and TileSheet are checked directly, without the fixture.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "ClientFixture.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/GameFacade.h"
#include "TempDir.h"
#include "rt/assets/AssetQueue.h"
#include "rt/core/Runtime.h"
#include "rt/core/Settings.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Shape.h"
#include "rt/io/Files.h"
#include "rt/render/Png.h"
#include "rt/render/Renderer.h"
#include "tool/bitmap/BitmapClipCacher.h"
#include "tool/bitmap/BitmapUtil.h"
#include "tool/bitmap/TileSheet.h"
#include "view/comm/LoaderSprite.h"

namespace {

// A sheet of `frames` w x h frames (10 x 20 unless told) side by side,
// frame k filled with alpha k + 1 in red.
void writeSheet(const std::string& base, int frames, const std::string& labels = "stand,1|run,3", int w = 10,
                int h = 20) {
    rt::BitmapData picture(w * frames, h, true, 0);
    std::string table = labels + "@";
    for (int k = 0; k < frames; ++k) {
        // The alpha doubles as a frame number: a test that reads alpha 3 knows it holds the third
        // frame. One byte of alpha limits this to 255 frames.
        picture.fillRect({double(w * k), 0, double(w), double(h)}, (uint32_t(k + 1) << 24) | 0xff0000);
        // The spaces and the fraction exercise the parser. For k = 2 at the default size the entry
        // is "20, 0 ,10,20.7,7,19.5", and the frame cut from it is still 20 high.
        table += (k ? "|" : "") + std::to_string(w * k) + ", 0 ," + std::to_string(w) + "," + std::to_string(h) +
                 ".7," + std::to_string(5 + k) + ",19.5";
    }
    // A failed ASSERT returns from this helper only, so the calling test carries on and fails
    // later at its own checks.
    ASSERT_TRUE(rt::makeFolders(rt::parentPath(base)));
    ASSERT_TRUE(rt::writePng(base + ".p", picture));
    ASSERT_TRUE(rt::writeTextFile(base + ".css", table));
}

// Gives each test its own folder and a freshly reset client. The cacher is a singleton, so sheets
// or queue entries left by one test would otherwise be seen by the next.
class SheetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::resetClient();
        // Points the game's URLs at the temporary folder. GameConst::SWF_URL and root then name
        // the same place, one as a URL for requests and the other as a path for writing files.
        GameConst::initUrl(rt::pathToFileUrl(dir.path()) + "/");
        root = dir.path() + "/assets/swf/";
    }
    void TearDown() override { testsupport::resetClient(); }
    // Loop turns without time: the picture arrives, the cutting timer starts.
    void pump(int turns = 50) {
        for (int i = 0; i < turns; ++i) rt::Runtime::get().pump();
    }
    std::shared_ptr<rt::BitmapClip> request(const std::string& url, std::vector<std::string>* log = nullptr,
                                            const std::string& who = "") {
        // The listener has to be on the clip before the request, because a cached or missing sheet
        // completes inside convertBitmapToRole. The listener keeps the bare log pointer, so the
        // log must live until the clip has completed.
        auto clip = rt::make<rt::BitmapClip>();
        clip->addEventListener(rt::Event::COMPLETE, [log, who](rt::Event&) {
            if (log) log->push_back(who);
        });
        BitmapClipCacher::instance().convertBitmapToRole(url, clip);
        return clip;
    }
    testsupport::TempDir dir;
    std::string root;
};

}  // namespace

TEST(FrameTable, ReadsLabelsAndFrames) {
    // The second frame has stray spaces and fractions: its width 64.9 becomes 64, but its point
    // keeps 32.5. Text after a second at-sign adds no frames.
    auto t = BitmapClipCacher::parseTable(" stand ,1|run,5@0,0,64,96,32,90| 64 , 0 ,64.9,96,32.5, 90@ignored");
    ASSERT_EQ(t.labels.size(), 2u);
    EXPECT_EQ(t.labels[0].name, " stand ");  // verbatim
    EXPECT_EQ(t.labels[1].frame, 5);
    ASSERT_EQ(t.rects.size(), 2u);
    EXPECT_EQ(t.rects[1].x, 64);
    EXPECT_EQ(t.rects[1].width, 64);  // cut toward zero
    EXPECT_EQ(t.points[1].x, 32.5);
    EXPECT_TRUE(BitmapClipCacher::parseTable("stand,1").rects.empty());  // no at-sign: no frames
    EXPECT_TRUE(BitmapClipCacher::parseTable("").labels.empty());
}

TEST_F(SheetsTest, SheetsAreCutOneFramePerTickAndSharedInRequestOrder) {
    writeSheet(root + "lf_9", 10);
    std::vector<std::string> log;
    auto first = request(GameConst::SWF_URL + "lf_9", &log, "first");
    auto second = request(GameConst::SWF_URL + "lf_9", &log, "second");
    // The second request joins the entry already waiting for the same sheet, so one load and one
    // cutting run serve both clips.
    EXPECT_EQ(BitmapClipCacher::instance().queued(), 1u);
    pump();
    rt::Runtime::get().advance(219);  // ten frames and one tick more: 220 ms
    // The clock stops 1 ms short of the eleventh tick. All ten frames may be cut by now, yet no
    // clip may have been told.
    EXPECT_TRUE(log.empty());
    rt::Runtime::get().advance(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    ASSERT_TRUE(first->sheet());
    EXPECT_EQ(first->sheet(), second->sheet());  // the very same frames, labels and points
    EXPECT_EQ(first->totalFrames(), 10);
    EXPECT_EQ(first->labels().size(), 2u);
    EXPECT_TRUE(first->name().rfind(GameConst::SWF_URL + "lf_9", 0) == 0);
    // The frames belong to the shared sheet. A clip that disposed them on its own end would blank
    // the other clips showing the same sheet.
    EXPECT_FALSE(first->disposeFramesOnDestroy());
    const auto& f3 = first->sheet()->frames[2];
    EXPECT_EQ(f3->width(), 10);
    EXPECT_EQ(f3->height(), 20);
    EXPECT_EQ(f3->getPixel32(5, 5) >> 24, 3u);
    // writeSheet gives frame k the point x 5 + k, so index 2 holds 7.
    EXPECT_EQ(first->sheet()->points[2].x, 7);
    EXPECT_FALSE(rt::AssetQueue::get().find(GameConst::SWF_URL + "lf_9"));  // the picture's loader is gone

    // Cached: served during the call; back-slashes name the same sheet.
    std::string windows = GameConst::SWF_URL + "lf_9";
    std::replace(windows.begin(), windows.end(), '/', '\\');
    auto third = request(windows, &log, "third");
    EXPECT_EQ(log.back(), "third");
    EXPECT_EQ(third->sheet(), first->sheet());
}

TEST_F(SheetsTest, OneSheetAtATimeAndMissingOrBrokenSheetsStillComplete) {
    writeSheet(root + "lf_1", 2);
    writeSheet(root + "lf_2", 3);
    std::vector<std::string> log;
    auto a = request(GameConst::SWF_URL + "lf_1", &log, "a");
    auto b = request(GameConst::SWF_URL + "lf_2", &log, "b");
    auto missing = request(GameConst::SWF_URL + "lf_404", &log, "missing");
    // The missing sheet overtakes the two that wait and takes no place in the queue, which stays
    // at two.
    EXPECT_EQ(log, std::vector<std::string>{"missing"});  // at once, empty
    EXPECT_TRUE(missing->labels().empty());
    EXPECT_EQ(BitmapClipCacher::instance().queued(), 2u);
    pump();
    // Two frames and the closing tick take 3 x 20 = 60 ms. The next sheet needs a pump of its own
    // before its 80 ms for three frames, since the sheets are worked through one after the other.
    rt::Runtime::get().advance(60);
    EXPECT_EQ(log.back(), "a");
    pump();
    rt::Runtime::get().advance(80);
    EXPECT_EQ(log.back(), "b");

    // The file arrives later: asked again, it loads.
    writeSheet(root + "lf_404", 1);
    // The earlier miss was not remembered, so the same URL is looked up on disk again.
    auto found = request(GameConst::SWF_URL + "lf_404", &log, "found");
    pump();
    rt::Runtime::get().advance(40);
    EXPECT_EQ(log.back(), "found");

    // A picture that cannot be read completes its clips with nothing in them
    // and the queue goes on.
    ASSERT_TRUE(rt::writeTextFile(root + "lf_bad.p", "not a picture"));
    writeSheet(root + "lf_3", 1);
    auto bad = request(GameConst::SWF_URL + "lf_bad", &log, "bad");
    auto after = request(GameConst::SWF_URL + "lf_3", &log, "after");
    // The readable sheet behind the broken one gets its own loop turns to load, then 40 ms for its
    // single frame and the closing tick. The last two log entries show that the order of the queue
    // was kept.
    pump();
    rt::Runtime::get().advance(1);
    pump();
    rt::Runtime::get().advance(40);
    EXPECT_EQ(log[log.size() - 2], "bad");
    EXPECT_EQ(log.back(), "after");
    EXPECT_TRUE(bad->labels().empty());
    // A failed picture leaves no cache entry, so an empty result cannot pass for a sheet that was
    // cut.
    EXPECT_FALSE(BitmapClipCacher::instance().cached(GameConst::SWF_URL + "lf_bad"));

    // A sheet root that is no file location: a diagnostic, then empty.
    auto remote = request("http://example.invalid/assets/swf/lf_1", &log, "remote");
    EXPECT_EQ(log.back(), "remote");
}

TEST_F(SheetsTest, FreedSheetsAreCutAgainWithTheirStoredTable) {
    for (int id : {1050, 1045, 1122, 1031, 7}) writeSheet(root + "lf_" + std::to_string(id), 1);
    std::vector<std::shared_ptr<rt::BitmapClip>> clips;
    for (int id : {1050, 1045, 1122, 1031, 7})
        clips.push_back(request(GameConst::SWF_URL + "lf_" + std::to_string(id)));
    // Five sheets of one frame each, cut one after the other, need five rounds of loading and 40
    // ms.
    for (int i = 0; i < 5; ++i) {
        pump();
        rt::Runtime::get().advance(40);
    }
    for (auto& c : clips) ASSERT_TRUE(c->sheet() && c->totalFrames() == 1);
    // Holding the frame itself lets the test ask for its state after the cache has let go of it.
    // Disposal by id does not wait for clips: clips[0] still has this sheet when its pixels are
    // released.
    auto frame = clips[0]->sheet()->frames[0];
    BitmapClipCacher::instance().disposeBitmapDataByIds(true);  // the two fixed sheets only
    EXPECT_TRUE(frame->disposed());
    EXPECT_FALSE(BitmapClipCacher::instance().cached(GameConst::SWF_URL + "lf_1045"));
    EXPECT_TRUE(BitmapClipCacher::instance().cached(GameConst::SWF_URL + "lf_1122"));
    BitmapClipCacher::instance().disposeBitmapDataByIds(false);
    EXPECT_FALSE(BitmapClipCacher::instance().cached(GameConst::SWF_URL + "lf_1031"));
    EXPECT_TRUE(BitmapClipCacher::instance().cached(GameConst::SWF_URL + "lf_7"));

    // Only the parsed table outlives the disposal. The picture is read from disk again, so
    // lf_1050.p has to stay.
    ASSERT_TRUE(rt::deletePath(root + "lf_1050.css"));  // the stored table is used
    std::vector<std::string> log;
    auto again = request(GameConst::SWF_URL + "lf_1050", &log, "again");
    pump();
    rt::Runtime::get().advance(40);
    EXPECT_EQ(log, std::vector<std::string>{"again"});
    EXPECT_EQ(again->totalFrames(), 1);
}

TEST_F(SheetsTest, PastTheBudgetTheSheetsNoClipShowsGoLeastRecentlyAskedFirst) {
    rt::Settings::get().set("sheet.cacheMB", "1");
    // That is 409,600 bytes. Two sheets make 819,200 and fit into 1 MB; a third makes 1,228,800
    // and does not.
    constexpr size_t kSheet = 2 * 320 * 160 * 4;  // two frames: 400 KiB
    for (const char* name : {"lf_a", "lf_b", "lf_c", "lf_d", "lf_e"}) writeSheet(root + name, 2, "stand,1", 320, 160);
    auto& cache = BitmapClipCacher::instance();
    // Returns the clip so that the caller decides whether the sheet counts as shown: dropping the
    // result leaves the sheet unused, keeping it protects the sheet from eviction. The five rounds
    // give 200 ms, well over the 60 ms two frames need.
    auto cut = [&](const char* name) {
        auto clip = request(GameConst::SWF_URL + name);
        for (int i = 0; i < 5; ++i) {
            pump();
            rt::Runtime::get().advance(40);
        }
        EXPECT_EQ(clip->totalFrames(), 2) << name;
        return clip;
    };
    auto cached = [&](const char* name) { return cache.cached(GameConst::SWF_URL + name); };
    cut("lf_a");
    cut("lf_b");
    cut("lf_a");  // from the cache: asked for after b
    EXPECT_EQ(cache.cachedBytes(), 2 * kSheet);
    auto c = cut("lf_c");  // past the budget: b goes, which fits
    EXPECT_TRUE(cached("lf_a"));
    EXPECT_FALSE(cached("lf_b"));
    EXPECT_EQ(cache.cachedBytes(), 2 * kSheet);
    auto d = cut("lf_d");
    auto e = cut("lf_e");  // a goes; c, d and e are shown and stay past the budget
    EXPECT_FALSE(cached("lf_a"));
    EXPECT_EQ(cache.cachedBytes(), 3 * kSheet);
    EXPECT_EQ(c->sheet()->frames[0]->width(), 320) << "a shown sheet keeps its frames";
    // The budget is no hard limit: with four sheets held by clips, nothing can be evicted and the
    // total reaches 1,638,400 bytes. Alpha 2 in the second frame shows that b was cut afresh with
    // the right content.
    auto again = cut("lf_b");  // cut again; c, d and e still shown
    EXPECT_EQ(again->sheet()->frames[1]->getPixel32(0, 0) >> 24, 2u);
    EXPECT_EQ(cache.cachedBytes(), 4 * kSheet);
    rt::Settings::get().set("sheet.cacheMB", "");
}

TEST_F(SheetsTest, RoleLoaderShowsThePlaceholderUntilTheSheetHasLabels) {
    // Records each clip handed over, so the tests can count how often a loader passes on a sheet
    // and which one it was.
    struct Role : LoaderSprite1 {
        using LoaderSprite1::LoaderSprite1;
        void skinInit(const std::shared_ptr<rt::BitmapClip>& clip) override { clips.push_back(clip); }
        std::vector<std::shared_ptr<rt::BitmapClip>> clips;
    };
    // The placeholder picture has to be loaded under this name before a role asks for it. The file
    // is written after create, which is early enough because reading starts with load.
    auto base = rt::AssetQueue::get().create(rt::AssetKind::Image, "commBase1", rt::pathToFileUrl(root + "base.p"));
    writeSheet(root + "base", 1);
    base->load();
    // The limit of 50 turns keeps a picture that never loads from hanging the test.
    for (int i = 0; i < 50 && !base->completed(); ++i) rt::Runtime::get().pump();
    writeSheet(root + "lf_12", 2);

    auto role = LoaderSprite1::create<Role>();
    role->setUrl("LF_12");
    EXPECT_EQ(role->url(), GameConst::SWF_URL + "lf_12");
    ASSERT_TRUE(role->baseBitMap);
    EXPECT_EQ(role->baseBitMap->parent(), role.get());
    // Repeating the URL, short or in full, must not start a second request; the single entry in
    // clips further down proves it.
    role->setUrl("LF_12");  // the same sheet once the root is put in front
    role->setUrl(GameConst::SWF_URL + "lf_12");
    pump();
    rt::Runtime::get().advance(60);
    ASSERT_EQ(role->clips.size(), 1u);
    EXPECT_EQ(role->clips[0]->totalFrames(), 2);
    EXPECT_FALSE(role->baseBitMap);

    // A missing sheet completes with a clip that has no labels. The loader keeps such a clip to
    // itself: skinInit is not called and the count stays at one.
    role->setUrl("lf_13");  // missing: the placeholder stays
    EXPECT_TRUE(role->baseBitMap);
    EXPECT_EQ(role->clips.size(), 1u);
}

TEST_F(SheetsTest, RoleLoaderHandsOverOnlyTheLatestSheet) {
    struct Role : LoaderSprite1 {
        using LoaderSprite1::LoaderSprite1;
        void skinInit(const std::shared_ptr<rt::BitmapClip>& clip) override { clips.push_back(clip); }
        std::vector<std::shared_ptr<rt::BitmapClip>> clips;
    };
    writeSheet(root + "lf_20", 2);
    writeSheet(root + "lf_21", 3);
    auto cached = LoaderSprite1::create<Role>();
    // Puts lf_21 into the cache through another role, so that the role under test gets it during
    // setUrl.
    cached->setUrl("lf_21");
    pump();
    rt::Runtime::get().advance(100);
    ASSERT_EQ(cached->clips.size(), 1u);

    // A sheet still being cut, then one served from the cache at once: the
    // first must not replace the second when it completes.
    auto role = LoaderSprite1::create<Role>();
    role->setUrl("lf_20");
    role->setUrl("lf_21");
    ASSERT_EQ(role->clips.size(), 1u);
    EXPECT_EQ(role->clips[0]->totalFrames(), 3);
    // Gives lf_20 time to finish: its two frames need 60 ms. Its late completion must add neither
    // a clip nor a child.
    pump();
    rt::Runtime::get().advance(100);
    EXPECT_EQ(role->clips.size(), 1u);
    EXPECT_EQ(role->numChildren(), 1);  // the dropped clip is gone too
}

TEST(BitmapUtilTest, TrimSkipsEmptyFramesAndCutCellsRunColumnByColumn) {
    rt::Runtime::get().reset();
    auto renderer = rt::createCairoRenderer();
    // Shapes are drawn into bitmaps through this hook, so it has to be in place before trim runs.
    renderer->installDrawHook();
    auto clip = rt::make<rt::MovieClip>();
    std::vector<rt::Frame> frames(4);
    // Index 2 stays empty, so four frames give three records. Each square starts at x = -5 + i;
    // for i = 3 that is -2, which puts the clip's origin 2 pixels inside the picture.
    for (int i : {0, 1, 3}) {
        auto dot = rt::make<rt::Shape>();
        dot->graphics().beginFill(0x00ff00, 1);
        dot->graphics().drawRect(-5 + i, -10, 10, 10);
        frames[size_t(i)].placements = {{dot}};
    }
    frames[0].label = "a";
    frames[3].label = "b";
    clip->setFrames(frames);
    auto records = BitmapUtil::trim(*clip);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[2].label, std::optional<std::string>("b"));
    // The second frame has no label of its own and takes over "a" from the frame before it.
    EXPECT_EQ(records[1].label, std::optional<std::string>("a"));
    EXPECT_EQ(records[0].bitmapData->width(), 10);
    EXPECT_EQ(records[2].offsetX, 2);  // the clip's origin inside the picture
    EXPECT_EQ(records[2].offsetY, 10);
    // trim plays through the clip it is given and leaves it on the last frame; a caller that shows
    // the clip has to move it back.
    EXPECT_EQ(clip->currentFrame(), 4);
    auto scaled = BitmapUtil::trim(*clip, 2);
    EXPECT_EQ(scaled[0].bitmapData->width(), 20);

    rt::BitmapData strip(700, 100, true, 0);
    // Column k gets the blue value k. Cell 3 covers x 300 to 399, so its middle pixel must read 3.
    for (int k = 0; k < 7; ++k) strip.fillRect({double(100 * k), 0, 100, 100}, 0xff000000u | uint32_t(k));
    auto cells = BitmapUtil::cutBitmapData(strip, 1, 7);
    ASSERT_EQ(cells.size(), 7u);
    EXPECT_EQ(cells[3].bitmapData->width(), 100);
    EXPECT_EQ(cells[3].bitmapData->getPixel(50, 50), 3u);
    auto grid = BitmapUtil::cutBitmapData(rt::BitmapData(20, 20, true, 0xff0000ff), 2, 2);
    EXPECT_EQ(grid.size(), 4u);

    auto small = std::make_shared<rt::BitmapData>(30, 30, true, 0xffff0000);
    // When the size already fits, the source itself comes back and not a copy, so drawing on the
    // result would change the source too.
    EXPECT_EQ(BitmapUtil::scaleGrid9Bmd(small, {10, 10, 20, 20}, 30, 30), small);
    auto big = BitmapUtil::scaleGrid9Bmd(small, {10, 10, 20, 20}, 100, 50);
    EXPECT_EQ(big->width(), 100);
    EXPECT_EQ(big->getPixel32(99, 49), 0xffff0000u);
}

TEST(TileSheetTest, CutsSizesAndRefusesAMissingPicture) {
    // Fractions of the tile size are dropped before the row is counted: 100 / 30 gives 3 tiles,
    // and the last 10 pixels belong to none.
    TileSheet sheet(std::make_shared<rt::BitmapData>(100, 40), 30.9, 20.2);
    EXPECT_EQ(sheet.tileWidth(), 30);
    EXPECT_EQ(sheet.tileHeight(), 20);
    EXPECT_EQ(sheet.tilesPerRow(), 3);
    EXPECT_THROW(TileSheet(nullptr, 10, 10), std::invalid_argument);
}
