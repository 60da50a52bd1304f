#pragma once
// A skin library of the loader list, loaded on first need: `ready` runs at
// once when the library is loaded, else when its loader has loaded it, and
// not when `life` has expired by then. A library the loader list lacks, or
// one that does not load, writes one line naming `who` and what goes
// without it (`without`), and `ready` does not run.
#include <functional>
#include <memory>
#include <string>

namespace skinload {

// True when `ready` ran or waits for the load.
bool whenLoaded(const std::string& library, const std::string& who, const std::string& without,
                std::weak_ptr<void> life, std::function<void()> ready);

}  // namespace skinload
