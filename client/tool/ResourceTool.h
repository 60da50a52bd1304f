#pragma once
// Display classes by name from the skin libraries the asset queue has
// loaded ("mainUISwf" with "WindowCloseSkin"). A library that is not
// loaded, or lacks the class, gives an empty class after one diagnostic
// line. Libraries registered outside the queue (built into the client,
// tests) are found too.
#include <string>

#include "rt/skin/SkinLibrary.h"

class ResourceTool {
public:
    static rt::SkinClass getClass(const std::string& library, const std::string& className);
};
