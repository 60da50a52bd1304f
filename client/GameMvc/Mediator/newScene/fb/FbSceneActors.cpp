// The room scene's actors: the own role, the follower heroes, the other
// players, and the line-up halos with the formation offer.
#include <algorithm>

#include "GameLogic/GameConst/EventConst/Fight.h"
#include "GameMvc/Mediator/newScene/HaloSeats.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Proxy/FbScene/FbSceneProxy.h"
#include "GameMvc/Proxy/GameInstance/TeamMemberProxy.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralLook.h"
#include "VO/GeneralPlace.h"
#include "VO/GeneralVOPtr.h"
#include "rt/core/Event.h"
#include "rt/display/Sprite.h"
#include "tool/ClientTextSeam.h"
#include "tool/IosTool.h"
#include "tool/PointTool.h"
#include "tool/StringTool.h"
#include "view/newScene/AiRole.h"
#include "view/newScene/HaloCell.h"
#include "view/newScene/NpcRole.h"

namespace {

using haloseats::seatOffset;

// Compares by identity, not by general, so two figures of one player would count as different.
template <class T>
bool holds(const std::vector<std::shared_ptr<T>>& list, const Role* role) {
    return std::any_of(list.begin(), list.end(), [&](const auto& r) { return r.get() == role; });
}

}  // namespace

// Without a room this is false; in rooms of type 1 or 2 the follower heroes are not created.
bool FbSceneMediator::waitingRoom() const { return roomVo && (roomVo->rType == 1 || roomVo->rType == 2); }

// ---------------------------------------------------------------- own party

std::shared_ptr<Role> FbSceneMediator::createRole(const GeneralVOPtr& general, bool hasAI) {
    // A missing general falls back to skin 1, giving "LF_1".
    const std::string skin = "LF_" + std::to_string(general ? skinIdOf(*general) : 1);
    std::shared_ptr<Role> actor =
        hasAI ? std::shared_ptr<Role>(Role::create<AiRole>(skin, general)) : Role::create<Role>(skin, general);
    equip(*actor);
    // Without a layer the actor is still listed in roles and players, just not displayed.
    if (const auto& layer = roleContainer()) layer->addChild(actor);
    roles.push_back(actor);
    players.push_back(actor);
    return actor;
}

void FbSceneMediator::createMyRole(const RoomVOPtr& room) {
    auto generals = rt::find<GeneralInfosProxy>();
    // Nothing is made until both the room and the player's own general are known; myRole then
    // stays as it was.
    if (!room || !generals || !generals->selfGeneral()) return;
    myRole = createRole(asGeneral(generals->selfGeneral()));
    myRole->setPosition(room->roleX, room->roleY);
    myRole->stand();
    // The view centre must be on the role's start point before rollScreen uses it.
    cx = room->roleX;
    cy = room->roleY;
    rollScreen(false);
    myRole->addEventListener(Role::MOVE_OVER, [this](rt::Event&) { moveOverHandler(); });
    // Called last, so the mode gets a role that is already placed, standing and listening.
    mode().ownRoleMade(*this, *myRole);
}

std::shared_ptr<AiRole> FbSceneMediator::newHero(const GeneralVOPtr& general) {
    // The static cast holds because createRole builds an AiRole whenever hasAI is true.
    auto hero = std::static_pointer_cast<AiRole>(createRole(general, true));
    if (myRole) hero->setPosition(myRole->x(), myRole->y());
    // Heroes start on the own role and keep it as their reference, so createMyRole has to run
    // before them.
    hero->reference = myRole;
    heros.push_back(hero);
    return hero;
}

void FbSceneMediator::createMyHero() {
    if (waitingRoom()) return;
    heros.clear();
    auto generals = rt::find<GeneralInfosProxy>();
    if (!generals) return;
    for (const auto& g : generals->generalsExeptMe())
        if (g) newHero(g);
}

void FbSceneMediator::addMyHero(const GeneralVOPtr& general) {
    if (!general || waitingRoom()) return;
    auto hero = newHero(general);
    // Runs after newHero so that the newcomer's job mark is hidden too; it also withdraws the
    // current formation offer.
    setHaloVisible(false);
    // If the party is already ready outside a fight, a late hero is sent to its seat instead of
    // following.
    if (ready && !inFight()) {
        hero->readyFight = true;
        hero->AiState = AI_TO_FIGHT_SEAT;
    }
}

void FbSceneMediator::removeMyHero(int32_t generalId) {
    auto it = std::find_if(heros.begin(), heros.end(),
                           [&](const auto& h) { return h->role() && coreOf(*h->role()).id == generalId; });
    if (it == heros.end()) return;
    // This copy keeps the hero alive while the lists drop it, until removeSelf is done. An unknown
    // id changes nothing.
    auto hero = *it;
    heros.erase(it);
    forget(roles, hero.get());
    forget(players, hero.get());
    hero->removeSelf();
}

// ---------------------------------------------------------------- other players

void FbSceneMediator::createPlayer() {
    auto state = rt::find<FbSceneProxy>();
    if (!state) return;
    for (const auto& g : state->roomRoles)
        if (g) addOtherRole(g);
}

void FbSceneMediator::addOtherRole(const GeneralVOPtr& general) {
    if (!general) return;
    // One figure per player: a record of a player already shown takes the
    // place of its figure.
    if (auto shown = getRoleByIndex(coreOf(*general).index2); shown && shown != myRole)
        removeOtherRole(coreOf(*general).index2);
    auto roster = rt::find<TeamMemberProxy>();
    auto entry = roster ? roster->getMemberByIndex(coreOf(*general).index2) : nullptr;
    auto role = createRole(general);
    role->setPosition(placeOf(*general).x, placeOf(*general).y);
    // Only the sign of scaleX counts: -0.7 mirrors the skin to -1, while 0 or 0.7 gives 1.
    if (role->skin()) role->skin()->setScaleX(placeOf(*general).scaleX < 0 ? -1 : 1);
    bool enemy = false, mate = false;
    // The mode decides the side first. Roster leaves both flags false, so the roster entry below
    // settles it, and without an entry the role joins neither list here.
    switch (mode().sides(*this, *role, *general)) {
    case RoomMode::Side::Enemy: enemy = true; break;
    case RoomMode::Side::Mate: mate = true; break;
    case RoomMode::Side::Roster: break;
    }
    if (entry) {
        if (entry->isEnmiter) {
            // The player's name is the server's text: escaped before it is
            // wrapped in the enemy colour.
            role->setRoleText(std::string("<font color='") + ENEMY_COLOUR + "'>" +
                              StringTool::escapeHtml(coreOf(*general).name) + ClientText::get(TEXT_ENEMY) + "</font>");
            // The listener belongs to the role, so capturing a shared pointer would make the role
            // own itself and never be freed.
            std::weak_ptr<Role> weak = role;
            role->addEventListener(rt::MouseEvent::CLICK, [this, weak](rt::Event&) {
                if (auto target = weak.lock()) moveToTargetHandler(*target);
            });
            enemy = true;
        } else {
            mate = true;
        }
        mode().rosterRoleMade(*this, *role, entry->isEnmiter);
    }
    mode().otherRoleMade(*this, *role, *general);
    // The mode hooks above receive the role before this point, so the lists are checked to avoid a
    // double entry.
    if (enemy && !holds(enmiterRoles, role.get())) enmiterRoles.push_back(role);
    if (mate && !holds(teamOtherRoles, role.get())) {
        teamOtherRoles.push_back(role);
        // A mate who arrives later takes the current setting; true in isHideOther means shown.
        role->setVisible(isHideOther);
    }
}

void FbSceneMediator::removeOtherRole(const std::string& index2) {
    const auto& layer = roleContainer();
    if (!layer) return;
    std::shared_ptr<Role> role;
    // The search goes through the display layer, not the lists, and stops at the first figure with
    // this index.
    for (int i = 0; i < layer->numChildren() && !role; ++i) {
        auto r = std::dynamic_pointer_cast<Role>(layer->getChildAt(i));
        if (r && r->role() && coreOf(*r->role()).index2 == index2) role = r;
    }
    if (!role) return;
    // Loops over a copy, so changes to the role's own hero list cannot upset the iteration. Heroes
    // go before their leader.
    for (const auto& carried : std::vector<std::shared_ptr<Role>>(role->heros)) {
        if (!carried) continue;
        forget(roles, carried.get());
        forget(players, carried.get());
        carried->removeSelf();
    }
    forget(roles, role.get());
    forget(players, role.get());
    forget(enmiterRoles, role.get());
    forget(teamOtherRoles, role.get());
    role->removeSelf();
}

void FbSceneMediator::teamerShowState(bool show) {
    isHideOther = show;
    for (const auto& r : teamOtherRoles) r->setVisible(show);
}

void FbSceneMediator::setRoleResource(Role& role) {
    auto roster = rt::find<TeamMemberProxy>();
    auto entry = roster && role.role() ? roster->getMemberByIndex(coreOf(*role.role()).index2) : nullptr;
    // No roster entry, or a resource of 0 or less, clears the line instead of showing a zero.
    if (!entry || entry->resource <= 0) return role.setDescText("");
    std::string text = ClientText::get(TEXT_RESOURCE);
    // The 4 is the length of "{xx}"; only its first occurrence is replaced, so a resource of 50
    // puts "50" there.
    if (auto at = text.find("{xx}"); at != std::string::npos) text.replace(at, 4, std::to_string(entry->resource));
    role.setDescText(text);
}

// ---------------------------------------------------------------- NPCs and statues

std::shared_ptr<NpcRole> FbSceneMediator::createNpc(const GeneralVOPtr& general) {
    if (!general) return nullptr;
    auto npc = Role::create<NpcRole>("NPC_" + std::to_string(skinIdOf(*general)), general);
    // NPC places are scaled from web to mobile units, whereas addOtherRole uses a player's place
    // as it comes.
    npc->setPosition(placeOf(*general).x * IosTool::WEB_TO_MOBILE_SCALE,
                     placeOf(*general).y * IosTool::WEB_TO_MOBILE_SCALE);
    equip(*npc);
    roleContainer()->addChild(npc);
    // NPCs join roles but not players, so code that walks players does not meet them.
    roles.push_back(npc);
    return npc;
}

std::vector<std::shared_ptr<NpcRole>> FbSceneMediator::npcs() const {
    // Collected afresh from the layer on each call, in child order, so an NPC taken off the layer
    // drops out by itself.
    std::vector<std::shared_ptr<NpcRole>> out;
    if (const auto& layer = roleContainer())
        for (const auto& child : layer->children())
            if (auto npc = std::dynamic_pointer_cast<NpcRole>(child)) out.push_back(std::move(npc));
    return out;
}

std::shared_ptr<NpcRole> FbSceneMediator::getNpcById(int32_t generalId) const {
    for (auto& npc : npcs())
        if (npc->role() && coreOf(*npc->role()).id == generalId) return npc;
    return nullptr;
}

// ---------------------------------------------------------------- halos

uint32_t FbSceneMediator::ownSeat() const {
    // The formation rows take precedence over the seat stored with the general. That stored seat
    // is capped at 8, so 12 becomes 8, and without an own role the result is 0.
    const int32_t self = myRole && myRole->role() ? coreOf(*myRole->role()).id : 0;
    for (const FormationRow& row : formation_)
        if (row.general && coreOf(*row.general).id == self) return row.seatIndex;
    return myRole && myRole->role() ? std::min<uint32_t>(placeOf(*myRole->role()).seatID, 8) : 0;
}

rt::Point FbSceneMediator::haloOrigin() const {
    // Works backwards from the own role, which must exist. With the role at (500, 300) and a seat
    // offset of (40, -20), the origin is (460, 320), so adding the offset again lands on the role.
    const rt::Point p = seatOffset(ownSeat());
    return {myRole->x() - p.x, myRole->y() - p.y};
}

void FbSceneMediator::initHalo(const std::vector<FormationRow>& rows) {
    formation_ = rows;
    // Sorted before the cells are built, since they are made from the rows in this order.
    haloseats::sortBySeat(formation_);
    haloseats::build(formation_, haloCells_, *haloContainer());
    setHaloVisible(false);
}

void FbSceneMediator::updataHalo(const std::vector<FormationRow>& rows) {
    formation_ = rows;
    haloseats::sortBySeat(formation_);
    // Brings the existing cells in line with the new rows instead of building them anew, then
    // tries the offer again.
    haloseats::sync(formation_, haloCells_, *haloContainer());
    updataFormation();
}

void FbSceneMediator::showHalo() {
    const int32_t self = myRole && myRole->role() ? coreOf(*myRole->role()).id : 0;
    const bool seated = std::any_of(formation_.begin(), formation_.end(),
                                    [&](const auto& r) { return r.general && coreOf(*r.general).id == self; });
    // The halos move only when the own general has a row; otherwise the container keeps its last
    // position.
    if (myRole && seated) {
        const rt::Point origin = haloOrigin();
        haloContainer()->setPosition(origin.x, origin.y);
    }
    // Despite its name this can also hide: in a fight, without a room or where the room's rule has
    // no halos, it passes false.
    setHaloVisible(!inFight() && roomVo && rule().halos);
}

bool FbSceneMediator::haloVisible() const { return haloContainer() && haloContainer()->visible(); }

void FbSceneMediator::setHaloVisible(bool show) {
    if (haloContainer()) haloContainer()->setVisible(show);
    // Sent on every hide, even if the halos were already hidden, so listeners must accept repeats.
    if (!show) send(EventConst::FORMATION_UNINIT);
    if (myRole) myRole->setIsShowJob(show);
    for (const auto& hero : heros) hero->setIsShowJob(show);
}

void FbSceneMediator::updataFormation() {
    // The offer is made only when all checks pass: own role in state 0, every seat walkable and
    // every hero seated. Failing one just returns, leaving the halos as they are.
    if (!myRole || myRole->state != 0) return;
    const rt::Point origin = haloOrigin();
    for (const FormationRow& row : formation_) {
        const rt::Point p = seatOffset(row.seatIndex);
        // A single blocked seat stops the whole offer, tested at the place it would have around
        // the own role.
        if (!walkable(origin.x + p.x, origin.y + p.y)) return;
    }
    // With no heroes this is true, so a player alone can still get the offer.
    if (!std::all_of(heros.begin(), heros.end(), [](const auto& h) { return h->AiState == AI_ON_SEAT; })) return;
    // Must come before the body is filled, because showHalo may move the container whose position
    // is sent as the start point.
    if (!haloVisible()) showHalo();
    FormationInitBody body;
    for (const auto& hero : heros) body.roleArr.push_back(hero);
    // The own role goes in last, after all the heroes.
    body.roleArr.push_back(myRole);
    body.haloArr = haloCells_;
    body.lineupCellStartPoint = {haloContainer()->x(), haloContainer()->y()};
    send(EventConst::FORMATION_INIT, body);
}

void FbSceneMediator::rebirthHero() {
    if (!myRole || !roomVo) return;
    // Moved first, because both the halo origin and the heroes' places are taken from the own
    // role.
    myRole->setPosition(roomVo->roleX, roomVo->roleY);
    const rt::Point origin = haloOrigin();
    haloContainer()->setPosition(origin.x, origin.y);
    for (const auto& hero : heros) {
        hero->setPosition(myRole->x(), myRole->y());
        // Back to following, so updataFormation makes no offer until the heroes have reached their
        // seats again.
        hero->AiState = AI_FOLLOW;
    }
    myRole->state = -1;
    myRole->stand();
    rollScreen(false);
}
