// Pictures: any bytes through the decoder the asset loader uses.
#include "FuzzTarget.h"
#include "rt/assets/AssetLoader.h"
#include "rt/display/BitmapData.h"

FUZZ_TARGET(picture) {
    std::string why;
    if (auto bmp = rt::AssetLoader::decodeImage(data, size, &why)) {
        // Every pixel is there.
        volatile uint32_t last = bmp->data()[size_t(bmp->width()) * size_t(bmp->height()) - 1];
        (void)last;
    }
    return 0;
}
