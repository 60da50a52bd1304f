/*
 * Turns a type_info into text a person can read: the name is demangled where the GNU ABI offers
 * that, its standard library spellings are shortened, and if demangling fails the raw name is
 * returned.
 */
#include "rt/core/TypeName.h"

#include <cstdlib>
#include <memory>

#if defined(__GNUG__)
#include <cxxabi.h>
#endif

namespace rt {

std::string typeName(const std::type_info& type) {
#if defined(__GNUG__)
    int status = 0;
    // __cxa_demangle hands back a malloc'ed buffer, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    if (status == 0 && name) {
        std::string out = name.get();
        // The standard library's inline namespace says nothing to a reader.
        for (const char* inner : {"std::__cxx11::", "std::__1::"}) {
            for (size_t at = out.find(inner); at != std::string::npos; at = out.find(inner, at))
                out.replace(at, std::char_traits<char>::length(inner), "std::");
        }
        // Has to follow the loop above, since this spelling appears only once the inline namespace
        // is gone.
        const std::string longString = "std::basic_string<char, std::char_traits<char>, std::allocator<char> >";
        for (size_t at = out.find(longString); at != std::string::npos; at = out.find(longString, at))
            out.replace(at, longString.size(), "std::string");
        return out;
    }
#endif
    return type.name();
}

}  // namespace rt
