#pragma once
// "POPUOOMESSAGE_SHOW" (BORD_BULLET, op 292): a request the server pushes
// for the HUD's prompt row. The kind byte decides the rest:
//   1 to 4  a question: int id, short seconds, text (HTML), and for kinds 1
//           and 4 an int gate id;
//   6       a friend request: text name, byte vocation, byte seconds; its
//           question is client text 218 with "{p}" the name in #ffe77a;
//   5 and any other kind: nothing.
// The whole body is read before the record goes to the row
// ("EmailPromptMediator"), so a short body adds nothing.
#include "GameMvc/Command/ReplyCommand.h"
#include "VO/ConfirmMsgVo.h"

class R_PopupMessageShowCmd : public ReplyCommand {
public:
    // The record of a body, or null for a kind that gives none.
    static ConfirmMsgVoPtr readRecord(RecvPacket& p);

protected:
    void read(RecvPacket& p) override;
};
