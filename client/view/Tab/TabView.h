#pragma once
// Tabs paired with views: each record holds a two-frame tab clip (frame 1
// normal, frame 2 selected) and the view it shows. Only the chosen record's
// view is visible and its tab marked; every change of the choice sends a
// plain "change" (not bubbling).
#include <memory>
#include <vector>

#include "rt/core/EventDispatcher.h"
#include "rt/display/Geometry.h"
#include "rt/display/MovieClip.h"

struct TabViewRecord {
    std::shared_ptr<rt::MovieClip> tab;
    std::shared_ptr<rt::DisplayObject> view;
    bool operator==(const TabViewRecord&) const = default;
};

class TabView : public rt::EventDispatcher {
public:
    TabView();
    ~TabView() override;

    const std::vector<TabViewRecord>& dataProvider() const { return records_; }
    // An empty list, or the records already held, change nothing. Other
    // records are stored, their tab positions remembered and their taps
    // heard, and the first record is chosen ("change").
    void setDataProvider(const std::vector<TabViewRecord>& records);

    // -1 until records are given.
    int selectedIndex() const { return selectedIndex_; }
    // A new position inside the records hides every view and un-marks
    // every tab, then marks its tab, shows its view and sends "change".
    // Positions outside the records change nothing.
    void setSelectedIndex(int index);

    // The chosen record's view, or null.
    const std::shared_ptr<rt::DisplayObject>& selectedItem() const { return selectedItem_; }
    // Chooses the record that holds the view; a view of no record changes
    // nothing.
    void setSelectedItem(const std::shared_ptr<rt::DisplayObject>& view);

    // The visible tabs take the remembered positions in order.
    void layout();

private:
    std::vector<TabViewRecord> records_;
    std::vector<rt::Point> positions_;
    std::shared_ptr<rt::DisplayObject> selectedItem_;
    int selectedIndex_ = -1;
    rt::ListenerScope taps_;
};
