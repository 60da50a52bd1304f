#pragma once
// "CORPS_BATTLE_END_R" (op 692): the corps battle has ended. Body: bool win,
// int own award, int corps award, int honour, int n, n x (int item id, int
// count), int m, m x (byte rank, int template id, UTF name, int kills, int
// deaths, int points). The whole record is read first (a short one changes
// nothing); then the roster's isEnd, the result board's fields (its lists
// rebuilt from empty) and "SHOW_UI" ARMY_FIGHT_RESULT_BOARD_CONST.
//
// An item id no catalogue holds is left out of the items (the catalogue
// tells it once); a template id the general table lacks gives a bare
// general with the name, shown without a class icon. Entries beyond
// `corpsBattle.maxEndEntries` (items and rows alike) are read and left out.
#include "GameMvc/Command/ReplyCommand.h"
#include "rt/core/Limits.h"

class R_CorpsBattleEndCmd : public ReplyCommand {
public:
    static inline rt::Limit rowLimit{"corpsBattle.maxEndEntries", 100};

protected:
    void read(RecvPacket& packet) override;
};
