#pragma once
// "GENERAL_UPDATE_RAPT" (op 291): a partial refresh of one general: int
// general id, byte kind, then by kind
//   1  int current life, current experience, maximum life
//   2  int current and maximum life, mAttack, mDefense, tAttack, tDefense
//   3  int template id, byte refresh flag, int current and maximum life,
//      the four base values, the five attack and defence values, the eight
//      secondary values, byte equipment effect kind, byte equipment effect
//   4  as 3; the template is always taken as new (quality and looks)
//   5  UTF new name
// Kinds 1, 2 and 5 change a roster general only; 3 and 4 also one of the
// hometown's. The whole body is read first. A new template of the general
// selected on the own general board shows it again (forced); kind 4 at
// quality 5 or more closes the quality-up board. Then "GENERAL_ITEM_CHANGE"
// and "UPDATA_ROLE_SKIN_EVENT"; with the refresh flag (always for 1, 2 and
// 5) the own board's cells, the player's own panel when it is the player,
// and the name label (kind 5) of the general's figure in the active scene.
#include "GameMvc/Command/ReplyCommand.h"

class R_GeneralUpdateRaptCmd : public ReplyCommand {
public:
    static constexpr int32_t QUALITY_UP_CLOSES = 5;
    static constexpr const char* QUALITY_UP_BOARD = "GeneralQaulityUpBoardMediator";

protected:
    void read(RecvPacket& packet) override;
};
