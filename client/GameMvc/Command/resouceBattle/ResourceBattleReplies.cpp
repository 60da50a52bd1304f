/*
 * Keeps ResourceBattleProxy in step with the war's replies and pushes, then updates the sign-up
 * board or sends events. R_ResourceBattleInitCmd builds the site list in which the site handlers
 * look up their record with getCopyVO, so it has to come first. Site content is gathered in plain
 * local structs before any site record is touched. Sign-up and update share readSiteSignups and
 * refill, which replace one site's corps list. The remaining handlers change the running flag and
 * the time to the next entry.
 */
#include "GameMvc/Command/resouceBattle/ResourceBattleReplies.h"

#include <string>
#include <vector>

#include "GameLogic/GameConst/EventConst/Activities.h"
#include "GameLogic/GameConst/EventConst/Equipment.h"
#include "GameLogic/GameConst/EventConst/WorldBoss.h"
#include "GameLogic/Network/PacketLists.h"
#include "GameLogic/Network/RecvPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/resourceBattle/ResourceBattleSignupMediator.h"
#include "GameMvc/Proxy/resourceBattle/ResourceBattleProxy.h"
#include "rt/core/Limits.h"
#include "rt/core/Trace.h"
#include "rt/mvc/FindShown.h"
#include "tool/ClientTextSeam.h"
#include "xmlUtils/ResourceBattleXmlUtild.h"

namespace {

inline rt::Limit signupsLimit{"resourceBattle.maxSignups", 100};
// The sites one war state builds (the site table holds a few), and one line
// for a flood of sites or of their signed corps.
rt::Limit sitesLimit{"resourceBattle.maxSites", 64};
packetlists::Flood siteFlood;

constexpr uint32_t TEXT_NOBODY = 4844;  // the holder of a site nobody holds

struct Signup {
    std::string index, name;
    int32_t level = 0;
};

// m signed-corps entries; every one is read, the first
// resourceBattle.maxSignups are kept (the line through `flood` when given).
std::vector<Signup> readSignups(RecvPacket& packet, packetlists::Flood* flood = nullptr) {
    return packetlists::readList(packet, ListCount::Int, signupsLimit, "signed corps of a site", flood,
                                 [](RecvPacket& p) {
                                     Signup s;
                                     s.index = p.readUTF();
                                     s.name = p.readUTF();
                                     s.level = p.readInt();
                                     return s;
                                 });
}

// Refills the site's list in packet order (order from 1, own by name); the
// site's own mark is left as it was.
void fillSignups(CopyInfoVO& site, const std::vector<Signup>& signups) {
    // The old entries go first, so repeated updates replace the list instead of growing it. New
    // records are made each time, so a SignupVO held from before keeps its old data.
    site.signupList.clear();
    int32_t order = 1;
    for (const Signup& s : signups) {
        auto vo = std::make_shared<SignupVO>();
        vo->index = s.index;
        vo->name = s.name;
        vo->level = s.level;
        vo->order = order++;
        vo->isMyArmyGroup = ResourceBattleProxy::isOwnCorps(s.name);
        site.signupList.push_back(std::move(vo));
    }
}

void unknownSite(const char* reader, int32_t id) {
    rt::trace(reader, ": the site table holds no site", id,
              "(找不到ID为" + std::to_string(id) + "的资源战副本信息); it is read past");
}

// A board off the stage is left alone; callers write the store first and redraw last.
void redrawShownBoard() {
    if (auto board = rt::find<ResourceBattleSignupMediator>(); board && board->isStage()) board->update();
}

struct SiteEntry {
    int32_t id = 0;
    std::string name;
    int32_t state = 0;
    std::vector<Signup> signups;
    bool held = false;
    std::string holder;
    std::vector<CopyAwardVO> awards;
};

// The site list of a sign-up reply or push: site id, the two unused
// fields, the signed corps.
struct SiteSignups {
    int32_t id = 0;
    std::vector<Signup> signups;
};

SiteSignups readSiteSignups(RecvPacket& packet) {
    SiteSignups out;
    out.id = packet.readInt();
    // Both reads have to stay although their values are dropped: they move the packet on to the
    // corps list.
    packet.readUTF();  // the site name's place in the war state, not used
    packet.readInt();  // the state's place, not used
    out.signups = readSignups(packet);
    return out;
}

// The site's list refilled; null (after one line) for an id the list lacks.
CopyInfoVOPtr refill(const SiteSignups& body, const char* reader) {
    // A missing proxy and an unknown id both give null, but just the unknown id is traced.
    auto battle = rt::find<ResourceBattleProxy>();
    auto site = battle ? battle->getCopyVO(body.id) : nullptr;
    if (!site) {
        if (battle) unknownSite(reader, body.id);
        return nullptr;
    }
    fillSignups(*site, body.signups);
    return site;
}

}  // namespace

void R_ResourceBattleInitCmd::read(RecvPacket& packet) {
    const char* self = "R_ResourceBattleInitCmd";
    const int32_t level = packet.readInt();
    const bool signup = packet.readBoolean();
    const int32_t countDown = packet.readInt();
    const auto sites = readList(packet, ListCount::Int, sitesLimit, "war sites", siteFlood, [](RecvPacket& p) {
        SiteEntry e;
        e.id = p.readInt();
        e.name = p.readUTF();
        e.state = p.readInt();
        e.signups = readSignups(p, &siteFlood);
        e.held = p.readBoolean();
        // The holder's name is in the body just when held is true; reading it otherwise would take
        // the reward bytes for a string.
        if (e.held) e.holder = p.readUTF();
        const int32_t rewards = p.readByte();
        for (int32_t r = 0; r < rewards; ++r) {
            CopyAwardVO award;
            award.id = p.readByte();
            award.cost = p.readInt();
            award.itemID = p.readInt();
            award.itemNum = p.readInt();
            award.hasGain = p.readBoolean();
            e.awards.push_back(award);
        }
        return e;
    });
    const bool started = packet.readBoolean();
    // The && guards the read: the second flag is taken just while the war runs, since a stopped
    // war's body ends after the first. Running without a known next entry leaves next at -1.
    const bool hasNext = started && packet.readBoolean();
    const int32_t next = hasNext ? packet.readInt() : -1;

    auto battle = rt::find<ResourceBattleProxy>();
    if (!battle) return;
    auto list = ResourceBattleXmlUtild::getCopyInfos();
    for (const auto& site : list) site->armyGroupLevel = battle->armyGroupLevel();
    // The new list must be in the proxy before the loop below, so that getCopyVO finds the fresh
    // records and not those of the former war state.
    battle->copyInfoList = std::move(list);
    battle->setArmyGroupLevel(level);
    battle->isSignup = signup;
    battle->signupCountDown = countDown;
    // Cleared before the loop, which can only set it. awardCopyID is not cleared, so it has a
    // meaning just while hasAward is true.
    battle->hasAward = false;
    for (const SiteEntry& e : sites) {
        auto site = battle->getCopyVO(e.id);
        if (!site) {
            unknownSite(self, e.id);
            continue;
        }
        site->state = e.state;
        site->id = e.id;
        site->name = e.name;
        site->armyGroupLevel = battle->armyGroupLevel();
        fillSignups(*site, e.signups);
        // fillSignups does not set the site's own mark, so it is derived here: one own entry among
        // the signed corps is enough.
        for (const auto& s : site->signupList)
            if (s->isMyArmyGroup) site->isMyArmyGroup = true;
        site->occupied = e.held;
        site->occupiedName = e.held ? e.holder : ClientText::get(TEXT_NOBODY);
        // The comparison uses the packet's holder, not the displayed name, so the placeholder text
        // of an unheld site cannot count as the own corps.
        site->hostIsOwn = e.held && ResourceBattleProxy::isOwnCorps(e.holder);
        site->awards.clear();
        for (const CopyAwardVO& award : e.awards) {
            site->awards.push_back(std::make_shared<CopyAwardVO>(award));
            // Later sites overwrite earlier ones: with unclaimed rewards at own-held sites 3 and
            // 7, in that order, awardCopyID ends as 7.
            if (!award.hasGain && site->hostIsOwn) {
                battle->hasAward = true;
                battle->awardCopyID = e.id;
            }
        }
    }
    battle->isStarted = started;
    if (started) battle->setNextTime(next);
    // The event goes without a body here, while R_ResourceWarStartedCmd sends it with the running
    // flag, so its receiver has to handle both forms.
    sendWithoutBody(EventConst::UPDATE_RES_BATTLE_STATE);
    send(EventConst::SHOW_RESOURCE_BATTLE_SIGNUP_INFO);
    send(EventConst::UPDATE_RES_AWARD_INFO);
}

void R_ResourceBattleSignupCmd::read(RecvPacket& packet) {
    const bool accepted = packet.readBoolean();
    auto battle = rt::find<ResourceBattleProxy>();
    if (battle) battle->isSignup = accepted;
    // The answer is stored even when it is a refusal; after a refusal nothing more is read and the
    // board is not redrawn.
    if (!accepted) return;
    auto board = rt::findShown<ResourceBattleSignupMediator>();
    if (!board) return;
    const SiteSignups body = readSiteSignups(packet);
    auto site = refill(body, "R_ResourceBattleSignupCmd");
    // The board redraws even for an unknown site, because the signed-up flag may have changed;
    // showing one site's details needs a record.
    board->update();
    if (site) board->updateCopyInfo(site);
}

void R_ResourceBattleUpdateCmd::read(RecvPacket& packet) {
    auto board = rt::findShown<ResourceBattleSignupMediator>();
    if (!board) return;
    const SiteSignups body = readSiteSignups(packet);
    // Unlike after the sign-up reply, an unknown site leaves the board untouched.
    if (auto site = refill(body, "R_ResourceBattleUpdateCmd")) board->updateCopyInfo(site);
}

void R_ResourceBattleOpenStateUpdateCmd::read(RecvPacket& packet) {
    const int32_t id = packet.readInt();
    const int32_t state = packet.readInt();
    auto battle = rt::find<ResourceBattleProxy>();
    if (!battle || !battle->copyInfoList) return;
    auto site = battle->getCopyVO(id);
    if (!site) {
        unknownSite("R_ResourceBattleOpenStateUpdateCmd", id);
        return;
    }
    site->state = state;
    if (auto board = rt::findShown<ResourceBattleSignupMediator>()) board->updateCopyList();
}

void R_ResourceWarStartedCmd::read(RecvPacket& packet) {
    const bool started = packet.readBoolean();
    bool found = false;
    int32_t seconds = 0;
    if (started) {
        const int32_t n = packet.readInt();
        // The search stops at the first own entry and leaves the rest unread; no field is read
        // after the list, so stopping early shifts nothing.
        for (int32_t i = 0; i < n && !found; ++i) {
            packet.readUTF();  // not used
            const std::string name = packet.readUTF();
            const int32_t wait = packet.readInt();
            if (ResourceBattleProxy::isOwnCorps(name)) {
                found = true;
                seconds = wait;
            }
        }
    }
    auto battle = rt::find<ResourceBattleProxy>();
    if (!battle) return;
    battle->isStarted = started;
    // Without an own entry the earlier next-entry time stays; setting it regardless would store 0.
    if (found) battle->setNextTime(seconds);
    send(EventConst::UPDATE_RES_BATTLE_STATE, started);
    send(EventConst::UPDATE_RES_AWARD_INFO);
    redrawShownBoard();
}

void R_ResourceBattleStartUpdateCmd::read(RecvPacket& packet) {
    const bool started = packet.readBoolean();
    auto battle = rt::find<ResourceBattleProxy>();
    if (!battle) return;
    battle->isStarted = started;
    battle->setNextTime(0);
    redrawShownBoard();
}

void R_ResouceBattleEndUpdateCmd::read(RecvPacket& packet) {
    const bool hasNext = packet.readBoolean();
    // -1 stands for no known next entry, as in the war state, while 0 means that the entry is
    // open.
    const int32_t seconds = hasNext ? packet.readInt() : -1;
    auto battle = rt::find<ResourceBattleProxy>();
    if (!battle) return;
    battle->setNextTime(seconds);
    redrawShownBoard();
}

GAME_COMMAND(R_ResourceBattleInitCmd)
GAME_COMMAND(R_ResourceBattleSignupCmd)
GAME_COMMAND(R_ResourceBattleUpdateCmd)
GAME_COMMAND(R_ResourceBattleOpenStateUpdateCmd)
GAME_COMMAND(R_ResourceWarStartedCmd)
GAME_COMMAND(R_ResourceBattleStartUpdateCmd)
GAME_COMMAND(R_ResouceBattleEndUpdateCmd)
