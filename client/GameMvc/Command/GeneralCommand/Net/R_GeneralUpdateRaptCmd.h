#pragma once
// "GENERAL_UPDATE_RAPT" (op 291): a partial refresh of one general: int
// general id, byte kind, then by kind
//   1  int current life, current experience, maximum life
//   2  int current and maximum life, mAttack, mDefense, tAttack, tDefense
//   3  int template id, byte refresh flag, int current and maximum life,
//      the 17 attribute ints (power, constitution, will, tenacity, mAttack,
//      mDefense, tAttack, tDefense, sAttack, then the eight secondary
//      values), byte equipment effect kind, byte equipment effect
//   4  as 3; the template is always taken as new (quality raised)
//   5  UTF new name
// The whole body is read before anything changes. Kinds 1, 2 and 5 change
// a roster general only; 3 and 4 look in the roster, then the military
// ranks' recruit lists, then the training seats, and drop the packet when
// no one holds the general or the template is unknown. A kind outside 1 to
// 5 reads nothing more and, for a roster general, runs only the steps all
// kinds share.
//
// A new template copies the template's looks (xmlId, quality, skin,
// levelSkin, the pictures but the small round one); name, level, class,
// skill and talents stay. Then the own general board shows the general
// again (forced) when it has it selected, "UPDATA_ROLE_SKIN_EVENT" follows
// and, kind 3 for the player's own general, "SELF_CREATE_ID_UPDATE"; kind
// 4 also closes the quality-up board at quality 5 or more and plays the
// level-up body clip (no gains) on the general's figure in the active
// scene. Every kind then sends "GENERAL_ITEM_CHANGE" and
// "SCENE_BLOOD_GLOW_CHECK"; with the refresh flag 1 (always for kinds
// other than 3 and 4) the own board's rows, the HUD's player panel for the
// player's own general, and the figure in each active scene (kinds 3, 4:
// the equipment glow; kind 5: the name over it, the general's colorName)
// are redrawn; last "HOEMTOWN_INIT".
#include "GameMvc/Command/ReplyCommand.h"

class R_GeneralUpdateRaptCmd : public ReplyCommand {
public:
    static constexpr int32_t QUALITY_UP_CLOSES = 5;
    static constexpr const char* QUALITY_UP_BOARD = "GeneralQaulityUpBoardMediator";

protected:
    void read(RecvPacket& packet) override;
};
