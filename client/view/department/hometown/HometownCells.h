#pragma once
// What the team board's cells share: the events they raise for the board,
// the portrait they show and the helpers that find their skin children.
#include <memory>
#include <string>

#include "VO/GeneralVOPtr.h"
#include "rt/core/Event.h"
#include "view/comm/ImageComponent.h"

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace rt

// Raised (bubbling) by a cell when a press on its portrait may start a
// drag: the portrait and the general it carries.
class PortraitPressEvent : public rt::EventOf<PortraitPressEvent> {
public:
    static constexpr const char* PRESS = "portraitPress";
    PortraitPressEvent(std::shared_ptr<rt::DisplayObject> portrait, GeneralVOPtr general)
        : EventOf(PRESS, true, false), portrait(std::move(portrait)), general(std::move(general)) {}
    std::shared_ptr<rt::DisplayObject> portrait;
    GeneralVOPtr general;
};

namespace hometown {

// The portrait picture of a general: IMAGE_URL + "icon/" + sImg + ".j".
std::string portraitUrl(const GeneralVO& general);
// The child of that name, or null with one line naming the cell.
std::shared_ptr<rt::DisplayObject> child(const rt::DisplayObjectContainer* parent, const char* name, const char* cell);
void gotoFrame(const std::shared_ptr<rt::DisplayObject>& clip, int frame);

// Where a portrait sits inside its icon holder.
inline constexpr double PORTRAIT_X = 6;
inline constexpr double PORTRAIT_Y = 6;

}  // namespace hometown
