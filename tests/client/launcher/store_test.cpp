// The game's store "ostrevin2": values survive a restart, a missing key
// answers nothing, a damaged store file starts empty and is kept aside, and
// the recent server replaces the whole store.
#include "LauncherFixture.h"

namespace launcher {
namespace {

using Store = LauncherFixture;

// Exercises the saved store through a simulated restart: closeAll() lets go of the open stores and
// reopen() makes the manager take its store up again, so what a test reads afterwards comes from
// the file and not from memory. The same manager object lives on, which is why references to it
// stay good across a restart. The recent server is written and read through the server list panel
// on top of this store.
void restart() {
    rt::LocalStore::closeAll();
    LocalManager::instance().reopen();
}

TEST_F(Store, ValuesSurviveARestart) {
    auto& store = LocalManager::instance();
    EXPECT_EQ(store.getValue("never"), std::nullopt);
    store.save("a", 1);
    store.save("b", nlohmann::json{{"x", "文字"}, {"y", {1, 2}}});
    EXPECT_GT(store.size(), 0u);
    restart();
    ASSERT_TRUE(store.getValue("a"));
    EXPECT_EQ(*store.getValue("a"), 1);
    EXPECT_EQ(*store.getValue("b"), (nlohmann::json{{"x", "文字"}, {"y", {1, 2}}}));
    EXPECT_EQ(store.getData().size(), 2u);
    // At least one write for each of the two saves.
    EXPECT_GE(trace.count("LocalManager: the store is written"), 2);
    store.clear();
    restart();
    EXPECT_EQ(store.getValue("a"), std::nullopt);
    EXPECT_TRUE(store.getData().empty());
}

TEST_F(Store, ADamagedFileStartsEmptyAndIsKeptAside) {
    auto& store = LocalManager::instance();
    store.save("a", 1);
    const std::string file = rt::LocalStore::open(LocalManager::STORE_NAME)->filePath();
    // JSON cut off in the middle of a key, as an interrupted write would leave it.
    ASSERT_TRUE(rt::writeTextFile(file, "{\"a\": 1, \"recentLo"));
    restart();
    EXPECT_EQ(store.getValue("a"), std::nullopt);
    EXPECT_TRUE(rt::fileExists(file + ".corrupt"));
    EXPECT_EQ(ServerListPanel::instance().getRecentLoginServer(), std::nullopt);
    store.save("a", 2);
    restart();
    EXPECT_EQ(*store.getValue("a"), 2) << "the store works again";
}

TEST_F(Store, TheRecentServerIsTheOnlyEntryAndMustBeWhole) {
    auto& store = LocalManager::instance();
    // Saved first, to show that storing the recent server drops it.
    store.save("other", true);
    const ServerVO vo{12, "第十二区", "10.0.0.12", 6012};
    ServerListPanel::instance().saveRecentLoginServer(vo);
    restart();
    EXPECT_EQ(store.getValue("other"), std::nullopt);
    ASSERT_TRUE(ServerListPanel::instance().getRecentLoginServer());
    EXPECT_EQ(*ServerListPanel::instance().getRecentLoginServer(), vo);
    // Each entry breaks one rule: the port is missing, the id is text instead of a number, the
    // value is not an object.
    for (const nlohmann::json& partial :
         {nlohmann::json{{"id", 1}, {"name", "a"}, {"ip", "h"}},
          nlohmann::json{{"id", "1"}, {"name", "a"}, {"ip", "h"}, {"port", 1}}, nlohmann::json("text")}) {
        store.save(LocalManager::RECENT_LOGIN, partial);
        EXPECT_EQ(ServerListPanel::instance().getRecentLoginServer(), std::nullopt) << partial.dump();
    }
}

}  // namespace
}  // namespace launcher
