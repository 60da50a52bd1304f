/*
 * Parses the whole corps battle result into locals, then marks the roster as ended, fills the
 * result board and asks for it to be shown. Both lists go through readList with the same limit,
 * and catalogue lookups wait until parsing is done. Roster and board are each optional: a missing
 * one is skipped without stopping the rest.
 */
#include "GameMvc/Command/FbSceneCommand/net/result/R_CorpsBattleEndCmd.h"

#include <string>
#include <vector>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Fight.h"
#include "GameLogic/Network/PacketLists.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/fight/ModeResultBoards.h"
#include "GameMvc/Proxy/GameInstance/TeamMemberProxy.h"
#include "VO/CataloguesSeam.h"
#include "VO/ItemVo.h"
#include "rt/core/Trace.h"

void R_CorpsBattleEndCmd::read(RecvPacket& packet) {
    const bool win = packet.readBoolean();
    const int32_t selfAward = packet.readInt();
    const int32_t armyAward = packet.readInt();
    const int32_t honor = packet.readInt();
    struct Item {
        int32_t id, count;
    };
    // The limit applies to each list by itself, so with the default of 100 a reply can keep 100
    // items and another 100 rows.
    const auto items = readList(packet, ListCount::Int, rowLimit, "corps battle end items", [](RecvPacket& p) {
        const int32_t id = p.readInt();
        return Item{id, p.readInt()};
    });
    // The player of a row is looked up only for the rows kept.
    struct Row {
        // Template id and name stay beside the row because the player is built from both, after
        // the list has been read.
        FightResultRankVoPtr row;
        uint32_t templateId;
        std::string name;
    };
    auto read = readList(packet, ListCount::Int, rowLimit, "corps battle end rows", [](RecvPacket& p) {
        Row r{std::make_shared<FightResultRankVo>(), 0, {}};
        r.row->rank = p.readByte();
        r.templateId = uint32_t(p.readInt());
        r.name = p.readUTF();
        r.row->kill = p.readInt();
        r.row->die = p.readInt();
        r.row->point = p.readInt();
        return r;
    });
    std::vector<FightResultRankVoPtr> rows;
    for (Row& r : read) {
        r.row->player = FightResultRankVo::playerOf(r.templateId, r.name);
        rows.push_back(std::move(r.row));
    }
    // Only isEnd changes here; gameStart is left as it is.
    if (auto roster = rt::find<TeamMemberProxy>()) roster->isEnd = true;
    if (auto board = rt::find<ArmyFightResultBoardMediator>()) {
        board->win = win;
        board->selfAward = selfAward;
        board->armyAward = armyAward;
        board->honor = honor;
        // Items are appended one by one below, so without this clear the items of an earlier
        // battle would stay on the board. The rank list needs no clear, since it is replaced as a
        // whole.
        board->items.clear();
        for (const auto& entry : items)
            if (auto item = Catalogues::createItem(entry.id, -1)) {
                // The created item does not carry the awarded amount, so the count from the reply
                // is set on it here.
                item->currentStack = entry.count;
                board->items.push_back(std::move(item));
            }
        board->rankDatas = std::move(rows);
    }
    // Sent outside the board check, so the request to show the result goes out even when no
    // mediator took the values.
    send(EventConst::SHOW_UI, &GameConst::ARMY_FIGHT_RESULT_BOARD_CONST);
}

GAME_COMMAND(R_CorpsBattleEndCmd)
