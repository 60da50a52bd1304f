/*
 * Fills and runs a dialog that prices a run of closed bag grids and asks for their purchase. An
 * open notification reaches setData, which takes the totals from the bag proxy, writes the labels
 * and sets up a one-second timer; each tick redraws the time through drawTime. Confirming does not
 * buy at once: it sends a recharge alert whose action sends the purchase packet and then hides the
 * dialog. The cost and the total time are kept as members, so the alert and the ticks work from
 * what the last setData stored.
 */
#include "GameMvc/Mediator/Item/OpenGridMediator.h"

#include <algorithm>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Items.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Items.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/Item/BackpackProxy.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "VO/ContainerType.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "tool/TimeTool.h"
#include "view/comm/BoardKit.h"

OpenGridMediator::OpenGridMediator(const std::string& name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(name, std::move(view)) {
    setBgType(BoardFrame::Bare);
    // The timer is heard from construction on, before the labels exist; drawTime returns early
    // until there is a label and a time to show.
    listeners_.listen(timer_, rt::TimerEvent::TIMER, [this](rt::Event&) { drawTime(); });
}

OpenGridMediator::~OpenGridMediator() = default;

void OpenGridMediator::initBoardUI() {
    auto* board = viewContainer();
    if (!board) return;
    const boardkit::Parts parts(board, NAME);
    desc_ = parts.text("descText"), gold_ = parts.text("goldLabel"), time_ = parts.text("timeLabel");
    if (auto yes = parts.child("sureBtn")) {
        ButtonTool::addLabel(*yes, ClientText::get(TEXT_SURE));
        listeners_.listen(*yes, rt::MouseEvent::CLICK, [this](rt::Event&) { sure(); });
    }
    if (auto no = parts.child("cancelBtn")) {
        ButtonTool::addLabel(*no, ClientText::get(TEXT_CANCEL));
        listeners_.listen(*no, rt::MouseEvent::CLICK, [this](rt::Event&) { hide(); });
    }
}

void OpenGridMediator::setData(const OpenGridData& data) {
    data_ = data;
    GridTotals totals;
    if (data.type == ContainerType::BACKPACK) {
        // The proxy is asked with the index plus one, so a tapped index of 4 asks for 5. For
        // another container type, or without the proxy, the totals keep their defaults.
        if (auto bag = rt::find<BackpackProxy>()) totals = bag->getGridData(data.index + 1);
    }
    // The total is 64 bits wide; capping it before the cast keeps a huge sum from wrapping to a
    // negative price.
    cost_ = int32_t(std::min<int64_t>(totals.totalGold, INT32_MAX));
    std::string desc = StringTool::replace(ClientText::get(TEXT_DESC), "{p0}", std::to_string(totals.length));
    desc = StringTool::replace(desc, "{p1}", std::to_string(totals.totalExp));
    if (desc_) desc_->setHtmlText(desc);
    if (gold_) gold_->setHtmlText(StringTool::replace(ClientText::get(TEXT_GOLD), "{p}", std::to_string(cost_)));
    // Clears the ticks and stops the countdown of the previous grid, because secondsShown
    // subtracts the tick count from the new total.
    timer_.reset();
    timeShown_ = TaskGuideProxy::rowOpen(GameConst::OPEN_LV_REST);
    if (!timeShown_) {
        if (time_) time_->setText("");
        return;
    }
    // A negative leftTime counts as 0: a totalTime of 300 with a leftTime of 45 gives 345, and
    // with -5 it gives 300.
    total_ = int32_t(std::clamp<int64_t>(totals.totalTime + std::max(data.leftTime, 0), 0, INT32_MAX));
    // One tick per second left, so the timer ends by itself when the label reaches zero. A repeat
    // count of 0 would run without end, which is why the start below also asks for a positive
    // total.
    timer_.setRepeatCount(total_);
    drawTime();
    if (data.isStart && total_ > 0) timer_.start();
}

int32_t OpenGridMediator::secondsShown() const { return std::max(0, total_ - timer_.currentCount()); }

void OpenGridMediator::drawTime() {
    if (!timeShown_ || !time_) return;
    time_->setHtmlText(StringTool::replace(ClientText::get(TEXT_TIME), "{p}", TimeTool::getTimeStr2(secondsShown())));
}

void OpenGridMediator::sure() {
    // Copied into the action, so the grid bought is the one confirmed even if setData runs again
    // while the alert is open.
    const GridPurchase purchase{data_.type, data_.index};
    RechargeAlertRequest alert;
    alert.needed = cost_;
    alert.message = ClientText::get(TEXT_RECHARGE);
    alert.action = [this, purchase] {
        send(PacketConst::CONTAINER_ADDPOSITION_S, purchase);
        hide();
    };
    send(EventConst::SHOW_RECHARGE_ALERT, alert);
}

void OpenGridMediator::unInit() {
    timer_.stop();
    BaseBoardMediator::unInit();
}

std::vector<std::string> OpenGridMediator::listNotificationInterests() const { return {EventConst::OPEN_BOARD_DATA}; }

void OpenGridMediator::handleNotification(const rt::Notification& note) {
    if (const auto* data = note.body(EventConst::OPEN_BOARD_DATA)) setData(*data);
}

GAME_MEDIATOR(OpenGridMediator)
