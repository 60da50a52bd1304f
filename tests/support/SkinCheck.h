#pragma once
// Checks of skin libraries for tests: what classes a library has and
// whether a class has the named children a screen looks up.
//
//   EXPECT_TRUE(skincheck::hasChildren("mainUISwf", "AlertSkin",
//                                      {"yesBtn", "noBtn", "txt:text", "panel.icon:bitmap"}));
//
// A child is given as its path of names from the class's root ("a.b"),
// optionally followed by ":" and the kind it must be (sprite, clip, shape,
// bitmap, text, button). Children on any frame of a clip count, and so do
// the children of instances of other classes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rt/skin/SkinLibrary.h"

namespace skincheck {

std::vector<std::string> classes(const rt::SkinLibrary& lib);
// "path" for every named descendant, or "path:kind" with kinds.
std::vector<std::string> childPaths(const rt::SkinLibrary& lib, const std::string& className, bool withKinds = false);

// Passes when the class exists, builds an instance and has every child.
::testing::AssertionResult hasChildren(const rt::SkinLibrary& lib, const std::string& className,
                                       const std::vector<std::string>& children);
// The same for a library registered under a loader name.
::testing::AssertionResult hasChildren(const std::string& library, const std::string& className,
                                       const std::vector<std::string>& children);

}  // namespace skincheck
