/*
 * Covers the stage with an invisible tap-catching shape and runs a one-second countdown on it,
 * greying the scene for as long as the count lasts. A notification's number reaches startCount,
 * which arms the timer; tick then redraws the text and finally hides the board. The notification
 * may come before or after the board is shown, so the text field is made on demand and an empty
 * count is remembered until the show. unInit undoes it all, and greyed_ pairs each grey with one
 * ungrey.
 */
#include "GameMvc/Mediator/newScene/fb/FbDeathMediator.h"

#include "GameLogic/GameConst/EventConst/Rooms.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "rt/display/Shape.h"
#include "rt/display/Sprite.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/FilterEffect.h"
#include "tool/StringTool.h"

FbDeathMediator::FbDeathMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(std::move(name), std::move(view)) {
    setBgType(BoardFrame::Bare);
}

FbDeathMediator::~FbDeathMediator() = default;

std::vector<std::string> FbDeathMediator::listNotificationInterests() const {
    return {EventConst::SHOW_FB_DEATH_EVENT};
}

void FbDeathMediator::handleNotification(const rt::Notification& note) {
    if (const auto* n = note.body(EventConst::SHOW_FB_DEATH_EVENT)) startCount(*n);
}

void FbDeathMediator::initBoardUI() {
    auto* board = viewContainer();
    // Emptying the container first leaves the cover as the lowest child; the text, added later by
    // tick, lies above it.
    if (!board) return;
    // The board's own container: the skin of the descriptor is not used.
    while (board->numChildren() > 0) board->removeChildAt(0);
    cover_ = rt::make<rt::Shape>();
    board->addChild(cover_);
    resizeHandle(nullptr);
}

void FbDeathMediator::initAfterShow() {
    // Acts only on a show that follows an empty count; a real count started in between has already
    // cleared the flag.
    if (!dropNextShow_) return;
    dropNextShow_ = false;
    if (!counting()) hide();
}

void FbDeathMediator::resizeHandle(rt::Event*) {
    if (cover_) {
        auto& g = cover_->graphics();
        g.clear();
        // Alpha 0 keeps the rectangle unseen while it still has a filled area to be hit.
        g.beginFill(0x000000, 0);
        g.drawRect(0, 0, GameConst::STAGE_WIDTH, GameConst::STAGE_HEIGHT);
        g.endFill();
    }
    if (text_) text_->setPosition((GameConst::STAGE_WIDTH - TEXT_WIDTH) / 2, TEXT_Y);
}

void FbDeathMediator::startCount(int32_t seconds) {
    if (seconds <= 0) {
        // Nothing to count: the board must not stay up blocking the room.
        if (isStage()) hide();
        else dropNextShow_ = true;  // the count came ahead of the board
        return;
    }
    dropNextShow_ = false;
    // A restart during a count skips this, so the scene is not greyed twice for one ungrey.
    if (!greyed_) {
        send(EventConst::GRAY);
        greyed_ = true;
    }
    stopCount();
    seconds_ = seconds;
    k_ = 0;
    timer_.every(TICK_MS, [this] { tick(); });
    // The first number appears at once instead of after TICK_MS. With 3 seconds: 3 now, 2 after
    // one second, 1 after two, and the board closes after three.
    tick();
}

void FbDeathMediator::makeText() {
    auto* board = viewContainer();
    // Without a view nothing is made and the next tick tries again, while the count itself runs
    // on.
    if (!text_ && board) {
        text_ = rt::make<rt::TextField>();
        rt::TextFormat f("_sans", 24, TEXT_COLOUR);
        f.align = rt::TextAlign::Center;
        text_->setDefaultTextFormat(f);
        text_->setWordWrap(true);
        text_->setMultiline(true);
        text_->setSelectable(false);
        text_->setWidth(TEXT_WIDTH);
        text_->setAutoSize(rt::AutoSize::Center);
        text_->setFilters({FilterEffect::blackGlowFilter1()});
        board->addChild(text_);
        resizeHandle(nullptr);
    }
}

void FbDeathMediator::tick() {
    if (k_ >= seconds_) {
        stopCount();
        hide();
        return;
    }
    makeText();
    if (text_) {
        const std::string number =
            "<font color='" + std::string(NUMBER_COLOUR) + "'>" + std::to_string(seconds_ - k_) + "</font>";
        text_->setHtmlText(StringTool::replace(ClientText::get(TEXT_COUNT), "{x}", number));
    }
    ++k_;
}

void FbDeathMediator::stopCount() { timer_.stop(); }

void FbDeathMediator::unInit() {
    BaseBoardMediator::unInit();
    stopCount();
    if (text_ && text_->parent()) text_->parent()->removeChild(text_);
    text_.reset();
    if (greyed_) {
        // Cleared before sending, so a nested call cannot send the ungrey again.
        greyed_ = false;
        send(EventConst::UN_GRAY);
    }
}

GAME_MEDIATOR(FbDeathMediator)
