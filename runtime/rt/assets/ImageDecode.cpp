// Pictures from outside: only the two formats the game ships are decoded,
// told apart by their signature whatever the file is called, and the size
// in the header is checked against the limits before a pixel is allocated.
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <string>

#include "rt/assets/AssetLoader.h"
#include "rt/core/Limits.h"
#include "rt/display/BitmapData.h"

namespace rt {

namespace {

Limit maxSide{"image.maxSide", 8192};
Limit maxPixels{"image.maxPixels", 4096 * 4096};

uint32_t bigEndian32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}
uint32_t bigEndian16(const uint8_t* p) { return (uint32_t(p[0]) << 8) | uint32_t(p[1]); }

bool isPng(const uint8_t* b, size_t n) {
    static const uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return n >= 8 && std::memcmp(b, sig, 8) == 0;
}
bool isJpeg(const uint8_t* b, size_t n) { return n >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF; }

// The size in a PNG header: the first chunk must be IHDR.
bool pngSize(const uint8_t* b, size_t n, uint32_t& w, uint32_t& h) {
    if (n < 24 || std::memcmp(b + 12, "IHDR", 4) != 0) return false;
    w = bigEndian32(b + 16);
    h = bigEndian32(b + 20);
    return true;
}

// The size in the first start-of-frame segment of a JPEG, found by walking
// the segments before the image data.
bool jpegSize(const uint8_t* b, size_t n, uint32_t& w, uint32_t& h) {
    size_t i = 2;
    while (i + 4 <= n) {
        if (b[i] != 0xFF) return false;
        uint8_t marker = b[i + 1];
        if (marker == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
            i += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return false;  // end or image data before any frame
        size_t len = bigEndian16(b + i + 2);
        if (len < 2) return false;
        bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (len < 7 || i + 9 > n) return false;
            h = bigEndian16(b + i + 5);
            w = bigEndian16(b + i + 7);
            return true;
        }
        i += 2 + len;
    }
    return false;
}

bool refuse(std::string* why, const std::string& text) {
    if (why) *why = text;
    return false;
}

bool withinLimits(uint32_t w, uint32_t h, std::string* why) {
    if (w == 0 || h == 0) return refuse(why, "the header gives no size");
    const uint64_t side = maxSide.unsignedValue(), pixels = maxPixels.unsignedValue();
    const std::string size = std::to_string(w) + " x " + std::to_string(h);
    if (w > side || h > side)
        return refuse(why, size + " pixels is over the side limit (image.maxSide " + std::to_string(side) + ")");
    if (uint64_t(w) * h > pixels)
        return refuse(why, size + " pixels is over the limit (image.maxPixels " + std::to_string(pixels) + ")");
    return true;
}

}  // namespace

std::shared_ptr<BitmapData> AssetLoader::decodeImage(const uint8_t* bytes, size_t length, std::string* why) {
    if (why) why->clear();
    if (!bytes || length == 0) {
        refuse(why, "no bytes");
        return nullptr;
    }
    if (length > 0x7fffffff) {
        refuse(why, "over 2 GiB");
        return nullptr;
    }
    const bool png = isPng(bytes, length), jpeg = !png && isJpeg(bytes, length);
    if (!png && !jpeg) {
        refuse(why, "neither PNG nor JPEG");
        return nullptr;
    }
    uint32_t hw = 0, hh = 0;
    if (!(png ? pngSize(bytes, length, hw, hh) : jpegSize(bytes, length, hw, hh))) {
        refuse(why, std::string("a broken ") + (png ? "PNG" : "JPEG") + " header");
        return nullptr;
    }
    if (!withinLimits(hw, hh, why)) return nullptr;

    SDL_RWops* rw = SDL_RWFromConstMem(bytes, static_cast<int>(length));
    if (!rw) return nullptr;
    SDL_Surface* raw = png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
    SDL_RWclose(rw);
    if (!raw) {
        refuse(why, std::string("the ") + (png ? "PNG" : "JPEG") + " data cannot be decoded");
        return nullptr;
    }
    // The decoder's own size is checked too: it may read a different header.
    if (raw->w <= 0 || raw->h <= 0 || !withinLimits(uint32_t(raw->w), uint32_t(raw->h), why)) {
        SDL_FreeSurface(raw);
        return nullptr;
    }
    // ARGB8888 is 0xAARRGGBB in a native 32-bit word: the BitmapData layout
    // before premultiplication.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!s) return nullptr;
    const size_t w = size_t(s->w), h = size_t(s->h), pitch = size_t(s->pitch);
    auto bmp = std::make_shared<BitmapData>(s->w, s->h, true, 0);
    SDL_LockSurface(s);
    uint32_t* out = bmp->data();
    for (size_t y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * pitch);
        for (size_t x = 0; x < w; ++x) out[y * w + x] = BitmapData::premultiply(row[x]);
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    bmp->touch();
    return bmp;
}

}  // namespace rt
