#pragma once
// What the activity hall's button commands share. Each command finds its
// button among the hall's fields; in the city the feature's own rule sets
// the button, elsewhere the button hides and keeps its open flag, so that
// the next run in the city decides again. Then the hall lays its grid out
// once on the next frame, unless the caller places the button itself (a
// true body: the feature-open presentation or a reply that wants the
// button to slide in).
#include <cstddef>
#include <functional>

#include "GameMvc/Mediator/main/TopMediator.h"
#include "view/main/ActivityItem.h"

namespace hallButton {

using Field = ActivityItemPtr TopMediator::*;
using Rule = std::function<void(TopMediator& hall, const ActivityItemPtr& button)>;

// Nothing happens before the hall has its button.
void update(Field field, bool callerPlaces, const Rule& inCity, const Rule& elsewhere = {});
// The buttons that follow their feature's open bit alone: shown and open
// exactly while the row's bit is set; the grid is laid out every time.
void followOpenRow(Field field, std::size_t row);
// Shows the button: by the hall's fade-in (the other buttons of its tab
// slide to their places) when the caller places it, else at once.
void show(TopMediator& hall, const ActivityItemPtr& button, bool callerPlaces);

}  // namespace hallButton
