#pragma once
// The corps battle lobby's replies. Each reads its whole body first (a short
// one changes nothing), then moves CorpsBattleProxy and tells the screens.
// Bytes are signed; texts a 16-bit length and UTF-8.
//
//   560 CORPS_BATTLE_START_OR_END_R  bool running: isStart, then
//       "UPDATA_ARMY_FIGHT_BTN_STATE" with it
//   561 CORPS_BATTLE_PEROID_R  text last winner, byte phase, and an int of
//       seconds only for phases 1-4, which sets that phase's countdown
//       (another phase leaves the running countdown alone); then the corps
//       battle board's phase display when it shows
//   562 CORPS_BATTLE_SIGNED_LIST_R  int n; n times text name, byte level:
//       the signed-up list (the own corps first, in green), the signed-up
//       list board's texts when it is built, the board's signed-up tip when
//       it shows; at most corpsBattle.maxSignedUp entries are kept
//   693 CORPS_BATTLE_SIGN_UP_R  bool success: the own corps is signed up
//       (first in a held list), the board redrawn when it shows; a failure
//       changes nothing
//   696 CORPS_BATTLE_VS_MAP_R  bool running, byte current turn, byte n; n
//       times byte slot, text name, bool has result and, only with a result,
//       bool win: isStart, currentTurn, battleList; the board redrawn when it
//       shows
#include "GameMvc/Command/ReplyCommand.h"

class R_CorpsBattleStartOrEndCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_CorpsBattlePeroidCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_CorpsBattleSignedListCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_CorpsBattleSignUpCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_CorpsBattleVsMapCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
