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
//   - inside client/GameMvc/, a proxy includes no mediator or command and a
//     mediator includes no command;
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

// One row of the client's layer table ("## The client, bottom to top" in
// docs/layers.md), the rows bottom first. The folders are below client/: a
// folder written `X/<topic>` or `X/…` stands for X and every folder below
// it, any other folder for itself alone, and a file (`Main.h`) for its
// folder.
struct Layer {
    std::string name;
    std::vector<std::string> folders;  // each for itself alone
    std::vector<std::string> trees;    // each with every folder below it
};
std::vector<Layer> readLayerTable(const std::string& layersDoc);

// One line per include of client/ that names a file of a higher row than the
// including file's, and one per folder of client/ that no row holds:
//   "client/VO/A.cpp:4 includes client/xmlUtils/B.h: the layer table puts
//    records (client/VO) below configuration readers (client/xmlUtils)"
//   "client/sdk/extra holds client/sdk/extra/C.h but has no row in the layer table"
std::vector<std::string> checkLayerTable(const std::vector<Include>& includes, const std::vector<Layer>& table);

}  // namespace layering
