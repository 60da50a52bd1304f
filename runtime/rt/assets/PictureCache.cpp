/*
 * Saves decoding the same picture at each start by keeping its pixels in a file beside a checksum
 * of the source they came from. load reads the source, asks readCopy for a matching copy, and
 * otherwise decodes the source and writes a new copy through encode. readCopy and encode share the
 * Header layout and the checksum functions, so these must change together, along with kVersion.
 */
#include "rt/assets/PictureCache.h"

#include <cstdio>
#include <cstring>

#include "rt/assets/AssetLoader.h"
#include "rt/core/Trace.h"
#include "rt/display/BitmapData.h"
#include "rt/io/Files.h"

namespace rt {

namespace {

// A copy: this header, then width x height premultiplied ARGB words in the
// machine's order (the copy is only ever read where it was written).
struct Header {
    char magic[4];
    uint32_t version;
    uint32_t width, height;
    // Size and checksum of the undecoded source file; a mismatch with the present file makes the
    // copy stale.
    uint64_t sourceSize;
    uint64_t sourceSum;
    uint64_t pixelSum;
};
// The struct is written and read as raw bytes, so its layout is the file format: 4 + 3 * 4 + 3 * 8
// = 40 bytes, with no padding.
static_assert(sizeof(Header) == 40);
constexpr char kMagic[4] = {'W', 'G', 'P', 'X'};
constexpr uint32_t kVersion = 1;
// Far beyond any picture the decoder accepts (image.maxSide).
constexpr uint32_t kMaxSide = 1u << 15;

// `s` must lie between 1 and 63, because shifting a 64-bit value by 64 is undefined.
uint64_t rotl(uint64_t v, int s) { return (v << s) | (v >> (64 - s)); }

// A checksum that sees any changed byte, four lanes at a time so that a
// screen of pixels takes a fraction of a millisecond.
uint64_t checksum(const uint8_t* p, size_t n) {
    // The multiplier is odd, so multiplying modulo 2^64 can be undone, as can the xor and the
    // rotation. A change confined to one 8-byte word therefore always reaches the result; wider
    // changes could collide, though rarely.
    constexpr uint64_t kMul = 0x9E3779B97F4A7C15ull;
    uint64_t lane[4] = {0x243F6A8885A308D3ull, 0x13198A2E03707344ull, 0xA4093822299F31D0ull, 0x082EFA98EC4E6C89ull};
    size_t i = 0;
    // Whole blocks of 32 bytes go through the lanes and the rest byte by byte: 70 bytes make two
    // blocks and a tail of 6.
    for (; i + 32 <= n; i += 32) {
        for (int k = 0; k < 4; ++k) {
            uint64_t w;
            std::memcpy(&w, p + i + 8 * k, 8);
            lane[k] = rotl((lane[k] ^ w) * kMul, 31);
        }
    }
    uint64_t h = uint64_t(n) * kMul;
    for (; i < n; ++i) h = rotl((h ^ p[i]) * kMul, 23);
    for (uint64_t l : lane) h = rotl((h ^ l) * kMul, 27);
    return h ^ (h >> 29);
}

// The pixels' checksum covers the size they are read at too.
uint64_t pixelSum(uint32_t width, uint32_t height, const void* pixels, size_t bytes) {
    // Width goes in the upper half and height in the lower, so 2 x 8 and 4 x 4 pictures with
    // identical bytes get different sums.
    const uint64_t size = (uint64_t(width) << 32) | height;
    return rotl((checksum(static_cast<const uint8_t*>(pixels), bytes) ^ size) * 0x9E3779B97F4A7C15ull, 17);
}

uint64_t fnv1a(std::string_view text) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : text) h = (h ^ c) * 0x100000001b3ull;
    return h;
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Missing and Stale are ordinary and lead to a quiet decode; Damaged is also traced, with the
// reason in `damage`.
enum class Copy { Sound, Missing, Stale, Damaged };

// Reads the copy into a picture when it is sound and made from this source.
Copy readCopy(const std::string& path, const std::vector<uint8_t>& source, std::shared_ptr<BitmapData>& out,
              std::string& damage) {
    File f(std::fopen(path.c_str(), "rb"));
    if (!f) return Copy::Missing;
    Header h{};
    if (std::fread(&h, sizeof h, 1, f.get()) != 1) {
        damage = "shorter than its header";
        return Copy::Damaged;
    }
    if (std::memcmp(h.magic, kMagic, 4) != 0 || h.version != kVersion) {
        damage = "not a copy of this version";
        return Copy::Damaged;
    }
    if (h.width == 0 || h.height == 0 || h.width > kMaxSide || h.height > kMaxSide) {
        damage = "a size of " + std::to_string(h.width) + " x " + std::to_string(h.height);
        return Copy::Damaged;
    }
    const size_t bytes = size_t(h.width) * h.height * 4;
    const auto size = fileSize(path);
    // Comparing the real length before allocating means a wrong size in the header cannot request
    // memory for pixels the file does not hold. A 100 x 50 copy must have 40 + 20000 = 20040
    // bytes.
    if (!size || *size != sizeof h + bytes) {
        damage = "its length does not match its size";
        return Copy::Damaged;
    }
    // Checked before the pixels are read, so an outdated copy costs no picture allocation.
    if (h.sourceSize != source.size() || h.sourceSum != checksum(source.data(), source.size())) return Copy::Stale;
    auto picture = std::make_shared<BitmapData>(int(h.width), int(h.height), true, 0);
    if (std::fread(picture->data(), 1, bytes, f.get()) != bytes) {
        damage = "its pixels cannot be read";
        return Copy::Damaged;
    }
    if (pixelSum(h.width, h.height, picture->data(), bytes) != h.pixelSum) {
        damage = "its pixels do not match their checksum";
        return Copy::Damaged;
    }
    picture->touch();
    // `out` is set only here, after every check, so a failed read never hands over a half-filled
    // picture.
    out = std::move(picture);
    return Copy::Sound;
}

}  // namespace

PictureCache::PictureCache(std::string folder) : folder_(std::move(folder)) {}

// The readable name comes first, and the hash of the whole path keeps files of equal name in
// different folders apart. The path is hashed as spelled, so two spellings of one file get two
// copies.
std::string PictureCache::copyPath(const std::string& file) const {
    const auto slash = file.find_last_of('/');
    const std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
    // Sixteen hex digits and the terminating zero.
    char key[17];
    std::snprintf(key, sizeof key, "%016llx", static_cast<unsigned long long>(fnv1a(file)));
    return joinPath(folder_, name + "-" + key + ".pixels");
}

std::vector<uint8_t> PictureCache::encode(const BitmapData& picture, const std::vector<uint8_t>& source) {
    // The pixels are taken as one block of width * height 4-byte words, with no padding between
    // rows.
    const size_t bytes = size_t(picture.width()) * size_t(picture.height()) * 4;
    const auto* pixels = reinterpret_cast<const uint8_t*>(picture.data());
    Header h{};
    std::memcpy(h.magic, kMagic, 4);
    h.version = kVersion;
    h.width = uint32_t(picture.width());
    h.height = uint32_t(picture.height());
    h.sourceSize = source.size();
    h.sourceSum = checksum(source.data(), source.size());
    h.pixelSum = pixelSum(h.width, h.height, pixels, bytes);
    std::vector<uint8_t> out(sizeof h + bytes);
    std::memcpy(out.data(), &h, sizeof h);
    std::memcpy(out.data() + sizeof h, pixels, bytes);
    return out;
}

std::shared_ptr<BitmapData> PictureCache::load(const std::string& file, std::string* why) {
    if (why) why->clear();
    // The source is read even when a copy exists, because its checksum decides whether the copy
    // still applies; a hit saves the decoding, not this read.
    const auto source = readFileBytes(file);
    if (!source) {
        if (why) *why = "the file cannot be read";
        return nullptr;
    }
    const std::string copy = copyPath(file);
    std::shared_ptr<BitmapData> picture;
    std::string damage;
    const Copy state = readCopy(copy, *source, picture, damage);
    if (state == Copy::Sound) return picture;
    if (state == Copy::Damaged)
        trace("pictures: the decoded copy", shownPath(copy), "is damaged (" + damage + "); decoding", shownPath(file),
              "again");
    picture = AssetLoader::decodeImage(source->data(), source->size(), why);
    // Returning before the write keeps a failed decode from being stored; `why` then carries
    // whatever reason decodeImage gave.
    if (!picture) return nullptr;
    // A copy that cannot be written costs the next start a decode, nothing
    // more (the write reports itself).
    if (makeFolders(folder_)) writeFileBytes(copy, encode(*picture, *source));
    return picture;
}

}  // namespace rt
