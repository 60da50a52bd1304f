#pragma once
// Libraries opened while the program runs instead of linked, so that a start
// loads neither them nor the libraries they need until they are first used
// (the sound mixer, the HTTP library).
#include <cstddef>

namespace rt {

// Opens the shared library `file` for the rest of the process and sets each
// `*slots[i]` to its function `names[i]`. False, after one diagnostic line
// ("<channel>: the library <file> ...; <consequence>"), when the library or
// one of the functions is missing; the slots are then left unset.
bool openLibrary(const char* file, const char* const names[], void** const slots[], size_t count, const char* channel,
                 const char* consequence);

}  // namespace rt
