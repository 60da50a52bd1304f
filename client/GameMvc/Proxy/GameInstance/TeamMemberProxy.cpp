#include "GameMvc/Proxy/GameInstance/TeamMemberProxy.h"

#include "GameMvc/ClassFactories.h"

namespace {

TeamMemberVOPtr firstWithKey(const std::vector<TeamMemberVOPtr>& side, const std::string& index2) {
    for (const auto& member : side)
        if (member && member->selfGeneral && member->selfGeneral->index2 == index2) return member;
    return nullptr;
}

}  // namespace

void TeamMemberProxy::addMember(TeamMemberVOPtr member) {
    if (!member) return;
    member->isEnmiter = false;
    members_.push_back(std::move(member));
}

void TeamMemberProxy::addEnmiter(TeamMemberVOPtr member) {
    if (!member) return;
    member->isEnmiter = true;
    enmiters_.push_back(std::move(member));
}

TeamMemberVOPtr TeamMemberProxy::getMemberByIndex(const std::string& index2) const {
    if (auto own = firstWithKey(members_, index2)) return own;
    return firstWithKey(enmiters_, index2);
}

GAME_PROXY(TeamMemberProxy)
