#pragma once
// Openings the activity center's schedule, carousel and task list share.
#include <cstdint>

namespace activity_links {

// The battlefield board, centred for its 435 height, with its list request.
void openBattlefield();
// The free-for-all search board.
void openFreeForAll();
// A floating notice of that client text.
void notice(uint32_t text);
// The y that centres a board of that height on the stage: the stage height
// less the height, shifted right by one.
double centredOnStage(int32_t height);
// The heights of the boards the links centre: the battlefield list, the
// copy board and the team board.
inline constexpr int32_t BATTLEFIELD_HEIGHT = 435, COPY_HEIGHT = 461, HOMETOWN_HEIGHT = 445;

}  // namespace activity_links
