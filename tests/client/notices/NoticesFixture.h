#pragma once
// The session's small exchanges on one facade: the replies fed to the
// connection as server frames of their ops, the requests read back from the
// socket (unscrambled), the chat store, the player record, the cool-down
// owners, stand-ins of the screens the replies call that record those
// calls, and a recorder of the notifications they send. Manual clock,
// shipped texts, null sound.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ConnectedSocket.h"
#include "GameMvc/Mediator/OpenSystemBoardMediator.h"
#include "GameMvc/Mediator/challenge/ChallengeBoardMediator.h"
#include "GameMvc/Mediator/department/GrenadeMineMediator.h"
#include "GameMvc/Mediator/equipment/EquipmentComposeMediator.h"
#include "GameMvc/Mediator/newScene/MilitaryExploitAndExpAnimationMediator.h"
#include "GameMvc/Mediator/newScene/SceneRoles.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Proxy/Chat/ChatProxy.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/challenge/ChallengeProxy.h"
#include "GameMvc/Proxy/department/GrenadeProxy.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "GameMvc/Proxy/newScene/FieldSceneProxy.h"
#include "NetTestUtil.h"
#include "NoteRecorder.h"
#include "PacketBytes.h"
#include "rt/display/Stage.h"
#include "rt/mvc/Facade.h"
#include "rt/net/MemorySocket.h"
#include "rt/sound/Sound.h"
#include "view/newScene/Role.h"

namespace notices {

using Recorder = testsupport::NoteRecorder;

struct UpgradeCall {
    std::shared_ptr<Role> role;
    std::vector<LevelUpGainVO> records;
};
class RecordingAnimation : public MilitaryExploitAndExpAnimationMediator {
public:
    void showUpgradeBody(const std::shared_ptr<Role>& role, const std::vector<LevelUpGainVO>& records) override {
        calls.push_back({role, records});
    }
    void displayEffect(const std::string& html, int32_t generalId) override { texts.push_back({html, generalId}); }
    std::vector<UpgradeCall> calls;
    std::vector<std::pair<std::string, int32_t>> texts;
};
class RecordingCompose : public EquipmentComposeMediator {
public:
    void handleSelected() override { ++selected; }
    int selected = 0;
};
class RecordingArena : public ChallengeBoardMediator {
public:
    void updataChallengeCd() override { ++shown; }
    int shown = 0;
};
class RecordingMine : public GrenadeMineMediator {
public:
    void checkTimer() override { ++checked; }
    int checked = 0;
};
// A scene with a plain figure list under a scene's registered name (the
// city, the field): the replies find figures through SceneRoles only.
class SceneStandIn : public rt::Mediator, public SceneRoleList {
public:
    explicit SceneStandIn(const std::string& name) : rt::Mediator(name) {}
};
class RecordingGuide : public TaskGuideProxy {
public:
    void startStudyGuide(int32_t id) override { started.push_back(id); }
    std::vector<int32_t> started;
};

class NoticesTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Feeds the server's frame of `op` with this body to the connection.
    void reply(uint16_t op, const PacketBytes& body) { testsupport::feedReply(*socket, op, body); }
    using Frame = testsupport::WireFrame;
    // The frames the client wrote since the last call, unscrambled.
    std::vector<Frame> requests() { return testsupport::takeRequests(*socket); }
    // A figure of the general in a scene (a plain figure list or the room).
    template <class Scene>
    std::shared_ptr<Role> placeRole(Scene& scene, int32_t id, const std::string& name, uint32_t lv) {
        auto role = figure(id, name, lv);
        scene.addRole(role);
        return role;
    }
    static std::shared_ptr<Role> figure(int32_t id, const std::string& name, uint32_t lv);
    // The lines of the system channel.
    std::vector<std::string> systemLines() const;
    // Effect sounds opened, by name.
    int soundsOpened(const std::string& name) const;

    std::shared_ptr<rt::MemorySocket> socket;
    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<Recorder> recorder;
    std::shared_ptr<ChatProxy> chat;
    std::shared_ptr<GeneralInfosProxy> generals;
    std::shared_ptr<ChallengeProxy> challenge;
    std::shared_ptr<GrenadeProxy> grenade;
    std::shared_ptr<FieldSceneProxy> field;
    std::shared_ptr<RecordingGuide> guide;
    std::shared_ptr<SceneStandIn> city;
    std::shared_ptr<SceneStandIn> fieldScene;
    std::shared_ptr<FbSceneMediator> room;
    std::shared_ptr<RecordingAnimation> animation;
    std::shared_ptr<RecordingCompose> compose;
    std::shared_ptr<RecordingArena> arena;
    std::shared_ptr<RecordingMine> mine;
    std::shared_ptr<OpenSystemBoardMediator> unlockBoard;
    rt::NullSoundBackend* sound = nullptr;

private:
    nettest::PacketStateGuard guard_;
};

// A little-endian int32 as bytes.
std::vector<uint8_t> int32Bytes(int32_t v);
// A request text: unsigned 16-bit count and the bytes.
std::vector<uint8_t> textBytes(const std::string& s);

}  // namespace notices
