#pragma once
// The link seams of the source tree: a header of one folder declares a
// function (or a class's member) that a source file of another folder
// defines, because the definer lies above the declarer and may include it,
// not the other way round. Every seam is a header whose name ends in
// "Seam.h", and docs/layers.md lists it (its path below client/ or
// runtime/, in backquotes).
//
// The scan reads the declarations at namespace and class scope of every
// header and the definitions at namespace scope of every source file below
// client/ and runtime/ (comments, literals and preprocessor lines left
// out). A definition inside an unnamed namespace, or static, is no seam; a
// definition whose declaration (or class) has a header in its own folder
// is none either.
#include <string>
#include <vector>

namespace layering {

struct Seam {
    std::string header;     // the declaring header, relative to the root
    std::string name;       // the first declaration of it defined elsewhere
    std::string definedIn;  // the file that defines it
};

// One entry per seam header, sorted by header.
std::vector<Seam> scanSeams(const std::string& root);

// One line per seam that breaks the rule, empty when none does:
//   "client/tool/Beep.h declares beep::ring, defined in
//    client/GameMvc/Ring.cpp: a seam lies in a header named ...Seam.h,
//    listed in docs/layers.md"
std::vector<std::string> checkSeams(const std::vector<Seam>& seams, const std::string& layersDoc);

}  // namespace layering
