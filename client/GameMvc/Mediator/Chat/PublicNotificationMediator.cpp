/*
 * Scrolls queued announcements through a banner with two text fields that take turns. startInit
 * asks for the skin library and build sets up the banner; notes added before that wait in notes_.
 * A timer then drives step, which takes notes from the queue, moves both fields left and frees
 * those that have left. When both are free, reset either starts again or goes idle, and addNote
 * wakes an idle banner.
 */
#include "GameMvc/Mediator/Chat/PublicNotificationMediator.h"

#include <algorithm>

#include "GameLogic/GameConst/EventConst/Social.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "rt/core/Event.h"
#include "rt/core/Trace.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/skin/SkinPart.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/SkinLibraryLoad.h"

PublicNotificationMediator::PublicNotificationMediator(const std::string& name, std::shared_ptr<rt::DisplayObject> view)
    : rt::Mediator(name, std::move(view)) {}

PublicNotificationMediator::~PublicNotificationMediator() = default;

void PublicNotificationMediator::startInit(const std::shared_ptr<rt::DisplayObjectContainer>& container) {
    // asked_ covers the time while the library loads, when built_ is still false, so a second call
    // cannot build a second banner.
    if (built_ || asked_) return;
    asked_ = true;
    parent_ = container;
    skinload::whenLoaded(LIBRARY, NAME, "announcements show in the chat only", life_, [this] { build(); });
}

void PublicNotificationMediator::build() {
    banner_ = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::createSkin(LIBRARY, SKIN));
    if (!banner_) {
        rt::trace(NAME, ": no", SKIN, "in", LIBRARY, "; announcements show in the chat only");
        return;
    }
    banner_->setName(VIEW_NAME);
    banner_->setMouseEnabled(false);
    // The texts scroll inside the banner's width, under a clip of their own.
    clip_ = rt::make<rt::Sprite>();
    clip_->setMouseEnabled(false);
    clip_->setMouseChildren(false);
    double bottom = 0;
    for (int i = 0; i < 2; ++i) {
        const char* name = i == 0 ? "noteText1" : "noteText2";
        fields_[i].view = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(banner_.get(), name, NAME));
        if (!fields_[i].view) fields_[i].view = rt::make<rt::TextField>();
        auto& text = *fields_[i].view;
        // A text found in the skin leaves its old parent, so it moves with the clip and its x
        // counts from the clip's left edge.
        if (text.parent()) text.parent()->removeChild(fields_[i].view);
        text.setMouseEnabled(false);
        text.setWordWrap(false);
        clip_->addChild(fields_[i].view);
        bottom = std::max(bottom, text.y() + text.height());
    }
    // The height reaches the lower end of the deeper field, and is at least 1 so that the clip is
    // never empty.
    clip_->setScrollRect(rt::Rect{0, 0, double(NOTE_WIDTH), std::max(bottom, 1.0)});
    // Index 1 puts the clip just above the banner's lowest child and below the others; a banner
    // without children gets it at 0.
    banner_->addChildAt(clip_, std::min<int>(1, int(banner_->numChildren())));
    closeBtn_ = rt::skinPart(banner_.get(), "closeBtn", NAME);
    if (closeBtn_) listeners_.listen(*closeBtn_, rt::MouseEvent::CLICK, [this](rt::Event&) { close(); });

    banner_->setVisible(false);
    // Attached before the banner is added below, so the first arrival on a stage is heard.
    // Clearing the old listener keeps a banner that is added again from answering a resize twice.
    listeners_.listen(*banner_, rt::Event::ADDED_TO_STAGE, [this](rt::Event& e) {
        if (e.target() != banner_.get() || !banner_->stage()) return;
        stageListeners_.clear();
        stageListeners_.listen(*banner_->stage(), rt::Event::RESIZE, [this](rt::Event&) { place(); });
    });
    if (parent_) parent_->addChild(banner_);
    place();
    setViewComponent(banner_);
    built_ = true;
    // Last, as it starts the notes that were queued while the library loaded.
    reset();
}

void PublicNotificationMediator::place() {
    if (banner_) banner_->setPosition(double((int32_t(GameConst::STAGE_WIDTH) - NOTE_WIDTH) / 2), Y);
}

void PublicNotificationMediator::reset() {
    Field& first = fields_[0];
    Field& second = fields_[1];
    empty(first);
    first.occupied = true;  // a 1 px placeholder: the first note enters behind it
    empty(second);
    moveTo(first, 0);
    moveTo(second, 0);
    ticks_.stop();
    if (notes_.empty()) {
        idle_ = true;
        if (banner_) banner_->setVisible(false);
        return;
    }
    start();
}

void PublicNotificationMediator::start() {
    idle_ = false;
    ticks_.stop();
    // The first step runs at once, so a note is taken and placed before the banner can be shown.
    step();
    // A step that emptied both fields has reset the banner (and started it
    // again or left it idle) already.
    if (idle_ || ticks_.running()) return;
    ticks_.every(STEP_MS, [this] { step(); });
    showByCloseRule();
}

// Asked when a run starts, not on each step: if hideTime ends in the middle of a run, the banner
// stays hidden until the next start.
void PublicNotificationMediator::showByCloseRule() {
    if (!banner_) return;
    const bool hidden = closed_ && rt::getTimer() - beginHideTime <= hideTime;
    banner_->setVisible(!hidden);
}

void PublicNotificationMediator::addNote(const PublicNotificationVOPtr& note) {
    if (!note) return;
    if (note->entersAtFront()) notes_.push_front(note);
    else notes_.push_back(note);
    // With a limit of 3 and A, B, C waiting, a D for the back is itself dropped, while a D for the
    // front gives D, A, B and C goes. Repeats in takeNext need no such check, as they put back the
    // one note they took out.
    if (notes_.size() > queueLimit.unsignedValue()) {
        full_.passed(queueLimit, "PublicNotificationMediator: the banner's queue is full; the last note to show goes");
        notes_.pop_back();
    } else {
        full_.reset();
    }
    if (built_ && idle_) start();
}

// Takes at most one note per step, before moving. A field that has left is freed only when the
// other's right edge is below GAP too, so the next note waits until the current one has nearly
// gone.
void PublicNotificationMediator::step() {
    Field& first = fields_[0];
    Field& second = fields_[1];
    if ((!first.occupied || !second.occupied) && !notes_.empty()) takeNext();
    moveTo(first, first.x - SPEED);
    moveTo(second, second.x - SPEED);
    if (second.right() < GAP && first.right() < 0) empty(first);
    if (first.right() < GAP && second.right() < 0) empty(second);
    if (!first.occupied && !second.occupied) reset();
}

void PublicNotificationMediator::takeNext() {
    PublicNotificationVOPtr note = notes_.front();
    notes_.pop_front();
    placeText(note->content);
    // Sent at each showing, so a repeated note reaches the chat as often as the banner.
    if (note->position == PublicNotificationVO::BANNER_AND_CHAT)
        send(EventConst::XML_READ_ERROR_CHAT_ADD1, note->content);
    note->count -= 1;
    // A count of 3 is shown three times, put back with 2 and then 1. Only exactly 0 after the
    // subtraction ends the repeats.
    if (note->count == 0) return;
    if (note->repeatsAtFront()) notes_.push_front(std::move(note));
    else notes_.push_back(std::move(note));
}

void PublicNotificationMediator::placeText(const std::string& text) {
    // The field further left is the one that left first. After a reset both stand at 0, so the
    // second is chosen and the placeholder stays in the first.
    Field& target = fields_[0].x < fields_[1].x ? fields_[0] : fields_[1];
    const Field& other = &target == &fields_[0] ? fields_[1] : fields_[0];
    target.occupied = true;
    target.view->setHtmlText(text);
    target.width = target.view->textWidth() + TEXT_PAD;
    target.view->setWidth(target.width);
    // Enters at the clip's right edge, or further out when the other text still reaches beyond it,
    // so the two never overlap.
    moveTo(target, std::max(other.right() + GAP, double(NOTE_WIDTH)));
}

// Leaves x alone, because placeText compares both x values to choose the field to reuse.
void PublicNotificationMediator::empty(Field& field) {
    field.occupied = false;
    field.width = 1;
    if (field.view) {
        field.view->setText("");
        field.view->setWidth(1);
    }
}

void PublicNotificationMediator::moveTo(Field& field, double x) {
    field.x = x;
    if (field.view) field.view->setX(x);
}

// Hides the banner but does not stop the timer: notes go on scrolling unseen, use up their counts
// and still reach the chat.
void PublicNotificationMediator::close() {
    if (banner_) banner_->setVisible(false);
    beginHideTime = rt::getTimer();
    closed_ = true;
}

GAME_MEDIATOR(PublicNotificationMediator)
