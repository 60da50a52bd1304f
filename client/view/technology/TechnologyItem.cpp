/*
 * Wraps a clip of the tab's skin in an item that shows one technology entry. Setting an entry
 * picks a state from its flags, and one routine turns that state into border frame, marks,
 * filters, input and tooltip. The clip receives the pointer events and the item raises them again
 * under its own names. Clip, border and name box may each be missing, and the work on a missing
 * one is skipped.
 */
#include "view/technology/TechnologyItem.h"

#include "VO/FieldVO.h"
#include "rt/core/Event.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/FilterEffect.h"
#include "tool/StringTool.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/BoardKit.h"
#include "xmlUtils/FieldXmlUtild.h"

namespace {

constexpr double kWidth = 96, kNameY = 100, kNameHeight = 22;

std::shared_ptr<rt::TextField> label(double x, double y, double w, uint32_t colour) {
    auto field = rt::make<rt::TextField>();
    field->setPosition(x, y);
    field->setWidth(w);
    field->setHeight(kNameHeight);
    // Where a text overlaps the clip, the pointer has to pass through to the clip, which carries
    // the listeners.
    field->setMouseEnabled(false);
    rt::TextFormat format;
    format.size = 13;
    format.color = colour;
    field->setDefaultTextFormat(format);
    return field;
}

void stopAt(const std::shared_ptr<rt::MovieClip>& clip, int frame) {
    if (clip) clip->gotoAndStop(frame);
}

}  // namespace

TechnologyItem::TechnologyItem(std::shared_ptr<rt::DisplayObject> skin) : skin_(std::move(skin)) {
    if (skin_) {
        // The item takes over the clip's place and the clip moves to the item's origin. A clip at
        // (50, 80) would otherwise show at (100, 160).
        setPosition(skin_->x(), skin_->y());
        skin_->setPosition(0, 0);
        stopAt(std::dynamic_pointer_cast<rt::MovieClip>(skin_), 1);
    }
    // The border's frame and marks lie over the clip.
    if (skin_) addChild(skin_);
    border_ = rt::getSkinClass(LIBRARY, BORDER_CLASS).createAs<rt::MovieClip>();
    if (border_) {
        border_->gotoAndStop(1);
        border_->setMouseEnabled(false);
        border_->setMouseChildren(false);
        addChild(border_);
    }
    nameBox_ = rt::getSkinClass(LIBRARY, NAME_BOX_CLASS).create();
    if (nameBox_) {
        nameBox_->setPosition(0, kNameY);
        if (auto* box = dynamic_cast<rt::InteractiveObject*>(nameBox_.get())) box->setMouseEnabled(false);
        addChild(nameBox_);
    }
    name_ = label(4, kNameY + 1, kWidth - 8, 0xfff0c0);
    level_ = label(4, kNameY + 1, kWidth - 8, 0x90ff90);
    rt::TextFormat right;
    right.size = 13;
    right.color = 0x90ff90;
    right.align = rt::TextAlign::Right;
    // Replaces the format set by label(), adding right alignment: name and level share one 88-unit
    // line, the name at its left and the level at its right.
    level_->setDefaultTextFormat(right);
    addChild(name_);
    addChild(level_);
    if (skin_) {
        auto raise = [this](const char* type) {
            return [this, type](rt::Event&) {
                rt::Event e(type, true);
                dispatchEvent(e);
            };
        };
        skin_->addEventListener(rt::MouseEvent::CLICK, raise(ITEM_CLICK));
        skin_->addEventListener(rt::MouseEvent::ROLL_OVER, raise(ITEM_OVER));
        skin_->addEventListener(rt::MouseEvent::ROLL_OUT, raise(ITEM_OUT));
    }
}

TechnologyItem::~TechnologyItem() = default;

std::shared_ptr<TechnologyItem> TechnologyItem::inPlace(const std::shared_ptr<rt::DisplayObject>& skin) {
    auto* parent = skin ? skin->parent() : nullptr;
    // The depth is read before the item is made, because the constructor takes the clip out of
    // this parent. A clip at index 3 leaves that slot free and the item goes in at 3.
    const int depth = parent ? parent->getChildIndex(skin.get()) : -1;
    auto item = rt::make<TechnologyItem>(skin);
    if (parent) parent->addChildAt(item, depth);
    return item;
}

std::shared_ptr<rt::DisplayObject> TechnologyItem::redMark() const {
    return border_ ? border_->getChildByName("red_mc") : nullptr;
}

std::shared_ptr<rt::MovieClip> TechnologyItem::greenMark() const {
    return border_ ? std::dynamic_pointer_cast<rt::MovieClip>(border_->getChildByName("green_mc")) : nullptr;
}

void TechnologyItem::setSelected(bool on) {
    selected_ = on;
    stopAt(std::dynamic_pointer_cast<rt::MovieClip>(skin_), on ? 2 : 1);
}

void TechnologyItem::rewindMark() { stopAt(greenMark(), 1); }

void TechnologyItem::removeTip() {
    // The locked state registers its tip on the item and the others on the clip, so both are
    // cleared; otherwise the gate tip would outlast the unlocking.
    ToolTip::unregister(*this);
    if (skin_) ToolTip::unregister(*skin_);
}

void TechnologyItem::setData(TechnologyVOPtr entry) {
    data_ = std::move(entry);
    removeTip();
    if (!data_) return;
    name_->setText(data_->name);
    // Widened before the subtraction, so level 0 gives -1 and cannot wrap round; level 5 shows
    // "Lv.4".
    level_->setText("Lv." + std::to_string(int64_t(data_->level) - 1));
    // The order decides: an entry that is not open is locked even when isMax is set, and a full
    // one is never tested for money.
    if (!data_->isOpen) applyState(LOCKED);
    else if (data_->isMax) applyState(FULL);
    else applyState(data_->moneyIsEnough ? STUDIABLE : SHORT);
}

void TechnologyItem::applyState(int state) {
    state_ = state;
    // State values double as border frame numbers. The frame changes first, so that the marks are
    // looked up in the frame now shown.
    if (border_) border_->gotoAndStop(state);
    auto red = redMark();
    auto green = greenMark();
    if (red) red->setVisible(state == SHORT);
    if (green) {
        green->setVisible(state == STUDIABLE);
        if (state == STUDIABLE) green->play();
        else if (state == LOCKED) green->gotoAndStop(1);
        else green->stop();
    }
    // Locked greys the whole item, full only the clip, so border and texts keep their colours
    // then. The empty lists take off the filter of an earlier state.
    setFilters(state == LOCKED ? std::vector<std::shared_ptr<rt::BitmapFilter>>{FilterEffect::grayFilter()}
                               : std::vector<std::shared_ptr<rt::BitmapFilter>>{});
    if (skin_) {
        skin_->setFilters(state == FULL ? std::vector<std::shared_ptr<rt::BitmapFilter>>{FilterEffect::grayFilter()}
                                        : std::vector<std::shared_ptr<rt::BitmapFilter>>{});
        if (auto* clip = dynamic_cast<rt::InteractiveObject*>(skin_.get())) clip->setMouseEnabled(state != LOCKED);
        if (auto* box = dynamic_cast<rt::DisplayObjectContainer*>(skin_.get())) box->setMouseChildren(state != LOCKED);
    }
    // Has to come after setData has written the "Lv." text, which it replaces.
    if (state == FULL) level_->setText(ClientText::get(TEXT_FULL));
    if (state == LOCKED) {
        if (FieldVOPtr gate = FieldXmlUtild::createFieldById(uint32_t(data_->gateID))) {
            // The name is escaped before the colour markup goes round it, so that a "<" in it is
            // not read as a tag.
            const std::string name = StringTool::getColorStr(StringTool::escapeHtml(gate->name), GATE_COLOUR);
            ToolTip::register_(*this, boardkit::text(TEXT_GATE, name), false);
        }
    } else if (skin_) {
        ToolTip::register_(*skin_, StringTool::convertToHTML(data_->desc), false);
    }
}
