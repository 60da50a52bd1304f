#pragma once
// The rows of the combat power board.
//
// ForceValueVListCell, one category: the skin "ForceValueListCell" of
// "forceValueSwf" with "hitSp" (carries the hint), "levelUpBtn" (improve
// marker), "openBtn" / "closeBtn" (expand and collapse markers), "openSp" /
// "closeSp" (expanded and collapsed clips), "showUpgrideSp" (improvable
// marker of a row without child rows), "nameText" and "valueText". Its
// child rows sit in a container 36 below the row's top, each 5 below the
// one before; they are reused in display order. The data is a
// ForceValueRow. A tap expands or collapses a row with open children (and
// raises "measureChild"), and otherwise, or on a child row of an expanded
// row, raises a ForceValueTapEvent with the category's type.
//
// ForceValueChildCell, one child category: the skin "ForceValueChildCell"
// with "levelUpBtn", "bgMc" (frame 2 while the pointer is over the row),
// "nameText" (red when improvable, light grey otherwise) and "valueText".
// Improvable rows flicker their marker and carry the hint (client text
// 4951) on tap.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "VO/forceValue/ForceValueVO.h"
#include "rt/core/Event.h"
#include "rt/core/EventDispatcher.h"
#include "rt/display/Sprite.h"
#include "view/layout/IListCell.h"

namespace rt {
class MovieClip;
class TextField;
}  // namespace rt

// What a row shows: the category and the feature-open test of a category
// (the store's, cached on the record).
struct ForceValueRow {
    ForceValueVOPtr vo;
    std::function<bool(ForceValueVO&)> isOpen;
};

// Raised (bubbling) by a row when a tap asks for the board of a category.
class ForceValueTapEvent : public rt::EventOf<ForceValueTapEvent> {
public:
    static constexpr const char* TAP = "forceValueTap";
    explicit ForceValueTapEvent(int32_t type) : EventOf(TAP, true, false), type(type) {}
    int32_t type;
};

namespace forcevaluecells {
inline constexpr const char* LIBRARY = "forceValueSwf";
inline constexpr uint32_t TEXT_HINT = 4951;
inline constexpr uint32_t RED = 0xff0000, GREY = 0xdcdcdc;
}  // namespace forcevaluecells

class ForceValueChildCell : public rt::Sprite {
public:
    static constexpr const char* SKIN_CLASS = "ForceValueChildCell";
    ForceValueChildCell();
    void setData(const ForceValueVOPtr& vo);
    const ForceValueVOPtr& vo() const { return vo_; }
    std::shared_ptr<rt::DisplayObject> levelUpBtn;
    std::shared_ptr<rt::MovieClip> bgMc;
    std::shared_ptr<rt::TextField> nameText, valueText;
    bool flickers() const { return flicker_; }

private:
    std::shared_ptr<rt::Sprite> skin_;
    ForceValueVOPtr vo_;
    bool flicker_ = false;
    rt::ListenerScope listeners_;
};

class ForceValueVListCell : public rt::Sprite, public IListCell {
public:
    static constexpr const char* SKIN_CLASS = "ForceValueListCell";
    static constexpr double CHILD_TOP = 36, CHILD_GAP = 5;

    ForceValueVListCell();
    ~ForceValueVListCell() override;

    void setData(const std::any& row) override;
    const std::any& data() const override { return row_; }
    void setSelected(bool) override {}
    bool selected() const override { return false; }
    void recycle() override {}

    // A tap on the row; `on` is the object tapped (a child row's part, or
    // any part of the row).
    void tap(rt::DisplayObject* on);

    const ForceValueVOPtr& vo() const { return vo_; }
    // At least one child passes the feature-open test.
    bool hasOpenChildren() const;
    // The child rows on show, in order (none while collapsed).
    std::vector<std::shared_ptr<ForceValueChildCell>> shownChildren() const;
    bool childrenShown() const;
    bool flickers() const { return flicker_; }

    std::shared_ptr<rt::DisplayObject> hitSp, levelUpBtn, openBtn, closeBtn, showUpgrideSp;
    std::shared_ptr<rt::MovieClip> openSp, closeSp;
    std::shared_ptr<rt::TextField> nameText, valueText;

private:
    void drawMarkers();
    void drawChildren();
    void setFlicker(bool on);
    bool childOpen(const ForceValueVOPtr& child) const;

    std::shared_ptr<rt::Sprite> skin_;
    std::shared_ptr<rt::Sprite> childBox_;
    std::vector<std::shared_ptr<ForceValueChildCell>> childCells_;
    std::any row_;
    ForceValueVOPtr vo_;
    std::function<bool(ForceValueVO&)> isOpen_;
    bool flicker_ = false;
    rt::ListenerScope listeners_;
};
