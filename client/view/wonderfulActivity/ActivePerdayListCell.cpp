/*
 * Fills one schedule row and reports taps on its link. setData keeps the row, takes the entry out
 * of it into active_ and writes the texts. setData and setSelected both end in showBackground,
 * which works out the background from active_ and selected_. A tap runs from the text field's link
 * event through join and leaves the cell as an event carrying the entry.
 */
#include "view/wonderfulActivity/ActivePerdayListCell.h"

#include "rt/core/Trace.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinPart.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "view/wonderfulActivity/ActivityText.h"

namespace {
constexpr int32_t FIRST_UNCOUNTED = 9, LAST_UNCOUNTED = 11;
constexpr const char* JOIN_LINK = "join";
}  // namespace

ActivePerdayListCell::ActivePerdayListCell() {
    // An empty sprite stands in for a failed skin, so skin_ is never null below. A part of another
    // type leaves its pointer null, which is why each use is checked.
    skin_ = std::dynamic_pointer_cast<rt::Sprite>(rt::createSkin(LIBRARY, SKIN_CLASS));
    if (!skin_) {
        rt::trace("ActivePerdayListCell: no skin", SKIN_CLASS, "of", LIBRARY);
        skin_ = rt::make<rt::Sprite>();
    }
    addChild(skin_);
    const rt::DisplayObjectContainer* s = skin_.get();
    auto field = [&](const char* name) {
        return std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(s, name, SKIN_CLASS));
    };
    nameText_ = field("nameText");
    timeText_ = field("timeText");
    countText_ = field("countText");
    joinText_ = field("joinText");
    bgMc1_ = std::dynamic_pointer_cast<rt::MovieClip>(rt::skinPart(s, "bgMc1", SKIN_CLASS));
    bgMc2_ = std::dynamic_pointer_cast<rt::MovieClip>(rt::skinPart(s, "bgMc2", SKIN_CLASS));
    if (joinText_)
        listeners_.listen(*joinText_, rt::TextEvent::LINK, [this](rt::Event& e) {
            if (auto* link = e.as<rt::TextEvent>(); link && link->text == JOIN_LINK) join();
        });
    setVisible(false);
}

ActivePerdayListCell::~ActivePerdayListCell() = default;

// The type is tested first: type 10 gives "N/A" whatever its counts, while type 8 with 2 of 5
// gives "2/5".
std::string ActivePerdayListCell::countText(const ActivePerdayVo& active) {
    if (active.type >= FIRST_UNCOUNTED && active.type <= LAST_UNCOUNTED) return NO_COUNT;
    return std::to_string(active.currentCount) + "/" + std::to_string(active.maxCount);
}

void ActivePerdayListCell::setData(const std::any& row) {
    row_ = row;
    // The pointer form of any_cast yields null for an empty or foreign value instead of throwing,
    // so such a row hides the cell.
    const auto* held = std::any_cast<ActivePerdayVoPtr>(&row_);
    active_ = held ? *held : nullptr;
    setVisible(active_ != nullptr);
    if (!active_) return;
    const bool open = active_->joinable();
    auto look = [&](const std::string& text) { return open ? text : activity_text::coloured(text, GREY); };
    if (nameText_) nameText_->setHtmlText("<b>" + look(active_->name) + "</b>");
    if (timeText_) timeText_->setHtmlText(look(active_->time));
    if (countText_) countText_->setHtmlText(look(countText(*active_)));
    if (joinText_)
        joinText_->setHtmlText(
            open ? "<a href='event:" + std::string(JOIN_LINK) + "'><u>" + ClientText::get(TEXT_JOIN) + "</u></a>" : "");
    showBackground();
}

void ActivePerdayListCell::setSelected(bool selected) {
    selected_ = selected;
    showBackground();
}

void ActivePerdayListCell::showBackground() {
    // uiIndex 4 shows bgMc1 and 5 shows bgMc2; a cell without an entry counts as even.
    const bool even = !active_ || active_->uiIndex % 2 == 0;
    const int frame = selected_ ? 2 : 1;
    for (auto* bg : {&bgMc1_, &bgMc2_})
        if (*bg) (*bg)->gotoAndStop(frame);
    if (bgMc1_) bgMc1_->setVisible(even);
    if (bgMc2_) bgMc2_->setVisible(!even);
}

void ActivePerdayListCell::join() {
    // Asked again here because join is public and the entry may have changed since the link was
    // drawn.
    if (!active_ || !active_->joinable()) return;
    ActivePerdayJoinEvent event(active_);
    dispatchEvent(event);
}

// The old texts and background frame stay in the hidden skin; the next setData with an entry
// redraws them.
void ActivePerdayListCell::recycle() {
    row_.reset();
    active_.reset();
    selected_ = false;
    setVisible(false);
}
