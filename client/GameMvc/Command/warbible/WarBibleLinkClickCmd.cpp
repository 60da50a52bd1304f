#include "GameMvc/Command/warbible/WarBibleLinkClickCmd.h"

#include <array>
#include <charconv>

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
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "GameMvc/Proxy/mapGate/MapGateProxy.h"
#include "tool/StringTool.h"
#include "xmlUtils/FieldXmlUtild.h"
#include "xmlUtils/GameConfigUtild.h"
#include "xmlUtils/InfoXmlUtild.h"

namespace {

using namespace GameConst;
using namespace EventConst;
using Cmd = WarBibleLinkClickCmd;
using Link = Cmd::Link;
using Open = Cmd::Open;
using Guard = Cmd::Guard;
using Need = Cmd::CorpsNeed;

const rt::Note<void>* const TASK_INIT[] = {&INIT_TASK_BOARD};
const rt::Note<void>* const PUB[] = {&PacketConst::PUB_OPEN_PANEL_S};
const rt::Note<void>* const CORPS_BASE[] = {&PacketConst::GO_TO_CORPS_BASE_S};
const rt::Note<void>* const FORTRESS[] = {&PacketConst::FORTRESS_OPENL_PANEL_S};
const rt::Note<void>* const HUNT[] = {&PacketConst::KILL_ACTION_COPY_LIST_S};
const rt::Note<void>* const CORPS_BATTLE[] = {&PacketConst::CORPS_BATTLE_SIGNED_LIST_S,
                                              &PacketConst::CORPS_BATTLE_PEROID_S};
const rt::Note<void>* const GATHER[] = {&PacketConst::CORPSGATHER_JOIN_S};

Link always(int32_t type) {
    Link l;
    l.type = type;
    return l;
}
Link bit(int32_t type, int32_t row) {
    Link l = always(type);
    l.open = Open::Bit;
    l.openRow = row;
    return l;
}

Link taskBoard(Link l, int32_t tab) {
    l.board = &TASK_BOARD_CONST;
    l.tabEvent = &OPEN_TASK_BOARD_TAB;
    l.tab = tab;
    l.after = TASK_INIT;
    return l;
}
Link tabbed(Link l, const BoardDescriptor& board, const rt::Note<int32_t>& tabEvent, int32_t tab, int32_t height = 0) {
    l.board = &board;
    l.tabEvent = &tabEvent;
    l.tab = tab;
    l.autoRemove = true;
    l.centreHeight = height;
    return l;
}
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
Link sends(Link l, std::span<const rt::Note<void>* const> notes) {
    l.after = notes;
    return l;
}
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

Link gateOpen(int32_t type, const char* key) {
    Link l = always(type);
    l.open = Open::Gate;
    l.gateKey = key;
    return l;
}

const std::array<Link, 31> LINKS{{
    taskBoard(always(1), 0),
    taskBoard(always(2), 1),
    taskBoard(gateOpen(3, "killTask"), 2),
    tabbed(bit(4, 40), HOMETOWN_CONST, SET_HOMETOWN_TABBAR_SELECTEDINDEX, 1, Cmd::HOMETOWN_HEIGHT),
    bare(always(5), MAP_GATE_CONST, false, true),
    tabbed(bit(6, 37), ZIPPO_CONST, ZIPPO_TABBAR_SELECTEDINDEX, 1),
    tabbed(bit(7, 18), MOUNT_CONST, MOUNT_TABBAR_SELECTEDINDEX, 1),
    tabbed(bit(8, 50), MOUNT_CONST, MOUNT_TABBAR_SELECTEDINDEX, 2),
    sends(bit(9, 34), PUB),
    withRequest(bit(10, 47), JUNK_CONST, PacketConst::JUNK_INIT_S),
    bare(bit(11, 24), CHALLENGE_MAIN_BOARD_CONST, true),
    gated(withRequest(bit(12, 30), WORLD_BOSS_CONST, PacketConst::ENTER_WORLDBOSS_FB_S), "worldboss"),
    [] {
        Link l = sends(always(13), CORPS_BASE);
        l.guard = Guard::InCorps;
        return l;
    }(),
    tabbed(bit(14, 33), EQUIPMENT_CONST, EQUIPMENT_TABBAR_SELECTEDINDEX, 1),
    bare(bit(15, 13), GRENADE_CONST, true),
    tabbed(bit(16, 37), ZIPPO_CONST, ZIPPO_TABBAR_SELECTEDINDEX, 1),
    tabbed(bit(17, 11), TECHNOLOGY_CONST, TECHNOLOGY_TABBAR_SELECTEDINDEX, 0),
    tabbed(bit(18, 48), TECHNOLOGY_CONST, TECHNOLOGY_TABBAR_SELECTEDINDEX, 1),
    bare(always(19), MAP_GATE_CONST, false, true),
    tabbed(always(20), COPY_CONST, COPY_TABBAR_SELECTEDINDEX, 0, Cmd::COPY_HEIGHT),
    tabbed(always(21), COPY_CONST, COPY_TABBAR_SELECTEDINDEX, 1, Cmd::COPY_HEIGHT),
    sends(bit(22, 39), FORTRESS),
    sends(bit(23, 41), HUNT),
    corps(withRequest(bit(24, 34), RESOURCE_BATTLE_SIGNUP_CONST, PacketConst::RESOURCEWAR_INIT_S), Need::ResourceBattle,
          Cmd::TEXT_RESOURCE_LEVEL),
    bare(bit(25, 51), LIFE_ISLAND_MAP_CONST, true, true),
    [] {
        Link l =
            gated(withRequest(bit(26, 44), BATTLEFIELDM_CONST, PacketConst::BATTLEFIELD_LIST_GET_ALL_S), "battlefield");
        l.centreHeight = Cmd::BATTLEFIELD_HEIGHT;
        return l;
    }(),
    gated(bare(bit(27, 49), MESS_FIGHT_SEARCH_BOARD_CONST, std::nullopt), "messfight"),
    corps(sends(withRequest(always(28), CORPS_FIGHT_LIST_CONST, PacketConst::CORPS_BATTLE_VS_MAP_S), CORPS_BATTLE),
          Need::CorpsBattle, Cmd::TEXT_CORPS_BATTLE_LEVEL),
    corps(sends(always(29), GATHER), Need::Gather, Cmd::TEXT_GATHER_LEVEL),
    tabbed(bit(30, 38), HOMETOWN_CONST, SET_HOMETOWN_TABBAR_SELECTEDINDEX, 2, Cmd::HOMETOWN_HEIGHT),
    bare(bit(31, 77), EXCHANGE_EXPLOIT_BOARD_CONST, std::nullopt),
}};

rt::Facade& notes() { return rt::Facade::getInstance(); }

void toast(const std::string& text) { notes().send(SYSTEM_MESSAGE_ADD, text); }

int32_t stageHeight() {
    return GameConst::STAGE_HEIGHT ? int32_t(GameConst::STAGE_HEIGHT) : GameConst::BASE_STAGE_HEIGHT;
}

// The test a tap runs before its action; a refusal shows its message.
bool guardPasses(const Link& l) {
    switch (l.guard) {
    case Guard::None: return true;
    case Guard::Gate: {
        std::string name;
        if (Cmd::gatePassed(l.gateKey, &name)) return true;
        // A key that names no gate refuses silently.
        if (!name.empty()) toast(StringTool::substitute(InfoXmlUtild::getClientInfo(Cmd::TEXT_GATE_NOT_PASSED), name));
        return false;
    }
    case Guard::InCorps:
    case Guard::CorpsLevel: {
        auto info = rt::find<CorpsInfoProxy>();
        if (!info || !info->vo) {
            toast(InfoXmlUtild::getClientInfo(Cmd::TEXT_NO_CORPS));
            return false;
        }
        if (l.guard == Guard::InCorps) return true;
        const int32_t needed = Cmd::neededCorpsLevel(l.corps);
        if (info->vo->level >= needed) return true;
        toast(StringTool::substitute(InfoXmlUtild::getClientInfo(l.refusal), needed));
        return false;
    }
    }
    return false;
}

}  // namespace

std::span<const Link> WarBibleLinkClickCmd::linkTable() { return LINKS; }

const Link* WarBibleLinkClickCmd::link(int32_t type) {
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

bool WarBibleLinkClickCmd::gatePassed(const char* key, std::string* gateName) {
    if (!key) return false;
    const auto value = GameConfigUtild::getValue("activityOpenTip", key);
    if (!value) return false;
    uint32_t id = 0;
    const char* end = value->data() + value->size();
    const auto [ptr, ec] = std::from_chars(value->data(), end, id);
    if (ec != std::errc() || ptr != end) return false;
    auto gate = FieldXmlUtild::createFieldById(id);
    if (!gate) return false;
    if (gateName) *gateName = gate->name;
    auto progress = rt::find<MapGateProxy>();
    return progress && progress->maxNote > int32_t(gate->id);
}

bool WarBibleLinkClickCmd::isOpen(int32_t type) {
    const Link* l = link(type);
    if (!l) return false;
    switch (l->open) {
    case Open::Always: return true;
    case Open::Bit: return TaskGuideProxy::rowOpen(std::size_t(l->openRow));
    case Open::Gate: return gatePassed(l->gateKey);
    }
    return false;
}

void WarBibleLinkClickCmd::run(const int32_t& type) {
    const Link* l = link(type);
    if (!l || !guardPasses(*l)) return;
    if (l->board) {
        UIConstWrapper show(l->board);
        if (l->tabEvent) show = UIConstWrapper(l->board, *l->tabEvent, l->tab);
        else if (l->followUp) show = UIConstWrapper(l->board, *l->followUp);
        show.autoRemove = l->autoRemove;
        if (l->atOrigin) show.x = show.y = 0.0;
        if (l->centreHeight) show.y = double((stageHeight() - l->centreHeight) / 2);
        send(SHOW_UI, show);
    }
    for (const rt::Note<void>* note : l->after) send(*note);
}

GAME_COMMAND(WarBibleLinkClickCmd)
