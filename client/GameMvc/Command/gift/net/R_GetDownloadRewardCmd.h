#pragma once
// "GET_DOWNLOAD_REWARD" (op 446): the server's answer about the download
// reward. Nothing in the client offers that reward, so the body is accepted
// and left unread.
#include "GameMvc/Command/ReplyCommand.h"

class R_GetDownloadRewardCmd : public ReplyCommand {
protected:
    void read(RecvPacket&) override {}
};
