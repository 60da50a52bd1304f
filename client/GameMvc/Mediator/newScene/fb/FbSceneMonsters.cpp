// The room's monster groups and their seat marks.
#include <algorithm>

#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Proxy/FbScene/FbSceneProxy.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralLook.h"
#include "VO/GeneralPlace.h"
#include "VO/GeneralVOPtr.h"
#include "rt/core/Event.h"
#include "rt/core/Trace.h"
#include "tool/PointTool.h"
#include "view/newScene/AiMonsterRole.h"

namespace {

// Both the size of the x tables in groupPoint and the limit of the order check in addMonster, so
// valid orders are 0 to 2.
constexpr int GROUP_ORDERS = 3;

int32_t orderOf(const GeneralVOPtr& g) { return g ? placeOf(*g).indexOrder : 0; }

}  // namespace

// Gives the scene point that a group's seats are measured from. With order 1 a room type whose
// rule has nearGroups yields (1110, 303), any other (1295, 303). The clamp only keeps the table
// index in range: order 5 would land on the place of order 2, so addMonster turns such orders away
// beforehand.
rt::Point FbSceneMediator::groupPoint(int32_t roomType, int32_t order) {
    static constexpr double typeOne[GROUP_ORDERS] = {666, 1110, 1480};
    static constexpr double others[GROUP_ORDERS] = {925, 1295, 1665};
    const int32_t i = std::clamp(order, 0, GROUP_ORDERS - 1);
    return {RoomRule::of(roomType).nearGroups ? typeOne[i] : others[i], 303};
}

// Adds the proxy's groups to whatever already stands in the room; nothing is cleared first, so a
// second call without a removal in between doubles the monsters.
void FbSceneMediator::createMonster() {
    auto state = rt::find<FbSceneProxy>();
    if (!state) return;
    for (const auto& group : state->monsters) addMonster(group);
}

// The first member decides the order, and so the place, of the whole group; a group that is empty
// or has a null first entry is dropped without a trace.
void FbSceneMediator::addMonster(const std::vector<GeneralVOPtr>& group) {
    if (group.empty() || !group.front()) return;
    const int32_t order = orderOf(group.front());
    if (order < 0 || order >= GROUP_ORDERS) {
        rt::trace(getMediatorName() + ": a monster group of order", std::to_string(order),
                  "has no place in the room; it is left out");
        return;
    }
    const rt::Point at = groupPoint(roomVo ? roomVo->roomType : 0, order);
    for (size_t i = 0; i < group.size(); ++i) {
        const auto& g = group[i];
        if (!g || !placeOf(*g).visible) continue;
        auto monster = Role::create<AiMonsterRole>("LF_" + std::to_string(skinIdOf(*g)), g);
        if (i == 0 && size_t(order) < monsterStands().size()) {
            const auto& marks = monsterStands()[size_t(order)];
            marks->setPosition(at.x, at.y);
            mHaloContainer()->addChild(marks);
        }
        // Seats are offsets from the group point: with the group at (666, 303), a seat of (-40,
        // 20) puts the monster at (626, 323). Seat ids above 8 share entry 8 instead of reading
        // further into the table.
        const rt::Point& seat = PointTool::R_Points[std::min<size_t>(placeOf(*g).seatID, 8)];
        monster->setPosition(at.x + seat.x, at.y + seat.y);
        monster->setIsShowJob(true);
        monster->initCreatePoint();
        equip(*monster);
        monster->setReference(myRole);
        monster->setHideTalkDelay(TALK_HIDE_MS);
        // The monster owns this listener, so capturing a shared_ptr to itself would form a cycle
        // and keep it alive for good.
        std::weak_ptr<Role> weak = monster;
        monster->addEventListener(rt::MouseEvent::CLICK, [this, weak](rt::Event&) {
            if (auto target = weak.lock()) moveToTargetHandler(*target);
        });
        roleContainer()->addChild(monster);
        roles.push_back(monster);
        monsterRoles.push_back(monster);
        // The mode is told last, when the monster is already on the layer and in both lists.
        mode().monsterMade(*this, *monster);
    }
}

template <class Pick>
void FbSceneMediator::removeMonsters(Pick pick) {
    // Walks a copy because forget() takes entries out of monsterRoles during the loop; the copy
    // also keeps each monster alive until removeSelf() has run. A monster without a record is left
    // alone, as there is nothing to hand to pick.
    for (const auto& monster : std::vector<std::shared_ptr<Role>>(monsterRoles)) {
        if (!monster->role() || !pick(*monster->role())) continue;
        const int32_t order = placeOf(*monster->role()).indexOrder;
        if (order >= 0 && size_t(order) < monsterStands().size()) {
            const auto& marks = monsterStands()[size_t(order)];
            // The marks belong to the group, so they come off with the first member removed; for
            // later members of the same order the parent is already null.
            if (marks->parent()) marks->parent()->removeChild(marks);
        }
        forget(roles, monster.get());
        forget(monsterRoles, monster.get());
        monster->removeSelf();
    }
}

void FbSceneMediator::removeMonsterByGroupIndex(int32_t groupIndex) {
    removeMonsters([&](const GeneralVO& g) { return placeOf(g).groupIndex == groupIndex; });
}

void FbSceneMediator::removeMonsterByIndex2(const std::string& index2) {
    removeMonsters([&](const GeneralVO& g) { return coreOf(g).index2 == index2; });
}

void FbSceneMediator::removeAllMonster() {
    removeMonsters([](const GeneralVO&) { return true; });
}

void FbSceneMediator::showMonsters() {
    for (const auto& monster : monsterRoles) monster->setVisible(true);
}

// Returns a new list of shared pointers, so the caller may remove monsters while going through it.
std::vector<std::shared_ptr<Role>> FbSceneMediator::getMonsterByGroupIndex(int32_t groupIndex) const {
    std::vector<std::shared_ptr<Role>> out;
    for (const auto& monster : monsterRoles)
        if (monster->role() && placeOf(*monster->role()).groupIndex == groupIndex) out.push_back(monster);
    return out;
}

// Having a block is not enough, it must also be on the display list. roleMoveHandler uses this to
// limit how far right a tap can send the role.
bool FbSceneMediator::blockStands() const {
    const auto standing = block();
    return standing && standing->parent();
}
