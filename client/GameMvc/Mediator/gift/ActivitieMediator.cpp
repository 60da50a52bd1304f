/*
 * Fills the page with a list of activities and, beside it, the details and tiers of the one shown.
 * init builds both lists and draws them from GiftProxy; a row press then runs through pressed into
 * setActivitie, and a claim goes straight to the store. activities_ mirrors the rows, so a list
 * index can be turned into an activity, while shown_ is the activity whose tiers are drawn.
 * selecting_ mutes pressed while the code itself refills or selects.
 */
#include "GameMvc/Mediator/gift/ActivitieMediator.h"

#include <algorithm>
#include <any>

#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/gift/GiftProxy.h"
#include "VO/PlayerValues.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "view/gift/WelfareCells.h"
#include "view/layout/VList.h"

ActivitieMediator::ActivitieMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : ActivitieComponentBaseMediator(std::move(name), std::move(view)) {}

ActivitieMediator::~ActivitieMediator() = default;

void ActivitieMediator::init(std::shared_ptr<rt::DisplayObject> view) {
    ActivitieComponentBaseMediator::init(std::move(view));
    auto* page = dynamic_cast<rt::DisplayObjectContainer*>(viewComponent().get());
    // Without a container view both lists stay null, and the methods below test for that.
    if (!page) return;
    // A missing "titleBoard" leaves the three labels null; setActivitie skips each null label and
    // still fills the tiers.
    if (auto board = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::skinPart(page, "titleBoard", NAME))) {
        auto field = [&](const char* name) {
            return std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(board.get(), name, NAME));
        };
        nameLabel = field("nameLabel");
        descLabel = field("descLabel");
        rechargeLabel = field("rechargeLabel");
    }
    // The view is 145 * 2 = 290 high, exactly two tiers; the activity list below is 47 * 7 = 329.
    auto tiers = VList::makeSkin("giftList", TIER_WIDTH, TIER_ROW * TIER_ROWS, 60);
    tiers->setPosition(TIER_X, TIER_Y);
    page->addChild(tiers);
    giftList_ = std::make_shared<VList>(tiers, VList::cellClass<ActivitieGiftListCell>(), 0, true, TIER_ROW);
    listeners_.listen(*tiers, WelfareClaimEvent::CLAIM, [](rt::Event& e) {
        const auto* claim = e.as<WelfareClaimEvent>();
        // The store is looked up at each claim, so the handler holds no pointer to it.
        if (auto gifts = rt::find<GiftProxy>(); gifts && claim) gifts->getActivitieReward(claim->id, -1);
    });

    auto rows = VList::makeSkin("activitieList", ACTIVITY_WIDTH, ACTIVITY_ROW * ACTIVITY_ROWS, 40);
    rows->setPosition(ACTIVITY_X, ACTIVITY_Y);
    page->addChild(rows);
    activitieList_ = std::make_shared<VList>(rows, VList::cellClass<ActivitieListCell>(), 0, true, ACTIVITY_ROW);
    listeners_.listen(*activitieList_, rt::Event::SELECT, [this](rt::Event&) { pressed(); });

    // This comes last because setData does nothing until activitieList_ exists.
    if (auto gifts = rt::find<GiftProxy>(); gifts && gifts->actiivtieListModel)
        setData(gifts->actiivtieListModel->items());
}

bool ActivitieMediator::checkReceive() {
    auto gifts = rt::find<GiftProxy>();
    return gifts && gifts->checkReceive(GiftProxy::ACTIVITIE_TAB);
}

void ActivitieMediator::pressed() {
    // A selection made by setData or redrawActivities must not count as a press, or it would
    // overwrite selectedVO.
    if (selecting_ || !activitieList_) return;
    const int index = activitieList_->selectedIndex();
    if (index < 0 || size_t(index) >= activities_.size()) return;
    selectedVO = activities_[size_t(index)];
    setActivitie(selectedVO);
}

// Keeps the selected row number, not the activity; redrawActivities is the one that follows the
// activity. If row 5 was selected and three activities arrive, the index falls back to 0.
void ActivitieMediator::setData(const std::vector<ActivitieVOPtr>& activities) {
    if (!hasComponent() || !activitieList_) return;
    activities_ = activities;
    selecting_ = true;
    activitieList_->setDataProvider(std::vector<std::any>(activities_.begin(), activities_.end()));
    // Seven activities keep x at 40; the eighth moves the list to 32.
    activitieList_->skin()->setX(activities_.size() > size_t(ACTIVITY_ROWS) ? ACTIVITY_X_SCROLLED : ACTIVITY_X);
    int index = activitieList_->selectedIndex();
    if (index < 0 || size_t(index) >= activities_.size()) index = 0;
    activitieList_->setSelectedIndex(index);
    selecting_ = false;
    // With an empty list index 0 is still out of range, so setActivitie is not called.
    if (size_t(index) < activities_.size()) setActivitie(activities_[size_t(index)]);
}

void ActivitieMediator::setActivitie(const ActivitieVOPtr& activity) {
    if (!activity || !hasComponent()) return;
    // Remembered before drawing, so that redrawTiers and redrawActivities can refer to it later.
    shown_ = activity;
    if (nameLabel) nameLabel->setText(activity->name);
    if (descLabel) {
        // The server's texts go into the markup escaped: they show as written.
        std::string text =
            StringTool::replace(ClientText::get(TEXT_DESC), "{p0}", StringTool::escapeHtml(activity->timeStr), true);
        descLabel->setHtmlText(StringTool::replace(text, "{p1}", StringTool::escapeHtml(activity->desc), true));
    }
    if (rechargeLabel) {
        if (activity->isRecharge) {
            auto generals = rt::find<GeneralInfosProxy>();
            // Without an own general the amount reads 0.
            const int32_t today =
                generals && generals->selfGeneral() ? valuesOf(*generals->selfGeneral()).todayHasPay : 0;
            rechargeLabel->setHtmlText(
                StringTool::replace(ClientText::get(TEXT_RECHARGE), "{p}", std::to_string(today), true));
        } else {
            // Cleared so that the amount from a recharge activity shown earlier does not remain.
            rechargeLabel->setHtmlText("");
        }
    }
    if (giftList_)
        giftList_->setDataProvider(std::vector<std::any>(activity->giftArr.begin(), activity->giftArr.end()));
}

// Refreshes the rows and the marked row only; the details and tiers are left as drawn.
void ActivitieMediator::redrawActivities() {
    auto gifts = rt::find<GiftProxy>();
    if (!hasComponent() || !activitieList_ || !gifts || !gifts->actiivtieListModel) return;
    activities_ = gifts->actiivtieListModel->items();
    selecting_ = true;
    // The marked row follows the shown activity when rows before it went.
    int index = activitieList_->selectedIndex();
    // If the shown activity was in row 3 and rows 0 and 1 went, it is found at row 1 and marked
    // there. If it is gone itself, the old row number is kept.
    if (auto at = std::find(activities_.begin(), activities_.end(), shown_); shown_ && at != activities_.end())
        index = int(at - activities_.begin());
    activitieList_->setDataProvider(std::vector<std::any>(activities_.begin(), activities_.end()));
    activitieList_->skin()->setX(activities_.size() > size_t(ACTIVITY_ROWS) ? ACTIVITY_X_SCROLLED : ACTIVITY_X);
    activitieList_->setSelectedIndex(index);
    selecting_ = false;
}

// Draws from shown_, so tier changes appear without touching the labels; after clearTiers there is
// nothing to draw.
void ActivitieMediator::redrawTiers() {
    if (!hasComponent() || !giftList_) return;
    if (shown_) giftList_->setDataProvider(std::vector<std::any>(shown_->giftArr.begin(), shown_->giftArr.end()));
}

void ActivitieMediator::clearTiers() {
    // Forgetting the activity matters as much as emptying the list, since redrawTiers would
    // otherwise fill it again.
    shown_ = nullptr;
    if (giftList_) giftList_->setDataProvider({});
}
