#pragma once
// One map of the fortress board: the map clip of "JackalSkin" ("map1" ..
// "map5") and what it shows of a JackalVO. Not a display object itself: it
// wraps the clip and raises the board's three events.
//
// Clip children: auto_mc (the sweep button), reset_mc (the reset button),
// progress_txt (the progress text, never under the pointer). A tap on the
// clip raises ITEM_CLICK; a tap on auto_mc raises AUTO_CLICK and one on
// reset_mc RESET_CLICK, neither followed by ITEM_CLICK.
//
// Setting the map redraws the progress text (client text 9901 with the
// floor now played, "5/10", or client text 99192 for a cleared map); the
// open state greys a closed clip, shows the progress text only when open,
// and shows the reset button on an open map with a floor cleared or
// cleared whole, its tooltip the free reset (9919) or the paid price
// (99191); the sweep state shows the sweep button on a map that may be
// swept and is not cleared. Set them in that order (the later read the map).
#include <cstdint>
#include <memory>
#include <string>

#include "VO/jackal/JackalVO.h"
#include "rt/core/EventDispatcher.h"

namespace rt {
class DisplayObject;
class TextField;
}  // namespace rt

class JackalItemCell : public rt::EventDispatcher {
public:
    static constexpr const char* ITEM_CLICK = "itemClick";
    static constexpr const char* AUTO_CLICK = "autoClick";
    static constexpr const char* RESET_CLICK = "resetClick";
    static constexpr uint32_t TEXT_PROGRESS = 9901, TEXT_CLEARED = 99192, TEXT_SWEEP = 9928, TEXT_RESET = 153;
    static constexpr uint32_t TIP_FREE_RESET = 9919, TIP_PAID_RESET = 99191;

    explicit JackalItemCell(std::shared_ptr<rt::DisplayObject> clip);
    ~JackalItemCell() override;

    // The progress text of a map.
    static std::string progressText(const JackalVO& map);

    const JackalVOPtr& data() const { return data_; }
    void setData(JackalVOPtr map);
    bool isOpen() const { return isOpen_; }
    void setIsOpen(bool open);
    bool hasAuto() const { return hasAuto_; }
    void setHasAuto(bool allowed);

    std::shared_ptr<rt::DisplayObject> skin, autoMc, resetMc;
    std::shared_ptr<rt::TextField> progressTxt;

private:
    JackalVOPtr data_;
    bool isOpen_ = false, hasAuto_ = false;
    rt::ListenerScope listeners_;
};
