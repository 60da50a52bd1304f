/*
 * Binds titles and taps to the tabs found in a skin and keeps one of them marked, with taps,
 * callers and retitling all going through setSelectIndex().
 */
#include "view/Tab/CTabBar.h"

#include "rt/core/Trace.h"
#include "rt/text/TextField.h"

CTabBar::CTabBar(std::shared_ptr<rt::DisplayObjectContainer> skin) : skin_(std::move(skin)) {
    if (!skin_) rt::trace("CTabBar: no skin; the bar has no tabs");
}

CTabBar::~CTabBar() = default;

void CTabBar::setLabels(const std::vector<std::string>& titles) {
    buttons_.clear();
    positions_.clear();
    taps_.clear();
    if (!skin_) return;
    for (size_t i = 0; i < titles.size(); ++i) {
        auto tab = std::dynamic_pointer_cast<rt::MovieClip>(skin_->getChildByName("tab" + std::to_string(i)));
        if (!tab) continue;
        if (auto label = std::dynamic_pointer_cast<rt::TextField>(tab->getChildByName("label"))) {
            label->setHtmlText(titles[i]);
            label->setMouseEnabled(false);
        }
        tab->setButtonMode(true);
        tab->gotoAndStop(1);
        // Counted over the tabs found, not the titles: if "tab1" is missing, "tab2" gets position
        // 1, which keeps it a valid index into buttons_ and positions_.
        const int position = int(buttons_.size());
        taps_.listen(*tab, rt::MouseEvent::CLICK, [this, position](rt::Event&) { setSelectIndex(position); });
        buttons_.push_back(tab);
        positions_.push_back({tab->x(), tab->y()});
    }
    const int held = selectIndex_;
    // Makes the held choice differ, or setSelectIndex() would return at its first test. A held -1
    // still returns there, with no mark and no event.
    selectIndex_ = -1;
    setSelectIndex(held);
}

void CTabBar::setSelectIndex(int index) {
    if (index == selectIndex_) return;
    selectIndex_ = index;
    if (marked_) marked_->gotoAndStop(1);
    marked_ = index >= 0 && index < int(buttons_.size()) ? buttons_[size_t(index)] : nullptr;
    if (marked_) marked_->gotoAndStop(2);
    rt::Event change(rt::Event::CHANGE);
    dispatchEvent(change);
}

void CTabBar::layout() {
    size_t k = 0;
    for (const Tab& tab : buttons_) {
        // Only visible tabs advance k: with the second of three hidden, the third takes
        // positions_[1].
        if (!tab->visible() || k >= positions_.size()) continue;
        tab->setPosition(positions_[k].x, positions_[k].y);
        ++k;
    }
}
