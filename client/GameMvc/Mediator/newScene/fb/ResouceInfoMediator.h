#pragma once
// The info panel of the resource-and-flag battle (room type 2): the title,
// and for each side its name (client text 824 / 825), the flags it holds
// and its resource line (client text 827, "{x}" the side's total, "{max}"
// the goal). The own side always takes the first field of each pair
// ("name1", "num1", "point1"), coloured green; the other side the second,
// red. Names and counts are bold.
//
// Built once on the clip "ResouceNumIconSkin" of "citySwf", which the room
// scene makes when its library has loaded and hands over with initUI; the
// scene puts it on screen in room type 2 once the battle has started
// (updataResouceFlagNum) and takes it off otherwise. A field the clip lacks
// is passed over (one line at the binding). The panel is dragged by its
// "dragSp" within the stage, never above y 10.
#include <memory>
#include <string>

#include "GameMvc/Mediator/DragUIMediator.h"

namespace rt {
class TextField;
}  // namespace rt

class ResouceInfoMediator : public DragUIMediator {
public:
    static constexpr const char* NAME = "ResouceInfoMediator";
    static constexpr const char* SKIN = "ResouceNumIconSkin";
    static constexpr uint32_t TEXT_TITLE = 877, TEXT_POINT = 827;
    static constexpr double DRAG_TOP = 10;

    explicit ResouceInfoMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : DragUIMediator(std::move(name), std::move(view)) {}

    void initChildUI() override;
    // The two flag counts (rooms whose capturable flag is in state 1 / 2).
    void updataFlagNum();
    // The two side names and resource lines.
    void updataResource();
    // Centred across the stage at y 0.
    void setXY();

    const std::shared_ptr<rt::TextField>& field(const char* name) const;

protected:
    rt::Rect dragRectangle() const override;

private:
    // Writes side 1's and side 2's html into the pair, own side first.
    void writePair(const char* first, const char* second, const std::string& side1, const std::string& side2);

    std::shared_ptr<rt::TextField> titleText_, name1_, name2_, num1_, num2_, point1_, point2_;
};
