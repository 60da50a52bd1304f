#pragma once
// Puts the root's load-bar children on top of it, in this order: the small
// load bar, an empty container, the load-bar mask and the start-up load bar
// (on the built-in LoaderBarSkin2), and sets the root's fields loadBar,
// loadBarMask and loadBarMain. Installed as Main::installLoadBars.
class GameRoot;

void installLoadBars(GameRoot& root);
