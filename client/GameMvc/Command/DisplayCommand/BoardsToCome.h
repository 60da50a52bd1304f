#pragma once
// A board of a feature still to come: the registry manifest lists it, its
// class is not in the client yet. Showing it says so in one line; hiding it
// asks nothing.
#include <string_view>

#include "GameMvc/ClassFactoryTable.h"
#include "GameMvc/RegistryManifest.h"

inline bool boardToCome(std::string_view mediatorName) {
    const RegistryRow* row = RegistryManifest::find(RegistryKind::Mediator, mediatorName);
    return row && !ClassFactories::get().has(RegistryKind::Mediator, row->className);
}
