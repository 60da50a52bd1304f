#pragma once
// The layering of the source tree, checked over its #include lines.
//
// Every quoted include is resolved the way the build resolves it: beside the
// including file first, then below the include roots (client/, runtime/,
// tests/support/, tests/client/support/, tools/). Includes that name no file
// of the tree (system headers, headers generated into the build folder) are
// not part of the graph.
//
// A folder is the directory of a file. The rules:
//   - runtime/ includes nothing of client/;
//   - the runtime's tests (tests/runtime/) and the helpers all tests share
//     (tests/support/) include nothing of client/ or tests/client/;
//   - nothing under client/GameLogic/, client/VO/, client/xmlUtils/,
//     client/tool/ or client/view/ includes client/GameMvc/;
//   - client/tool/ includes no client/view/;
//   - no include climbs out of its folder with "../" (a folder names
//     another's files from an include root; test fixtures that several
//     test folders use live in a support folder);
//   - no folder reaches itself again through the includes of its files.
#include <string>
#include <vector>

namespace layering {

struct Include {
    std::string from;  // the including file, relative to the root
    std::string to;    // the included file, relative to the root
    int line = 0;
    std::string written;  // the name between the quotes
};

// The resolved includes of every source file (.h, .hpp, .cpp, .inc) below
// the scanned top-level folders of `root`, sorted by file and line.
std::vector<Include> scanIncludes(const std::string& root);

// One line per broken rule, empty when the tree keeps them all:
//   "client/tool/A.cpp:3 includes client/view/B.h: tool/ includes no view/"
//   "folder cycle: client/a -> client/b -> client/a (client/a/X.h:2 includes
//    client/b/Y.h; client/b/Y.cpp:4 includes client/a/X.h)"
std::vector<std::string> checkLayering(const std::vector<Include>& includes);

}  // namespace layering
