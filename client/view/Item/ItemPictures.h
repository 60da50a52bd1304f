#pragma once
// The item pictures of all cells: one picture loader per address, kept in
// the loader group "queue" of the asset queue for the whole run, so that a
// picture is read once and its pixels are shared by every cell that shows
// it. A loader whose picture cannot be read turns to picture 1
// ("item/1.j") and loads that instead, once; when that fails too, one line
// says so and the loader stays failed.
#include <memory>
#include <string>

namespace rt {
class AssetLoader;
}

struct ItemPictures {
    static constexpr const char* QUEUE = "queue";
    static constexpr const char* FALLBACK = "item/1.j";

    // The loader of that address (made and put in the queue on first
    // request; not started).
    static std::shared_ptr<rt::AssetLoader> loaderFor(const std::string& address);
};
