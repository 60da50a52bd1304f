/*
 * Holds the player's corps record and completes it when it is set, taking scales and open activity
 * levels from the session parameters. The member functions work on that record by name, and
 * without one they find, remove or add nothing.
 */
#include "GameMvc/Proxy/ArmyGroup/CorpsInfoProxy.h"

#include <algorithm>

#include "GameMvc/ClassFactories.h"
#include "VO/ArgsInitVo.h"
#include "xmlUtils/CorpsActiviteXmlUtild.h"

int32_t CorpsInfoProxy::fortuneScale() { return ArgsInitVo::instance().corps.fortuneScale; }

int32_t CorpsInfoProxy::contributeScale() { return ArgsInitVo::instance().corps.contributeScale; }

std::vector<std::array<int32_t, 2>> CorpsInfoProxy::activiteOpenInfo() {
    std::vector<std::array<int32_t, 2>> out;
    for (const auto& [id, level] : ArgsInitVo::instance().corps.activiteOpenInfo) out.push_back({id, level});
    return out;
}

void CorpsInfoProxy::setVo(std::shared_ptr<ArmyGroupVo> record) {
    vo = std::move(record);
    if (!vo) {
        bossFight = true;
        return;
    }
    // Overwrites what the record carried. The record is shared, so its other holders see these
    // values too.
    vo->fortuneScale = fortuneScale();
    vo->contributeScale = contributeScale();
    const auto open = activiteOpenInfo();
    vo->corpsActivities = CorpsActiviteXmlUtild::getVOs(open);
}

ArmyGroupMemberVoPtr CorpsInfoProxy::findMemberByName(const std::string& name) const {
    if (!vo) return nullptr;
    // Returns the first match as the shared entry itself, so changing it changes the record.
    for (const auto& m : vo->members)
        if (m && m->name == name) return m;
    return nullptr;
}

bool CorpsInfoProxy::removeMemberByName(const std::string& name) {
    if (!vo) return false;
    auto& members = vo->members;
    const auto at = std::find_if(members.begin(), members.end(), [&](const auto& m) { return m && m->name == name; });
    if (at == members.end()) return false;
    members.erase(at);
    return true;
}

void CorpsInfoProxy::addMembers(const std::vector<ArmyGroupMemberVoPtr>& added) {
    if (!vo) return;
    // The lookup also sees members appended earlier in this loop, so a name that occurs twice in
    // added goes in once.
    for (const auto& m : added)
        if (m && !findMemberByName(m->name)) vo->members.push_back(m);
}

GAME_PROXY(CorpsInfoProxy)
