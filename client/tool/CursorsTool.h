#pragma once
// The custom pointer: a sprite that follows the pointer on the stage in
// place of the system pointer (the sale cursor of the NPC store). It lies
// on top of the stage and takes no input, so taps reach what is beneath.
//
// Writing a cursor while another is current leaves the earlier one on the
// stage: callers write none before a different cursor.
#include <memory>

namespace rt {
class Sprite;
class Stage;
}  // namespace rt

class CursorsTool {
public:
    // The stage the cursor is shown on, given by the layer manager at start.
    static inline rt::Stage* stage = nullptr;

    static const std::shared_ptr<rt::Sprite>& cursor();
    // A sprite shows it at the pointer and hides the system pointer; null
    // takes the current one off and shows the system pointer again.
    static void setCursor(std::shared_ptr<rt::Sprite> sprite);
    // Brings the current cursor to the top of its parent.
    static void setCursorIndex();

    static void reset();  // tests: no cursor, no stage
};
