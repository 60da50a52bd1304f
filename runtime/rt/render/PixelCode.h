#pragma once
// Which code the pixel loops run: the processor's AVX2 instructions where it
// has them, or the portable code that every other processor (the phones'
// among them) runs. Tests ask for the portable code to check it against the
// same pictures; nothing else needs to.
namespace rt {

bool pixelCodeUsesAvx2();
void setPortablePixelCode(bool portable);

}  // namespace rt
