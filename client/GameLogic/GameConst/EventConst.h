#pragma once
// The client's own notification names: every name of EventConst.tsv beside
// this file, with its table. Each constant is an rt::Note typed with the body
// the name carries (`EventConst::SHOW_ALERT` carries AlertOptions).
//
// This header gathers all of them, for the shell code that needs the whole
// table. A feature includes only the names of its subsystem:
//
//   #include "GameLogic/GameConst/EventConst/Hud.h"
//
// (generated at configure time), so that a change to another subsystem's
// rows does not rebuild it.
#include <cstddef>
#include <span>
#include <string_view>

#include "GameLogic/GameConst/EventConst/Names.h"

namespace EventConst {

struct Entry {
    const char* identifier;
    const char* value;
    int subsystem;         // the subsystem that handles the name, 0 when nothing receives it
    const char* bodyType;  // key of NoteBodies.tsv; "-": no body, "?": not declared yet
};

#include "GameLogic/GameConst/EventConst/Table.inc"

// The entry whose value is `name`, or nullptr.
const Entry* findByValue(std::string_view name);
// The entry of the constant called `identifier`, or nullptr.
const Entry* findByIdentifier(std::string_view identifier);
// The names with a declared body type (rt::Facade::declareBodies).
std::span<const rt::DeclaredBody> declaredBodies();

}  // namespace EventConst
