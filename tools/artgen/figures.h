// The figures of the art generator: soldiers, the sample NPCs in work
// clothes and a light tank, drawn in one frame canvas (figures.cpp), and
// the sprite sheets packed from them (sheets.cpp).
#pragma once
#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace figures {

// Rifleman, Officer, Medic and Tank fight and walk; the others are the
// scene's NPC kinds.
enum class Kind { Rifleman, Officer, Medic, Tank, Quartermaster, Smith, Intel, Messenger, Scientist };

// What a figure wears. A tank takes uniform, trousers and headgear as its
// hull, turret and band colours (0: the olive hull with the white star).
struct Look {
    Kind kind;
    uint32_t uniform, trousers, headgear, skin = 0xe8b890;
    bool enemy = false;  // the other side's flared helmet and high-crowned cap
};

// One drawn moment. The walk and attack frames set the first five; the
// fight's poses also tilt, flash red, throw and raise the barrel.
struct Pose {
    double bob = 0;        // body lift
    double leg = 0;        // stride angle, radians
    double arm = 0;        // front arm raise, radians
    bool flash = false;    // muzzle flash
    double recoil = 0;     // weapon pulled back
    double lean = 0;       // whole figure tilted about the feet, radians (negative: backward)
    double hurt = 0;       // red flash over the figure, 0 to 1
    int grenade = 0;       // 1 winding up a throw, 2 letting go
    double flashSize = 1;  // muzzle flash scale
    double elevate = 0;    // tank barrel raised, radians
    double shake = 0;      // sideways jolt, pixels
};

// The frame canvas: figures stand with their feet at (kFootX, kFootY),
// which is the registration point of their sheets.
inline constexpr int kFrameW = 124, kFrameH = 104;
inline constexpr double kFootX = 46, kFootY = 98;

// One frame of a sheet: its canvas and the opaque bounds in it.
struct Frame {
    cairo_surface_t* surface;
    int x0, y0, w, h;
};

struct Labelled {
    std::string label;
    int frames;
};

// figures.cpp
// The figure in the pose on a new frame canvas, over its shadow; `index`
// moves a tank's tread marks.
Frame renderFrame(const Look& look, const Pose& pose, int index);
// The figure from the belt up, its hips at the origin (a driver's seat).
void drawSeated(cairo_t* cr, const Look& look, double bob);

// sheets.cpp
// Packs the frames onto one picture 256 wide (shelves 2 pixels apart) and
// writes base + ".p" with its frame table base + ".css": the labels (name,
// first frame), then per frame its place and the registration point
// (regX, regY) of the canvas. Frees the frames.
void packSheet(const std::filesystem::path& base, const std::vector<Labelled>& labels, std::vector<Frame>& frames,
               int regX, int regY);
// The frame of a drawn canvas: its opaque bounds, or one pixel at
// (emptyX, emptyY) when nothing is drawn.
Frame opaqueFrame(cairo_surface_t* canvas, int emptyX = 0, int emptyY = 0);
// assets/swf/<name>.p/.css with the labels stand, run and attack.
void roleSheet(const std::filesystem::path& res, const std::string& name, const Look& look);
// The same with the fight poses after them: skillAttack, hurt, grenade1 and
// grenade2.
void fightSheet(const std::filesystem::path& res, const std::string& name, const Look& look);

// A mount and its rider, frame by frame alike (stand 2 frames, run 4), on a
// w x h canvas whose feet are at (footX, footY): a ground shadow of
// shadowRx x shadowRy, the body drawn by `body` at the frame's base (the
// ground lifted by `lift` and the frame's bob) with the wheels' `spin`, and
// the rider seated at (footX + riderX, base - 20) on a sheet of its own.
struct Vehicle {
    int w, h;
    double footX, footY;
    double shadowRx, shadowRy;
    double lift;
    double runBob, standBob;  // the bob's amplitude
    double riderX;
    Look rider;
    std::function<void(cairo_t*, double base, double spin)> body;
};
void vehicleSheets(const std::filesystem::path& mountBase, const std::filesystem::path& riderBase, const Vehicle& v);
// A wheel of radius r at (x, y): tyre, hub of radius `hub` and three
// spokes turned by `spin`.
void spokedWheel(cairo_t* cr, double x, double y, double r, double hub, double spin);

}  // namespace figures
