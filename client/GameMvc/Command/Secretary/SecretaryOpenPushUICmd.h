#pragma once
// "OPEN_SECRETARY_OPENUI_CMD" (OpenUiLink): a link to a game feature from a
// chat line, a task target or a tutorial step. Element 0 is the link kind,
// element 1 the link id (a web address for kind 4); each is a number or a
// decimal text, and anything else reads as 0.
//
// Kinds 1 and 2 route the link id: its gate (GameConst::openUiIndex, a row
// of the feature-open table, or a gate of its own for ids 15, 20, 25 and
// 26) decides between the link's action (routeTable(), or one of the few
// actions below) and a floating message with the closed text of the id.
// Kind 4 hands element 1 to the platform browser, which opens absolute http
// and https addresses only. Other kinds do nothing. No state is kept.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "GameLogic/Event/HudBodies.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameMvc/Command/BodyCommand.h"

struct BoardDescriptor;

class SecretaryOpenPushUICmd : public NoteCommand<EventConst::OPEN_SECRETARY_OPENUI_CMD> {
public:
    // Link kinds (GirlPushMsgVo's numbers).
    static constexpr int32_t OPENSHOP = 1, OPENUI = 2, OPENHELP = 3, URL = 4;
    // Gate values of GameConst::openUiIndex beside row numbers.
    static constexpr int32_t GATE_SPECIAL = -1, GATE_ALWAYS = -2;
    // Client texts.
    static constexpr uint32_t TEXT_NO_CORPS_GATHER = 22202, TEXT_GATHER_CLOSED = 22203, TEXT_NO_CORPS_BATTLE = 22201,
                              TEXT_NO_CORPS_RESOURCE = 22205, TEXT_FIRST_RECHARGE_TAKEN = 3905,
                              TEXT_WORLD_BOSS_ELSEWHERE = 30002;
    // The link ids with an action of their own (not a plain board row).
    static constexpr int32_t LINK_FIRST_RECHARGE = 3, LINK_FORTRESS = 13, LINK_STAMINA = 15, LINK_PUB = 17,
                             LINK_CORPS_GATHER = 20, LINK_WORLD_BOSS = 21, LINK_CORPS_BATTLE = 25,
                             LINK_RESOURCE_BATTLE = 26, LINK_KILL_ACTION = 27, LINK_DOWNLOAD = 36, LINK_REST = 38,
                             LINK_GIRL_GIFT = 43, LINK_CORPS_BASE = 101;

    // A board a link opens: the descriptor, the follow-up that picks its tab
    // (none for a bare board), the tab, and N of y = (stage height - N) >> 1
    // (0: no y).
    struct BoardRoute {
        int32_t linkId;
        const BoardDescriptor* board;
        const rt::Note<int32_t>* tabEvent;
        int32_t tab;
        int32_t yOffset;
    };
    static std::span<const BoardRoute> routeTable();

    // Element `index` as a 32-bit integer: a number as it is, a decimal
    // text read whole, anything else (and a missing element) 0.
    static int32_t element(const OpenUiLink& body, std::size_t index);

    // The gate of a link id: open, closed with the text id to show, or
    // silent (a special gate inside a dungeon room).
    struct Gate {
        enum class State { Open, Closed, Silent } state = State::Open;
        int32_t textId = 0;  // the id whose closed text shows (the link id or a replacement)
    };
    static Gate gate(int32_t linkId);
    // The client text of a closed gate for `id`: above 22200 the id itself,
    // below 10 "2200" + the digit, else "220" + the digits.
    static uint32_t closedText(int32_t id);
    // Routes one link id: the action when open, the message when closed.
    static void route(int32_t linkId);

protected:
    void run(const OpenUiLink& body) override;

private:
    static void act(int32_t linkId);
    static void buyStamina();
};
