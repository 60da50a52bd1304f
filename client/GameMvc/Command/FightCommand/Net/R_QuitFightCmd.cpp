#include "GameMvc/Command/FightCommand/Net/R_QuitFightCmd.h"

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Fight.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Scenes.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/EventModes.h"
#include "GameLogic/GameConst/GameConst.boards/Fight.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Items.h"
#include "GameLogic/GameConst/packet_ops/Rooms.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/challenge/ChallengeBoardMediator.h"
#include "GameMvc/Mediator/fight/AutoFightSceceManagerMediator.h"
#include "GameMvc/Mediator/fight/FightEnd.h"
#include "GameMvc/Mediator/fight/FightMediator.h"
#include "GameMvc/Mediator/main/RebirthCountMediator.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Mediator/newScene/FieldMediator.h"
#include "GameMvc/Mediator/newScene/FightEndScene.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Proxy/challenge/ChallengeProxy.h"
#include "GameMvc/Proxy/fight/AutoFightProxy.h"
#include "GameMvc/Proxy/fight/FightProxy.h"
#include "GameMvc/Proxy/mapGate/MapGateProxy.h"
#include "rt/core/Trace.h"

namespace {

rt::Facade& facade() { return rt::Facade::getInstance(); }

// The arena's reward message, shown once and emptied.
void floatOnce(std::string& message) {
    if (message.empty()) return;
    facade().send(EventConst::SYSTEM_MESSAGE_ADD, message);
    message.clear();
}

// Free revives left in a room of type 1 (the HUD's counter); none when
// the counter is not there.
int32_t freeRevives() {
    auto counter =
        std::dynamic_pointer_cast<RebirthCountMediator>(facade().retrieveMediator(RebirthCountMediator::NAME));
    return counter ? counter->rebirthCount : 0;
}

}  // namespace

void R_QuitFightCmd::read(RecvPacket& packet) {
    const int32_t endType = packet.readByte();
    auto fight = FightProxy::find();
    if (fight) fight->endType = endType;

    send(EventConst::HIDE_UI, std::string(FightMediator::NAME));
    send(EventConst::AUTO_FIGHT_BTN_ENABLED, true);
    send(EventConst::UNDERGOUNRD_AUTO_FIGHT_BTN_ENABLED, true);
    if (auto screen = FightMediator::find()) screen->removeAllFighter();

    if (auto arena = facade().mediator<ChallengeBoardMediator>(ChallengeBoardMediator::NAME);
        arena && arena->isStage()) {
        arena->setActionVisible(true);
        send(EventConst::CHALLENGE_RESULT_ACTION_TEXT_SHOW, endType);
        if (auto proxy = ChallengeProxy::find()) {
            floatOnce(proxy->rewardKoStr);
            floatOnce(proxy->rewardStr);
        }
    }
    sceneStep(endType);
}

void R_QuitFightCmd::sceneStep(int32_t endType) {
    const bool win = endType > 0, defeat = endType < 0;
    auto field = FightEnd::field();
    auto room = field ? nullptr : FightEnd::room();
    const int32_t roomType = room && room->roomVo ? room->roomVo->roomType : 0;
    auto counters = facade().mediator<AutoFightSceceManagerMediator>(AutoFightSceceManagerMediator::NAME);
    auto fight = FightProxy::find();

    if (field) {
        field->setFightResult(endType, true);
        field->setSceneInFight(false);
        if (defeat) {
            const auto gate = FightEnd::currentField();
            if (gate && FightEnd::autoFightGate(gate->diffcult)) send(EventConst::AUTO_FIGHT_MOVE_STOP);
            auto* calls = FightEnd::sceneOf(field, "the formation guide's check");
            if (calls && calls->failAgainFightCheck()) {
                field->setSceneInFight(true);
                return;
            }
        }
    }
    send(EventConst::SHOW_MAINUI);
    if (room) {
        room->setInFight(false);
        if (roomType == RoomVO::ARMT_MAZE && defeat) send(EventConst::UNDERGOUNRD_AUTO_FIGHT_STOP);
        if (roomType != NO_CLIP_ROOM) room->setFightResult(endType, true);
        if (roomType == RoomVO::LIFE_ISLAND) {
            UIConstWrapper map(&GameConst::LIFE_ISLAND_MAP_CONST);
            map.autoRemove = false;
            map.x = 0;
            map.y = 0;
            send(EventConst::SHOW_UI, map);
            if (win) {
                for (const char* board : {"ACCESSITEMMEIDATOR", "GeneralListInfoMediator"}) {
                    auto shown = facade().mediator<BaseUIMediator>(board);
                    if (shown && shown->isStage()) send(EventConst::ADD_TO_FRONT, shown->viewComponent());
                }
            }
            send(EventConst::CHALLENGE_RESULT_ACTION_TEXT_SHOW, endType);
        }
        if (roomType == CORPS_BOSS_ROOM) facade().sendNotification("CORPS_BOSS_CHANGEVIEW_VISIBLE", rt::NoteBody(true));
    }
    if (!field && !room) {
        if (auto city = FightEnd::city()) {
            city->setFightResult(endType, true);
            city->setSceneInFight(false);
        }
    }

    if (!defeat) {
        if (counters) counters->failCount = 0;
        if (field) {
            if (win && fight && fight->currentGate) {
                if (auto* calls = FightEnd::sceneOf(field, "removing the beaten group"))
                    calls->removeMonster(fight->currentGate->groupID);
            }
            send(EventConst::ALLOW_KEY_MOVE_ROLE, true);
        }
        if (!fight || !fight->isPass) facade().sendNotification(PacketConst::ITEM_FULL_R.name);
        if (counters) {
            if (win) {
                counters->dwarCount = 0;
            } else {
                ++counters->dwarCount;
                auto autoFight = AutoFightProxy::find();
                if (counters->dwarCount >= DRAWS_TO_LEAVE && autoFight && autoFight->isRun &&
                    roomType == RoomVO::ARMT_MAZE) {
                    send(EventConst::UNDERGOUNRD_AUTO_FIGHT_STOP);
                    facade().sendNotification(PacketConst::DB_EXIT_S.name);
                }
            }
        }
        return;
    }

    if (auto gates = facade().retrieve<MapGateProxy>(MapGateProxy::NAME); gates && gates->maxArea < 0) return;
    if (counters) counters->dwarCount = 0;
    if (field) {
        if (auto* calls = FightEnd::sceneOf(field, "the revive in place")) calls->rebirthHero();
        // The commander stands again: the arrow keys walk it as after a win
        // (the fight's start turned them off).
        send(EventConst::ALLOW_KEY_MOVE_ROLE, true);
    } else if (room) {
        if (counters) {
            ++counters->dieCount;
            ++counters->failCount;
        }
        auto* calls = FightEnd::sceneOf(room, "the revive at the start point");
        if (roomType == RoomVO::PVE_CROSS && freeRevives() <= 0) {
            if (calls) calls->myRoleDie();
            send(EventConst::GRAY);
            send(EventConst::SHOW_UI,
                 UIConstWrapper(&GameConst::FIGHT_FAIL_CONST, EventConst::FIGHT_FAILE_EXPLOIT_UPDATA));
        } else if (calls) {
            calls->rebirthHero();
        }
    }
}

GAME_COMMAND(R_QuitFightCmd)
