// The field's formation halos and the idle line-up (see FieldMediator.h).
#include <algorithm>
#include <cmath>

#include "GameLogic/GameConst/EventConst/Fight.h"
#include "GameMvc/Mediator/newScene/FieldMediator.h"
#include "GameMvc/Mediator/newScene/HaloSeats.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "VO/GeneralCore.h"
#include "rt/core/Runtime.h"
#include "rt/display/Sprite.h"
#include "tool/PointTool.h"
#include "view/newScene/AiRole.h"
#include "view/newScene/HaloCell.h"

namespace {

// The follower state that haloReady() waits for before the halos may appear.
constexpr int IN_FORMATION_PLACE = 4;

using haloseats::seatOffset;

}  // namespace

// Sorts the caller's own list, keeps a copy and builds the cells from it; they stay hidden until
// idleLineUp() finds the party in place.
void FieldMediator::initHalo(std::vector<FormationRow>& rows) {
    haloseats::sortBySeat(rows);
    formation_ = rows;
    haloseats::build(formation_, haloCells_, *haloContainer_);
    setHaloVisible(false);
}

void FieldMediator::updataHalo(std::vector<FormationRow>& rows) {
    haloseats::sortBySeat(rows);
    formation_ = rows;
    haloseats::sync(formation_, haloCells_, *haloContainer_);
    formationDisplay(true);
}

void FieldMediator::numberHalos() { haloseats::number(formation_, haloCells_); }

// Finds the point from which the seat offsets lead to the own role's seat. A role at (500, 300)
// whose offset is (-60, 40) gives (560, 260). If the role is not in the line-up, the halos stay
// where they are.
rt::Point FieldMediator::formationOrigin() const {
    const int32_t self = myRole && myRole->role() ? coreOf(*myRole->role()).id : 0;
    for (const FormationRow& row : formation_) {
        if (!row.general || coreOf(*row.general).id != self) continue;
        const rt::Point p = seatOffset(row.seatIndex);
        return {myRole->x() - p.x, myRole->y() - p.y};
    }
    return {haloContainer_->x(), haloContainer_->y()};
}

void FieldMediator::showHalo() {
    if (myRole) {
        const rt::Point origin = formationOrigin();
        haloContainer_->setPosition(origin.x, origin.y);
    }
    setHaloVisible(!sceneInFight());
}

bool FieldMediator::haloVisible() const { return haloContainer_->visible(); }

void FieldMediator::setHaloVisible(bool show) {
    haloContainer_->setVisible(show);
    // Goes out on every hide, even when the halos were hidden before; idleLineUp() therefore
    // repeats it each frame while the role walks.
    if (!show) send(EventConst::FORMATION_UNINIT);
    if (myRole) myRole->setIsShowJob(show);
    for (const auto& hero : heros) hero->setIsShowJob(show);
}

// The role must stand, every seat of the line-up must lie on walkable ground and the followers
// must have reached their places.
bool FieldMediator::haloReady() const {
    if (!myRole || myRole->state != 0) return false;
    const rt::Point own = seatOffset(ownSeat());
    for (const FormationRow& row : formation_) {
        const rt::Point p = seatOffset(row.seatIndex);
        if (!walkable(myRole->x() - own.x + p.x, myRole->y() - own.y + p.y)) return false;
    }
    return std::all_of(heros.begin(), heros.end(), [](const auto& h) { return h->AiState == IN_FORMATION_PLACE; });
}

void FieldMediator::formationDisplay(bool check) {
    if (check && !haloReady()) return;
    // Has to precede the body below, because showHalo() moves the container whose position is sent
    // as the start point.
    if (!haloVisible()) showHalo();
    FormationInitBody body;
    for (const auto& hero : heros) body.roleArr.push_back(hero);
    if (myRole) body.roleArr.push_back(myRole);
    body.haloArr = haloCells_;
    body.lineupCellStartPoint = {haloContainer_->x(), haloContainer_->y()};
    send(EventConst::FORMATION_INIT, body);
}

// Runs per frame outside fights. A standing role too far from its row walks there first; once near
// enough, the display is tried again each frame until haloReady() agrees.
void FieldMediator::idleLineUp() {
    if (!myRole) return;
    if (myRole->state != 0) {
        setHaloVisible(false);
        return;
    }
    if (haloVisible()) return;
    // The remainder picks the row: seats 1, 4 and 7 share row 1.
    const double line = seatOffset(ownSeat() % 3).y - PointTool::L_Points[0].y + FIGHT_LINE_Y;
    if (std::abs(myRole->y() - line) < ROW_TOLERANCE) {
        formationDisplay(true);
    } else if (allowMove) {
        // A random height within the spread, so the role does not stop on exactly the same line
        // each time.
        const double y = line - ROW_TOLERANCE + rt::Runtime::get().randomUnit() * ROW_SPREAD;
        myRole->readyMove(myRole->x(), y, true);
    }
}

void FieldMediator::onFrameHandler() {
    if (inScene()) {
        if (ready) fightStartTest();
        else if (!sceneInFight()) idleLineUp();
    }
    BaseSceneMediator::onFrameHandler();
}
