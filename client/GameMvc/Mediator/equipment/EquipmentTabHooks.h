#pragma once
// What the workshop board and its selection panel call on the tab pages
// besides IEquipment; a page implements the calls it answers:
//   reset     the resolve page when the bag is chosen; the chip page (hides
//             its hole cells) when another tab is chosen
//   update    the chip page when its tab is chosen (refills its own general
//             cells and chooses the first)
//   stopAuto  the strengthen page when the board leaves the stage or
//             another tab is chosen (its automatic repeat stops)
// A page found under its name that is no EquipmentTabHooks is not called.
class EquipmentTabHooks {
public:
    virtual ~EquipmentTabHooks() = default;
    virtual void reset() {}
    virtual void update() {}
    virtual void stopAuto() {}
};
