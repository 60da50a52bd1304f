/*
 * Fills the sign-in page from SignInRegisterProxy, which holds the days, the award rows and the
 * gifts, while this class keeps only the view state: the cells, the selected cell, today's cell,
 * the pager's page and the two button flags. init builds the holders and the list first and then
 * runs the refresh methods, which can be called again later when the store changes. The calendar
 * feeds the buttons: createRegisterList finds today's cell for the sign button, and a tapped cell
 * goes through select to the make-up button. Skin parts and the store may be absent, so the
 * methods test for them before use.
 */
#include "GameMvc/Mediator/wonderfulActivity/SignInRegisterMediator.h"

#include <algorithm>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/GameConst/EventConst/Activities.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/packet_ops/Activities.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/wonderfulActivity/SignInRegisterProxy.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "tool/EffectUtils.h"
#include "tool/StringTool.h"
#include "view/Item/ItemView.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/BoardKit.h"
#include "view/layout/VList.h"
#include "view/wonderfulActivity/SignInCells.h"

SignInRegisterMediator::SignInRegisterMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : ComponentBaseMediator(std::move(name), std::move(view)) {}

SignInRegisterMediator::~SignInRegisterMediator() = default;

std::vector<std::string> SignInRegisterMediator::listNotificationInterests() const {
    return {EventConst::ONLINE_AWARD_ACTIVE_NEXT};
}

void SignInRegisterMediator::handleNotification(const rt::Notification& note) {
    // The body pointer is null when the note carries no id for this event, and such a note is
    // ignored. An id of 0 still passes, because the pointer is tested and not the number.
    if (const int32_t* id = note.body(EventConst::ONLINE_AWARD_ACTIVE_NEXT)) activeNext(*id);
}

std::shared_ptr<SignInRegisterProxy> SignInRegisterMediator::proxy() const { return rt::find<SignInRegisterProxy>(); }

bool SignInRegisterMediator::isStage() const { return hasComponent() && viewComponent() && viewComponent()->stage(); }

void SignInRegisterMediator::init(std::shared_ptr<rt::DisplayObject> view) {
    ComponentBaseMediator::init(std::move(view));
    auto* page = dynamic_cast<rt::DisplayObjectContainer*>(viewComponent().get());
    if (!page) return;
    const boardkit::Parts parts(page, NAME);
    if (auto label = parts.text("countLabel")) label->setHtmlText(ClientText::get(TEXT_COUNT_LABEL));
    // The award items get a holder of their own at the place of awardSp, so showPage can remove
    // all its children without touching parts of the skin.
    awardHolder_ = rt::make<rt::Sprite>();
    awardHolder_->setName("awardHolder");
    if (auto place = parts.child("awardSp")) awardHolder_->setPosition(place->x(), place->y());
    page->addChild(awardHolder_);

    todayText_ = parts.text("todayText");
    countText_ = parts.text("countText");
    signCount_ = parts.text("signCount");
    preRegisterBtn = parts.child("preRegisterBtn");
    registerBtn = parts.child("registerBtn");
    pointSp_ = parts.child("pointSp");
    listSkin_ = parts.as<rt::DisplayObjectContainer>("list");
    if (listSkin_) {
        list_ = std::make_shared<VList>(listSkin_, VList::cellClass<SignInRegisterListCell>(), LIST_GAP, false);
        if (list_->scrollBar()) list_->scrollBar()->setScrollPolicy(ScrollPolicy::ON);
    }
    // The calendar has its own holder for the same reason: createRegisterList empties it
    // completely on each rebuild.
    cellHolder_ = rt::make<rt::Sprite>();
    cellHolder_->setName("calendar");
    if (pointSp_) cellHolder_->setPosition(pointSp_->x(), pointSp_->y());
    page->addChild(cellHolder_);

    // The order matters here. createRegisterList sets todayCell_, which setRegisterBtnState reads,
    // and it clears the selection, which setPreRegisterBtnState reads. createSignAward asks the
    // store to prepare the award rows before showPage(0) reads them at the end.
    updataRegister();
    createRegisterList();
    setRegisterBtnState();
    setPreRegisterBtnState();
    createSignAward();
    updataOnlineAward();

    if (registerBtn) listeners_.listen(*registerBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { registerClick(); });
    if (preRegisterBtn)
        listeners_.listen(*preRegisterBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { preRegisterClick(); });
    preBtn_ = parts.child("pre_btn");
    nextBtn_ = parts.child("next_btn");
    // The handlers pass page_ - 1 and page_ + 1 unchecked, since showPage clamps the number.
    if (preBtn_) listeners_.listen(*preBtn_, rt::MouseEvent::CLICK, [this](rt::Event&) { showPage(page_ - 1); });
    if (nextBtn_) listeners_.listen(*nextBtn_, rt::MouseEvent::CLICK, [this](rt::Event&) { showPage(page_ + 1); });
    showPage(0);
}

void SignInRegisterMediator::updataRegister() {
    auto p = proxy();
    if (!p) return;
    if (todayText_) {
        std::string y, m, d;
        // Without a known date the three strings stay empty, so the placeholders vanish from the
        // line instead of showing as {x}, {y} and {z}.
        if (p->today) {
            y = std::to_string(p->today->year);
            // The stored month runs from 0 to 11, so January, stored as 0, is shown as 1.
            m = std::to_string(p->today->month + 1);
            d = std::to_string(p->today->date);
        }
        std::string line = ClientText::get(TEXT_TODAY);
        line = StringTool::replace(line, "{x}", y, true);
        line = StringTool::replace(line, "{y}", m, true);
        line = StringTool::replace(line, "{z}", d, true);
        todayText_->setHtmlText("<b>" + line + "</b>");
    }
    if (countText_) countText_->setHtmlText("<b>" + std::to_string(p->totalRegister) + "</b>");
}

void SignInRegisterMediator::createRegisterList() {
    // References to the old cells and their listeners are dropped before the new cells are made,
    // so neither the selection nor todayCell_ can point at a cell that has left the calendar. A
    // rebuild therefore always ends with nothing selected.
    selected_.reset();
    todayCell_.reset();
    cellListeners_.clear();
    if (!cellHolder_) return;
    while (cellHolder_->numChildren() > 0) cellHolder_->removeChildAt(0);
    cells_.clear();
    auto p = proxy();
    if (!p) return;
    for (size_t i = 0; i < p->allDays.size(); ++i) {
        auto cell = rt::make<RegisterCell>();
        // The index gives the column by remainder and the row by whole division: day 9 lands in
        // column 2 of row 1, at x 148 and y 33.
        cell->setPosition(double(i % 7) * CELL_WIDTH, double(i / 7) * CELL_HEIGHT);
        cell->setData(p->allDays[i]);
        cellHolder_->addChild(cell);
        // The listener holds the cell weakly, because a strong reference kept by the cell's own
        // listener could keep the cell alive after the calendar drops it.
        std::weak_ptr<RegisterCell> weak = cell;
        cellListeners_.listen(*cell, RegisterCell::SELECT, [this, weak](rt::Event&) {
            if (auto c = weak.lock()) select(c);
        });
        if (p->allDays[i]->isCurDay) todayCell_ = cell;
        cells_.push_back(cell);
    }
    // Raising today's cell changes only the display order; cells_ stays in the order of allDays.
    // It waits until the loop is over, as cells added later would cover it again.
    if (todayCell_) cellHolder_->setChildIndex(todayCell_.get(), cellHolder_->numChildren() - 1);
}

// A second tap on the selected cell leaves it selected, since only a different cell is switched
// off first.
void SignInRegisterMediator::select(const std::shared_ptr<RegisterCell>& cell) {
    if (selected_ && selected_ != cell) selected_->setSelected(false);
    selected_ = cell;
    if (selected_) selected_->setSelected(true);
    setPreRegisterBtnState();
}

void SignInRegisterMediator::setRegisterBtnState() {
    if (!registerBtn) return;
    // Without a today cell this is false and the button stays enabled, but registerClick then
    // finds no day to send and returns.
    const bool done = todayCell_ && todayCell_->data() && todayCell_->data()->isRegister;
    registerEnabled_ = !done;
    ButtonTool::setBtnEnadled(*registerBtn, registerEnabled_);
    if (done) {
        EffectUtils::stopFlicker(registerBtn);
        ToolTip::register_(*registerBtn, ClientText::get(TEXT_SIGNED));
    } else {
        EffectUtils::startFlicker(registerBtn);
        ToolTip::unregister(*registerBtn);
    }
}

// The selected day must be unsigned, in the current month and strictly before today. If today is
// the 15th, the 14th passes, while the 15th compares as equal and is refused.
bool SignInRegisterMediator::makeUpAllowed() const {
    auto p = proxy();
    if (!selected_ || !p || !p->today) return false;
    const auto& day = selected_->data();
    return day && !day->isRegister && day->isCurMonth && day->date.compare(*p->today) < 0;
}

void SignInRegisterMediator::setPreRegisterBtnState() {
    if (!preRegisterBtn) return;
    preRegisterEnabled_ = makeUpAllowed();
    ButtonTool::setBtnEnadled(*preRegisterBtn, preRegisterEnabled_);
    if (preRegisterEnabled_) ToolTip::unregister(*preRegisterBtn);
    else ToolTip::register_(*preRegisterBtn, ClientText::get(TEXT_NO_MAKE_UP));
}

void SignInRegisterMediator::registerClick() {
    if (!registerEnabled_ || !todayCell_ || !todayCell_->data()) return;
    send(PacketConst::SIGN_IN_S, todayCell_->data());
}

void SignInRegisterMediator::preRegisterClick() {
    // The rule is tested again besides the flag, because the day may have been signed since the
    // button was last refreshed. Passing it also guarantees that selected_ and its data are not
    // null below.
    if (!preRegisterEnabled_ || !makeUpAllowed()) return;
    auto p = proxy();
    SignInRegisterVOPtr day = selected_->data();
    AlertOptions alert;
    alert.desc =
        StringTool::replace(ClientText::get(TEXT_MAKE_UP), "{x}", std::to_string(p ? p->preRegisterGold : 0), true);
    alert.isMask = true;
    alert.hasNoBtn = true;
    alert.targetBtn = AlertOptions::TodayKey(MAKE_UP_ALERT_KEY);
    // The answer comes later, so the callback holds the day itself and goes through the facade. It
    // needs neither this mediator nor the selection, and a new selection made meanwhile does not
    // change which day is sent.
    alert.yesFun = [day] { rt::Facade::getInstance().send(PacketConst::SIGN_IN_S, day); };
    send(EventConst::SHOW_ALERT, alert);
}

void SignInRegisterMediator::registerDate(int32_t year, int32_t month, int32_t date) {
    const CalendarDate wanted{year, month, date};
    // The day is marked in the store as well as in the cells, so a calendar rebuilt from the store
    // shows it signed too.
    if (auto p = proxy())
        if (auto day = p->getSignVoByDate(year, month, date)) day->isRegister = true;
    for (const auto& cell : cells_)
        if (cell->data() && cell->data()->date == wanted) {
            cell->data()->isRegister = true;
            cell->register_();
        }
    // This must follow the marking, since the button reads the signed flag from today's cell.
    setRegisterBtnState();
}

void SignInRegisterMediator::createSignAward() {
    if (auto p = proxy()) p->initSignAward();
}

void SignInRegisterMediator::showPage(int page) {
    // Page -1 becomes 0 and page 5 becomes 4, so the arrows hide exactly at the two ends.
    page_ = std::clamp(page, 0, LAST_PAGE);
    if (preBtn_) preBtn_->setVisible(page_ > 0);
    if (nextBtn_) nextBtn_->setVisible(page_ < LAST_PAGE);
    if (!awardHolder_) return;
    while (awardHolder_->numChildren() > 0) awardHolder_->removeChildAt(0);
    auto p = proxy();
    // The pager's range is fixed and does not depend on how many award rows exist. A page without
    // a row shows no items and an empty count, but page_ still moves to it.
    if (!p || size_t(page_) >= p->signAwardList.size()) {
        if (signCount_) signCount_->setHtmlText("");
        return;
    }
    const auto& row = p->signAwardList[size_t(page_)];
    for (size_t i = 0; i < row.items.size(); ++i) {
        auto view = rt::make<ItemView>(row.items[i]);
        // Items stand in one line at a fixed pitch, so the third item, index 2, is at x 102.
        view->setPosition(double(i) * AWARD_PITCH, 0);
        awardHolder_->addChild(view);
    }
    if (signCount_)
        signCount_->setHtmlText(
            StringTool::replace(ClientText::get(TEXT_SIGN_COUNT), "{x}", std::to_string(row.count), true));
}

std::vector<std::shared_ptr<SignInRegisterListCell>> SignInRegisterMediator::giftRows() const {
    if (!list_) return {};
    return list_->cellsFromTop<SignInRegisterListCell>([](const SignInRegisterListCell& c) { return c.visible(); });
}

void SignInRegisterMediator::updataOnlineAward() {
    if (!list_) return;
    std::vector<std::any> rows;
    if (auto p = proxy())
        for (const auto& gift : p->onlineAwardList) rows.emplace_back(gift);
    list_->setDataProvider(std::move(rows));
    // The rows are read back only after the list has its new data; firstCell is the topmost
    // visible one, or null when there is none.
    const auto shown = giftRows();
    firstCell = shown.empty() ? nullptr : shown.front();
    updateOnlineAwardPostion();
}

// Scrolls to the first claimable gift, or else to the row before the first counting one. A
// claimable gift at index 3 scrolls to 225, a counting one at index 3 to 150, and a counting one
// at index 0 stays at 0. With neither state present the scroll position is left alone.
void SignInRegisterMediator::updateOnlineAwardPostion() {
    auto p = proxy();
    if (!list_ || !list_->scrollBar() || !p) return;
    const auto& gifts = p->onlineAwardList;
    auto first = [&](int32_t state) {
        for (size_t i = 0; i < gifts.size(); ++i)
            if (gifts[i]->state == state) return int(i);
        return -1;
    };
    if (const int claimable = first(OnlineAwardVo::CLAIMABLE); claimable >= 0)
        list_->scrollBar()->setCurrentScroll(int(claimable * GIFT_ROW));
    else if (const int counting = first(OnlineAwardVo::COUNTING); counting >= 0)
        list_->scrollBar()->setCurrentScroll(int(std::max(0, counting - 1) * GIFT_ROW));
}

void SignInRegisterMediator::activeNext(int32_t id) {
    auto p = proxy();
    if (!p || id < 0 || size_t(id) >= p->onlineAwardList.size()) return;
    // The id is used directly as a zero-based index: id 3 takes the fourth gift. An id equal to
    // the list's size has no gift to start and was turned away above.
    const auto& next = p->onlineAwardList[size_t(id)];
    // Only a locked gift starts counting, so a repeated notification cannot restart a count or
    // take back a claimable state.
    if (next->state != OnlineAwardVo::LOCKED) return;
    next->state = OnlineAwardVo::COUNTING;
    // Only the row showing this very gift object is refreshed, so the list keeps its other rows
    // and its scroll position.
    for (const auto& row : giftRows())
        if (row->view().gift() == next) row->view().date(next);
}

GAME_MEDIATOR(SignInRegisterMediator)
