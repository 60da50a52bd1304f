/*
 * Checks the file helpers, the mapping between paths and file URLs, the configurable root folders,
 * and the small JSON store kept on disk. Most tests work inside a temporary folder of their own.
 * Folder overrides, shown roots, settings, the working folder and the open stores are shared by
 * the whole process, so a test that changes them puts them back before the next one runs. The
 * store tests follow one path: open by name, change the data in memory, flush, close, then open
 * again to see what really reached the disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TempDir.h"
#include "TraceCapture.h"
#include "rt/core/Settings.h"
#include "rt/http/UrlLoader.h"
#include "rt/io/Files.h"
#include "rt/io/LocalStore.h"

namespace fs = std::filesystem;

TEST(Files, WriteReadDelete) {
    testsupport::TempDir dir;
    // Neither "a" nor "a/b" exists yet, so the write has to create both.
    std::string file = dir / "a/b/c.bin";
    EXPECT_FALSE(rt::fileExists(file));
    const std::vector<uint8_t> bytes = {0, 1, 2, 0xFF};
    ASSERT_TRUE(rt::writeFileBytes(file, bytes));  // parent folders created
    EXPECT_TRUE(rt::fileExists(file));
    EXPECT_TRUE(rt::isFolder(dir / "a/b"));
    EXPECT_EQ(rt::readFileBytes(file), bytes);
    EXPECT_EQ(rt::fileSize(file), 4u);

    // The byte order mark goes in with the text but is not part of what reading gives back.
    ASSERT_TRUE(rt::writeTextFile(dir / "t.txt", "\xEF\xBB\xBF中文\n"));
    EXPECT_EQ(rt::readTextFile(dir / "t.txt"), "中文\n");
    // Replacing leaves no temporary file behind.
    ASSERT_TRUE(rt::writeTextFile(dir / "t.txt", "new"));
    EXPECT_EQ(rt::readTextFile(dir / "t.txt"), "new");
    // The iterator does not go into subfolders, and "a" is not a regular file, so only t.txt may
    // be counted. A temporary file left by the replacement would make it 2.
    int count = 0;
    for (auto& e : fs::directory_iterator(dir.path())) count += e.is_regular_file();
    EXPECT_EQ(count, 1);

    EXPECT_FALSE(rt::readFileBytes(dir / "missing"));
    EXPECT_FALSE(rt::readTextFile(dir / "a"));  // a folder
    // Without the second argument a folder that still has content is refused; passing true removes
    // it with everything below.
    EXPECT_FALSE(rt::deletePath(dir / "a"));    // not empty
    EXPECT_TRUE(rt::deletePath(dir / "a", true));
    EXPECT_FALSE(rt::fileExists(file));
    // Deleting something that is not there counts as success, since the wanted state already
    // holds.
    EXPECT_TRUE(rt::deletePath(dir / "never-there"));
    EXPECT_TRUE(rt::makeFolders(dir / "x/y/z"));
    EXPECT_TRUE(rt::isFolder(dir / "x/y/z"));
}

TEST(Files, FileUrls) {
    // Each UTF-8 byte outside the plain set is escaped on its own, so one Chinese character
    // becomes three escapes, while the slashes stay as separators.
    EXPECT_EQ(rt::pathToFileUrl("/a/b c/中.txt"), "file:///a/b%20c/%E4%B8%AD.txt");
    // "%" must itself be escaped or decoding would read "%#x" as an escape; a bare "#" or "?"
    // would end the path and begin a fragment or query.
    EXPECT_EQ(rt::pathToFileUrl("/r/50%#x?"), "file:///r/50%25%23x%3F");
    struct Case {
        const char* url;
        const char* path;  // nullptr: not a local file URL
    };
    // Accepted are a scheme in any letter case, one to four slashes, the host "localhost", and a
    // query, which is cut off. Refused are another host, an escape cut short, an escaped zero
    // byte, which would end a C path early, another scheme, and text with no scheme at all.
    const Case cases[] = {
        {"file:///a/b%20c/%E4%B8%AD.txt", "/a/b c/中.txt"},
        {"FILE:///a/b", "/a/b"},
        {"file:////storage/halvenor/", "/storage/halvenor/"},  // "file:///" + native path
        {"file://localhost/etc/x", "/etc/x"},
        {"file:///res/config/loaderlist.xml?rev=", "/res/config/loaderlist.xml"},
        {"file:/a", "/a"},
        {"file://otherhost/a", nullptr},
        {"file:///a%2", nullptr},
        {"file:///a%00b", nullptr},
        {"http://x/a", nullptr},
        {"relative/path", nullptr},
    };
    for (const auto& c : cases) {
        auto p = rt::fileUrlToPath(c.url);
        // A std::string cannot be built from a null pointer, so the refused cases check for an
        // empty result instead of comparing.
        if (c.path) {
            EXPECT_EQ(p, std::string(c.path)) << c.url;
        } else {
            EXPECT_FALSE(p) << c.url;
        }
    }
    testsupport::TempDir dir;
    // Encoding and decoding must cancel out for a path with a space in it.
    EXPECT_EQ(rt::fileUrlToPath(rt::pathToFileUrl(dir / "q r")), dir / "q r");
}

// Lines a person reads name a file from the deepest root that holds it:
// the device folder of the downloads (a file URL or a path) or the
// application folder; anything else stays as it is.
TEST(Files, ShownPathsAreRelativeToTheirRoot) {
    rt::Folders::setApplication("/opt/game/res");
    // The roots lie inside one another and come in both forms, one a URL with a closing slash, one
    // a plain path. The longer one must win: ".../halvenor/config/a.xml" is shown as
    // "config/a.xml", not "halvenor/config/a.xml".
    rt::setShownRoots({"file:///tmp/run.1/device/halvenor/", "/tmp/run.1/device"});
    struct Case {
        const char* given;
        const char* shown;
    };
    const Case cases[] = {
        {"file:///tmp/run.1/device/halvenor/assets/swf/lf_2000124284", "assets/swf/lf_2000124284"},
        {"/tmp/run.1/device/halvenor/config/a.xml", "config/a.xml"},
        {"/tmp/run.1/device/other.txt", "other.txt"},
        {"/opt/game/res/skins/mainUISwf.xml", "skins/mainUISwf.xml"},
        {"/opt/game/resources/x", "/opt/game/resources/x"},  // a sibling with a longer name
        {"/tmp/run.1/device/", "/tmp/run.1/device/"},        // a root itself
        {"http://127.0.0.1/assets/x", "http://127.0.0.1/assets/x"},
        {"lf_2000124284", "lf_2000124284"},
    };
    for (const auto& c : cases) EXPECT_EQ(rt::shownPath(c.given), c.shown) << c.given;
    // Both kinds of root outlive this test, so they are cleared here. The last check shows that a
    // path under a former root is then given in full.
    rt::setShownRoots({});
    rt::Folders::resetOverrides();
    EXPECT_EQ(rt::shownPath("/tmp/run.1/device/halvenor/a"), "/tmp/run.1/device/halvenor/a");
}

TEST(Files, FoldersCanBeOverridden) {
    rt::Folders::setApplication("/tmp/app");
    rt::Folders::setStorage("/tmp/store");
    rt::Folders::setUser("/tmp/user");
    EXPECT_EQ(rt::Folders::application(), "/tmp/app");
    EXPECT_EQ(rt::Folders::storage(), "/tmp/store");
    EXPECT_EQ(rt::Folders::user(), "/tmp/user");
    // The user data folder is derived from the storage folder, not from the user folder, when it
    // has no override of its own.
    EXPECT_EQ(rt::Folders::userData(), "/tmp/store/local-store");
    rt::Folders::resetOverrides();
    EXPECT_FALSE(rt::Folders::application().empty());
    // The default location depends on the machine, so the test only asks that the override is
    // gone.
    EXPECT_NE(rt::Folders::storage(), "/tmp/store");
}

// A relative application folder ("--res res" from the checkout) is taken
// from the working folder once: a file below it is found at its one place,
// not under "res/res".
TEST(Files, ARelativeApplicationFolderIsResolvedOnce) {
    testsupport::TempDir dir;
    const std::filesystem::path root(dir.path());
    std::filesystem::create_directories(root / "res" / "assets" / "logo");
    std::ofstream(root / "res" / "assets" / "logo" / "logo.j") << "x";
    // The working folder belongs to the whole process. It is saved here and put back before the
    // checks, so that the later tests do not run inside a folder that is about to be deleted.
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    rt::Settings::get().set("io.applicationFolder", "res");
    // Both paths must be asked for while the setting and the working folder are still in place,
    // because "res" has a meaning only from there.
    const std::string app = rt::Folders::application();
    const std::string local = rt::UrlLoader::localPath("assets/logo/logo.j");
    rt::Settings::get().set("io.applicationFolder", "");
    std::filesystem::current_path(before);
    EXPECT_EQ(app, (root / "res").string());
    EXPECT_EQ(local, (root / "res" / "assets" / "logo" / "logo.j").string());
    // The old working folder is current again here, so this finds the file only if the path is
    // absolute.
    EXPECT_TRUE(rt::fileExists(local));
}

// Gives each test an empty store folder. Open stores are kept by name for the whole process, so
// they are closed before the folder changes and again before the temporary folder goes away;
// otherwise a test could be handed the data of the one before it.
class LocalStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::LocalStore::closeAll();
        rt::Folders::setUserData(dir.path());
    }
    void TearDown() override {
        rt::LocalStore::closeAll();
        rt::Folders::resetOverrides();
    }
    // As a member it exists before SetUp and is removed only after TearDown has closed the stores.
    testsupport::TempDir dir;
};

TEST_F(LocalStoreTest, SurvivesRestartOnlyAfterFlush) {
    auto store = rt::LocalStore::open("ostrevin2");
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->data().empty());
    EXPECT_EQ(rt::LocalStore::open("ostrevin2"), store);  // shared
    store->data()["recentLogin"] = {{"id", 7}, {"name", "七区"}, {"ip", "10.0.0.1"}, {"port", 8000}};
    // Changed but never flushed: closing the stores does not write them, so this change must be
    // lost.
    auto other = rt::LocalStore::open("unflushed");
    other->data()["k"] = 1;
    ASSERT_TRUE(store->flush());

    rt::LocalStore::closeAll();
    auto again = rt::LocalStore::open("ostrevin2");
    // A different object shows that the values below were read from the file and do not come from
    // the store opened first.
    EXPECT_NE(again, store);
    EXPECT_EQ(again->data()["recentLogin"]["name"], "七区");
    EXPECT_EQ(again->data()["recentLogin"]["port"], 8000);
    EXPECT_TRUE(rt::LocalStore::open("unflushed")->data().empty());

    // Clearing also removes the file at once; no flush follows, and the store still opens empty
    // afterwards.
    again->clear();
    EXPECT_FALSE(rt::fileExists(again->filePath()));
    rt::LocalStore::closeAll();
    EXPECT_TRUE(rt::LocalStore::open("ostrevin2")->data().empty());
}

TEST_F(LocalStoreTest, CorruptFileGivesEmptyStoreAndDiagnostic) {
    // Three ways to be unusable: JSON that breaks off, valid JSON whose top level is not an
    // object, and bytes that are not JSON.
    for (const char* content : {"{\"a\": 1", "[1,2,3]", "\x01\x02garbage"}) {
        // An open store would be returned as it is, without looking at the file written below.
        rt::LocalStore::closeAll();
        std::string path = dir / rt::LocalStore::fileNameFor("login");
        ASSERT_TRUE(rt::writeTextFile(path, content));
        testsupport::TraceCapture cap;
        auto store = rt::LocalStore::open("login");
        ASSERT_TRUE(store) << content;
        EXPECT_TRUE(store->data().is_object());
        EXPECT_TRUE(store->data().empty());
        EXPECT_EQ(cap.lines().size(), 1u);
        EXPECT_TRUE(cap.contains("login"));
        // The unreadable content is kept beside the store, byte for byte. The next round does not
        // remove it first, so a newer copy has to replace an older one.
        EXPECT_EQ(rt::readTextFile(path + ".corrupt"), std::string(content));
        // The store works normally afterwards.
        store->data()["userName"] = "abc";
        EXPECT_TRUE(store->flush());
        rt::LocalStore::closeAll();
        EXPECT_EQ(rt::LocalStore::open("login")->data()["userName"], "abc");
        rt::deletePath(path);
    }
}

// A value nested deeper than store.maxDepth (64) could not be measured or
// written again: such a file counts as corrupt and is kept aside.
TEST_F(LocalStoreTest, NestingJustUnderAtAndOverTheLimitAndFarOver) {
    struct Case {
        int depth;  // the store's object is level 1
        bool reads;
    };
    for (Case c : {Case{63, true}, Case{64, true}, Case{65, false}, Case{200000, false}}) {
        SCOPED_TRACE(c.depth);
        rt::LocalStore::closeAll();
        std::string path = dir / rt::LocalStore::fileNameFor("deep");
        // The outer object is level 1, so a depth of 64 needs 63 brackets inside it.
        std::string text = "{\"v\":" + std::string(c.depth - 1, '[') + std::string(c.depth - 1, ']') + "}";
        ASSERT_TRUE(rt::writeTextFile(path, text));
        testsupport::TraceCapture cap;
        auto store = rt::LocalStore::open("deep");
        ASSERT_TRUE(store);
        // The key is there only if the file was read; a refused file leaves an empty store in its
        // place.
        EXPECT_EQ(store->data().contains("v"), c.reads);
        EXPECT_EQ(cap.count("store.maxDepth"), c.reads ? 0u : 1u);
        EXPECT_EQ(rt::fileExists(path + ".corrupt"), !c.reads);
        EXPECT_GT(store->size(), 0u);
        EXPECT_TRUE(store->flush());
        // Removed so that the copy from one case cannot satisfy the check of the next. The store
        // file itself is simply overwritten.
        rt::deletePath(path + ".corrupt");
    }
}

TEST_F(LocalStoreTest, NamesNeverLeaveTheFolder) {
    for (const char* name : {"../up", "..", ".", "/abs", "a/b", "a\\b"}) {
        auto store = rt::LocalStore::open(name);
        ASSERT_TRUE(store) << name;
        // The file must lie directly in the store folder, not merely somewhere below it.
        EXPECT_EQ(rt::parentPath(store->filePath()), dir.path()) << name;
        store->data()["x"] = 1;
        EXPECT_TRUE(store->flush()) << name;
    }
    int files = 0;
    for (auto& e : fs::directory_iterator(dir.path())) files += e.is_regular_file();
    // Six names must give six files: "a/b" and "a\b", for example, may not end up sharing one. An
    // empty name gives no store.
    EXPECT_EQ(files, 6);
    EXPECT_FALSE(rt::LocalStore::open(""));
}

TEST_F(LocalStoreTest, FlushFailureIsReported) {
    rt::LocalStore::closeAll();
    // The store folder is a file: nothing can be written below it.
    ASSERT_TRUE(rt::writeTextFile(dir / "blocker", "x"));
    // Opening a store still works with an unusable folder; the trouble shows only when flush tries
    // to write.
    rt::Folders::setUserData(dir / "blocker");
    testsupport::TraceCapture cap;
    auto store = rt::LocalStore::open("s");
    store->data()["a"] = 1;
    EXPECT_FALSE(store->flush());
    EXPECT_TRUE(cap.contains("cannot write"));
    EXPECT_EQ(store->data()["a"], 1);  // kept in memory
}
