// The scene figures of the art generator (npcs.cpp): figures in uniform or
// work clothes, and a light tank, as role sprite sheets.
#pragma once
#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace figures {

enum class Kind { Rifleman, Officer, Medic, Tank, Quartermaster, Smith, Intel, Messenger, Scientist };

struct Look {
    Kind kind;
    uint32_t uniform, trousers, headgear, skin = 0xe8b890;
    bool enemy = false;  // the other side's flared helmet and high-crowned cap
};

// One frame of a sheet: its canvas and the opaque bounds in it.
struct Frame {
    cairo_surface_t* surface;
    int x0, y0, w, h;
};

struct Labelled {
    std::string label;
    int frames;
};

// Packs the frames onto one picture 256 wide (shelves 2 pixels apart) and
// writes base + ".p" with its frame table base + ".css": the labels (name,
// first frame), then per frame its place and the registration point
// (regX, regY) of the canvas. Frees the frames.
void packSheet(const std::filesystem::path& base, const std::vector<Labelled>& labels, std::vector<Frame>& frames,
               int regX, int regY);
// The frame of a drawn canvas: its opaque bounds (one pixel when empty).
Frame opaqueFrame(cairo_surface_t* canvas);

// assets/swf/<name>.p/.css with the labels stand, run and attack.
void roleSheet(const std::filesystem::path& res, const std::string& name, const Look& look);
// assets/swf/npc/npc_<skin>.p/.css with the labels stand and speak.
void npcSheet(const std::filesystem::path& res, int skin, const Look& look);
// The figure from the belt up, its hips at the origin (a driver's seat).
void drawSeated(cairo_t* cr, const Look& look, double bob);
// The six sample NPCs of the sample world, by skin id.
void npcSheets(const std::filesystem::path& res);

}  // namespace figures
