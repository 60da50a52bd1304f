#pragma once
// "LOGIN_R": the server's answer to the login. Accepted with a role, the
// role's index and name go into the player record and the main HUD opens
// (its first build sends the enter request); accepted without one, the
// role-creation screen opens. Either way "HIDE_UI" then closes the
// development login board if it shows.
//
// A refused login (the server rejects the auth string's time stamp) changes
// no state and opens no screen: one diagnostic line, and a masked alert
// with the fixed text TEXT_REFUSED (the reply carries no reason, and the
// client text table may not be read yet), because nothing else would tell
// the player that the start-up went no further.
#include "GameMvc/Command/ReplyCommand.h"

class R_LoginCmd : public ReplyCommand {
public:
    static constexpr uint32_t CREATE_ROLE_TEXT_ID = 10;  // start-up text: loading the role creation
    static constexpr uint32_t MAINUI_TEXT_ID = 11;       // start-up text: loading the HUD
    static constexpr const char* TEXT_REFUSED = "登录验证失败,请重新启动游戏!";
    static constexpr const char* LOGIN_MEDIATOR = "LoginMediator";

protected:
    void read(RecvPacket& packet) override;
};
