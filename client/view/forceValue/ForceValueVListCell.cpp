/*
 * Shows a list row that can unfold into child cells. setData unpacks the row, then drawMarkers
 * chooses the buttons and marks and drawChildren fills the child box; a tap repeats those two
 * after changing the open state. That state lives in the row's value object, not in the cell, so
 * another cell given the same object shows the same state. A tap on a child, or on a row with no
 * open children, is sent on as a ForceValueTapEvent.
 */
#include "view/forceValue/ForceValueVListCell.h"

#include "rt/display/MovieClip.h"
#include "rt/skin/SkinPart.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/EffectUtils.h"
#include "tool/NestObjTool.h"
#include "tool/StringTool.h"
#include "view/ToolTip/ToolTip.h"

namespace {

// Falls back to an empty sprite, so the constructors have something to add and search; the parts
// are then checked for null where they are used.
std::shared_ptr<rt::Sprite> skinOf(const char* cls) {
    auto skin = std::dynamic_pointer_cast<rt::Sprite>(rt::createSkin(forcevaluecells::LIBRARY, cls));
    return skin ? skin : rt::make<rt::Sprite>();
}

void shown(const std::shared_ptr<rt::DisplayObject>& part, bool on) {
    if (part) part->setVisible(on);
}

void hint(rt::DisplayObject* area, bool on) {
    if (!area) return;
    if (on) ToolTip::register_(*area, ClientText::get(forcevaluecells::TEXT_HINT));
    else ToolTip::unregister(*area);
}
void hint(const std::shared_ptr<rt::DisplayObject>& area, bool on) { hint(area.get(), on); }

void flicker(const std::shared_ptr<rt::DisplayObject>& view, bool on) {
    if (!view) return;
    if (on) EffectUtils::startFlicker(view);
    else EffectUtils::stopFlicker(view);
}

void bold(const std::shared_ptr<rt::TextField>& field, const std::string& text) {
    if (field) field->setHtmlText("<b>" + StringTool::escapeHtml(text) + "</b>");
}

}  // namespace

ForceValueChildCell::ForceValueChildCell() {
    skin_ = skinOf(SKIN_CLASS);
    addChild(skin_);
    const rt::DisplayObjectContainer* s = skin_.get();
    levelUpBtn = rt::skinPart(s, "levelUpBtn", SKIN_CLASS);
    bgMc = std::dynamic_pointer_cast<rt::MovieClip>(rt::skinPart(s, "bgMc", SKIN_CLASS));
    nameText = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(s, "nameText", SKIN_CLASS));
    valueText = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(s, "valueText", SKIN_CLASS));
    // The listeners use bgMc unchecked, so they are added just when it exists. Frame 2 is the
    // highlight; leaving the stage resets it too, as a cell removed under the pointer may get no
    // roll-out.
    if (bgMc) {
        bgMc->gotoAndStop(1);
        listeners_.listen(*this, rt::MouseEvent::ROLL_OVER, [this](rt::Event&) { bgMc->gotoAndStop(2); });
        listeners_.listen(*this, rt::MouseEvent::ROLL_OUT, [this](rt::Event&) { bgMc->gotoAndStop(1); });
        listeners_.listen(*this, rt::Event::REMOVED_FROM_STAGE, [this](rt::Event&) { bgMc->gotoAndStop(1); });
    }
    for (const auto& f : {nameText, valueText})
        if (f) f->setMouseEnabled(false);
}

// Cells are filled again with other data, so the button, flicker and hint are set in both
// directions; a null object gives a blank cell with them off.
void ForceValueChildCell::setData(const ForceValueVOPtr& vo) {
    vo_ = vo;
    setName(vo ? "child" + std::to_string(vo->type) : "child");
    const bool up = vo && vo->hasOpBtn;
    if (nameText)
        nameText->setHtmlText(StringTool::getColorStr(StringTool::escapeHtml(vo ? vo->name : ""),
                                                      up ? forcevaluecells::RED : forcevaluecells::GREY));
    if (valueText) valueText->setText(vo ? std::to_string(vo->value) : "");
    shown(levelUpBtn, up);
    flicker(levelUpBtn, up);
    flicker_ = up;
    hint(this, up);
}

ForceValueVListCell::ForceValueVListCell() {
    skin_ = skinOf(SKIN_CLASS);
    addChild(skin_);
    const rt::DisplayObjectContainer* s = skin_.get();
    auto part = [&](const char* name) { return rt::skinPart(s, name, SKIN_CLASS); };
    hitSp = part("hitSp");
    levelUpBtn = part("levelUpBtn");
    openBtn = part("openBtn");
    closeBtn = part("closeBtn");
    showUpgrideSp = part("showUpgrideSp");
    openSp = std::dynamic_pointer_cast<rt::MovieClip>(part("openSp"));
    closeSp = std::dynamic_pointer_cast<rt::MovieClip>(part("closeSp"));
    nameText = std::dynamic_pointer_cast<rt::TextField>(part("nameText"));
    valueText = std::dynamic_pointer_cast<rt::TextField>(part("valueText"));
    for (const auto& f : {nameText, valueText})
        if (f) f->setMouseEnabled(false);
    // Built here but not added: whether the box has a parent is what tells an unfolded row from a
    // folded one.
    childBox_ = rt::make<rt::Sprite>();
    childBox_->setY(CHILD_TOP);
    setButtonMode(true);
    // One listener serves the whole row, clicks that bubble up from child cells included; tap
    // sorts them by target.
    listeners_.listen(*this, rt::MouseEvent::CLICK,
                      [this](rt::Event& e) { tap(dynamic_cast<rt::DisplayObject*>(e.target())); });
    listeners_.listen(*this, rt::Event::REMOVED_FROM_STAGE, [this](rt::Event&) {
        if (openSp) openSp->gotoAndStop(1);
        if (closeSp) closeSp->gotoAndStop(1);
    });
    expose("levelUpBtn", levelUpBtn);
    expose("hitSp", hitSp);
}

ForceValueVListCell::~ForceValueVListCell() {
    // The flicker was started through EffectUtils, so it is ended there as well before the buttons
    // go.
    if (levelUpBtn) EffectUtils::stopFlicker(levelUpBtn);
    for (const auto& child : childCells_)
        if (child && child->levelUpBtn) EffectUtils::stopFlicker(child->levelUpBtn);
}

bool ForceValueVListCell::childOpen(const ForceValueVOPtr& child) const {
    // Without a predicate, each child that is not null counts as open.
    return child && (!isOpen_ || isOpen_(*child));
}

bool ForceValueVListCell::hasOpenChildren() const {
    if (!vo_) return false;
    for (const auto& child : vo_->childs)
        if (childOpen(child)) return true;
    return false;
}

void ForceValueVListCell::setData(const std::any& row) {
    row_ = row;
    // The pointer form of any_cast gives null for an empty or different value, which clears the
    // row instead of throwing.
    const auto* r = std::any_cast<ForceValueRow>(&row_);
    vo_ = r ? r->vo : nullptr;
    isOpen_ = r ? r->isOpen : nullptr;
    setName(vo_ ? "row" + std::to_string(vo_->type) : "row");
    bold(nameText, vo_ ? vo_->name : "");
    bold(valueText, vo_ ? std::to_string(vo_->value) : "");
    drawMarkers();
    drawChildren();
}

void ForceValueVListCell::setFlicker(bool on) {
    flicker_ = on;
    flicker(levelUpBtn, on);
}

void ForceValueVListCell::drawMarkers() {
    // A row with open children shows fold buttons and ignores its own hasOpBtn; a row without them
    // shows its own upgrade mark. isOpen therefore has no effect on a row whose children are all
    // closed.
    const bool open = hasOpenChildren();
    const bool expanded = open && vo_ && vo_->isOpen;
    if (open) {
        shown(openSp, expanded);
        shown(closeBtn, expanded);
        shown(closeSp, !expanded);
        shown(openBtn, !expanded);
        shown(showUpgrideSp, false);
        bool childUp = false;
        for (const auto& child : vo_->childs) childUp = childUp || (child && child->hasOpBtn);
        // The mark on the row stands in for marks hidden inside it, so unfolding the row takes it
        // off.
        const bool mark = !expanded && childUp;
        shown(levelUpBtn, mark);
        setFlicker(mark);
        hint(hitSp, mark);
        return;
    }
    shown(openBtn, false);
    shown(closeBtn, false);
    shown(openSp, false);
    const bool up = vo_ && vo_->hasOpBtn;
    shown(levelUpBtn, up);
    shown(showUpgrideSp, up);
    shown(closeSp, !up);
    setFlicker(up);
    hint(hitSp, up);
}

void ForceValueVListCell::drawChildren() {
    const bool expanded = vo_ && vo_->isOpen && hasOpenChildren();
    if (!expanded) {
        if (childBox_->parent()) removeChild(childBox_.get());
        return;
    }
    size_t used = 0;
    // With a gap of 4 and cells 20 high, the children stand at y 4, 28 and 52. Closed children are
    // skipped and leave no hole.
    double y = CHILD_GAP;
    for (const auto& child : vo_->childs) {
        if (!childOpen(child)) continue;
        if (used == childCells_.size()) {
            childCells_.push_back(rt::make<ForceValueChildCell>());
            childBox_->addChild(childCells_.back());
        }
        auto& cell = childCells_[used++];
        cell->setData(child);
        cell->setY(y);
        y += cell->height() + CHILD_GAP;
    }
    // Going from five open children to three leaves used at 3 and drops the last two cells. Their
    // flicker is stopped first, while the cell is still at hand.
    while (childCells_.size() > used) {
        auto surplus = childCells_.back();
        if (surplus->levelUpBtn) EffectUtils::stopFlicker(surplus->levelUpBtn);
        childBox_->removeChild(surplus.get());
        childCells_.pop_back();
    }
    if (!childBox_->parent()) addChild(childBox_);
}

bool ForceValueVListCell::childrenShown() const { return childBox_->parent() == this; }

std::vector<std::shared_ptr<ForceValueChildCell>> ForceValueVListCell::shownChildren() const {
    // A folded row keeps its child cells for the next unfolding, so the list alone does not tell
    // what is on screen.
    return childrenShown() ? childCells_ : std::vector<std::shared_ptr<ForceValueChildCell>>{};
}

void ForceValueVListCell::tap(rt::DisplayObject* on) {
    if (!vo_) return;
    if (hasOpenChildren()) {
        if (vo_->isOpen) {
            // In an unfolded row a tap on a child jumps to that child and leaves the row open; a
            // tap anywhere else folds it.
            if (auto* child = NestObjTool::getClassInstance<ForceValueChildCell>(on); child && child->vo()) {
                ForceValueTapEvent jump(child->vo()->type);
                dispatchEvent(jump);
                return;
            }
            vo_->isOpen = false;
        } else {
            vo_->isOpen = true;
        }
        drawMarkers();
        drawChildren();
        // Sent after the redraw, so a listener that measures the row finds its new height.
        rt::Event measure(IListCell::MEASURE_CHILD, true, false);
        dispatchEvent(measure);
        return;
    }
    ForceValueTapEvent jump(vo_->type);
    dispatchEvent(jump);
}
