#pragma once
// What a cell of the virtual list (VList) does. A cell is a display object
// made without arguments that builds its own skin; the list stacks cells by
// their display height. A cell whose height changes (a row that opens or
// closes its children) dispatches the bubbling event "measureChild"
// afterwards, and the list stacks its cells again.
#include <any>

class IListCell {
public:
    static constexpr const char* MEASURE_CHILD = "measureChild";

    virtual ~IListCell() = default;
    // The row value the cell shows; a cell shows the row it is given.
    virtual void setData(const std::any& row) = 0;
    virtual const std::any& data() const = 0;
    // Shows or removes the cell's selected look.
    virtual void setSelected(bool selected) = 0;
    virtual bool selected() const = 0;
    // The list takes the cell out of view and pools it: let go of what the
    // row held.
    virtual void recycle() = 0;
};
