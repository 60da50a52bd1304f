// The resource downloader against the static HTTP side of the test server.
#include <gtest/gtest.h>

#include "BootTestUtil.h"
#include "GameLogic/GameConst/EventConst/Subsystem1.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/GameFacade.h"
#include "HttpServer.h"
#include "TraceCapture.h"
#include "rt/core/Settings.h"
#include "rt/io/Files.h"
#include "tool/loader/LoadServicesForMobile.h"
#include "tool/loader/LoadServicesForMobileEvent.h"

using namespace boottest;

namespace {

// Each test gets its own server folder, user folder and server process, so a test decides alone
// what is on the device and what the request log holds.
class DownloaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The runtime and the facade live as long as the process. Without both resets a test would
        // start with what the one before it left registered.
        rt::Runtime::get().reset();
        GameFacade::reset(ClassScope::Program);
        sent().clear();
        record({EventConst::LOADBAR_MIN_PROGRESS});
        serverRoot = tempFolder("server");
        user = tempFolder("user");
        // The user folder is redirected before a downloader exists, so the downloads land in the
        // temporary folder and not in the real user folder.
        rt::Folders::setUser(user);
        writeFile(serverRoot + "/a.txt", "first");
        // 300000 bytes lie above the 200000-byte body limit that the limits test sets, while the 5
        // bytes of a.txt stay below it.
        writeFile(serverRoot + "/b/c.txt", std::string(300000, 'c'));
        // The fixture archive unpacks to pack/inner.txt. The read gives an optional, so it is
        // checked before it is dereferenced.
        auto zip = rt::readFileBytes(std::string(GAME_SOURCE_DIR) + "/tests/boot/fixtures/pack.zip");
        ASSERT_TRUE(zip);
        ASSERT_TRUE(rt::writeFileBytes(serverRoot + "/assets/pack.zip", *zip));
        // This file and abs.txt do exist on the server, so when they are absent from the device a
        // missing source cannot be the reason.
        writeFile(serverRoot + "/escape.txt", "outside");
        writeFile(serverRoot + "/abs.txt", "absolute");
        // An empty text means the server is up. Any other text ends the setup here and is printed
        // with the failure.
        ASSERT_EQ(http.start(serverRoot, tempFolder("log") + "/http.jsonl"), "");
        folder = user + "/" + LoadServicesForMobile::FOLDER_NAME;
    }
    void TearDown() override {
        // The server stops first because it serves from, and logs into, the folders removed below.
        http.stop();
        rt::Folders::resetOverrides();
        GameFacade::reset(ClassScope::Program);
        removeTempFolders();
    }

    // What one run reported: each PROGRESS event as fraction and text, in order of arrival, and
    // the number of COMPLETE events.
    struct Run {
        std::vector<std::pair<double, std::string>> progress;
        int completes = 0;
    };
    // Runs a downloader over the entries until it completes.
    Run download(const std::vector<std::string>& entries) {
        // Declared before the downloader, so it outlives the listeners that hold it by reference.
        Run run;
        LoadServicesForMobile d;
        d.addFiles(entries);
        d.serverBaseUrl = http.base();
        d.addEventListener(LoadServicesForMobileEvent::PROGRESS, [&](rt::Event& e) {
            auto* p = e.as<LoadServicesForMobileEvent>();
            run.progress.emplace_back(p->progress, p->desc);
        });
        d.addEventListener(rt::Event::COMPLETE, [&](rt::Event&) { ++run.completes; });
        d.start();
        // EXPECT and not ASSERT, because an ASSERT cannot leave a function that returns a value.
        // After a timeout the caller gets a run with completes still 0.
        EXPECT_TRUE(pumpUntil([&] { return run.completes > 0; })) << "the download never completed";
        return run;
    }

    std::string serverRoot, user, folder;
    HttpServer http;
};

TEST_F(DownloaderTest, FetchesSavesRecordsAndSkipsWhatCannotBeFetched) {
    // One entry for each outcome: a plain file, one the server lacks, one with a query, an archive
    // and an empty name.
    Run run = download({"a.txt", "missing.txt", "b/c.txt?v=2", "assets/pack.zip", ""});

    // The resource root is the device folder from the first touch on.
    EXPECT_EQ(GameConst::RES_URL, rt::pathToFileUrl(folder) + "/");
    EXPECT_EQ(GameConst::LOADER_LIST_URL, GameConst::RES_URL + "config/loaderlist.xml");

    EXPECT_EQ(readFile(folder + "/a.txt"), "first");
    // The full size shows that the body was put together whole.
    EXPECT_EQ(readFile(folder + "/b/c.txt").size(), 300000u);  // saved without its query
    EXPECT_FALSE(rt::fileExists(folder + "/missing.txt"));
    EXPECT_EQ(readFile(folder + "/assets/pack/inner.txt"), "unpacked text\n");
    EXPECT_FALSE(rt::fileExists(folder + "/assets/pack.zip")) << "the archive is deleted once unpacked";

    // The empty entry names no file and is not counted; the failed one is.
    ASSERT_EQ(run.progress.size(), 3u);
    // Four entries count. a.txt is 1 of 4, so 25%. missing.txt sends no event but still moves the
    // count, so b/c.txt is 3 of 4, 75%, and the archive 4 of 4.
    EXPECT_EQ(run.progress[0].second, "正在加载文件:25.00%");
    EXPECT_EQ(run.progress[1].second, "正在加载文件:75.00%");
    EXPECT_DOUBLE_EQ(run.progress[2].first, 1.0);
    EXPECT_EQ(run.progress[2].second, "正在加载文件:100.00%");
    EXPECT_EQ(run.completes, 1);

    // The record keeps the entry as queued, query included, with an @ after each. missing.txt is
    // left out, so a later start can try it again.
    EXPECT_EQ(readFile(folder + "/" + LoadServicesForMobile::PROGRESS_FILE), "a.txt@b/c.txt?v=2@assets/pack.zip@");
    EXPECT_FALSE(sentNamed(EventConst::LOADBAR_MIN_PROGRESS).empty()) << "byte progress of the files in flight";
    for (auto& r : sentNamed(EventConst::LOADBAR_MIN_PROGRESS)) {
        double p = *r.body.as<double>();
        EXPECT_GT(p, 0.0);
        EXPECT_LE(p, 1.0);
    }
    // One request per named entry, in queue order. The logged path has no query, and the empty
    // entry causes no request.
    EXPECT_EQ(http.paths(), (std::vector<std::string>{"/a.txt", "/missing.txt", "/b/c.txt", "/assets/pack.zip"}));
}

TEST_F(DownloaderTest, EverythingRecordedCompletesAtOnceWithoutFetching) {
    writeFile(folder + "/" + LoadServicesForMobile::PROGRESS_FILE, "a.txt@b/c.txt?v=2@");
    Run run;
    // Built by hand and not through download(), which pumps after start and would hide whether
    // completion came from within it.
    LoadServicesForMobile d;
    d.addFiles({"a.txt", "b/c.txt?v=2"});
    d.serverBaseUrl = http.base();
    d.addEventListener(LoadServicesForMobileEvent::PROGRESS, [&](rt::Event&) { run.progress.emplace_back(0, ""); });
    d.addEventListener(rt::Event::COMPLETE, [&](rt::Event&) { ++run.completes; });
    d.start();
    EXPECT_EQ(run.completes, 1) << "completion comes from within start";
    EXPECT_TRUE(run.progress.empty());
    EXPECT_TRUE(http.paths().empty());
    // A run with nothing to fetch leaves the record byte for byte as it was.
    EXPECT_EQ(readFile(folder + "/" + LoadServicesForMobile::PROGRESS_FILE), "a.txt@b/c.txt?v=2@");
}

// Each recorded entry takes one queued entry equal to it, the first.
TEST_F(DownloaderTest, EachRecordedEntryTakesOneQueuedEntry) {
    // The record reads as a.txt, an empty entry and b/c.txt?v=1. The first two take the first
    // a.txt and the first empty entry from the queue. The third equals nothing queued, since the
    // queue has v=2.
    writeFile(folder + "/" + LoadServicesForMobile::PROGRESS_FILE, "a.txt@@b/c.txt?v=1@");
    Run run = download({"a.txt", "", "a.txt", "b/c.txt?v=2", ""});
    EXPECT_EQ(run.completes, 1);
    // The second a.txt is still queued and is fetched. The empty entry that remains makes no
    // request.
    EXPECT_EQ(http.paths(), (std::vector<std::string>{"/a.txt", "/b/c.txt"}));
    // New entries are appended. The old v=1 entry stays although it matched nothing.
    EXPECT_EQ(readFile(folder + "/" + LoadServicesForMobile::PROGRESS_FILE), "a.txt@@b/c.txt?v=1@a.txt@b/c.txt?v=2@");
}

TEST_F(DownloaderTest, ArchiveWithADamagedEntryIsNotRecordedAndComesAgain) {
    // pack.zip with the compressed bytes of pack/inner.txt spoilt: the
    // archive opens, its folder entry unpacks, the file entry cannot.
    auto zip = rt::readFileBytes(std::string(GAME_SOURCE_DIR) + "/tests/boot/fixtures/pack.zip");
    ASSERT_TRUE(zip);
    // A ZIP local file header has 30 fixed bytes and then the name, here 14 characters, so the
    // compressed bytes start at 37 + 30 + 14 = 81. The offset holds for this fixture only; a
    // repacked pack.zip needs a new one.
    const size_t data = 37 + 30 + std::string("pack/inner.txt").size();
    // The loop changes bytes 81 to 96, so the archive must reach past them.
    ASSERT_GT(zip->size(), data + 16);
    // XOR with a nonzero value changes every byte it touches, whatever it was. The headers and
    // names before them stay readable.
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
    // The recorded v=1 differs from v=2 as text, which is enough to fetch a.txt again.
    Run run = download({"a.txt?v=2", "../escape.txt", "/abs.txt"});
    EXPECT_EQ(readFile(folder + "/a.txt"), "first");
    // Seen from the download folder, ../escape.txt would land here, one level up.
    EXPECT_FALSE(rt::fileExists(user + "/escape.txt"));
    // An absolute entry could land at the root of the file system or, joined to the folder, below
    // it. Both places are checked.
    EXPECT_FALSE(rt::fileExists("/abs.txt"));
    EXPECT_FALSE(rt::fileExists(folder + "/abs.txt"));
    EXPECT_EQ(readFile(folder + "/" + LoadServicesForMobile::PROGRESS_FILE), "a.txt?v=1@a.txt?v=2@")
        << "earlier entries stay at the front; unsafe entries are not recorded";
    EXPECT_EQ(run.completes, 1);
}

// A body over http.maxBodyBytes is a failed load and comes again at the
// next start; an archive entry over zip.maxEntryBytes is refused and the
// rest of the run goes on.
TEST_F(DownloaderTest, BodiesAndEntriesBeyondTheLimitsAreSkippedWithOneLine) {
    // Settings are shared by the whole process, so both are set back to empty right after the run,
    // before any check.
    rt::Settings::get().set("http.maxBodyBytes", "200000");
    rt::Settings::get().set("zip.maxEntryBytes", "10");
    // It has to exist before the run, or the lines traced during the download would be missed.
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
    // Unlike the damaged archive, one with an oversized entry is recorded as done and is not
    // fetched again. b/c.txt is not recorded, so it is.
    EXPECT_EQ(readFile(folder + "/" + LoadServicesForMobile::PROGRESS_FILE), "assets/pack.zip@a.txt@");
}

}  // namespace
