/*
 * Shows a paid amount as a bar measured against level thresholds, above a list of privileges for a
 * VIP level. initBoardUI reads the thresholds, records the mask's full size and builds the list;
 * initBeforeShow then feeds the current values through gold and lv. gold turns the amount into a
 * share with progress, scales the mask by it and puts the label at the bar's end, so the
 * thresholds and bar measures must be in place before it runs.
 */
#include "GameMvc/Mediator/Vip/VipMediator.h"

#include <algorithm>

#include "GameLogic/GameConst/EventConst/Mall.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/Vip/VipProxy.h"
#include "VO/GeneralCore.h"
#include "rt/text/TextField.h"
#include "tool/StringTool.h"
#include "view/ToolTip/ToolTip.h"
#include "view/Vip/VipListCell.h"
#include "view/comm/BoardKit.h"
#include "view/layout/VList.h"
#include "xmlUtils/VipXmlUtild.h"

VipMediator::VipMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(std::move(name), std::move(view)) {
    autoCenterX = true;
}

VipMediator::~VipMediator() = default;

// Each threshold gets an equal slice of the bar, however far apart the amounts are. With
// thresholds 100, 300 and 600 a slice is 1/3: 50 gives 50/100 of a slice, about 0.167, and 450
// gives two slices plus 150/300 of the third, about 0.833.
double VipMediator::progress(int64_t n, const std::vector<int32_t>& thresholds) {
    if (n <= 0 || thresholds.empty()) return 0;
    const double tenth = 1.0 / double(thresholds.size());
    if (n >= thresholds.back()) return 1;
    if (n < thresholds.front()) return double(n) / double(thresholds.front()) * tenth;
    for (size_t k = 1; k < thresholds.size(); ++k) {
        const int64_t low = thresholds[k - 1], high = thresholds[k];
        // Passing over reached steps leaves low <= n < high for the step that is used, so high -
        // low is above zero even when neighbouring thresholds are equal.
        if (n >= high) continue;
        return double(k) * tenth + double(n - low) / double(high - low) * tenth;
    }
    return 1;
}

void VipMediator::initBoardUI() {
    auto* board = viewContainer();
    if (!board) return;
    setTitle(boardkit::text(TITLE));
    for (const auto& level : VipXmlUtild::getAllVip()) thresholds_.push_back(level->gold);
    // progress returns 1 at the last threshold kept, so levels past the tenth must not stay in the
    // list.
    if (thresholds_.size() > size_t(LEVELS)) thresholds_.resize(LEVELS);
    for (int k = 1; k <= LEVELS; ++k) {
        auto field = boardkit::child<rt::TextField>(board, "gold" + std::to_string(k), NAME);
        // A missing field is stored as null, so that index k - 1 still belongs to level k.
        goldFields.push_back(field);
        if (!field || size_t(k) > thresholds_.size()) continue;
        const std::string threshold = std::to_string(thresholds_[size_t(k - 1)]);
        field->setText(threshold);
        std::string tip = StringTool::replace(boardkit::text(TEXT_LEVEL_TIP), "{p0}", threshold, true);
        ToolTip::register_(*field, StringTool::replace(tip, "{p1}", std::to_string(k), true));
    }
    payBtn = boardkit::child(board, "payBtn", NAME);
    if (payBtn)
        listeners_.listen(*payBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { send(EventConst::RECHARGE_EVENT); });
    maskMC = boardkit::child(board, "maskMC", NAME);
    goldLabel = boardkit::child<rt::TextField>(board, "goldLabel", NAME);
    // Measured before gold first scales the mask; the label's place is worked out from the full
    // width.
    if (maskMC) {
        barX_ = maskMC->x();
        barWidth_ = maskMC->width();
    }
    listBox_ = VList::makeSkin("vipList", VipListCell::WIDTH, VipListCell::HEIGHT * VISIBLE_ROWS, 60);
    listBox_->setPosition(LIST_X, LIST_Y);
    board->addChild(listBox_);
    list_ = std::make_shared<VList>(listBox_, VList::cellClass<VipListCell>(), 0, true, VipListCell::HEIGHT);
}

void VipMediator::initBeforeShow() {
    auto generals = rt::find<GeneralInfosProxy>();
    const auto self = generals ? generals->selfGeneral() : nullptr;
    gold(VipProxy::goldHasPay());
    lv(self ? coreOf(*self).vipLevel : 0);
}

void VipMediator::gold(int32_t n) {
    if (!hasComponent()) return;
    progress_ = progress(n, thresholds_);
    if (goldLabel) {
        goldLabel->setText(std::to_string(n));
        ToolTip::register_(*goldLabel,
                           StringTool::replace(boardkit::text(TEXT_GOLD_TIP), "{p}", std::to_string(n), true));
        // Once set, the flag keeps the label hidden even if a smaller amount comes later; its text
        // and the bar still follow that amount.
        if (progress_ >= 1) labelGone_ = true;
        goldLabel->setVisible(!labelGone_);
    }
    if (maskMC) {
        maskMC->setScaleX(progress_);
        maskMC->setVisible(progress_ > 0);
    }
    // With barX_ 40 and barWidth_ 500, a share of 0.25 puts the label at 165.
    if (goldLabel) goldLabel->setX(barX_ + barWidth_ * progress_);
}

void VipMediator::lv(int32_t level) {
    // The list exists only after initBoardUI has found its container.
    if (!list_) return;
    std::vector<std::any> rows;
    // The level is stored in each row, so a new level means giving the list a whole new set of
    // rows.
    for (auto& desc : VipXmlUtild::getAllVipDesc()) rows.emplace_back(VipListCell::Row{std::move(desc), level});
    list_->setDataProvider(std::move(rows));
}

GAME_MEDIATOR(VipMediator)
