/*
 * Cuts one row table into three slices by row counts alone, so the rows must stand grouped as
 * mediators, commands and proxies, with counts that match.
 */
#include "GameMvc/RegistryManifest.h"

namespace {
#include "GameMvc/Registry/RegistryRows.inc"
}  // namespace

std::span<const RegistryRow> RegistryManifest::rows() { return kRows; }

std::span<const RegistryRow> RegistryManifest::mediators() { return rows().subspan(0, kMediatorRows); }

std::span<const RegistryRow> RegistryManifest::commands() { return rows().subspan(kMediatorRows, kCommandRows); }

std::span<const RegistryRow> RegistryManifest::proxies() {
    return rows().subspan(kMediatorRows + kCommandRows, kProxyRows);
}

const RegistryRow* RegistryManifest::find(RegistryKind kind, std::string_view name) {
    // Searching one slice lets the same name stand under two kinds; within a kind the first match
    // wins.
    auto part = kind == RegistryKind::Mediator ? mediators() : kind == RegistryKind::Command ? commands() : proxies();
    for (const RegistryRow& r : part)
        if (name == r.name) return &r;
    return nullptr;
}

const char* RegistryManifest::kindName(RegistryKind kind) {
    switch (kind) {
    case RegistryKind::Mediator: return "mediator";
    case RegistryKind::Command: return "command";
    case RegistryKind::Proxy: return "proxy";
    }
    // Reached only by a value outside the enum.
    return "?";
}
