/*
 * Calls the page script and traces its answer or its error; nothing is reported back to the sender
 * of the note.
 */
#include "GameMvc/Command/AddFavoriteCmd.h"

#include "GameMvc/ClassFactories.h"
#include "rt/core/Trace.h"
#include "tool/DevicePlatform.h"

void AddFavoriteCmd::run() {
    auto result = DevicePlatform::get().callPageScript("addFavorite");
    if (result.ok) rt::trace("AddFavoriteCmd: addFavorite answered", result.value);
    else rt::trace("AddFavoriteCmd: addFavorite failed:", result.error);
}

GAME_COMMAND(AddFavoriteCmd)
