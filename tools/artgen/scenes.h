// The walkable scenes' art of the art generator (scenes.cpp).
#pragma once
#include <filesystem>

// Writes every picture of the scenes (see scenes.cpp for the list).
void drawSceneArt(const std::filesystem::path& res);
