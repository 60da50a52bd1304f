#pragma once
// A clip player put in the place of an editor clip of a skin: the player
// takes the clip's name, position and depth in its parent, the clip moves
// into it at (0, 0), and it plays at `fps` frames per second. Null for a
// null clip.
#include <memory>
#include <string>

namespace rt {
class ClipPlayer;
class MovieClip;
}  // namespace rt

struct ClipPlayerTool {
    static std::shared_ptr<rt::ClipPlayer> inPlace(const std::shared_ptr<rt::MovieClip>& clip, const std::string& name,
                                                   double fps);
};
