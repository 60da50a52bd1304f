// The server list: the signed request, the reply's nested JSON, the button
// grid, a choice of a server, and the recent server in the store. The
// account service is a local file standing for its endpoint.
#include "LauncherFixture.h"
#include "rt/render/Png.h"
#include "rt/render/Renderer.h"
#include "sdk/AccountService.h"
#include "sdk/SdkBase.h"

namespace launcher {
namespace {

// Builds a reply as the service sends it: the list is dumped to text and that text is put in
// "data", so it is JSON inside a JSON string. An empty list gives {"data":"[]","status":1}.
std::string reply(const nlohmann::json& servers) {
    return nlohmann::json{{"status", 1}, {"data", servers.dump()}}.dump();
}

TEST(ServerListSign, IsTheDigestOfTheKeysDigestAndTheSecret) {
    EXPECT_EQ(AccountService::sign("abc", "def"), "35e3eeb76866c10bd34adcf2bc0a4f82");
    // Ties three constants together: changing the default key, secret or sign without the others
    // fails here.
    EXPECT_EQ(AccountService::sign(AccountService::DEFAULT_GAME_KEY, AccountService::DEFAULT_APP_SECRET),
              AccountService::DEFAULT_FIXED_SIGN);
    // The parameter's name really begins with a dot, and the sign is put in as given, not worked
    // out here.
    EXPECT_EQ(AccountService::serverListUrl("http://acc", "k1", "s1"),
              "http://acc/foreign/oauth/server.php?game_key=k1&.sign=s1");
}

// One row of the table: the reply's text, how many servers must come out of it, and whether an
// error text is expected. The two are independent: a reply can give servers and still be
// complained about.
struct ParseCase {
    const char* what;
    std::string text;
    size_t servers;
    bool complaint;
};
// GoogleTest finds this by the argument's type and uses it to print a row by its description when
// a case fails.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.what; }

class ServerListReply : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ServerListReply, NestedJsonOrNothing) {
    const ParseCase& c = GetParam();
    std::string error;
    auto servers = ServerListPanel::parseServerList(c.text, error);
    // No result and an empty list both count as 0 servers; the complaint checked next tells an
    // empty list from a broken reply.
    EXPECT_EQ(servers.value_or(std::vector<ServerVO>{}).size(), c.servers);
    EXPECT_EQ(!error.empty(), c.complaint) << error;
}

// A broken text or a wrong shape gives no servers at all, while a bad element is dropped alone: in
// "an element without a name" the second server survives, with a complaint. The cases are named by
// their index because test names may not hold the spaces of the descriptions.
INSTANTIATE_TEST_SUITE_P(
    Table, ServerListReply,
    ::testing::Values(
        ParseCase{"two servers",
                  reply({{{"serverNo", 1}, {"serverName", "a"}, {"url", "h|1"}},
                         {{"serverNo", 2}, {"serverName", "b"}, {"url", "h|2"}}}),
                  2, false},
        ParseCase{"empty list", reply(nlohmann::json::array()), 0, false},
        ParseCase{"not JSON", "<html>oops</html>", 0, true},
        ParseCase{"cut short", R"({"data":"[{\"serverNo\":1)", 0, true},
        ParseCase{"data not a text", R"({"data":[{"serverNo":1,"serverName":"a","url":"h|1"}]})", 0, true},
        ParseCase{"data not an array", R"({"data":"{\"serverNo\":1}"})", 0, true},
        ParseCase{"no data", R"({"status":0,"msg":"bad sign"})", 0, true},
        ParseCase{"an element without a name",
                  reply({{{"serverNo", 1}, {"url", "h|1"}}, {{"serverNo", 2}, {"serverName", "b"}, {"url", "h|2"}}}), 1,
                  true},
        ParseCase{"a number as text", reply({{{"serverNo", "1"}, {"serverName", "a"}, {"url", "h|1"}}}), 0, true},
        ParseCase{"an array of numbers", reply({1, 2}), 0, true}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(ServerListReplyFields, AddressAndPortFromTheUrl) {
    std::string error;
    // These urls are odd, but each server has its number and name, so all four are kept. Unknown
    // keys such as "extra" are ignored.
    auto servers = ServerListPanel::parseServerList(
        reply({{{"serverNo", 7}, {"serverName", "第七区"}, {"url", "10.1.2.3|6001"}, {"extra", true}},
               {{"serverNo", 8}, {"serverName", "b"}, {"url", "10.1.2.4"}},
               {{"serverNo", 9}, {"serverName", "c"}, {"url", "a|b|c"}},
               {{"serverNo", 10}, {"serverName", "d"}}}),
        error);
    ASSERT_TRUE(servers);
    ASSERT_EQ(servers->size(), 4u);
    EXPECT_EQ((*servers)[0], (ServerVO{7, "第七区", "10.1.2.3", 6001}));
    EXPECT_EQ((*servers)[1], (ServerVO{8, "b", "10.1.2.4", 0})) << "no \"|\": port 0";
    // With two bars the first part is still the address, but no port is taken.
    EXPECT_EQ((*servers)[2], (ServerVO{9, "c", "a", 0}));
    EXPECT_EQ((*servers)[3], (ServerVO{10, "d", "", 0}));
    // A missing url is no reason for a complaint, whereas a missing name is.
    EXPECT_TRUE(error.empty()) << error;
}

// Shows the real panel on a stage, with a file in place of the account service and numbered
// sprites in place of the game. A test writes a reply with serve, then calls showList, which
// returns when no request is pending.
class ServerList : public LauncherFixture {
protected:
    void SetUp() override {
        LauncherFixture::SetUp();
        stage = rt::make<rt::Stage>(1280, 720);
        launcherRoot = rt::make<rt::Sprite>();
        stage->addChild(launcherRoot);
        set(AccountService::HOST_SETTING, rt::pathToFileUrl(temp + "/accounts"));
        // The panel creates the game through this function. Here it makes an empty sprite and
        // counts it, so mains tells how many games a test has started.
        ServerListPanel::createMain = [this] {
            auto m = rt::make<rt::Sprite>();
            m->setName("game" + std::to_string(++mains));
            return std::static_pointer_cast<rt::DisplayObject>(m);
        };
        channel.userInfo->memberId = "session-1";
        // A bare pointer to a member of this fixture, which is why TearDown clears it before the
        // fixture is gone.
        GameConst::skd = &channel;
    }
    void TearDown() override {
        GameConst::skd = nullptr;
        LauncherFixture::TearDown();
    }
    void serve(const std::string& text) {
        // The host is a file address, so host plus request path leads to exactly this file. It is
        // read at the next showList, and a second call replaces the reply.
        ASSERT_TRUE(rt::writeTextFile(temp + "/accounts" + AccountService::SERVER_LIST_PATH, text));
    }
    ServerListPanel& showList() {
        auto& panel = ServerListPanel::instance();
        panel.show(*launcherRoot);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this function has
        // to return the panel.
        EXPECT_TRUE(BusyAnimationTool::instance().showing()) << "the spinner shows while the list is asked for";
        EXPECT_TRUE(pumpUntil([] { return HttpServiceTool::instance().pending() == 0; })) << trace.text();
        return panel;
    }
    static nlohmann::json servers(int n) {
        nlohmann::json list = nlohmann::json::array();
        for (int i = 1; i <= n; ++i)
            list.push_back({{"serverNo", i},
                            {"serverName", "测试服" + std::to_string(i)},
                            {"url", "10.0.0." + std::to_string(i) + "|" + std::to_string(6000 + i)}});
        return list;
    }
    std::vector<std::string> shownButtons(const ServerListPanel& panel) const {
        std::vector<std::string> out;
        // Buttons that are not visible are left out, so the result is what a player sees, with
        // positions cut to whole units.
        for (const auto& b : panel.buttons())
            if (shows(b.get()))
                out.push_back(textOf(b.get(), "sid_txt") + " " + textOf(b.get(), "sname_txt") + " @" +
                              std::to_string(int(b->x())) + "," + std::to_string(int(b->y())));
        return out;
    }

    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<rt::Sprite> launcherRoot;
    SdkBase channel;
    int mains = 0;
};

TEST_F(ServerList, ButtonsInTwoColumnsOnTheCentredScaledPanel) {
    serve(reply(servers(3)));
    auto& panel = showList();
    EXPECT_FALSE(BusyAnimationTool::instance().showing());
    EXPECT_TRUE(shows(&panel));
    EXPECT_EQ(panel.parent(), launcherRoot.get());
    // Columns are 240 apart and rows 70: the third button starts the second row, at 182 + 70 =
    // 252.
    EXPECT_EQ(shownButtons(panel),
              (std::vector<std::string>{"1区 测试服1 @34,182", "2区 测试服2 @274,182", "3区 测试服3 @34,252"}))
        << "an odd last one stands in the left column";
    EXPECT_EQ(panel.recentButton(), nullptr);
    // 1280 x 720: scale 1.5, an 853-unit stage; the launcher root is not scaled.
    EXPECT_DOUBLE_EQ(panel.scaleX(), 1.5);
    EXPECT_DOUBLE_EQ(launcherRoot->scaleX(), 1);
    const double w = panel.background()->width(), h = panel.background()->height();
    // The panel is centred in logical units, then multiplied by the scale, because its parent is
    // not scaled. A background 453 wide would give (853 - 453) / 2 * 1.5 = 300.
    EXPECT_DOUBLE_EQ(panel.x(), (853 - w) / 2 * 1.5);
    EXPECT_DOUBLE_EQ(panel.y(), (480 - h) / 2 * 1.5);

    // A picture for people.
    auto renderer = rt::createCairoRenderer();
    std::vector<uint32_t> pixels(size_t(stage->stageWidth()) * size_t(stage->stageHeight()));
    // The last value is the length of a row in bytes, four for each 32-bit pixel.
    rt::RenderTarget target{pixels.data(), stage->stageWidth(), stage->stageHeight(), stage->stageWidth() * 4};
    renderer->render(*stage, target);
    EXPECT_TRUE(rt::writePng(std::string(GAME_BINARY_DIR) + "/launcher-serverlist.png", target));
}

TEST_F(ServerList, ATapCopiesTheServerCreatesTheGameAndIsRememberedAsRecent) {
    serve(reply(servers(2)));
    auto& panel = showList();
    ASSERT_EQ(panel.buttons().size(), 2u);
    tap(*stage, *panel.buttons()[1]);
    EXPECT_EQ(ServerInfoUtils::ip, "10.0.0.2");
    EXPECT_EQ(ServerInfoUtils::port, 6002);
    // The channel gets the server's number as text.
    EXPECT_EQ(channel.userInfo->serverId, "2");
    EXPECT_EQ(channel.userInfo->serverName, "测试服2");
    ASSERT_EQ(mains, 1);
    EXPECT_EQ(panel.main()->parent(), launcherRoot.get());
    EXPECT_EQ(panel.parent(), nullptr) << "the panel hides";
    EXPECT_FALSE(panel.visible());
    ASSERT_TRUE(panel.getRecentLoginServer());
    EXPECT_EQ(*panel.getRecentLoginServer(), (ServerVO{2, "测试服2", "10.0.0.2", 6002}));

    // Shown again (a new channel login): the recent server above the list,
    // the buttons of the first reply gone; a new choice replaces the game.
    rt::LocalStore::closeAll();
    // The stores were just closed, so the manager has to open its own again; the recent server
    // then comes from the file and not from memory.
    LocalManager::instance().reopen();
    // Keeps the first game alive after it is replaced, so that its parent can still be checked.
    auto first = panel.main();
    showList();
    ASSERT_NE(panel.recentButton(), nullptr);
    EXPECT_TRUE(shows(panel.recentButton().get()));
    EXPECT_EQ(textOf(panel.recentButton().get(), "sid_txt"), "2区");
    EXPECT_EQ(panel.recentButton()->x(), 34);
    // One row above the first row of the list: 182 - 70 = 112.
    EXPECT_EQ(panel.recentButton()->y(), 112);
    // Two and not four: the new reply replaces the old buttons, and the recent one is not counted
    // among them.
    EXPECT_EQ(panel.buttons().size(), 2u);
    tap(*stage, *panel.recentButton());
    EXPECT_EQ(mains, 2);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(panel.main()->parent(), launcherRoot.get());
}

TEST_F(ServerList, ABadReplyOrAFailedRequestLeavesOnlyTheBackground) {
    // The same panel takes all three replies in turn, so anything left over from one would show in
    // the child count of the next.
    for (const std::string& text : {std::string("not json at all"), reply(nlohmann::json::array()),
                                    std::string(R"({"data":"[{\"serverNo\":")")}) {
        serve(text);
        // Cleared for each reply, so the count below belongs to this one alone.
        trace.clear();
        auto& panel = showList();
        EXPECT_TRUE(shows(panel.background().get())) << text;
        EXPECT_TRUE(panel.buttons().empty()) << text;
        EXPECT_EQ(panel.numChildren(), 1) << "the background alone: " << text;
        EXPECT_FALSE(BusyAnimationTool::instance().showing());
        // The expected count follows from the text: the first reply contains "json" and the cut
        // one "serverNo", so each is complained about once. The empty list contains neither and is
        // a valid reply, so it gives 0.
        EXPECT_EQ(trace.count("not as expected"),
                  text.find("serverNo") != std::string::npos || text.find("json") != std::string::npos ? 1 : 0)
            << trace.text();
    }
    // With the file gone the request itself fails, which is reported with a different text than a
    // reply that cannot be read.
    std::filesystem::remove_all(temp + "/accounts");
    trace.clear();
    auto& panel = showList();
    EXPECT_TRUE(panel.buttons().empty());
    EXPECT_EQ(trace.count(ServerListPanel::TEXT_REQUEST_ERROR), 1u) << trace.text();
    EXPECT_EQ(mains, 0);
}

TEST_F(ServerList, AnAutomaticChoiceActsAsATap) {
    serve(reply(servers(3)));
    // Set before the list is asked for, and carried out when the list arrives. No button is tapped
    // here, yet one game is started with the port of server 3.
    ServerListPanel::instance().setAutoChoice(3);
    showList();
    EXPECT_EQ(mains, 1);
    EXPECT_EQ(ServerInfoUtils::port, 6003);
}

}  // namespace
}  // namespace launcher
