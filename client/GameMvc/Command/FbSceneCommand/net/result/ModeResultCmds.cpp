/*
 * Reads the results of the timed modes, hands them to their boards and opens these with SHOW_UI.
 * The path is the same in each reader: take the body into locals, find the board through boardFor,
 * fill its fields, then send the event. Without a board the reader stops, so no event opens an
 * unfilled one. The name and boss readers are free functions because commands outside this group
 * use them too.
 */
#include "GameMvc/Command/FbSceneCommand/net/result/ModeResultCmds.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/WorldBoss.h"
#include "GameLogic/GameConst/GameConst.boards/Fight.h"
#include "GameLogic/Network/PacketLists.h"
#include "GameLogic/Network/RecvPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/fight/ModeResultBoards.h"
#include "rt/core/Limits.h"
#include "rt/core/Trace.h"

namespace {

rt::Limit rowsLimit{"modeResult.maxRows", 50};

// Works for a mediator type that has a NAME and can be found by rt::find. The caller gets null
// after the trace line and has to stop there.
template <class Board>
std::shared_ptr<Board> boardFor(const char* reader) {
    auto board = rt::find<Board>();
    if (!board) rt::trace(reader, ": the board", Board::NAME, "is not registered; the result is not shown");
    return board;
}

}  // namespace

std::vector<ModeResultBoardMediator::NameEntry> readResultNames(RecvPacket& packet) {
    std::vector<ModeResultBoardMediator::NameEntry> names;
    // The list has exactly NAMES entries whatever the body says: an absent name becomes an empty
    // optional, so the later ones keep their places. Present, absent, present gives a pair,
    // nullopt and a pair.
    for (size_t i = 0; i < ModeResultBoardMediator::NAMES; ++i) {
        if (!packet.readBoolean()) {
            names.emplace_back(std::nullopt);
            continue;
        }
        // Two statements on purpose: C++ does not fix the order in which function arguments are
        // evaluated, so two readUTF calls inside make_pair could swap the texts.
        std::string first = packet.readUTF();
        std::string second = packet.readUTF();
        names.emplace_back(std::make_pair(std::move(first), std::move(second)));
    }
    return names;
}

void R_ResourceBattleEndCmd::read(RecvPacket& packet) {
    const bool win = packet.readBoolean();
    // The names lie between the flag and the awards, so this call has to stay between those reads.
    auto names = readResultNames(packet);
    const int32_t armyAward = packet.readInt();
    const int32_t honorAward = packet.readInt();
    auto board = boardFor<ResourceBattleEndMediator>("R_ResourceBattleEndCmd");
    if (!board) return;
    board->win = win;
    board->nameList = std::move(names);
    board->armyAward = armyAward;
    board->honorAward = honorAward;
    send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::RESOURCE_BATTLE_END_CONST));
}

bool showWorldBossResult(rt::Notifier& from, RecvPacket& packet, const char* reader) {
    // The lambda reads one row and must consume exactly its five fields, or the next row starts in
    // the wrong place.
    auto rows = readList(packet, ListCount::Int, rowsLimit, "world boss result rows", [](RecvPacket& p) {
        auto row = std::make_shared<FightResultRankVo>();
        row->rank = p.readInt();
        const int32_t templateId = p.readInt();
        const std::string name = p.readUTF();
        row->player = FightResultRankVo::playerOf(uint32_t(templateId), name);
        row->hurt = p.readInt();
        row->award = p.readInt();
        return row;
    });
    const bool win = packet.readBoolean();
    // The text is in the body only after a win. Reading it after a loss would eat into the six
    // ints that follow; the name stays empty instead.
    std::string lastKill = win ? packet.readUTF() : std::string();
    int32_t values[6];
    for (int32_t& v : values) v = packet.readInt();
    auto board = boardFor<WorldBossResultBoardMediator>(reader);
    if (!board) return false;
    board->rankDatas = std::move(rows);
    board->win = win;
    board->lastKill = std::move(lastKill);
    // The indexes follow the wire order: own damage is 0, own rank 1, and the boss's total life
    // comes last at 5.
    board->selfHurt = values[0], board->selfRank = values[1], board->award = values[2];
    board->money = values[3], board->honour = values[4], board->bossTotalLife = values[5];
    // A free function has no sender of its own, so the event goes out through the notifier the
    // caller passed in.
    from.send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::WORLD_BOSS_RESULT_BOARD_CONST));
    return true;
}

void R_WorldBossCopyFinalAwardCmd::read(RecvPacket& packet) {
    // On false no board was found, so the damage event is held back as well.
    if (!showWorldBossResult(*this, packet, "R_WorldBossCopyFinalAwardCmd")) return;
    // The helper returns only a bool, so the board is looked up again for the damage it has just
    // stored. This event follows SHOW_UI.
    if (auto board = rt::find<WorldBossResultBoardMediator>())
        send(EventConst::SHOW_WORLD_BOSS_SELF_HURT, board->selfHurt);
}

void R_AssissentGateEndBoardCmd::read(RecvPacket&) {
    // The board is only checked for being registered; none of its fields are filled from this
    // packet.
    if (!boardFor<AssassinTaskResultBoardMediator>("R_AssissentGateEndBoardCmd")) return;
    send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::ASSASSIN_TASK_RESULT_BOARD_CONST));
}

GAME_COMMAND(R_ResourceBattleEndCmd)
GAME_COMMAND(R_WorldBossCopyFinalAwardCmd)
GAME_COMMAND(R_AssissentGateEndBoardCmd)
