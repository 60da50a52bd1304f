/*
 * Wraps a node skin in a sprite that takes over its place, adds its own labels, border and split
 * picture, and turns mouse events on the skin into events of the item. A new record passes through
 * setData, which settles tooltip, marks, greying and input together. Opening and closing swap the
 * whole picture with its sliding halves, and opened_ tells a finished slide whether its result is
 * still wanted. Skin parts may be absent, so each use checks for null.
 */
#include "view/potential/PotentialItem.h"

#include "rt/core/Event.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/FilterEffect.h"
#include "tool/StringTool.h"
#include "view/ToolTip/ToolTip.h"
#include "view/potential/PotentialBitmapSplitEffect.h"

namespace {

constexpr double kWidth = 96, kNameY = 100, kNameX = 0, kNameHeight = 22;

// The label spans x 2 to 94 of the 96 wide node, which keeps the centred text in the middle. The
// format is set as the default because the text arrives later. Input is off so that the label does
// not catch clicks.
std::shared_ptr<rt::TextField> label(double y, uint32_t colour, double size) {
    auto field = rt::make<rt::TextField>();
    field->setPosition(kNameX + 2, y);
    field->setWidth(kWidth - 4);
    field->setHeight(kNameHeight);
    field->setMouseEnabled(false);
    rt::TextFormat format;
    format.size = size;
    format.color = colour;
    format.align = rt::TextAlign::Center;
    field->setDefaultTextFormat(format);
    return field;
}

// A null part fails both casts and is left alone, so callers need no check. The two switches are
// separate because a container can block itself and still let its children take the mouse.
void setInput(const std::shared_ptr<rt::DisplayObject>& part, bool on) {
    if (auto* clip = dynamic_cast<rt::InteractiveObject*>(part.get())) clip->setMouseEnabled(on);
    if (auto* box = dynamic_cast<rt::DisplayObjectContainer*>(part.get())) box->setMouseChildren(on);
}

// The empty list matters as much as the grey one: setting it removes the filters set before.
std::vector<std::shared_ptr<rt::BitmapFilter>> grey(bool on) {
    return on ? std::vector<std::shared_ptr<rt::BitmapFilter>>{FilterEffect::grayFilter()}
              : std::vector<std::shared_ptr<rt::BitmapFilter>>{};
}

}  // namespace

PotentialItem::PotentialItem(std::shared_ptr<rt::DisplayObject> skin) : skin_(std::move(skin)) {
    auto* box = dynamic_cast<rt::DisplayObjectContainer*>(skin_.get());
    if (skin_) {
        // The item takes the skin's position and the skin goes to 0, 0 inside it. Otherwise the
        // offset would count twice: a skin at 120 would appear at 240.
        setPosition(skin_->x(), skin_->y());
        skin_->setPosition(0, 0);
        addChild(skin_);
    }
    if (box) {
        picture_ = std::dynamic_pointer_cast<rt::MovieClip>(box->getChildByName("item_mc"));
        lunch_ = box->getChildByName("lunch_mc");
    }
    if (picture_) {
        picture_->gotoAndStop(1);
        picture_->setMouseEnabled(true);
        // The picture is set to frame 1 before this, so the halves are cut from the plain frame
        // and not from the pressed one.
        split_ = rt::make<PotentialBitmapSplitEffect>(*picture_);
        const rt::Rect bounds = picture_->getBounds(picture_.get());
        // The halves start at the corner of the picture's bounds, which need not be its origin. A
        // picture at x 10 whose bounds begin at -5 puts them at x 5.
        split_->setPosition(picture_->x() + bounds.x, picture_->y() + bounds.y);
        split_->setVisible(false);
        split_->setMouseEnabled(false);
        split_->setMouseChildren(false);
        // One place above the picture, so whatever lay over the picture in the skin also lies over
        // the halves.
        box->addChildAt(split_, box->getChildIndex(picture_.get()) + 1);
        if (auto mask = box->getChildByName("mask_mc")) split_->setMask(mask);
    }
    nameBox_ = rt::getSkinClass(LIBRARY, NAME_BOX_CLASS).create();
    if (nameBox_) {
        nameBox_->setPosition(kNameX, kNameY);
        setInput(nameBox_, false);
        addChild(nameBox_);
    }
    name_ = label(kNameY + 2, 0xfff0c0, 13);
    addChild(name_);
    cap_ = label(kNameY - 26, RED, 15);
    cap_->setText(ClientText::get(TEXT_FULL));
    cap_->setFilters({FilterEffect::blackGlowFilter1()});
    cap_->setVisible(false);
    addChild(cap_);
    // The border is added last and lies on top of the item, so its input is turned off to let the
    // mouse reach the picture and the button below.
    border_ = rt::getSkinClass(LIBRARY, BORDER_CLASS).createAs<rt::MovieClip>();
    if (border_) {
        border_->gotoAndStop(BORDER_PLAIN);
        setInput(border_, false);
        addChild(border_);
    }
    // Builds a listener that sends a fresh event from the item itself, so receivers see the item
    // as the source and not a clip inside its skin.
    auto raise = [this](const char* type) {
        return [this, type](rt::Event&) {
            rt::Event e(type, true);
            dispatchEvent(e);
        };
    };
    if (picture_) {
        picture_->addEventListener(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event&) {
            // Tested at the time of the press, so the latest record decides. The click and
            // roll-over events have no such test.
            if (!affordable()) return;
            rt::Event e(ITEM_DOWN, true);
            dispatchEvent(e);
        });
        picture_->addEventListener(rt::MouseEvent::MOUSE_UP, [this](rt::Event&) { picture_->gotoAndStop(1); });
        picture_->addEventListener(rt::MouseEvent::CLICK, raise(ITEM_CLICK));
        picture_->addEventListener(rt::MouseEvent::ROLL_OVER, raise(ITEM_OVER));
    }
    if (lunch_) lunch_->addEventListener(rt::MouseEvent::CLICK, raise(LUNCH_CLICK));
}

PotentialItem::~PotentialItem() = default;

// Parent and depth are read before the item is made, because the constructor moves the skin into
// the item and so out of its old parent. A skin at depth 3 leaves that place and the item is
// inserted there. Without a skin or a parent the item is returned unattached.
std::shared_ptr<PotentialItem> PotentialItem::inPlace(const std::shared_ptr<rt::DisplayObject>& skin) {
    auto* parent = skin ? skin->parent() : nullptr;
    const int depth = parent ? parent->getChildIndex(skin.get()) : -1;
    auto item = rt::make<PotentialItem>(skin);
    if (parent) parent->addChildAt(item, depth);
    return item;
}

std::shared_ptr<rt::DisplayObject> PotentialItem::redMark() const {
    return border_ ? border_->getChildByName("red_mc") : nullptr;
}

std::shared_ptr<rt::MovieClip> PotentialItem::greenMark() const {
    return border_ ? std::dynamic_pointer_cast<rt::MovieClip>(border_->getChildByName("green_mc")) : nullptr;
}

void PotentialItem::setSkinEnabled(bool on) {
    if (skin_) skin_->setFilters(grey(!on));
    setInput(picture_, on);
    setInput(lunch_, on);
}

// The old tooltip goes first, so an empty record or an empty description leaves none behind. An
// empty record changes nothing else on show. The cap is tested before the cost, so a node with
// value 10 of 10 shows as full even when it is affordable.
void PotentialItem::setData(PotentialTreeVoPtr record) {
    data_ = std::move(record);
    ToolTip::unregister(*this);
    if (!data_) return;
    name_->setText(data_->name);
    if (!data_->desc.empty()) ToolTip::register_(*this, StringTool::convertToHTML(data_->desc), false);
    auto red = redMark();
    auto green = greenMark();
    if (capped()) {
        if (red) red->setVisible(false);
        if (green) {
            green->setVisible(false);
            green->stop();
        }
        setSkinEnabled(false);
        reset();
        cap_->setVisible(true);
        return;
    }
    cap_->setVisible(false);
    // Lifts the grey and the input lock that setStudying puts on the item itself. The skin has its
    // own grey and switches, which the call to setSkinEnabled restores.
    setFilters({});
    setMouseChildren(true);
    setSkinEnabled(true);
    if (affordable()) {
        if (border_) border_->gotoAndStop(BORDER_PLAIN);
        if (red) red->setVisible(false);
        if (green) {
            green->setVisible(true);
            green->gotoAndPlay(1);
        }
    } else {
        if (border_) border_->gotoAndStop(BORDER_SHORT);
        if (red) red->setVisible(true);
        if (green) {
            green->setVisible(false);
            green->stop();
        }
    }
}

// The flag is set before the slide starts, so the end of an earlier closing can see that the node
// is open again.
void PotentialItem::open() {
    opened_ = true;
    if (picture_) {
        picture_->gotoAndStop(1);
        picture_->setVisible(false);
    }
    if (split_) {
        split_->setVisible(true);
        split_->open();
    }
}

// The halves stay visible while they slide back, and the whole picture replaces them only at the
// end. Without halves there is nothing to wait for, so the picture shows at once.
void PotentialItem::reset() {
    opened_ = false;
    if (!split_) {
        if (picture_) picture_->setVisible(true);
        return;
    }
    split_->reset([this] {
        if (opened_) return;  // opened again on the way back
        if (picture_) picture_->setVisible(true);
        split_->setVisible(false);
    });
}

// Works on the whole item, labels and border included, whereas setSkinEnabled touches the skin
// alone.
void PotentialItem::setStudying(bool on) {
    setFilters(grey(on));
    setMouseChildren(!on);
}

void PotentialItem::press() {
    if (picture_) picture_->gotoAndStop(2);
}

void PotentialItem::rewindMark() {
    if (auto green = greenMark()) green->gotoAndStop(1);
}
