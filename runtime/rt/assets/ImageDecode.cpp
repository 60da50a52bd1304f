#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "rt/assets/AssetLoader.h"
#include "rt/display/BitmapData.h"

namespace rt {

std::shared_ptr<BitmapData> AssetLoader::decodeImage(const uint8_t* bytes, size_t length) {
    if (!bytes || length == 0 || length > 0x7fffffff) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes, static_cast<int>(length));
    if (!rw) return nullptr;
    SDL_Surface* raw = IMG_Load_RW(rw, 1);
    if (!raw) return nullptr;
    // ARGB8888 is 0xAARRGGBB in a native 32-bit word: the BitmapData layout
    // before premultiplication.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!s) return nullptr;
    if (s->w <= 0 || s->h <= 0) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    auto bmp = std::make_shared<BitmapData>(s->w, s->h, true, 0);
    SDL_LockSurface(s);
    uint32_t* out = bmp->data();
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) out[y * s->w + x] = BitmapData::premultiply(row[x]);
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    bmp->touch();
    return bmp;
}

}  // namespace rt
