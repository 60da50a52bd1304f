/*
 * Presents a newly opened feature: an intro clip, then a picture, icon and talk with a yes button,
 * then the icon's flight to the feature's control. Each showing starts in init, which strips the
 * board, and continues in arrived, which takes one row from introduces. phase_ moves from Intro to
 * Waiting to Flying to Over, and late callbacks test it before acting. endActions closes the
 * presentation and runs the continuation held in back_. The flight outlives the board on screen,
 * so the icon, the end timer and the tween are not cleaned up with the other parts.
 */
#include "GameMvc/Mediator/OpenSystemBoardMediator.h"

#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/GuideTargets.h"
#include "GameMvc/Mediator/MainMediator.h"
#include "GameMvc/Mediator/ScreenTargets.h"
#include "GameMvc/Mediator/UnlockTargets.h"
#include "rt/assets/PictureLoader.h"
#include "rt/core/Event.h"
#include "rt/core/Trace.h"
#include "rt/display/LabelClip.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/IosTool.h"
#include "tool/TextTool.h"
#include "view/comm/BoardKit.h"
#include "view/guide/GuideTipEffectUtil.h"
#include "xmlUtils/MapSystemXmlUtil.h"

namespace {

// The object is the control or lies inside it.
bool within(const rt::DisplayObject* object, const rt::DisplayObject* control) {
    // A null control matches nothing, as only non-null objects are compared; on a skin without
    // yesBtn no tap counts as yes.
    for (; object; object = object->parent())
        if (object == control) return true;
    return false;
}

}  // namespace

OpenSystemBoardMediator::OpenSystemBoardMediator(const std::string& name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(name, std::move(view)) {
    setBgType(BoardFrame::Bare);
}

// The tween's completion uses this object, so it must not fire after destruction.
OpenSystemBoardMediator::~OpenSystemBoardMediator() { flight_.kill(); }

// The figure is cut, not rounded: 50 of 200 gives "25%" and 199 of 200 gives "99%".
std::string OpenSystemBoardMediator::percent(double loaded, double total) {
    // A size the server does not announce gives no percentage.
    if (!(total > 0) || loaded < 0) return "";
    return std::to_string(int64_t(loaded / total * 100)) + "%";
}

// ---- build (first showing)

void OpenSystemBoardMediator::initBoardUI() {
    // Frame type 3; the descriptor's mask goes with it.
    setBgType(BoardFrame::Bare);
    auto* board = viewContainer();
    if (!board) return;
    const boardkit::Parts parts(board, NAME);
    startMc_ = parts.child("startMc");
    backGround_ = parts.child("backGround");
    talkMc_ = parts.child("talkMc");
    imgMc_ = parts.as<rt::DisplayObjectContainer>("imgMc");
    mc_ = parts.as<rt::DisplayObjectContainer>("mc");
    if (talkMc_) talkText_ = boardkit::Parts(talkMc_, NAME).text("talkText");
    if (imgMc_) yesBtn_ = boardkit::Parts(imgMc_, NAME).child("yesBtn");

    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(startMc_)) {
        // The clip leaves the board at once, so nothing of the intro shows until arrived adds the
        // player. If the part is no clip, intro_ stays null and arrived goes straight on to
        // introPlayed.
        if (clip->parent()) clip->parent()->removeChild(clip);
        intro_ = rt::make<rt::ClipPlayer>(clip);
        intro_->setFrameRate(INTRO_FPS);
    } else if (startMc_) {
        rt::trace("OpenSystemBoardMediator: startMc is no clip; the board shows without its intro");
    }
    if (backGround_) {
        backGround_->setWidth(GameConst::STAGE_WIDTH);
        backGround_->setHeight(GameConst::STAGE_HEIGHT);
    }
    if (talkText_) talkText_->setText("");
    if (imgMc_) imgMc_->setPosition(0, 0);

    picture_ = rt::make<rt::PictureLoader>();
    picture_->setPosition(PICTURE_X, PICTURE_Y);
    TextTool::Style style;
    style.color = PERCENT_COLOR;
    style.size = PERCENT_SIZE;
    style.font = "_sans";
    style.align = "center";
    style.autoSize = "none";
    percent_ = TextTool::text(style);
    percent_->setMouseEnabled(false);
    if (imgMc_) {
        // Inserting at the button's own index puts the picture directly beneath it. If the button
        // is missing or nested deeper, index 0 puts the picture at the bottom.
        const int below = yesBtn_ && yesBtn_->parent() == imgMc_.get() ? imgMc_->getChildIndex(yesBtn_.get()) : 0;
        imgMc_->addChildAt(picture_, below);
        if (yesBtn_) {
            percent_->setWidth(yesBtn_->width());
            percent_->setHeight(PERCENT_HEIGHT);
            percent_->setPosition(yesBtn_->x() + yesBtn_->width() / 2, yesBtn_->y() - PERCENT_RISE);
        }
        imgMc_->addChild(percent_);
    }
    icon_ = rt::make<rt::PictureLoader>();
    // The icon later flies over the main interface and must not catch taps meant for what lies
    // under it.
    icon_->setMouseEnabled(false);
    icon_->setMouseChildren(false);
}

void OpenSystemBoardMediator::setPosition() {
    if (const auto& view = viewComponent()) view->setPosition(0, (GameConst::STAGE_HEIGHT - view->height()) / 2);
}

// Accepts null and already detached parts, so callers need not know whether a part is on the
// board.
void OpenSystemBoardMediator::takeOut(const std::shared_ptr<rt::DisplayObject>& part) {
    if (part && part->parent()) part->parent()->removeChild(part);
}

// ---- each showing

void OpenSystemBoardMediator::init() {
    BaseBoardMediator::init();
    // Shown again while an icon still flies: that presentation ends now.
    if (phase_ == Phase::Flying || flight_.active()) {
        flight_.kill();
        endTimer_.stop();
        // The end timer may already have run endActions while the icon was still in the air. The
        // phase is then Over, and this test keeps the continuation from running twice.
        if (phase_ == Phase::Flying) endActions();
    }
    // Everything but the background is stripped, so that the intro plays first; introPlayed puts
    // the parts back.
    takeOut(talkMc_);
    if (icon_) {
        takeOut(icon_);
        icon_->unload();
    }
    takeOut(mc_);
    takeOut(imgMc_);
    taps_.clear();
    // Lets arrived run once per showing, whether the stage event or initAfterShow calls it first.
    awaitingStage_ = true;
    stageWatch_.clear();
    if (const auto& view = viewComponent())
        stageWatch_.listen(*view, rt::Event::ADDED_TO_STAGE, [this](rt::Event& e) {
            // Only the board's own arrival counts, not that of a child inside it.
            if (e.target() == viewComponent().get()) arrived();
        });
}

void OpenSystemBoardMediator::initAfterShow() {
    BaseBoardMediator::initAfterShow();
    // Shown again while it stood on the stage: nothing arrives, so start here.
    if (awaitingStage_ && viewComponent() && viewComponent()->stage()) arrived();
}

void OpenSystemBoardMediator::arrived() {
    if (!awaitingStage_) return;
    awaitingStage_ = false;
    stageWatch_.clear();
    auto* board = viewContainer();
    if (!board) return;
    phase_ = Phase::Intro;

    entry_ = nullptr;
    target_ = nullptr;
    owner_.clear();
    // This presentation's continuation: an opener may set the next one.
    back_ = std::move(backFun);
    backFun = nullptr;
    if (!introduces.empty() && introduces.front()) {
        OpenLvRow& row = *introduces.front();
        introduces.erase(introduces.begin());
        entry_ = MapSystemXmlUtil::getSystemById(row.introduceID.value_or(0));
        if (!entry_)
            rt::trace("OpenSystemBoardMediator: no feature entry " + std::to_string(row.introduceID.value_or(0)) +
                      "; the board shows without it");
        // Written into the row itself once the lookup and the trace have read the id, which marks
        // the feature as presented.
        row.introduceID = 0;
        findTarget(row);
    } else {
        rt::trace("OpenSystemBoardMediator: shown without a row to present");
    }

    if (talkText_) talkText_->setHtmlText(entry_ ? entry_->talk : "");
    if (entry_) {
        icon_->load(GameConst::IMAGE_URL + "map/icon/" + std::to_string(entry_->iPic) + ".p");
    }
    taps_.clear();
    loads_.clear();
    if (percent_) percent_->setText("");
    if (entry_) {
        // The listeners are attached before load, so an early progress or completion event is not
        // missed. Completion and failure both clear the text, or the last percentage would stay on
        // the board.
        loads_.listen(*picture_, rt::ProgressEvent::PROGRESS, [this](rt::Event& e) {
            if (auto* p = e.as<rt::ProgressEvent>()) percent_->setText(percent(p->bytesLoaded, p->bytesTotal));
        });
        loads_.listen(*picture_, rt::Event::COMPLETE, [this](rt::Event&) { percent_->setText(""); });
        loads_.listen(*picture_, rt::ErrorEvent::IO_ERROR, [this](rt::Event&) { percent_->setText(""); });
        picture_->load(GameConst::IMAGE_URL + "openSystem/" + std::to_string(entry_->sPic) + ".j");
    }

    if (intro_ && intro_->hasLabel(INTRO_LABEL)) {
        board->addChild(intro_);
        introWatch_.clear();
        introWatch_.listen(*intro_, rt::LabelEvent::LABEL_END, [this](rt::Event&) {
            // The end of the label counts only once the player has stopped.
            if (!intro_->isPlaying()) introPlayed();
        });
        intro_->play(INTRO_LABEL, 1);
    } else {
        if (intro_) rt::trace("OpenSystemBoardMediator: startMc has no frames labelled \"play\"; no intro");
        introPlayed();
    }
}

// The tween target wins over the plain target, and an empty string counts as absent. owner_ is set
// even when the object is not found, while target_ then stays null and the icon will not fly.
void OpenSystemBoardMediator::findTarget(const OpenLvRow& row) {
    std::string path;
    if (row.tweenTarget && !row.tweenTarget->empty()) {
        owner_ = row.tweenMediator.value_or("");
        path = *row.tweenTarget;
    } else if (row.target && !row.target->empty()) {
        owner_ = row.mediator.value_or("");
        path = *row.target;
    } else {
        return;
    }
    const ScreenTargets::Found found = ScreenTargets::find(owner_, path);
    target_ = found.object;
    if (!target_) return;
    // A control inside the menu bar's grow-up group is replaced by the button "growUpBtn", so the
    // icon lands on that button. If the button is not found, the control itself stays the target.
    if (owner_ == MENU_BAR)
        if (auto group = rt::find<GrowUpGroup>(owner_); group && group->isInGrowUp(target_.get()))
            if (auto entry = ScreenTargets::find(owner_, "growUpBtn")) target_ = entry.object;
}

void OpenSystemBoardMediator::introPlayed() {
    introWatch_.clear();
    auto* board = viewContainer();
    // unInit changes the phase, so an intro that ends after the board has left adds nothing.
    if (!board || phase_ != Phase::Intro) return;
    takeOut(intro_);
    if (imgMc_ && mc_) {
        // The order of adding sets the depth: picture panel lowest, the icon above it, the talk on
        // top.
        mc_->addChild(imgMc_);
        board->addChild(mc_);
    } else if (imgMc_) {
        board->addChild(imgMc_);
    }
    icon_->setPosition(ICON_X, ICON_Y);
    board->addChild(icon_);
    if (talkMc_) board->addChild(talkMc_);
    phase_ = Phase::Waiting;
    // Listens on the whole board, not only on the button, so that a tap elsewhere can draw
    // attention to yes. Taps before this point have no listener.
    taps_.listen(*viewComponent(), rt::MouseEvent::CLICK, [this](rt::Event& e) { tapped(e); });
}

// ---- yes and the flight

void OpenSystemBoardMediator::tapped(rt::Event& e) {
    if (phase_ != Phase::Waiting) return;
    if (!within(dynamic_cast<const rt::DisplayObject*>(e.target()), yesBtn_.get())) {
        // The guide effect needs a container to stand in: the game root, or the board's parent
        // when there is no root.
        rt::DisplayObjectContainer* over = GameConst::root ? GameConst::root : viewComponent()->parent();
        if (yesBtn_ && over) GuideTipEffectUtil::instance().register_(yesBtn_, *over);
        return;
    }
    // Cleared first, so a second tap cannot start the ending again.
    taps_.clear();
    // Where the icon stands while the board still shows.
    const rt::Point start = icon_->localToGlobal({0, 0});
    // The start point has to be read before this. Whatever phase hiding leaves behind, fly or
    // endActions sets it again.
    hide();
    send(EventConst::SHOW_MAINUI);
    if (!target_) {
        endActions();
        return;
    }
    fly(start);
}

// Needs a non-null target_. Hall features land on the button "activityAllBtn" when it is found,
// otherwise on the target.
rt::Point OpenSystemBoardMediator::landing() const {
    rt::Point at;
    if (owner_ == HALL) {
        const ScreenTargets::Found all = ScreenTargets::find(HUD, "activityAllBtn");
        const auto& to = all ? all.object : target_;
        at = to->localToGlobal({0, 0});
    } else if (target_->visible()) {
        at = target_->localToGlobal({0, 0});
    } else {
        auto owner = rt::find<UnlockTargetOwner>(owner_);
        // A hidden control may not yet stand where it will open, so its owner is asked for that
        // place. The answer is taken in the parent's coordinates and then made global.
        const rt::Point open = owner ? owner->getTargetOpenPosition(target_) : rt::Point{target_->x(), target_->y()};
        at = target_->parent() ? target_->parent()->localToGlobal(open) : open;
    }
    // Scaling comes before the shift, so the shift itself is not scaled. With a point scale of
    // 0.5, (400, 300) becomes (200, 150), and then the shift is taken off x.
    at.x *= IosTool::pointScale;
    at.y *= IosTool::pointScale;
    at.x -= owner_ == HALL ? SHIFT_HALL : SHIFT_OTHER;
    return at;
}

void OpenSystemBoardMediator::fly(rt::Point start) {
    auto layers = rt::find<MainMediator>();
    if (!layers) {
        rt::trace("OpenSystemBoardMediator: no layer manager; the icon does not fly");
        endActions();
        return;
    }
    phase_ = Phase::Flying;
    destination_ = landing();
    takeOut(icon_);
    layers->addInterActive(icon_);
    // The start was measured in global coordinates, so it is converted once the icon has its new
    // parent; without this the icon would jump if that layer is offset or scaled.
    if (auto* layer = icon_->parent()) start = layer->globalToLocal(start);
    icon_->setPosition(start.x, start.y);

    // For these two owners the timer ends the presentation and the tween only removes the icon.
    // For the others the tween does both, so endActions runs from just one of them.
    const bool early = owner_ == MENU_BAR || owner_ == HALL;
    if (early) endTimer_.after(owner_ == MENU_BAR ? END_MS_MENU_BAR : END_MS_HALL, [this] { endActions(); });
    flight_ = rt::Tween::to(icon_, FLIGHT_SECONDS, {{"x", destination_.x}, {"y", destination_.y}},
                            {.ease = rt::ease::quadOut, .onComplete = [this, early] {
                                 takeOut(icon_);
                                 icon_->unload();
                                 if (!early) endActions();
                             }});
}

void OpenSystemBoardMediator::endActions() {
    phase_ = Phase::Over;
    send(EventConst::SET_OPEN_LV, false);
    send(EventConst::NEXT_MAP_SYSTEM_NEXT);
    // Moved out before the call, because the continuation may show the board again and set a new
    // back_. A moved-from function has no guaranteed state, hence the explicit null.
    auto fn = std::move(back_);
    back_ = nullptr;
    if (fn) fn();
}

// ---- leaving the stage

void OpenSystemBoardMediator::unInit() {
    BaseBoardMediator::unInit();
    stageWatch_.clear();
    introWatch_.clear();
    taps_.clear();
    loads_.clear();
    // A stopped and detached player cannot show a leftover frame when the board opens again. The
    // icon is left alone, since it may be flying in another layer by now.
    if (intro_) {
        intro_->stop();
        takeOut(intro_);
    }
    takeOut(imgMc_);
    if (picture_) picture_->unload();
    // Closed before yes: the presentation ends there (the flight, once
    // started, goes on by itself).
    if (phase_ == Phase::Intro || phase_ == Phase::Waiting) phase_ = Phase::Hidden;
}

GAME_MEDIATOR(OpenSystemBoardMediator)
