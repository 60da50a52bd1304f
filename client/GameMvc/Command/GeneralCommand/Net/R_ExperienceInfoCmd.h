#pragma once
// "EXPERIENCE_INFO_R" (op 282): one UTF text, the server's tip on levels
// and experience, kept as GeneralInfosProxy::expLevelTipStr. No screen
// shows it yet.
#include "GameMvc/Command/ReplyCommand.h"

class R_ExperienceInfoCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
