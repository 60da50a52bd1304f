/*
 * Draws the tier badges, task rows and expandable groups of the activity tab from skin parts
 * looked up by name. Data comes down through the setData methods: a group cell creates or drops
 * its task rows and hands each one its task. Taps travel the other way as events, one carrying the
 * tapped task and one telling listeners that a group's height has changed. Missing skin parts are
 * tolerated, since each is tested before use.
 */
#include "view/wonderfulActivity/ActiveAwardCells.h"

#include "rt/core/Trace.h"
#include "rt/skin/SkinPart.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "tool/bitmap/BitmapText.h"
#include "view/wonderfulActivity/ActivityText.h"

namespace {
// Never returns null: the empty sprite stands in for a missing skin, so the constructors can add
// it and listen on it without a test.
std::shared_ptr<rt::Sprite> skinOf(const char* library, const char* name, const char* who) {
    auto skin = std::dynamic_pointer_cast<rt::Sprite>(rt::createSkin(library, name));
    if (skin) return skin;
    rt::trace(who, ": no skin", name, "of", library);
    return rt::make<rt::Sprite>();
}

std::shared_ptr<rt::TextField> textOf(const rt::DisplayObjectContainer* skin, const char* name, const char* who) {
    return std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(skin, name, who));
}
}  // namespace

// ---- a tier badge

ActiveAwardComponent::ActiveAwardComponent(std::shared_ptr<rt::DisplayObject> skin,
                                           std::shared_ptr<rt::BitmapData> digits)
    : skin_(std::move(skin)) {
    auto* box = dynamic_cast<rt::DisplayObjectContainer*>(skin_.get());
    // With a skin that is no container, the marks and digits stay null, and setData skips them.
    if (!box) return;
    canAwardSp_ = rt::skinPart(box, "canAwardSp", "ActiveAwardComponent");
    hasAwardSp_ = rt::skinPart(box, "hasAwardSp", "ActiveAwardComponent");
    if (digits) {
        digits_ = rt::make<BitmapText>(std::move(digits), GLYPH, GLYPH, SPACING, ORDER);
        digits_->setName("digits");
        box->addChild(digits_);
    }
    // Mouse events then target the badge as a whole, not the marks or digits lying on it.
    if (auto* sprite = dynamic_cast<rt::Sprite*>(skin_.get())) sprite->setMouseChildren(false);
}

void ActiveAwardComponent::setData(ActiveAwardVoPtr tier) {
    tier_ = std::move(tier);
    // No tier is drawn as unreached, with empty digits.
    const int32_t state = tier_ ? tier_->state : ActiveAwardVo::UNREACHED;
    if (canAwardSp_) canAwardSp_->setVisible(state == ActiveAwardVo::CLAIMABLE);
    if (hasAwardSp_) hasAwardSp_->setVisible(state == ActiveAwardVo::CLAIMED);
    if (auto* sprite = dynamic_cast<rt::Sprite*>(skin_.get())) sprite->setButtonMode(state == ActiveAwardVo::CLAIMABLE);
    if (!digits_) return;
    digits_->setVisible(state == ActiveAwardVo::UNREACHED);
    digits_->setText(tier_ ? std::to_string(tier_->nActive) : "");
    // Centred on the badge's own box.
    const rt::Rect box = canAwardSp_ ? canAwardSp_->getBounds(skin_.get()) : rt::Rect{0, 0, 60, 60};
    // The negative spacing makes glyphs overlap: each advances 12 pixels and the last takes its
    // full 30. Three digits give 3 * 12 + 18 = 54, so in a box 60 wide they start 3 pixels from
    // its left edge.
    const double width = double(digits_->text().size()) * (GLYPH + SPACING) - SPACING;
    digits_->setPosition(box.x + (box.width - width) / 2, box.y + (box.height - GLYPH) / 2);
}

// ---- a task row

ActiveTaskChildCell::ActiveTaskChildCell() {
    skin_ = skinOf(LIBRARY, SKIN_CLASS, "ActiveTaskChildCell");
    addChild(skin_);
    setMouseChildren(false);
    if (auto selected = part("selectedSp")) selected->setVisible(false);
    listeners_.listen(*this, rt::MouseEvent::ROLL_OVER, [this](rt::Event&) {
        if (auto s = part("selectedSp")) s->setVisible(true);
    });
    listeners_.listen(*this, rt::MouseEvent::ROLL_OUT, [this](rt::Event&) {
        if (auto s = part("selectedSp")) s->setVisible(false);
    });
    listeners_.listen(*this, rt::MouseEvent::CLICK, [this](rt::Event&) { tap(); });
}

ActiveTaskChildCell::~ActiveTaskChildCell() = default;

std::shared_ptr<rt::DisplayObject> ActiveTaskChildCell::part(const char* name) const {
    return skin_ ? skin_->getChildByName(name) : nullptr;
}

void ActiveTaskChildCell::setData(ActiveTaskVoPtr task) {
    task_ = std::move(task);
    // A null task is stored but redraws nothing; tap() then ignores clicks.
    if (!task_) return;
    uint32_t colour = PROGRESS_COLOR;
    if (task_->state() == ActiveTaskVo::DONE) colour = DONE_COLOR;
    else if (task_->state() == ActiveTaskVo::NOT_STARTED) colour = NOT_STARTED_COLOR;
    auto write = [&](const char* name, const std::string& text) {
        // The text is escaped before the colour markup is wrapped around it, so a "<" in a task
        // name shows as a character and does not start a tag.
        if (auto field = std::dynamic_pointer_cast<rt::TextField>(part(name)))
            field->setHtmlText(activity_text::coloured(StringTool::escapeHtml(text), colour));
    };
    write("nameText", task_->name);
    write("stateText", std::to_string(task_->curCount()) + "/" + std::to_string(task_->maxCount));
    write("descText", task_->tip);
    // The degree earned so far is the award per completion times the count, 10 * 3 giving "30". It
    // is multiplied in 64 bits so that large values do not overflow.
    write("activeText", std::to_string(int64_t(task_->awardActive) * task_->curCount()));
    // Being closed takes precedence over being done: a closed task shows only the not-open text,
    // even when its count is full.
    const bool open = task_->isOpen, done = task_->state() == ActiveTaskVo::DONE;
    if (auto closed = std::dynamic_pointer_cast<rt::TextField>(part("noOpenText"))) {
        closed->setVisible(!open);
        closed->setHtmlText(ClientText::get(TEXT_NOT_OPEN));
    }
    if (auto complete = part("completeSp")) complete->setVisible(open && done);
    if (auto join = std::dynamic_pointer_cast<rt::TextField>(part("joinText"))) {
        join->setVisible(open && !done);
        join->setHtmlText("<u>" + ClientText::get(TEXT_JOIN) + "</u>");
    }
    setButtonMode(open && !done);
}

void ActiveTaskChildCell::tap() {
    // The same condition as the hand cursor set in setData, checked again because the click
    // listener stays active in every state.
    if (!task_ || !task_->isOpen || task_->state() == ActiveTaskVo::DONE) return;
    ActiveTaskTapEvent e(task_);
    dispatchEvent(e);
}

// ---- a group of the task list

ActiveTaskListCell::ActiveTaskListCell() {
    skin_ = skinOf(LIBRARY, SKIN_CLASS, "ActiveTaskListCell");
    addChild(skin_);
    nameText_ = textOf(skin_.get(), "nameText", "ActiveTaskListCell");
    openBtn_ = rt::skinPart(skin_.get(), "openBtn", "ActiveTaskListCell");
    closeBtn_ = rt::skinPart(skin_.get(), "closeBtn", "ActiveTaskListCell");
    skin_->setButtonMode(true);
    // Listens on the skin and not on the cell: the task rows are children of the cell beside the
    // skin, so a tap on a row does not bubble through here and collapse the group.
    listeners_.listen(*skin_, rt::MouseEvent::CLICK, [this](rt::Event&) { toggle(); });
}

ActiveTaskListCell::~ActiveTaskListCell() = default;

void ActiveTaskListCell::setData(const std::any& row) {
    row_ = row;
    // The cast yields null unless the row holds exactly an ActiveTaskGroupPtr; any other content
    // is drawn as an empty, collapsed group.
    const auto* group = std::any_cast<ActiveTaskGroupPtr>(&row_);
    group_ = group ? *group : nullptr;
    draw();
}

// Drawing without a group blanks the name and removes the task rows, so a pooled cell keeps no
// tasks alive.
void ActiveTaskListCell::recycle() {
    row_.reset();
    group_.reset();
    draw();
}

void ActiveTaskListCell::toggle() {
    if (!group_) return;
    // The flag lives in the shared group, not in the cell, so the expanded state survives when the
    // cell is recycled and the group is later shown by another one.
    group_->isOpen = !group_->isOpen;
    // The rows must be rebuilt before the event goes out, so that a listener measuring the cell
    // finds its new height.
    draw();
    rt::Event e(IListCell::MEASURE_CHILD, true);
    dispatchEvent(e);
}

void ActiveTaskListCell::draw() {
    // Any kind other than 1 is titled as the high group.
    if (nameText_) nameText_->setHtmlText(group_ ? ClientText::get(group_->bType == 1 ? TEXT_BASE : TEXT_HIGH) : "");
    const bool open = group_ && group_->isOpen;
    if (openBtn_) openBtn_->setVisible(!open);
    if (closeBtn_) closeBtn_->setVisible(open);
    // A collapsed group counts as having no rows, so its row views are removed rather than hidden
    // and add nothing to the cell's height.
    const size_t count = open ? group_->childs.size() : 0;
    // Row views are kept for reuse; surplus ones leave.
    while (rows_.size() > count) {
        // The view is taken off the display list while the vector still holds it, as the raw
        // pointer comes from that entry.
        removeChild(rows_.back().get());
        rows_.pop_back();
    }
    for (size_t i = 0; i < count; ++i) {
        // After the trimming above there are at most count views, so a new one is made only when
        // the index reaches the end of the list.
        if (i == rows_.size()) {
            rows_.push_back(rt::make<ActiveTaskChildCell>());
            addChild(rows_.back());
        }
        // The third row, for example, sits at 37 + 2 * 36 = 109.
        rows_[i]->setPosition(0, FIRST_ROW + double(i) * ROW_PITCH);
        rows_[i]->setData(group_->childs[i]);
    }
}
