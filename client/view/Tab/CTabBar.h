#pragma once
// Tabs that the editor placed in a skin as "tab0", "tab1", ... (two-frame
// clips: frame 1 normal, frame 2 selected, an optional "label" field for an
// HTML title). The tabs are found when titles are given; a tap on one
// writes selectIndex with its position, and every change of selectIndex
// sends a plain "change" (not bubbling). Titles may be given again at any
// time; the choice survives and is announced again.
//
// CTabBar1 is the same control under a second name; screens use either.
#include <memory>
#include <string>
#include <vector>

#include "rt/core/EventDispatcher.h"
#include "rt/display/Geometry.h"
#include "rt/display/MovieClip.h"

class CTabBar : public rt::EventDispatcher {
public:
    using Tab = std::shared_ptr<rt::MovieClip>;

    explicit CTabBar(std::shared_ptr<rt::DisplayObjectContainer> skin);
    ~CTabBar() override;

    // Finds "tab" + i for each title position i (a title without its tab is
    // skipped), titles it, makes it choose itself on a tap and remembers its
    // position; then applies selectIndex again, as if nothing had been
    // chosen before, so its tab is marked and "change" is sent.
    void setLabels(const std::vector<std::string>& titles);

    int selectIndex() const { return selectIndex_; }
    // A new value un-marks the marked tab, marks the tab at that position
    // (none when it lies outside the tabs) and sends "change".
    void setSelectIndex(int index);

    // The visible tabs take the remembered positions in order, so hiding a
    // tab closes the gap.
    void layout();

    const std::vector<Tab>& buttons() const { return buttons_; }
    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }

private:
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::vector<Tab> buttons_;
    std::vector<rt::Point> positions_;
    Tab marked_;
    int selectIndex_ = 0;
    rt::ListenerScope taps_;
};

class CTabBar1 : public CTabBar {
public:
    using CTabBar::CTabBar;
};
