/*
 * Answers each query from a processor test made once and from two flags read on every call, so a
 * setter takes effect at the next query.
 */
#include "rt/render/PixelCode.h"

namespace rt {

namespace {
bool portableOnly = false;
bool withoutAvx512 = false;
}  // namespace

bool pixelCodeUsesAvx2() {
#if defined(__x86_64__) || defined(__i386__)
    static const bool has = __builtin_cpu_supports("avx2");
    return has && !portableOnly;
#else
    return false;
#endif
}

bool pixelCodeUsesAvx512() {
#if defined(__x86_64__) || defined(__i386__)
    static const bool has =
        __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vbmi");
    // Going through pixelCodeUsesAvx2 makes setPortablePixelCode(true) turn these loops off as
    // well.
    return has && !withoutAvx512 && pixelCodeUsesAvx2();
#else
    return false;
#endif
}

void setPortablePixelCode(bool portable) { portableOnly = portable; }
void setPixelCodeWithoutAvx512(bool without) { withoutAvx512 = without; }

}  // namespace rt
