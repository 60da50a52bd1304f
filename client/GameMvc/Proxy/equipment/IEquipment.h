#pragma once
// A workshop tab that follows the selection: the board calls handleSelected
// on "EQUIPMENT_PANEL_SELECTED" while the tab is current, and updateView
// after a reply or a change of the player's values. The chip tab is no
// IEquipment and never receives a selection.
class IEquipment {
public:
    virtual ~IEquipment() = default;
    virtual void handleSelected() = 0;
    virtual void updateView() = 0;
};
