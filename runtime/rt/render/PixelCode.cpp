#include "rt/render/PixelCode.h"

namespace rt {

namespace {
bool portableOnly = false;
}

bool pixelCodeUsesAvx2() {
#if defined(__x86_64__) || defined(__i386__)
    static const bool has = __builtin_cpu_supports("avx2");
    return has && !portableOnly;
#else
    return false;
#endif
}

void setPortablePixelCode(bool portable) { portableOnly = portable; }

}  // namespace rt
