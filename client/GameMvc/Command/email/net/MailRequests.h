#pragma once
// The mail requests. The mail board and the write form send them; the
// server answers with the replies of MailReplies.h (a delete request
// changes nothing in the client until op 343 names the deleted mails).
//   "MAIL_READ_S" (op 337): int mail id, the body of that mail;
//   "MAIL_DELETE_S" (op 338): short n, then the n ids as ints in list order;
//   "MAIL_DELETE_ALL_S" (op 341): empty, the answer to the server's offer;
//   "MAIL_FETCH_ATTACHMENT_S" (op 344): int mail id, take its attachments;
//   "MAIL_SEND_S" (op 352): text recipient, text title, text content, as
//     typed (an empty text writes nothing; the write form sends none).
#include <cstdint>
#include <vector>

#include "GameLogic/GameConst/packet_ops/Social.h"
#include "GameMvc/Command/RequestCommand.h"
#include "VO/email/EmailVo.h"

class S_ReadMailCmd : public RequestCommand<PacketConst::MAIL_READ_S> {};

class S_DeleteMailCmd : public RequestCommand<PacketConst::MAIL_DELETE_S> {
protected:
    void run(const std::vector<int32_t>& ids) override;
};

class S_DelAllMailCmd : public RequestCommand<PacketConst::MAIL_DELETE_ALL_S> {};

class S_FetchAttachmentCmd : public RequestCommand<PacketConst::MAIL_FETCH_ATTACHMENT_S> {};

class S_SendMailCmd : public RequestCommand<PacketConst::MAIL_SEND_S> {
protected:
    void run(const EmailVo& mail) override;
};
