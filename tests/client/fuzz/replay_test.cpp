// Replays the corpus of every fuzz target through its entry: the seeds and
// every reproducer a fuzzing run found (fuzz/corpus/<target>/). A finding
// that comes back shows here as a crash, a sanitizer report or an
// exception, with the file's name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "FuzzTarget.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> targetNames() {
    std::vector<std::string> names;
    for (const auto& t : fuzz::targets()) names.push_back(t.name);
    return names;
}

std::vector<fs::path> corpusOf(const std::string& name) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (auto& e : fs::directory_iterator(fs::path(GAME_FUZZ_CORPUS) / name, ec))
        if (e.is_regular_file()) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

class FuzzCorpus : public ::testing::TestWithParam<std::string> {};

TEST_P(FuzzCorpus, EveryFileRunsCleanly) {
    const fuzz::Target* target = nullptr;
    for (const auto& t : fuzz::targets())
        if (t.name == GetParam()) target = &t;
    ASSERT_NE(target, nullptr);
    const auto files = corpusOf(GetParam());
    ASSERT_FALSE(files.empty()) << "no seeds in fuzz/corpus/" << GetParam();
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        std::ifstream in(file, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NO_THROW(target->entry(bytes.data(), bytes.size()));
    }
    // Empty input is an input too.
    EXPECT_NO_THROW(target->entry(nullptr, 0));
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzCorpus, ::testing::ValuesIn(targetNames()),
                         [](const auto& info) { return info.param; });

TEST(FuzzTargets, EveryCorpusFolderBelongsToATarget) {
    std::set<std::string> names;
    for (const auto& n : targetNames()) names.insert(n);
    EXPECT_GE(names.size(), 10u);
    for (auto& e : fs::directory_iterator(GAME_FUZZ_CORPUS))
        EXPECT_TRUE(names.count(e.path().filename().string())) << e.path();
}

}  // namespace
