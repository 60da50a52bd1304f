/*
 * Turns text and integers into bytes and back, and takes apart or builds the frames the two ends
 * exchange. Incoming data is unscrambled first, then split into fields with its checksum
 * recomputed, while outgoing frames are plain bytes appended field by field. The functions keep no
 * state between calls, and the parsers return nullopt for input they can't accept.
 */
#include "Wire.h"

#include <zlib.h>

#include <cctype>
#include <cstdlib>

namespace testserver {

// Runs of commas and whitespace count as one separator. Base 0 lets a token be decimal, hex or
// octal, so "16", "0x10" and "020" all give 16. A ninth token is refused before it could be stored
// past the array.
std::optional<Key> parseKey(const std::string& text) {
    Key key{};
    size_t count = 0, i = 0;
    auto sep = [](char c) { return c == ',' || std::isspace(static_cast<unsigned char>(c)); };
    while (i < text.size()) {
        while (i < text.size() && sep(text[i])) ++i;
        if (i >= text.size()) break;
        size_t start = i;
        while (i < text.size() && !sep(text[i])) ++i;
        std::string tok = text.substr(start, i - start);
        char* end = nullptr;
        long v = std::strtol(tok.c_str(), &end, 0);
        if (end == tok.c_str() || *end != '\0' || v < 0 || v > 255 || count >= key.size()) return std::nullopt;
        key[count++] = static_cast<uint8_t>(v);
    }
    if (count != key.size()) return std::nullopt;
    return key;
}

std::string toHex(const uint8_t* p, size_t n) {
    static const char* digits = "0123456789abcdef";
    std::string s;
    s.reserve(n * 2);
    for (size_t i = 0; i < n; ++i) {
        s += digits[p[i] >> 4];
        s += digits[p[i] & 15];
    }
    return s;
}

// `hi` holds the first digit of a pair, or -1 between pairs. Whitespace may fall anywhere, even
// inside a pair: "4 a" gives 0x4A. A leftover single digit fails, but empty text gives an empty
// result.
std::optional<Bytes> fromHex(const std::string& text) {
    Bytes out;
    int hi = -1;
    for (char c : text) {
        if (std::isspace(static_cast<unsigned char>(c))) continue;
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
        int v = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : (std::tolower(c) - 'a' + 10);
        if (hi < 0) {
            hi = v;
        } else {
            out.push_back(static_cast<uint8_t>(hi * 16 + v));
            hi = -1;
        }
    }
    if (hi >= 0) return std::nullopt;
    return out;
}

// Eight shift steps of the reflected CRC-32. For n = 128, seven plain shifts leave 1, and the
// eighth gives 0 ^ 0xEDB88320.
uint32_t crcTableEntry(unsigned n) {
    uint32_t c = n & 0xFF;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
    return c;
}

int crcTableIndex(uint32_t id) {
    for (unsigned n = 0; n < 256; ++n)
        if (crcTableEntry(n) == id) return static_cast<int>(n);
    return -1;
}

// Lowest byte first: 0x1234 with n = 2 appends 34 12. `n` must not exceed 8, as a 64-bit shift
// ends there.
void putLe(Bytes& out, uint64_t v, int n) {
    for (int i = 0; i < n; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

std::optional<ClientFrame> decodeClientFrame(const Bytes& scrambled, const Key& key) {
    // Ten bytes are the checksum, op and sequence id (4 + 2 + 4), so a frame of exactly ten has an
    // empty body.
    if (scrambled.size() < 10) return std::nullopt;
    Bytes plain(scrambled.size());
    // The subtraction wraps modulo 256: 0x10 under key byte 0x3B gives 0xD5.
    for (size_t i = 0; i < scrambled.size(); ++i) plain[i] = static_cast<uint8_t>(scrambled[i] - key[i % 8]);
    auto u32 = [&](size_t at) {
        return static_cast<uint32_t>(plain[at]) | (static_cast<uint32_t>(plain[at + 1]) << 8) |
               (static_cast<uint32_t>(plain[at + 2]) << 16) | (static_cast<uint32_t>(plain[at + 3]) << 24);
    };
    ClientFrame f;
    f.length = static_cast<uint32_t>(scrambled.size());
    f.crc = u32(0);
    // The checksum covers what follows it: op, sequence id and body. A mismatch doesn't fail the
    // decoding; the caller compares the two values.
    f.computedCrc = static_cast<uint32_t>(::crc32(0, plain.data() + 4, static_cast<uInt>(plain.size() - 4)));
    f.op = static_cast<uint16_t>(plain[4] | (plain[5] << 8));
    f.seq = u32(6);
    f.body.assign(plain.begin() + 10, plain.end());
    return f;
}

Bytes serverFrame(uint16_t op, const Bytes& body) {
    Bytes out;
    // The length counts the op and body but not its own four bytes: a 3-byte body gives 5, in a
    // frame of 9 bytes.
    putLe(out, 2 + body.size(), 4);
    putLe(out, op, 2);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

}  // namespace testserver
