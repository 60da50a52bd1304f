#pragma once
// The HUD's pictures in skins/mainUISwf/ (the skin library "mainUISwf").
#include <filesystem>

void hudArt(const std::filesystem::path& res);
