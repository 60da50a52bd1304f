/*
 * Turns a link from text or a tutorial into an opened board, a request to the server, a message or
 * a web page. run() reads the link kind and passes feature links to route(), which asks gate()
 * first and calls act() only for an open gate. act() looks in the ROUTES table and then in a
 * switch for the links that need more than a board with a tab. Game state is looked up through
 * rt::find on each call, and a proxy or mediator that is not found has a defined outcome in each
 * case.
 */
#include "GameMvc/Command/Secretary/SecretaryOpenPushUICmd.h"

#include <array>
#include <charconv>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Activities.h"
#include "GameLogic/GameConst/EventConst/Development.h"
#include "GameLogic/GameConst/EventConst/Equipment.h"
#include "GameLogic/GameConst/EventConst/EventModes.h"
#include "GameLogic/GameConst/EventConst/Generals.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Unhandled.h"
#include "GameLogic/GameConst/EventConst/WorldMap.h"
#include "GameLogic/GameConst/GameConst.boards/Activities.h"
#include "GameLogic/GameConst/GameConst.boards/Corps.h"
#include "GameLogic/GameConst/GameConst.boards/Development.h"
#include "GameLogic/GameConst/GameConst.boards/Equipment.h"
#include "GameLogic/GameConst/GameConst.boards/EventModes.h"
#include "GameLogic/GameConst/GameConst.boards/Generals.h"
#include "GameLogic/GameConst/GameConst.boards/Mall.h"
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
#include "GameMvc/Mediator/main/RightBottomMediator.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Proxy/ArmyGroup/CorpsInfoProxy.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/Vip/VipProxy.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "GameMvc/Proxy/newScene/ArmyJunkProxy.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralVOPtr.h"
#include "VO/PlayerValues.h"
#include "rt/core/Trace.h"
#include "rt/platform/Platform.h"
#include "sdk/ServerInfoUtils.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "view/main/StaminaAlert.h"
#include "xmlUtils/GameConfigUtild.h"

namespace {

using Route = SecretaryOpenPushUICmd::BoardRoute;
using namespace GameConst;
using namespace EventConst;

// The links that open a board, in link id order. Tabs are picked by the
// board's follow-up once it shows.
const std::array<Route, 29> ROUTES{{
    {1, &TECHNOLOGY_CONST, &TECHNOLOGY_TABBAR_SELECTEDINDEX, 0, 0},     // energy transform
    {2, &TECHNOLOGY_CONST, &TECHNOLOGY_TABBAR_SELECTEDINDEX, 1, 0},     // gene transform
    {4, &MOUNT_CONST, &MOUNT_TABBAR_SELECTEDINDEX, 1, 0},               // upgrade
    {5, &MOUNT_CONST, &MOUNT_TABBAR_SELECTEDINDEX, 2, 0},               // transform
    {6, &MOUNT_CONST, &MOUNT_TABBAR_SELECTEDINDEX, 3, 0},               // chips
    {7, &EQUIPMENT_CONST, &EQUIPMENT_TABBAR_SELECTEDINDEX, 0, 0},       // compose
    {8, &EQUIPMENT_CONST, &EQUIPMENT_TABBAR_SELECTEDINDEX, 1, 0},       // strengthen
    {9, &EQUIPMENT_CONST, &EQUIPMENT_TABBAR_SELECTEDINDEX, 3, 0},       // chips
    {10, &ZIPPO_CONST, &ZIPPO_TABBAR_SELECTEDINDEX, 1, 0},              // level-up
    {11, &GRENADE_CONST, nullptr, 0, 0},                                // no tab
    {12, &HOMETOWN_CONST, &SET_HOMETOWN_TABBAR_SELECTEDINDEX, 2, 445},  // intelligence
    {14, &ACTIVITY_MAIN_CONST, &ACTIVITY_MAIN_TAB_EVENT, 2, 446},       // activity-degree awards
    {16, &HOMETOWN_CONST, &SET_HOMETOWN_TABBAR_SELECTEDINDEX, 0, 445},  // formation
    {18, &GENERALLISTINFO_CONST, nullptr, 0, 0},
    {19, &ACTIVITY_MAIN_CONST, &ACTIVITY_MAIN_TAB_EVENT, 1, 446},  // sign-in calendar
    {22, &MESS_FIGHT_SEARCH_BOARD_CONST, nullptr, 0, 0},
    {28, &GRENADE_CONST, &GRENADE_TABBAR_SELECTEDINDEX, 1, 0},  // powder
    {29, &GRENADE_CONST, &GRENADE_TABBAR_SELECTEDINDEX, 2, 0},  // shell
    {30, &MILITARY_RANK_CONST, nullptr, 0, 0},
    {31, &TALENT_CONST, nullptr, 0, 0},
    {33, &CHALLENGE_MAIN_BOARD_CONST, nullptr, 0, 0},
    {34, &POKER_CONST, &POKER_TABBAR_SELECTEDINDEX, 0, 0},
    {35, &POKER_CONST, &POKER_TABBAR_SELECTEDINDEX, 1, 0},
    {39, &FAVORITE_CONST, nullptr, 0, 0},
    {40, &COPY_CONST, &COPY_TABBAR_SELECTEDINDEX, 0, 461},      // elite copies
    {41, &COPY_CONST, &COPY_TABBAR_SELECTEDINDEX, 1, 461},      // multi copies
    {42, &GRENADE_CONST, &GRENADE_TABBAR_SELECTEDINDEX, 3, 0},  // mining
    {98, &FORCE_VALUE_BOARD_CONST, nullptr, 0, 0},
    {100, &POKER_CONST, nullptr, 0, 0},
}};

rt::Facade& notes() { return rt::Facade::getInstance(); }

// Top edge that centres a board of height n, using the base height while the stage height is still
// 0. On a stage 640 high, n = 445 gives 195 >> 1 = 97, the half pixel dropped. A stage lower than
// n gives a negative y.
double centredY(int32_t n) {
    const int32_t height = GameConst::STAGE_HEIGHT ? int32_t(GameConst::STAGE_HEIGHT) : GameConst::BASE_STAGE_HEIGHT;
    return double((height - n) >> 1);
}

// A board with a follow-up request sent once it shows.
void showWith(const BoardDescriptor& board, const rt::Note<void>& followUp, int32_t yOffset = 0) {
    // The follow-up travels inside the wrapper instead of being sent here, so the request does not
    // run ahead of its board.
    UIConstWrapper show(&board, followUp);
    if (yOffset) show.y = centredY(yOffset);
    notes().send(SHOW_UI, show);
}

void message(uint32_t text) { notes().send(SYSTEM_MESSAGE_ADD, ClientText::get(text)); }

// A mediator that is not found counts as being outside a room.
bool roomActive() {
    auto room = rt::find<FbSceneMediator>();
    return room && room->inScene();
}

}  // namespace

// The span points into the constant table of this file, so it stays valid after the call.
std::span<const SecretaryOpenPushUICmd::BoardRoute> SecretaryOpenPushUICmd::routeTable() { return ROUTES; }

// Never fails on a short or malformed link: the caller gets 0, which matches no link kind and no
// link id.
int32_t SecretaryOpenPushUICmd::element(const OpenUiLink& body, std::size_t index) {
    if (index >= body.size()) return 0;
    if (const auto* n = std::get_if<int32_t>(&body[index])) return *n;
    const std::string& text = std::get<std::string>(body[index]);
    int32_t value = 0;
    const char* end = text.data() + text.size();
    // The whole text must be consumed: "12" gives 12 and "-3" gives -3, while "12a", " 12", "+12",
    // an empty text and a number beyond 32 bits all give 0.
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end ? value : 0;
}

// Maps a link id to its own text and lets replacement texts through. Link 5 gives 22005 and link
// 20 gives 22020. The limit is strict, so 22201 (TEXT_NO_CORPS_BATTLE), the lowest replacement,
// passes unchanged.
uint32_t SecretaryOpenPushUICmd::closedText(int32_t id) {
    if (id > 22200) return uint32_t(id);
    const std::string digits = std::to_string(id);
    const std::string text = (id < 10 ? "2200" : "220") + digits;
    uint32_t n = 0;
    std::from_chars(text.data(), text.data() + text.size(), n);
    return n;
}

// Decides without side effects whether a link may act. The textId of a closed gate is not yet a
// client text: it is either a link id or a replacement, and route() runs it through closedText().
SecretaryOpenPushUICmd::Gate SecretaryOpenPushUICmd::gate(int32_t linkId) {
    // Link ids count from 1 and the table from 0. An id outside the table gets value 0, so it is
    // judged by feature row 0 rather than refused outright.
    const int32_t g = linkId >= 1 && linkId <= int32_t(GameConst::openUiIndex.size())
                          ? GameConst::openUiIndex[std::size_t(linkId - 1)]
                          : 0;
    const Gate open{Gate::State::Open, linkId};
    auto closed = [&](int32_t textId) { return Gate{Gate::State::Closed, textId}; };
    // Both negative gate values must be handled before the row lookup at the end, where the cast
    // to std::size_t would turn them into huge row numbers.
    if (g == GATE_ALWAYS) return open;
    if (g == GATE_SPECIAL) {
        // Tested before any corps condition, so inside a room a special link shows no closed text
        // either.
        if (roomActive()) return Gate{Gate::State::Silent, linkId};
        auto corps = rt::find<CorpsInfoProxy>();
        const bool inCorps = corps && corps->vo;
        // Level 0 stands in for having no corps; each case tests inCorps first, so that a player
        // without a corps gets the no-corps text and not the level text.
        const int32_t level = inCorps ? corps->vo->level : 0;
        switch (linkId) {
        case LINK_CORPS_GATHER: {
            if (!inCorps) return closed(TEXT_NO_CORPS_GATHER);
            // A corps below the required level gets the link's own text: link 20 ends as 22020.
            if (level < GameConfigUtild::junk2NeedCropsLevel()) return closed(linkId);
            auto junk = rt::find<ArmyJunkProxy>();
            // Checked last, so the gathering's closed text is seen only by members of a corps of
            // sufficient level. A proxy that is not found counts as closed.
            if (!junk || !junk->isOpen) return closed(TEXT_GATHER_CLOSED);
            return open;
        }
        case LINK_CORPS_BATTLE:
            if (!inCorps) return closed(TEXT_NO_CORPS_BATTLE);
            if (level < GameConfigUtild::cropsBattleNeedCropsLevel()) return closed(linkId);
            return open;
        case LINK_RESOURCE_BATTLE:
            if (!inCorps) return closed(TEXT_NO_CORPS_RESOURCE);
            if (level < GameConfigUtild::resourceBattleNeedCropsLevel()) return closed(linkId);
            return open;
        // Other special links, such as the stamina purchase (15), ask only that the player is not
        // in a room.
        default: return open;
        }
    }
    return TaskGuideProxy::rowOpen(std::size_t(g)) ? open : closed(linkId);
}

// Link 25 without a corps shows text 22201 as it is; with a corps of too low a level it shows
// 22025.
void SecretaryOpenPushUICmd::route(int32_t linkId) {
    const Gate g = gate(linkId);
    switch (g.state) {
    case Gate::State::Silent: return;
    case Gate::State::Closed: message(closedText(g.textId)); return;
    case Gate::State::Open: act(linkId); return;
    }
}

// Performs the link without asking the gate, so callers go through route(). The table is searched
// first: an id with a row there never reaches the switch, and a special action for it would have
// no effect.
void SecretaryOpenPushUICmd::act(int32_t linkId) {
    for (const BoardRoute& r : ROUTES) {
        if (r.linkId != linkId) continue;
        UIConstWrapper show(r.board);
        // The wrapper is replaced as a whole when the row picks a tab, so y has to be set after
        // this line or it would be lost. Link 12 carries tab 2 and then gets the y for 445. The
        // test is on the event and not on the tab, because 0 is a real tab (link 7).
        if (r.tabEvent) show = UIConstWrapper(r.board, *r.tabEvent, r.tab);
        if (r.yOffset) show.y = centredY(r.yOffset);
        notes().send(SHOW_UI, show);
        return;
    }
    switch (linkId) {
    case LINK_FIRST_RECHARGE: {
        // Without the proxy the award counts as not taken, and the board opens.
        auto vip = rt::find<VipProxy>();
        if (vip && vip->hasGainFirstRechargAward) message(TEXT_FIRST_RECHARGE_TAKEN);
        else notes().send(SHOW_UI, UIConstWrapper(&FIRST_RECHARGE_CONST));
        return;
    }
    case LINK_FORTRESS: notes().send(PacketConst::FORTRESS_OPENL_PANEL_S); return;
    case LINK_STAMINA: buyStamina(); return;
    case LINK_PUB: notes().send(PacketConst::PUB_OPEN_PANEL_S); return;
    case LINK_CORPS_GATHER: notes().send(PacketConst::CORPSGATHER_JOIN_S); return;
    case LINK_WORLD_BOSS: {
        auto city = rt::find<CityMediator>();
        // The board opens only from a city scene without a fight in progress; anywhere else, or
        // with no city mediator, the message shows instead.
        if (city && city->inScene() && !city->sceneInFight())
            showWith(WORLD_BOSS_CONST, PacketConst::ENTER_WORLDBOSS_FB_S);
        else message(TEXT_WORLD_BOSS_ELSEWHERE);
        return;
    }
    case 23: showWith(BATTLEFIELDM_CONST, PacketConst::BATTLEFIELD_LIST_GET_ALL_S, 435); return;
    case 24: showWith(JUNK_CONST, PacketConst::JUNK_INIT_S); return;
    case LINK_CORPS_BATTLE:
        // Only the map request waits for the board; the two requests below go out at once.
        showWith(CORPS_FIGHT_LIST_CONST, PacketConst::CORPS_BATTLE_VS_MAP_S);
        notes().send(PacketConst::CORPS_BATTLE_SIGNED_LIST_S);
        notes().send(PacketConst::CORPS_BATTLE_PEROID_S);
        return;
    case LINK_RESOURCE_BATTLE: showWith(RESOURCE_BATTLE_SIGNUP_CONST, PacketConst::RESOURCEWAR_INIT_S); return;
    case LINK_KILL_ACTION: notes().send(PacketConst::KILL_ACTION_COPY_LIST_S); return;
    case 32: {
        UIConstWrapper show(&LIFE_ISLAND_MAP_CONST);
        // Both coordinates are set here; no other route in act() sets x.
        show.x = 0;
        show.y = 0;
        notes().send(SHOW_UI, show);
        return;
    }
    case LINK_DOWNLOAD:
        // Unset on a phone (the address comes from a hosting page).
        if (!ServerInfoUtils::loginClientURL.empty()) rt::Platform::get().openURL(ServerInfoUtils::loginClientURL);
        return;
    case LINK_REST:
        if (auto bar = rt::find<RightBottomMediator>()) bar->onRestBtnClick();
        else rt::trace("SecretaryOpenPushUICmd: no RightBottomMediator; link 38 rests nothing");
        return;
    case LINK_GIRL_GIFT:
        notes().send(GIRL_OPEN_GIFT_VIEW);
        notes().send(GRIL_BTN_CLCK, true);
        return;
    case LINK_CORPS_BASE: notes().send(PacketConst::GO_TO_CORPS_BASE_S); return;
    default: return;  // 37, 99 and ids without a row
    }
}

// Offers the stamina purchase in an alert and sends nothing itself; the request leaves only when
// the alert runs the callback.
void SecretaryOpenPushUICmd::buyStamina() {
    auto players = rt::find<GeneralInfosProxy>();
    // Without the proxy or the player's own general, both numbers below fall back to 0 and the
    // alert still shows.
    const PlayerVO* self = players ? players->selfGeneral().get() : nullptr;
    const int32_t vipLevel = self ? coreOf(*self).vipLevel : 0;
    const int32_t bought = self ? valuesOf(*self).physicalPowerBuyTime : 0;
    // The two numbers are passed as plain integers and the lambda captures nothing. It looks up
    // VipProxy when it runs, so the alert may stay open for long without holding on to player
    // data.
    notes().send(SHOW_ALERT, StaminaAlert::purchase(vipLevel, bought, [] {
                     if (auto vip = rt::find<VipProxy>()) vip->getPhysicalPower();
                     else rt::trace("SecretaryOpenPushUICmd: no VipProxy; the stamina purchase is not sent");
                 }));
}

// For a body of 2 and "12" the kind is OPENUI, and link 12 goes through its gate to the hometown
// board.
void SecretaryOpenPushUICmd::run(const OpenUiLink& body) {
    const int32_t kind = element(body, 0);
    if (kind == OPENSHOP || kind == OPENUI) {
        route(element(body, 1));
    } else if (kind == URL) {
        // The platform opens absolute http and https addresses only and
        // writes one line for anything else (the text comes from chat).
        std::string address;
        // The element is read raw here, since element() would turn a web address into 0. A number
        // becomes its decimal text, and a missing element leaves the address empty.
        if (body.size() > 1) {
            if (const auto* text = std::get_if<std::string>(&body[1])) address = *text;
            else address = std::to_string(std::get<int32_t>(body[1]));
        }
        rt::Platform::get().openURL(address);
    }
}

GAME_COMMAND(SecretaryOpenPushUICmd)
