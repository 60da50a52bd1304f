#pragma once
// What closing boards hands back: once the last of boards closed in a row
// (MainMediator::removeBoard, removeAllBoard) has been closed for
// RELEASE_AFTER_CLOSE_MS, the memory freed meanwhile goes back to the
// system (rt::releaseFreeMemorySoon), as after a scene is built: once,
// whatever the number of boards, and never inside a close.
struct BoardMemory {
    static constexpr double RELEASE_AFTER_CLOSE_MS = 500;
};
