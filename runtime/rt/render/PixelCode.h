#pragma once
// Which code the pixel loops run: the processor's AVX2 instructions where it
// has them (and a few loops its AVX-512 byte permutes, where it has those),
// or the portable code that every other processor (the phones' among them)
// runs. Tests ask for the portable code to check it against the same
// pictures; nothing else needs to.
namespace rt {

bool pixelCodeUsesAvx2();
bool pixelCodeUsesAvx512();
void setPortablePixelCode(bool portable);
// Leaves the AVX-512 loops out (the AVX2 ones run instead), for the tests
// that compare those with the rest.
void setPixelCodeWithoutAvx512(bool without);

}  // namespace rt
