/*
 * Runs the choice after a defeat: revive on the spot, or return when the button is pressed or the
 * countdown ends. start supplies the item and its count and restarts the timer; immediatelyHandle
 * only sends a request, and immediatelySucess closes the board once the revive has worked. sum_
 * and item_ from the last start decide what the revive button does.
 */
#include "GameMvc/Mediator/fight/FightFailBoardMediator.h"

#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/packet_ops/Fight.h"
#include "GameLogic/GameConst/packet_ops/Scenes.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/fight/FightEnd.h"
#include "rt/core/Trace.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "view/comm/BoardKit.h"
#include "view/comm/CheckBox.h"

namespace {

constexpr int32_t RETURN_KIND = 6;

std::string text(uint32_t id, const std::string& p, bool all = true) {
    return StringTool::replace(ClientText::get(id), "{p}", p, all);
}

}  // namespace

FightFailBoardMediator::FightFailBoardMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(std::move(name), std::move(view)) {
    setBgType(BoardFrame::Bare);
}

FightFailBoardMediator::~FightFailBoardMediator() = default;

void FightFailBoardMediator::initBoardUI() {
    auto* board = viewContainer();
    if (!board) return;
    const boardkit::Parts parts(board, "FightFailBoardMediator");
    returnBtn = parts.child("returnBtn");
    immediatelyBtn = parts.child("immediatelyBtn");
    desc = parts.text("desc");
    timeText = parts.text("timeText");
    if (auto box = parts.child("checkBox")) checkBox_ = std::make_shared<CheckBox>(box, true);
    if (returnBtn) {
        ButtonTool::addLabel(*returnBtn, ClientText::get(TEXT_RETURN));
        listeners_.listen(*returnBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { returnHandle(); });
    }
    if (immediatelyBtn) {
        ButtonTool::addLabel(*immediatelyBtn, ClientText::get(TEXT_REVIVE));
        listeners_.listen(*immediatelyBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { immediatelyHandle(); });
    }
    // Attached once here; start only resets and restarts the same timer, so the listeners serve
    // each countdown.
    listeners_.listen(timer_, "timer", [this](rt::Event&) { showSecondsLeft(); });
    listeners_.listen(timer_, "timerComplete", [this](rt::Event&) { returnHandle(); });
}

// The label is chosen at each showing, because the current field can differ from the one at
// building time.
void FightFailBoardMediator::initAfterShow() {
    BaseBoardMediator::initAfterShow();
    auto gate = FightEnd::currentField();
    if (returnBtn)
        ButtonTool::addLabel(*returnBtn,
                             ClientText::get(gate && gate->diffcult == RETURN_KIND ? TEXT_RETURN_KIND6 : TEXT_RETURN));
}

// Without the stop, a countdown left running would reach returnHandle after the board is gone and
// ask for the town.
void FightFailBoardMediator::unInit() {
    BaseBoardMediator::unInit();
    timer_.stop();
}

void FightFailBoardMediator::start(int32_t count, ItemVoPtr item) {
    // Without an item nothing changes, neither the texts nor a countdown already running.
    if (!item) return;
    item_ = std::move(item);
    // A negative count becomes 0 instead of wrapping to a huge unsigned number that would pass for
    // items in the bag.
    sum_ = count > 0 ? uint32_t(count) : 0;
    if (desc) desc->setHtmlText(text(TEXT_DESC, item_->colorName()));
    if (checkBox_) {
        if (auto* skin = dynamic_cast<rt::DisplayObjectContainer*>(checkBox_->skin().get()))
            if (auto label = std::dynamic_pointer_cast<rt::TextField>(skin->getChildByName("label")))
                label->setHtmlText(text(TEXT_BUY, item_->colorName()));
    }
    // The reset comes before the text, so the board reads 15 at once and not only after the first
    // tick.
    timer_.reset();
    showSecondsLeft();
    timer_.start();
}

void FightFailBoardMediator::showSecondsLeft() {
    // currentCount is the number of ticks so far: after 4 of them the text shows 11.
    if (timeText) timeText->setText(text(TEXT_TIME, std::to_string(COUNTDOWN - timer_.currentCount())));
}

void FightFailBoardMediator::immediatelyHandle() {
    // The bag is asked first, so a ticked box buys nothing while an item is left. The countdown is
    // not stopped here and runs on until the reply.
    if (sum_ > 0) {
        send(PacketConst::REBIRTH_HERE_S, false);
    } else if (checkBox_ && checkBox_->selected()) {
        send(PacketConst::REBIRTH_HERE_S, true);
    } else {
        const std::string name = item_ ? item_->name() : std::string();
        send(EventConst::SYSTEM_MESSAGE_ADD, text(TEXT_NO_ITEM, name, false));
    }
}

void FightFailBoardMediator::returnHandle() {
    // Stopped first, so that a press of the button is not followed by a second return from the
    // countdown.
    timer_.stop();
    sendWithoutBody(PacketConst::CHECK_GOTO_TOWN_ABLE_S);
    send(EventConst::UN_GRAY);
    hide();
}

void FightFailBoardMediator::immediatelySucess() {
    send(EventConst::UN_GRAY);
    // The grey is lifted in any case, but a board that was never built has nothing to hide.
    if (hasComponent()) hide();
}

GAME_MEDIATOR(FightFailBoardMediator)
