// Writes the gallery's skin library below a resource folder:
// skins/gallerySwf.xml (see GallerySkins.h).
//
//   gallery_skins [RES_DIR]     (default: res/ beside the sources)
#include <cstdio>
#include <fstream>
#include <string>

#include "GallerySkins.h"

int main(int argc, char** argv) {
    const std::string res = argc > 1 ? argv[1] : std::string(GAME_SOURCE_DIR) + "/res";
    const std::string path = res + "/" + gallery::LIBRARY_FILE;
    std::ofstream out(path, std::ios::binary);
    out << gallery::skinLibrary();
    if (!out) {
        std::fprintf(stderr, "gallery_skins: cannot write %s\n", path.c_str());
        return 1;
    }
    std::printf("gallery_skins: wrote %s\n", path.c_str());
    return 0;
}
