/*
 * Checks how entry names are cleaned, how archives are unpacked and how damaged ones are handled.
 * The archives are built with libzip directly, so a test can store names that climb out of the
 * target, use backslashes or describe links. Results are checked twice: in the report that unzipTo
 * returns, and in the files really found on disk. Captured trace lines confirm that refusals and
 * failures are also logged.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <zip.h>

#include <filesystem>
#include <set>

#include "rt/io/Files.h"
#include "rt/io/Zip.h"
#include "TempDir.h"
#include "TraceCapture.h"

namespace fs = std::filesystem;

namespace {

struct Item {
    std::string name;
    std::string content;
    bool folder = false;
    bool link = false;
};

// Builds an archive with libzip, names stored exactly as given.
void buildZip(const std::string& path, const std::vector<Item>& items) {
    int err = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    // A fatal assertion leaves only this helper, so after a failure here the calling test still
    // runs on.
    ASSERT_NE(z, nullptr);
    for (const auto& it : items) {
        zip_int64_t idx;
        if (it.folder) {
            idx = zip_dir_add(z, it.name.c_str(), ZIP_FL_ENC_UTF_8);
        } else {
            // The last argument 0 leaves the buffer with the caller. libzip reads it when the
            // archive is closed, so items must stay alive and unchanged until zip_close returns.
            zip_source_t* src = zip_source_buffer(z, it.content.data(), it.content.size(), 0);
            // With the overwrite flag a repeated name replaces the earlier entry instead of
            // failing, so the archive may hold fewer entries than items.
            idx = zip_file_add(z, it.name.c_str(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
            ASSERT_GE(idx, 0) << it.name;
            zip_set_file_compression(z, static_cast<zip_uint64_t>(idx), ZIP_CM_DEFLATE, 9);
        }
        ASSERT_GE(idx, 0) << it.name;
        if (it.link) {
            // For Unix entries the upper 16 bits of the external attributes hold the file mode.
            // S_IFLNK there marks a symbolic link, and the entry's content is then the path it
            // points to.
            zip_file_set_external_attributes(z, static_cast<zip_uint64_t>(idx), 0, ZIP_OPSYS_UNIX,
                                             static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
        }
    }
    ASSERT_EQ(zip_close(z), 0);
}

std::set<std::string> treeOf(const std::string& root) {
    std::set<std::string> out;
    // The iterator does not follow links to folders by default, so a link is listed itself but
    // nothing behind it is.
    for (auto& e : fs::recursive_directory_iterator(root)) out.insert(e.path().lexically_relative(root).string());
    return out;
}

}  // namespace

// A backslash counts as a separator, and "." parts and doubled slashes vanish. Names that are
// absolute, carry a drive letter or end up empty are refused, and so is "a/..", although it would
// not climb above the root. "a/...b" passes, because only a part of exactly two dots means the
// parent.
TEST(Zip, SafeEntryPaths) {
    struct Case {
        const char* name;
        const char* clean;  // nullptr: refused
    };
    const Case cases[] = {
        {"a/b.txt", "a/b.txt"}, {"./a//b.txt", "a/b.txt"}, {"a\\b.txt", "a/b.txt"},
        {"dir/", "dir"},        {"a/./b", "a/b"},           {"../x", nullptr},
        {"a/../../x", nullptr}, {"a/..", nullptr},          {"..\\x", nullptr},
        {"/etc/passwd", nullptr}, {"\\x", nullptr},         {"C:/x", nullptr},
        {"c:x", nullptr},       {"", nullptr},              {"./", nullptr},
        {"..", nullptr},        {"a/...b", "a/...b"},
    };
    for (const auto& c : cases) {
        auto p = rt::safeEntryPath(c.name);
        if (c.clean) {
            EXPECT_EQ(p, std::string(c.clean)) << c.name;
        } else {
            EXPECT_FALSE(p) << c.name;
        }
    }
}

TEST(Zip, UnpacksGoodEntriesAndNothingEscapes) {
    testsupport::TempDir dir;
    // The target lies one level below root, so an entry that climbed out would land where the tree
    // check at the end sees it: "../escape.txt" would become root/escape.txt.
    std::string target = dir / "root/target";
    std::string outside = dir / "root/outside";
    ASSERT_TRUE(rt::makeFolders(target));
    ASSERT_TRUE(rt::makeFolders(outside));
    // A link that already lies in the target and points outside it.
    fs::create_directory_symlink(outside, target + "/ln");

    std::string archive = dir / "a.zip";
    // One repeated byte deflates to far less than 100000 bytes, which the compressedSize check
    // relies on.
    std::string big(100000, 'z');
    buildZip(archive, {
                          {"cfg/", "", true},
                          {"cfg/a.txt", "alpha"},
                          {"cfg/big.png", big},
                          {"../escape.txt", "evil"},
                          {"cfg/../../escape2.txt", "evil"},
                          {"/tmp/abs-escape.txt", "evil"},
                          {"..\\win.txt", "evil"},
                          {"badlink", "../outside", false, true},
                          {"ln/through-link.txt", "evil"},
                          {"深/中.txt", "中文"},
                      });
    auto reader = rt::ZipReader::open(archive);
    ASSERT_TRUE(reader);
    // The reader lists all ten entries, including those that unpacking refuses. The indexes below
    // follow the order of the list above, so a new item belongs at its end or the indexes must
    // change.
    ASSERT_EQ(reader->entries().size(), 10u);
    EXPECT_TRUE(reader->entries()[0].folder);
    EXPECT_TRUE(reader->entries()[7].link);
    EXPECT_EQ(reader->entries()[2].size, big.size());
    EXPECT_LT(reader->entries()[2].compressedSize, big.size());
    EXPECT_EQ(reader->entries()[0].name, "cfg/");
    EXPECT_EQ(reader->entries()[3].name, "../escape.txt");  // stored as written
    auto alpha = reader->read("cfg/a.txt");
    ASSERT_TRUE(alpha);
    EXPECT_EQ(std::string(alpha->begin(), alpha->end()), "alpha");

    testsupport::TraceCapture cap;
    // The callback maps each output path before writing: "cfg/big.png" becomes "cfg/big.p", since
    // the four characters of ".png" are replaced by two.
    auto report = rt::unzipTo(archive, target, [](const std::string& p) {
        std::string s = p;
        if (auto at = s.find(".png"); at != std::string::npos) s.replace(at, 4, ".p");
        return s;
    });
    EXPECT_TRUE(report.opened);
    // No entry fails to unpack here, so the refusals alone are enough to make ok() false.
    EXPECT_FALSE(report.ok());
    EXPECT_EQ(report.files, (std::vector<std::string>{"cfg/a.txt", "cfg/big.p", "深/中.txt"}));
    EXPECT_EQ(report.folders, std::vector<std::string>{"cfg"});
    // The six are the two climbing names, the absolute path, the backslash name, the link entry
    // and the file that would pass through the existing link "ln". Each also gives one trace line.
    EXPECT_EQ(report.rejected.size(), 6u);
    EXPECT_EQ(cap.lines().size(), 6u);
    EXPECT_TRUE(report.failed.empty());

    EXPECT_EQ(rt::readTextFile(target + "/cfg/a.txt"), "alpha");
    EXPECT_EQ(rt::readTextFile(target + "/cfg/big.p"), big);
    EXPECT_EQ(rt::readTextFile(target + "/深/中.txt"), "中文");
    // The link that was there before must survive, and the empty outside folder shows that nothing
    // was written through it.
    EXPECT_TRUE(fs::is_symlink(target + "/ln"));
    EXPECT_TRUE(fs::is_empty(outside));
    EXPECT_FALSE(rt::fileExists(dir / "root/escape.txt"));
    EXPECT_FALSE(rt::fileExists(dir / "escape2.txt"));
    EXPECT_FALSE(rt::fileExists("/tmp/abs-escape.txt"));
    // Comparing the whole tree also catches stray files that no single check above names.
    EXPECT_EQ(treeOf(dir / "root"),
              (std::set<std::string>{"target", "outside", "target/ln", "target/cfg", "target/cfg/a.txt",
                                     "target/cfg/big.p", "target/深", "target/深/中.txt"}));
}

TEST(Zip, DamagedArchives) {
    testsupport::TempDir dir;
    testsupport::TraceCapture cap;
    // The text begins with the signature of a zip entry but has no archive directory behind it, so
    // a look at the first bytes is not enough to accept it.
    ASSERT_TRUE(rt::writeTextFile(dir / "junk.zip", "PK\x03\x04 this is not an archive"));
    EXPECT_FALSE(rt::ZipReader::open(dir / "junk.zip"));
    EXPECT_FALSE(rt::ZipReader::open(dir / "missing.zip"));
    auto report = rt::unzipTo(dir / "junk.zip", dir / "out");
    EXPECT_FALSE(report.opened);
    EXPECT_FALSE(report.ok());
    EXPECT_FALSE(rt::ZipReader::openBytes({1, 2, 3}));
    // One line for each failed open: junk.zip, missing.zip, junk.zip again through unzipTo, and
    // the three raw bytes.
    EXPECT_EQ(cap.lines().size(), 4u);

    // A stored entry whose bytes were changed fails its checksum: that entry
    // is reported, the others still unpack.
    std::string archive = dir / "b.zip";
    buildZip(archive, {{"one.txt", std::string(5000, 'a')}, {"two.txt", "second"}});
    auto bytes = *rt::readFileBytes(archive);
    // The unchanged bytes must open first, so that the later failure can only come from the
    // flipped byte. An entry's fixed header takes 30 bytes and "one.txt" 7, so without extra
    // fields the data starts at 37 and offset 40 lies inside it.
    auto reader = rt::ZipReader::openBytes(bytes);
    ASSERT_TRUE(reader);
    // Flip a byte inside the first entry's compressed data.
    bytes[40] ^= 0x55;
    // Opening still succeeds because the directory at the end of the archive is untouched; the
    // damage shows when the entry is unpacked.
    auto broken = rt::ZipReader::openBytes(bytes);
    ASSERT_TRUE(broken);
    auto r = rt::unzipTo(*broken, dir / "out2");
    EXPECT_EQ(r.failed, std::vector<std::string>{"one.txt"});
    EXPECT_EQ(r.files, std::vector<std::string>{"two.txt"});
    // A failed entry must not leave a partly written file behind.
    EXPECT_FALSE(rt::fileExists(dir / "out2/one.txt"));
    EXPECT_EQ(rt::readTextFile(dir / "out2/two.txt"), "second");
}
