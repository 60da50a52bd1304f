#pragma once
// The friend replies. Each reads its whole body first (a short body changes
// nothing), then moves SocialProxy; the bound list views follow the lists,
// so no reply notifies a screen except the add reply closing the add-friend
// dialog.
//   "FRIEND_LIST_INIT_R" (op 320): short n; n records of (text name; byte
//     list type; byte vocation id; bool online; short level; byte
//     hisFriend; int; text; int, the last three read past). The three lists
//     are emptied, then each record is inserted; a list type other than 0,
//     1 or 2 is read and not stored;
//   "FRIEND_ADD_R" (op 313): one record without the three trailing values,
//     inserted; list type 0 with the name last confirmed in the add-friend
//     dialog closes it ("HIDE_UI" "SocialSearchMediator");
//   "FRIEND_REMOVE_R" (op 312): text name; byte list type; the first entry
//     of that name in that list leaves it;
//   "FRIEND_UPDATE_ONLINESTATE_R" (op 322): text name; a byte read past;
//     byte vocation id; bool online; short level. The first entry of the
//     name in each of the lists 0, 1, 2 takes the values; a friend or
//     blacklist entry whose online flag changed is inserted again (online
//     to the top, offline to the head of the offline block), otherwise the
//     row changes in place;
//   "FRIEND_ADD_ALERT_R" (op 323) is accepted and has no effect.
#include "GameMvc/Command/ReplyCommand.h"
#include "VO/GeneralVOPtr.h"

class R_SocialInfoInitCmd : public ReplyCommand {
public:
    // A record as a new entry (name, list type, vocation, online, level,
    // hisFriend); a short record throws PacketUnderflow.
    static GeneralVOPtr readEntry(RecvPacket& packet);

protected:
    void read(RecvPacket& packet) override;
};

class R_AddFriendCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_RemoveFriendCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_UpdataFriendOnlineCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
