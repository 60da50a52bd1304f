#include "GameMvc/Command/email/net/MailRequests.h"

#include <limits>

#include "GameLogic/Event/RequestBodies.h"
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
    request(MailIds{std::vector<int32_t>(ids.begin(), ids.begin() + std::ptrdiff_t(n))});
}

void S_SendMailCmd::run(const EmailVo& mail) { request(MailLetter{mail.sender, mail.name, mail.content}); }

GAME_COMMAND(S_ReadMailCmd)
GAME_COMMAND(S_DeleteMailCmd)
GAME_COMMAND(S_DelAllMailCmd)
GAME_COMMAND(S_FetchAttachmentCmd)
GAME_COMMAND(S_SendMailCmd)
