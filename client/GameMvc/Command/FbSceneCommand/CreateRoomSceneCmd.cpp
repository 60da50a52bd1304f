#include "GameMvc/Command/FbSceneCommand/CreateRoomSceneCmd.h"

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Activities.h"
#include "GameLogic/GameConst/EventConst/Fight.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Mall.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameLogic/GameConst/EventConst/WorldBoss.h"
#include "GameLogic/GameConst/EventConst/WorldMap.h"
#include "GameLogic/GameConst/GameConst.boards/EventModes.h"
#include "GameLogic/GameConst/GameConst.boards/Fight.h"
#include "GameLogic/GameConst/GameConst.boards/Rooms.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Command/newSceneCommand/Net/R_SceneAddHeroCmd.h"
#include "GameMvc/Command/newSceneCommand/Net/SceneBackgroundWait.h"
#include "GameMvc/Command/newSceneCommand/Net/SceneBuildSteps.h"
#include "GameMvc/Mediator/Battlefield/MessFightSearchBoardMediator.h"
#include "GameMvc/Mediator/fight/FightMediator.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Mediator/newScene/FieldMediator.h"
#include "GameMvc/Mediator/newScene/Scenes.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Mediator/newScene/fb/NavigationMapMediator.h"
#include "GameMvc/Proxy/FbScene/FBWorldBossProxy.h"
#include "GameMvc/Proxy/crossFire/CrossFireProxy.h"
#include "GameMvc/Proxy/fight/FightProxy.h"
#include "VO/newSence/RoomRule.h"
#include "rt/assets/AssetLoader.h"
#include "rt/core/Trace.h"
#include "tool/FPSTool.h"
#include "tool/PreventPlugTool.h"
#include "tool/SceneTool.h"
#include "tool/SoundTool.h"
#include "view/loadBar/LoadBarRequest.h"

namespace {

std::shared_ptr<FbSceneMediator> roomScene() { return rt::find<FbSceneMediator>(); }

// Rooms whose entry marks the own room on the mini-map.
bool onMap(int32_t roomType) {
    switch (roomType) {
    case RoomVO::PVE_CROSS:
    case RoomVO::PVP_RESOURCE_FIGHT:
    case RoomVO::MESS_FIGHT:
    case RoomVO::RESOURCE_BATTLE_PVE:
    case RoomVO::RESOURCE_BATTLE_PVP:
    case RoomVO::JUNK_2: return true;
    default: return false;
    }
}

}  // namespace

bool CreateRoomSceneCmd::hasFollowers(int32_t roomType) { return RoomRule::of(roomType).followers; }

void CreateRoomSceneCmd::run(const RoomVOPtr& room) {
    auto scene = roomScene();
    if (!room || !scene) {
        rt::trace("CreateRoomSceneCmd:", room ? "no FbSceneMediator" : "no room", "; nothing is built");
        return;
    }
    FPSTool::instance().stop();
    scene->isCreating = true;
    auto loader = SceneTool::instance().getSceneImgLoader(SceneTool::FIELD_SCENE, uint32_t(room->imgId));
    if (room->roomType == RoomVO::MESS_FIGHT) {
        send(EventConst::REMOVE_ALLBOARD, BoardKeepList{std::string("MessFightSearchBoardMediator")});
        // The sign-up board slides away and then hides.
        if (auto signUp = rt::find<MessFightSearchBoardMediator>(); signUp && signUp->isStage())
            signUp->setActionVisible(false);
    } else {
        send(EventConst::REMOVE_ALLBOARD,
             BoardKeepList{&GameConst::UNDERGROUND_AUTOFIGHT_BOARD_CONST, &GameConst::FULL_NAVIGATIONMAP});
    }
    SceneBackgroundWait::Request wait;
    wait.loader = loader;
    wait.descID = LOAD_BAR_TEXT;
    wait.screenReady = [] {
        auto s = roomScene();
        return s && s->hasComponent();
    };
    wait.build = [room] { build(room); };
    wait.what = "room " + std::to_string(room->id);
    SceneBackgroundWait::buildOrWait(std::move(wait));
}

void CreateRoomSceneCmd::build(const RoomVOPtr& room) {
    auto& f = rt::Facade::getInstance();
    auto scene = roomScene();
    if (!scene) {
        rt::trace("CreateRoomSceneCmd: no FbSceneMediator; room", room->id, "is not built");
        f.send(EventConst::LOADBAR_VISIBLE, false);
        return;
    }
    const int32_t type = room->roomType;
    SoundTool::playMusic(room->musicUrl);
    f.send(EventConst::HIDE_UI, std::string("MapGateMediator"));
    R_SceneAddHeroCmd::clearTimer();
    if (auto field = scenes::field()) field->clear();
    if (auto city = scenes::city()) city->clear();
    scene->isCorps = room->isCorps;
    scene->isTeam = room->isTeam;
    scene->setBG(SceneTool::instance().addsceneImgToBg(SceneTool::FIELD_SCENE, uint32_t(room->imgId)));
    scene->setRoomVo(room);
    f.send(EventConst::FB_RES_LOADED);
    if (type == RoomVO::ARMT_MAZE) {
        UIConstWrapper award(&GameConst::JACKAL_AWARD_CONST);
        award.isTween = false;
        f.send(EventConst::SHOW_UI, award);
    }
    for (const auto& door : room->doors) scene->createDoor(door);
    scene->createMyRole(room);
    if (hasFollowers(type)) scene->createMyHero();
    scenebuild::createNpcs(room->npcIds, room->id, [&scene](const GeneralVOPtr& npc) { scene->createNpc(npc); });
    scene->createPlayer();
    scene->createMonster();
    scene->createFlag(room);
    scene->addResourceComp(room);
    scene->resourceUpdata();
    scene->updataResouceFlagNum();
    scene->createTreasure();
    scene->createPassEffect();
    if (type == RoomVO::CROSS_FIRE) {
        scene->createMagic();
        auto crossFire = rt::find<CrossFireProxy>();
        if (crossFire && crossFire->isAuto) f.send(EventConst::CROSS_FIRE_AUTO_RUN_START);
    }
    if (type == RoomVO::WORLD_BOSS) {
        auto boss = rt::find<FBWorldBossProxy>();
        if (!boss || !boss->worldBossHasFight) scene->createBlock();
    }
    f.send(EventConst::FREE_REBIRTH_COUNT_SHOW, type == RoomVO::PVE_CROSS);
    if (auto fights = rt::find<FightProxy>()) scene->initHalo(fights->formationArr);
    auto fight = rt::find<FightMediator>();
    scene->setInFight(fight && fight->isPlayFight());
    scene->addRoomPanels();
    scene->ready = false;
    scene->setSortRole(true);
    if (onMap(type))
        if (auto mini = rt::find<NavigationMapMediator>(); mini && mini->viewComponent())
            mini->changeRoomIsIn(room->id);
    f.send(EventConst::LOADBAR_VISIBLE, false);
    f.send(EventConst::HIDE_UI, std::string("FieldMediator"));
    f.send(EventConst::HIDE_UI, std::string("CityMediator"));
    f.send(EventConst::START_BTN_STATE_UPDATA_EVENT);
    f.send(EventConst::UPDATA_NPC_TASK_STATE);
    f.send(EventConst::UPDATE_GET_AWARD_BTN_STATE);
    f.send(EventConst::UPDATE_VIP_EXP_BTN_STATE);
    f.send(EventConst::UPDATE_FIRST_RECHARGE_BTN_STATE);
    f.send(EventConst::UPDATE_WONDERFUL_ACTIVITY_BTN_STATE);
    f.send(EventConst::UPDATE_OPENWELFARE_BTN_STATE);
    f.send(EventConst::NEXT_MAP_SYSTEM_STATE, false);
    f.send(EventConst::TASK_BUST_SHOW, false);
    f.send(EventConst::MAIN_ACTIVITYALLBTN_VISIBLE, false);
    f.send(EventConst::UPDATE_WAR_BIBLE_BTN_STATE);
    scene->isCreating = false;
    scenebuild::hideFieldHud();
    PreventPlugTool::roomBuilt(type);
    if (type == RoomVO::ARMT_MAZE) f.send(EventConst::UNDERGOUNRD_AUTO_FIGHT_START);
    scene->mode().built(*scene);
    rt::trace("CreateRoomSceneCmd: entered room", room->id, room->name, "of type", type);
}

GAME_COMMAND(CreateRoomSceneCmd)
