#pragma once
// One technology of the energy tab: the tab skin's "item" clip (frame 1
// normal, frame 2 selected) in a sprite of its own at the clip's place,
// with the border "EneryTransformBorder" (one frame per state, the red
// mark "red_mc" and the animated green mark "green_mc"), the name box
// "TecNameBox" with the name and a right-aligned level text. Taps, pointer
// over and out on the clip are raised as the bubbling events "itemClick",
// "itemOver" and "itemOut" of the item.
//
// Setting the entry redraws: the name, "Lv." and the level minus 1 (client
// text 737 when full), the old tooltip removed, then the state:
//   1 locked (gate not passed): border frame 1, no marks, greyed, the clip
//     takes no input; hold tooltip 8008 naming the gate in orange on the
//     whole item (none when the gate is not in the gate table);
//   4 full: frame 4, no marks, the clip greyed but still reporting;
//   2 studiable (army votes enough): frame 2, the green mark playing;
//   3 short of army votes: frame 3, the red mark, the green mark stopped.
// States 2 to 4 hold the entry's description as the clip's tooltip.
#include <cstdint>
#include <memory>
#include <string>

#include "VO/TechnologyVO.h"
#include "rt/display/Sprite.h"

namespace rt {
class MovieClip;
class TextField;
}  // namespace rt

class TechnologyItem : public rt::Sprite {
public:
    static constexpr const char* LIBRARY = "technologySwf";
    static constexpr const char* BORDER_CLASS = "EneryTransformBorder";
    static constexpr const char* NAME_BOX_CLASS = "TecNameBox";
    static constexpr const char* ITEM_CLICK = "itemClick";
    static constexpr const char* ITEM_OVER = "itemOver";
    static constexpr const char* ITEM_OUT = "itemOut";
    static constexpr uint32_t TEXT_GATE = 8008, TEXT_FULL = 737, GATE_COLOUR = 0xff9900;
    enum State { LOCKED = 1, STUDIABLE = 2, SHORT = 3, FULL = 4 };

    explicit TechnologyItem(std::shared_ptr<rt::DisplayObject> skin);
    ~TechnologyItem() override;
    // The item made over the clip, at the clip's place and depth in its
    // parent.
    static std::shared_ptr<TechnologyItem> inPlace(const std::shared_ptr<rt::DisplayObject>& skin);

    const TechnologyVOPtr& data() const { return data_; }
    void setData(TechnologyVOPtr entry);
    int state() const { return state_; }
    bool selected() const { return selected_; }
    void setSelected(bool on);
    // The green mark rewound and stopped (the board closing).
    void rewindMark();

    const std::shared_ptr<rt::DisplayObject>& skin() const { return skin_; }
    const std::shared_ptr<rt::MovieClip>& border() const { return border_; }
    const std::shared_ptr<rt::TextField>& nameText() const { return name_; }
    const std::shared_ptr<rt::TextField>& levelText() const { return level_; }
    // The border's marks as they are now (null while missing).
    std::shared_ptr<rt::DisplayObject> redMark() const;
    std::shared_ptr<rt::MovieClip> greenMark() const;

private:
    void applyState(int state);
    void removeTip();

    std::shared_ptr<rt::DisplayObject> skin_;
    std::shared_ptr<rt::MovieClip> border_;
    std::shared_ptr<rt::DisplayObject> nameBox_;
    std::shared_ptr<rt::TextField> name_, level_;
    TechnologyVOPtr data_;
    int state_ = 0;
    bool selected_ = false;
};
