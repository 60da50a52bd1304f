// The field's fights: the walk-in trigger, the line-up with its camera
// glide, the fight request, the fight's end on the field and the formation
// guide of two early gates (see FieldMediator.h).
#include <algorithm>
#include <cmath>

#include "GameLogic/GameConst/EventConst/Fight.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/packet_ops/Fight.h"
#include "GameMvc/Mediator/newScene/FieldMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/fight/AutoFightProxy.h"
#include "GameMvc/Proxy/forceValue/ForceValuePrxoy.h"
#include "GameMvc/Proxy/mapGate/MapGateProxy.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralFight.h"
#include "VO/GeneralPlace.h"
#include "VO/GeneralVOPtr.h"
#include "rt/core/Runtime.h"
#include "rt/core/Trace.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Sprite.h"
#include "tool/PointTool.h"
#include "view/fight/TopBarComponent.h"
#include "view/newScene/AiRole.h"
#include "view/newScene/HaloCell.h"

namespace {

// Follower AiState values around a fight: lineUp() sends the followers off with 5,
// fightStartTest() waits until they report 7, and the end of the fight puts them back to 1.
constexpr int FOLLOWING = 1, TO_FIGHT_SEAT = 5, ON_FIGHT_SEAT = 7;

// A seat past the end takes the last point: with nine points, seat 12 reads index 8. The list must
// not be empty, because size() - 1 would then wrap round and no longer limit the index.
const rt::Point& seatPoint(const std::vector<rt::Point>& points, uint32_t seat) {
    return points[std::min<size_t>(seat, points.size() - 1)];
}

}  // namespace

// The result stays within 0 to 8 and is 0 without a role or record, so callers may use it as an
// index without a check of their own.
uint32_t FieldMediator::ownSeat() const {
    const auto& vo = myRole ? myRole->role() : nullptr;
    return vo ? std::min<uint32_t>(placeOf(*vo).seatID, 8) : 0;
}

// ---------------------------------------------------------------- the trigger

void FieldMediator::setCurGroupId(int id) {
    // The index is stored even when no anchor belongs to it, and the trigger point then stays
    // where it was. With three groups, beating the last one makes the index 3; fightTrigger()
    // finds no entry 3 in monsterArr_ and stops there.
    curGroupId_ = id;
    const auto& anchors = senceWidth() > NARROW_PICTURE ? PointTool::monsterPoints : PointTool::monsterPointInFb;
    if (id < 0 || id >= MAX_GROUPS || size_t(id) >= anchors.size()) return;
    curFightPoint_ = rt::Point{anchors[size_t(id)].x - PointTool::monsterRange, anchors[size_t(id)].y};
}

// The camera must not follow the role during a line-up, since glideCamera() then moves the same
// scroll rectangle. Otherwise the trigger is tested right after the scroll, so walking itself is
// what starts a fight.
void FieldMediator::rollScreen(bool check) {
    if (ready || sceneInFight()) return;
    BaseSceneMediator::rollScreen(check);
    fightTrigger();
}

void FieldMediator::fightTrigger() {
    // The role must face right, towards the monsters; walking back past the trigger point starts
    // nothing.
    if (ready || sceneInFight() || !curFightPoint_ || !myRole || !myRole->facingRight()) return;
    if (curGroupId_ < 0 || size_t(curGroupId_) >= monsterArr_.size() || monsterArr_[size_t(curGroupId_)].empty())
        return;
    // The role's place in the formation is taken into account, so that seat 0 and not the role
    // itself reaches the trigger point. If the own seat lies 100 px behind seat 0 and the point is
    // at 800, the line-up starts once the role is at 700.
    const double ahead = PointTool::L_Points[0].x - seatPoint(PointTool::L_Points, ownSeat()).x;
    if (curFightPoint_->x - ahead > myRole->x()) return;
    fightGate_ = monsterArr_[size_t(curGroupId_)].front();
    lineUp();
}

// ---------------------------------------------------------------- the line-up

void FieldMediator::inFightLook() {
    setAllowKeyBoard(false);
    BaseSceneMediator::setGoMcVisible(false);
    if (rightBackSp_) rightBackSp_->setVisible(false);
}

// Turns a walk into a line-up and sets ready, which hands the frame loop over to fightStartTest().
// If the short walk to the fight line is refused, ready stays set while followers, halos and
// camera are left alone; the fight then starts from where everybody is, at the latest when the
// time limit puts them on their seats.
void FieldMediator::lineUp() {
    if (!myRole || myRole->state == 0 || myRole->state == 99) return;
    ready = true;
    lineUpStartMs_ = rt::Runtime::get().nowMs();
    send(EventConst::READY_TO_FIHGT);
    inFightLook();
    if (myRole->readyFight) return;
    const uint32_t seat = ownSeat();
    // Only the height changes: the role keeps its x and moves to the row of its seat.
    const rt::Point line{myRole->x(), seatPoint(PointTool::L_Points, seat).y + FIGHT_LINE_Y};
    myRole->stand();
    // A distance below one step counts as arrived, so no walk is started for it.
    const bool near = std::hypot(line.x - myRole->x(), line.y - myRole->y()) < myRole->speed;
    if (!near && !myRole->readyMove(line.x, line.y, true)) return;
    // From here on myRoleMove() refuses walks, which keeps the role on the line until
    // setSceneInFight(false) clears the flag.
    myRole->readyFight = true;
    for (const auto& hero : heros) {
        hero->readyFight = true;
        hero->AiState = TO_FIGHT_SEAT;
    }
    setHaloVisible(false);
    if (tapMarker()) tapMarker()->setVisible(false);
    glideCamera();
}

void FieldMediator::glideCamera() {
    const double seatX = seatPoint(PointTool::L_Points, ownSeat()).x;
    // Aims the middle of the stage at a point between the two line-ups, counted from where seat
    // offset 0 of the own side lies.
    double target =
        myRole->x() - seatX + PointTool::DIS_POINT + (PointTool::monsterRange >> 1) - double(int(stageWidth()) >> 1);
    // The right edge is limited first and 0 last, so a picture narrower than the stage ends at 0:
    // a 900 px picture on a 1000 px stage gives -100 and then 0.
    if (target > senceWidth() - stageWidth()) target = senceWidth() - stageWidth();
    if (target < 0) target = 0;
    const double from = scrollRect().x;
    // Must be false before the tween starts, as fightStartTest() reads it in the frame loop and
    // would otherwise take the camera as already in place.
    tweenComplete_ = false;
    glide_.kill();
    auto camera = cameraContainer();
    auto setX = [this](double x) {
        // The current rectangle is copied and written back with a new x, so its height, width and
        // y survive the glide.
        rt::Rect r = scrollRect();
        r.x = x;
        if (cameraContainer()) cameraContainer()->setScrollRect(r);
    };
    // The duration is the distance divided by the speed, so long and short glides run equally
    // fast.
    glide_ = rt::Tween::to(camera, std::abs(target - from) / GLIDE_SPEED,
                           {rt::TweenProperty::custom(
                               "cameraX", target, [this] { return scrollRect().x; }, setX)},
                           {.onComplete = [this] { tweenComplete_ = true; }});
}

// Runs once per frame while ready is set. The fight starts when the camera has arrived, the role
// stands and the followers are seated; without followers the last condition holds at once. The
// time limit keeps a blocked follower from holding up the fight.
void FieldMediator::fightStartTest() {
    if (!myRole) return;
    const bool seated =
        std::all_of(heros.begin(), heros.end(), [](const auto& h) { return h->AiState == ON_FIGHT_SEAT; });
    bool inPlace = tweenComplete_ && myRole->state == 0 && seated;
    if (!inPlace && rt::Runtime::get().nowMs() - lineUpStartMs_ >= LINE_UP_LIMIT_MS) {
        rt::trace("FieldMediator: the line-up did not end within", LINE_UP_LIMIT_MS,
                  "ms; everybody is put on the seats and the fight starts");
        placeEverybody();
        inPlace = true;
    }
    if (!inPlace) return;
    // startFight() has to come first, because it refuses to run once the scene counts as in a
    // fight. setSceneInFight(true) then clears ready, which ends this test.
    startFight(fightGate_);
    setSceneInFight(true);
}

void FieldMediator::placeEverybody() {
    // The camera jumps to the end of its glide, so that requestFight() reads the final scroll
    // position.
    if (glide_) glide_.complete();
    tweenComplete_ = true;
    if (myRole->state != 99) {
        if (myRole->state != 0) myRole->stand();
        myRole->state = 0;
    }
    const rt::Point own = seatPoint(PointTool::L_Points, ownSeat());
    for (const auto& hero : heros) {
        const rt::Point seat = seatPoint(PointTool::L_Points, hero->role() ? placeOf(*hero->role()).seatID : 0);
        // Seats are laid out relative to the own role. With the role at 700, its seat offset -100
        // and the follower's offset -200, the follower is put at 700 + 100 - 200 = 600.
        hero->setPosition(myRole->x() - own.x + seat.x, myRole->y() - own.y + seat.y);
        hero->AiState = ON_FIGHT_SEAT;
        hero->Role::stand();
        // Written again after stand(), so the seated state holds whatever stand() does to it.
        hero->AiState = ON_FIGHT_SEAT;
    }
}

// ---------------------------------------------------------------- the start

int FieldMediator::guideSeat(uint32_t gate) const {
    int seat = -1;
    if (gate == GUIDE_GATE_SEAT_3) seat = 3;
    else if (gate == GUIDE_GATE_SEAT_5) seat = 5;
    if (seat < 0) return -1;
    auto gates = rt::find<MapGateProxy>();
    auto generals = rt::find<GeneralInfosProxy>();
    auto autoFight = rt::find<AutoFightProxy>();
    if (!gates || uint32_t(gates->maxNote) != gate || !fieldVo_ || fieldVo_->id != gate) return -1;
    if (generals && generals->isInSeat(uint32_t(coreOf(*generals->selfGeneral()).id), uint32_t(seat))) return -1;
    if (autoFight && autoFight->isRun) return -1;
    return seat;
}

void FieldMediator::startFight(const GeneralVOPtr& gate) {
    if (sceneInFight() || !myRole || myRole->state == 99 || quickOverAutoFight || !gate) return;
    // Stored before the guide is considered, because startButtonHandle() takes the gate from here
    // when the player presses the button later.
    if (auto fights = rt::find<FightProxy>()) fights->currentGate = gate;
    if (const int seat = fieldVo_ ? guideSeat(fieldVo_->id) : -1; seat >= 0) {
        formationGuide(seat, false);
        return;
    }
    requestFight(gate);
}

// Works out where both line-ups have their origin on the stage and sends the seat points, then the
// request. A null gate sends nothing.
void FieldMediator::requestFight(const GeneralVOPtr& gate) {
    if (!myRole || !gate) return;
    const double cameraX = scrollRect().x;
    const rt::Point own = seatPoint(PointTool::L_Points, ownSeat());
    // Subtracting camera and seat offset gives the origin in stage coordinates: role at 700,
    // camera at 400 and seat offset -100 give 400.
    const rt::Point left{myRole->x() - cameraX - own.x, myRole->y() - own.y};
    rt::Point right;
    auto first = std::find_if(gateCellArr_.begin(), gateCellArr_.end(), [&](const auto& m) {
        return m->role() && placeOf(*m->role()).groupID == placeOf(*gate).groupID;
    });
    if (first != gateCellArr_.end()) {
        const rt::Point seat = seatPoint(PointTool::R_Points, placeOf(*(*first)->role()).seatID);
        right = {(*first)->x() - cameraX - seat.x, (*first)->y() - seat.y};
    } else {
        // Reached when the group has no figure, for instance because its members are marked
        // invisible. initMonster() places figures at anchor plus seat offset, so the anchor is the
        // same origin the other branch calculates.
        const auto& anchors = senceWidth() > NARROW_PICTURE ? PointTool::monsterPoints : PointTool::monsterPointInFb;
        const rt::Point anchor = anchors[size_t(std::clamp(curGroupId_, 0, int(anchors.size()) - 1))];
        rt::trace("FieldMediator: group", placeOf(*gate).groupID, "shows no figure; its seats start at its anchor");
        right = {anchor.x - cameraX, anchor.y};
    }
    send(EventConst::FIGHT_POINT, PointTool::getFightPoints(left, right));
    // The request carries groupIndex, while figures on the field are matched by groupID; the two
    // must not be swapped.
    send(PacketConst::START_FIGHT_S, placeOf(*gate).groupIndex);
}

void FieldMediator::setSceneInFight(bool v) {
    SceneFight::setSceneInFight(v);
    if (v) {
        ready = false;
        inFightLook();
        return;
    }
    // Undoes what lineUp() set; with readyFight left on, myRoleMove() would refuse further walks.
    if (myRole) myRole->readyFight = false;
    for (const auto& hero : heros) {
        hero->readyFight = false;
        hero->AiState = FOLLOWING;
    }
    roleContainer()->setVisible(true);
    mHaloContainer_->setVisible(true);
    setGoMcVisible(true);
    if (rightBackSp_) rightBackSp_->setVisible(true);
    formationDisplay(true);
}

// ---------------------------------------------------------------- around the fight

void FieldMediator::roleContainerUnVisible() {
    roleContainer()->setVisible(false);
    mHaloContainer_->setVisible(false);
}

void FieldMediator::setFightResult(int32_t n, bool autoHide) {
    SceneFight::setFightResult(n, autoHide);
    showResultClip(n, autoHide);
}

void FieldMediator::removeFightResultMC() {
    SceneFight::removeFightResultMC();
    hideResultClip();
}

// Meant for the group that was just fought: figures are chosen by groupId, but the seat markers
// taken away are those of curGroupId_, which then moves on to the next group. monsterArr_ keeps
// its entries so that the later indexes still fit.
void FieldMediator::removeMonster(int32_t groupId) {
    for (auto it = gateCellArr_.begin(); it != gateCellArr_.end();) {
        const auto& monster = *it;
        if (!monster->role() || placeOf(*monster->role()).groupID != groupId) {
            ++it;
            continue;
        }
        std::erase(roles, std::static_pointer_cast<rt::DisplayObject>(monster));
        monster->removeSelf();
        // Erased last, since monster is a reference into this list.
        it = gateCellArr_.erase(it);
    }
    if (curGroupId_ >= 0 && curGroupId_ < MAX_GROUPS)
        for (const auto& marker : mHalos_[size_t(curGroupId_)])
            if (marker->parent() == mHaloContainer_.get()) mHaloContainer_->removeChild(marker);
    setCurGroupId(curGroupId_ + 1);
    if (!monstersLeft()) setGoMcVisible(false);
}

// Sets the party up for walking again after a fight. Call it once the fight state is off, because
// rollScreen() does nothing before that.
void FieldMediator::rebirthHero() {
    if (!myRole) return;
    // The step back comes before rollScreen(), whose trigger test compares the new x with the
    // trigger point.
    myRole->setX(myRole->x() - STEP_BACK);
    {
        const rt::Point origin = formationOrigin();
        haloContainer_->setPosition(origin.x, origin.y);
    }
    for (const auto& hero : heros) {
        hero->setPosition(myRole->x(), myRole->y());
        hero->AiState = FOLLOWING;
    }
    myRole->state = -1;
    myRole->stand();
    rollScreen(false);
}

// ---------------------------------------------------------------- the formation guide

bool FieldMediator::failAgainFightCheck() {
    const int seat = fieldVo_ ? guideSeat(fieldVo_->id) : -1;
    if (seat < 0) return false;
    formationGuide(seat, true);
    return true;
}

void FieldMediator::formationGuide(int seat, bool afterDefeat) {
    BaseSceneMediator::setGoMcVisible(false);
    const double bottom = stageHeight() - GUIDE_BUTTON_FROM_BOTTOM;
    if (afterDefeat) {
        // After a defeat the two buttons stand either side of the middle. On a 1000 px stage with
        // a 120 px button and a gap of 10, they would start at 370 and 510.
        if (startFightBtn_)
            startFightBtn_->setPosition(stageWidth() / 2 - startFightBtn_->width() - GUIDE_BUTTON_GAP, bottom);
        if (backCityBtn_) backCityBtn_->setPosition(stageWidth() / 2 + GUIDE_BUTTON_GAP, bottom);
        setButtonVisible(backCityBtn_, true);
    } else if (startFightBtn_) {
        startFightBtn_->setPosition((stageWidth() - startFightBtn_->width()) / 2, bottom);
    }
    if (topBar_) {
        topBar_->setPosition((stageWidth() - topBar_->width()) / 2, TOP_BAR_Y);
        topBar_->setVisible(true);
        if (!afterDefeat) {
            auto power = rt::find<ForceValuePrxoy>();
            const auto& gate = fightGate_;
            // Negative values are raised to 0 before the cast, which would otherwise turn -1 into
            // a number above four billion.
            topBar_->setTotalPoint(uint32_t(std::max(0, power ? power->totalValue : 0)),
                                   uint32_t(std::max(0, gate ? fightOf(*gate).forceValue : 0)));
        }
    }
    setButtonVisible(startFightBtn_, true);
    // Shown without the haloReady() test. Before a fight this works because startFight() runs
    // ahead of setSceneInFight(true); showHalo() keeps the halos hidden during a fight.
    formationDisplay(false);
    if (!afterDefeat) send(EventConst::HIDE_MAINUI);
    guideArrowAt(seat);
}

void FieldMediator::guideArrowAt(int seat) {
    if (arrow_) {
        const rt::Point p = seatPoint(PointTool::L_Points, uint32_t(seat));
        arrow_->setPosition(haloContainer_->x() + p.x, haloContainer_->y() + p.y - GUIDE_ARROW_RISE);
        arrow_->setVisible(true);
        // The parent test keeps a repeated call from entering the arrow in roles twice.
        if (arrow_->parent() != roleContainer().get()) {
            roleContainer()->addChild(arrow_);
            roles.push_back(arrow_);
        }
    }
    for (const auto& cell : haloCells_)
        if (int(cell->seatIndex) == seat) cell->setState(false);
}

void FieldMediator::setButtonVisible(const std::shared_ptr<rt::DisplayObject>& button, bool show) {
    if (!button) return;
    button->setVisible(show);
    if (button == startFightBtn_) {
        // The old listener goes before a new one is added, so showing the button twice still gives
        // one request per click.
        guideListeners_.clear();
        if (show) guideListeners_.listen(*button, rt::MouseEvent::CLICK, [this](rt::Event&) { startButtonHandle(); });
    }
}

void FieldMediator::startButtonHandle() {
    setHaloVisible(false);
    setButtonVisible(startFightBtn_, false);
    setButtonVisible(backCityBtn_, false);
    if (topBar_) topBar_->setVisible(false);
    unVisibleArrow();
    auto fights = rt::find<FightProxy>();
    // Calls requestFight() directly, as startFight() would return at once: fightStartTest() has
    // already set the fight state while the guide was waiting.
    requestFight(fights ? fights->currentGate : nullptr);
}

void FieldMediator::unVisibleArrow() {
    if (!arrow_) return;
    std::erase(roles, arrow_);
    if (arrow_->parent() == roleContainer().get()) roleContainer()->removeChild(arrow_);
    arrow_->setVisible(false);
}
