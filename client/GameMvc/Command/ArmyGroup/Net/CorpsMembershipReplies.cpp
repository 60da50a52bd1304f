/*
 * Applies the server's own-corps replies to the record in CorpsInfoProxy and notifies the screens.
 * The create, entry and join replies share one routine that replaces or drops the whole record;
 * the update and applicant replies then edit the held record in place and do nothing without one.
 * Members are found by name, and applicants sit in a list where null marks a free slot. State is
 * changed before the notes about it go out, because listeners may read the proxy at once.
 */
#include "GameMvc/Command/ArmyGroup/Net/CorpsMembershipReplies.h"

#include <algorithm>

#include "GameLogic/Event/ChatBodies.h"
#include "GameLogic/Event/CorpsBodies.h"
#include "GameLogic/Event/HudBodies.h"
#include "GameLogic/GameConst/EventConst/Activities.h"
#include "GameLogic/GameConst/EventConst/Corps.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Scenes.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Social.h"
#include "GameLogic/GameConst/EventConst/Unhandled.h"
#include "GameLogic/GameConst/EventConst/WorldBoss.h"
#include "GameLogic/Network/RecvPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/ArmyGroup/CorpsCreateMediator.h"
#include "GameMvc/Mediator/ArmyGroup/CorpsRecruitMeidator.h"
#include "GameMvc/Mediator/BaseUIMediator.h"
#include "GameMvc/Proxy/ArmyGroup/ArmyGroupListProxy.h"
#include "GameMvc/Proxy/ArmyGroup/CorpsInfoProxy.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/resourceBattle/ResourceBattleProxy.h"
#include "VO/GeneralCore.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"

namespace {

// Empty while the player's own general is not known; callers pass the result on or compare it
// without a further check.
std::string selfName() {
    auto generals = rt::find<GeneralInfosProxy>();
    return generals && generals->selfGeneral() ? coreOf(*generals->selfGeneral()).name : std::string();
}

// Sets the corps badge on the main menu. Callers here use -1 with the no-corps text, 0 to clear it
// after a demotion, and the number of applicants otherwise.
void sendBadge(rt::Notifier& from, int32_t count, std::string message) {
    MenuPromptChange badge;
    badge.name = MainMenuMsgPromptType::ARMYGROUP;
    badge.count = count;
    badge.message = std::move(message);
    from.send(EventConst::MAIN_MENU_MSGPROMPT_CHANGE, badge);
}

// One member's name and online state; a name the record does not hold is
// read and passed over.
void readOnlineState(CorpsInfoProxy& info, RecvPacket& packet) {
    // The state is read into a temporary before the member is looked up. Skipping the read for an
    // unknown name would leave its fields in the packet, and the next entry of a kind 13 list
    // would start at the wrong byte.
    const std::string name = packet.readStr();
    ArmyGroupMemberVo state;
    state.readOnline(packet);
    if (auto m = info.findMemberByName(name)) {
        m->onLine = state.onLine;
        // Only the field that came with the state is copied: going online leaves offLineDay as it
        // was, and going offline leaves quality.
        if (state.onLine) m->quality = state.quality;
        else m->offLineDay = state.offLineDay;
    }
}

// Tells the shared routine which reply it serves: this decides whether a negative position means
// no corps, and which notes go out in which order.
enum class OwnCorpsOp { Created, AtEntry, Joined };

// The own-corps packets: the record (when one follows) becomes `vo`; the
// notifications follow the op.
void ownCorps(rt::Notifier& from, RecvPacket& packet, OwnCorpsOp op) {
    const int8_t position = packet.readByte();
    const std::string createName = CorpsCreateMediator::NAME;
    // A created corps always carries a record, so its position is not tested here. For the other
    // two a negative position ends the body, and nothing more may be read.
    if (op != OwnCorpsOp::Created && position < 0) {
        auto info = rt::find<CorpsInfoProxy>();
        if (auto list = rt::find<ArmyGroupListProxy>()) list->setAllOperations(0);
        // The record is shared, and notes have handed it to others. Emptying it before it is
        // dropped means that a screen still holding it shows no old members or applicants.
        if (info && info->vo) {
            info->vo->members.clear();
            info->vo->recruits.clear();
        }
        if (info) info->setVo(nullptr);
        const std::string noCorps = ClientText::get(corps::TEXT_NO_CORPS);
        if (op == OwnCorpsOp::AtEntry) {
            // Only the entry reply also drops the corps base data; leaving a corps later keeps it.
            if (info) info->corpsBaseVos.reset();
            sendBadge(from, -1, noCorps);
            from.send(EventConst::ARMYGROUP_CHANGEINFO, ArmyGroupVoPtr());
            from.send(EventConst::ARMYGROUP_INFO_CHANGE, true);
        } else {
            from.send(EventConst::ARMYGROUPLISTSHOWCMD_EVENT);
            from.send(EventConst::ARMYGROUP_INFO_CHANGE, true);
            sendBadge(from, -1, noCorps);
        }
        from.send(EventConst::UPDATA_SENCE_SELF_ARMYGROUP);
        from.send(EventConst::UPDATA_MAIN_MENU_ARMYGROUP_MSG);
        return;
    }
    // A fresh record is filled completely before it replaces the held one, so a short body leaves
    // the old corps untouched.
    auto record = std::make_shared<ArmyGroupVo>();
    record->setPosition(position);
    record->itemId = packet.readInt();
    record->read(packet, selfName());
    auto info = rt::find<CorpsInfoProxy>();
    if (!info) return;
    info->setVo(record);
    // Runs after setVo and before the notes, so the built applications tab has already let go of
    // the old record when listeners react.
    if (auto recruits = rt::find<CorpsRecruitMeidator>(); recruits && recruits->hasComponent())
        recruits->setRecruits(record);
    // Create and join send ARMYGROUP_ITEMCHANGE at opposite ends of their sequences, and entry
    // does not send it. Keep the orders apart; the three cases are not interchangeable.
    switch (op) {
    case OwnCorpsOp::Created:
        from.send(EventConst::HIDE_UI, createName);
        from.send(EventConst::ARMYGROUP_INFO_CHANGE, false);
        from.send(EventConst::UPDATA_SENCE_SELF_ARMYGROUP);
        from.send(EventConst::UPDATA_MAIN_MENU_ARMYGROUP_MSG);
        from.send(EventConst::ARMYGROUP_CHANGEINFO, record);
        from.send(EventConst::ARMYGROUP_ITEMCHANGE);
        break;
    case OwnCorpsOp::AtEntry:
        from.send(EventConst::ARMYGROUP_INFO_CHANGE, false);
        from.send(EventConst::HIDE_UI, createName);
        from.send(EventConst::UPDATA_SENCE_SELF_ARMYGROUP);
        from.send(EventConst::UPDATA_MAIN_MENU_ARMYGROUP_MSG);
        break;
    case OwnCorpsOp::Joined:
        from.send(EventConst::ARMYGROUP_ITEMCHANGE);
        from.send(EventConst::HIDE_UI, createName);
        from.send(EventConst::UPDATA_SENCE_SELF_ARMYGROUP);
        from.send(EventConst::UPDATA_MAIN_MENU_ARMYGROUP_MSG);
        break;
    }
}

}  // namespace

void R_CreateCorrsCmd::read(RecvPacket& packet) { ownCorps(*this, packet, OwnCorpsOp::Created); }

void R_CorpsMyInfoListCmd::read(RecvPacket& packet) { ownCorps(*this, packet, OwnCorpsOp::AtEntry); }

void R_CorpsJoinInCmd::read(RecvPacket& packet) { ownCorps(*this, packet, OwnCorpsOp::Joined); }

void R_CorpsMyInfoListUpdateCmd::read(RecvPacket& packet) {
    auto info = rt::find<CorpsInfoProxy>();
    // Returns before the kind is read: without a record there is nothing to update, and the rest
    // of the body stays unread.
    if (!info || !info->vo) return;
    // Refers into the record the proxy holds. The cases below edit it in place and must not
    // replace info->vo while this reference is in use.
    ArmyGroupVo& record = *info->vo;
    const int8_t kind = packet.readByte();
    auto changeInfo = [&] { send(EventConst::ARMYGROUP_CHANGEINFO, info->vo); };
    auto itemChange = [&] { send(EventConst::ARMYGROUP_ITEMCHANGE); };
    switch (kind) {
    case 1: {
        const std::string name = packet.readStr();
        const int16_t level = packet.readShort();
        if (auto m = info->findMemberByName(name)) m->level = level;
        itemChange();
        break;
    }
    case 2: {
        record.affiche = packet.readStr();
        const std::string author = packet.readStr();
        // A notice the player wrote is stored but not marked as new.
        if (author != selfName()) {
            info->isUpdataAffiche = true;
            send(EventConst::ARMY_AFFICHE_UPDATA_STATE);
        }
        changeInfo();
        break;
    }
    case 3: {
        const std::string name = packet.readStr();
        const int32_t position = corps::storedPosition(packet.readByte());
        auto own = record.myMemberVo();
        // The player's rank is kept twice, on the record and on the player's member entry. Both
        // are set together here; for anyone else only the member entry changes.
        if (own && own->name == name) {
            // Taken before the record is overwritten, since the position note needs both the old
            // and the new rank.
            const int32_t old = record.position();
            record.setPosition(position);
            own->setPosition(position);
            // A plain member holds no applicants, so the list is emptied first, then the built tab
            // redraws from it and the badge is cleared.
            if (position == corps::MEMBER) {
                record.recruits.clear();
                if (auto recruits = rt::find<CorpsRecruitMeidator>(); recruits && recruits->hasComponent())
                    recruits->updateRecruits();
                sendBadge(*this, 0, "");
            }
            send(EventConst::ARMYGROUP_POSITION_CHANGE, CorpsPositionChange{old, position});
        } else if (auto m = info->findMemberByName(name)) {
            m->setPosition(position);
        }
        itemChange();
        break;
    }
    case 4: {
        // The records are read to the end before the first is added, so a body that breaks off
        // adds nobody.
        const int16_t n = packet.readShort();
        std::vector<ArmyGroupMemberVoPtr> added;
        for (int16_t i = 0; i < n; ++i) {
            auto m = std::make_shared<ArmyGroupMemberVo>();
            m->read(packet);
            added.push_back(std::move(m));
        }
        const size_t room = memberLimit.unsignedValue();
        std::vector<ArmyGroupMemberVoPtr> kept;
        // Counts the members held plus those picked so far, because the record itself does not
        // grow until addMembers. With 999 held and a limit of 1000, the first new name is kept and
        // the second ends the loop. A name already listed is passed over without using up room.
        size_t held = record.members.size();
        for (auto& m : added) {
            if (info->findMemberByName(m->name)) continue;
            if (held >= room) break;
            kept.push_back(m);
            ++held;
        }
        info->addMembers(kept);
        itemChange();
        changeInfo();
        break;
    }
    case 5: {
        const std::string name = packet.readStr();
        // A name that was not listed sends no record change, but the member rows are redrawn
        // either way.
        if (info->removeMemberByName(name)) changeInfo();
        itemChange();
        break;
    }
    case 6:
        record.fortune = packet.readInt();
        changeInfo();
        break;
    case 7: {
        record.level = packet.readInt();
        record.maxFortune = packet.readInt();
        record.maxMember = packet.readInt();
        record.maxAtaskCount = packet.readInt();
        changeInfo();
        // The new corps level goes to the resource battle proxy before the sign-up board and the
        // button are told, so they don't work from the old level.
        if (auto battle = rt::find<ResourceBattleProxy>()) battle->setArmyGroupLevel(record.level);
        if (auto signup = rt::find<BaseUIMediator>("ResourceBattleSignupMediator"); signup && signup->hasComponent())
            send(EventConst::SHOW_RESOURCE_BATTLE_SIGNUP_INFO);
        sendWithoutBody(EventConst::UPDATE_RES_BATTLE_STATE);
        break;
    }
    case 8: {
        const std::string name = packet.readStr();
        const int32_t fortune = packet.readInt();
        if (auto m = info->findMemberByName(name)) m->fortune = fortune;
        changeInfo();
        itemChange();
        break;
    }
    case 9:
        record.diaosi = packet.readStr();
        changeInfo();
        itemChange();
        break;
    case 10:
        record.currentAtaskCount = packet.readInt();
        record.maxAtaskCount = packet.readInt();
        send(EventConst::ARMY_TASK_COUNT_INFO_UPDATA);
        break;
    case 11:
        readOnlineState(*info, packet);
        itemChange();
        break;
    case 12: {
        const std::string name = packet.readStr();
        const int8_t quality = packet.readByte();
        if (auto m = info->findMemberByName(name)) m->quality = quality;
        itemChange();
        break;
    }
    case 13: {
        const int16_t n = packet.readShort();
        // The member rows are redrawn once after the loop, not once per entry.
        for (int16_t i = 0; i < n; ++i) readOnlineState(*info, packet);
        itemChange();
        break;
    }
    default: break;
    }
}

void R_CorpsApplicationListCmd::read(RecvPacket& packet) {
    auto info = rt::find<CorpsInfoProxy>();
    if (!info || !info->vo) return;
    // A reference to the record's own list: changes made through it take effect at once, and the
    // count at the end sees them. A null entry is a free slot.
    auto& slots = info->vo->recruits;
    const int8_t kind = packet.readByte();
    // Only fills up, never cuts: three applicants get four free slots, while a list of nine stays
    // at nine.
    auto padToSeven = [&] {
        while (slots.size() < SLOTS) slots.push_back(nullptr);
    };
    switch (kind) {
    case 0: {
        const int16_t n = packet.readShort();
        std::vector<ArmyGroupRecruitVoPtr> read;
        // Stops after seven records even when n is larger. The unread rest does no harm, as no
        // field is read after the list.
        for (int16_t i = 0; i < n && read.size() < SLOTS; ++i) {
            auto r = std::make_shared<ArmyGroupRecruitVo>();
            r->read(packet);
            read.push_back(std::move(r));
        }
        // Replaces the old slots only once the records are read, so a short body leaves the
        // earlier applicants in place.
        slots = std::move(read);
        padToSeven();
        break;
    }
    case 1: {
        auto r = std::make_shared<ArmyGroupRecruitVo>();
        r->read(packet);
        // With seven slots and the third free, the new applicant takes the third. With no free
        // slot it becomes the eighth, and at the limit it is read but dropped.
        auto free = std::find(slots.begin(), slots.end(), nullptr);
        if (free != slots.end()) *free = std::move(r);
        else if (slots.size() < applicantLimit.unsignedValue()) slots.push_back(std::move(r));
        break;
    }
    case 2: {
        const int16_t n = packet.readShort();
        for (int16_t i = 0; i < n; ++i) {
            const std::string name = packet.readStr();
            // Free slots are null and must be skipped before the name is compared. Only the first
            // match goes, so a second applicant of that name stays until named again.
            auto at = std::find_if(slots.begin(), slots.end(), [&](const auto& r) { return r && r->name == name; });
            // Erasing moves the later applicants up instead of leaving a gap. From eight
            // applicants, removing two leaves six, and the padding below adds one free slot.
            if (at != slots.end()) slots.erase(at);
        }
        padToSeven();
        break;
    }
    default: break;
    }
    if (auto recruits = rt::find<CorpsRecruitMeidator>(); recruits && recruits->hasComponent())
        recruits->updateRecruits();
    // Counted from the slots after the change, leaving out the free ones: seven slots with two
    // applicants give 2. An unknown kind changes nothing but still reports the count.
    const int32_t count = ArmyGroupVo::getVectorListCount(slots);
    send(EventConst::ARMYGROUPRECRUITSHOW_CMD_EVENT, count);
    sendBadge(*this, count, ClientText::get(corps::TEXT_APPLICANTS));
}

std::string R_CorpsApplyToAddCmd::advertisement(const std::string& corpsName) {
    // Escaped once and used in both the link target and the label, so a name such as A&B is
    // written A&amp;B and a quote in it cannot end the href early.
    const std::string escaped = StringTool::escapeHtml(corpsName);
    // The name is put into the client text after escaping, so markup in the text itself is kept
    // while the name shows as plain characters.
    const std::string label = StringTool::replace(ClientText::get(TEXT_ADVERTISEMENT), "{p}", escaped);
    return "<a href='" + std::string(LINK) + escaped + "'><u>" + label + "</u></a>";
}

void R_CorpsApplyToAddCmd::read(RecvPacket& packet) {
    const int8_t subOp = packet.readByte();
    if (subOp != CorpsApplyToAdd::ADVERTISE) return;
    auto info = rt::find<CorpsInfoProxy>();
    // The advertisement names the held corps, so without a record nothing is posted.
    if (!info || !info->vo) return;
    send(EventConst::CHAT_SENDMSG, ChatPost::world(advertisement(info->vo->name)));
}

GAME_COMMAND(R_CreateCorrsCmd)
GAME_COMMAND(R_CorpsMyInfoListCmd)
GAME_COMMAND(R_CorpsJoinInCmd)
GAME_COMMAND(R_CorpsMyInfoListUpdateCmd)
GAME_COMMAND(R_CorpsApplicationListCmd)
GAME_COMMAND(R_CorpsApplyToAddCmd)
