#pragma once
// The play-time notice on the wire (kept by AntiAddictionBoardMediator):
//   op 423 in  "FCM_NOTICE_R": byte notice state (1 healthy, 2 tired,
//              3 unhealthy), int minutes played; the played time becomes
//              minutes x 60 s (held within an int), then
//              "UPDATA_ANTIADDICTION_STATE".
//   op 424 in  "FCM_IS_ADULT_R": byte verification state (1 adult, 2 minor);
//              an adult closes the shown board and stops its minute step;
//              then "UPDATA_ANTIADDICTION_STATE".
//   "UPDATA_ANTIADDICTION_STATE": no body; nothing follows the state yet, so
//              the command does nothing.
#include "GameLogic/GameConst/EventConst/Mall.h"
#include "GameMvc/Command/BodyCommand.h"
#include "GameMvc/Command/ReplyCommand.h"

class R_FcmNoticeCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_FcmIsAdultCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class UpdataAntiAddictionStateCmd : public NoteCommand<EventConst::UPDATA_ANTIADDICTION_STATE> {
protected:
    void run() override {}
};
