/*
 * Computes checksums and converts bytes to and from text. CRC-32 runs on a table built at first
 * use, MD5 is left to OpenSSL and its digest is turned into text by hexLower(), and Base64 is done
 * here in both directions. The functions keep no state between calls apart from the constant
 * tables.
 */
#include "rt/codec/Digest.h"

#include <openssl/evp.h>

#include <memory>

namespace rt {

const std::array<uint32_t, 256>& crc32Table() {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            // Shifts the byte out bit by bit and applies the polynomial for each 1 that leaves.
            // For 128 the single bit reaches the bottom after seven shifts, so the eighth gives
            // 0xEDB88320.
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    return table;
}

uint32_t crc32(const void* bytes, size_t length, uint32_t crc) {
    const auto& t = crc32Table();
    const auto* p = static_cast<const uint8_t*>(bytes);
    // Inverted here and again on return, so passing an earlier result undoes its final inversion:
    // the CRC of "ab" equals that of "b" continued from that of "a". Empty input returns `crc`
    // unchanged.
    crc = ~crc;
    for (size_t i = 0; i < length; ++i) crc = t[(crc ^ p[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

std::string hexLower(const void* bytes, size_t length) {
    static const char digits[] = "0123456789abcdef";
    const auto* p = static_cast<const uint8_t*>(bytes);
    std::string out;
    out.reserve(length * 2);
    for (size_t i = 0; i < length; ++i) {
        out.push_back(digits[p[i] >> 4]);
        out.push_back(digits[p[i] & 15]);
    }
    return out;
}

std::string md5Hex(const void* bytes, size_t length) {
    // The deleter frees the context on each way out, including the failure that returns an empty
    // string.
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1 ||
        EVP_DigestUpdate(ctx.get(), bytes, length) != 1 || EVP_DigestFinal_ex(ctx.get(), digest, &n) != 1) {
        return {};
    }
    return hexLower(digest, n);
}

namespace {
const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The 6-bit value of a Base64 character, or -1 outside the alphabet; must stay the inverse of
// kAlphabet.
int decodeChar(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}
}  // namespace

std::string base64Encode(const void* bytes, size_t length) {
    const auto* p = static_cast<const uint8_t*>(bytes);
    std::string out;
    out.reserve((length + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= length; i += 3) {
        // Three bytes become one 24-bit number, read as four 6-bit indexes: "Man" is 0x4D616E,
        // giving 19, 22, 5, 46 and so "TWFu".
        uint32_t v = (p[i] << 16) | (p[i + 1] << 8) | p[i + 2];
        out.push_back(kAlphabet[(v >> 18) & 63]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out.push_back(kAlphabet[(v >> 6) & 63]);
        out.push_back(kAlphabet[v & 63]);
    }
    if (size_t rest = length - i) {
        // The missing bytes count as zero bits and '=' fills the group to four: "M" becomes
        // "TQ==", "Ma" becomes "TWE=".
        uint32_t v = p[i] << 16;
        if (rest == 2) v |= p[i + 1] << 8;
        out.push_back(kAlphabet[(v >> 18) & 63]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out.push_back(rest == 2 ? kAlphabet[(v >> 6) & 63] : '=');
        out.push_back('=');
    }
    return out;
}

std::optional<std::vector<uint8_t>> base64Decode(std::string_view text) {
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    uint32_t acc = 0;
    int bits = 0;
    bool padding = false;
    for (char c : text) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
        if (c == '=') {
            // From here on only more '=' or white space may follow.
            padding = true;
            continue;
        }
        int v = decodeChar(c);
        if (v < 0 || padding) return std::nullopt;  // data after padding is malformed
        acc = (acc << 6) | static_cast<uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            // Only the low `bits` bits of acc are still pending; older ones are cut off by the
            // cast. For "TQ==", 19 and 16 make 1232 with 12 bits, 1232 >> 4 is 77, "M", and the 4
            // filler bits left are dropped.
            out.push_back(static_cast<uint8_t>(acc >> bits));
        }
    }
    // A single leftover character carries fewer than 8 bits: not valid Base64.
    if (bits >= 6) return std::nullopt;
    return out;
}

std::optional<std::string> base64DecodeText(std::string_view text) {
    auto bytes = base64Decode(text);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace rt
