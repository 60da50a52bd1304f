#pragma once
// A small menu of actions: a vertical stack of text cells on a stretched
// background, each cell carrying a value. A tap on a cell sends the link
// event "link" (a TextEvent, not bubbling) whose text is the cell's value.
//
// The cells are instances of an editor-drawn class with a text field
// "label"; the background class is stretched behind them (an invisible
// 1 x 1 rectangle without one). Cells stand `border` inside the background
// and `gap` apart; every label takes the width of the widest. Pointer-over
// events that start inside the list do not travel on to its parents.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rt/display/Sprite.h"
#include "rt/skin/SkinLibrary.h"

// One entry: a text is the label and the value at once; a record may carry
// a value of its own.
struct ComboEntry {
    ComboEntry(std::string text) : label(std::move(text)) {}  // NOLINT: a text is an entry
    ComboEntry(const char* text) : label(text) {}             // NOLINT
    ComboEntry(std::string label, std::string data) : label(std::move(label)), data(std::move(data)) {}
    std::string label;
    std::optional<std::string> data;
    const std::string& value() const { return data ? *data : label; }
    bool operator==(const ComboEntry&) const = default;
};

class ComboList : public rt::Sprite {
public:
    ComboList(rt::SkinClass cellClass, rt::SkinClass backgroundClass = {}, int gap = 2, int border = 10);
    ~ComboList() override;

    // Draws the entries anew; without entries only the background remains
    // and data() is none.
    void setData(const std::vector<ComboEntry>& entries);
    const std::optional<std::vector<ComboEntry>>& data() const { return entries_; }

    // The label format: a colour of exactly 7 characters ("#2fba18";
    // others are ignored), underline and bold. Draws the entries again.
    void labelFormate(const std::string& colour = "", bool underline = false, bool bold = false);

    // Takes every cell and the background away.
    void removeAll();
    // The cell with that index, or null.
    std::shared_ptr<rt::DisplayObject> getItemAt(int index) const;
    // The first cell whose value equals it, or null.
    std::shared_ptr<rt::DisplayObject> getItemByData(const std::string& value) const;

    int gap() const { return gap_; }
    int border() const { return border_; }
    std::shared_ptr<rt::DisplayObject> background() const { return background_; }

private:
    struct Cell {
        std::shared_ptr<rt::DisplayObject> view;
        int index;
        std::string data;
    };
    std::string markup(const ComboEntry& entry) const;
    void draw();

    rt::SkinClass cellClass_;
    rt::SkinClass backgroundClass_;
    int gap_;
    int border_;
    std::string colour_;
    bool underline_ = false;
    bool bold_ = false;
    std::optional<std::vector<ComboEntry>> entries_;
    std::vector<Cell> cells_;
    std::shared_ptr<rt::DisplayObject> background_;
};
