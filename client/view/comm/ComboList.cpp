/*
 * Builds a column of cells from stored entries and sends the tapped cell's value as a link event.
 * setData and labelFormate both store their input and then call draw, which throws the old
 * children away and builds everything anew. Nothing is drawn before the first of these calls.
 */
#include "view/comm/ComboList.h"

#include <algorithm>

#include "rt/core/Trace.h"
#include "rt/display/Shape.h"
#include "rt/text/TextField.h"
#include "tool/StringTool.h"

ComboList::ComboList(rt::SkinClass cellClass, rt::SkinClass backgroundClass, int gap, int border)
    : cellClass_(std::move(cellClass)), backgroundClass_(std::move(backgroundClass)), gap_(gap), border_(border) {
    if (!cellClass_) rt::trace("ComboList: no cell class; the list shows no entries");
    addEventListener(rt::MouseEvent::MOUSE_OVER, [](rt::Event& e) { e.stopPropagation(); });
}

ComboList::~ComboList() = default;

void ComboList::setData(const std::vector<ComboEntry>& entries) {
    entries_ = entries;
    if (entries.empty()) entries_.reset();
    draw();
}

void ComboList::labelFormate(const std::string& colour, bool underline, bool bold) {
    colour_ = colour;
    underline_ = underline;
    bold_ = bold;
    draw();
}

// The entries stay stored, so a later labelFormate brings the cells back.
void ComboList::removeAll() {
    removeChildren();
    cells_.clear();
    background_ = nullptr;
}

// Wraps from the inside out: link, underline, bold, colour. The label goes in unescaped and may
// carry markup of its own.
std::string ComboList::markup(const ComboEntry& entry) const {
    // The value inside the link's quoted address is data, never markup.
    std::string html = "<a href='event:" + StringTool::escapeHtml(entry.value()) + "'>" + entry.label + "</a>";
    if (underline_) html = "<u>" + html + "</u>";
    if (bold_) html = "<b>" + html + "</b>";
    if (colour_.size() == 7) html = "<font color='" + colour_ + "'>" + html + "</font>";
    return html;
}

void ComboList::draw() {
    removeAll();
    if (backgroundClass_) background_ = backgroundClass_.create();
    // Without a background skin a fully transparent rectangle stands in, so background_ is never
    // null when it is stretched at the end. It is added before the cells and therefore lies behind
    // them.
    if (!background_) {
        auto dot = rt::make<rt::Shape>();
        dot->graphics().beginFill(0x000000, 0);
        dot->graphics().drawRect(0, 0, 1, 1);
        dot->graphics().endFill();
        background_ = dot;
    }
    addChild(background_);
    if (!entries_) return;

    // y is the top of the next cell. With border 10, gap 2 and two cells 20 high it runs 10, 32,
    // 54, and the background becomes 64 high, the gap after the last cell included.
    double y = border_;
    double widest = 0;
    std::vector<std::shared_ptr<rt::TextField>> labels;
    for (size_t i = 0; i < entries_->size(); ++i) {
        const ComboEntry& entry = (*entries_)[i];
        auto view = cellClass_ ? cellClass_.create() : nullptr;
        // A cell that cannot be made ends the list here; with no cells at all the background
        // shrinks to twice the border each way.
        if (!view) break;
        auto* box = dynamic_cast<rt::DisplayObjectContainer*>(view.get());
        auto label = box ? std::dynamic_pointer_cast<rt::TextField>(box->getChildByName("label")) : nullptr;
        if (label) {
            label->setHtmlText(markup(entry));
            // The tap has to land on the cell, whose listener below sends the value, and not on
            // the link in the text.
            label->setMouseEnabled(false);
            if (label->boxWidth() < label->textWidth() + 4) label->setWidth(label->textWidth() + 4);
            widest = std::max(widest, label->boxWidth());
            labels.push_back(label);
        }
        if (auto* button = dynamic_cast<rt::Sprite*>(view.get())) button->setButtonMode(true);
        view->setPosition(border_, y);
        y += view->height() + gap_;
        const int index = int(i);
        // The listener holds its own copy of the value, so it does not depend on entries_, which
        // setData replaces.
        const std::string value = entry.value();
        view->addEventListener(rt::MouseEvent::CLICK, [this, value](rt::Event&) {
            rt::TextEvent link(rt::TextEvent::LINK, value, false);
            dispatchEvent(link);
        });
        addChild(view);
        cells_.push_back({view, index, value});
    }
    // The widest label is known only after the whole loop, hence a second pass. Cell widths are
    // measured after it, since a wider label can widen its cell.
    for (const auto& label : labels) label->setWidth(widest);
    double cellWidth = 0;
    for (const Cell& c : cells_) cellWidth = std::max(cellWidth, c.view->width());
    background_->setWidth(cellWidth + 2.0 * border_);
    background_->setHeight(y + border_);
}

std::shared_ptr<rt::DisplayObject> ComboList::getItemAt(int index) const {
    for (const Cell& c : cells_)
        if (c.index == index) return c.view;
    return nullptr;
}

// When two entries share a value, the upper cell is returned.
std::shared_ptr<rt::DisplayObject> ComboList::getItemByData(const std::string& value) const {
    for (const Cell& c : cells_)
        if (c.data == value) return c.view;
    return nullptr;
}
