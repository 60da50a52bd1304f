/*
 * Ends a live fight in two stages. The first stores the end type and does what does not depend on
 * the scene: it closes the screen, frees the auto-fight buttons and settles the arena board.
 * sceneStep then branches on the active scene and on the sign of the end type. It leans on
 * FightProxy for the pending reward and the beaten gate, and on the auto-fight mediator for
 * counters that live on from fight to fight. Its early returns carry meaning: a held defeat stops
 * before the HUD, and a win or draw stops before the revive.
 */
#include "GameMvc/Command/FightCommand/Net/R_QuitFightCmd.h"

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Corps.h"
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
#include "GameMvc/Mediator/newScene/CurrentScene.h"
#include "GameMvc/Mediator/newScene/FightEndScene.h"
#include "GameMvc/Proxy/challenge/ChallengeProxy.h"
#include "GameMvc/Proxy/fight/AutoFightProxy.h"
#include "GameMvc/Proxy/fight/FightProxy.h"
#include "GameMvc/Proxy/mapGate/MapGateProxy.h"
#include "VO/GeneralPlace.h"
#include "rt/core/Trace.h"

namespace {

rt::Facade& facade() { return rt::Facade::getInstance(); }

// The arena's reward message, shown once and emptied.
void floatOnce(std::string& message) {
    if (message.empty()) return;
    facade().send(EventConst::SYSTEM_MESSAGE_ADD, message);
    // The reference points at the proxy's own string, so clearing it here keeps the next fight's
    // end from floating the same message again.
    message.clear();
}

// Free revives left in a room of type 1 (the HUD's counter); none when
// the counter is not there.
int32_t freeRevives() {
    auto counter = rt::find<RebirthCountMediator>();
    return counter ? counter->rebirthCount : 0;
}

}  // namespace

void R_QuitFightCmd::read(RecvPacket& packet) {
    const int32_t endType = packet.readByte();
    auto fight = rt::find<FightProxy>();
    // Stored before the first message goes out, so whatever reacts to the messages below can read
    // this fight's result.
    if (fight) fight->endType = endType;

    send(EventConst::HIDE_UI, std::string(FightMediator::NAME));
    send(EventConst::AUTO_FIGHT_BTN_ENABLED, true);
    send(EventConst::UNDERGOUNRD_AUTO_FIGHT_BTN_ENABLED, true);
    if (auto screen = rt::find<FightMediator>()) screen->removeAllFighter();

    if (auto arena = rt::find<ChallengeBoardMediator>(); arena && arena->isStage()) {
        arena->setActionVisible(true);
        send(EventConst::CHALLENGE_RESULT_ACTION_TEXT_SHOW, endType);
        if (auto proxy = rt::find<ChallengeProxy>()) {
            floatOnce(proxy->rewardKoStr);
            floatOnce(proxy->rewardStr);
        }
    }
    sceneStep(endType);
}

void R_QuitFightCmd::sceneStep(int32_t endType) {
    // A draw sets neither flag. It takes the not-defeat path below, but removes no monsters and
    // counts as a draw.
    const bool win = endType > 0, defeat = endType < 0;
    auto scene = scenes::active();
    const bool field = scene && scene->is(CurrentScene::Kind::Field);
    const bool room = scene && scene->is(CurrentScene::Kind::Room);
    const RoomVO* roomVo = room ? scene->sceneRoom() : nullptr;
    // Stays 0 without room data, so the type comparisons below need no null test of their own.
    const int32_t roomType = roomVo ? roomVo->roomType : 0;
    auto counters = rt::find<AutoFightSceceManagerMediator>();
    auto fight = rt::find<FightProxy>();

    if (field) {
        scene->setFightResult(endType, true);
        scene->setSceneInFight(false);
        if (defeat) {
            const auto gate = FightEnd::currentField();
            if (gate && FightEnd::autoFightGate(gate->diffcult)) send(EventConst::AUTO_FIGHT_MOVE_STOP);
            auto* calls = FightEnd::endCalls(*scene, "the formation guide's check");
            if (calls && calls->failAgainFightCheck()) {
                // Takes back the flag cleared a few lines up, because the guide holds this defeat.
                // Returning here also skips the HUD, the draw counter's reset, the revive and the
                // arrow keys.
                scene->setSceneInFight(true);
                return;
            }
        }
    }
    send(EventConst::SHOW_MAINUI);
    if (room) {
        scene->setSceneInFight(false);
        if (roomType == RoomVO::ARMT_MAZE && defeat) send(EventConst::UNDERGOUNRD_AUTO_FIGHT_STOP);
        if (roomType != RoomVO::BOSS_DPS_GATE) scene->setFightResult(endType, true);
        if (roomType == RoomVO::LIFE_ISLAND) {
            UIConstWrapper map(&GameConst::LIFE_ISLAND_MAP_CONST);
            map.autoRemove = false;
            map.x = 0;
            map.y = 0;
            send(EventConst::SHOW_UI, map);
            if (win) {
                // The map was shown just before, so boards that are already open are lifted over
                // it again; a board that is not on stage is left alone.
                for (const char* board : {"ACCESSITEMMEIDATOR", "GeneralListInfoMediator"}) {
                    auto shown = rt::find<BaseUIMediator>(board);
                    if (shown && shown->isStage()) send(EventConst::ADD_TO_FRONT, shown->viewComponent());
                }
            }
            send(EventConst::CHALLENGE_RESULT_ACTION_TEXT_SHOW, endType);
        }
        if (roomType == RoomVO::CORPS_BASE) send(EventConst::CORPS_BOSS_CHANGEVIEW_VISIBLE, true);
    }
    if (scene && scene->is(CurrentScene::Kind::City)) {
        scene->setFightResult(endType, true);
        scene->setSceneInFight(false);
    }

    if (!defeat) {
        // A draw ends a run of defeats just as a win does.
        if (counters) counters->failCount = 0;
        if (field) {
            // Without a current gate there is no group id to remove, so the scene keeps its
            // monsters.
            if (win && fight && fight->currentGate) {
                if (auto* calls = FightEnd::endCalls(*scene, "removing the beaten group"))
                    calls->removeMonster(placeOf(*fight->currentGate).groupID);
            }
            send(EventConst::ALLOW_KEY_MOVE_ROLE, true);
        }
        // A missing FightProxy counts as no reward pending. With isPass set,
        // ShowFightEndBoardOnFieldCmd clears the flag and sends this message itself.
        if (!fight || !fight->isPass) sendWithoutBody(PacketConst::ITEM_FULL_R);
        if (counters) {
            if (win) {
                counters->dwarCount = 0;
            } else {
                // Draws are counted in every scene, but only a running auto-fight in the maze room
                // acts on them. The test is "at least 3", so a count that passed 3 elsewhere still
                // leaves the room on the next draw there.
                ++counters->dwarCount;
                auto autoFight = rt::find<AutoFightProxy>();
                if (counters->dwarCount >= DRAWS_TO_LEAVE && autoFight && autoFight->isRun &&
                    roomType == RoomVO::ARMT_MAZE) {
                    // The auto-fight is stopped before the exit request goes out.
                    send(EventConst::UNDERGOUNRD_AUTO_FIGHT_STOP);
                    send(PacketConst::DB_EXIT_S);
                }
            }
        }
        return;
    }

    // With a negative maxArea a defeat ends here: no revive, no defeat board and no change to the
    // counters. A missing proxy does not stop it.
    if (auto gates = rt::find<MapGateProxy>(); gates && gates->maxArea < 0) return;
    // A defeat breaks the run: draw, draw, defeat, draw leaves the count at 1.
    if (counters) counters->dwarCount = 0;
    if (field) {
        if (auto* calls = FightEnd::endCalls(*scene, "the revive in place")) calls->rebirthHero();
        // The commander stands again: the arrow keys walk it as after a win
        // (the fight's start turned them off).
        send(EventConst::ALLOW_KEY_MOVE_ROLE, true);
    } else if (room) {
        // Only room defeats are counted. failCount goes back to 0 on a win or draw, while dieCount
        // is not reset here: from 0, two defeats and a win give failCount 0 and dieCount 2.
        if (counters) {
            ++counters->dieCount;
            ++counters->failCount;
        }
        auto* calls = FightEnd::endCalls(*scene, "the revive at the start point");
        // A missing revive counter reads as 0, so the commander dies. The grey and the defeat
        // board do not depend on the scene's end calls being there.
        if (roomType == RoomVO::PVE_CROSS && freeRevives() <= 0) {
            if (calls) calls->myRoleDie();
            send(EventConst::GRAY);
            send(EventConst::SHOW_UI,
                 UIConstWrapper(&GameConst::FIGHT_FAIL_CONST, EventConst::FIGHT_FAILE_EXPLOIT_UPDATA));
        } else if (calls) {
            // Rooms of other types, and type 1 with a free revive left, come here.
            calls->rebirthHero();
        }
    }
}

GAME_COMMAND(R_QuitFightCmd)
