// Two games in one process, as when the server list makes a new Main after
// the first one ran: the reset of the game between them leaves nothing of
// the first behind, and keeps what is meant for the whole program.
#include "BootFixture.h"

#include <cstring>
#include <set>

#include "GameLogic/GameConst/PacketConst.h"
#include "GameMvc/Mediator/MainMediator.h"
#include "VO/ArgsInitVo.h"
#include "VO/LockTips.h"
#include "rt/platform/Platform.h"
#include "view/Alert.h"
#include "view/ToolTip/ToolTip.h"
#include "xmlUtils/ItemXmlUtil.h"

using namespace boottest;

namespace {

const std::string kRes = std::string(GAME_SOURCE_DIR) + "/res";

// "ARGS_INIT_R" right after the connection: chat interval 500, send-count
// op 1911, revive item 77, no holes, no activities, the first recharge
// award taken, anti-bot op 4000 every 3 s in no room type.
nlohmann::json argsInitScenario() {
    nlohmann::json body = nlohmann::json::array({{{"i16", 500}},
                                                 {{"i16", 1911}},
                                                 {{"i32", 77}},
                                                 {{"i32", 0}},
                                                 {{"i32", 1}},
                                                 {{"i32", 2}},
                                                 {{"i32", 0}},
                                                 {{"i32", 600}},
                                                 {{"bool", true}},
                                                 {{"i16", 4000}},
                                                 {{"i8", 3}},
                                                 {{"i8", 0}}});
    return {{"game", {{"on_connect", {{{"send", {{"op", 265}, {"body", body}}}}}}}}};
}

int alertsOn(const rt::DisplayObjectContainer& root) {
    int n = 0;
    for (const auto& child : root.children()) n += dynamic_cast<const Alert*>(child.get()) ? 1 : 0;
    return n;
}

class Restart : public BootFixture {
protected:
    // Waits until the game proper that boot() started has sent its login.
    void connectAndLogIn(const nettest::TestServer& server) {
        ASSERT_TRUE(waitFor(InitCmd::State::Connecting)) << InitCmd::stateName(InitCmd::state());
        ASSERT_TRUE(server.waitFrames(1)) << "the login never reached the game server";
    }
    nettest::TestServer secondGame;
};

}  // namespace

TEST_F(Restart, ASecondMainStartsCleanAfterTheGameIsReset) {
    // ---- the first game: booted, logged in, and used a little
    startServers(kRes, {}, argsInitScenario());
    boot();
    connectAndLogIn(game);
    ASSERT_TRUE(pumpUntil([] { return ArgsInitVo::instance().chatInterval == 500; }));
    EXPECT_EQ(PacketConst::SEND_COUNT, 1911u);
    EXPECT_EQ(GameConst::PROP_ID_REBIRTH, 77);
    const int firstRegistered = InitCmd::registered;
    const int firstSkipped = InitCmd::skipped;
    const auto firstSeq = game.frames().back()["seqIndex"].get<int>();
    Alert::notPointArr.push_back(3);  // the player switched a notice off
    ItemXmlUtil::initInfoCig();       // the item captions and the lock reasons
    ASSERT_FALSE(ItemXmlUtil::maijiaStr.empty());
    auto area = rt::make<rt::Sprite>();
    main->boardContainer->addChild(area);
    ToolTip::register_(*area, "first game");
    std::weak_ptr<rt::DisplayObject> firstTip = ToolTip::instance()->self();
    std::weak_ptr<rt::Mediator> firstLayers = GameFacade::getInstance().retrieveMediator(MainMediator::NAME);
    std::weak_ptr<rt::Proxy> firstSocket = GameFacade::getInstance().retrieveProxy(SocketProxy::NAME);
    ASSERT_FALSE(firstLayers.expired());
    ASSERT_FALSE(firstSocket.expired());

    // A start-up text changes on the device between the games: only a game
    // that read its tables again shows the new one.
    const std::string before = device + "/config/infocfgbefore.xml";
    std::string text = readFile(before);
    const std::string shipped = "正在连接服务器,请稍候...";
    ASSERT_NE(text.find(shipped), std::string::npos);
    text.replace(text.find(shipped), shipped.size(), "第二次连接");
    writeFile(before, text);

    // ---- the server list's second choice: another game server, the reset,
    // a new Main in place of the first
    game.stop();
    ASSERT_EQ(secondGame.start({{"game", nlohmann::json::object()}}), "");
    ServerInfoUtils::port = secondGame.port();
    GameFacade::reset(ClassScope::Game);
    std::weak_ptr<Main> firstMain = main;
    stage->removeChild(main);
    main.reset();
    EXPECT_TRUE(firstMain.expired()) << "something of the program still holds the first root";
    EXPECT_TRUE(firstLayers.expired()) << "the first layer manager outlived its facade";
    EXPECT_TRUE(firstSocket.expired()) << "the first connection proxy outlived its facade";
    EXPECT_TRUE(firstTip.expired()) << "the first tooltip outlived its root";
    EXPECT_EQ(GameConst::root, nullptr);
    EXPECT_EQ(InitCmd::state(), InitCmd::State::Idle);
    spy->texts.clear();
    boot();
    connectAndLogIn(secondGame);

    // ---- the second game: registered as the first, with nothing of it
    EXPECT_EQ(InitCmd::registered, firstRegistered);
    EXPECT_EQ(InitCmd::skipped, firstSkipped);
    EXPECT_EQ(GameConst::root, main.get());
    ASSERT_TRUE(ToolTip::instance());
    EXPECT_EQ(ToolTip::instance()->parent(), main.get());
    EXPECT_EQ(barSteps().back(), "第二次连接") << "the start-up texts were not read again";
    EXPECT_TRUE(Alert::notPointArr.empty());
    EXPECT_TRUE(ItemXmlUtil::maijiaStr.empty());
    EXPECT_TRUE(LockTips::FORGOING.empty());
    EXPECT_EQ(ArgsInitVo::instance().chatInterval, 0);
    EXPECT_EQ(PacketConst::SEND_COUNT, 0u);
    EXPECT_EQ(PacketConst::PREVENT_PLUG, 0u);
    EXPECT_EQ(GameConst::PROP_ID_REBIRTH, 0);
    // The device keys are heard once, by the second game.
    rt::Platform::get().deliverKeyDown(rt::Platform::KEY_BACK);
    EXPECT_TRUE(pumpUntil([&] { return alertsOn(*main) > 0; }, 5)) << "no quit question";
    testsupport::advanceClock(100);
    EXPECT_EQ(alertsOn(*main), 1);
    // What is meant for the program goes on: the chosen server and the
    // sequence counter of outgoing frames.
    EXPECT_EQ(ServerInfoUtils::port, secondGame.port());
    EXPECT_EQ(secondGame.frames().front()["seqIndex"].get<int>(), (firstSeq + 1) % 256);
    EXPECT_TRUE(secondGame.errors().empty());
}

TEST(ClassReset, EachScopeResetsItsOwnState) {
    GameFacade::reset(ClassScope::Program);
    std::set<std::string> registered;
    for (const char* const* name = ClassReset::registered(); *name; ++name) registered.insert(*name);
    for (const char* expected : {"Alert Game", "ConfigCache Game", "GameConst Game", "ToolTips Game",
                                 "BasePacket Program", "ServerInfoUtils Program", "GameConstLaunch Program"})
        EXPECT_EQ(registered.count(expected), 1u) << expected;

    Alert::notPointArr.push_back(1);
    PacketConst::SEND_COUNT = 9;
    BasePacket::spIndex = 5;
    ServerInfoUtils::ip = "10.0.0.1";
    GameConst::latestVersion = "2.0.0";
    GameFacade::getInstance().registerCommand<RecordingCommand>("SOME_NOTE");

    GameFacade::reset(ClassScope::Game);
    EXPECT_TRUE(Alert::notPointArr.empty());
    EXPECT_EQ(PacketConst::SEND_COUNT, 0u);
    EXPECT_FALSE(GameFacade::getInstance().hasCommand("SOME_NOTE"));
    EXPECT_TRUE(GameFacade::getInstance().hasCommand(EventConst::GAME_INIT)) << "a new facade binds the boot command";
    EXPECT_EQ(BasePacket::spIndex, 5);
    EXPECT_EQ(ServerInfoUtils::ip, "10.0.0.1");
    EXPECT_EQ(GameConst::latestVersion, "2.0.0");

    GameFacade::reset(ClassScope::Program);
    EXPECT_EQ(BasePacket::spIndex, 0);
    EXPECT_EQ(ServerInfoUtils::ip, "");
    EXPECT_EQ(GameConst::latestVersion, "1.1.0");
}
