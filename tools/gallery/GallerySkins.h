#pragma once
// The programmer art of the widget gallery: the skin library
// res/skins/gallerySwf.xml (the gallery board with one skin of each control,
// placed as a board's editor layout places them) and the pictures of the
// sample items under res/assets/image/item/. `gallery_skins RES_DIR` writes
// both; a test checks that the committed library is what this code makes.
#include <cstdint>
#include <string>
#include <vector>

namespace gallery {

// Loader name and file of the library.
inline constexpr const char* LIBRARY = "gallerySwf";
inline constexpr const char* LIBRARY_FILE = "skins/gallerySwf.xml";

// The whole library document.
std::string skinLibrary();

// The sample items the gallery shows, by config id, and their pictures.
struct SampleItem {
    int32_t id;
    int32_t picId;
    const char* glyph;  // drawn on the picture
    uint32_t colour;    // the picture's main colour
};
const std::vector<SampleItem>& sampleItems();
// Writes the picture of each sample item as PNG to
// resRoot/assets/image/item/<picId>.j; false when one cannot be written.
bool writeItemPictures(const std::string& resRoot);

}  // namespace gallery
