/*
 * Keeps one record chosen at a time: a tap or a setter call ends in setSelectedIndex, which resets
 * every tab and view before it marks the chosen pair and sends the change. setDataProvider must
 * come first, since it fills the records, the remembered positions and the tap listeners the other
 * methods work on.
 */
#include "view/Tab/TabView.h"

TabView::TabView() = default;
TabView::~TabView() = default;

void TabView::setDataProvider(const std::vector<TabViewRecord>& records) {
    if (records.empty() || records == records_) return;
    records_ = records;
    positions_.clear();
    taps_.clear();
    for (size_t i = 0; i < records_.size(); ++i) {
        const auto& tab = records_[i].tab;
        positions_.push_back(tab ? rt::Point{tab->x(), tab->y()} : rt::Point{});
        if (!tab) continue;
        rt::MovieClip* clip = tab.get();
        // The record is looked up by its clip when the tap comes, so the listener holds no
        // position.
        taps_.listen(*tab, rt::MouseEvent::CLICK, [this, clip](rt::Event&) {
            for (size_t k = 0; k < records_.size(); ++k)
                if (records_[k].tab.get() == clip) return setSelectedIndex(int(k));
        });
    }
    // New records start from no choice, so their first tab is marked even
    // when the position does not change.
    selectedIndex_ = -1;
    selectedItem_ = nullptr;
    setSelectedIndex(0);
}

void TabView::setSelectedIndex(int index) {
    if (index == selectedIndex_ || index < 0 || index >= int(records_.size())) return;
    selectedIndex_ = index;
    selectedItem_ = records_[size_t(index)].view;
    // Resetting all records before showing the chosen one keeps a view visible when several
    // records share it.
    for (const TabViewRecord& r : records_) {
        if (r.view) r.view->setVisible(false);
        if (r.tab) r.tab->gotoAndStop(1);
    }
    const TabViewRecord& chosen = records_[size_t(index)];
    if (chosen.tab) chosen.tab->gotoAndStop(2);
    if (chosen.view) chosen.view->setVisible(true);
    rt::Event change(rt::Event::CHANGE);
    dispatchEvent(change);
}

void TabView::setSelectedItem(const std::shared_ptr<rt::DisplayObject>& view) {
    if (view == selectedItem_) return;
    for (size_t k = 0; k < records_.size(); ++k)
        if (records_[k].view == view) return setSelectedIndex(int(k));
}

// With tabs remembered at x 0, 100 and 200 and the middle one hidden, the third moves to 100.
void TabView::layout() {
    size_t k = 0;
    for (const TabViewRecord& r : records_) {
        if (!r.tab || !r.tab->visible() || k >= positions_.size()) continue;
        r.tab->setPosition(positions_[k].x, positions_[k].y);
        ++k;
    }
}
