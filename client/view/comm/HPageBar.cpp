/*
 * Holds a current page within 1 and max_ and mirrors both into the text. The buttons go through
 * setCurrentPage, so its range check is what stops them at the ends. The maximum has to be raised
 * first: on a new bar, asking for page 3 is ignored while max_ is still 1.
 */
#include "view/comm/HPageBar.h"

#include "rt/text/TextField.h"

HPageBar::HPageBar(std::shared_ptr<rt::DisplayObjectContainer> skin) : skin_(std::move(skin)) {
    if (skin_) {
        pageText_ = std::dynamic_pointer_cast<rt::TextField>(skin_->getChildByName("pageText"));
        if (pageText_) pageText_->setSelectable(false);
        auto onTap = [this](const char* name, auto action) {
            if (auto button = skin_->getChildByName(name))
                listeners_.listen(*button, rt::MouseEvent::CLICK, [this, action](rt::Event&) { action(*this); });
        };
        onTap("preButton", [](HPageBar& b) { b.setCurrentPage(b.current_ - 1); });
        onTap("nextButton", [](HPageBar& b) { b.setCurrentPage(b.current_ + 1); });
        onTap("minButton", [](HPageBar& b) { b.setCurrentPage(1); });
        onTap("maxButton", [](HPageBar& b) { b.setCurrentPage(b.max_); });
    }
    writeText();
}

HPageBar::~HPageBar() = default;

void HPageBar::setCurrentPage(int page) {
    if (page < 1 || page > max_ || page == current_) return;
    current_ = page;
    writeText();
    // Sent last, so listeners already find the new page and text.
    rt::Event change(rt::Event::CHANGE);
    dispatchEvent(change);
}

void HPageBar::setMaxPage(int pages) {
    if (pages < 1) return;
    max_ = pages;
    // On page 7, a new maximum of 3 moves to page 3.
    if (current_ > max_) {
        current_ = max_;
        writeText();
        rt::Event change(rt::Event::CHANGE);
        dispatchEvent(change);
        return;
    }
    writeText();
}

void HPageBar::writeText() {
    if (pageText_) pageText_->setText(std::to_string(current_) + "/" + std::to_string(max_));
}

void HPageBar::setVisible(bool v) {
    visible_ = v;
    if (skin_) skin_->setVisible(v);
}

void HPageBar::destroy() {
    // The skin stays held, and later page changes still send "change" but write no text.
    listeners_.clear();
    pageText_ = nullptr;
}
