#pragma once
// "CREATE_ROLE_R": success, then the new role's index, name and general
// template; or failure and an error code. Success marks the first login,
// fills the player's index and name, keeps the template, closes the
// role-creation screen and opens the main HUD (load-bar text: start-up
// text 11). Code 1 (client text 2) and code 2 (client text 11) go to the
// screen's hint line as "CREATE_ROLE_ERROR"; other codes change nothing.
#include "GameMvc/Command/ReplyCommand.h"

class R_CreateRoleCmd : public ReplyCommand {
public:
    static constexpr uint32_t TEXT_NAME_TAKEN = 2;
    static constexpr uint32_t TEXT_NAME_REFUSED = 11;
    static constexpr uint32_t TEXT_LOADING_HUD = 11;  // start-up text

protected:
    void read(RecvPacket& packet) override;
};
