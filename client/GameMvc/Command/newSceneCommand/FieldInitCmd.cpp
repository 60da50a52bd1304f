/*
 * Takes the player into a field. run reads the current gate and hands SceneBackgroundWait the
 * picture's loader with two callbacks: leaveForField clears the city and the room, buildField
 * fills the field scene and then sets the surrounding interface through notifications. Whether
 * auto walking starts is decided partly in run and partly in buildField, depending on the gate,
 * the first-fight flag and whether the picture was already loaded.
 */
#include "GameMvc/Command/newSceneCommand/FieldInitCmd.h"

#include <algorithm>
#include <cstdlib>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Activities.h"
#include "GameLogic/GameConst/EventConst/Equipment.h"
#include "GameLogic/GameConst/EventConst/Fight.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Mall.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameLogic/GameConst/EventConst/Unhandled.h"
#include "GameLogic/GameConst/EventConst/WorldMap.h"
#include "GameLogic/GameConst/packet_ops/Hud.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Command/newSceneCommand/Net/R_SceneAddHeroCmd.h"
#include "GameMvc/Command/newSceneCommand/Net/SceneBackgroundWait.h"
#include "GameMvc/Command/newSceneCommand/Net/SceneBuildSteps.h"
#include "GameMvc/Mediator/movie/MovieActionMediator.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Mediator/newScene/FieldMediator.h"
#include "GameMvc/Mediator/newScene/Scenes.h"
#include "GameMvc/Proxy/fight/AutoFightProxy.h"
#include "GameMvc/Proxy/fight/FightProxy.h"
#include "GameMvc/Proxy/login/LoginProxy.h"
#include "GameMvc/Proxy/newScene/FieldSceneProxy.h"
#include "rt/assets/AssetLoader.h"
#include "rt/core/Timers.h"
#include "rt/core/Trace.h"
#include "tool/SceneTool.h"
#include "tool/SoundTool.h"
#include "view/loadBar/LoadBarRequest.h"
#include "xmlUtils/GameConfigUtild.h"

namespace {

// Kinds 1, 2, 3 and 5 count as fighting; 4, 0 and other values do not.
bool fightingKind(int32_t diffcult) { return diffcult == 1 || diffcult == 2 || diffcult == 3 || diffcult == 5; }

}  // namespace

// Outside a first fight a fighting gate gives true without looking at the list. In a first fight
// the list holds the exceptions, compared as text: gate 12 of kind 3 gives false if "12" is listed
// and true if it is not.
bool FieldInitCmd::autoWalkAtEntry(const FieldVO& gate, bool isFirstFight) {
    if (!fightingKind(gate.diffcult)) return false;
    if (!isFirstFight) return true;
    const auto& listed = GameConfigUtild::notFirstGateAutoFight();
    return std::none_of(listed.begin(), listed.end(),
                        [&](const std::string& entry) { return entry == std::to_string(gate.id); });
}

void FieldInitCmd::run() {
    auto proxy = rt::find<FieldSceneProxy>();
    // This pointer is captured by value in the build callback, so a build that runs later still
    // uses the gate read here, even if currentField points elsewhere by then.
    FieldVOPtr gate = proxy ? proxy->currentField : nullptr;
    if (!gate) {
        rt::trace("FieldInitCmd: no current field; nothing is built");
        return;
    }
    auto loader = SceneTool::instance().getSceneImgLoader(SceneTool::FIELD_SCENE, gate->img);
    SceneBackgroundWait::Request wait;
    wait.loader = loader;
    wait.descID = LOAD_BAR_TEXT;
    wait.screenReady = [] {
        auto scene = scenes::field();
        return scene && scene->hasComponent();
    };
    // Must be read before buildOrWait: once the build runs the loader may have finished, and the
    // flag could no longer tell a picture that was waited for from one that was ready.
    const bool waited = !loader->completed();
    wait.leave = [] { leaveForField(); };
    wait.build = [gate, waited] { buildField(gate, waited); };
    wait.what = "gate " + std::to_string(gate->id);
    SceneBackgroundWait::buildOrWait(std::move(wait));
    // Decided from the gate and the proxy alone; it does not ask whether the build has already
    // run.
    if (autoWalkAtEntry(*gate, proxy->isFirstFight)) send(EventConst::AUTO_FIGHT_MOVE_START);
}

void FieldInitCmd::leaveForField() {
    R_SceneAddHeroCmd::clearTimer();
    if (auto city = scenes::city()) city->clear();
    scenebuild::clearRoom(false);
}

void FieldInitCmd::buildField(const FieldVOPtr& gate, bool pictureWaited) {
    auto& f = rt::Facade::getInstance();
    // Comes before the scene test, so the gate's music starts even when no FieldMediator is
    // registered.
    SoundTool::playMusic(gate->musicUrl);
    auto scene = scenes::field();
    if (!scene) {
        rt::trace("FieldInitCmd: no FieldMediator; the field is not built");
        // This early exit has to hide the load bar itself, since the call further down is not
        // reached.
        f.send(EventConst::LOADBAR_VISIBLE, false);
        return;
    }
    scene->setBG(SceneTool::instance().addsceneImgToBg(SceneTool::FIELD_SCENE, gate->img));
    scene->setFieldVo(gate);
    scene->createTreasure();
    // The state is 0 without an area, 1 for kind 2, and 2 for kinds 1, 3 and 5. A gate with an
    // area but another kind, such as 4, leaves the state as it was.
    if (gate->area > 0) {
        if (gate->diffcult == 2) {
            scene->setRightBackState(1);
        } else if (gate->diffcult == 1 || gate->diffcult == 3 || gate->diffcult == 5) {
            scene->setRightBackState(2);
            auto autoFight = rt::find<AutoFightProxy>();
            // Sent from here only if auto fight is running and the picture was still loading when
            // run asked for it. With a finished picture, run's own test alone decides about this
            // note.
            if (autoFight && autoFight->isRun && pictureWaited) f.send(EventConst::AUTO_FIGHT_MOVE_START);
        }
    } else {
        scene->setRightBackState(0);
    }
    if (auto fights = rt::find<FightProxy>()) scene->initHalo(fights->formationArr);
    f.send(EventConst::ALLOW_KEY_MOVE_ROLE, true);
    scene->initMonster(gate->monsters);
    scene->setSortRole(true);
    scene->quickOverAutoFight = false;
    scene->setSceneName(gate->name);
    scenebuild::createNpcs(*scene, gate->npcId, int32_t(gate->id));
    // Hidden only now, after the background, monsters and NPCs have been handed to the scene, so
    // the bar covers the building.
    f.send(EventConst::LOADBAR_VISIBLE, false);
    if (auto login = rt::find<LoginProxy>(); login && login->isFirst()) {
        // The flag is cleared before the two notes go out, so whatever they set off already reads
        // false, and a later field entry skips this block unless the flag is set again.
        login->setIsFirst(false);
        f.send(PacketConst::START_GUIDE_S);
        f.send(EventConst::SHOW_MAINUI);
    }
    for (const char* screen : {"MapGateMediator", "CityMediator", "FightEndBoardOnFieldMediator"})
        f.send(EventConst::HIDE_UI, std::string(screen));
    f.send(EventConst::REMOVE_ALLBOARD, BoardKeepList{});
    f.send(EventConst::UPDATA_NPC_TASK_STATE);
    f.send(EventConst::CHANGE_DISPLAY, true);
    f.send(EventConst::UPDATE_GET_AWARD_BTN_STATE);
    f.send(EventConst::UPDATE_VIP_EXP_BTN_STATE);
    f.send(EventConst::UPDATE_FIRST_RECHARGE_BTN_STATE);
    f.send(EventConst::UPDATE_WONDERFUL_ACTIVITY_BTN_STATE);
    f.send(EventConst::UPDATE_OPENWELFARE_BTN_STATE);
    f.send(EventConst::SCENE_BLOOD_SHOW_STATE, false);
    f.send(EventConst::SHOW_ACTIVITY_SHORTCUT, false);
    f.send(EventConst::SHOW_RIGHTBOTTOM_RESTBTNBTN_VISIBLE, false);
    f.send(EventConst::FREE_REBIRTH_COUNT_SHOW, false);
    f.send(EventConst::NEXT_MAP_SYSTEM_STATE, false);
    f.send(EventConst::UPDATE_WAR_BIBLE_BTN_STATE);
    f.send(EventConst::TASK_BUST_SHOW, false);
    f.send(EventConst::MAIN_ACTIVITYALLBTN_VISIBLE, false);
    scenebuild::hideFieldHud();
    // Field 2 is where a movie's "toNote" step sends the player: the movie in
    // play (and a full-screen text) ends half a second after the field is up.
    if (gate->id == MOVIE_END_FIELD) {
        // The mediator is looked up when the timer fires, not now, so one that is gone by then is
        // simply skipped.
        rt::setTimeout(
            [] {
                if (auto movie = rt::find<MovieActionMediator>()) movie->hide();
            },
            MOVIE_END_DELAY_MS);
    }
    rt::trace("FieldInitCmd: entered gate", gate->id, gate->name, "with", gate->monsters.size(), "monster groups");
}

GAME_COMMAND(FieldInitCmd)
