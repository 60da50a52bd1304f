#pragma once
// The resource war's state replies and pushes (bodies little-endian; int
// 32-bit, byte 8-bit signed, bool one byte, UTF = uint16 length and UTF-8
// bytes; a signed-corps entry is UTF index, UTF name, int level; each body
// is read whole before anything changes, so a short body changes nothing):
//   "RESOURCEWAR_INIT_R" (op 735): int own corps level, bool signed up, int
//     sign-up seconds left, int n, n x (int site id, UTF name, int state,
//     int m, m signed-corps entries, bool held [UTF holder], byte r, r x
//     (byte reward id, int cost, int item id, int count, bool claimed)),
//     bool running [bool next known [int seconds]]. The site list is built
//     anew from the site table; the last own-held site with an unclaimed
//     reward is awardCopyID; the next-entry time is set only while the war
//     runs (-1 without a next entry). A site id the table lacks is read past
//     and named in one line; the rest of the packet applies.
//   "RESOURCEWAR_SIGN_UP_R" (op 734): bool accepted; then, only once the
//     sign-up board has been built, int site id, UTF and int (not used),
//     int m, m signed-corps entries: the site's list is refilled and the
//     board redraws and shows that site.
//   "RESOURCEWAR_UPDATE_R" (op 736): as op 734 after its bool, ignored while
//     the board has never been built; the board shows that site.
//   "RES_OPEN_STATE_UPDATE_R" (op 754): int site id, int state (0 open);
//     dropped before the first war state.
//   "RESOURCEWAR_STARTED_R" (op 738): bool running [int n, n x (UTF not
//     used, UTF corps name, int seconds)]: the first entry of the own corps
//     gives the next-entry time.
//   "RES_START_UPDATE_R" (op 765): bool running; the entry opens (next 0).
//   "RES_END_UPDATE_R" (op 766): bool next known [int seconds]; -1 without.
#include "GameMvc/Command/ReplyCommand.h"

class R_ResourceBattleInitCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_ResourceBattleSignupCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_ResourceBattleUpdateCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_ResourceBattleOpenStateUpdateCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_ResourceWarStartedCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_ResourceBattleStartUpdateCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_ResouceBattleEndUpdateCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
