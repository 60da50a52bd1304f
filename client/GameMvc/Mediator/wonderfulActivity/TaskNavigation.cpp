/*
 * Turns a task type into one action by looking it up in a fixed table. Small builder functions
 * wrap one another to fill each row, and the table is built once and only read afterwards. go
 * finds the row, leaves cross fire first if the row asks for it, and hands it to run, which makes
 * the row's test and then shows a board, sends a request or floats a notice. Nothing is remembered
 * between calls; the state that decides a test is read from the proxies and mediators at that
 * moment.
 */
#include "GameMvc/Mediator/wonderfulActivity/TaskNavigation.h"

#include <array>
#include <vector>

#include "GameLogic/GameConst/EventConst/Development.h"
#include "GameLogic/GameConst/EventConst/Equipment.h"
#include "GameLogic/GameConst/EventConst/Generals.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameLogic/GameConst/EventConst/WorldMap.h"
#include "GameLogic/GameConst/GameConst.boards/Activities.h"
#include "GameLogic/GameConst/GameConst.boards/Development.h"
#include "GameLogic/GameConst/GameConst.boards/Equipment.h"
#include "GameLogic/GameConst/GameConst.boards/EventModes.h"
#include "GameLogic/GameConst/GameConst.boards/Generals.h"
#include "GameLogic/GameConst/GameConst.boards/Story.h"
#include "GameLogic/GameConst/GameConst.boards/Teams.h"
#include "GameLogic/GameConst/GameConst.boards/WorldBoss.h"
#include "GameLogic/GameConst/GameConst.boards/WorldMap.h"
#include "GameLogic/GameConst/packet_ops/Corps.h"
#include "GameLogic/GameConst/packet_ops/Development.h"
#include "GameLogic/GameConst/packet_ops/EventModes.h"
#include "GameLogic/GameConst/packet_ops/Teams.h"
#include "GameLogic/GameConst/packet_ops/WorldBoss.h"
#include "GameMvc/Mediator/exchangeExploit/ExchangeExploitBoardMediator.h"
#include "GameMvc/Mediator/main/MainUIMediator.h"
#include "GameMvc/Mediator/wonderfulActivity/ActivityLinks.h"
#include "GameMvc/Mediator/wonderfulActivity/CrossFireCheck.h"
#include "GameMvc/Proxy/ArmyGroup/CorpsInfoProxy.h"
#include "GameMvc/Proxy/FbScene/FBWorldBossProxy.h"
#include "GameMvc/Proxy/newScene/MessFightSearchProxy.h"
#include "rt/mvc/Facade.h"
#include "view/main/SelfInfoComponent.h"

namespace task_navigation {

namespace {

using namespace GameConst;
using activity_links::BATTLEFIELD_HEIGHT, activity_links::COPY_HEIGHT, activity_links::HOMETOWN_HEIGHT;

// ---- building the rows

Lead row(int32_t type, bool leavesCrossFire) {
    // Starts a row with no test and no action. The builders below take the row by value, change
    // their own fields and return it, so they can be nested in one expression.
    Lead l;
    l.type = type;
    l.leavesCrossFire = leavesCrossFire;
    return l;
}
// A centreHeight of 0 leaves the placement as the wrapper has it; a height above 0 makes run
// compute y when the board is shown.
Lead board(Lead l, UIConstWrapper show, int32_t centreHeight = 0) {
    l.show = std::move(show);
    l.centreHeight = centreHeight;
    return l;
}
// A board kept on screen by the board framework (autoRemove false).
Lead kept(Lead l, UIConstWrapper show, int32_t centreHeight = 0) {
    show.autoRemove = false;
    return board(std::move(l), std::move(show), centreHeight);
}
// Only the address is kept, so the request must live as long as the table. A named constant is
// suitable, a temporary is not.
Lead sends(Lead l, const rt::Note<void>& request) {
    l.request = &request;
    return l;
}
Lead says(Lead l, uint32_t notice) {
    l.notice = notice;
    return l;
}
// A refusal of 0 makes a failed test silent.
Lead tested(Lead l, Test test, uint32_t refusal) {
    l.test = test;
    l.refusal = refusal;
    return l;
}
// The task board on a type slot: [0, slot] as the refresh's body.
UIConstWrapper taskBoard(int32_t slot) {
    return UIConstWrapper(&TASK_BOARD_CONST, EventConst::INIT_TASK_BOARD, std::vector<int32_t>{0, slot});
}
UIConstWrapper copyTab(int32_t tab) { return UIConstWrapper(&COPY_CONST, EventConst::COPY_TABBAR_SELECTEDINDEX, tab); }
UIConstWrapper teamTab(int32_t tab) {
    return UIConstWrapper(&HOMETOWN_CONST, EventConst::SET_HOMETOWN_TABBAR_SELECTEDINDEX, tab);
}
UIConstWrapper equipmentTab(int32_t tab) {
    return UIConstWrapper(&EQUIPMENT_CONST, EventConst::EQUIPMENT_TABBAR_SELECTEDINDEX, tab);
}
UIConstWrapper technologyTab(int32_t tab) {
    return UIConstWrapper(&TECHNOLOGY_CONST, EventConst::TECHNOLOGY_TABBAR_SELECTEDINDEX, tab);
}
// Both coordinates are set explicitly to place this board at 0, 0 instead of leaving the position
// unset.
UIConstWrapper lifeIsland() {
    UIConstWrapper show(&LIFE_ISLAND_MAP_CONST);
    show.x = 0.0;
    show.y = 0.0;
    return show;
}
// Shared by types 32 and 37, which differ only in their type number: the request is sent only when
// the player is in a corps.
Lead corpsBase(Lead l) {
    return tested(sends(std::move(l), PacketConst::GO_TO_CORPS_BASE_S), Test::InCorps, TEXT_NO_CORPS);
}

// The rows must stay in type order without gaps, because lead finds a row by its position and
// never compares the type field. A new type needs its row at the end, a larger array size and a
// larger LAST_TYPE together.
const std::array<Lead, 37>& table() {
    // The static is built on the first call and not at program start, so it does not depend on the
    // order in which constants of other source files are initialised. It lives until the program
    // ends, which keeps pointers to its rows valid.
    static const std::array<Lead, 37> rows{{
        tested(board(row(1, true), UIConstWrapper(&WORLD_BOSS_CONST, PacketConst::ENTER_WORLDBOSS_FB_S)),
               Test::WorldBossOpen, TEXT_BOSS_CLOSED),
        tested(board(row(2, true), UIConstWrapper(&MESS_FIGHT_SEARCH_BOARD_CONST)), Test::FreeForAllOpen,
               TEXT_FREE_FOR_ALL_CLOSED),
        board(row(3, true), UIConstWrapper(&BATTLEFIELDM_CONST, PacketConst::BATTLEFIELD_LIST_GET_ALL_S),
              BATTLEFIELD_HEIGHT),
        board(row(4, true), UIConstWrapper(&RESOURCE_BATTLE_SIGNUP_CONST, PacketConst::RESOURCEWAR_INIT_S)),
        sends(row(5, true), PacketConst::CORPS_BATTLE_JOIN_S),
        sends(row(6, true), PacketConst::CORPSGATHER_JOIN_S),
        says(row(7, false), TEXT_TYPE7),
        kept(row(8, true), UIConstWrapper(&CHALLENGE_MAIN_BOARD_CONST)),
        kept(row(9, true), lifeIsland()),
        board(row(10, true), UIConstWrapper(&JUNK_CONST, PacketConst::JUNK_INIT_S)),
        board(row(11, false), taskBoard(2)),
        board(row(12, false), taskBoard(3)),
        kept(row(13, false), UIConstWrapper(&GRENADE_CONST, EventConst::GRENADE_TABBAR_SELECTEDINDEX, 3)),
        kept(row(14, true), copyTab(1), COPY_HEIGHT),
        kept(row(15, true), copyTab(0), COPY_HEIGHT),
        says(row(16, false), TEXT_TYPE16),
        kept(row(17, false), teamTab(1), HOMETOWN_HEIGHT),
        kept(row(18, false), equipmentTab(1)),
        kept(row(19, false), teamTab(2), HOMETOWN_HEIGHT),
        kept(row(20, false), technologyTab(1)),
        kept(row(21, false), technologyTab(0)),
        kept(row(22, false), UIConstWrapper(&ZIPPO_CONST, EventConst::ZIPPO_TABBAR_SELECTEDINDEX, 2)),
        tested(row(23, false), Test::StaminaPurchase, TEXT_NO_STAMINA),
        row(24, false),
        says(row(25, false), TEXT_TYPE25),
        kept(row(26, true), UIConstWrapper(&CHALLENGE_MAIN_BOARD_CONST)),
        board(row(27, false), taskBoard(3)),
        board(row(28, true), UIConstWrapper(&JUNK_CONST, PacketConst::JUNK_INIT_S)),
        kept(row(29, false), equipmentTab(2)),
        sends(row(30, true), PacketConst::FORTRESS_OPENL_PANEL_S),
        sends(row(31, false), PacketConst::PUB_OPEN_PANEL_S),
        corpsBase(row(32, true)),
        tested(board(row(33, false), UIConstWrapper(&EXCHANGE_EXPLOIT_BOARD_CONST)), Test::ExchangesLeft, 0),
        row(34, false),
        board(row(35, false), taskBoard(2)),
        kept(row(36, true), UIConstWrapper(&KILLACTION_CONST)),
        corpsBase(row(37, true)),
    }};
    return rows;
}

// ---- running a row

rt::Facade& notes() { return rt::Facade::getInstance(); }

// The row's test, made when the row runs (after leaving cross fire). The
// stamina purchase is its own test: it starts when it can.
bool passes(Test test) {
    // A proxy or mediator that cannot be found counts as a failed test, so a row never acts on
    // state that is not there.
    switch (test) {
    case Test::None: return true;
    case Test::WorldBossOpen: {
        auto boss = rt::find<FBWorldBossProxy>();
        return boss && boss->worldBossBtnEnabled;
    }
    case Test::FreeForAllOpen: {
        auto messFight = rt::find<MessFightSearchProxy>();
        return messFight && messFight->isOpen;
    }
    case Test::InCorps: {
        auto corps = rt::find<CorpsInfoProxy>();
        return corps && corps->vo;
    }
    case Test::ExchangesLeft: {
        auto exchange = rt::find<ExchangeExploitBoardMediator>();
        return exchange && exchange->totalCount() > 0;
    }
    case Test::StaminaPurchase: {
        auto hud = rt::find<MainUIMediator>();
        // This call has an effect: it starts the purchase when it can. passes must therefore be
        // called just once for each run, and type 23 needs no action of its own after a passed
        // test.
        return hud && hud->selfInfoComponent && hud->selfInfoComponent->buyPhysicalPower();
    }
    }
    // Reached only by a value outside the enum, which counts as a failed test.
    return false;
}

void run(const Lead& l) {
    if (!passes(l.test)) {
        // Type 33 has refusal 0, so with no exchanges left nothing is shown at all.
        if (l.refusal) activity_links::notice(l.refusal);
        return;
    }
    // The first action present wins: a row with both a board and a request would only show the
    // board. Rows 24 and 34 have none and fall through.
    if (l.show.uiConst) {
        // The board is copied because the table is constant and y is worked out anew for each
        // showing.
        UIConstWrapper show = l.show;
        if (l.centreHeight > 0) show.y = activity_links::centredOnStage(l.centreHeight);
        notes().send(EventConst::SHOW_UI, show);
    } else if (l.request) {
        notes().send(*l.request);
    } else if (l.notice) {
        activity_links::notice(l.notice);
    }
}

}  // namespace

std::span<const Lead> leads() { return table(); }

const Lead* lead(int32_t type) {
    // This check protects the index below: type 14 reads index 13, while type 0 would otherwise
    // turn into a huge unsigned index.
    if (type < FIRST_TYPE || type > LAST_TYPE) return nullptr;
    return &table()[size_t(type - FIRST_TYPE)];
}

void go(int32_t type) {
    const Lead* l = lead(type);
    if (!l) return;
    if (!l->leavesCrossFire) {
        run(*l);
        return;
    }
    // The row may run later, once the player has answered the question, so its test belongs in run
    // and not here. Capturing the bare pointer is enough, as the table outlives the callback.
    crossfire_check::thenRun([l] { run(*l); });
}

}  // namespace task_navigation
