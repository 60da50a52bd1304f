#pragma once
// The own-corps replies. Each changes CorpsInfoProxy and tells the screens.
//
// The own corps (op 2049 created, 2055 at entry, 2068 joined or left): byte
// position, then, for 2049 always and for 2055 and 2068 at a position of 0
// or more, int donation item id and the corps record (ArmyGroupVo.h). A
// fresh record becomes `vo` and the applications tab, when built, shows its
// (empty) applicant list. Notifications after it, in order:
//   2049 HIDE_UI "CorpsCreateMediator", ARMYGROUP_INFO_CHANGE false,
//        UPDATA_SENCE_SELF_ARMYGROUP, UPDATA_MAIN_MENU_ARMYGROUP_MSG,
//        ARMYGROUP_CHANGEINFO with the record, ARMYGROUP_ITEMCHANGE
//   2055 ARMYGROUP_INFO_CHANGE false, HIDE_UI, UPDATA_SENCE_SELF_ARMYGROUP,
//        UPDATA_MAIN_MENU_ARMYGROUP_MSG
//   2068 ARMYGROUP_ITEMCHANGE, HIDE_UI, UPDATA_SENCE_SELF_ARMYGROUP,
//        UPDATA_MAIN_MENU_ARMYGROUP_MSG
// A negative position (no corps; 2055, 2068): every corps list entry loses
// its applied flag, a held record's members and applicants are emptied and
// `vo` becomes none; 2055 then sends the badge [-1, 3691], ARMYGROUP_CHANGEINFO
// none and ARMYGROUP_INFO_CHANGE true, 2068 the list redraw, ARMYGROUP_INFO_CHANGE
// true and the badge; both end with UPDATA_SENCE_SELF_ARMYGROUP and
// UPDATA_MAIN_MENU_ARMYGROUP_MSG.
//
// Record updates (op 2057, only with a held record): byte kind, then
//   1 text name, short level          member level         ITEMCHANGE
//   2 text notice, text author        notice (another author marks it) CHANGEINFO
//   3 text name, byte position        a position (own: see below)      ITEMCHANGE
//   4 short n, n member records       members not yet listed appended  ITEMCHANGE, CHANGEINFO
//   5 text name                       member removed       CHANGEINFO when removed, ITEMCHANGE
//   6 int fortune                                          CHANGEINFO
//   7 int level, int max fortune, int max members, int max tasks
//                                     CHANGEINFO, the resource battle's corps level,
//                                     its sign-up board redraw (when built), its button
//   8 text name, int contribution                          CHANGEINFO, ITEMCHANGE
//   9 text leader                                          CHANGEINFO, ITEMCHANGE
//  10 int current tasks, int max tasks                     ARMY_TASK_COUNT_INFO_UPDATA
//  11 text name, online state (bool, then byte quality or int days) ITEMCHANGE
//  12 text name, byte quality                              ITEMCHANGE
//  13 short n, n (text name, online state)                 ITEMCHANGE once
// A name not listed changes nothing (kind 13 still reads its fields). Kind 3
// for the own entry sets both positions; to 2 it empties the applicants and
// clears the badge; then ARMYGROUP_POSITION_CHANGE [old, new].
//
// Applicants (op 2053, only with a held record): byte kind; 0 short n, the
// first seven of n records (the rest unread) refill seven slots; 1 one record
// into the first free slot, else appended; 2 short n, n names, the first
// applicant of each removed and free slots appended up to seven. Then
// ARMYGROUPRECRUITSHOW_CMD_EVENT and the badge with the applicant count.
//
// The management reply (op 2056): byte sub-op; 13 posts the recruitment
// advertisement on the world channel, a link to apply to the own corps. The
// corps name is escaped wherever it is wrapped in markup; the chat link
// router reads the unescaped name back from the link. Other sub-ops: nothing.
#include <cstdint>
#include <string>

#include "GameMvc/Command/ReplyCommand.h"
#include "VO/Corps/ArmyGroupVo.h"
#include "rt/core/Limits.h"

class R_CreateCorrsCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_CorpsMyInfoListCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_CorpsJoinInCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_CorpsMyInfoListUpdateCmd : public ReplyCommand {
public:
    // Members one record holds; kind 4 appends no member past it.
    static inline rt::Limit memberLimit{"corps.maxMembers", 1000};

protected:
    void read(RecvPacket& packet) override;
};

class R_CorpsApplicationListCmd : public ReplyCommand {
public:
    static constexpr size_t SLOTS = 7;
    // Applicants one record holds; kind 1 appends none past it.
    static inline rt::Limit applicantLimit{"corps.maxApplicants", 64};

protected:
    void read(RecvPacket& packet) override;
};

class R_CorpsApplyToAddCmd : public ReplyCommand {
public:
    static constexpr uint32_t TEXT_ADVERTISEMENT = 3637;  // {p}: the corps name
    static constexpr const char* LINK = "event:corpsAdvertisementMsg,";
    // The advertisement line for that corps: an underlined link.
    static std::string advertisement(const std::string& corpsName);

protected:
    void read(RecvPacket& packet) override;
};

namespace corps {
constexpr uint32_t TEXT_NO_CORPS = 3691, TEXT_APPLICANTS = 3703;
}
