#pragma once
// The game settings' group table as the utilities see it
// (DataLoaderTool::initXml). The settings reader lies above this folder, so
// xmlUtils/GameConfigUtild.cpp defines this.
namespace gamesettings {

// Fills the group table on its first call; later calls do nothing.
void parseOnce();

}  // namespace gamesettings
