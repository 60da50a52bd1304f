#pragma once
// A virtual vertical list over an editor-drawn skin: rows of data shown in
// recycled cells inside a clipped viewport, scrolled by a touch slide, the
// wheel or its scroll bar, with one selected row.
//
// Skin children: "boarder", the viewport (a container, required; its drawn
// size becomes the clip rectangle and its drawing and children go), and
// "scrollBar", a clip that becomes the list's VScrollBar (optional; without
// it the list shows its rows from the first and cannot scroll).
//
// Same-height mode (the default): every row has one height and only the
// rows in view get cells; the position counts rows. Otherwise every row gets
// a cell and the list scrolls by pixels. Cells out of view go into a pool
// and are reused before new ones are made; the list never destroys a cell.
//
// A slide moves the position by 0.4 units per pixel of finger movement
// (toward the start when the finger moves down), cut toward zero and held
// within the range. The position and the selected index outlive a change of
// rows; screens that want the top or no selection write them afterwards.
//
// Events: "select" when `selected` changes to another cell (taps included).
#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rt/core/EventDispatcher.h"
#include "rt/display/SlideTracker.h"
#include "rt/display/Sprite.h"
#include "view/comm/VScrollBar.h"
#include "view/layout/IListCell.h"

class VList : public rt::EventDispatcher {
public:
    // Makes one cell: a display object that implements IListCell.
    using CellClass = std::function<std::shared_ptr<rt::DisplayObject>()>;
    template <class Cell>
    static CellClass cellClass() {
        return [] { return rt::make<Cell>(); };
    }

    VList(std::shared_ptr<rt::DisplayObjectContainer> skin, CellClass cellClass, double gap = 0, bool sameHeight = true,
          std::optional<double> cellHeight = std::nullopt);
    ~VList() override;

    // A list skin drawn in code, for a board whose editor skin has none: a
    // sprite named `name` holding the invisible viewport "boarder" (width x
    // height) and at its right a "scrollBar" of a track that high and a
    // thumb `thumbHeight` high, `barWidth` wide (the list keeps the bar hidden).
    static std::shared_ptr<rt::Sprite> makeSkin(const std::string& name, double width, double height,
                                                double thumbHeight, double barWidth = 8);

    // The cells of kind Cell in the list group that `keep` accepts, from the top.
    template <class Cell, class Keep>
    std::vector<std::shared_ptr<Cell>> cellsFromTop(Keep keep) const {
        std::vector<std::shared_ptr<Cell>> out;
        if (!listGroup_) return out;
        for (int i = 0; i < listGroup_->numChildren(); ++i)
            if (auto cell = std::dynamic_pointer_cast<Cell>(listGroup_->getChildAt(i)); cell && keep(*cell))
                out.push_back(cell);
        std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->y() < b->y(); });
        return out;
    }

    const std::vector<std::any>& dataProvider() const { return rows_; }
    // Stores the rows (variable height: builds every cell), sets the scroll
    // data and shows the view. The position is cut to the new range without
    // an event.
    void setDataProvider(std::vector<std::any> rows);

    int selectedIndex() const { return selectedIndex_; }
    // The cell now showing that row becomes `selected`; none when no cell
    // shows it or the index lies outside the rows.
    void setSelectedIndex(int index);
    // The cell shown as selected, or null.
    const std::shared_ptr<rt::DisplayObject>& selected() const { return selected_; }
    // Moves the selected look; "select" when the cell differs.
    void setSelected(std::shared_ptr<rt::DisplayObject> cell);

    const std::shared_ptr<rt::Sprite>& listGroup() const { return listGroup_; }
    void setListGroup(std::shared_ptr<rt::Sprite> group);
    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    VScrollBar* scrollBar() const { return scrollBar_.get(); }
    // The clip rectangle of the viewport.
    rt::Rect viewport() const { return viewport_; }
    // The first row shown (0 without a scroll bar).
    int position() const;
    // Cells waiting in the pool.
    size_t pooled() const { return pool_.size(); }
    void setVisible(bool v);

    // Applies a slide of dy pixels (positive: the finger moved down), as the
    // slide tracker reports it.
    void slide(double dy);
    // Stops listening; forgets the scroll bar, the cell class, the pool and
    // the rows.
    void destroy();

private:
    using Cell = std::shared_ptr<rt::DisplayObject>;
    static IListCell* asCell(const Cell& c) { return dynamic_cast<IListCell*>(c.get()); }
    Cell takeCell();
    void pool(const Cell& cell);
    void recycleFrom(int childIndex);
    void setScrollData();
    void refresh();
    void layoutVisibleRows();
    void buildAllRows();
    void restack();
    void tap(rt::Event& e);
    double measureCellHeight();

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::Sprite> viewportBox_;
    std::shared_ptr<rt::Sprite> listGroup_;
    std::unique_ptr<VScrollBar> scrollBar_;
    std::unique_ptr<rt::SlideTracker> slider_;
    CellClass cellClass_;
    double gap_;
    bool sameHeight_;
    std::optional<double> givenCellHeight_;
    std::optional<double> cellHeight_;
    rt::Rect viewport_;
    std::vector<Cell> pool_;
    std::vector<std::any> rows_;
    int selectedIndex_ = -1;
    Cell selected_;
    rt::ListenerScope listeners_;
    rt::ListenerScope groupListeners_;
};
