/*
 * Loads a library at run time and hands out its functions all or nothing.
 */
#include "rt/core/SharedLibrary.h"

#include <dlfcn.h>

#include <string>
#include <vector>

#include "rt/core/Trace.h"

namespace rt {

bool openLibrary(const char* file, const char* const names[], void** const slots[], size_t count, const char* channel,
                 const char* consequence) {
    // RTLD_NOW makes unresolved functions fail here instead of at a later call; RTLD_LOCAL keeps
    // the library's symbols from resolving those of libraries loaded afterwards.
    void* handle = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        trace(std::string(channel) + ": the library " + file + " cannot be loaded (" + (why ? why : "not found") +
              "); " + consequence);
        return false;
    }
    std::vector<void*> found(count);
    for (size_t i = 0; i < count; ++i) {
        found[i] = dlsym(handle, names[i]);
        if (!found[i]) {
            trace(std::string(channel) + ": the library " + file + " lacks " + names[i] + "; " + consequence);
            dlclose(handle);
            return false;
        }
    }
    // Reached only with every name found. The handle stays open, since closing it could leave the
    // slots dangling.
    for (size_t i = 0; i < count; ++i) *slots[i] = found[i];
    return true;
}

}  // namespace rt
