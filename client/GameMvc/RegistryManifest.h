#pragma once
// What the boot command registers with the facade: every mediator, command
// binding and proxy, in registration order, with the name it is registered
// under, the class that serves it, the folder that holds the class and the
// feature it belongs to. The rows come from Registry.tsv beside this file;
// features add the classes, and the boot command registers each row whose
// class has a factory. The build stops when a class with a factory lies
// outside the folder of its row (cmake/ScanClassFactories.cmake).
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

enum class RegistryKind : uint8_t { Mediator, Command, Proxy };

struct RegistryRow {
    RegistryKind kind;
    uint16_t order;         // 1-based position among the rows of its kind
    const char* name;       // registered name; for a command the notification name
    const char* className;  // the class registered under that name
    const char* folder;     // the folder under client/ that holds the class (checked by the build)
    uint8_t subsystem;      // the subsystem that builds the class
    const char* feature;    // short stable key of the feature ("login", "fight", "bag")
};

struct RegistryManifest {
    // Every row: mediators, then command bindings, then proxies.
    static std::span<const RegistryRow> rows();
    static std::span<const RegistryRow> mediators();
    static std::span<const RegistryRow> commands();
    static std::span<const RegistryRow> proxies();

    // The row registered under `name` for that kind, or nullptr.
    static const RegistryRow* find(RegistryKind kind, std::string_view name);
    static const char* kindName(RegistryKind kind);
};
