/*
 * Checks that unpacking an archive writes only below the chosen folder and only as much as the
 * limits allow. Each test builds its archive with a helper, unpacks it, and compares the report
 * (files, folders, refused and failed entries) with what is really on disk and with the trace
 * lines. A refused entry broke a rule on names, links or sizes; a failed one had damaged data. In
 * both cases the other entries still unpack. The size limits are process-wide settings, held by a
 * guard object for as long as a test needs them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <set>

#include "TempDir.h"
#include "TraceCapture.h"
#include "ZipBuild.h"
#include "rt/core/Settings.h"
#include "rt/io/Files.h"
#include "rt/io/Zip.h"

namespace fs = std::filesystem;

namespace {

using Item = testsupport::ZipItem;
using testsupport::buildZip;

// Folders and links are listed too, but a link to a folder is not entered, so what lies behind it
// does not appear.
std::set<std::string> treeOf(const std::string& root) {
    std::set<std::string> out;
    for (auto& e : fs::recursive_directory_iterator(root)) out.insert(e.path().lexically_relative(root).string());
    return out;
}

}  // namespace

TEST(Zip, SafeEntryPaths) {
    struct Case {
        const char* name;
        const char* clean;  // nullptr: refused
    };
    // Backslashes count as separators, and "." parts and doubled slashes drop out. Any ".." part
    // is refused, even in "a/..", which would not leave the root. Also refused are a leading
    // separator, a drive letter, and names such as "./" of which nothing remains. "...b" is an
    // ordinary name, because only a part of exactly two dots is special.
    const Case cases[] = {
        {"a/b.txt", "a/b.txt"},  {"./a//b.txt", "a/b.txt"},
        {"a\\b.txt", "a/b.txt"}, {"dir/", "dir"},
        {"a/./b", "a/b"},        {"../x", nullptr},
        {"a/../../x", nullptr},  {"a/..", nullptr},
        {"..\\x", nullptr},      {"/etc/passwd", nullptr},
        {"\\x", nullptr},        {"C:/x", nullptr},
        {"c:x", nullptr},        {"", nullptr},
        {"./", nullptr},         {"..", nullptr},
        {"a/...b", "a/...b"},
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
    // Target and outside are neighbours under one root, so an entry that climbs out by one level
    // or goes through the link lands where the tree check below will see it.
    std::string target = dir / "root/target";
    std::string outside = dir / "root/outside";
    ASSERT_TRUE(rt::makeFolders(target));
    ASSERT_TRUE(rt::makeFolders(outside));
    // A link that already lies in the target and points outside it.
    fs::create_directory_symlink(outside, target + "/ln");

    std::string archive = dir / "a.zip";
    std::string big(60000, 'z');  // packs tightly, under the ratio floor
    // The two flags after the content mark a folder and a link. Items 3 to 8, counted from 0, must
    // be refused: two climbing paths, an absolute one, a climbing one with a backslash, a link
    // entry, and a path that runs through the link already on disk.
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
    ASSERT_EQ(reader->entries().size(), 10u);
    EXPECT_TRUE(reader->entries()[0].folder);
    EXPECT_TRUE(reader->entries()[7].link);
    EXPECT_EQ(reader->entries()[2].size, big.size());
    EXPECT_LT(reader->entries()[2].compressedSize, big.size());
    EXPECT_EQ(reader->entries()[0].name, "cfg/");
    // The reader gives names as they were stored; they are checked only when an entry is unpacked,
    // so a caller must not use them as paths directly.
    EXPECT_EQ(reader->entries()[3].name, "../escape.txt");  // stored as written
    auto alpha = reader->read("cfg/a.txt");
    ASSERT_TRUE(alpha);
    EXPECT_EQ(std::string(alpha->begin(), alpha->end()), "alpha");

    testsupport::TraceCapture cap;
    // The callback gives the path to write to, here turning "cfg/big.png" into "cfg/big.p". The
    // report lists the new name, not the one in the archive.
    auto report = rt::unzipTo(archive, target, [](const std::string& p) {
        std::string s = p;
        if (auto at = s.find(".png"); at != std::string::npos) s.replace(at, 4, ".p");
        return s;
    });
    EXPECT_TRUE(report.opened);
    // One refused entry is enough to make the result not ok, although the archive opened and the
    // good files were written.
    EXPECT_FALSE(report.ok());
    EXPECT_EQ(report.files, (std::vector<std::string>{"cfg/a.txt", "cfg/big.p", "深/中.txt"}));
    EXPECT_EQ(report.folders, std::vector<std::string>{"cfg"});
    // One trace line for each refusal while there are this few.
    EXPECT_EQ(report.rejected.size(), 6u);
    EXPECT_EQ(cap.lines().size(), 6u);
    EXPECT_TRUE(report.failed.empty());

    EXPECT_EQ(rt::readTextFile(target + "/cfg/a.txt"), "alpha");
    EXPECT_EQ(rt::readTextFile(target + "/cfg/big.p"), big);
    EXPECT_EQ(rt::readTextFile(target + "/深/中.txt"), "中文");
    EXPECT_TRUE(fs::is_symlink(target + "/ln"));
    // Still empty, so neither the link entry nor the path through the old link wrote anything
    // there.
    EXPECT_TRUE(fs::is_empty(outside));
    EXPECT_FALSE(rt::fileExists(dir / "root/escape.txt"));
    EXPECT_FALSE(rt::fileExists(dir / "escape2.txt"));
    EXPECT_FALSE(rt::fileExists("/tmp/abs-escape.txt"));
    // Comparing the complete tree also catches a stray file under a name that no single check
    // above thought of.
    EXPECT_EQ(treeOf(dir / "root"),
              (std::set<std::string>{"target", "outside", "target/ln", "target/cfg", "target/cfg/a.txt",
                                     "target/cfg/big.p", "target/深", "target/深/中.txt"}));
}

// Hundreds of refused entries: the first few are told one by one, the rest
// in one line with their count.
TEST(Zip, ManyRefusedEntriesAreOneFlood) {
    testsupport::TempDir dir;
    std::vector<Item> specs;
    for (int i = 0; i < 300; ++i) specs.push_back({"../e" + std::to_string(i) + ".txt", "evil"});
    specs.push_back({"ok.txt", "fine"});
    const std::string archive = dir / "many.zip";
    buildZip(archive, specs);
    testsupport::TraceCapture cap;
    const auto report = rt::unzipTo(archive, dir / "out");
    EXPECT_EQ(report.rejected.size(), 300u);
    EXPECT_EQ(report.files, std::vector<std::string>{"ok.txt"});
    // Ten single lines and one that sums up the other 290.
    ASSERT_EQ(cap.lines().size(), 11u);
    EXPECT_NE(cap.lines().back().find("290 more entries refused, 300 in all"), std::string::npos) << cap.lines().back();
}

TEST(Zip, DamagedArchives) {
    testsupport::TempDir dir;
    testsupport::TraceCapture cap;
    ASSERT_TRUE(rt::writeTextFile(dir / "junk.zip", "PK\x03\x04 this is not an archive"));
    EXPECT_FALSE(rt::ZipReader::open(dir / "junk.zip"));
    EXPECT_FALSE(rt::ZipReader::open(dir / "missing.zip"));
    auto report = rt::unzipTo(dir / "junk.zip", dir / "out");
    EXPECT_FALSE(report.opened);
    EXPECT_FALSE(report.ok());
    EXPECT_FALSE(rt::ZipReader::openBytes({1, 2, 3}));
    // One line for each of the four attempts: junk opened, missing file opened, junk unpacked, and
    // three loose bytes.
    EXPECT_EQ(cap.lines().size(), 4u);

    // A stored entry whose bytes were changed fails its checksum: that entry
    // is reported, the others still unpack.
    std::string archive = dir / "b.zip";
    buildZip(archive, {{"one.txt", std::string(5000, 'a')}, {"two.txt", "second"}});
    auto bytes = *rt::readFileBytes(archive);
    auto reader = rt::ZipReader::openBytes(bytes);
    ASSERT_TRUE(reader);
    // Flip a byte inside the first entry's compressed data.
    bytes[40] ^= 0x55;
    // The header and name of the first entry take 30 + 7 bytes, so byte 40 lies behind them. The
    // directory at the end is untouched, which is why the archive still opens and the damage shows
    // only when the entry is unpacked.
    auto broken = rt::ZipReader::openBytes(bytes);
    ASSERT_TRUE(broken);
    auto r = rt::unzipTo(*broken, dir / "out2");
    EXPECT_EQ(r.failed, std::vector<std::string>{"one.txt"});
    EXPECT_EQ(r.files, std::vector<std::string>{"two.txt"});
    // A failed entry must not leave a partly written file behind.
    EXPECT_FALSE(rt::fileExists(dir / "out2/one.txt"));
    EXPECT_EQ(rt::readTextFile(dir / "out2/two.txt"), "second");
}

namespace {

// Bytes that deflate cannot shrink.
std::string noise(size_t n, uint32_t seed) {
    // A fixed seed gives the same bytes on every run, so packed sizes do not vary; different seeds
    // keep the entries from being alike.
    std::mt19937 rng(seed);
    std::string out(n, '\0');
    for (auto& c : out) c = static_cast<char>(rng());
    return out;
}

// Sets the zip limits for one test and puts the defaults back after it.
struct ZipLimits {
    // An empty string stands for the default, so a test names only the limit it cares about.
    ZipLimits(const std::string& entry, const std::string& total, const std::string& ratio) {
        rt::Settings::get().set("zip.maxEntryBytes", entry);
        rt::Settings::get().set("zip.maxTotalBytes", total);
        rt::Settings::get().set("zip.maxRatio", ratio);
    }
    // Runs also when an assertion leaves the test early, so the limits cannot leak into the next
    // one. All three are cleared, whichever were set.
    ~ZipLimits() {
        for (const char* k : {"zip.maxEntryBytes", "zip.maxTotalBytes", "zip.maxRatio"}) rt::Settings::get().set(k, "");
    }
};

}  // namespace

TEST(ZipLimitsTest, EntriesAndTotalJustUnderAtAndOver) {
    testsupport::TempDir dir;
    testsupport::TraceCapture cap;
    ZipLimits limits("1000", "2500", "");
    const std::string archive = dir / "sizes.zip";
    // 1001 is over the entry limit; 999 + 1000 = 1999 unpacked, then 500
    // brings the total to 2499, 1 to 2500, and 1 more passes it.
    buildZip(archive, {{"under.bin", noise(999, 1)},
                       {"over.bin", noise(1001, 3)},
                       {"at.bin", noise(1000, 2)},
                       {"fill.bin", noise(500, 4)},
                       {"last.bin", noise(1, 5)},
                       {"beyond.bin", noise(1, 6)},
                       {"folder/", "", true}});
    auto report = rt::unzipTo(archive, dir / "out");
    EXPECT_EQ(report.files, (std::vector<std::string>{"under.bin", "at.bin", "fill.bin", "last.bin"}));
    // The refused 1001 bytes do not use up the total; otherwise "fill.bin" would no longer fit.
    EXPECT_EQ(report.rejected, (std::vector<std::string>{"over.bin", "beyond.bin"}));
    EXPECT_EQ(report.folders, std::vector<std::string>{"folder"}) << "folders take no room";
    EXPECT_TRUE(report.failed.empty());
    EXPECT_FALSE(rt::fileExists(dir / "out/over.bin"));
    EXPECT_EQ(cap.count("zip.maxEntryBytes"), 1u);
    EXPECT_EQ(cap.count("zip.maxTotalBytes"), 1u);

    auto reader = rt::ZipReader::open(archive);
    ASSERT_TRUE(reader);
    EXPECT_TRUE(reader->read("at.bin"));
    // Reading a single entry into memory obeys the same entry limit as unpacking.
    EXPECT_FALSE(reader->read("over.bin"));
}

TEST(ZipLimitsTest, RatioAndSizesTheArchiveDoesNotTell) {
    testsupport::TempDir dir;
    testsupport::TraceCapture cap;
    // 4 MiB of one letter packs about a thousand times.
    const std::string archive = dir / "bomb.zip";
    buildZip(archive, {{"zeros.bin", std::string(4 << 20, 'a')}, {"small.txt", std::string(60000, 'b')}});
    auto reader = rt::ZipReader::open(archive);
    ASSERT_TRUE(reader);
    const auto& e = reader->entries()[0];
    // Whole-number division rounds down, so the true ratio lies between this value and the next. A
    // limit of one more therefore lets the entry in, and this value itself is already passed.
    const uint64_t ratio = e.size / e.compressedSize;
    for (auto [setting, unpacks] : {std::pair{ratio + 1, true}, std::pair{ratio, false}}) {
        SCOPED_TRACE(setting);
        // Lives for one round only, so each round has its own limit and the defaults are back
        // before the next part.
        ZipLimits limits("", "", std::to_string(setting));
        auto report = rt::unzipTo(archive, dir / ("out" + std::to_string(setting)));
        EXPECT_EQ(report.files.size(), unpacks ? 2u : 1u) << "entries below 64 KiB may pack as they like";
        EXPECT_EQ(report.rejected.size(), unpacks ? 0u : 1u);
    }
    // The capture spans both rounds, and only the lower limit may have been reported.
    EXPECT_EQ(cap.count("zip.maxRatio"), 1u);

    // An archive that declares 100 bytes for an entry of 5000: the inflated
    // bytes count, not the declaration.
    const std::string liar = dir / "liar.zip";
    buildZip(liar, {{"liar.bin", noise(5000, 7)}});
    auto bytes = *rt::readFileBytes(liar);
    // Finds both headers of the entry by their signatures, PK 3 4 before the data and PK 1 2 in
    // the directory. The bound keeps the writes below inside the buffer.
    for (size_t i = 0; i + 30 < bytes.size(); ++i) {
        const bool local = bytes[i] == 'P' && bytes[i + 1] == 'K' && bytes[i + 2] == 3 && bytes[i + 3] == 4;
        const bool central = bytes[i] == 'P' && bytes[i + 1] == 'K' && bytes[i + 2] == 1 && bytes[i + 3] == 2;
        if (!local && !central) continue;
        // The unpacked size is a four-byte little-endian field at offset 22 of the local header
        // and 24 of the directory record. Both get 100, so the two agree with each other and only
        // the data contradicts them.
        const size_t at = i + (local ? 22 : 24);
        bytes[at] = 100;
        bytes[at + 1] = bytes[at + 2] = bytes[at + 3] = 0;
    }
    // The declared 100 bytes would pass a limit of 1000; the 5000 that really come out do not.
    ZipLimits limits("1000", "", "");
    auto lying = rt::ZipReader::openBytes(bytes);
    ASSERT_TRUE(lying);
    EXPECT_EQ(lying->entries()[0].size, 100u);
    auto report = rt::unzipTo(*lying, dir / "liar");
    // Whether the entry counts as refused or failed is left open. What matters is that no file is
    // reported or left on disk.
    EXPECT_TRUE(report.files.empty());
    EXPECT_FALSE(rt::fileExists(dir / "liar/liar.bin"));
}

namespace {

// Bytes of the files below `root`.
uint64_t bytesBelow(const std::string& root) {
    uint64_t n = 0;
    // If every entry was refused the folder may not exist, and the iterator below would throw on
    // it.
    if (!fs::exists(root)) return 0;
    for (auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) n += e.file_size();
    return n;
}

}  // namespace

// Small hostile archives: zero-filled entries of 1 MiB each (a few hundred
// bytes packed), many entries each under the entry floor, and archives
// unpacked with one storage budget. What reaches the folder stays within
// the ratio of what came, and within one budget for all the archives.
TEST(ZipLimitsTest, HostileArchivesStayWithinTheRatioAndOneBudget) {
    testsupport::TempDir dir;
    testsupport::TraceCapture cap;
    std::vector<Item> zeros, smalls;
    for (int i = 0; i < 8; ++i) zeros.push_back({"zero" + std::to_string(i) + ".bin", std::string(1 << 20, '\0')});
    // Each of these is below the 64 KiB from which an entry's own ratio is checked, so only a rule
    // over the whole archive can stop them.
    for (int i = 0; i < 40; ++i) smalls.push_back({"small" + std::to_string(i) + ".bin", std::string(60000, '\0')});
    buildZip(dir / "zeros.zip", zeros);
    buildZip(dir / "smalls.zip", smalls);
    struct Case {
        const char* archive;
        size_t files, rejected;
    };
    // 1 MiB of zeros packs about a thousand times: every entry is past the
    // ratio. 60,000 zeros pass alone; the archive's ratio (its first MiB
    // free) takes 17 of them.
    for (const Case& c : {Case{"zeros.zip", 0, 8}, Case{"smalls.zip", 17, 23}}) {
        SCOPED_TRACE(c.archive);
        const std::string out = dir / (std::string(c.archive) + ".out");
        auto report = rt::unzipTo(dir / c.archive, out);
        EXPECT_EQ(report.files.size(), c.files);
        EXPECT_EQ(report.rejected.size(), c.rejected);
        EXPECT_FALSE(report.ok());
        // 17 files make 1,020,000 bytes, just inside the free 1,048,576; an 18th would bring it to
        // 1,080,000. That leaves 23 of the 40 refused.
        EXPECT_LE(bytesBelow(out), uint64_t(1) << 20);
    }
    EXPECT_GE(cap.count("zip.maxRatio"), 2u);

    // Two archives of 2,000 bytes each that cannot be packed, one budget of
    // 3,000 bytes: the second one's entry is refused.
    ZipLimits limits("", "3000", "");
    buildZip(dir / "one.zip", {{"one.bin", noise(2000, 11)}});
    buildZip(dir / "two.zip", {{"two.bin", noise(2000, 12)}});
    // Made after the limit is set, and passed to both calls, so that what the first archive uses
    // is missing for the second: 3000 - 2000 leaves 1000.
    rt::UnpackBudget budget;
    EXPECT_TRUE(rt::unzipTo(dir / "one.zip", dir / "budget", {}, &budget).ok());
    EXPECT_EQ(budget.left(), 1000u);
    auto second = rt::unzipTo(dir / "two.zip", dir / "budget", {}, &budget);
    // The entry needs 2000 bytes and is refused whole; it is not cut to the 1000 that are left.
    EXPECT_EQ(second.rejected, std::vector<std::string>{"two.bin"});
    EXPECT_EQ(bytesBelow(dir / "budget"), 2000u);
    EXPECT_EQ(cap.count("zip.maxTotalBytes"), 1u);
    // With no budget passed in, the same archive is measured against the full 3000 again and fits.
    EXPECT_TRUE(rt::unzipTo(dir / "two.zip", dir / "alone").ok()) << "an archive alone has its own budget";
}
