#pragma once
// The start and the ordered end of a run of the client, the one path the
// game executable and the exit tests take.
//
// The end: the client's mediators, proxies and commands and every
// class-wide holder (the server list panel's copy of the game root, the
// tooltips, the pools) go first, while the tables their destructors reach
// still exist; then the display tree on the stage, the tweens, the timers
// and the asset queue with what their callbacks hold. After it no display
// object of the client is left for the static destructors. The stage
// itself goes with its platform, before main returns.
namespace rt {
class Stage;
}

namespace ClientRun {

// Makes the client's display tree and puts it on the stage: the launcher.
void start(rt::Stage& stage);

// Ends the client on that stage (null: the client was never on one).
void end(rt::Stage* stage);

}  // namespace ClientRun
