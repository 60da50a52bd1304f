/*
 * Gives the selection panel its tappable cells: the base class owns the frame, the label and the
 * selected flag, and the two derived cells lay a view of their data on top. A tap goes through
 * setSelected, which updates flag and frame and then tells listeners. The views take no mouse
 * input, so a tap on a portrait or piece counts as one on the cell.
 */
#include "view/equipment/EquipmentCells.h"

#include "VO/ContainerType.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralVOPtr.h"
#include "rt/core/Event.h"
#include "rt/core/Trace.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "view/General/GeneralView.h"
#include "view/Item/EquipView.h"

EquipmentBaseCell::EquipmentBaseCell() {
    setButtonMode(true);
    bg = std::dynamic_pointer_cast<rt::MovieClip>(rt::createSkin(LIBRARY, SKIN));
    if (!bg) {
        // A plain two-frame frame stands in for the missing class.
        bg = rt::make<rt::MovieClip>();
        bg->graphics().beginFill(0x24303c, 1);
        bg->graphics().drawRect(0, 0, WIDTH, HEIGHT);
        bg->graphics().endFill();
        // Two empty frames give the highlight a frame 2 to go to; the rectangle belongs to the
        // clip itself and shows on both.
        bg->setFrames({rt::Frame{}, rt::Frame{}});
    }
    bg->gotoAndStop(1);
    addChild(bg);
    name_txt = std::dynamic_pointer_cast<rt::TextField>(bg->getChildByName("name_txt"));
    if (!name_txt) {
        name_txt = rt::make<rt::TextField>();
        name_txt->setName("name_txt");
        // The label runs from y 64 to 84, 2 above the lower edge of the 86 high cell.
        name_txt->setY(HEIGHT - 22);
        name_txt->setWidth(WIDTH);
        name_txt->setHeight(20);
        name_txt->setMouseEnabled(false);
        bg->addChild(name_txt);
    }
    listeners_.listen(*this, rt::MouseEvent::CLICK, [this](rt::Event&) { setSelected(true); });
}

EquipmentBaseCell::~EquipmentBaseCell() = default;

void EquipmentBaseCell::setSelected(bool on) {
    if (on == selected_) return;
    // Flag and look change before the event, so a listener reads the new state. SELECTED is raised
    // on clearing too; selected() tells which it was.
    showSelectedBoarder(on);
    rt::Event e(SELECTED);
    dispatchEvent(e);
}

void EquipmentBaseCell::showSelectedBoarder(bool on) {
    selected_ = on;
    highlight(on);
}

void EquipmentBaseCell::highlight(bool on) {
    if (bg) bg->gotoAndStop(on ? 2 : 1);
}

std::string EquipmentBaseCell::label() const { return name_txt ? name_txt->text() : ""; }

void EquipmentBaseCell::setLabel(const std::string& text) {
    if (name_txt) name_txt->setText(text);
}

EquipmentHeroCell::EquipmentHeroCell() {
    view_ = rt::make<GeneralView>(true);
    view_->setShowTip(false);
    view_->setScale(SCALE);
    const double side = GeneralView::LARGE_SIZE * SCALE;
    // Centres the scaled portrait across the 66 wide cell, with its top at y 8.
    view_->setPosition((WIDTH - side) / 2, INSET + 4);
    view_->setMouseEnabled(false);
    view_->setMouseChildren(false);
    addChild(view_);
}

EquipmentHeroCell::~EquipmentHeroCell() = default;

void EquipmentHeroCell::setData(GeneralVOPtr general) {
    data_ = std::move(general);
    view_->setData(data_);
    setLabel(data_ ? coreOf(*data_).name : "");
}

EquipmentItemCell::EquipmentItemCell() {
    view_ = rt::make<EquipView>(nullptr, false);
    view_->containerType = ContainerType::EQUIPMENT_COMPOSE;
    view_->setPosition(INSET, INSET);
    view_->setMouseEnabled(false);
    view_->setMouseChildren(false);
    addChild(view_);
}

EquipmentItemCell::~EquipmentItemCell() = default;

void EquipmentItemCell::setData(EquipVoPtr piece) {
    // The label is left alone here, unlike in the hero cell; it is set through setLabel.
    data_ = std::move(piece);
    view_->changeData(data_, false);
}
