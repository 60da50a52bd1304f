#pragma once
// The programmer art of the widget gallery: the skin library
// res/skins/gallerySwf.xml (the gallery board with one skin of each control,
// placed as a board's editor layout places them). `gallery_skins RES_DIR`
// writes it; a test checks that the committed library is what this code
// makes. The sample items' pictures are the art generator's (tools/artgen).
#include <cstdint>
#include <string>
#include <vector>

namespace gallery {

// Loader name and file of the library.
inline constexpr const char* LIBRARY = "gallerySwf";
inline constexpr const char* LIBRARY_FILE = "skins/gallerySwf.xml";

// The whole library document.
std::string skinLibrary();

// The sample items the gallery shows, by config id, with their pictures
// (assets/image/item/<picId>.j).
struct SampleItem {
    int32_t id;
    int32_t picId;
};
const std::vector<SampleItem>& sampleItems();

}  // namespace gallery
