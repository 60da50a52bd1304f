#include "GameMvc/Command/email/net/MailRequests.h"

#include <limits>

#include "GameMvc/ClassFactories.h"
#include "rt/core/Trace.h"

void S_DeleteMailCmd::run(const std::vector<int32_t>& ids) {
    // The count is a short: a longer list (the store holds far fewer mails)
    // sends its first 32767 ids.
    size_t n = ids.size();
    if (n > size_t(std::numeric_limits<int16_t>::max())) {
        rt::trace("S_DeleteMailCmd:", n, "ids do not fit the count; the first 32767 are sent");
        n = size_t(std::numeric_limits<int16_t>::max());
    }
    request([&](SendPacket& p) {
        p.writeShort(int16_t(n));
        for (size_t i = 0; i < n; ++i) p.writeInt(ids[i]);
    });
}

void S_SendMailCmd::run(const EmailVo& mail) {
    request([&](SendPacket& p) {
        p.writeStr(mail.sender);
        p.writeStr(mail.name);
        p.writeStr(mail.content);
    });
}

GAME_COMMAND(S_ReadMailCmd)
GAME_COMMAND(S_DeleteMailCmd)
GAME_COMMAND(S_DelAllMailCmd)
GAME_COMMAND(S_FetchAttachmentCmd)
GAME_COMMAND(S_SendMailCmd)
