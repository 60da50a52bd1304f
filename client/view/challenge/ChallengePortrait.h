#pragma once
// A player's portrait inside its holder of the arena board: "icon/" + the
// player's bImg + ".j" from the image folder, 4 pixels in from the holder's
// corner. A player without a portrait (bImg 0) shows none; the picture is
// loaded again only when the file changes.
#include <memory>

#include "VO/GeneralVOPtr.h"

namespace rt {
class DisplayObject;
}
class ImageComponent;

class ChallengePortrait {
public:
    static constexpr double INSET = 4;

    // The holder (a container of the skin; another kind shows nothing).
    void bind(const std::shared_ptr<rt::DisplayObject>& holder);
    void show(const GeneralVO* player);
    void clear();
    const std::shared_ptr<ImageComponent>& image() const { return image_; }

private:
    std::shared_ptr<ImageComponent> image_;
};
