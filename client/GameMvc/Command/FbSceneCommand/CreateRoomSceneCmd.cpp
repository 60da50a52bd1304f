/*
 * Replaces the scene the player is in with a dungeon room. run prepares the entry and gives
 * SceneBackgroundWait the picture's loader with three callbacks: a readiness test, leave and
 * build. leave empties the field and the city, and build fills the room scene from the room
 * record, refreshes the HUD and lastly informs the room's mode. The callbacks may run after a
 * load, so they look the scene up again and carry the room themselves. What depends on the room
 * type is read from its RoomRule row.
 */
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
#include "GameLogic/GameConst/GameConst.boards/Fight.h"
#include "GameLogic/GameConst/GameConst.boards/Rooms.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Command/newSceneCommand/Net/R_SceneAddHeroCmd.h"
#include "GameMvc/Command/newSceneCommand/Net/SceneBackgroundWait.h"
#include "GameMvc/Command/newSceneCommand/Net/SceneBuildSteps.h"
#include "GameMvc/Mediator/fight/FightMediator.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Mediator/newScene/FieldMediator.h"
#include "GameMvc/Mediator/newScene/Scenes.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Mediator/newScene/fb/NavigationMapMediator.h"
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

}  // namespace

bool CreateRoomSceneCmd::hasFollowers(int32_t roomType) { return RoomRule::of(roomType).followers; }

void CreateRoomSceneCmd::run(const RoomVOPtr& room) {
    auto scene = roomScene();
    if (!room || !scene) {
        rt::trace("CreateRoomSceneCmd:", room ? "no FbSceneMediator" : "no room", "; nothing is built");
        return;
    }
    FPSTool::instance().stop();
    // Stays set through the wait for the picture and is cleared near the end of build.
    scene->isCreating = true;
    auto loader = SceneTool::instance().getSceneImgLoader(SceneTool::FIELD_SCENE, uint32_t(room->imgId));
    const RoomRule& rule = RoomRule::of(room->roomType);
    // keeps is a C string, so this tests its first character: an empty text selects the two
    // default boards below, and any other is passed on as the name to keep.
    if (*rule.keeps) send(EventConst::REMOVE_ALLBOARD, BoardKeepList{std::string(rule.keeps)});
    else
        send(EventConst::REMOVE_ALLBOARD,
             BoardKeepList{&GameConst::UNDERGROUND_AUTOFIGHT_BOARD_CONST, &GameConst::FULL_NAVIGATIONMAP});
    // This command does not hold on to the mode made here; the later built() call goes to the mode
    // the scene returns.
    roommodes::make(rule.mode)->entering();
    SceneBackgroundWait::Request wait;
    wait.loader = loader;
    wait.descID = LOAD_BAR_TEXT;
    // Being registered is not enough: the scene must also have its component, because build puts
    // the picture, doors and roles into it.
    wait.screenReady = [] {
        auto s = roomScene();
        return s && s->hasComponent();
    };
    wait.leave = [] { leave(); };
    // Captures the room by value, which keeps the record alive until a delayed build has used it.
    wait.build = [room] { build(room); };
    wait.what = "room " + std::to_string(room->id);
    SceneBackgroundWait::buildOrWait(std::move(wait));
}

void CreateRoomSceneCmd::leave() {
    if (!roomScene()) return;  // nothing is built: the scenes stay as they are
    rt::Facade::getInstance().send(EventConst::HIDE_UI, std::string("MapGateMediator"));
    // The timer stops before the city is cleared, so it cannot add heroes to a city that has just
    // been emptied.
    R_SceneAddHeroCmd::clearTimer();
    if (auto field = scenes::field()) field->clear();
    if (auto city = scenes::city()) city->clear();
}

void CreateRoomSceneCmd::build(const RoomVOPtr& room) {
    auto& f = rt::Facade::getInstance();
    auto scene = roomScene();
    if (!scene) {
        rt::trace("CreateRoomSceneCmd: no FbSceneMediator; room", room->id, "is not built");
        // The bar may be up from the wait, and this exit skips the line further down that hides
        // it.
        f.send(EventConst::LOADBAR_VISIBLE, false);
        return;
    }
    const int32_t type = room->roomType;
    const RoomRule& rule = RoomRule::of(type);
    SoundTool::playMusic(room->musicUrl);
    scene->isCorps = room->isCorps;
    scene->isTeam = room->isTeam;
    scene->setBG(SceneTool::instance().addsceneImgToBg(SceneTool::FIELD_SCENE, uint32_t(room->imgId)));
    // The record is set before doors, roles and monsters are created; several of the calls below
    // take no room argument and have just the scene's own state to work from.
    scene->setRoomVo(room);
    f.send(EventConst::FB_RES_LOADED);
    for (const auto& door : room->doors) scene->createDoor(door);
    scene->createMyRole(room);
    if (rule.followers) scene->createMyHero();
    // The callback borrows the local scene pointer by reference, so it is valid only while build
    // is running.
    scenebuild::createNpcs(room->npcIds, room->id, [&scene](const GeneralVOPtr& npc) { scene->createNpc(npc); });
    scene->createPlayer();
    scene->createMonster();
    scene->createFlag(room);
    scene->addResourceComp(room);
    scene->resourceUpdata();
    scene->updataResouceFlagNum();
    scene->createTreasure();
    scene->createPassEffect();
    f.send(EventConst::FREE_REBIRTH_COUNT_SHOW, rule.rebirth);
    // Without a FightProxy there is no line-up to read, and the halos are left out.
    if (auto fights = rt::find<FightProxy>()) scene->initHalo(fights->formationArr);
    auto fight = rt::find<FightMediator>();
    // A missing fight mediator counts as no fight, so the flag is written in either case and
    // nothing remains from the previous room.
    scene->setInFight(fight && fight->isPlayFight());
    scene->addRoomPanels();
    scene->ready = false;
    scene->setSortRole(true);
    // Marking the room needs a type that is on the map and a mini-map whose view has been made;
    // otherwise the step is skipped.
    if (rule.onMap())
        if (auto mini = rt::find<NavigationMapMediator>(); mini && mini->viewComponent())
            mini->changeRoomIsIn(room->id);
    // The bar is lowered only after the room's contents exist, and the old screens are hidden
    // after that.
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
    // These three elements get a plain false, whereas the refreshes around them carry no body and
    // leave the state to their receivers.
    f.send(EventConst::NEXT_MAP_SYSTEM_STATE, false);
    f.send(EventConst::TASK_BUST_SHOW, false);
    f.send(EventConst::MAIN_ACTIVITYALLBTN_VISIBLE, false);
    f.send(EventConst::UPDATE_WAR_BIBLE_BTN_STATE);
    // Cleared before the mode's hook below, so boards or starts made there find the creation
    // finished.
    scene->isCreating = false;
    scenebuild::hideFieldHud();
    PreventPlugTool::roomBuilt(type);
    // Comes after the building steps because the hook receives the scene itself and may rely on
    // its roles, panels and flags.
    scene->mode().built(*scene);
    rt::trace("CreateRoomSceneCmd: entered room", room->id, room->name, "of type", type);
}

GAME_COMMAND(CreateRoomSceneCmd)
