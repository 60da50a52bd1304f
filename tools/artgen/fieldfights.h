// The field fights' clip libraries of the art generator (fieldfights.cpp).
#pragma once
#include <filesystem>

// Writes the halo library and the seventeen treasure box libraries.
void drawFieldFightArt(const std::filesystem::path& res);
