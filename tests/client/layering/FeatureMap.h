#pragma once
// The feature map (docs/features.md) held against the registry manifest
// (client/GameMvc/Registry.tsv) and the source tree.
//
// The map is a table with one row per feature: its key, then per layer the
// folders it lies in, then its test folders. A cell lists folders in
// backticks, relative to its layer (commands below client/GameMvc/Command,
// mediators below client/GameMvc/Mediator, proxies below
// client/GameMvc/Proxy, views below client/view, records below client/VO,
// readers below client/xmlUtils, utilities below client/tool; "." is the
// layer folder itself), each folder optionally followed by the names of
// its classes in parentheses; test folders lie below tests/runtime or
// tests/client. "—" is an empty cell.
//
// The rules:
//   - every key of the manifest with a built class (client/<folder>/<class>
//     .h or .cpp exists) has a row;
//   - every row's key is a key of the manifest;
//   - every folder a row names exists.
#include <string>
#include <vector>

namespace featuremap {

// One line per broken rule, empty when the map holds:
//   "the registry key `hometown` has built classes (GameMvc/Mediator/X) and no row"
//   "the row of `scene` names the mediators folder `newScene/fbb`: client/GameMvc/Mediator/newScene/fbb does not exist"
std::vector<std::string> check(const std::string& root);

}  // namespace featuremap
