#pragma once

// The loader list's compression flag, set once at start-up from the
// "isCompress" attribute of the list's first group. The configuration readers
// do not consult it: configuration files are always read as plain UTF-8.
class DataLoaderTool {
public:
    static inline bool isCompress = false;

    // Fills the game settings' group table on its first call; later calls do
    // nothing. The main screen and the walkable scenes call it when they first
    // build their views. (The settings reader fills it through
    // tool/GameSettingsSeam.h, so that tool/ does not depend on it.)
    static void initXml();
};
