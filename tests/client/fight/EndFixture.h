/*
 * Drives the end of a fight from server replies and lets a test see what came of it. A test first
 * makes a scene active with onField or inRoom, then calls quit or reward, which build a reply
 * packet and send it through the facade to the commands bound in SetUp. Results are read from the
 * scene's calls and state, from log and from socket. The helpers share the global facade, and
 * onField also uses the proxies made in SetUp, so SetUp must have run first.
 */
#pragma once
// The fight-end tests: the end, reward, revive and double-reward commands
// registered as the registry binds them, a field (or room) that takes the
// end's calls and records them, the field's state, a memory socket for the
// requests, and a recorder of the notifications the end sends.
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "ConnectedSocket.h"

#include "FightFixture.h"
#include "GameLogic/Network/BasePacket.h"
#include "GameLogic/Network/SendPacket.h"
#include "GameMvc/Command/FightCommand/Net/R_ChooseRewardByJobCmd.h"
#include "GameMvc/Command/FightCommand/Net/R_FightRewardCmd.h"
#include "GameMvc/Command/FightCommand/Net/R_QuitFightCmd.h"
#include "GameMvc/Command/FightCommand/Net/R_REBIRTH_HERE_Cmd.h"
#include "GameMvc/Command/FightCommand/Net/S_REBIRTH_HERE_Cmd.h"
#include "GameMvc/Command/FightCommand/ShowFightEndBoardOnFieldCmd.h"
#include "GameMvc/Command/FightCommand/UpdataExploitCmd.h"
#include "GameMvc/Mediator/fight/AutoFightSceceManagerMediator.h"
#include "GameMvc/Mediator/fight/FightFailBoardMediator.h"
#include "GameMvc/Mediator/fight/FightPassBoardMediator.h"
#include "GameMvc/Mediator/newScene/FieldMediator.h"
#include "GameMvc/Mediator/newScene/FightEndScene.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Proxy/SocketProxy.h"
#include "GameMvc/Proxy/fight/AutoFightProxy.h"
#include "GameMvc/Proxy/newScene/FieldSceneProxy.h"
#include "VO/GeneralVOPtr.h"
#include "rt/net/MemorySocket.h"

namespace fighttest {

// What the end asks of a scene, written down instead of run.
template <class Scene>
struct EndCalls : Scene {
    // One line per call in call order, such as "remove 42" for removeMonster(42), so a test can
    // check order as well as content.
    std::vector<std::string> calls;
    // Written by setMyRoleState and read back by myRoleState. Changes to it leave no line in
    // calls, so a test has to check it directly.
    int32_t state = 0;
    void removeMonster(int32_t groupId) override { calls.push_back("remove " + std::to_string(groupId)); }
    void rebirthHero() override { calls.push_back("rebirth"); }
    int32_t myRoleState() const override { return state; }
    void setMyRoleState(int32_t s) override { state = s; }
    void setRightBackState(int32_t s) override { calls.push_back("rightBack " + std::to_string(s)); }
};
// The using declaration makes setInScene public here, so that enterEndField can call it from
// outside the class.
struct EndField : EndCalls<FieldMediator> {
    using FieldMediator::setInScene;
};
using EndRoom = EndCalls<FbSceneMediator>;

using NoteLog = testsupport::NoteRecorder;

using testsupport::connectedSocket;

// An EndField made the active scene, on gate `id` of kind `kind`.
inline std::shared_ptr<EndField> enterEndField(FieldSceneProxy& fields, uint32_t id, int32_t kind) {
    auto field = std::make_shared<EndField>();
    field->setInScene(true);
    rt::Facade::getInstance().registerMediator(field);
    // A new FieldVO replaces the old one, so values set on the earlier currentField are lost; set
    // further ones after this call, as onField does with area.
    fields.currentField = std::make_shared<FieldVO>();
    fields.currentField->id = id;
    fields.currentField->diffcult = kind;
    return field;
}

// The bytes of the request `op` with the body `write` writes, sent as the
// request with sequence index `index`.
inline std::vector<uint8_t> requestBytes(uint32_t op, const std::function<void(SendPacket&)>& write, int index) {
    // spIndex is static and shared by all packets. It is set before the packet is built and put
    // back afterwards, so working out expected bytes does not shift the index of the requests
    // under test.
    const int saved = BasePacket::spIndex;
    BasePacket::spIndex = index;
    SendPacket p;
    write(p);
    auto bytes = nettest::bytes(*p.toByteArray(op));
    BasePacket::spIndex = saved;
    return bytes;
}

class EndFixture : public FightFixture {
protected:
    void SetUp() override {
        // Has to run first: the base resets runtime and facade, which would wipe out anything
        // registered before it.
        FightFixture::SetUp();
        auto& f = rt::Facade::getInstance();
        f.registerCommand<R_QuitFightCmd>(PacketConst::QUIT_FIGHT_R);
        f.registerCommand<R_FightRewardCmd>(PacketConst::FIGHT_REWARD_R);
        f.registerCommand<ShowFightEndBoardOnFieldCmd>(EventConst::SHOW_FIGHTENDONFIELD);
        f.registerCommand<R_REBIRTH_HERE_Cmd>(PacketConst::REBIRTH_HERE_R);
        f.registerCommand<S_REBIRTH_HERE_Cmd>(PacketConst::REBIRTH_HERE_S);
        f.registerCommand<R_ChooseRewardByJobCmd>(PacketConst::CHOOSE_REWARD_BY_JOB_R);
        f.registerCommand<UpdataExploitCmd>(EventConst::FIGHT_FAILE_EXPLOIT_UPDATA);
        counters = std::make_shared<AutoFightSceceManagerMediator>();
        autoFight = std::make_shared<AutoFightProxy>();
        fields = std::make_shared<FieldSceneProxy>();
        pass = std::make_shared<FightPassBoardMediator>();
        // SHOW_FIGHTENDONFIELD is both logged here and bound to a command above, so a test can see
        // the notification as well as its effect.
        log = std::make_shared<NoteLog>(std::vector<std::string>{
            "SHOW_UI", "HIDE_UI", "SHOW_MAINUI", "SHOW_MASK", "SHOW_FIGHTENDONFIELD", "ITEM_FULL_R",
            "ALLOW_KEY_MOVE_ROLE", "AUTO_FIGHT_MOVE_STOP", "GRAY", "UN_GRAY", "CHECK_GOTO_TOWN_ABLE_S",
            "FOLLOW_MOUSE_SYSTEM_MESSAGE_ADD", "UNDERGOUNRD_AUTO_FIGHT_STOP", "DB_EXIT_S", "OUT_FIELD",
            "FIGHT_GATE_AGAIN_S", "SHOW_ALERT", "HIDE_MASK"});
        f.registerMediator(counters);
        f.registerProxy(autoFight);
        f.registerProxy(fields);
        f.registerMediator(pass);
        f.registerMediator(log);
        socket = connectedSocket();
    }

    // The field of gate `id` and kind `kind` is the active scene.
    std::shared_ptr<EndField> onField(uint32_t id, int32_t kind = 1);
    // Makes a room of the given type the active scene. roomVo is filled before registration, so
    // the mediator is never registered without its room data.
    std::shared_ptr<EndRoom> inRoom(int32_t type) {
        auto room = std::make_shared<EndRoom>();
        room->setInScene(true);
        room->roomVo = std::make_shared<RoomVO>();
        room->roomVo->roomType = type;
        rt::Facade::getInstance().registerMediator(room);
        return room;
    }

    // Delivers a reply straight through the facade, without the socket. The name selects the
    // command and op goes into the frame, so the two must belong together.
    static void reply(const rt::Note<RecvPacketPtr>& name, uint16_t op, const std::vector<uint8_t>& body) {
        rt::Facade::getInstance().send(name, packet(op, body));
    }
    // The body is the single end type byte; a negative value keeps its bit pattern, so -1 is sent
    // as FF.
    static void quit(int8_t endType) { reply(PacketConst::QUIT_FIGHT_R, PacketConst::QUIT_FIGHT, {uint8_t(endType)}); }
    // Awards and (id, count) items, little-endian int32 each.
    static void reward(std::vector<int32_t> awards, std::vector<std::pair<int32_t, int32_t>> items = {}) {
        // The awards carry no count of their own, only the items do, so the caller must pass as
        // many awards as the reader expects. reward({5}, {{7, 2}}) gives the int32 values 5, 1, 7,
        // 2, which is 16 bytes; with no items the body ends in a count of 0.
        std::vector<uint8_t> body;
        auto put = [&](int32_t v) {
            // Lowest byte first. The cast to unsigned makes the shift plain for negative values:
            // -1 becomes four FF bytes.
            for (int i = 0; i < 4; ++i) body.push_back(uint8_t(uint32_t(v) >> (8 * i)));
        };
        for (int32_t a : awards) put(a);
        put(int32_t(items.size()));
        for (auto [id, count] : items) put(id), put(count);
        reply(PacketConst::FIGHT_REWARD_R, PacketConst::FIGHT_REWARD, body);
    }
    // Pumps after every 10 ms so that work due in one step runs before the next. Time is rounded
    // up to whole steps: advance(25) moves the clock 30 ms, and advance(0) does nothing.
    static void advance(double ms) {
        for (double t = 0; t < ms; t += 10) {
            rt::Runtime::get().advance(10);
            rt::Runtime::get().pump();
        }
    }

    std::shared_ptr<AutoFightSceceManagerMediator> counters;
    std::shared_ptr<AutoFightProxy> autoFight;
    std::shared_ptr<FieldSceneProxy> fields;
    std::shared_ptr<FightPassBoardMediator> pass;
    std::shared_ptr<NoteLog> log;
    std::shared_ptr<rt::MemorySocket> socket;
};

}  // namespace fighttest
