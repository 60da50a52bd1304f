#pragma once
// UTF-8 to code points and back. Broken sequences decode to U+FFFD.
#include <string>

namespace rt::utf8 {

std::u32string decode(const std::string& s);
std::string encode(const std::u32string& s);
void append(std::string& out, char32_t c);

}  // namespace rt::utf8
