/*
 * Drives the free-for-all sign-up board: matching state, status lines, stage cells, progress bar
 * and point award, all read from MessFightSearchProxy. The skin is bound once in initBoardUI, and
 * most refresh methods return early until built_ is set there. Points flow from updataPointText
 * through setSenceInfo and pageChange into the cells and end at the bar in setPointPosition. A tap
 * sends a request and closes guard_, which setIsSearch or cancelRefused opens again. A one-second
 * timer redraws the time lines while the board is up.
 */
#include "GameMvc/Mediator/Battlefield/MessFightSearchBoardMediator.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Teams.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/award/OnlineAwardProxy.h"
#include "GameMvc/Proxy/newScene/MessFightSearchProxy.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Shape.h"
#include "rt/display/Sprite.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/ButtonTool.h"
#include "tool/EffectUtils.h"
#include "tool/FilterEffect.h"
#include "tool/StringTool.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/BoardKit.h"
#include "xmlUtils/InfoXmlUtild.h"

namespace {

using boardkit::text;

// Replaces the first occurrence of the key; a line without it comes back unchanged.
std::string replaced(std::string line, const std::string& key, const std::string& value) {
    const size_t at = line.find(key);
    if (at != std::string::npos) line.replace(at, key.size(), value);
    return line;
}

std::string bold(const std::string& html) { return "<b>" + html + "</b>"; }

using boardkit::setHtml;

using boardkit::setShown;

// The empty filter list matters: a cell is reused for other stages, and without it an open stage
// would keep the grey of the one shown before.
void grey(const std::shared_ptr<rt::DisplayObject>& part, bool on) {
    if (!part) return;
    if (on) part->setFilters({FilterEffect::grayFilter()});
    else part->setFilters({});
}

std::shared_ptr<MessFightSearchProxy> proxy() { return rt::find<MessFightSearchProxy>(); }

std::array<int, 3> localToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // struct tm counts years from 1900 and months from 0, so 124 and 4 become 2024 and 5, the form
    // dayCome compares with.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace

// ---------------------------------------------------------------- stage cell

std::array<int, 3> (*MessfightSenceCell::today)() = localToday;

MessfightSenceCell::MessfightSenceCell(std::shared_ptr<rt::DisplayObjectContainer> skin) : skin_(std::move(skin)) {
    if (auto desc = std::dynamic_pointer_cast<rt::MovieClip>(child("descMc"))) desc->stop();
    if (!skin_) return;
    // The lock lies under the picture: it shows wherever no picture is loaded.
    picture_ = rt::make<rt::PictureLoader>();
    picture_->setName("stagePicture");
    picture_->setPosition(3.5, 4);
    skin_->addChildAt(picture_, 0);
    if (auto lock = child("lockSp")) skin_->addChildAt(lock, 0);
}

// Turning the picture on reads data_, so a stage must be set by then. Unloading also forgets the
// file name; otherwise showing the same stage again would match the old name and load nothing.
void MessfightSenceCell::showPicture(bool on) {
    if (!picture_) return;
    if (!on) {
        picture_->unload();
        pictureFile_.clear();
        return;
    }
    // Loaded again only for another file.
    std::string file = std::to_string(data_->pic) + ".j";
    if (file == pictureFile_) return;
    picture_->load(GameConst::IMAGE_URL + "messfight/" + file);
    pictureFile_ = std::move(file);
}

std::shared_ptr<rt::DisplayObject> MessfightSenceCell::child(const char* name) const {
    return skin_ ? rt::skinPart(skin_.get(), name, "MessfightSenceCell") : nullptr;
}

bool MessfightSenceCell::dayCome(const std::string& openDay, int year, int month, int day) {
    const std::vector<std::string> parts = StringTool::split(openDay, ".");
    if (parts.size() < 3) return true;
    // The parts are compared as numbers in the order year, month, day: on 2024.5.9 the day
    // 2024.5.10 has not come, though as text "9" sorts after "10". The opening day itself counts
    // as come.
    const int want[3] = {std::atoi(parts[0].c_str()), std::atoi(parts[1].c_str()), std::atoi(parts[2].c_str())};
    const int have[3] = {year, month, day};
    return !std::lexicographical_compare(have, have + 3, want, want + 3);
}

// Chooses the look from the date and from myTotalPoint, which the board must set beforehand. A
// null stage hides the whole cell; any other stage shows it again, with its opening points written
// even while it is locked.
void MessfightSenceCell::setData(MessFightSenceVoPtr stage) {
    data_ = std::move(stage);
    if (!skin_) return;
    if (!data_) {
        skin_->setVisible(false);
        look_ = Look::Hidden;
        return;
    }
    skin_->setVisible(true);
    auto name = std::dynamic_pointer_cast<rt::TextField>(child("nameText"));
    auto points = std::dynamic_pointer_cast<rt::TextField>(child("pointText"));
    auto desc = child("descMc"), fun = child("funMc"), lock = child("lockSp"), ready = child("readyOpenSp");
    if (points) points->setText(std::to_string(data_->openPoint));
    const auto date = today();
    // The date is tested first, so no number of points opens a stage before its day. After that,
    // with openPoint 300 and unlockPoint 100, 350 points give Open, 150 give Unlocked and 50 give
    // Locked.
    if (!dayCome(data_->openDay, date[0], date[1], date[2])) look_ = Look::Waiting;
    else if (myTotalPoint >= data_->openPoint) look_ = Look::Open;
    else if (myTotalPoint >= data_->unlockPoint) look_ = Look::Unlocked;
    else look_ = Look::Locked;
    if (look_ == Look::Waiting || look_ == Look::Locked) {
        setHtml(name, "");
        setShown(desc, false), setShown(ready, false), setShown(fun, false);
        showPicture(false);
        if (lock) {
            // Paging puts different stages into one cell, so a locked stage has to drop the day's
            // tooltip that a waiting one may have left on the lock.
            if (look_ == Look::Waiting) ToolTip::register_(*lock, data_->openDayTip);
            else ToolTip::unregister(*lock);
        }
        return;
    }
    setHtml(name, bold(data_->name));
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(desc)) clip->gotoAndStop(data_->funDesc);
    setShown(desc, true);
    setShown(ready, look_ == Look::Unlocked);
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(fun)) clip->gotoAndStop(data_->funType);
    setShown(fun, true);
    if (fun) ToolTip::register_(*fun, data_->funTip);
    showPicture(true);
    grey(picture_, look_ == Look::Unlocked);
    grey(desc, look_ == Look::Unlocked);
    grey(fun, look_ == Look::Unlocked);
}

// ---------------------------------------------------------------- the board

MessFightSearchBoardMediator::MessFightSearchBoardMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(std::move(name), std::move(view)) {
    // The tick is wired up here but stands still until startTimer runs at a showing.
    listeners_.listen(tick_, rt::TimerEvent::TIMER, [this](rt::Event&) { tickHandle(); });
}

MessFightSearchBoardMediator::~MessFightSearchBoardMediator() = default;

void MessFightSearchBoardMediator::initBoardUI() {
    auto* board = viewContainer();
    if (!board) return;
    auto part = [&](const rt::DisplayObject* holder, const char* name) {
        return holder ? rt::skinPart(holder, name, NAME) : nullptr;
    };
    auto field = [&](const rt::DisplayObject* holder, const char* name) {
        return std::dynamic_pointer_cast<rt::TextField>(part(holder, name));
    };
    bgSp0 = part(board, "bgSp0"), bgSp1 = part(board, "bgSp1"), rightSp = part(board, "rightSp");
    setShown(bgSp0, false), setShown(bgSp1, false);
    // The resting places are noted before any slide has moved the parts; setActionVisible(true)
    // puts them back from these values.
    if (bgSp0) rest0_ = {bgSp0->x(), bgSp0->y()};
    if (bgSp1) rest1_ = {bgSp1->x(), bgSp1->y()};
    if (rightSp) restRight_ = {rightSp->x(), rightSp->y()};
    const rt::DisplayObject* right = rightSp.get();
    startBtn = part(right, "startBtn"), endBtn = part(right, "endBtn");
    leftBtn = part(right, "leftBtn"), rightBtn = part(right, "rightBtn");
    getAwardBtn = part(right, "getAwardBtn"), myPointMc = part(right, "myPointMc");
    awardSp = part(right, "awardSp"), jinduSp = part(right, "jinduSp");
    endTimeText = field(right, "endTimeText"), searchText = field(right, "searchText");
    awardText = field(right, "awardText"), awardTimeText = field(right, "awardTimeText");
    pAwardText = field(awardSp.get(), "pAwardText"), pointText = field(myPointMc.get(), "pointText");
    for (const auto& f : {endTimeText, searchText, awardText, pAwardText, awardTimeText}) setHtml(f, "");
    if (awardSp) ToolTip::register_(*awardSp, text(TEXT_HONOUR));
    if (getAwardBtn) ToolTip::register_(*getAwardBtn, text(TEXT_COLLECT));
    if (jinduSp && rightSp) {
        // The mask is a rectangle as large as the bar, in the same holder so that it shares the
        // bar's coordinates and slides along with it. Its horizontal scale later sets how much of
        // the bar shows.
        mask_ = rt::make<rt::Shape>();
        mask_->graphics().beginFill(0xffffff);
        mask_->graphics().drawRect(0, 0, jinduSp->width(), jinduSp->height());
        mask_->setX(jinduSp->x()), mask_->setY(jinduSp->y());
        if (auto* holder = dynamic_cast<rt::DisplayObjectContainer*>(rightSp.get())) holder->addChild(mask_);
        jinduSp->setMask(mask_);
    }
    for (size_t i = 0; i < CELLS; ++i) {
        auto clip =
            std::dynamic_pointer_cast<rt::DisplayObjectContainer>(part(right, ("item" + std::to_string(i)).c_str()));
        // A cell object is made even when its clip is missing, so later loops can use each entry
        // without testing the pointer.
        cells_[i] = std::make_unique<MessfightSenceCell>(clip);
    }
    if (cells_[0]->skin() && cells_[1]->skin()) cellGap_ = cells_[1]->skin()->x() - cells_[0]->skin()->x();
    for (const auto& button : {startBtn, endBtn})
        if (button) listeners_.listen(*button, rt::MouseEvent::CLICK, [this](rt::Event&) { signUpTap(); });
    if (leftBtn) listeners_.listen(*leftBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { pageChange(first_ - 1); });
    if (rightBtn) listeners_.listen(*rightBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { pageChange(first_ + 1); });
    // This has to come before updataPointText, which does nothing while the flag is off.
    built_ = true;
    search_ = false;
    if (auto p = proxy()) setHtml(endTimeText, text(TEXT_END_TIME) + p->totalEndTimeStr());
    updataPointText();
    setTitle(text(TEXT_TITLE));
}

void MessFightSearchBoardMediator::initAfterShow() {
    sendWithoutBody(PacketConst::BR_BOARD_LOOK_S);
    auto p = proxy();
    // Going through setIsSearch even with an unchanged state redraws the texts and buttons and
    // opens the click guard, which an unanswered tap of an earlier showing may have left closed.
    setIsSearch(p && p->isAutoFight() ? search_ : false);
    setActionVisible(true);
    startTimer();
}

void MessFightSearchBoardMediator::unInit() {
    endTime();
    auto p = proxy();
    if (p && p->isOpen && !p->isAutoFight()) sendWithoutBody(PacketConst::BR_SIGN_UP_CANCEL_S);
    actionVisible_ = true;
}

void MessFightSearchBoardMediator::applyState(int32_t state) {
    if (state < 1 || state > 3) return;
    // isInFb is set before the board is refreshed, since the status line reads it. State 2, for
    // example, sets it and then turns matching off, which makes the line say that a battle is on.
    if (auto p = proxy()) p->isInFb = state == 2;
    if (auto board = rt::find<MessFightSearchBoardMediator>()) board->setIsSearch(state == 1);
}

// Takes over the matching state and redraws what depends on it. Opening the guard here ends the
// wait that a sent sign-up or a confirmed cancel began.
void MessFightSearchBoardMediator::setIsSearch(bool on) {
    search_ = on;
    if (!built_) return;
    updataTimeTextField();
    playNextInSearch();
    updataBtnState();
    guard_ = true;
}

void MessFightSearchBoardMediator::updataTimeTextField() {
    if (!built_) return;
    auto p = proxy();
    if (!p) return;
    setHtml(endTimeText, text(TEXT_END_TIME) + p->totalEndTimeStr());
    setHtml(awardText, search_ ? replaced(p->awardStr, "{xx}", p->awardTimeStr()) : "");
}

void MessFightSearchBoardMediator::setAwardLastTime() {
    if (!built_) return;
    auto p = proxy();
    if (!p) return;
    // The countdown gives way to an empty line as soon as the award can be taken.
    setHtml(awardTimeText, p->canAward ? "" : replaced(text(TEXT_POINT_AWARD_TIME), "{xx}", p->pointAwardTimeStr()));
}

void MessFightSearchBoardMediator::tickHandle() {
    updataTimeTextField();
    setAwardLastTime();
    playNextInSearch();
}

void MessFightSearchBoardMediator::playNextInSearch() {
    if (!built_ || !searchText) return;
    auto p = proxy();
    if (!p) return;
    // The clock picks 0 to 3 dots: at 7.4 the floor is 7 and the remainder by 4 is 3. Any call
    // within the same second gives the same dots, so extra redraws do not disturb the rhythm.
    const int64_t dots = int64_t(std::floor(MessFightSearchProxy::runClock())) % 4;
    std::string tail;
    for (int64_t i = 0; i < dots; ++i) tail += "\u00b7";
    std::string line;
    // Matching outranks the battle room, and that outranks auto mode. In auto mode without
    // matching, the line is empty while the event is open and asks to wait while it is closed.
    if (search_) line = text(p->isAutoFight() ? TEXT_AUTO_MATCHING : TEXT_MATCHING) + tail;
    else if (p->isInFb) line = text(TEXT_IN_BATTLE) + tail;
    else if (p->isAutoFight()) line = p->isOpen ? "" : text(TEXT_WAIT_START);
    else line = text(TEXT_IDLE);
    searchText->setHtmlText(bold(line));
}

// Start and cancel take turns being visible, but both are enabled or disabled together: in auto
// mode neither can be used by hand.
void MessFightSearchBoardMediator::updataBtnState() {
    setShown(endBtn, search_);
    setShown(startBtn, !search_);
    auto p = proxy();
    const bool enabled = !(p && p->isAutoFight());
    for (const auto& button : {startBtn, endBtn})
        if (button) ButtonTool::setBtnEnadled(*button, enabled);
}

// Redraws what depends on auto mode, leaving the matching state and the click guard as they are.
void MessFightSearchBoardMediator::updataFightCheckBox() {
    if (!built_) return;
    playNextInSearch();
    updataBtnState();
}

void MessFightSearchBoardMediator::signUpTap() {
    if (!guard_) return;
    // Closed at once, so a second tap cannot send a second request. Branches that send nothing
    // open it again themselves; after a sent request it stays closed until setIsSearch or
    // cancelRefused runs.
    guard_ = false;
    auto p = proxy();
    if (search_) {
        AlertOptions ask;
        ask.id = TEXT_CONFIRM_CANCEL;
        ask.isMask = true;
        ask.hasNoBtn = true;
        ask.yesFun = [this] { sendWithoutBody(PacketConst::BR_SIGN_UP_CANCEL_S); };
        ask.noFun = [this] { guard_ = true; };
        send(EventConst::SHOW_ALERT, ask);
    } else if (p && p->isOpen) {
        if (p->isInFb) {
            send(EventConst::SYSTEM_MESSAGE_ADD, text(TEXT_IN_ROOM));
            guard_ = true;
        } else {
            sendWithoutBody(PacketConst::BR_SIGN_UP_S);
        }
    } else {
        send(EventConst::SYSTEM_MESSAGE_ADD, text(TEXT_CLOSED));
        guard_ = true;
    }
}

void MessFightSearchBoardMediator::cancelRefused() { guard_ = true; }

void MessFightSearchBoardMediator::updataPointText() {
    if (!built_) return;
    auto p = proxy();
    if (!p) return;
    // The cells need the new total before setSenceInfo, because setData compares it with each
    // stage's limits.
    for (const auto& cell : cells_) cell->myTotalPoint = p->totalPoint;
    // The label takes the points in its "{0}" where it has one.
    const std::string label = text(TEXT_POINTS), points = std::to_string(p->totalPoint);
    if (pointText)
        pointText->setText(label.find("{0}") != std::string::npos ? replaced(label, "{0}", points)
                                                                  : label + ": " + points);
    setSenceInfo();
}

void MessFightSearchBoardMediator::setSenceInfo() {
    auto p = proxy();
    if (!p) return;
    const size_t before = stages_.size();
    stages_ = p->getSencesByPoint(p->totalPoint);
    // A changed number of stages jumps to the last page, where the newest entries of the list
    // stand: five stages start at index 2. With the same number the player's page stays, and the
    // cells are filled anew.
    if (stages_.size() != before) pageChange(int32_t(stages_.size()) - int32_t(CELLS));
    else pageChange(first_);
}

void MessFightSearchBoardMediator::pageChange(int32_t first) {
    const int32_t length = int32_t(stages_.size());
    // Clamps to a full page: with five stages a request for 4 becomes 2. With fewer than three the
    // upper bound is negative and the outer max gives 0, so the spare cells receive null and hide.
    first = std::max(0, std::min(first, length - int32_t(CELLS)));
    first_ = first;
    const bool paged = length > int32_t(CELLS);
    setShown(leftBtn, paged && first > 0);
    setShown(rightBtn, paged && first < length - int32_t(CELLS));
    for (size_t i = 0; i < CELLS; ++i) {
        const size_t at = size_t(first) + i;
        cells_[i]->setData(at < stages_.size() ? stages_[at] : nullptr);
    }
    setPointPosition();
}

void MessFightSearchBoardMediator::setPointPosition() {
    auto p = proxy();
    if (!p || !myPointMc) return;
    const int32_t points = p->totalPoint;
    const double barX = jinduSp ? jinduSp->x() : 0, barWidth = jinduSp ? jinduSp->width() : 0;
    for (const auto& cell : cells_) {
        const auto& stage = cell->data();
        // The span includes openPoint and excludes nextPoint, so a total on a border belongs to
        // the later stage. A cell that passes has nextPoint above openPoint, which keeps the
        // division below from dividing by zero.
        if (!stage || !cell->skin() || stage->openPoint > points || stage->nextPoint <= points) continue;
        // With a span of 100 to 300, 150 points give 0.25; a cell at x 200 and a gap of 120 put
        // the marker at 230. For a bar at x 20, 420 wide, the mask scale is 210 / 420 = 0.5.
        const double f = double(points - stage->openPoint) / double(stage->nextPoint - stage->openPoint);
        myPointMc->setX(cell->skin()->x() + cellGap_ * f);
        myPointMc->setVisible(true);
        if (mask_) mask_->setScaleX(barWidth > 0 ? std::max(0.0, (myPointMc->x() - barX) / barWidth) : 0);
        return;
    }
    myPointMc->setVisible(false);
    // Past the last shown span the bar is full; short of every span (or with
    // no third stage listed) it is empty.
    const auto& last = cells_[CELLS - 1]->data();
    if (mask_) mask_->setScaleX(last && points >= last->nextPoint ? 1 : 0);
}

void MessFightSearchBoardMediator::pointAwardUpdata() {
    if (!built_) return;
    auto p = proxy();
    if (!p) return;
    setHtml(pAwardText, bold(std::to_string(p->pointAward)));
    if (pAwardText) ToolTip::register_(*pAwardText, text(TEXT_HONOUR) + ":" + std::to_string(p->pointAward));
    // The old click listener goes first, so repeated updates do not stack several claims on one
    // tap, and a button whose award is gone stops claiming. It has its own scope because the other
    // listeners must stay.
    awardTap_.clear();
    if (getAwardBtn) {
        auto* sprite = dynamic_cast<rt::Sprite*>(getAwardBtn.get());
        if (sprite) sprite->setButtonMode(p->canAward);
        if (p->canAward) {
            EffectUtils::startFlicker(getAwardBtn);
            awardTap_.listen(*getAwardBtn, rt::MouseEvent::CLICK, [](rt::Event&) {
                if (auto awards = rt::find<OnlineAwardProxy>()) awards->getAward(AWARD_TYPE);
            });
        } else {
            EffectUtils::stopFlicker(getAwardBtn);
        }
    }
    setAwardLastTime();
}

void MessFightSearchBoardMediator::getAwardActionStart() {
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(getAwardBtn)) clip->gotoAndPlay(2);
}

void MessFightSearchBoardMediator::setActionVisible(bool on) {
    actionVisible_ = on;
    if (!built_) return;
    // Running slides are stopped before anything else; one left alive would go on moving the parts
    // and hide a board that has just been put back.
    for (auto& s : slides_) s.kill();
    slides_.clear();
    if (on) {
        if (bgSp0) bgSp0->setX(rest0_.x), bgSp0->setY(rest0_.y);
        if (bgSp1) bgSp1->setX(rest1_.x), bgSp1->setY(rest1_.y);
        if (rightSp) rightSp->setX(restRight_.x), rightSp->setY(restRight_.y), rightSp->setVisible(true);
        return;
    }
    // Without rightSp there is nothing to slide, so the board hides at once.
    if (!rightSp) {
        hide();
        return;
    }
    // The right part leaves in the first second, then the two halves part for 0.6 seconds, and the
    // board hides when that ends. Both follow-up tweens join slides_, so a new call can stop the
    // chain at either stage.
    slides_.push_back(rt::Tween::to(rightSp, 1, {{"x", 1300}}, {.onComplete = [this] {
                                        if (bgSp0) slides_.push_back(rt::Tween::to(bgSp0, 0.6, {{"y", -380}}));
                                        // Without bgSp1 the tween moves rightSp to its own y:
                                        // nothing shifts, but the 0.6 seconds pass and the
                                        // completion that hides the board still runs.
                                        slides_.push_back(rt::Tween::to(bgSp1 ? bgSp1 : rightSp, 0.6,
                                                                        {{"y", bgSp1 ? 700.0 : rightSp->y()}},
                                                                        {.onComplete = [this] {
                                                                            rightSp->setVisible(false);
                                                                            hide();
                                                                        }}));
                                    }}));
}

void MessFightSearchBoardMediator::startTimer() {
    // A running timer is left alone, so a repeated call does not restart its second. The direct
    // tickHandle fills the texts at once instead of after the first interval.
    if (tick_.running()) return;
    tickHandle();
    tick_.start();
}

void MessFightSearchBoardMediator::endTime() { tick_.stop(); }

GAME_MEDIATOR(MessFightSearchBoardMediator)
