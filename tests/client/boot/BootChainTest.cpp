// The boot chain against the test server: the asset list and the downloads
// over HTTP, the loader list from the device folder, the connection and the
// login on the game port. Each case checks, in order, what the start-up bar
// showed, what the servers received and where the start-up ended.
#include "BootFixture.h"

#include "rt/codec/Digest.h"
#include "rt/text/TextField.h"
#include "sdk/AuthString.h"
#include "sdk/SdkBase.h"
#include "tool/DevicePlatform.h"
#include "view/Alert.h"
#include "xmlUtils/InfoXmlUtild.h"

using namespace boottest;

namespace {

std::vector<std::string> split(const std::string& text, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(sep, start);
        out.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return out;
        start = at + 1;
    }
}

std::vector<uint8_t> fromHex(const std::string& hex) {
    std::vector<uint8_t> out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(uint8_t(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

const std::string kRes = std::string(GAME_SOURCE_DIR) + "/res";
constexpr const char* kConnecting = "正在连接服务器,请稍候...";  // start-up text 5 as shipped

TEST_F(BootFixture, DownloadsLoadsTheListConnectsAndLogsIn) {
    startServers(kRes);
    SdkBase channel;  // a channel account, as the launcher leaves it
    channel.userInfo->serverId = "12";
    channel.userInfo->memberId = "session-7";
    GameConst::skd = &channel;
    boot();
    ASSERT_TRUE(waitFor(InitCmd::State::Connecting)) << InitCmd::stateName(InitCmd::state());
    ASSERT_TRUE(game.waitFrames(1)) << "the login never reached the game server";

    // What the bar showed, in order.
    const std::vector<std::string> entries = split(readFile(kRes + "/config/downConfig.txt"), '@');
    std::vector<std::string> steps = barSteps();
    ASSERT_GE(steps.size(), entries.size() + 3);
    EXPECT_EQ(steps.front(), InitCmd::TEXT_CHECKING);
    for (size_t i = 0; i < entries.size(); ++i) {
        char want[64];
        // The fraction first, as the loader works it out: the rounding of a
        // value on a half follows the order of the operations.
        std::snprintf(want, sizeof want, "正在加载文件:%.2f%%", double(i + 1) / double(entries.size()) * 100.0);
        EXPECT_EQ(steps[1 + i], want) << "file " << i + 1;
    }
    EXPECT_EQ(steps[1 + entries.size()], InitCmd::TEXT_LOADING_LIST);
    EXPECT_EQ(steps.back(), kConnecting);

    // What the resource server was asked for: the asset list with its cache
    // breaker, then every entry in list order; the loader list comes from
    // the device folder.
    auto requests = http.requests();
    ASSERT_EQ(requests.size(), entries.size() + 1);
    EXPECT_EQ(requests[0]["path"], "/1.1.0downConfig.txt");
    EXPECT_FALSE(requests[0]["query"].get<std::string>().empty());
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(requests[1 + i]["path"], "/" + entries[i]);
        EXPECT_EQ(requests[1 + i]["status"], 200);
    }

    // The game server saw the connection and the login: the server type,
    // then the auth string signed with the shared key.
    auto frames = game.frames();
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames[0]["op"], 1);
    EXPECT_TRUE(game.errors().empty()) << game.errors().front().dump();
    std::vector<uint8_t> body = fromHex(frames[0]["body"].get<std::string>());
    ASSERT_GE(body.size(), 3u);
    EXPECT_EQ(body[0], ServerInfoUtils::SERVER_TEVO);
    const size_t n = body[1] | (size_t(body[2]) << 8);
    ASSERT_EQ(body.size(), 3 + n);
    const std::string auth(body.begin() + 3, body.end());
    EXPECT_EQ(auth, ServerInfoUtils::urlParam);
    const size_t sign = auth.find("&sign=");
    ASSERT_EQ(auth.rfind("auth=", 0), 0u);
    ASSERT_NE(sign, std::string::npos);
    auto fields = rt::base64DecodeText(auth.substr(5, sign - 5));
    ASSERT_TRUE(fields);
    EXPECT_EQ(fields->rfind("fcm=1&sid=12&time=", 0), 0u) << *fields;
    EXPECT_NE(fields->find("&uid=session-7"), std::string::npos) << *fields;
    EXPECT_EQ(auth.substr(sign + 6), rt::md5Hex(*fields + AuthString::DEFAULT_SIGN_KEY));

    // Where it ended: connected, the resource root on the device, the
    // groups of type 2 pointed at it, no compression, no alert.
    auto socket = rt::find<SocketProxy>();
    ASSERT_TRUE(socket);
    EXPECT_TRUE(socket->isConnected());
    EXPECT_EQ(GameConst::RES_URL, rt::pathToFileUrl(device) + "/");
    EXPECT_EQ(rt::AssetQueue::get().findLoader("alertSwf")->url(), GameConst::RES_URL + "skins/alertSwf.xml");
    EXPECT_EQ(rt::AssetQueue::get().findLoader("mainUISwf")->url(), GameConst::RES_URL + "skins/mainUISwf.xml");
    EXPECT_FALSE(DataLoaderTool::isCompress);
    EXPECT_FALSE(AlertLayer::last());
    EXPECT_EQ(readFile(device + "/config/infocfgbefore.xml"), readFile(kRes + "/config/infocfgbefore.xml"));
}

TEST_F(BootFixture, AnAssetListThatCannotBeFetchedStopsWithTheNetworkText) {
    startServers(kRes, {"--fail", "/1.1.0downConfig.txt"});
    boot();
    ASSERT_TRUE(waitFor(InitCmd::State::Stopped)) << InitCmd::stateName(InitCmd::state());
    EXPECT_EQ(barSteps(), (std::vector<std::string>{InitCmd::TEXT_CHECKING, InitCmd::TEXT_NETWORK_ERROR}));
    EXPECT_EQ(http.paths(), std::vector<std::string>{"/1.1.0downConfig.txt"});
    EXPECT_TRUE(game.events("connect").empty()) << "nothing connects";
    EXPECT_EQ(rt::AssetQueue::get().find(InitCmd::LIST_NAME), nullptr) << "the loader list is never asked for";
}

TEST_F(BootFixture, EverythingAlreadyDownloadedGoesStraightToTheList) {
    const std::string listText = readFile(kRes + "/config/downConfig.txt");
    for (const std::string& entry : split(listText, '@')) {
        auto bytes = rt::readFileBytes(kRes + "/" + entry);
        ASSERT_TRUE(bytes) << entry;
        ASSERT_TRUE(rt::writeFileBytes(device + "/" + entry, *bytes));
    }
    writeFile(device + "/" + LoadServicesForMobile::PROGRESS_FILE, listText + "@");
    startServers(kRes);
    boot();
    ASSERT_TRUE(waitFor(InitCmd::State::Connecting)) << InitCmd::stateName(InitCmd::state());
    std::vector<std::string> steps = barSteps();
    ASSERT_GE(steps.size(), 3u);
    EXPECT_EQ(steps[0], InitCmd::TEXT_CHECKING);
    EXPECT_EQ(steps[1], InitCmd::TEXT_LOADING_LIST) << "no download step";
    EXPECT_EQ(steps.back(), kConnecting);
    EXPECT_EQ(http.paths(), std::vector<std::string>{"/1.1.0downConfig.txt"});
    ASSERT_TRUE(game.waitFrames(1));
}

// ---------------------------------------------------------------- the loader list

// A resource root of its own: the start-up texts and a loader list.
class LoaderListBoot : public BootFixture {
protected:
    void serve(const std::string& loaderList, InitCmd::State until = InitCmd::State::Connecting) {
        root = tempFolder("root");
        for (const char* f : {"config/infocfgbefore.xml", "config/infomobilecfg.xml"}) {
            writeFile(root + "/" + f, readFile(kRes + "/" + f));
        }
        writeFile(root + "/config/loaderlist.xml", loaderList);
        writeFile(root + "/config/downConfig.txt",
                  "config/infocfgbefore.xml@config/infomobilecfg.xml@config/loaderlist.xml");
        startServers(root);
        boot();
        ASSERT_TRUE(waitFor(until)) << InitCmd::stateName(InitCmd::state());
    }
    static std::string url(const std::string& loader) {
        auto l = rt::AssetQueue::get().findLoader(loader);
        return l ? l->url() : "<no loader " + loader + ">";
    }
    std::string root;
};

// A list the XML reader refuses (it nests past xml.maxDepth) ends the
// start-up in one alert that says so, not in a wait; the downloaded copy
// goes, so the next start fetches it again.
TEST_F(LoaderListBoot, AListRefusedByItsLimitsEndsInOneAlertAndIsFetchedAgainNextTime) {
    std::string deep;
    for (int i = 0; i < 300; ++i) deep += "<group name='g' type='2'>";
    for (int i = 0; i < 300; ++i) deep += "</group>";
    serve("<loaderlist>" + deep + "</loaderlist>", InitCmd::State::Stopped);
    EXPECT_EQ(barSteps().back(), InitCmd::TEXT_LIST_BROKEN);
    ASSERT_TRUE(pumpUntil([] { return AlertLayer::last() != nullptr; }));
    int alerts = 0;
    for (const auto& child : main->children()) alerts += dynamic_cast<Alert*>(child.get()) ? 1 : 0;
    EXPECT_EQ(alerts, 1);
    EXPECT_EQ(AlertLayer::last()->descText()->text(), InitCmd::TEXT_LIST_BROKEN);
    EXPECT_FALSE(rt::fileExists(device + "/config/loaderlist.xml"));
    EXPECT_NE(readFile(device + "/" + LoadServicesForMobile::PROGRESS_FILE).find("config/loaderlist.xml"),
              std::string::npos)
        << "still recorded: the missing file brings it back";
    EXPECT_TRUE(game.events("connect").empty()) << "nothing connects";
}

TEST_F(LoaderListBoot, GroupsOfTypeTwoAtAnyDepthExceptTaskLoadFromTheResourceRoot) {
    serve(R"(<loaderlist>
      <group name="base" type="2" prependURLs="http://elsewhere/">
        <skin name="a" url="skins/a.xml"/>
        <group name="inner" type="2"><skin name="b" url="skins/b.xml"/>
          <group name="deeper" type="2"><image name="c" url="img/c.png"/></group>
          <group name="task" type="2"><data name="d" url="task/d.txt"/></group>
        </group>
        <group name="plain" type="1" prependURLs="keep/"><sound name="e" url="e.mp3"/></group>
        <group type="2"><xml name="f" url="f.xml"/></group>
        <GROUP name="upper" type="2"><skin name="g" url="g.xml"/></GROUP>
        <group name="typed" type="x2"><skin name="h" url="h.xml"/></group>
      </group>
      <group name="task" type="2" prependURLs="t/"><skin name="i" url="i.xml"/></group>
    </loaderlist>)");
    const std::string res = GameConst::RES_URL;
    EXPECT_EQ(url("a"), res + "skins/a.xml") << "an existing prefix is replaced";
    EXPECT_EQ(url("b"), res + "skins/b.xml");
    EXPECT_EQ(url("c"), res + "img/c.png");
    EXPECT_EQ(url("d"), "task/d.txt") << "a group named task keeps its addresses at any depth";
    EXPECT_EQ(url("e"), "keep/e.mp3") << "other types keep theirs";
    EXPECT_EQ(url("f"), res + "f.xml") << "a group without a name is not task";
    EXPECT_EQ(url("g"), res + "g.xml") << "the element name is compared in lower case";
    EXPECT_EQ(url("h"), "h.xml") << "a type that is no number reads as 0";
    EXPECT_EQ(url("i"), "t/i.xml");
}

struct CompressCase {
    const char* what;
    const char* list;
    bool compressed;
};
// Test listings show the case by its description.
inline void PrintTo(const CompressCase& c, std::ostream* os) { *os << c.what; }

class CompressFlag : public LoaderListBoot, public ::testing::WithParamInterface<CompressCase> {};

TEST_P(CompressFlag, ComesOnlyFromTheFirstGroup) {
    serve(GetParam().list);
    EXPECT_EQ(DataLoaderTool::isCompress, GetParam().compressed) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CompressFlag,
    ::testing::Values(
        CompressCase{"first group", R"(<l><group name="a" isCompress="true"/><group name="b"/></l>)", true},
        CompressCase{"second group only", R"(<l><group name="a"/><group name="b" isCompress="true"/></l>)", false},
        CompressCase{"nested group only", R"(<l><group name="a"><group name="n" isCompress="true"/></group></l>)",
                     false},
        CompressCase{"upper case TRUE", R"(<l><group name="a" isCompress="TRUE"/></l>)", false},
        CompressCase{"after a loader element", R"(<l><skin name="s" url="s.xml"/><group isCompress="true"/></l>)",
                     true}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// ---------------------------------------------------------------- login parameter and where to connect

// A hosting page that answers the two calls of the boot command.
class PagePlatform : public DevicePlatform {
public:
    std::string info;     // the answer to "getInfo" (empty: the call fails)
    std::string address;  // the page's address (empty: the call fails)
    ScriptResult callPageScript(const std::string& function) override {
        const std::string& v = function == "getInfo"                         ? info
                               : function == "window.location.href.toString" ? address
                                                                             : "";
        if (v.empty()) return {false, "", "no such script"};
        return {true, v, ""};
    }
};

std::string hexOf(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

struct PageCase {
    const char* what;
    const char* address;              // "" : no hosting page at all
    int type;                         // server type after the boot
    std::vector<std::string> params;  // acceptable login parameters
};
// Test listings show the case by its description.
inline void PrintTo(const PageCase& c, std::ostream* os) { *os << c.what; }

class PageBoot : public BootFixture, public ::testing::WithParamInterface<PageCase> {
protected:
    void TearDown() override {
        DevicePlatform::install(nullptr);
        BootFixture::TearDown();
    }
};

TEST_P(PageBoot, TheHostingPageGivesServerAndLoginParameterElseTheDevicePathRuns) {
    const PageCase& c = GetParam();
    startServers(kRes);
    ServerInfoUtils::urlParam = "before";
    auto page = std::make_shared<PagePlatform>();
    if (*c.address) {
        // The page names the server: the game server's port, type 5.
        page->info = "[\"127.0.0.1\", \"" + std::to_string(game.port()) + "\", \"5\", \"false\"]";
        page->address = c.address;
        ServerInfoUtils::port = 1;  // replaced by the page's answer
    }
    DevicePlatform::install(page);
    boot();
    ASSERT_TRUE(waitFor(InitCmd::State::Connecting)) << c.what;
    ASSERT_TRUE(game.waitFrames(1)) << c.what;
    EXPECT_EQ(ServerInfoUtils::serverType, c.type) << c.what;
    EXPECT_NE(std::find(c.params.begin(), c.params.end(), ServerInfoUtils::urlParam), c.params.end())
        << c.what << ": " << ServerInfoUtils::urlParam;
    // On the wire: the server type as a byte, then the parameter as a text
    // (nothing at all for an empty one).
    const std::string& param = ServerInfoUtils::urlParam;
    std::string body = hexOf(std::string(1, char(c.type)));
    if (!param.empty()) body += hexOf(std::string{char(param.size() & 0xff), char(param.size() >> 8)}) + hexOf(param);
    EXPECT_EQ(game.frames()[0]["body"], body) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PageBoot,
    ::testing::Values(PageCase{"gm type negates and is dropped",
                               "http://host/play?Sid=7&GMServerType=1&a=b",
                               -5,
                               {"sid=7&a=b", "a=b&sid=7"}},
                      PageCase{"empty gm type changes nothing",
                               "http://host/play?gmservertype=&sid=7?tail",
                               5,
                               {"gmservertype=&sid=7"}},
                      PageCase{"no query keeps the parameter", "http://host/play", 5, {"before"}},
                      PageCase{"no page: the channel account (none here)", "", ServerInfoUtils::SERVER_TEVO, {""}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(BootFixture, TheDebugServerReplacesTheChosenOne) {
    startServers(kRes);
    ServerInfoUtils::IsDebugServer = true;
    ServerInfoUtils::debigip = "127.0.0.1";
    ServerInfoUtils::debigipport = game.port();
    ServerInfoUtils::port = 1;
    boot();
    ASSERT_TRUE(waitFor(InitCmd::State::Connecting));
    EXPECT_TRUE(game.waitFrames(1)) << "the login reached the debug server";
    ServerInfoUtils::IsDebugServer = false;
}

TEST_F(BootFixture, WithoutDownloadsTheListIsReadFromTheApplicationFolderAsItIs) {
    GameConst::isConverLoaderList = false;
    rt::Folders::setApplication(kRes);
    startServers(kRes);
    boot();
    ASSERT_TRUE(waitFor(InitCmd::State::Connecting)) << InitCmd::stateName(InitCmd::state());
    EXPECT_TRUE(http.paths().empty()) << "no asset list, no download";
    std::vector<std::string> steps = barSteps();
    ASSERT_GE(steps.size(), 2u);
    EXPECT_EQ(steps.front(), InitCmd::TEXT_LOADING_LIST);
    EXPECT_EQ(steps.back(), kConnecting);
    EXPECT_EQ(GameConst::RES_URL, "");
    EXPECT_EQ(rt::AssetQueue::get().findLoader("alertSwf")->url(), "skins/alertSwf.xml") << "no rewrite";
    EXPECT_TRUE(game.waitFrames(1));
}

// ---------------------------------------------------------------- the connection-lost alert

struct LostCase {
    const char* what;
    bool shipAlertLibrary;  // the asset list brings skins/alertSwf.xml
};
// Test listings show the case by its description.
inline void PrintTo(const LostCase& c, std::ostream* os) { *os << c.what; }

class ConnectionLost : public BootFixture, public ::testing::WithParamInterface<LostCase> {};

TEST_P(ConnectionLost, TheAlertShowsOverTheStartUpBarWithOrWithoutItsLibrary) {
    std::string root = tempFolder("root");
    std::string list;
    for (const std::string& entry : split(readFile(kRes + "/config/downConfig.txt"), '@')) {
        if (entry == "skins/alertSwf.xml" && !GetParam().shipAlertLibrary) continue;
        auto bytes = rt::readFileBytes(kRes + "/" + entry);
        ASSERT_TRUE(bytes && rt::writeFileBytes(root + "/" + entry, *bytes));
        list += (list.empty() ? "" : "@") + entry;
    }
    writeFile(root + "/config/downConfig.txt", list);
    // The server drops the connection as soon as the login arrives.
    startServers(root, {}, nlohmann::json::parse(R"({"game": {"on": [{"op": 1, "actions": [{"close": true}]}]}})"));
    boot();
    ASSERT_TRUE(pumpUntil([] { return AlertLayer::last() != nullptr; })) << GetParam().what;
    auto alert = AlertLayer::last();
    EXPECT_EQ(alert->parent(), main.get());
    EXPECT_EQ(main->getChildIndex(alert.get()), main->numChildren() - 1) << "above every layer and the bars";
    EXPECT_EQ(alert->descText()->text(), InfoXmlUtild::getBeforeClientInfo(7));
    EXPECT_EQ(InitCmd::state(), InitCmd::State::Connecting);
    auto lib = rt::AssetQueue::get().findLoader("alertSwf");
    ASSERT_TRUE(lib);
    EXPECT_EQ(lib->completed(), GetParam().shipAlertLibrary) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Cases, ConnectionLost,
                         ::testing::Values(LostCase{"shipped library", true}, LostCase{"library missing", false}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace
