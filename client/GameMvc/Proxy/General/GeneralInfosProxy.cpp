/*
 * Manages two optional lists of shared general records, the fighting generals and the roster, with
 * the same helpers for position, id and removal. The player's record is created once and is the
 * reference for ordering and for leaving the player out. Records are shared and not copied, so a
 * value changed through one list shows in the other. Null entries are passed over in id searches
 * but still take up a position.
 */
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"

#include <algorithm>

#include "GameMvc/ClassFactories.h"
#include "VO/GeneralVO.h"
#include "VO/PlayerVO.h"

namespace {

using GeneralList = GeneralInfosProxy::GeneralList;

GeneralVOPtr atIndex(const std::optional<GeneralList>& list, int32_t index) {
    if (!list || index < 0 || static_cast<size_t>(index) >= list->size()) return nullptr;
    return (*list)[static_cast<size_t>(index)];
}

GeneralVOPtr byId(const std::optional<GeneralList>& list, int32_t id) {
    if (!list) return nullptr;
    auto it = std::find_if(list->begin(), list->end(), [id](const GeneralVOPtr& g) { return g && g->id == id; });
    return it == list->end() ? nullptr : *it;
}

// The stored id is converted to unsigned to match the parameter, so a stored -1 is found by
// 4294967295. Only the list entry goes; other holders keep the record.
void removeFirst(std::optional<GeneralList>& list, uint32_t id) {
    if (!list) return;
    auto it = std::find_if(list->begin(), list->end(),
                           [id](const GeneralVOPtr& g) { return g && static_cast<uint32_t>(g->id) == id; });
    if (it != list->end()) list->erase(it);
}

}  // namespace

// Members are initialised in the order of their declaration, so selfGeneral_ must stay declared
// before generalArr_; otherwise the first list would be built from a pointer not yet set.
GeneralInfosProxy::GeneralInfosProxy(std::string name, std::any data)
    : rt::Proxy(std::move(name), std::move(data)),
      selfGeneral_(std::make_shared<PlayerVO>()),
      generalArr_(GeneralList{selfGeneral_}) {}

void GeneralInfosProxy::addGeneral(const GeneralVOPtr& general) {
    if (!generalArr_ || !general) return;
    // Only the id decides the place, and nothing checks for duplicates: adding a general twice
    // lists it twice.
    if (general->id == selfGeneral_->id) generalArr_->insert(generalArr_->begin(), general);
    else generalArr_->push_back(general);
}

void GeneralInfosProxy::removeGeneral(uint32_t id) { removeFirst(generalArr_, id); }

GeneralVOPtr GeneralInfosProxy::getGeneralAtIndex(int32_t index) const { return atIndex(generalArr_, index); }

GeneralVOPtr GeneralInfosProxy::getGeneralById(int32_t id) const { return byId(generalArr_, id); }

GeneralList GeneralInfosProxy::generalsExeptMe() const {
    GeneralList out;
    if (!generalArr_) return out;
    for (const auto& g : *generalArr_)
        if (g && g->id != selfGeneral_->id) out.push_back(g);
    return out;
}

bool GeneralInfosProxy::isInSeat(uint32_t id, uint32_t seat) const {
    if (!generalArr_) return false;
    return std::any_of(generalArr_->begin(), generalArr_->end(), [&](const GeneralVOPtr& g) {
        return g && static_cast<uint32_t>(g->id) == id && g->seatID == seat;
    });
}

void GeneralInfosProxy::addTeamGeneral(const GeneralVOPtr& general) {
    if (teamGeneralArr_ && general) teamGeneralArr_->push_back(general);
}

void GeneralInfosProxy::removeTeamGeneral(uint32_t id) { removeFirst(teamGeneralArr_, id); }

GeneralVOPtr GeneralInfosProxy::getTeamGeneralAtIndex(int32_t index) const { return atIndex(teamGeneralArr_, index); }

GeneralVOPtr GeneralInfosProxy::getTeamGeneralById(int32_t id) const { return byId(teamGeneralArr_, id); }

void GeneralInfosProxy::sortTeamListIndex() {
    if (!teamGeneralArr_) return;
    int32_t i = 0;
    for (const auto& g : *teamGeneralArr_) {
        if (g) g->teamIndex = i;
        // Null entries are counted too, so teamIndex stays the index that getTeamGeneralAtIndex
        // accepts.
        ++i;
    }
}

GeneralVOPtr GeneralInfosProxy::currentGeneral() {
    // A null result is not remembered, so the next call tries again. Once a general is chosen,
    // removing it from the fighting list does not clear it here.
    if (!currentGeneral_) currentGeneral_ = getGeneralAtIndex(0);
    return currentGeneral_;
}

GAME_PROXY(GeneralInfosProxy)
