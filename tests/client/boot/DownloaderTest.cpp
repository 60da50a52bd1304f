// The resource downloader against the static HTTP side of the test server.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <chrono>

#include "BootTestUtil.h"
#include "ClientFixture.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/GameFacade.h"
#include "HttpServer.h"
#include "TraceCapture.h"
#include "ZipBuild.h"
#include "rt/core/Settings.h"
#include "rt/display/Stage.h"
#include "rt/io/Files.h"
#include "sdk/SdkBase.h"
#include "tool/loader/LoadServicesForMobile.h"
#include "tool/loader/LoadServicesForMobileEvent.h"
#include "view/updategame/UpdateGameView.h"

#include <filesystem>

using namespace boottest;

namespace {

class DownloaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::resetClient();
        sent().clear();
        record({EventConst::LOADBAR_MIN_PROGRESS});
        serverRoot = tempFolder("server");
        user = tempFolder("user");
        rt::Folders::setUser(user);
        writeFile(serverRoot + "/a.txt", "first");
        writeFile(serverRoot + "/b/c.txt", std::string(300000, 'c'));
        auto zip = rt::readFileBytes(std::string(GAME_SOURCE_DIR) + "/tests/client/boot/fixtures/pack.zip");
        ASSERT_TRUE(zip);
        ASSERT_TRUE(rt::writeFileBytes(serverRoot + "/assets/pack.zip", *zip));
        writeFile(serverRoot + "/escape.txt", "outside");
        writeFile(serverRoot + "/abs.txt", "absolute");
        ASSERT_EQ(http.start(serverRoot, tempFolder("log") + "/http.jsonl"), "");
        folder = user + "/" + LoadServicesForMobile::FOLDER_NAME;
    }
    void TearDown() override {
        GameConst::skd = nullptr;
        UpdateGameView::resetShared();
        http.stop();
        rt::Folders::resetOverrides();
        testsupport::resetClient();
        removeTempFolders();
    }

    struct Run {
        std::vector<std::pair<double, std::string>> progress;
        int completes = 0;
    };
    // Runs a downloader over the entries until it completes; `onProgress`
    // runs after each "PROGRESS".
    Run download(const std::vector<std::string>& entries, const std::function<void()>& onProgress = {}) {
        Run run;
        LoadServicesForMobile d;
        d.addFiles(entries);
        d.serverBaseUrl = http.base();
        d.addEventListener(LoadServicesForMobileEvent::PROGRESS, [&](rt::Event& e) {
            auto* p = e.as<LoadServicesForMobileEvent>();
            run.progress.emplace_back(p->progress, p->desc);
            if (onProgress) onProgress();
        });
        d.addEventListener(rt::Event::COMPLETE, [&](rt::Event&) { ++run.completes; });
        d.start();
        EXPECT_TRUE(pumpUntil([&] { return run.completes > 0; })) << "the download never completed";
        return run;
    }
    std::string progressFile() const { return readFile(folder + "/" + LoadServicesForMobile::PROGRESS_FILE); }

    std::string serverRoot, user, folder;
    HttpServer http;
};

TEST_F(DownloaderTest, FetchesSavesRecordsAndSkipsWhatCannotBeFetched) {
    Run run = download({"a.txt", "missing.txt", "b/c.txt?v=2", "assets/pack.zip", ""});

    // The resource root is the device folder from the first touch on.
    EXPECT_EQ(GameConst::RES_URL, rt::pathToFileUrl(folder) + "/");
    EXPECT_EQ(GameConst::LOADER_LIST_URL, GameConst::RES_URL + "config/loaderlist.xml");

    EXPECT_EQ(readFile(folder + "/a.txt"), "first");
    EXPECT_EQ(readFile(folder + "/b/c.txt").size(), 300000u);  // saved without its query
    EXPECT_FALSE(rt::fileExists(folder + "/missing.txt"));
    EXPECT_EQ(readFile(folder + "/assets/pack/inner.txt"), "unpacked text\n");
    EXPECT_FALSE(rt::fileExists(folder + "/assets/pack.zip")) << "the archive is deleted once unpacked";

    // The empty entry names no file and is not counted; the failed one is.
    ASSERT_EQ(run.progress.size(), 3u);
    EXPECT_EQ(run.progress[0].second, "正在加载文件:25.00%");
    EXPECT_EQ(run.progress[1].second, "正在加载文件:75.00%");
    EXPECT_DOUBLE_EQ(run.progress[2].first, 1.0);
    EXPECT_EQ(run.progress[2].second, "正在加载文件:100.00%");
    EXPECT_EQ(run.completes, 1);

    EXPECT_EQ(readFile(folder + "/" + LoadServicesForMobile::PROGRESS_FILE), "a.txt@b/c.txt?v=2@assets/pack.zip@");
    EXPECT_FALSE(sentNamed(EventConst::LOADBAR_MIN_PROGRESS).empty()) << "byte progress of the files in flight";
    for (auto& r : sentNamed(EventConst::LOADBAR_MIN_PROGRESS)) {
        double p = *r.body.as<double>();
        EXPECT_GT(p, 0.0);
        EXPECT_LE(p, 1.0);
    }
    EXPECT_EQ(http.paths(), (std::vector<std::string>{"/a.txt", "/missing.txt", "/b/c.txt", "/assets/pack.zip"}));
}

TEST_F(DownloaderTest, EverythingRecordedCompletesAtOnceWithoutFetching) {
    writeFile(folder + "/" + LoadServicesForMobile::PROGRESS_FILE, "a.txt@b/c.txt?v=2@");
    writeFile(folder + "/a.txt", "first");
    writeFile(folder + "/b/c.txt", "c");
    Run run;
    LoadServicesForMobile d;
    d.addFiles({"a.txt", "b/c.txt?v=2"});
    d.serverBaseUrl = http.base();
    d.addEventListener(LoadServicesForMobileEvent::PROGRESS, [&](rt::Event&) { run.progress.emplace_back(0, ""); });
    d.addEventListener(rt::Event::COMPLETE, [&](rt::Event&) { ++run.completes; });
    d.start();
    EXPECT_EQ(run.completes, 1) << "completion comes from within start";
    EXPECT_TRUE(run.progress.empty());
    EXPECT_TRUE(http.paths().empty());
    EXPECT_EQ(readFile(folder + "/" + LoadServicesForMobile::PROGRESS_FILE), "a.txt@b/c.txt?v=2@");
}

// Each recorded entry takes one queued entry equal to it, the first.
TEST_F(DownloaderTest, EachRecordedEntryTakesOneQueuedEntry) {
    writeFile(folder + "/" + LoadServicesForMobile::PROGRESS_FILE, "a.txt@@b/c.txt?v=1@");
    writeFile(folder + "/a.txt", "first");
    Run run = download({"a.txt", "", "a.txt", "b/c.txt?v=2", ""});
    EXPECT_EQ(run.completes, 1);
    EXPECT_EQ(http.paths(), (std::vector<std::string>{"/a.txt", "/b/c.txt"}));
    EXPECT_EQ(readFile(folder + "/" + LoadServicesForMobile::PROGRESS_FILE), "a.txt@@b/c.txt?v=1@a.txt@b/c.txt?v=2@");
}

// A recorded entry counts as done while its saved file is in the folder;
// one that is not (a cleared folder, a run stopped while writing) is
// fetched again, and one line says how many.
TEST_F(DownloaderTest, RecordedFilesThatAreNotInTheFolderAreFetchedAgain) {
    const std::vector<std::string> list = {"a.txt", "b/c.txt?v=2", "assets/pack.zip"};
    const std::string all = "a.txt@b/c.txt?v=2@assets/pack.zip@";
    struct Case {
        const char* what;
        std::string record;
        std::vector<std::string> present;  // files (or, ending in "/", folders) in the device folder
        std::vector<std::string> fetched;
        bool line;
    };
    const std::vector<Case> cases = {
        {"all there", all, {"a.txt", "b/c.txt", "assets/pack/"}, {}, false},
        {"one file gone", all, {"b/c.txt", "assets/pack/"}, {"/a.txt"}, true},
        {"a folder cleared", all, {}, {"/a.txt", "/b/c.txt", "/assets/pack.zip"}, true},
        {"the archive's folder gone", all, {"a.txt", "b/c.txt"}, {"/assets/pack.zip"}, true},
        {"a folder where the file was", all, {"a.txt/", "b/c.txt", "assets/pack/"}, {"/a.txt"}, true},
        {"not recorded, not looked for", "a.txt@", {"a.txt"}, {"/b/c.txt", "/assets/pack.zip"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rt::deletePath(folder, true);
        writeFile(folder + "/" + LoadServicesForMobile::PROGRESS_FILE, c.record);
        for (const std::string& p : c.present) {
            if (p.ends_with("/")) ASSERT_TRUE(rt::makeFolders(folder + "/" + p));
            else writeFile(folder + "/" + p, "there");
        }
        const size_t earlier = http.paths().size();
        testsupport::TraceCapture traces;
        Run run = download(list);
        EXPECT_EQ(run.completes, 1);
        const std::vector<std::string> paths = http.paths();
        EXPECT_EQ(std::vector<std::string>(paths.begin() + long(earlier), paths.end()), c.fetched);
        EXPECT_EQ(traces.count("recorded files are not in"), c.line ? 1u : 0u);
    }
}

// A record of nothing but separators, as a damaged device might hold: it
// is read in one pass and costs no memory beyond its text.
TEST_F(DownloaderTest, ARecordOfSeparatorsIsReadWithoutSplittingIt) {
    writeFile(folder + "/" + LoadServicesForMobile::PROGRESS_FILE, std::string(20u << 20, '@'));
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    Run run = download({"a.txt"});
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    EXPECT_EQ(run.completes, 1);
    EXPECT_EQ(http.paths(), (std::vector<std::string>{"/a.txt"}));
    const double peakMiB = double(after.ru_maxrss - before.ru_maxrss) / 1024.0;
    RecordProperty("peakGrowthMiB", std::to_string(peakMiB));
    EXPECT_LT(peakMiB, 128.0) << "the record text is 20 MiB";
}

TEST_F(DownloaderTest, ArchiveWithADamagedEntryIsNotRecordedAndComesAgain) {
    // pack.zip with the compressed bytes of pack/inner.txt spoilt: the
    // archive opens, its folder entry unpacks, the file entry cannot.
    auto zip = rt::readFileBytes(std::string(GAME_SOURCE_DIR) + "/tests/client/boot/fixtures/pack.zip");
    ASSERT_TRUE(zip);
    const size_t data = 37 + 30 + std::string("pack/inner.txt").size();
    ASSERT_GT(zip->size(), data + 16);
    for (size_t i = data; i < data + 16; ++i) (*zip)[i] ^= 0x5A;
    ASSERT_TRUE(rt::writeFileBytes(serverRoot + "/assets/bad.zip", *zip));

    Run run = download({"a.txt", "assets/bad.zip"});
    EXPECT_EQ(run.completes, 1);
    EXPECT_FALSE(rt::fileExists(folder + "/assets/pack/inner.txt"));
    EXPECT_EQ(readFile(folder + "/" + LoadServicesForMobile::PROGRESS_FILE), "a.txt@")
        << "the archive is not recorded as done, so the next start fetches it again";
}

TEST_F(DownloaderTest, NewQueryFetchesAgainAndUnsafeEntriesAreNeverWritten) {
    writeFile(folder + "/" + LoadServicesForMobile::PROGRESS_FILE, "a.txt?v=1@");
    Run run = download({"a.txt?v=2", "../escape.txt", "/abs.txt"});
    EXPECT_EQ(readFile(folder + "/a.txt"), "first");
    EXPECT_FALSE(rt::fileExists(user + "/escape.txt"));
    EXPECT_FALSE(rt::fileExists("/abs.txt"));
    EXPECT_FALSE(rt::fileExists(folder + "/abs.txt"));
    EXPECT_EQ(readFile(folder + "/" + LoadServicesForMobile::PROGRESS_FILE), "a.txt?v=1@a.txt?v=2@")
        << "earlier entries stay at the front; unsafe entries are not recorded";
    EXPECT_EQ(run.completes, 1);
}

// A body over http.maxBodyBytes is a failed load and comes again at the
// next start; an archive entry over zip.maxEntryBytes is refused, the
// archive is not recorded, and the rest of the run goes on.
TEST_F(DownloaderTest, BodiesAndEntriesBeyondTheLimitsAreSkippedWithOneLine) {
    rt::Settings::get().set("http.maxBodyBytes", "200000");
    rt::Settings::get().set("zip.maxEntryBytes", "10");
    testsupport::TraceCapture traces;
    Run run = download({"b/c.txt", "assets/pack.zip", "a.txt"});
    rt::Settings::get().set("http.maxBodyBytes", "");
    rt::Settings::get().set("zip.maxEntryBytes", "");
    EXPECT_EQ(run.completes, 1);
    EXPECT_FALSE(rt::fileExists(folder + "/b/c.txt"));
    EXPECT_FALSE(rt::fileExists(folder + "/assets/pack/inner.txt"));
    EXPECT_EQ(readFile(folder + "/a.txt"), "first");
    EXPECT_EQ(traces.count("larger than 200000 bytes (http.maxBodyBytes)"), 1u);
    EXPECT_EQ(traces.count("zip.maxEntryBytes"), 1u);
    EXPECT_EQ(readFile(folder + "/" + LoadServicesForMobile::PROGRESS_FILE), "a.txt@");
}

// Archives of zero-filled 1 MiB entries (a few KB each as they come) and
// archives that together pass one storage budget: what one run writes stays
// within the ratio of each archive and within one budget for the run, and
// an archive with refused entries is not recorded.
TEST_F(DownloaderTest, TheArchivesOfARunShareOneUnpackBudget) {
    std::vector<testsupport::ZipItem> zeros;
    for (int i = 0; i < 16; ++i) zeros.push_back({"z" + std::to_string(i) + ".bin", std::string(1 << 20, '\0')});
    ASSERT_TRUE(rt::makeFolders(serverRoot + "/bomb") && rt::makeFolders(serverRoot + "/fill"));
    testsupport::buildZip(serverRoot + "/bomb/one.zip", zeros);
    testsupport::buildZip(serverRoot + "/bomb/two.zip", zeros);
    std::string noiseA(3000, '\0'), noiseB(3000, '\0');
    for (size_t i = 0; i < noiseA.size(); ++i)
        noiseA[i] = char(i * 2654435761u >> 13), noiseB[i] = char(i * 40503u >> 5);
    testsupport::buildZip(serverRoot + "/fill/a.zip", {{"a.bin", noiseA}});
    testsupport::buildZip(serverRoot + "/fill/b.zip", {{"b.bin", noiseB}});
    rt::Settings::get().set("zip.maxTotalBytes", "4000");
    testsupport::TraceCapture traces;
    Run run = download({"bomb/one.zip", "bomb/two.zip", "fill/a.zip", "fill/b.zip", "a.txt"});
    rt::Settings::get().set("zip.maxTotalBytes", "");
    EXPECT_EQ(run.completes, 1);
    uint64_t written = 0;
    for (auto& e : std::filesystem::recursive_directory_iterator(folder))
        if (e.is_regular_file() && e.path().filename() != LoadServicesForMobile::PROGRESS_FILE)
            written += e.file_size();
    EXPECT_EQ(written, 3000u + 5u) << "one filler and a.txt: the zeros pass the ratio, the second filler the budget";
    EXPECT_EQ(readFile(folder + "/fill/a.bin"), noiseA);
    EXPECT_FALSE(rt::fileExists(folder + "/fill/b.bin"));
    EXPECT_EQ(progressFile(), "fill/a.zip@a.txt@") << "archives with refused entries are not recorded";
}

TEST(DownloaderNames, SavedNamesDropTheQueryThenShortenTheFirstPngAndTheFirstJpg) {
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"a/b.png.png", "a/b.p.png"},
        {"img/photo.jpg?v=3", "img/photo.j"},
        {"a.jpg.png?x=.png", "a.j.p"},
        {"pic.PNG", "pic.PNG"},
        {"a.png/b.jpg", "a.p/b.j"},
        {"config/list.xml?rev=2", "config/list.xml"},
        {"sub//./x.txt", "sub/x.txt"},
        {"../up.png", std::nullopt},
        {"a/../../up.txt", std::nullopt},
        {"/abs.png", std::nullopt},
        {"a\\..\\..\\b.txt", std::nullopt},
        {"?only=query", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [entry, saved] : cases) EXPECT_EQ(LoadServicesForMobile::savedName(entry), saved) << entry;
}

TEST_F(DownloaderTest, PicturesAndArchiveEntriesGetShortExtensionsAndNothingLeavesTheArchiveFolder) {
    writeFile(serverRoot + "/img/a.png", "png bytes");
    writeFile(serverRoot + "/img/b.jpg", "jpg bytes");
    testsupport::buildZip(serverRoot + "/assets/bundle.zip", {
                                                                 {"pics/", "", true},
                                                                 {"pics/x.png", "x"},
                                                                 {"pics/y.jpg", "y"},
                                                                 {"notes.txt", "notes"},
                                                                 {"../evil.txt", "up one"},
                                                                 {"pics/../../evil2.txt", "up one too"},
                                                                 {"/abs.txt", "absolute"},
                                                                 {"pics/link", "/etc", false, true},
                                                             });
    testsupport::TraceCapture traces;
    Run run = download({"img/a.png", "img/b.jpg?v=3", "assets/bundle.zip"});
    EXPECT_EQ(run.completes, 1);
    EXPECT_EQ(readFile(folder + "/img/a.p"), "png bytes");
    EXPECT_EQ(readFile(folder + "/img/b.j"), "jpg bytes");
    EXPECT_FALSE(rt::fileExists(folder + "/img/a.png"));
    EXPECT_EQ(readFile(folder + "/assets/pics/x.p"), "x");
    EXPECT_EQ(readFile(folder + "/assets/pics/y.j"), "y");
    EXPECT_EQ(readFile(folder + "/assets/notes.txt"), "notes");
    EXPECT_FALSE(rt::fileExists(folder + "/assets/bundle.zip"));
    for (const char* outside : {"/evil.txt", "/evil2.txt", "/abs.txt"}) {
        EXPECT_FALSE(rt::fileExists(folder + outside)) << outside;
        EXPECT_FALSE(rt::fileExists(user + outside)) << outside;
    }
    EXPECT_FALSE(std::filesystem::is_symlink(folder + "/assets/pics/link"));
    EXPECT_FALSE(rt::fileExists(folder + "/assets/pics/link"));
    EXPECT_EQ(traces.count("zip: refused entry"), 4u);
    EXPECT_EQ(progressFile(), "img/a.png@img/b.jpg?v=3@") << "an archive with refused entries is not recorded";
}

// The record is written after every archive, after the 12th plain file and
// then after every 11th, and at the end; each write keeps the file equal to
// the whole record, the text of earlier starts at its front.
TEST_F(DownloaderTest, TheRecordIsWrittenAfterThe12thPlainFileThenEvery11thAndAtTheEnd) {
    std::vector<std::string> list;
    for (int i = 1; i <= 25; ++i) {
        list.push_back("f" + std::to_string(i) + ".txt");
        writeFile(serverRoot + "/" + list.back(), std::to_string(i));
    }
    writeFile(folder + "/" + LoadServicesForMobile::PROGRESS_FILE, "old.txt@");
    list.insert(list.begin() + 14, "assets/pack.zip");
    std::vector<std::string> seen;
    Run run = download(list, [&] { seen.push_back(progressFile()); });
    ASSERT_EQ(seen.size(), list.size());
    auto recordOf = [&](size_t n) {
        std::string text = "old.txt@";
        for (size_t i = 0; i < n; ++i) text += list[i] + "@";
        return text;
    };
    // Plain files 1..11 wait; the 12th writes; the archive (15th entry)
    // writes at once; the counter goes on: 11 more plain files after the
    // 12th is the 24th plain file, the 25th entry.
    for (size_t i = 0; i < seen.size(); ++i) {
        const size_t done = i + 1;
        size_t expected = 0;
        if (done >= 12) expected = 12;
        if (done >= 15) expected = 15;
        if (done >= 24) expected = 24;
        EXPECT_EQ(seen[i], recordOf(expected)) << "after entry " << done;
    }
    EXPECT_EQ(progressFile(), recordOf(list.size()));
    EXPECT_EQ(run.completes, 1);
}

// A failed fetch (404) is not recorded and comes again at the next start;
// when it is the last file the record is written and "complete" comes all
// the same, with the bar below 1.
TEST_F(DownloaderTest, AFailedLastFileIsNotRecordedAndIsFetchedAgainAtTheNextStart) {
    Run first = download({"a.txt", "missing.txt"});
    EXPECT_EQ(first.completes, 1);
    ASSERT_EQ(first.progress.size(), 1u);
    EXPECT_DOUBLE_EQ(first.progress.back().first, 0.5);
    EXPECT_EQ(progressFile(), "a.txt@");

    writeFile(serverRoot + "/missing.txt", "there now");
    Run second = download({"a.txt", "missing.txt"});
    EXPECT_EQ(second.completes, 1);
    EXPECT_EQ(readFile(folder + "/missing.txt"), "there now");
    EXPECT_EQ(progressFile(), "a.txt@missing.txt@");
    EXPECT_EQ(http.paths(), (std::vector<std::string>{"/a.txt", "/missing.txt", "/missing.txt"}));
}

// A damaged archive, or a file that cannot be written (a folder in its
// place, a link on its way out of the resource folder), is skipped like a
// failed fetch: not recorded, the run goes on and completes.
TEST_F(DownloaderTest, DamagedArchivesAndUnwritableFilesAreSkippedLikeFailedFetches) {
    writeFile(serverRoot + "/assets/garbage.zip", "this is not an archive");
    writeFile(serverRoot + "/blocked.txt", "a folder stands here");
    writeFile(serverRoot + "/linked/x.txt", "through a link");
    ASSERT_TRUE(rt::makeFolders(folder + "/blocked.txt"));
    const std::string outside = tempFolder("outside");
    std::filesystem::create_directory_symlink(outside, folder + "/linked");
    testsupport::TraceCapture traces;
    Run run = download({"assets/garbage.zip", "blocked.txt", "linked/x.txt", "a.txt"});
    EXPECT_EQ(run.completes, 1);
    EXPECT_EQ(run.progress.size(), 1u) << "only the last file was saved";
    EXPECT_FALSE(rt::fileExists(outside + "/x.txt"));
    EXPECT_FALSE(rt::fileExists(folder + "/assets/garbage.zip"));
    EXPECT_EQ(progressFile(), "a.txt@");
    EXPECT_EQ(traces.count("路径错误:"), 3u);
    EXPECT_EQ(http.paths().size(), 4u);
}

// The answers of a queue of files are handled as they arrive: as the main
// loop drives it (a turn, then the wait), each file takes at most two turns
// (its answer may come in two pieces), and no wait runs out its time.
TEST_F(DownloaderTest, ManyFilesCompleteInABoundedNumberOfLoopTurns) {
    constexpr int kFiles = 40;
    std::vector<std::string> list;
    for (int i = 0; i < kFiles; ++i) {
        list.push_back("many/" + std::to_string(i) + ".png");
        writeFile(serverRoot + "/" + list.back(), std::string(100 + i, 'p'));
    }
    LoadServicesForMobile d;
    d.addFiles(list);
    d.serverBaseUrl = http.base();
    bool complete = false;
    d.addEventListener(rt::Event::COMPLETE, [&](rt::Event&) { complete = true; });
    d.start();
    int turns = 0, waitsOutOfTime = 0;
    while (!complete && turns < 10 * kFiles) {
        rt::Runtime::get().pump();
        ++turns;
        if (!complete) {
            // A wait that runs out its whole time (10 s) missed the answer;
            // one that ends early for any reason did not.
            const auto before = std::chrono::steady_clock::now();
            rt::Runtime::get().idle(10000);
            if (std::chrono::steady_clock::now() - before >= std::chrono::milliseconds(9900)) ++waitsOutOfTime;
        }
    }
    ASSERT_TRUE(complete);
    EXPECT_LE(turns, 2 * kFiles + kFiles / 4);
    EXPECT_EQ(waitsOutOfTime, 0);
    EXPECT_EQ(readFile(folder + "/many/39.p").size(), 139u);
}

// Before a download of more than 10 files without Wi-Fi, a wrapper with the
// Wi-Fi question on has the update view's dialog ask; OK fetches.
class WifiSdk : public SdkBase {
public:
    bool wifi = false;
    int asked = 0;
    bool CHECK_WIFI_EXISTS() override {
        ++asked;
        return wifi;
    }
};

TEST_F(DownloaderTest, ALargeDownloadWithoutWifiAsksFirstWhenTheWrapperSaysSo) {
    struct Case {
        int files;
        bool sdk, question, wifi, dialog;
        bool asks;
    };
    const Case cases[] = {
        {11, true, true, false, true, true},   {10, true, true, false, true, false},
        {11, false, true, false, true, false}, {11, true, false, false, true, false},
        {11, true, true, true, true, false},   {11, true, true, false, false, false},
    };
    std::vector<std::string> list;
    for (int i = 0; i < 11; ++i) {
        list.push_back("w/" + std::to_string(i) + ".txt");
        writeFile(serverRoot + "/" + list.back(), "w");
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.files << c.sdk << c.question << c.wifi << c.dialog);
        rt::deletePath(folder, true);
        LoadServicesForMobile::resetResFile();
        WifiSdk sdk;
        sdk.isCheckWifi = c.question;
        sdk.wifi = c.wifi;
        GameConst::skd = c.sdk ? &sdk : nullptr;
        auto stage = rt::make<rt::Stage>(1280, 720);
        auto launcher = rt::make<rt::Sprite>();
        auto view = rt::make<rt::Sprite>();
        auto above = rt::make<rt::Sprite>();
        stage->addChild(launcher);
        launcher->addChild(view);
        stage->addChild(above);
        UpdateGameView::resetShared();
        if (c.dialog) {
            UpdateGameView::skin1 = view->addChild(rt::make<rt::Sprite>());
            UpdateGameView::skin1->setVisible(false);
        }

        LoadServicesForMobile d;
        d.addFiles({list.begin(), list.begin() + c.files});
        d.serverBaseUrl = http.base();
        bool complete = false;
        d.addEventListener(rt::Event::COMPLETE, [&](rt::Event&) { complete = true; });
        d.start();
        EXPECT_EQ(d.waitingForWifi(), c.asks);
        if (c.asks) {
            EXPECT_TRUE(UpdateGameView::skin1->visible());
            EXPECT_EQ(stage->getChildAt(stage->numChildren() - 1).get(), view.get()) << "the update view is on top";
            for (int i = 0; i < 20; ++i) rt::Runtime::get().pump();
            EXPECT_EQ(d.index(), 0) << "nothing is fetched before OK";
            auto ok = std::move(UpdateGameView::callBackFUnction);
            ASSERT_TRUE(ok);
            ok();
        }
        EXPECT_TRUE(pumpUntil([&] { return complete; }));
        EXPECT_EQ(d.index(), c.files);
        EXPECT_EQ(sdk.asked, c.sdk && c.question && c.files > 10 ? 1 : 0);
    }
}

}  // namespace
