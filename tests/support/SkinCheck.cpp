/*
 * Reads class and child listings from a skin library and turns mismatches into readable test
 * failures. The lookup by library name only finds the library and hands over to the check on the
 * library itself, which tests the class first and its children after that.
 */
#include "SkinCheck.h"

#include <algorithm>

#include "rt/skin/SkinRegistry.h"

namespace skincheck {

std::vector<std::string> classes(const rt::SkinLibrary& lib) { return lib.classNames(); }

std::vector<std::string> childPaths(const rt::SkinLibrary& lib, const std::string& className, bool withKinds) {
    std::vector<std::string> out;
    for (auto& c : lib.children(className)) out.push_back(withKinds ? c.path + ":" + c.kind : c.path);
    return out;
}

::testing::AssertionResult hasChildren(const rt::SkinLibrary& lib, const std::string& className,
                                       const std::vector<std::string>& wanted) {
    // These checks run from general to specific, each returning at once, so the message names the
    // first cause rather than a list of missing children.
    if (!lib.hasClass(className))
        return ::testing::AssertionFailure() << "skin library " << lib.name() << " has no class " << className;
    if (lib.classKind(className) != rt::SkinClassKind::Display)
        return ::testing::AssertionFailure() << className << " is not a display class";
    // The instance is built only to see that it can be, and is dropped straight away.
    if (!lib.create(className)) return ::testing::AssertionFailure() << className << " builds no instance";
    auto have = lib.children(className);
    // Mismatches are gathered instead of ending the loop, so one failure reports them together.
    std::vector<std::string> problems;
    for (const auto& w : wanted) {
        auto colon = w.find(':');
        std::string path = w.substr(0, colon);
        // "txt:text" splits into path "txt" and kind "text"; without a colon the whole entry is
        // the path and an empty kind accepts any.
        std::string kind = colon == std::string::npos ? "" : w.substr(colon + 1);
        auto it = std::find_if(have.begin(), have.end(), [&](auto& c) { return c.path == path; });
        if (it == have.end()) problems.push_back("missing " + path);
        else if (!kind.empty() && it->kind != kind) problems.push_back(path + " is a " + it->kind + ", not a " + kind);
    }
    if (problems.empty()) return ::testing::AssertionSuccess();
    auto f = ::testing::AssertionFailure();
    f << "skin class " << className << ":";
    for (auto& p : problems) f << "\n  " << p;
    // Lists what the class does have in the same path:kind form the wanted entries use, which
    // makes a renamed child easy to spot.
    f << "\n  it has:";
    for (auto& c : have) f << " " << c.path << ":" << c.kind;
    return f;
}

::testing::AssertionResult hasChildren(const std::string& library, const std::string& className,
                                       const std::vector<std::string>& wanted) {
    auto lib = rt::skinLibrary(library);
    // A name with no library behind it fails the check here, before the pointer is used.
    if (!lib) return ::testing::AssertionFailure() << "no skin library loaded as " << library;
    return hasChildren(*lib, className, wanted);
}

}  // namespace skincheck
