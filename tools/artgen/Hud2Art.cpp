// The pictures of the HUD's second set of boards:
//   skins/mainUISwf/act_<button>.p     the activity hall's 17 buttons
//                                      (72 x 72: a round badge with the
//                                      activity's symbol)
//   skins/mainUISwf/prompt_*.p         the prompt row's mail, question and
//                                      sweep icons and the sweep's done mark
//   skins/mainUISwf/rebirth_*.p        the free-revive counter's plate, its
//                                      red alarm plate and its digit strip
//                                      ("+0123456789", 34 x 37 a glyph)
//   skins/npcBoardSwf/strip.p, arrow.p the NPC function board's strip and
//                                      the arrow of its rows
// The badges reuse the HUD's round button and symbols (HudDraw.h).
#include <string>

#include "ArtDraw.h"
#include "HudDraw.h"
#include "Parts.h"

using namespace artgen;
using namespace hudart;

namespace {

// The same directory that HudArt.cpp holds as kDir, so both sets of pictures land side by side.
// The prefixes act_, prompt_ and rebirth_ keep these files from replacing the badge_, menu_ and
// coin_ ones; a new prefix must stay distinct as well.
const fs::path kHud = "skins/mainUISwf";
const fs::path kNpc = "skins/npcBoardSwf";

// ---- symbols on the 60 x 60 grid that only the hall uses

void crosshair(cairo_t* cr) {
    set(cr, 0xffffff);
    cairo_set_line_width(cr, 3);
    cairo_arc(cr, 30, 30, 14, 0, 2 * kPi), cairo_stroke(cr);
    cairo_set_line_width(cr, 2.5);
    // Steps through 0, 90, 180 and 270 degrees. Each tick runs from radius 8 to radius 20 and so
    // crosses the ring at 14. Every tick opens with its own move_to, which lets a single stroke
    // after the loop draw the four without joining them.
    for (double a = 0; a < 2 * kPi; a += kPi / 2) {
        cairo_move_to(cr, 30 + std::cos(a) * 8, 30 + std::sin(a) * 8);
        cairo_line_to(cr, 30 + std::cos(a) * 20, 30 + std::sin(a) * 20);
    }
    cairo_stroke(cr);
    // The ticks have to be stroked before this arc is added: cairo_arc draws a line from the
    // current point if there is one, and the stroke clears it.
    cairo_arc(cr, 30, 30, 3, 0, 2 * kPi), set(cr, 0xff3020), cairo_fill(cr);
}

void crate(cairo_t* cr) {
    cairo_rectangle(cr, 15, 20, 30, 26), fillOutlined(cr, 0xb08040, kInk, 1.5);
    set(cr, 0x6a4a20), cairo_set_line_width(cr, 2.5);
    cairo_move_to(cr, 15, 20), cairo_line_to(cr, 45, 46), cairo_move_to(cr, 45, 20), cairo_line_to(cr, 15, 46);
    cairo_stroke(cr);
    // The ends of the two braces run over the border at the corners, so the border is stroked a
    // second time on top of them.
    cairo_rectangle(cr, 15, 20, 30, 26), set(cr, kInk), cairo_set_line_width(cr, 1.5), cairo_stroke(cr);
}

void fortress(cairo_t* cr) {
    // The battlements are one closed path: y grows downwards, so the merlons stand at y 22 and the
    // gaps between them dip to y 27.
    cairo_move_to(cr, 12, 46), cairo_line_to(cr, 12, 22), cairo_line_to(cr, 18, 22), cairo_line_to(cr, 18, 27);
    cairo_line_to(cr, 24, 27), cairo_line_to(cr, 24, 22), cairo_line_to(cr, 36, 22), cairo_line_to(cr, 36, 27);
    cairo_line_to(cr, 42, 27), cairo_line_to(cr, 42, 22), cairo_line_to(cr, 48, 22), cairo_line_to(cr, 48, 46);
    cairo_close_path(cr), fillOutlined(cr, 0x8a8a80, kInk, 1.5);
    // The gate's arch. The end angle 0 is below the start angle, so cairo adds a full turn to it
    // and the arc runs from 180 to 360 degrees, over the top from (25, 37) to (35, 37).
    cairo_move_to(cr, 25, 46), cairo_line_to(cr, 25, 37), cairo_arc(cr, 30, 37, 5, kPi, 0), cairo_line_to(cr, 35, 46);
    cairo_close_path(cr), set(cr, 0x1a1a14), cairo_fill(cr);
}

void palm(cairo_t* cr) {
    // The upper half of a circle around (30, 50), so the mound peaks at y 32. The trunk starts at
    // y 36, inside it, and leaves no gap.
    cairo_arc(cr, 30, 50, 18, kPi, 2 * kPi), fillOutlined(cr, 0xe8d080, 0x6a5a20, 1.2);
    set(cr, 0x8a5a2a), cairo_set_line_width(cr, 4);
    cairo_move_to(cr, 30, 36), cairo_curve_to(cr, 30, 28, 32, 22, 34, 16), cairo_stroke(cr);
    // Leaf directions in radians; negative angles point upwards here. The end point gets 10 added
    // to its y so that the tips droop: for -2.6 the leaf leaves (34, 16), rises, and ends near
    // (19.4, 17.2), below its start.
    for (double a : {-2.6, -1.9, -1.2, -0.5}) {
        cairo_move_to(cr, 34, 16);
        cairo_curve_to(cr, 34 + std::cos(a) * 8, 16 + std::sin(a) * 8 - 4, 34 + std::cos(a) * 16, 16 + std::sin(a) * 14,
                       34 + std::cos(a) * 17, 16 + std::sin(a) * 17 + 10);
        set(cr, 0x3aa040), cairo_set_line_width(cr, 3.5), cairo_stroke(cr);
    }
}

void swords(cairo_t* cr) {
    for (int side : {-1, 1}) {
        // Each sword is drawn upright around the origin and then leaned about 43 degrees to its
        // side. Without the save and restore the second sword would inherit the first one's shift
        // and turn.
        cairo_save(cr), cairo_translate(cr, 30, 30), cairo_rotate(cr, side * 0.75);
        cairo_rectangle(cr, -2.5, -22, 5, 30), fillOutlined(cr, 0xe0e4e8, kInk, 1.2);
        cairo_rectangle(cr, -8, 8, 16, 3.5), fillOutlined(cr, kBrass, kInk, 1);
        cairo_rectangle(cr, -2, 11.5, 4, 9), fillOutlined(cr, 0x6a4a20, kInk, 1);
        cairo_restore(cr);
    }
}

void pickaxe(cairo_t* cr) {
    set(cr, 0x8a5a2a), cairo_set_line_width(cr, 4.5), cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 18, 46), cairo_line_to(cr, 38, 22), cairo_stroke(cr);
    cairo_move_to(cr, 22, 14), cairo_curve_to(cr, 34, 12, 44, 18, 48, 30);
    cairo_curve_to(cr, 42, 24, 34, 20, 22, 19), cairo_close_path(cr), fillOutlined(cr, 0xb0b4b8, kInk, 1.2);
    cairo_arc(cr, 42, 44, 6, 0, 2 * kPi), fillOutlined(cr, 0x60c8ff, 0x103a6a, 1.2);
}

void activity(const fs::path& res, const std::string& name, uint32_t tint,
              const std::function<void(cairo_t*)>& symbol) {
    picture(res / kHud / ("act_" + name + ".p"), 72, 72, [&](cairo_t* cr) {
        // From here on the code draws in 60 x 60 units, the grid that badgeBack expects, and one
        // unit is 1.2 pixels.
        cairo_scale(cr, 72.0 / 60, 72.0 / 60);
        badgeBack(cr, tint);
        // Shrinks the symbol around the middle of the badge: its grid of 0 to 60 lands on 6 to 54,
        // and its centre 30 stays at 6 + 30 * 0.8 = 30. A new scale needs a new offset of 30 * (1
        // - scale).
        cairo_save(cr), cairo_translate(cr, 6, 6), cairo_scale(cr, 0.8, 0.8);
        scaledSymbol(cr, 60, symbol);
        cairo_restore(cr);
        // Comes after the symbol so that the gloss lies over symbol and face alike.
        shine(cr, 30, 28, 24);
    });
}

void hall(const fs::path& res) {
    // The name becomes part of the file name, so changing it here renames the picture. A symbol
    // may serve several buttons, as crate does for two of them; the tint then tells them apart.
    activity(res, "asstaskBtn", 0x8a2a2a, crosshair);
    activity(res, "junkBtn", 0x6a5a3a, crate);
    activity(res, "resourceFightBtn", 0xa04030, flag);
    activity(res, "challengeBtn", 0x2a5a8a, medal);
    activity(res, "killActionBtn", 0x7a3a5a, swords);
    activity(res, "luckyWheelBtn", 0x6a3a2a, cards);
    // shield takes a colour as well, so a lambda fixes it to fit the one-argument symbol type.
    activity(res, "copyBtn", 0x3a4a6a, [](cairo_t* cr) { shield(cr, 0x6a8aba); });
    activity(res, "exchangeExploitBtn", 0xa07a20, ingots);
    activity(res, "worldBossBtn", 0x5a2a7a, crown);
    activity(res, "jackalBtn", 0x4a4a40, fortress);
    activity(res, "resourceBattleBtn", 0x6a5a20, coinBag);
    activity(res, "lifeIslandBtn", 0x2a7a8a, palm);
    activity(res, "messFightBtn", 0x8a4a10, firework);
    activity(res, "armyJunkBtn", 0x3a6a3a, crate);
    activity(res, "armyFightBtn", 0x5a3a2a, tank);
    activity(res, "barbecueBtn", 0x9a5a1a, lighter);
    activity(res, "miningBtn", 0x4a5a4a, pickaxe);
}

// ---- the prompt row

void promptIcon(const fs::path& res, const std::string& name, uint32_t tint,
                const std::function<void(cairo_t*)>& symbol) {
    picture(res / kHud / ("prompt_" + name + ".p"), 58, 44, [&](cairo_t* cr) {
        // The badge is 44 pixels across on a canvas 58 wide, so 7 pixels on either side centre it.
        // The shift must precede the scale, or it would shrink to about 5 pixels.
        cairo_translate(cr, 7, 0);
        cairo_scale(cr, 44.0 / 60, 44.0 / 60);
        badgeBack(cr, tint);
        cairo_save(cr), cairo_translate(cr, 8, 8), cairo_scale(cr, 0.73, 0.73);
        scaledSymbol(cr, 60, symbol);
        cairo_restore(cr);
        shine(cr, 30, 28, 24);
    });
}

void prompts(const fs::path& res) {
    promptIcon(res, "mail", 0x3a5a8a, envelope);
    promptIcon(res, "question", 0x8a6a1a, [](cairo_t* cr) {
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, 40);
        // Text is taken as a path so that it can be filled and outlined like the other shapes. The
        // start point is fixed for this font and size and is not measured; a change to either
        // needs a new position.
        cairo_move_to(cr, 18, 45), cairo_text_path(cr, "?");
        fillOutlined(cr, 0xffffff, kInk, 2);
    });
    promptIcon(res, "sweep", 0x3a6a3a, [](cairo_t* cr) {
        set(cr, 0xffffff), cairo_set_line_width(cr, 4), cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // Runs clockwise from the top, -90 degrees, to 198 degrees, which leaves a gap of 72
        // degrees at the upper left. The arrowhead below is set on the arc's starting point (30,
        // 14) and points right.
        cairo_arc(cr, 30, 30, 16, -kPi / 2, kPi * 1.1), cairo_stroke(cr);
        cairo_move_to(cr, 30, 8), cairo_line_to(cr, 38, 14), cairo_line_to(cr, 30, 20), cairo_close_path(cr);
        cairo_fill(cr);
        cairo_move_to(cr, 30, 30), cairo_line_to(cr, 30, 21), cairo_move_to(cr, 30, 30), cairo_line_to(cr, 37, 34);
        cairo_set_line_width(cr, 3), cairo_stroke(cr);
    });
    // The done mark: a green tick in a white ring.
    picture(res / kHud / "prompt_done.p", 22, 22, [](cairo_t* cr) {
        cairo_arc(cr, 11, 11, 10, 0, 2 * kPi), fillOutlined(cr, 0x28a030, 0xffffff, 1.5);
        set(cr, 0xffffff), cairo_set_line_width(cr, 2.6), cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, 6, 11), cairo_line_to(cr, 10, 15), cairo_line_to(cr, 16, 7), cairo_stroke(cr);
    });
}

// ---- the free-revive counter

void reviveCross(cairo_t* cr, uint32_t colour) {
    cairo_move_to(cr, 24, 8), cairo_line_to(cr, 36, 8), cairo_line_to(cr, 36, 24), cairo_line_to(cr, 52, 24);
    cairo_line_to(cr, 52, 36), cairo_line_to(cr, 36, 36), cairo_line_to(cr, 36, 52), cairo_line_to(cr, 24, 52);
    cairo_line_to(cr, 24, 36), cairo_line_to(cr, 8, 36), cairo_line_to(cr, 8, 24), cairo_line_to(cr, 24, 24);
    cairo_close_path(cr), fillOutlined(cr, colour, 0xffffff, 2);
}

void revivePlate(const fs::path& res, const std::string& name, uint32_t top, uint32_t bottom, uint32_t cross) {
    picture(res / kHud / ("rebirth_" + name + ".p"), 260, 80, [&](cairo_t* cr) {
        set(cr, 0x000000, 0.4), roundRect(cr, 3, 4, 256, 75, 14), cairo_fill(cr);
        linear(cr, 1, 76, top, bottom);
        // The fill keeps the path so that the brass edge is stroked along the very same outline.
        roundRect(cr, 1, 1, 256, 75, 14), cairo_fill_preserve(cr);
        set(cr, kBrass), cairo_set_line_width(cr, 2), cairo_stroke(cr);
        cairo_save(cr), cairo_translate(cr, 10, 10), cairo_scale(cr, 0.95, 0.95);
        // The cross colour doubles as the switch for the badge behind it: exactly white gives the
        // red badge, any other value the green one. An off-white cross such as 0xfffffe would
        // therefore get green.
        badgeBack(cr, cross == 0xffffff ? 0xa02020 : 0x2a6a3a);
        // A second save inside the badge's own: the cross is scaled by 0.6 * 0.95 = 0.57 in total,
        // and its span of 44 units becomes about 25 pixels. The two restores below undo both
        // levels.
        cairo_save(cr), cairo_translate(cr, 12, 12), cairo_scale(cr, 0.6, 0.6), reviveCross(cr, cross);
        cairo_restore(cr), cairo_restore(cr);
    });
}

void revive(const fs::path& res) {
    revivePlate(res, "plate", 0x2c3426, 0x161a12, 0xf04030);
    revivePlate(res, "alarm", 0xb02418, 0x4a0a06, 0xffffff);
    // The order fixes the place of each glyph in the strip: "+" is cell 0 and a digit d is cell d
    // + 1, so "7" starts at x 8 * 34 = 272. The canvas width follows the length of this string.
    const std::string order = "+0123456789";
    picture(res / kHud / "rebirth_digits.p", 34 * int(order.size()), 37, [&](cairo_t* cr) {
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, 34);
        for (size_t i = 0; i < order.size(); ++i) {
            const char text[2] = {order[i], 0};
            cairo_text_extents_t e;
            cairo_text_extents(cr, text, &e);
            // Centres the visible ink, not the advance width, in its cell. With a width of 20 and
            // a bearing of 3, cell 1 starts its text at 34 + 7 - 3 = 38; the ink then covers 41 to
            // 61, around the cell's middle at 51. The baseline is fixed at 32 so that the glyphs
            // line up.
            cairo_move_to(cr, i * 34 + (34 - e.width) / 2 - e.x_bearing, 32);
            cairo_text_path(cr, text);
            set(cr, 0x3a0800), cairo_set_line_width(cr, 3.5), cairo_stroke_preserve(cr);
            // The gradient goes in after the outline stroke because both use the one current
            // source. The fill then covers the inner half of the stroke and leaves a rim of about
            // 1.75 pixels outside the glyph.
            linear(cr, 4, 34, 0xffffff, 0x80e060);
            cairo_fill(cr);
        }
    });
}

// ---- the NPC function board

void npcBoard(const fs::path& res) {
    // A dark strip with a brass rule along its top; the board stretches it
    // to the stage width and to the height of its list.
    picture(res / kNpc / "strip.p", 960, 200, [](cairo_t* cr) {
        linear(cr, 0, 200, 0x222a1c, 0x0e120a);
        cairo_paint(cr);
        set(cr, kBrass), cairo_rectangle(cr, 0, 0, 960, 3), cairo_fill(cr);
        set(cr, kBrassDark), cairo_rectangle(cr, 0, 3, 960, 2), cairo_fill(cr);
        set(cr, 0xffffff, 0.04);
        // Forty faint bars, 12 wide with gaps of 12, starting at y 5 just under the two brass
        // rules. They form one path, so the single fill below tints them evenly.
        for (int x = 0; x < 960; x += 24) cairo_rectangle(cr, x, 5, 12, 195);
        cairo_fill(cr);
    });
    picture(res / kNpc / "arrow.p", 16, 16, [](cairo_t* cr) {
        cairo_move_to(cr, 3, 2), cairo_line_to(cr, 14, 8), cairo_line_to(cr, 3, 14), cairo_close_path(cr);
        fillOutlined(cr, 0xffd800, 0x6a4400, 1.2);
    });
}

}  // namespace

void artgen::hud2Art(const fs::path& res) {
    // The four groups share no drawing state, and none reads a file that another wrote, so their
    // order is free.
    hall(res);
    prompts(res);
    revive(res);
    npcBoard(res);
}
