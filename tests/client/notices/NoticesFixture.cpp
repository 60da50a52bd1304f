/*
 * Builds the shared state the notices tests run on and offers small helpers for making input and
 * reading results. SetUp fills the singleton facade with proxies, mediators and commands, and
 * keeps a pointer to each proxy and mediator, so a test can feed a reply through the socket and
 * then inspect the object it changed. Much of the state is process-wide (facade, sound system,
 * GameConst, ServerInfoUtils), which is why SetUp and TearDown both reset the client. The byte
 * helpers lay out integers and strings low byte first.
 */
#include "NoticesFixture.h"
#include "ChatBodies.h"
#include "ClientFixture.h"
#include "ConnectedSocket.h"

#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Social.h"
#include "GameLogic/GameConst/EventConst/Unhandled.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Session.h"
#include "GameLogic/Network/SendPacket.h"
#include "GameMvc/Command/GM/Net/GMMessageCmd.h"
#include "GameMvc/Command/LoginCommand/Net/R_TodayNoticeSwitchAddCmd.h"
#include "GameMvc/Command/LoginCommand/Net/S_TodayNoticeSwitchAddCmd.h"
#include "GameMvc/Command/R_InfoCmd.h"
#include "GameMvc/Command/R_LevelUpEffectCmd.h"
#include "GameMvc/Command/R_UpdateSelfInfoCmd.h"
#include "GameMvc/Command/TimerCommand/R_CDInitCmd.h"
#include "GameMvc/Command/TimerCommand/R_CDUpdataCmd.h"
#include "GameMvc/Command/TimerCommand/S_CDClearCmd.h"
#include "GameMvc/GameFacade.h"
#include "GameMvc/Proxy/SocketProxy.h"
#include "VO/GeneralVO.h"
#include "rt/core/Runtime.h"
#include "sdk/ServerInfoUtils.h"
#include "tool/SoundTool.h"
#include "tool/XmlConvertTool.h"

namespace notices {

// The client reset comes first, since everything below writes into global state that the reset
// would otherwise wipe.
void NoticesTest::SetUp() {
    testsupport::resetClient();
    // The backend's address is kept because soundsOpened later reads its call log.
    sound = &rt::SoundSystem::resetToNull();
    SoundTool::reset();
    SoundTool::setPlaySoundEffect(true);
    GameConst::initUrl("res/");
    XmlConvertTool::setResourceRoot(std::string(GAME_SOURCE_DIR) + "/res/");
    ServerInfoUtils::serverType = 1;
    ServerInfoUtils::urlParam.clear();

    auto& f = rt::Facade::getInstance();
    socket = testsupport::connectedSocket();

    // Assigning inside the argument makes the registered object and the fixture's member the same
    // instance; the registrations below repeat this.
    f.registerProxy(chat = std::make_shared<ChatProxy>());
    f.registerProxy(generals = std::make_shared<GeneralInfosProxy>());
    f.registerProxy(challenge = std::make_shared<ChallengeProxy>());
    f.registerProxy(grenade = std::make_shared<GrenadeProxy>());
    f.registerProxy(field = std::make_shared<FieldSceneProxy>());
    f.registerProxy(guide = std::make_shared<RecordingGuide>());
    f.registerMediator(city = std::make_shared<SceneStandIn>("CityMediator"));
    f.registerMediator(fieldScene = std::make_shared<SceneStandIn>("FieldMediator"));
    f.registerMediator(room = std::make_shared<FbSceneMediator>());
    f.registerMediator(animation = std::make_shared<RecordingAnimation>());
    f.registerMediator(compose = std::make_shared<RecordingCompose>());
    f.registerMediator(arena = std::make_shared<RecordingArena>());
    f.registerMediator(mine = std::make_shared<RecordingMine>());
    f.registerMediator(unlockBoard = std::make_shared<OpenSystemBoardMediator>());
    // Only the notifications named here are listed for the recorder, so a test that checks another
    // one must add its name.
    recorder = std::make_shared<Recorder>(std::vector<std::string>{
        EventConst::CHAT_CHANGE_MESSAGE.name, EventConst::SHOW_ALERT.name, EventConst::SYSTEM_MESSAGE_ADD.name,
        EventConst::MEMORYDEBUG.name, EventConst::SHOW_UI.name, EventConst::ACTIVITY_COUNT_CHANGE.name});
    f.registerMediator(recorder);

    f.registerCommand<R_LevelUpEffectCmd>(PacketConst::LEVEL_UP_EFFECT_R);
    f.registerCommand<R_UpdateSelfInfoCmd>(PacketConst::UPDATE_SELE_R);
    f.registerCommand<R_InfoCmd>(PacketConst::INFO_R);
    f.registerCommand<GMMessageCmd>(PacketConst::GM_SEND_MESSAGE_S);
    f.registerCommand<R_CDInitCmd>(PacketConst::CD_INIT_R);
    f.registerCommand<R_CDUpdataCmd>(PacketConst::CD_UPDATE_R);
    f.registerCommand<S_CDClearCmd>(PacketConst::CD_CLEAR_S);
    f.registerCommand<R_TodayNoticeSwitchAddCmd>(PacketConst::TODAY_NOTICE_SWITCH_ADD_R);
    f.registerCommand<S_TodayNoticeSwitchAddCmd>(PacketConst::TODAY_NOTICE_SWITCH_ADD_S);

    // GameConst holds a bare pointer while the fixture's shared_ptr owns the stage, so TearDown
    // must null it before the members are destroyed.
    stage = rt::make<rt::Stage>(800, 480);
    GameConst::stage = stage.get();
}

void NoticesTest::TearDown() {
    GameConst::stage = nullptr;
    testsupport::resetClient();
    SoundTool::reset();
    rt::SoundSystem::resetToNull();
}

std::shared_ptr<Role> NoticesTest::figure(int32_t id, const std::string& name, uint32_t lv) {
    auto record = std::make_shared<GeneralVO>();
    record->id = id;
    record->name = name;
    record->lv = lv;
    return Role::create("LF_1", record, false, "");
}

std::vector<std::string> NoticesTest::systemLines() const {
    return testsupport::chatBodies(chat->lines(ChatProxy::CHAT_SYSTEM));
}

// Advances the manual clock by 1 ms before counting, so each call moves time for timers too,
// despite being const. The leading folder and trailing extension make the match cover the whole
// file name: "hit" does not count "bighit.mp3".
int NoticesTest::soundsOpened(const std::string& name) const {
    rt::Runtime::get().advance(1);
    int n = 0;
    for (const auto& c : sound->calls())
        n += c.op == "open" && c.path.find("soundeffect/" + name + ".mp3") != std::string::npos;
    return n;
}

// Converting to unsigned first makes the shifts work on the plain bit pattern: 258 gives 02 01 00
// 00 and -1 gives four FF bytes.
std::vector<uint8_t> int32Bytes(int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    return {uint8_t(u), uint8_t(u >> 8), uint8_t(u >> 16), uint8_t(u >> 24)};
}

// The prefix counts bytes, not characters, and has 16 bits, so s must not exceed 65535 bytes. "ab"
// gives 02 00 61 62; an empty string gives just 00 00.
std::vector<uint8_t> textBytes(const std::string& s) {
    std::vector<uint8_t> out;
    out.reserve(2 + s.size());
    out.push_back(uint8_t(s.size()));
    out.push_back(uint8_t(s.size() >> 8));
    for (char c : s) out.push_back(uint8_t(c));
    return out;
}

}  // namespace notices
