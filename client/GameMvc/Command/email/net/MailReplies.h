#pragma once
// The mail replies. Each reads its whole body first (a short body changes
// nothing), then moves EmailProxy and, once it has been built (also while
// hidden), the mail board; the replies that change the read state end with
// the store's unread count to the main screen.
//   "MAIL_LIST_INIT_R" (op 345): short n; n mail headers, each put first
//     (the last header ends up first) unless the store holds its id
//     already, so a list that comes twice shows each mail once; the lists
//     are not emptied and the board is not redrawn;
//   "MAIL_RECEIVE_NEW_R" (op 339): one mail header, put first; the board
//     recounts its pages and redraws the page it shows;
//   "MAIL_READ_R" (op 337): int id; text content; int cash, money, gift,
//     honor; byte k; k items of (int config id, short count, int expiry in
//     seconds). The attachments are the amounts above 0 in the order cash,
//     money, gift, honor as their currency items without a time limit, then
//     the items in wire order, an expiry other than -1 and -2 in
//     milliseconds. The mail is read and holds its body; the board shows
//     it when it is the mail the player opened last, and greys its row. An
//     id the store does not hold drops the body with one line;
//   "MAIL_DELETE_INDEXES_R" (op 343): short n; n int ids. Each held mail
//     leaves the store (and the reading pane when it shows there); ids the
//     store does not hold are skipped; the board recounts its pages (a page
//     beyond the last moves back) and redraws;
//   "MAIL_FETCH_ATTACHMENT_R" (op 344): int id; bool ok. With ok the mail
//     loses its amounts and attachments; the board redraws its page and the
//     pane of that mail. No unread count: the read state is unchanged;
//   "MAIL_SEND_R" (op 352): bool success, to the write form (success
//     empties it);
//   "MAIL_DELETE_NOTICE_R" (op 340): text, the server's offer to delete the
//     whole mailbox: a masked yes / no alert whose yes sends
//     "MAIL_DELETE_ALL_S".
// A mail header: int id; byte type; bool read; text sender; text title;
// text time; bool has attachments.
#include "GameMvc/Command/ReplyCommand.h"
#include "VO/email/EmailVo.h"

class R_InitEmailCmd : public ReplyCommand {
public:
    // A header as a new mail (every other field at its default); a short
    // header throws PacketUnderflow.
    static EmailVoPtr readHeader(RecvPacket& packet);

protected:
    void read(RecvPacket& packet) override;
};

class R_NewMailCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_ReadMailCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_DelMailIndexCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_FetchAttachmentCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_SendMailCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_NoticeMailCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
