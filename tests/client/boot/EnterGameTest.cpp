// The login road end to end against the test server's scenarios: the demo
// account has a role, so the client logs in, builds the HUD's small form,
// enters with the role index, takes the snapshot and the pushed values; an
// account without a role asks for the role-creation board.
#include "BootFixture.h"
#include "ChatBodies.h"

#include <filesystem>
#include <fstream>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/GameConst.boards/Session.h"
#include "GameMvc/Command/DisplayCommand/ShowUICmd.h"
#include "GameMvc/Mediator/main/MainUIMediator.h"
#include "GameMvc/Proxy/Chat/ChatProxy.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/Vip/VipProxy.h"
#include "GameMvc/Proxy/login/LoginProxy.h"
#include "ScenarioFile.h"
#include "TraceCapture.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralVOPtr.h"
#include "VO/PlayerValues.h"
#include "rt/core/Trace.h"
#include "rt/text/TextField.h"
#include "view/Alert.h"
#include "view/AlertLayer.h"
#include "view/main/SelfInfoComponent.h"

using namespace boottest;

namespace {

const std::string kRes = std::string(GAME_SOURCE_DIR) + "/res";

nlohmann::json scenario(const std::string& name) { return testsupport::scenarioFile(name + ".json"); }

// The screens asked for and hidden, in order.
std::vector<std::string> screensAsked(const testsupport::NoteRecorder& spy) {
    std::vector<std::string> asked;
    for (const auto& n : spy.notes) {
        if (const auto* show = n.body(EventConst::SHOW_UI)) asked.push_back("SHOW_UI " + show->uiConst->constName);
        if (const auto* hide = n.body(EventConst::HIDE_UI)) asked.push_back("HIDE_UI " + *hide);
    }
    return asked;
}

class EnterGame : public BootFixture {
protected:
    void SetUp() override {
        BootFixture::SetUp();
        trace.restart();
    }
    template <class P>
    std::shared_ptr<P> proxy() {
        return rt::find<P>();
    }
    testsupport::TraceCapture trace;
};

TEST_F(EnterGame, TheDemoAccountEntersTheGameAndTakesThePushedValues) {
    startServers(kRes, {}, scenario("demo"));
    boot();
    auto generals = proxy<GeneralInfosProxy>();
    ASSERT_TRUE(generals);
    ASSERT_TRUE(pumpAdvancingUntil([&] { return valuesOf(*generals->selfGeneral()).physicalPower == 75; }, 60))
        << "the last pushed value never arrived; level " << coreOf(*generals->selfGeneral()).lv;

    const PlayerVO& self = *generals->selfGeneral();
    EXPECT_EQ(coreOf(self).name, "铁壁指挥官");
    EXPECT_EQ(coreOf(self).index, "1001");
    EXPECT_EQ(coreOf(self).index2, "r1001");
    EXPECT_EQ(coreOf(self).lv, 12u);
    EXPECT_EQ(coreOf(self).createId, 10101);
    EXPECT_EQ(valuesOf(self).gold, 1000);
    EXPECT_EQ(valuesOf(self).honour, 55);
    EXPECT_EQ(coreOf(self).vipLevel, 1);
    EXPECT_EQ(generals->sever, "华北一区");
    EXPECT_TRUE(proxy<LoginProxy>()->isEnterGame());
    EXPECT_EQ(proxy<VipProxy>()->expTotalTime, 1800) << "the session parameters came too";
    EXPECT_EQ(testsupport::chatBodies(proxy<ChatProxy>()->lines(ChatProxy::CHAT_SYSTEM)),
              (std::vector<std::string>{"获得金条:200", "获得荣誉:15"}));

    auto hud = rt::find<MainUIMediator>();
    ASSERT_TRUE(hud && hud->hasComponent());
    EXPECT_TRUE(hud->viewComponent()->visible());
    EXPECT_TRUE(hud->viewComponent()->stage()) << "the HUD's layer is on the stage";
    ASSERT_TRUE(hud->selfInfoComponent) << "the HUD is built from its skin";
    ASSERT_TRUE(hud->selfInfoComponent->data());
    EXPECT_EQ(coreOf(*hud->selfInfoComponent->data()).lv, 12u) << "the player panel shows the player";
    EXPECT_TRUE(trace.contains("R_EnterGameCmd: entered the game as 铁壁指挥官 level 12 on 华北一区"));

    // The server saw the login, then the enter request with the role index
    // (the city that follows asks once which guide to run, op 280, and
    // reports the commander's walks).
    auto frames = game.frames();
    ASSERT_GE(frames.size(), 2u);
    int guideRequests = 0;
    for (size_t i = 2; i < frames.size(); ++i) {
        if (frames[i]["op"] == 280) {
            ++guideRequests;
            continue;
        }
        EXPECT_EQ(frames[i]["op"], 1537) << "frame " << i;
    }
    EXPECT_EQ(guideRequests, 1) << "one guide request a run";
    EXPECT_EQ(frames[0]["op"], 1);
    EXPECT_EQ(frames[1]["op"], 2);
    EXPECT_EQ(frames[1]["body"],
              "04003130303"
              "1");  // text "1001"
    EXPECT_TRUE(game.errors().empty());
}

TEST_F(EnterGame, AnAccountWithoutARoleAsksForTheRoleCreationBoard) {
    startServers(kRes, {}, scenario("no-role"));
    boot();
    auto spy = std::make_shared<testsupport::NoteRecorder>(
        std::vector<std::string>{EventConst::SHOW_UI.name, EventConst::HIDE_UI.name}, "EnterGameScreenSpy");
    GameFacade::getInstance().registerMediator(spy);
    ASSERT_TRUE(pumpUntil([&] { return !screensAsked(*spy).empty(); }, 60));
    EXPECT_EQ(screensAsked(*spy), (std::vector<std::string>{"SHOW_UI CREATE_ROLE_CONST", "HIDE_UI LoginMediator"}));
    EXPECT_EQ(GameConst::CREATE_ROLE_CONST.desc.value_or(""), "正在加载创建角色界面...");
    EXPECT_FALSE(proxy<LoginProxy>()->isEnterGame());
    EXPECT_EQ(game.frames().size(), 1u) << "no enter request";
    EXPECT_TRUE(game.errors().empty());
}

// The HUD's library with its skin class nested 5000 deep: the skin reader
// refuses the class (skin.maxDepth), the HUD cannot be built and the entry
// request never goes, so the road ends in one alert with the client's own
// text instead of a wait at the start-up bar.
TEST_F(EnterGame, AHudSkinRefusedByALimitEndsInOneAlert) {
    const std::string root = tempFolder("res");
    std::filesystem::copy(kRes, root, std::filesystem::copy_options::recursive);
    const std::string lib = root + "/skins/mainUISwf.xml";
    std::string text = readFile(lib);
    const size_t at = text.find("class=\"MainUISkin\"");
    ASSERT_NE(at, std::string::npos);
    const size_t open = text.find('>', at) + 1;
    std::string deep;
    for (int i = 0; i < 5000; ++i) deep += "<sprite>";
    for (int i = 0; i < 5000; ++i) deep += "</sprite>";
    text.insert(open, deep);
    writeFile(lib, text);

    startServers(root, {}, scenario("demo"));
    boot();
    ASSERT_TRUE(pumpAdvancingUntil([] { return AlertLayer::last() != nullptr; }, 60)) << "no alert";
    EXPECT_EQ(AlertLayer::last()->descText()->text(), ShowUICmd::TEXT_SCREEN_REFUSED);
    // A while later: still one alert, no entry request, the bar gone.
    runClock(2000);
    int alerts = 0;
    for (const auto& child : main->children()) alerts += dynamic_cast<Alert*>(child.get()) ? 1 : 0;
    EXPECT_EQ(alerts, 1);
    EXPECT_TRUE(trace.contains("nests deeper than"));
    EXPECT_EQ(game.frames().size(), 1u) << "the login only";
    EXPECT_EQ(spy->texts.back(), "<hidden>");
}

}  // namespace
