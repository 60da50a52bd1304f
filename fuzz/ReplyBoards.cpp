/*
 * Lists the boards a fuzz run can open and builds the seed inputs for them. Each row of boards()
 * pairs an action that opens a board with a check that it is really up. A board is known by its
 * position in that list: openBoardFrame writes the position into a frame, and boardInputs places
 * that frame between two passes of the board's scenario frames.
 */
#include "ReplyBoards.h"

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/MallBodies.h"
#include "GameLogic/GameConst/EventConst.h"
#include "GameLogic/GameConst/GameConst.boards/Activities.h"
#include "GameLogic/GameConst/GameConst.boards/Corps.h"
#include "GameLogic/GameConst/GameConst.boards/Development.h"
#include "GameLogic/GameConst/GameConst.boards/Equipment.h"
#include "GameLogic/GameConst/GameConst.boards/EventModes.h"
#include "GameLogic/GameConst/GameConst.boards/Hud.h"
#include "GameLogic/GameConst/GameConst.boards/Mall.h"
#include "GameLogic/GameConst/GameConst.boards/Rooms.h"
#include "GameLogic/GameConst/GameConst.boards/Social.h"
#include "GameLogic/GameConst/GameConst.boards/Story.h"
#include "GameLogic/GameConst/GameConst.boards/WorldBoss.h"
#include "GameLogic/GameConst/packet_ops/EventModes.h"
#include "GameMvc/GameFacade.h"
#include "GameMvc/Mediator/ArmyGroup/CorpsBaseSceneMediator.h"
#include "GameMvc/Mediator/worldBoss/WorldBossBloodMediator.h"
#include "GameMvc/Proxy/FbScene/FbSceneProxy.h"
#include "ScenarioFrames.h"
#include "VO/newSence/RoomVO.h"
#include "rt/display/DisplayObject.h"
#include "rt/mvc/Facade.h"
#include "xmlUtils/GateRoomXmlUtild.h"

namespace fuzz::replies {

namespace {

// Takes a wrapper, but many rows pass just the address of a board constant, which converts to one
// implicitly.
void show(const UIConstWrapper& board) { GameFacade::getInstance().send(EventConst::SHOW_UI, board); }

// The room of that id and type as the room entry reply enters it: the gate
// room table's record with the entry's type, held as the room the player is
// in, and the room scene shown to build it.
void enterRoom(int32_t id, int32_t type) {
    auto room = GateRoomXmlUtild::getRoomDataById(id);
    auto state = rt::find<FbSceneProxy>();
    // Without the table record or the proxy nothing is shown and no error is raised; only the
    // row's check can tell that the room did not open.
    if (!room || !state) return;
    room->roomType = type;
    room->isTeam = RoomVO::teamType(type);
    room->isCorps = RoomVO::corpsType(type);
    // The type and both flags are set before the room is stored and sent, so the proxy and the
    // scene receive a room that is already complete.
    state->room = room;
    show(UIConstWrapper(&GameConst::FB_SCENE_CONST, EventConst::CREATE_FB_SCENE_EVENT, room));
}

// A check that the mediator of that name has its view on the stage.
std::function<bool()> shown(const char* mediator) {
    // The lambda keeps the bare pointer, not a copy of the name, so the name must outlive the
    // check; the string literals in the table do.
    return [mediator] {
        auto m = rt::Facade::getInstance().retrieveMediator(mediator);
        // Each link may be null and is tested before the next is used. A view that exists but is
        // not on the stage counts as not shown.
        return m && m->viewComponent() && m->viewComponent()->stage();
    };
}

}  // namespace

const std::vector<Board>& boards() {
    // The HUD's buttons send these (RightBottomMediator's taps, the welfare
    // and activity hall buttons of MainUIMediator, the hall's enter button
    // of TopMediator); the world boss and the corps base are rooms.
    static const std::vector<Board> rows = {
        {"chat", "chat", [] { show(&GameConst::CHAT_MOBILE_CONST); }, shown("ChatMobileMediator")},
        {"welfare", "welfare",
         [] { show(UIConstWrapper(&GameConst::ACTIVITIE_MANAGER_CONST, EventConst::ACTIVITIE_MEDIATOR_SHOW)); },
         shown("ActivitieManagerMeidator")},
        {"arena", "arena", [] { show(&GameConst::CHALLENGE_MAIN_BOARD_CONST); }, shown("ChallengeBoardMediator")},
        {"worldboss", "worldboss", [] { enterRoom(905, RoomVO::WORLD_BOSS); },
         [] {
             // The two room rows find their mediator by type and ask it for its view, where the
             // other rows use shown() with a name.
             auto hud = rt::find<WorldBossBloodMediator>();
             return hud && hud->hasView();
         }},
        {"corpsbase", "corpsbase", [] { enterRoom(918, RoomVO::CORPS_BASE); },
         [] {
             auto base = rt::find<CorpsBaseSceneMediator>();
             return base && base->hasComponent();
         }},
        // The hall's fortress button asks for the board; its answer opens it.
        {"fortress", "fortress", [] { GameFacade::getInstance().send(PacketConst::FORTRESS_OPENL_PANEL_S); },
         shown("JackalMediator"), true},
        {"mail", "mail", [] { show(UIConstWrapper(&GameConst::READ_EMAIL_CONST, EventConst::READ_EMAIL_INIT)); },
         shown("ReadEmailMediator")},
        {"mall", "mall", [] { show(UIConstWrapper(&GameConst::MALLVIEW_CONST, EventConst::MALL_ITEM_LIST_SHOW, -1)); },
         shown("MallMediator")},
        {"corps", "armygroup", [] { show(&GameConst::CORPS_CONST); }, shown("CorpsManagerMediator")},
        {"grenade", "grenade", [] { show(&GameConst::GRENADE_CONST); }, shown("GrenadeMediator")},
        {"technology", "technology",
         [] { show(UIConstWrapper(&GameConst::TECHNOLOGY_CONST, EventConst::ENERGY_TRANSFORM_UPDATE)); },
         shown("TechnologyMediator")},
        {"mount", "mount",
         [] {
             UIConstWrapper w(&GameConst::MOUNT_CONST, EventConst::MOUNT_TABBAR_SELECTEDINDEX, 0);
             // This flag has no constructor argument in use here, so the wrapper is built first,
             // changed, and then sent.
             w.autoRemove = false;
             show(w);
         },
         shown("MountManagerMediator")},
        {"zippo", "zippo", [] { show(&GameConst::ZIPPO_CONST); }, shown("ZippoMediator")},
        {"junk", "junk",
         [] {
             UIConstWrapper w(&GameConst::JUNK_CONST);
             // The event here is the name of a packet constant, set on the wrapper after it is
             // built from the board alone.
             w.event = PacketConst::JUNK_INIT_S.name;
             show(w);
         },
         shown("JunkMediator")},
        {"task", "taskboard",
         [] { show(UIConstWrapper::withoutBody(&GameConst::TASK_BOARD_CONST, EventConst::INIT_TASK_BOARD)); },
         shown("TaskBoardMediator")},
        {"activity", "activity", [] { show(&GameConst::TOPMEDIATOR_FIRE_CONST); }, shown("TopMediator")},
    };
    return rows;
}

// The payload is a single byte, so positions above 255 would wrap. The fortress row, sixth in the
// list, is at position 5 and gives the payload {5}. Moving a row changes which board an already
// stored input opens.
Frame openBoardFrame(size_t index) { return {kOpenBoardOp, {uint8_t(index)}}; }

bool boardInputs(std::vector<std::pair<std::string, std::vector<uint8_t>>>& out, std::string& error) {
    const auto& rows = boards();
    for (size_t i = 0; i < rows.size(); ++i) {
        std::vector<ScenarioRule> rules;
        // The first scenario that fails ends the whole run with false; out then still holds the
        // inputs of the boards before it.
        if (!scenarioRules(scenarioFolder() + "/" + rows[i].scenario + ".json", rules, error)) return false;
        std::vector<Frame> frames;
        // The frames of all rules are joined in rule order, without regard to what each rule
        // answers to.
        for (const auto& rule : rules) frames.insert(frames.end(), rule.frames.begin(), rule.frames.end());
        std::vector<Frame> run = frames;
        // With scenario frames A and B the run is A, B, open, A, B: the same frames arrive once
        // before the board is asked for and once after, so both states are exercised.
        run.push_back(openBoardFrame(i));
        run.insert(run.end(), frames.begin(), frames.end());
        // One run may be turned into several inputs, so out can grow by more than one entry for
        // each board; existing entries are kept.
        for (auto& seed : inputs(std::string("board-") + rows[i].feature, run)) out.push_back(std::move(seed));
    }
    return true;
}

}  // namespace fuzz::replies
