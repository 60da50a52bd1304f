#pragma once
// The HUD's pictures in skins/mainUISwf/ (the skin library "mainUISwf").
#include <filesystem>

void hudArt(const std::filesystem::path& res);
// The pictures of the activity hall, the prompt row, the free-revive counter
// (skins/mainUISwf/) and the NPC function board (skins/npcBoardSwf/).
void hud2Art(const std::filesystem::path& res);
