#pragma once
// The roster replies that edit the list op 283 built: a removal, two
// generals exchanging places, places added and the terms of the next place.
// Each reads its whole body before anything changes; the team board's
// roster is redrawn only once the board has its skin. The other generals'
// teamIndex values are left as the server numbered them.
#include "GameMvc/Command/ReplyCommand.h"

// "GENERALLIST_REMOVE_R" (op 289): int general id. The first roster general
// with that id leaves the roster; the fighting generals stay as they are.
// An id the roster lacks changes nothing.
class R_GeneralListRemoveCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

// "GENERAL_EXCHANGE_POS_R" (op 286): int kind; kind 1 carries int general
// id, int other general id: the two swap their places in the roster and
// their teamIndex values. Any other kind carries nothing read and changes
// nothing; so does an id the roster lacks.
class R_GeneralExchangePosCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

// "GENERAL_ADD_POSITION_R" (op 302): int places added to teamTotalNum; the
// board's count text and add button are redrawn.
class R_GeneralAddPositionCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

// "GENERAL_LIST_NEXT_POS_BUY_INFO_R" (op 301): int places still for sale;
// only when above 0, int gold price of the next one (buyCost keeps its value
// otherwise).
class R_GeneralListNextPosBuyInfoCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
