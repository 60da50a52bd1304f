#pragma once
// Checksums and text encodings: CRC-32 (the reflected 0xEDB88320 form used
// by zip and zlib), MD5 as 32 lowercase hexadecimal digits, and standard
// Base64 (RFC 4648 alphabet with '=' padding).
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// The 256 entries of the CRC-32 lookup table.
const std::array<uint32_t, 256>& crc32Table();
// CRC-32 of the bytes; pass a previous result as `crc` to continue it.
uint32_t crc32(const void* bytes, size_t length, uint32_t crc = 0);
inline uint32_t crc32(std::string_view text) { return crc32(text.data(), text.size()); }

std::string md5Hex(const void* bytes, size_t length);
inline std::string md5Hex(std::string_view text) { return md5Hex(text.data(), text.size()); }

std::string base64Encode(const void* bytes, size_t length);
inline std::string base64Encode(std::string_view text) { return base64Encode(text.data(), text.size()); }
// Accepts padded and unpadded input and skips ASCII white space; any other
// character outside the alphabet gives nullopt.
std::optional<std::vector<uint8_t>> base64Decode(std::string_view text);
std::optional<std::string> base64DecodeText(std::string_view text);

std::string hexLower(const void* bytes, size_t length);

}  // namespace rt
