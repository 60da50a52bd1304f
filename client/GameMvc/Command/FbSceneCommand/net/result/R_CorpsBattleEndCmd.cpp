#include "GameMvc/Command/FbSceneCommand/net/result/R_CorpsBattleEndCmd.h"

#include <string>
#include <vector>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Fight.h"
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
    const auto limit = size_t(rowLimit.unsignedValue());
    bool dropped = false;
    struct Item {
        int32_t id, count;
    };
    std::vector<Item> items;
    const int32_t n = packet.readInt();
    for (int32_t i = 0; i < n; ++i) {
        const int32_t id = packet.readInt();
        const int32_t count = packet.readInt();
        if (items.size() < limit) items.push_back({id, count});
        else dropped = true;
    }
    std::vector<FightResultRankVoPtr> rows;
    const int32_t m = packet.readInt();
    for (int32_t i = 0; i < m; ++i) {
        auto row = std::make_shared<FightResultRankVo>();
        row->rank = packet.readByte();
        const auto templateId = uint32_t(packet.readInt());
        const std::string name = packet.readUTF();
        row->kill = packet.readInt();
        row->die = packet.readInt();
        row->point = packet.readInt();
        if (rows.size() >= limit) {
            dropped = true;
            continue;
        }
        row->player = FightResultRankVo::playerOf(templateId, name);
        rows.push_back(std::move(row));
    }
    if (dropped)
        rt::trace("R_CorpsBattleEndCmd: the end record holds more than", limit,
                  "items or rows (corpsBattle.maxEndEntries); the rest are left out");
    if (auto roster = rt::find<TeamMemberProxy>()) roster->isEnd = true;
    if (auto board = rt::find<ArmyFightResultBoardMediator>()) {
        board->win = win;
        board->selfAward = selfAward;
        board->armyAward = armyAward;
        board->honor = honor;
        board->items.clear();
        for (const auto& entry : items)
            if (auto item = Catalogues::createItem(entry.id, -1)) {
                item->currentStack = entry.count;
                board->items.push_back(std::move(item));
            }
        board->rankDatas = std::move(rows);
    }
    send(EventConst::SHOW_UI, &GameConst::ARMY_FIGHT_RESULT_BOARD_CONST);
}

GAME_COMMAND(R_CorpsBattleEndCmd)
