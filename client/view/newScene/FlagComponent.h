#pragma once
// A room flag, or a resource point of the army battle (type 7), among the
// room's actors. Its look is the class "skin_flag_" + type of the library
// of the loader "flag_" + type; until it arrives a placeholder base stands
// with its bottom 20 px below the view's origin. The look's "upArrow" is
// hidden and stopped on arrival; its "stateLabel" shows the state text (a
// detached field when the look has none).
//
// State texts (bold): 1 and 2 the side's name (client texts 824, 825) in
// green for that side's members and red for the others, the arrow playing
// only for them; 3 the holder's name in #00ccff; 4 nothing; 5 client text
// 876 on a greyed look; any other client text 823 in white. A description
// follows on a new line; a tooltip shows on tap-and-hold. Names from the
// server are escaped before they go into the markup.
#include <cstdint>
#include <memory>
#include <string>

#include "rt/core/EventDispatcher.h"
#include "rt/display/Sprite.h"

namespace rt {
class MovieClip;
class TextField;
}  // namespace rt

class FlagComponent : public rt::Sprite {
public:
    static constexpr const char* LIBRARY_PREFIX = "flag_";
    static constexpr const char* CLASS_PREFIX = "skin_flag_";
    static constexpr int RESOURCE_POINT = 7;
    static constexpr uint32_t TEXT_SIDE1 = 824, TEXT_SIDE2 = 825, TEXT_CLOSED = 876, TEXT_FREE = 823;
    static constexpr const char* HOLDER_COLOUR = "#00ccff";
    static constexpr const char* OWN_COLOUR = "#00ff00";
    static constexpr const char* OTHER_COLOUR = "#ff0000";
    static constexpr double BASE_DROP = 20;

    struct Data {
        int32_t type = 0;
        int32_t index = 0;  // resource points: the team 1 or 2
    };

    explicit FlagComponent(int32_t type);
    ~FlagComponent() override;
    // Starts the look's load; call once the view is held by a shared pointer.
    void build();

    int32_t type() const { return type_; }
    int32_t state() const { return state_; }
    void setState(int32_t state);
    const std::string& label() const { return label_; }
    void setLabel(const std::string& html);
    void setTip(const std::string& tip);

    std::string desc;
    std::string OccupyName;
    int32_t ownTeam = 0;  // the own side's number (the roster's), for the side texts and the arrow
    bool isOpening = false;
    Data data;

    const std::shared_ptr<rt::DisplayObject>& skin() const { return skin_; }
    const std::shared_ptr<rt::MovieClip>& upArrow() const { return upArrow_; }
    const std::shared_ptr<rt::TextField>& stateLabel() const { return stateLabel_; }
    const std::string& tip() const { return tip_; }
    // The state text of that state, without the description.
    static std::string stateText(int32_t state, const std::string& holder, int32_t ownTeam);
    void destory();

private:
    void arrived();

    int32_t type_ = 0;
    int32_t state_ = 0;
    std::string label_;
    std::string tip_;
    std::shared_ptr<rt::DisplayObject> skin_;
    std::shared_ptr<rt::DisplayObject> base_;
    std::shared_ptr<rt::MovieClip> upArrow_;
    std::shared_ptr<rt::TextField> stateLabel_;
    rt::ListenerScope listeners_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};
