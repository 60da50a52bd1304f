// The art of the team dungeon's board and the team room's panels:
//   skins/createTeamSwf/waiting.p, closed.p  the room slot's badges: an
//                                            open gate (a room that takes
//                                            players) and a padlock (a full
//                                            or started room)
//   skins/fbScene/leader.p, ready.p          the team list's leader star and
//                                            ready tick
//   skins/fbScene/btn_start.p, btn_ready.p, btn_unready.p
//                                            the plates of the start / ready
//                                            control's three frames (red,
//                                            green, khaki; the skin writes
//                                            the words)
//   skins/fbScene/team_list.p                the team list panel's plate
#include <cmath>
#include <string>

#include "ArtDraw.h"
#include "Parts.h"

namespace {

namespace fs = std::filesystem;
using artgen::box;
using artgen::fillOutlined;
using artgen::kPi;
using artgen::roundRect;
using artgen::set;

void gateBadge(const fs::path& path) {
    artgen::picture(path, 36, 36, [](cairo_t* cr) {
        cairo_arc(cr, 18, 18, 16, 0, 2 * kPi);
        fillOutlined(cr, 0x5bc200, 0xf0ffe0, 2);
        // The gate: two posts and an arch, open in the middle.
        box(cr, 9, 12, 4, 16, 0x1e3a1e);
        box(cr, 23, 12, 4, 16, 0x1e3a1e);
        set(cr, 0x1e3a1e);
        cairo_set_line_width(cr, 4);
        cairo_arc(cr, 18, 13, 7, kPi, 2 * kPi);
        cairo_stroke(cr);
    });
}

void padlock(const fs::path& path) {
    artgen::picture(path, 36, 36, [](cairo_t* cr) {
        set(cr, 0xfff0c0);
        cairo_set_line_width(cr, 4);
        cairo_arc(cr, 18, 14, 7, kPi, 2 * kPi);
        cairo_line_to(cr, 25, 18);
        cairo_move_to(cr, 11, 18);
        cairo_line_to(cr, 11, 14);
        cairo_stroke(cr);
        roundRect(cr, 7, 17, 22, 16, 3);
        fillOutlined(cr, 0xfdb900, 0x604000, 1.5);
        box(cr, 17, 22, 2, 6, 0x604000);
    });
}

void leaderStar(const fs::path& path) {
    artgen::picture(path, 16, 16, [](cairo_t* cr) {
        for (int i = 0; i < 10; ++i) {
            const double r = i % 2 ? 3.2 : 7.5;
            const double a = -kPi / 2 + i * kPi / 5;
            if (i == 0) cairo_move_to(cr, 8 + r * std::cos(a), 8.5 + r * std::sin(a));
            else cairo_line_to(cr, 8 + r * std::cos(a), 8.5 + r * std::sin(a));
        }
        cairo_close_path(cr);
        fillOutlined(cr, 0xffc020, 0x604000, 1);
    });
}

void tick(const fs::path& path) {
    artgen::picture(path, 18, 16, [](cairo_t* cr) {
        roundRect(cr, 1, 1, 16, 14, 3);
        fillOutlined(cr, 0x2a8a2a, 0xe0ffe0, 1);
        set(cr, 0xffffff);
        cairo_set_line_width(cr, 2.5);
        cairo_move_to(cr, 4.5, 8);
        cairo_line_to(cr, 8, 11.5);
        cairo_line_to(cr, 14, 4.5);
        cairo_stroke(cr);
    });
}

// A raised plate: the face in `fill` lit from the top, its rim in `rim`.
void plate(const fs::path& path, uint32_t fill, uint32_t rim) {
    artgen::picture(path, 120, 44, [=](cairo_t* cr) {
        roundRect(cr, 1.5, 1.5, 117, 41, 13);
        fillOutlined(cr, fill, rim, 3);
        roundRect(cr, 6, 5, 108, 14, 7);
        set(cr, 0xffffff, 0.18);
        cairo_fill(cr);
    });
}

void panel(const fs::path& path) {
    artgen::picture(path, 232, 206, [](cairo_t* cr) {
        roundRect(cr, 0.5, 0.5, 231, 205, 6);
        set(cr, 0x10181e, 0.82);
        cairo_fill_preserve(cr);
        set(cr, 0x3a5060);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        box(cr, 4, 20, 224, 1, 0x3a5060);
        for (int row = 0; row < 5; ++row) box(cr, 4, 22 + row * 29 + 28, 224, 1, 0x24323c);
    });
}

}  // namespace

void artgen::teamRoomArt(const fs::path& res) {
    gateBadge(res / "skins/createTeamSwf/waiting.p");
    padlock(res / "skins/createTeamSwf/closed.p");
    leaderStar(res / "skins/fbScene/leader.p");
    tick(res / "skins/fbScene/ready.p");
    plate(res / "skins/fbScene/btn_start.p", 0xb83020, 0xf0d040);
    plate(res / "skins/fbScene/btn_ready.p", 0x2a6a2a, 0xc0f0a0);
    plate(res / "skins/fbScene/btn_unready.p", 0x6a6a2a, 0xf0f0a0);
    panel(res / "skins/fbScene/team_list.p");
}
