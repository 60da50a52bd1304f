/*
 * Turns a tap on a war bible row into its action by looking up one entry of a constant table. The
 * small helpers each fill part of a Link and return it, so a table row is a nesting of helpers in
 * which the outer ones add to what the inner ones set. A tap runs in a fixed order: find the row,
 * test its guard, show the board if the row has one, then send the row's extra notes. A refused
 * guard ends the tap before a board is opened or a request is sent.
 */
#include "GameMvc/Command/warbible/WarBibleLinkClickCmd.h"

#include <array>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Development.h"
#include "GameLogic/GameConst/EventConst/Equipment.h"
#include "GameLogic/GameConst/EventConst/Generals.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameLogic/GameConst/GameConst.boards/Activities.h"
#include "GameLogic/GameConst/GameConst.boards/Corps.h"
#include "GameLogic/GameConst/GameConst.boards/Development.h"
#include "GameLogic/GameConst/GameConst.boards/Equipment.h"
#include "GameLogic/GameConst/GameConst.boards/EventModes.h"
#include "GameLogic/GameConst/GameConst.boards/Generals.h"
#include "GameLogic/GameConst/GameConst.boards/Story.h"
#include "GameLogic/GameConst/GameConst.boards/Teams.h"
#include "GameLogic/GameConst/GameConst.boards/WorldBoss.h"
#include "GameLogic/GameConst/GameConst.boards/WorldMap.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Corps.h"
#include "GameLogic/GameConst/packet_ops/Development.h"
#include "GameLogic/GameConst/packet_ops/EventModes.h"
#include "GameLogic/GameConst/packet_ops/Teams.h"
#include "GameLogic/GameConst/packet_ops/WorldBoss.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/ArmyGroup/CorpsInfoProxy.h"
#include "GameMvc/Proxy/warbible/WarBibleProxy.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "xmlUtils/GameConfigUtild.h"

namespace {

using namespace GameConst;
using namespace EventConst;
using Cmd = WarBibleLinkClickCmd;
using Link = Cmd::Link;
using Guard = Cmd::Guard;
using Need = Cmd::CorpsNeed;

// Link::after is a span pointing into these arrays, so they need static storage; a list built
// inside a helper would be gone by the time of a tap.
const rt::AnyNote TASK_INIT[] = {INIT_TASK_BOARD};
const rt::AnyNote PUB[] = {PacketConst::PUB_OPEN_PANEL_S};
const rt::AnyNote CORPS_BASE[] = {PacketConst::GO_TO_CORPS_BASE_S};
const rt::AnyNote FORTRESS[] = {PacketConst::FORTRESS_OPENL_PANEL_S};
const rt::AnyNote HUNT[] = {PacketConst::KILL_ACTION_COPY_LIST_S};
const rt::AnyNote CORPS_BATTLE[] = {PacketConst::CORPS_BATTLE_SIGNED_LIST_S, PacketConst::CORPS_BATTLE_PEROID_S};
const rt::AnyNote GATHER[] = {PacketConst::CORPSGATHER_JOIN_S};

Link entry(int32_t type) {
    Link l;
    l.type = type;
    return l;
}

// Leaves autoRemove unset, unlike tabbed(), which sets it to true.
Link taskBoard(Link l, int32_t tab) {
    l.board = &TASK_BOARD_CONST;
    l.tabEvent = &OPEN_TASK_BOARD_TAB;
    l.tab = tab;
    l.after = TASK_INIT;
    return l;
}
// A height of 0 leaves the board's y alone, since run() treats it as no centring.
Link tabbed(Link l, const BoardDescriptor& board, const rt::Note<int32_t>& tabEvent, int32_t tab, int32_t height = 0) {
    l.board = &board;
    l.tabEvent = &tabEvent;
    l.tab = tab;
    l.autoRemove = true;
    l.centreHeight = height;
    return l;
}
// autoRemove has three states here: true, false, or empty, which run() hands on as empty (types 27
// and 31).
Link bare(Link l, const BoardDescriptor& board, std::optional<bool> autoRemove, bool atOrigin = false) {
    l.board = &board;
    l.autoRemove = autoRemove;
    l.atOrigin = atOrigin;
    return l;
}
Link withRequest(Link l, const BoardDescriptor& board, const rt::Note<void>& followUp) {
    l.board = &board;
    l.followUp = &followUp;
    return l;
}
// Adds to a row without touching its board or follow-up, so it can wrap withRequest(): type 28 has
// a follow-up and two notes here.
Link sends(Link l, std::span<const rt::AnyNote> notes) {
    l.after = notes;
    return l;
}
// Only the pointer is kept, so the key must outlive the table; the string literals passed below
// do.
Link gated(Link l, const char* key) {
    l.guard = Guard::Gate;
    l.gateKey = key;
    return l;
}
Link corps(Link l, Need need, uint32_t refusal) {
    l.guard = Guard::CorpsLevel;
    l.corps = need;
    l.refusal = refusal;
    return l;
}

// The position is the lookup key: link() finds type t at t - 1, so type 24 is LINKS[23].
// Inserting, dropping or moving a row shifts other types, and with the size fixed at 31 a dropped
// row leaves an empty Link at the end.
const std::array<Link, 31> LINKS{{
    taskBoard(entry(1), 0),
    taskBoard(entry(2), 1),
    taskBoard(entry(3), 2),
    tabbed(entry(4), HOMETOWN_CONST, SET_HOMETOWN_TABBAR_SELECTEDINDEX, 1, Cmd::HOMETOWN_HEIGHT),
    bare(entry(5), MAP_GATE_CONST, false, true),
    tabbed(entry(6), ZIPPO_CONST, ZIPPO_TABBAR_SELECTEDINDEX, 1),
    tabbed(entry(7), MOUNT_CONST, MOUNT_TABBAR_SELECTEDINDEX, 1),
    tabbed(entry(8), MOUNT_CONST, MOUNT_TABBAR_SELECTEDINDEX, 2),
    sends(entry(9), PUB),
    withRequest(entry(10), JUNK_CONST, PacketConst::JUNK_INIT_S),
    bare(entry(11), CHALLENGE_MAIN_BOARD_CONST, true),
    gated(withRequest(entry(12), WORLD_BOSS_CONST, PacketConst::ENTER_WORLDBOSS_FB_S), "worldboss"),
    [] {
        // InCorps needs neither a level nor a refusal text of its own, so the guard is set
        // directly instead of through corps().
        Link l = sends(entry(13), CORPS_BASE);
        l.guard = Guard::InCorps;
        return l;
    }(),
    tabbed(entry(14), EQUIPMENT_CONST, EQUIPMENT_TABBAR_SELECTEDINDEX, 1),
    bare(entry(15), GRENADE_CONST, true),
    tabbed(entry(16), ZIPPO_CONST, ZIPPO_TABBAR_SELECTEDINDEX, 1),
    tabbed(entry(17), TECHNOLOGY_CONST, TECHNOLOGY_TABBAR_SELECTEDINDEX, 0),
    tabbed(entry(18), TECHNOLOGY_CONST, TECHNOLOGY_TABBAR_SELECTEDINDEX, 1),
    bare(entry(19), MAP_GATE_CONST, false, true),
    tabbed(entry(20), COPY_CONST, COPY_TABBAR_SELECTEDINDEX, 0, Cmd::COPY_HEIGHT),
    tabbed(entry(21), COPY_CONST, COPY_TABBAR_SELECTEDINDEX, 1, Cmd::COPY_HEIGHT),
    sends(entry(22), FORTRESS),
    sends(entry(23), HUNT),
    corps(withRequest(entry(24), RESOURCE_BATTLE_SIGNUP_CONST, PacketConst::RESOURCEWAR_INIT_S), Need::ResourceBattle,
          Cmd::TEXT_RESOURCE_LEVEL),
    bare(entry(25), LIFE_ISLAND_MAP_CONST, true, true),
    [] {
        Link l =
            gated(withRequest(entry(26), BATTLEFIELDM_CONST, PacketConst::BATTLEFIELD_LIST_GET_ALL_S), "battlefield");
        // withRequest() takes no height, so the centring is added by hand.
        l.centreHeight = Cmd::BATTLEFIELD_HEIGHT;
        return l;
    }(),
    gated(bare(entry(27), MESS_FIGHT_SEARCH_BOARD_CONST, std::nullopt), "messfight"),
    corps(sends(withRequest(entry(28), CORPS_FIGHT_LIST_CONST, PacketConst::CORPS_BATTLE_VS_MAP_S), CORPS_BATTLE),
          Need::CorpsBattle, Cmd::TEXT_CORPS_BATTLE_LEVEL),
    corps(sends(entry(29), GATHER), Need::Gather, Cmd::TEXT_GATHER_LEVEL),
    tabbed(entry(30), HOMETOWN_CONST, SET_HOMETOWN_TABBAR_SELECTEDINDEX, 2, Cmd::HOMETOWN_HEIGHT),
    bare(entry(31), EXCHANGE_EXPLOIT_BOARD_CONST, std::nullopt),
}};

rt::Facade& notes() { return rt::Facade::getInstance(); }

void toast(const std::string& text) { notes().send(SYSTEM_MESSAGE_ADD, text); }

// A STAGE_HEIGHT of 0 falls back to the base height; centring on zero would give a negative y,
// such as (0 - 445) / 2 = -222.
int32_t stageHeight() {
    return GameConst::STAGE_HEIGHT ? int32_t(GameConst::STAGE_HEIGHT) : GameConst::BASE_STAGE_HEIGHT;
}

// The test a tap runs before its action; a refusal shows its message.
bool guardPasses(const Link& l) {
    switch (l.guard) {
    case Guard::None: return true;
    case Guard::Gate: {
        std::string name;
        if (WarBibleProxy::gatePassed(l.gateKey, &name)) return true;
        // A key that names no gate refuses silently.
        if (!name.empty()) toast(StringTool::substitute(ClientText::get(Cmd::TEXT_GATE_NOT_PASSED), name));
        return false;
    }
    case Guard::InCorps:
    case Guard::CorpsLevel: {
        auto info = rt::find<CorpsInfoProxy>();
        // Both corps guards need a corps first, and this test also protects the reads of info->vo
        // below.
        if (!info || !info->vo) {
            toast(ClientText::get(Cmd::TEXT_NO_CORPS));
            return false;
        }
        if (l.guard == Guard::InCorps) return true;
        // The level is read at the tap, and the same value serves the comparison and the message,
        // so the two cannot disagree. A corps exactly at the level passes.
        const int32_t needed = Cmd::neededCorpsLevel(l.corps);
        if (info->vo->level >= needed) return true;
        toast(StringTool::substitute(ClientText::get(l.refusal), needed));
        return false;
    }
    }
    // Reached only by a value outside the four guards, which is refused.
    return false;
}

}  // namespace

std::span<const Link> WarBibleLinkClickCmd::linkTable() { return LINKS; }

const Link* WarBibleLinkClickCmd::link(int32_t type) {
    // The range test must come before the subtraction: type 0 would give -1, which as a size_t is
    // a huge index.
    if (type < FIRST_TYPE || type > LAST_TYPE) return nullptr;
    return &LINKS[std::size_t(type - FIRST_TYPE)];
}

int32_t WarBibleLinkClickCmd::neededCorpsLevel(CorpsNeed need) {
    switch (need) {
    case CorpsNeed::ResourceBattle: return GameConfigUtild::resourceBattleNeedCropsLevel();
    case CorpsNeed::CorpsBattle: return GameConfigUtild::cropsBattleNeedCropsLevel();
    case CorpsNeed::Gather: return GameConfigUtild::junk2NeedCropsLevel();
    case CorpsNeed::None: break;
    }
    return 0;
}

void WarBibleLinkClickCmd::run(const int32_t& type) {
    const Link* l = link(type);
    // An unknown type stops here before the guard is run, so it shows no message.
    if (!l || !guardPasses(*l)) return;
    if (l->board) {
        UIConstWrapper show(l->board);
        // The tab event wins if a row has both it and a follow-up; no row of the table sets both.
        if (l->tabEvent) show = UIConstWrapper(l->board, *l->tabEvent, l->tab);
        else if (l->followUp) show = UIConstWrapper(l->board, *l->followUp);
        // Set after the wrapper is chosen, because the assignments above replace the whole wrapper
        // and would lose it.
        show.autoRemove = l->autoRemove;
        if (l->atOrigin) show.x = show.y = 0.0;
        // Comes after the origin, so a centre height would override y 0. The division is on
        // integers: a stage height of 600 and a board of 445 give 155 / 2 = 77, then 77.0.
        if (l->centreHeight) show.y = double((stageHeight() - l->centreHeight) / 2);
        send(SHOW_UI, show);
    }
    // The notes after the board carry no body (the task board's refresh among them).
    for (const rt::AnyNote note : l->after) sendWithoutBody(note);
}

GAME_COMMAND(WarBibleLinkClickCmd)
