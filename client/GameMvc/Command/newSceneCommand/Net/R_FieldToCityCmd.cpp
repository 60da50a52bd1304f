/*
 * Moves the player into a city in two phases. read() does what needs no picture: it checks the
 * city, switches screens, stores the start point and closes boards. It then hands
 * SceneBackgroundWait a request whose callbacks do the rest, either at once or after the load.
 * leaveForCity() takes down the old scenes before buildCity() sets up the new one. The field left
 * behind stays in FieldSceneProxy until buildCity() has used it for the auto-check decision.
 */
#include "GameMvc/Command/newSceneCommand/Net/R_FieldToCityCmd.h"

#include <algorithm>
#include <cmath>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Activities.h"
#include "GameLogic/GameConst/EventConst/Equipment.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Mall.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameLogic/GameConst/EventConst/Unhandled.h"
#include "GameLogic/GameConst/EventConst/WorldMap.h"
#include "GameLogic/GameConst/GameConst.boards/Activities.h"
#include "GameLogic/GameConst/GameConst.boards/Mall.h"
#include "GameLogic/GameConst/GameConst.boards/Scenes.h"
#include "GameLogic/GameConst/GameConst.boards/Story.h"
#include "GameLogic/GameConst/GameConst.boards/Teams.h"
#include "GameLogic/GameConst/GameConst.boards/WorldMap.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Hud.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Command/newSceneCommand/Net/SceneBackgroundWait.h"
#include "GameMvc/Command/newSceneCommand/Net/SceneBuildSteps.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Mediator/newScene/CurrentScene.h"
#include "GameMvc/Mediator/newScene/FieldMediator.h"
#include "GameMvc/Mediator/newScene/Scenes.h"
#include "GameMvc/Proxy/fight/FightProxy.h"
#include "GameMvc/Proxy/login/LoginProxy.h"
#include "GameMvc/Proxy/mapGate/MapGateProxy.h"
#include "GameMvc/Proxy/newScene/CitySceneProxy.h"
#include "GameMvc/Proxy/newScene/FieldSceneProxy.h"
#include "rt/assets/AssetLoader.h"
#include "rt/core/Trace.h"
#include "tool/FPSTool.h"
#include "tool/IosTool.h"
#include "tool/PreventPlugTool.h"
#include "tool/RedHpAlertTool.h"
#include "tool/SceneTool.h"
#include "tool/SoundTool.h"
#include "view/loadBar/LoadBarRequest.h"
#include "xmlUtils/CityXmlUtild.h"
#include "xmlUtils/GameConfigUtild.h"

namespace {

// Server units to scene units: 100 becomes 74, and -101 gives -74.74, which is cut to -74 rather
// than rounded down to -75.
int32_t toScene(int32_t serverValue) {
    return static_cast<int32_t>(std::trunc(serverValue * IosTool::WEB_TO_MOBILE_SCALE));
}

// Kind 4 is not in this set, nor is 0 or anything above 5.
bool fightingKind(int32_t diffcult) { return diffcult == 1 || diffcult == 2 || diffcult == 3 || diffcult == 5; }

}  // namespace

void R_FieldToCityCmd::read(RecvPacket& p) {
    const int32_t cityId = p.readInt();
    const int32_t x = p.readInt();
    const int32_t y = p.readInt();
    // Checked before anything is changed, so an unknown city leaves screens, proxies and music
    // untouched.
    CityVOPtr city = CityXmlUtild::createCityById(cityId);
    if (!city) {
        rt::trace("R_FieldToCityCmd: city", cityId, "is not in the city table; the player stays where they are");
        AlertOptions alert;
        alert.desc = TEXT_UNKNOWN_CITY;
        alert.isMask = true;
        send(EventConst::SHOW_ALERT, alert);
        return;
    }

    // Back from an assassination room, the assassination board shows again
    // once the city stands.
    auto left = scenes::active();
    // Read now, while the old scene is still active; by the time the build callback runs, the room
    // has been left and its type could no longer be asked for.
    const RoomVO* room = left ? left->sceneRoom() : nullptr;
    const bool fromAssassination = room && room->roomType == RoomVO::KILL_TASK;

    PreventPlugTool::stop();
    send(EventConst::SHOW_UI, &GameConst::CITY_CONST);
    for (const char* screen : {"FieldMediator", "FightEndBoardOnFieldMediator", "MapGateMediator", "WorldMapMediator"})
        send(EventConst::HIDE_UI, std::string(screen));
    // Hidden first and then removed; the check keeps both steps from running when this mediator
    // isn't registered.
    if (facade().hasMediator("CG2")) {
        send(EventConst::HIDE_UI, std::string("CG2"));
        facade().removeMediator("CG2");
    }
    if (auto players = rt::find<CitySceneProxy>()) players->enterCity(toScene(x), toScene(y));
    if (auto gates = rt::find<MapGateProxy>()) gates->currentArea = city->areaID;
    // The build fetches the picture with the same scene kind and img, so the two calls have to
    // stay in step.
    auto loader = SceneTool::instance().getSceneImgLoader(SceneTool::CITY_SCENE, city->img);
    send(EventConst::REMOVE_ALLBOARD,
         BoardKeepList{&GameConst::ANTI_ADDICTION_CONST, &GameConst::MESS_FIGHT_SEARCH_BOARD_CONST,
                       &GameConst::MESS_FIGHT_RESULT_BOARD_CONST, &GameConst::MOPUP_CONST,
                       &GameConst::OFFLINE_EXP_CONST});
    SceneBackgroundWait::Request wait;
    wait.loader = loader;
    wait.descID = LOAD_BAR_TEXT;
    // Asks for the mediator afresh on each call, since the city screen may get its skin only after
    // this reply has been handled.
    wait.screenReady = [] {
        auto scene = scenes::city();
        return scene && scene->hasComponent();
    };
    wait.leave = [] { leaveForCity(); };
    // City and flag are captured by value because this can run long after read() has returned. The
    // assassination board opens after buildCity(), so it comes up over a finished city.
    wait.build = [city, fromAssassination] {
        buildCity(city);
        if (fromAssassination) rt::Facade::getInstance().send(EventConst::SHOW_UI, &GameConst::ASSTASK_CONST);
    };
    wait.what = "the city " + std::to_string(cityId);
    SceneBackgroundWait::buildOrWait(std::move(wait));
}

// Without a current field, for example when going from one city to another, the answer is no. On
// the newest gate only the exclusion list of the game settings decides and the gate's kind is
// ignored; on an older gate only the kind decides.
bool R_FieldToCityCmd::taskAutoCheck() {
    auto proxy = rt::find<FieldSceneProxy>();
    const FieldVOPtr field = proxy ? proxy->currentField : nullptr;
    if (!field) return false;
    if (proxy->isFirstFight) {
        const auto& excluded = GameConfigUtild::notTaskAutoCheckGate();
        return std::none_of(excluded.begin(), excluded.end(), [&](const std::string& entry) {
            // An entry "12" excludes field 12. Empty entries are passed over, as atoll would turn
            // them into 0.
            return !entry.empty() && std::atoll(entry.c_str()) == int64_t(field->id);
        });
    }
    return fightingKind(field->diffcult);
}

// A field that isn't active is cleared too, because the lookup takes the mediator whatever its
// state.
void R_FieldToCityCmd::leaveForCity() {
    if (auto field = scenes::field()) field->clear();
    scenebuild::clearRoom(true);
}

void R_FieldToCityCmd::buildCity(const CityVOPtr& city) {
    auto& f = rt::Facade::getInstance();
    SoundTool::playMusic(city->musicUrl);
    auto scene = scenes::city();
    // The load bar is taken down here as well, or it would stay over the game after a failed
    // build.
    if (!scene) {
        rt::trace("R_FieldToCityCmd: no CityMediator; the city is not built");
        f.send(EventConst::LOADBAR_VISIBLE, false);
        return;
    }
    scene->setBG(SceneTool::instance().addsceneImgToBg(SceneTool::CITY_SCENE, city->img));
    scene->cityVo = city;
    scene->setName(city->name);
    // Without a FightProxy the city is built all the same, just without the line-up.
    if (auto fights = rt::find<FightProxy>()) scene->initHalo(fights->formationArr);
    scenebuild::createNpcs(*scene, city->npcId, city->id);
    f.send(EventConst::LOADBAR_VISIBLE, false);
    // The flag is dropped before the request goes out, so later cities don't ask for the tutorial
    // again.
    if (auto login = rt::find<LoginProxy>(); login && login->isFirst()) {
        login->setIsFirst(false);
        f.send(PacketConst::START_GUIDE_S);
    }
    // Must come before the reset below: taskAutoCheck() reads both values that the reset wipes,
    // and would return false afterwards.
    const bool check = taskAutoCheck();
    if (auto proxy = rt::find<FieldSceneProxy>()) {
        proxy->currentField = nullptr;
        proxy->isFirstFight = false;
    }
    f.send(EventConst::SHOW_MAINUI);
    f.send(EventConst::HIDE_UI, std::string("UnderGroundAutoFightBoardMediator"));
    f.send(EventConst::UPDATA_NPC_TASK_STATE);
    f.send(EventConst::CHANGE_DISPLAY, false);
    f.send(EventConst::UPDATE_GET_AWARD_BTN_STATE);
    f.send(EventConst::UPDATE_VIP_EXP_BTN_STATE);
    f.send(EventConst::UPDATE_FIRST_RECHARGE_BTN_STATE);
    f.send(EventConst::UPDATE_WONDERFUL_ACTIVITY_BTN_STATE);
    f.send(EventConst::UPDATE_OPENWELFARE_BTN_STATE);
    f.send(EventConst::FREE_REBIRTH_COUNT_SHOW, false);
    f.send(EventConst::NEXT_MAP_SYSTEM_STATE, true);
    f.send(EventConst::UPDATE_CROSS_FIRE_DOOR);
    RedHpAlertTool::hide();
    f.send(EventConst::SCENE_BLOOD_SHOW_STATE, false);
    f.send(EventConst::SHOW_ACTIVITY_SHORTCUT, true);
    f.send(EventConst::SHOW_RIGHTBOTTOM_RESTBTNBTN_VISIBLE, true);
    // The decision taken above is acted on only now, after the main interface has been asked for
    // and the NPCs' task states refreshed.
    if (check) f.send(EventConst::TASK_AUTO_CHECK, int32_t(1));
    f.send(EventConst::TASK_BUST_SHOW, true);
    f.send(EventConst::MAIN_ACTIVITYALLBTN_VISIBLE, true);
    scenebuild::showCityHud(scene->sceneInFight());
    // The frame-rate watch, which entering a field stops, runs again once the city is complete.
    FPSTool::instance().start();
    rt::trace("R_FieldToCityCmd: entered the city", city->name, "(" + std::to_string(city->id) + ")");
}

GAME_COMMAND(R_FieldToCityCmd)
