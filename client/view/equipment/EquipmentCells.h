#pragma once
// The cells of the workshop's selection panel. A cell is a sprite with a
// hand cursor over the frame "EquipItemCellSkin" of "equipmentSwf" (frame 1
// plain, frame 2 highlighted; its text `name_txt` is the cell's label). A
// tap sets `selected`; a change of `selected` highlights or clears the cell
// and dispatches SELECTED, so a tap on a highlighted cell does nothing.
// showSelectedBoarder sets the flag and the look without dispatching.
// Without the frame class the cell draws a plain frame of its own.
//   EquipmentHeroCell: a general, shown by the large portrait at 0.72,
//     without tooltip, the general's name as label.
//   EquipmentItemCell: an equipment piece, shown by an EquipView of
//     container kind 22 without item tip; `tag` is the slot kind.
#include <cstdint>
#include <memory>
#include <string>

#include "VO/EquipVo.h"
#include "VO/GeneralVOPtr.h"
#include "rt/core/EventDispatcher.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Sprite.h"

namespace rt {
class TextField;
}
class EquipView;
class GeneralView;

class EquipmentBaseCell : public rt::Sprite {
public:
    static constexpr const char* SELECTED = "SELECTED";
    static constexpr const char* LIBRARY = "equipmentSwf";
    static constexpr const char* SKIN = "EquipItemCellSkin";
    static constexpr double WIDTH = 66, HEIGHT = 86, INSET = 4;

    EquipmentBaseCell();
    ~EquipmentBaseCell() override;

    bool selected() const { return selected_; }
    // A change highlights or clears the cell and dispatches SELECTED.
    void setSelected(bool on);
    // Flag and look, without SELECTED.
    void showSelectedBoarder(bool on);

    std::string label() const;
    void setLabel(const std::string& text);

    int32_t tag = 0;  // the slot kind of a slot cell
    std::shared_ptr<rt::MovieClip> bg;
    std::shared_ptr<rt::TextField> name_txt;

private:
    void highlight(bool on);

    bool selected_ = false;
    rt::ListenerScope listeners_;
};

class EquipmentHeroCell : public EquipmentBaseCell {
public:
    static constexpr double SCALE = 0.72;
    EquipmentHeroCell();
    ~EquipmentHeroCell() override;

    const GeneralVOPtr& data() const { return data_; }
    // Shows the general, or empties the cell for none.
    void setData(GeneralVOPtr general);
    const std::shared_ptr<GeneralView>& view() const { return view_; }

private:
    GeneralVOPtr data_;
    std::shared_ptr<GeneralView> view_;
};

class EquipmentItemCell : public EquipmentBaseCell {
public:
    EquipmentItemCell();
    ~EquipmentItemCell() override;

    const EquipVoPtr& data() const { return data_; }
    // Shows the piece, or empties the cell for none.
    void setData(EquipVoPtr piece);
    const std::shared_ptr<EquipView>& view() const { return view_; }

private:
    EquipVoPtr data_;
    std::shared_ptr<EquipView> view_;
};
