#pragma once
// Showing alerts above every layer of the root: the layer manager's
// `showAlert`, its "HIDE_ALERT" and its `alert` member.
//
// An alert is built from the class "AlertSkin" of the skin library of the
// loader "alertSwf". While that library loads, requests wait and are built
// on its completion in the order they came. When the library cannot be had
// (the loader list does not name it, it fails to load, or it lacks the
// class), the alert is built on the skin that is part of the client, with a
// diagnostic line: an alert always shows (the connection-lost alert depends
// on it).
//
// At most shownLimit alerts stand on a root (and as many wait for the
// library): a further one takes the oldest off, its actions not run, with
// one diagnostic line for the lot.
#include <memory>

#include "GameLogic/Event/AlertOptions.h"
#include "rt/core/Limits.h"

namespace rt {
class DisplayObjectContainer;
}
class Alert;

namespace AlertLayer {

inline rt::Limit shownLimit{"alert.maxShown", 16};

// With a today key that is switched off, runs the yes action and shows
// nothing. Otherwise puts a new alert on top of `root` (now, or once the
// skin library has loaded) and takes it off again when it closes.
void show(rt::DisplayObjectContainer& root, const AlertOptions& options);
// Removes every alert child of `root` at once; no action runs.
void hideAll(rt::DisplayObjectContainer& root);
// The alert built last (it stays so after it closed).
std::shared_ptr<Alert> last();
// Forgets waiting requests and the last alert (tests).
void reset();

}  // namespace AlertLayer
