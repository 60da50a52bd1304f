#pragma once
// One card of the assassination board: a transparent hit area of 131 x 300,
// the quality border (a filled circle at (57, 86), radius 55, in the
// quality's colour under a green glow; none at quality 1 or less), the
// target's picture ("img", IMAGE_URL + "asstask/" + bossHeadID + ".p") and
// the skin "asstaskItemView" of "assTaskSwf" with the buttons "quityBtn"
// (raise the quality; hidden for good once the quality reaches 5) and
// "completeBtn" (finish now) and the text field "txt" (the first target's
// name between its first "【" and "】"; empty without them).
//
// Taps: the picture asks for the task's room ("GO_TO_ASSASSINATE_SCENE_S"
// with the first target's searchId); "quityBtn" sends
// "RAISE_ASSASSINATION_TASK_QUALITY_S" with the task id; "completeBtn"
// "DIRECT_COMPLETE_TASK" with the task id and its finish-now price. Taken
// off the stage, the card clears its drawings, filters, picture, children
// and listeners; cards are never shown twice.
#include <cstdint>
#include <memory>
#include <string>

#include "VO/task/TaskVO.h"
#include "rt/core/EventDispatcher.h"
#include "rt/display/Sprite.h"

namespace rt {
class PictureLoader;
class TextField;
}  // namespace rt

class AssTaskView : public rt::Sprite {
public:
    static constexpr const char* LIBRARY = "assTaskSwf";
    static constexpr const char* SKIN_CLASS = "asstaskItemView";
    static constexpr double WIDTH = 131, HEIGHT = 300;
    static constexpr double BORDER_X = 57, BORDER_Y = 86, BORDER_R = 55;
    static constexpr uint32_t GLOW_COLOR = 0x009922;
    static constexpr int32_t TOP_QUALITY = 5;
    static constexpr double PICTURE_X = 7, PICTURE_Y = 36;

    AssTaskView();
    ~AssTaskView() override;

    // Builds the card's parts; once, right after construction.
    void build();
    const TaskVOPtr& taskVo() const { return taskVo_; }
    void setTaskVo(const TaskVOPtr& task);
    void drawBorder(int32_t quality);

    // The text between the first "【" and the first "】" after it; empty
    // when the name lacks either.
    static std::string targetName(const std::string& name);

    std::shared_ptr<rt::Sprite> hitArea, border;
    std::shared_ptr<rt::PictureLoader> img;
    std::shared_ptr<rt::DisplayObject> skin, quityBtn, completeBtn;
    std::shared_ptr<rt::TextField> txt;

private:
    void dispose();
    void pictureTap();
    void raiseTap();
    void completeTap();

    TaskVOPtr taskVo_;
    rt::ListenerScope listeners_;
};
