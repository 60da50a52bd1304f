#pragma once
// Openings the activity center's schedule and carousel share.
#include <cstdint>

namespace activity_links {

// The battlefield board, centred for its 435 height, with its list request.
void openBattlefield();
// The free-for-all search board.
void openFreeForAll();
// A floating notice of that client text.
void notice(uint32_t text);

}  // namespace activity_links
