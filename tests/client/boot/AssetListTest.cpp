// The shipped asset list names every file of the resource root that the
// client reads (configuration tables, skin libraries and what they use),
// each once, and nothing that is not there: a run against the local test
// server downloads exactly these into the device folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "rt/io/Files.h"
#include "tool/loader/LoadServicesForMobile.h"

namespace {

TEST(AssetList, NamesEveryShippedResourceOnce) {
    namespace fs = std::filesystem;
    const fs::path res = fs::path(GAME_SOURCE_DIR) / "res";
    auto text = rt::readTextFile((res / "config/downConfig.txt").string());
    ASSERT_TRUE(text);
    ASSERT_FALSE(text->empty());
    EXPECT_NE(text->back(), '@') << "a final @ would hand an empty entry to the downloader";

    std::multiset<std::string> listed;
    size_t start = 0;
    for (;;) {
        size_t at = text->find('@', start);
        listed.insert(text->substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    std::set<std::string> shipped;
    // Music and the launcher's splash pictures ship in the application's own
    // folder and are never downloaded.
    for (const char* folder : {"config", "skins", "assets"}) {
        for (const auto& e : fs::recursive_directory_iterator(res / folder)) {
            if (!e.is_regular_file()) continue;
            std::string rel = fs::relative(e.path(), res).generic_string();
            if (rel != "config/downConfig.txt" && rel.rfind("assets/sound/music/", 0) != 0 &&
                rel.rfind("assets/logo/", 0) != 0)
                shipped.insert(rel);
        }
    }
    std::string missing, stale, twice;
    for (const auto& f : shipped)
        if (!listed.count(f)) missing += "@" + f;
    for (const auto& f : listed) {
        if (!shipped.count(f)) stale += " " + f;
        if (listed.count(f) > 1 && twice.find(f) == std::string::npos) twice += " " + f;
    }
    EXPECT_TRUE(missing.empty()) << "append to res/config/downConfig.txt: " << missing;
    EXPECT_TRUE(stale.empty()) << "listed but not shipped:" << stale;
    EXPECT_TRUE(twice.empty()) << "listed twice:" << twice;

    // The download saves ".png" as ".p" and ".jpg" as ".j": a shipped file
    // under a long name would land in the device folder under another one
    // than the skins and tables name.
    std::string renamed;
    for (const auto& f : listed)
        if (LoadServicesForMobile::savedName(f) != f) renamed += " " + f;
    EXPECT_TRUE(renamed.empty()) << "saved under another name by the download:" << renamed;
}

}  // namespace
