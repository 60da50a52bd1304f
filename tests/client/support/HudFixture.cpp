/*
 * Drives the client by hand from a reset process to a HUD in the city. The calls build on one
 * another: start puts the root on a stage, showHud builds the HUD, then enterGame and enterCity
 * change the view that now exists. Most steps are notifications sent through the facade, while
 * pushOpenLv builds raw packet bytes and hands them to the socket proxy. The recorder in `log` is
 * registered at the end of start, so it misses what the start itself sends.
 */
#include "HudFixture.h"
#include "ClientFixture.h"

#include <cstring>

#include "ActiveScene.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Activities.h"
#include "GameLogic/GameConst/EventConst/Corps.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Mall.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameLogic/GameConst/EventConst/Teams.h"
#include "GameLogic/GameConst/EventConst/Unhandled.h"
#include "GameLogic/GameConst/GameConst.boards/Hud.h"
#include "GameLogic/GameConst/packet_ops/Session.h"
#include "GameLogic/Network/RecvPacket.h"
#include "GameMvc/Command/InitCmd.h"
#include "GameMvc/GameFacade.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Proxy/SocketProxy.h"
#include "rt/assets/AssetQueue.h"
#include "rt/assets/SkinAssets.h"
#include "rt/core/Runtime.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/tween/Tween.h"
#include "tool/XmlConvertTool.h"
#include "view/ToolTip/ToolTips.h"
#include "view/loadBar/LoadBarRequest.h"
#include "view/main/HBox.h"
#include "view/main/SelfInfoComponent.h"

namespace hud {

std::string openString(const std::set<int>& open) {
    std::string s(60, '0');
    // The index is not checked, so it must lie in 0 to 59; {0, 3} gives "1001" followed by 56
    // zeros.
    for (int i : open) s[std::size_t(i)] = '1';
    return s;
}

}  // namespace hud

namespace testsupport {

namespace {

class RegisterManifest : public rt::Command {
public:
    void execute(const rt::Notification& n) override {
        const auto* root = n.bodyAs<std::shared_ptr<GameRoot>>();
        // bodyAs gives a pointer that is null when the body is not a GameRoot pointer, and the
        // manifest is then registered with a null root.
        InitCmd::registerManifest(root ? *root : nullptr);
    }
};

}  // namespace

HudFixture::HudFixture()
    : ClientFixture(
          {.addresses = ClientOptions::Addresses::Path, .libraries = {"itemEffectSwf", "mainUISwf", "movieSwf"}}) {}

void HudFixture::start(int width, int height) {
    // A test may call start again for another screen size after SetUp has run it; the earlier root
    // must go now, since putMainOnStage overwrites both pointers and TearDown would only see the
    // new pair.
    if (stage && main) stage->removeChild(main);
    ClientFixture::SetUp();
    // Has to sit between the two calls: the reset in SetUp would drop an earlier registration, and
    // adding the root to the stage sends GAME_INIT, which a later one would miss.
    GameFacade::getInstance().registerCommand<RegisterManifest>(EventConst::GAME_INIT);
    putMainOnStage(width, height);
    layers = rt::find<MainMediator>();
    ASSERT_TRUE(layers);
    log =
        recordNotes({PacketConst::ENTER_S, EventConst::SHOW_UI, EventConst::LOADBAR_VISIBLE, EventConst::TASK_BUST_SHOW,
                     EventConst::TASK_TRACE_SHOW_STATE, EventConst::GIRL_SHOW, EventConst::FREE_REBIRTH_COUNT_SHOW,
                     EventConst::UPDATA_ANTIADDICTION_STATE, EventConst::UPDATA_MAIN_MENU_ARMYGROUP_MSG,
                     EventConst::WONDERFUL_ACTIVITY_AWARD_EFFECT_UPDATA, EventConst::SET_OPEN_LV});
}

std::shared_ptr<MainUIMediator> HudFixture::hud() const { return rt::find<MainUIMediator>(); }

void HudFixture::showHud() {
    send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::MAINUI_CONST));
    // The clock runs 34 ms past the build delay, so the deferred build is over when the assertion
    // looks.
    advance(int64_t(MainUIMediator::BUILD_DELAY_MS) + 34);
    ASSERT_TRUE(hud() && hud()->built());
}

void HudFixture::enterGame(const std::string& openStr) {
    // The string is stored before the notification, so whatever reacts to SET_OPEN_LV already
    // reads the new value.
    guide()->openStr = openStr;
    send(EventConst::SET_OPEN_LV, true);
    hud()->viewComponent()->setVisible(true);
}

void HudFixture::enterCity() {
    auto city = std::make_shared<ActiveScene<CityMediator>>();
    // The old city goes first, so that the active one can take over its name.
    rt::Facade::getInstance().removeMediator(CityMediator::NAME);  // the registered, inactive city
    rt::Facade::getInstance().registerMediator(city);
    send(EventConst::SHOW_MAINUI);
    send(EventConst::MAIN_ACTIVITYALLBTN_VISIBLE, true);
    send(EventConst::FREE_REBIRTH_COUNT_SHOW, false);
    send(EventConst::LOADBAR_VISIBLE, false);
    auto h = hud();
    h->selfInfoComponent->setVisible(true);
    h->hbox->setVisible(true);
    h->promptList->setVisible(true);
    h->warBibleBtn1->setVisible(TaskGuideProxy::rowOpen(GameConst::OPEN_WAR_BIBLE));
}

void HudFixture::pushOpenLv(const std::string& openStr) {
    std::vector<uint8_t> frame(4 + 2 + 2 + openStr.size());
    // The length field leaves out its own four bytes: a string of 60 characters makes a frame of
    // 68 bytes with length 64.
    const uint32_t length = uint32_t(frame.size() - 4);
    for (int i = 0; i < 4; ++i) frame[i] = uint8_t(length >> (8 * i));
    // Low byte first: 279 is 0x0117, so the bytes are 0x17 and 0x01.
    frame[4] = 279 & 0xFF, frame[5] = 279 >> 8;
    frame[6] = uint8_t(openStr.size()), frame[7] = uint8_t(openStr.size() >> 8);
    std::memcpy(frame.data() + 8, openStr.data(), openStr.size());
    auto connection = rt::find<SocketProxy>();
    ASSERT_TRUE(connection);
    connection->dispatchPacket(std::make_shared<RecvPacket>(frame.data(), frame.size()));
}

}  // namespace testsupport
