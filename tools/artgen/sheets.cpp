// The sprite sheets of the figures (figures.cpp) and their packing:
//   assets/swf/lf_1..lf_4 .p/.css        the role sheets: a rifleman, an
//                                        officer, a medic and a light tank
//                                        (stand, run, attack)
//   assets/swf/lf_101, lf_201,           the fighters: an infantryman and a
//     lf_20006, lf_20004 .p/.css         tank of each side, with the fight
//                                        labels (stand, run, attack,
//                                        skillAttack, hurt, grenade1,
//                                        grenade2)
//   assets/swf/npc/npc_<skin>.p/.css     the sample NPCs (stand, speak): a
//                                        quartermaster, a smith, an
//                                        intelligence officer, a messenger,
//                                        a commander and a captured scientist
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "ArtDraw.h"
#include "Parts.h"
#include "figures.h"

namespace figures {

using artgen::kPi;
using artgen::writePng;
namespace fs = std::filesystem;

namespace {

// Stand, run and attack, as the roles walk and shoot in the scenes.
std::vector<Pose> poses(Kind kind) {
    // Returns one flat list with no marks between the actions: 4 + 6 + 4 poses for a figure on
    // foot, 2 + 4 + 4 for a tank. fightPoses and roleSheet repeat these counts to find the
    // borders, so all three must change together.
    std::vector<Pose> out;
    const bool tank = kind == Kind::Tank;
    for (int i = 0; i < (tank ? 2 : 4); ++i) out.push_back({std::sin(i * kPi / 2) * 1.2, 0, 0.1, false, 0});
    // One full cycle without its repeated end. The first value uses the absolute sine and so peaks
    // twice per cycle, while the second swings once each way: on foot they go 0, 2.2, 2.2, 0, 2.2,
    // 2.2 and 0, 0.48, 0.48, 0, -0.48, -0.48.
    for (int i = 0; i < (tank ? 4 : 6); ++i) {
        const double ph = i * 2 * kPi / (tank ? 4 : 6);
        out.push_back({std::abs(std::sin(ph)) * 2.5, std::sin(ph) * 0.55, 0.25, false, 0});
    }
    // The shot falls on frame 1 alone; the last value runs 0, 4, 2, 0, so the action begins and
    // ends at rest.
    for (int i = 0; i < 4; ++i) out.push_back({0, 0.15, 0.05, i == 1, i == 1 ? 4.0 : i == 2 ? 2.0 : 0.0});
    return out;
}

// The fight poses of a figure, by label, in sheet order.
std::vector<std::pair<std::string, std::vector<Pose>>> fightPoses(Kind kind) {
    const bool tank = kind == Kind::Tank;
    const auto scene = poses(kind);  // stand, run, attack as in the scenes
    // Must equal the loop counts in poses(), because the slices below are cut with them: on foot
    // run starts at 4 and attack at 10, for a tank at 2 and 6.
    const size_t standN = tank ? 2 : 4, runN = tank ? 4 : 6;
    std::vector<std::pair<std::string, std::vector<Pose>>> out;
    out.push_back({"stand", {scene.begin(), scene.begin() + long(standN)}});
    out.push_back({"run", {scene.begin() + long(standN), scene.begin() + long(standN + runN)}});
    out.push_back({"attack", {scene.begin() + long(standN + runN), scene.end()}});
    std::vector<Pose> skill;  // a burst: three shots with a large flash
    // Odd frames fire, giving shots on 1, 3 and 5. The even ones keep a value of 1 instead of 0,
    // so the figure does not settle fully between shots.
    for (int i = 0; i < 6; ++i) {
        Pose p{0, 0.2, 0.12, i % 2 == 1, i % 2 == 1 ? 4.0 : 1.0};
        p.flashSize = 1.7;
        if (tank) p.elevate = 0.05;
        skill.push_back(p);
    }
    out.push_back({"skillAttack", skill});
    std::vector<Pose> hurt;
    // The lean is used on foot only, since a tank shakes by 2, -3, 2 instead. The red fades over
    // the three frames for both.
    const double lean[] = {-0.14, -0.22, -0.08}, red[] = {0.55, 0.35, 0.12};
    for (int i = 0; i < 3; ++i) {
        Pose p{0, 0.1, -0.25, false, 0};
        if (tank) p.shake = i == 1 ? -3 : 2;
        else p.lean = lean[i];
        p.hurt = red[i];
        hurt.push_back(p);
    }
    out.push_back({"hurt", hurt});
    std::vector<Pose> windUp, release;
    // A tank raises its gun by 0.2 and 0.4 here and reaches 0.6 in the release, so the two labels
    // read as one movement. On foot the lean grows to -0.18 before the throw tips it to 0.08.
    for (int i = 0; i < (tank ? 2 : 3); ++i) {
        Pose p{0, 0.15, 0.4, false, 0};
        if (tank) p.elevate = 0.2 + 0.2 * i;
        else {
            p.grenade = 1;
            p.lean = -0.06 * (i + 1);
        }
        windUp.push_back(p);
    }
    for (int i = 0; i < 2; ++i) {
        Pose p{0, 0.25, 0.1, tank && i == 0, 0};
        if (tank) {
            p.elevate = 0.6;
            p.flashSize = 1.4;
        } else {
            p.grenade = 2;
            p.lean = 0.08;
        }
        release.push_back(p);
    }
    out.push_back({"grenade1", windUp});
    out.push_back({"grenade2", release});
    return out;
}

// The sheet of the poses under assets/swf/name, labelled in order.
void writeSheet(const fs::path& res, const std::string& name, const Look& look, const std::vector<Pose>& ps,
                const std::vector<Labelled>& labels) {
    std::vector<Frame> frames;
    // The index counts through the whole sheet and does not restart at a label.
    for (size_t i = 0; i < ps.size(); ++i) frames.push_back(renderFrame(look, ps[i], int(i)));
    // packSheet destroys the frames' surfaces and empties the vector, so nothing is left to
    // release here.
    packSheet(res / "assets/swf" / name, labels, frames, int(kFootX), int(kFootY));
}

}  // namespace

void fightSheet(const fs::path& res, const std::string& name, const Look& look) {
    std::vector<Labelled> labels;
    std::vector<Pose> all;
    // The counts come from the lists themselves, so adding a pose in fightPoses keeps the table
    // right without a change here.
    for (const auto& [label, list] : fightPoses(look.kind)) {
        labels.push_back({label, int(list.size())});
        all.insert(all.end(), list.begin(), list.end());
    }
    writeSheet(res, name, look, all, labels);
}

namespace {

// An NPC: standing with a slight sway, and speaking with a raised hand.
void npcSheet(const fs::path& res, int skin, const Look& look) {
    std::vector<Pose> ps;
    for (int i = 0; i < 4; ++i) ps.push_back({std::sin(i * kPi / 2) * 1.2, 0, 0.1, false, 0});
    // The third value moves the hand through 0.5, 0.85, 0.5, 0.15. Both loops must keep their 4
    // frames, as the labels below state those counts by hand.
    for (int i = 0; i < 4; ++i)
        ps.push_back({std::abs(std::sin(i * kPi / 2)) * 1.5, 0, 0.5 + 0.35 * std::sin(i * kPi / 2), false, 0});
    writeSheet(res, "npc/npc_" + std::to_string(skin), look, ps, {{"stand", 4}, {"speak", 4}});
}

}  // namespace

// Takes over the surface of each frame and leaves `frames` empty. The label counts must add up to
// the number of frames, because the start indices are summed from them alone. regX and regY are in
// the coordinates of the frames' original canvas.
void packSheet(const fs::path& base, const std::vector<Labelled>& labels, std::vector<Frame>& frames, int regX,
               int regY) {
    // Shelf packing, 2 pixels apart, 256 pixels wide.
    const int sheetW = 256;
    std::vector<std::pair<int, int>> at;
    int x = 0, y = 0, shelf = 0;
    for (auto& f : frames) {
        // x already includes the gap, so a frame may end exactly at 256. With frames 100 wide the
        // first two go to 0 and 102; the third would end at 304, so it opens a new shelf. A frame
        // must itself be no wider than the sheet.
        if (x + f.w > sheetW) {
            x = 0;
            y += shelf + 2;
            shelf = 0;
        }
        at.push_back({x, y});
        x += f.w + 2;
        shelf = std::max(shelf, f.h);
    }
    // The last shelf has not been added to y yet, and needs no gap below it.
    const int sheetH = y + shelf;
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sheetW, sheetH);
    cairo_t* cr = cairo_create(sheet);
    std::string table;
    // Start indices count from 1: labels of 4, 6 and 4 frames give "stand,1|run,5|attack,11@".
    int first = 1;
    for (const Labelled& l : labels) {
        table += (first > 1 ? "|" : "") + l.label + "," + std::to_string(first);
        first += l.frames;
    }
    table += "@";
    for (size_t i = 0; i < frames.size(); ++i) {
        const Frame& f = frames[i];
        // Shifts the whole canvas so that its cropped corner lands on the cell: with x0 = 20 and a
        // cell at 102 the source starts at 82. The rectangle then limits the paint to the cell,
        // keeping neighbours untouched.
        cairo_set_source_surface(cr, f.surface, at[i].first - f.x0, at[i].second - f.y0);
        cairo_rectangle(cr, at[i].first, at[i].second, f.w, f.h);
        cairo_fill(cr);
        if (i) table += "|";
        // The last two numbers are the registration point measured from the crop's corner. Crops
        // differ in size from frame to frame, and this is what holds the foot in one place as they
        // play.
        table += std::to_string(at[i].first) + "," + std::to_string(at[i].second) + "," + std::to_string(f.w) + "," +
                 std::to_string(f.h) + "," + std::to_string(regX - f.x0) + "," + std::to_string(regY - f.y0);
        // Drops the frame's own reference; cairo keeps one for as long as the surface is the
        // current source.
        cairo_surface_destroy(f.surface);
    }
    cairo_destroy(cr);
    const bool ok = writePng(sheet, base.string() + ".p");
    cairo_surface_destroy(sheet);
    std::ofstream(base.string() + ".css", std::ios::binary) << table;
    std::printf("%s %s.p/.css (%zu frames)\n", ok ? "wrote" : "FAILED", base.c_str(), frames.size());
    frames.clear();
}

// Crops by bounds only: the returned frame holds the same surface, not a copy, and the caller
// passes it on to packSheet for release. The surface must be ARGB32, since the test reads alpha
// from the top 8 bits.
Frame opaqueFrame(cairo_surface_t* s, int emptyX, int emptyY) {
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const auto* px = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s));
    // The stride is in bytes and may include padding, so rows are stepped by it and not by the
    // width.
    const int stride = cairo_image_surface_get_stride(s) / 4;
    int minX = w, minY = h, maxX = -1, maxY = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (px[y * stride + x] >> 24) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
    // maxX is still -1 when no pixel was painted. The frame then becomes a single pixel at the
    // given spot, so it keeps a cell and later indices do not shift.
    if (maxX < 0) return {s, emptyX, emptyY, 1, 1};
    return {s, minX, minY, maxX - minX + 1, maxY - minY + 1};
}

void spokedWheel(cairo_t* cr, double x, double y, double r, double hub, double spin) {
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    artgen::fillOutlined(cr, 0x1e1e1e, 0x0a0a0a, 1.5);
    cairo_arc(cr, x, y, hub, 0, 2 * kPi);
    artgen::fillOutlined(cr, 0x7a7a6a, 0x0a0a0a, 1);
    artgen::set(cr, 0x5a5a50);
    cairo_set_line_width(cr, 1.5);
    // Spokes stand a third of a turn apart and stop 2 short of the rim; the path collects all
    // three for one stroke.
    for (int k = 0; k < 3; ++k) {
        const double a = spin + k * 2 * kPi / 3;
        cairo_move_to(cr, x, y), cairo_line_to(cr, x + std::cos(a) * (r - 2), y + std::sin(a) * (r - 2));
    }
    cairo_stroke(cr);
}

void vehicleSheets(const fs::path& mountBase, const fs::path& riderBase, const Vehicle& v) {
    std::vector<Frame> body, rider;
    // Frames 0 and 1 stand, 2 to 5 run, as the labels at the end state. The running bob alternates
    // 0 and runBob, and the wheels turn by an eighth of pi per frame.
    for (int i = 0; i < 6; ++i) {
        const bool run = i >= 2;
        const double bob = run ? std::abs(std::sin(i * kPi / 2)) * v.runBob : (i % 2) * v.standBob;
        const double spin = run ? (i - 2) * kPi / 8 : 0;
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, v.w, v.h);
        cairo_t* cr = cairo_create(s);
        cairo_save(cr);
        // Scaling a unit circle makes the elliptical shadow. The restore comes before the body is
        // drawn, so that works in plain canvas coordinates.
        cairo_translate(cr, v.footX, v.footY);
        cairo_scale(cr, v.shadowRx, v.shadowRy);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        artgen::set(cr, 0x000000, 0.3);
        cairo_fill(cr);
        // Only the body rises with the bob; the shadow stays at footY.
        const double base = v.footY - v.lift - bob;
        v.body(cr, base, spin);
        cairo_destroy(cr);
        body.push_back(opaqueFrame(s));

        // The rider gets a canvas of the same size and the same foot point, so the two sheets line
        // up when laid over each other.
        cairo_surface_t* r = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, v.w, v.h);
        cr = cairo_create(r);
        cairo_translate(cr, v.footX + v.riderX, base - 20);
        drawSeated(cr, v.rider, bob * 0.5);
        cairo_destroy(cr);
        rider.push_back(opaqueFrame(r));
    }
    const std::vector<Labelled> labels{{"stand", 2}, {"run", 4}};
    packSheet(mountBase, labels, body, int(v.footX), int(v.footY));
    packSheet(riderBase, labels, rider, int(v.footX), int(v.footY));
}

void roleSheet(const fs::path& res, const std::string& name, const Look& look) {
    // Repeats the counts of poses(); a mismatch would move the start of run or attack in the
    // table.
    const int standN = look.kind == Kind::Tank ? 2 : 4, runN = look.kind == Kind::Tank ? 4 : 6;
    writeSheet(res, name, look, poses(look.kind), {{"stand", standN}, {"run", runN}, {"attack", 4}});
}

}  // namespace figures

// Being a qualified definition outside the namespace, this needs its declaration in artgen to come
// first.
void artgen::figureSheets(const fs::path& res) {
    using figures::Kind;
    using figures::roleSheet;
    roleSheet(res, "lf_1", {Kind::Rifleman, 0x5b6b34, 0x4a5228, 0x4f5a2a});
    roleSheet(res, "lf_2", {Kind::Officer, 0x5a6878, 0x3a4450, 0x44505c});
    roleSheet(res, "lf_3", {Kind::Medic, 0xb8a878, 0x8a7a50, 0xd8d8d0});
    roleSheet(res, "lf_4", {Kind::Tank, 0, 0, 0});
    // The fighters: an infantryman and a tank of each side.
    figures::fightSheet(res, "lf_101", {Kind::Rifleman, 0x5b6b34, 0x4a5228, 0x4f5a2a});
    figures::fightSheet(res, "lf_201", {Kind::Tank, 0, 0, 0});
    figures::fightSheet(res, "lf_20006", {Kind::Rifleman, 0x6e7470, 0x555a58, 0x4a504e});
    figures::fightSheet(res, "lf_20004", {Kind::Tank, 0x6a6e6a, 0x585c58, 0xe8e8e8});
    // The sample NPCs, by skin id.
    using figures::npcSheet;
    npcSheet(res, 30001, {Kind::Quartermaster, 0x6b7a3a, 0x4a5228, 0x5a6a30});
    // The fifth colour is given only here and for the scientist; the other looks keep the default.
    npcSheet(res, 30002, {Kind::Smith, 0x8a8a80, 0x4a4438, 0x3a2a1a, 0xe0a878});
    npcSheet(res, 30003, {Kind::Intel, 0xb09a6a, 0x5a5040, 0x6a5a3a});
    npcSheet(res, 20006, {Kind::Messenger, 0x5b6b34, 0x4a5228, 0x4f5a2a});
    npcSheet(res, 20001, {Kind::Officer, 0x7a7450, 0x4e4a34, 0x6a6442});
    npcSheet(res, 20005, {Kind::Scientist, 0xf0f0ea, 0x505058, 0xa8a8a8, 0xecc0a0});
}
