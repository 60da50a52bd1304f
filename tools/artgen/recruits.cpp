// The role-creation screen's art of the art generator:
//   assets/image/vocationimage/*.p    the recruits, by skin id
//   skins/createRoleSwf/*             the screen's backdrop, role button
//                                     heads, banner and toggles (its sounds
//                                     are in sounds.cpp)
#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "ArtDraw.h"
#include "Parts.h"

namespace artgen {

namespace {

// The recruits of the role-creation screen: vocation 1 (infantry: olive,
// helmet, rifle), 4 (artillery: brown, peaked cap, binoculars and a shell)
// and 5 (medic: pale, white helmet with red crosses, medical bag), each as
// a man (look 0) and a woman (look 1).
enum class Arm { Infantry, Artillery, Medic };

// What drawRecruit needs to tell the six figures apart: the arm picks uniform, headgear and gear,
// and the flag picks hair, skin and mouth.
struct Recruit {
    Arm arm;
    bool woman;
};

// Both bars go into one path and are filled together, so they merge into a single cross centred on
// (cx, cy). The size is the full length of a bar and 0.36 of it the thickness: size 16 gives bars
// of 16 by 5.76.
void redCross(cairo_t* cr, double cx, double cy, double size) {
    set(cr, 0xd01818);
    cairo_rectangle(cr, cx - size * 0.18, cy - size / 2, size * 0.36, size);
    cairo_rectangle(cr, cx - size / 2, cy - size * 0.18, size, size * 0.36);
    cairo_fill(cr);
}

// A standing figure, feet at (0, 0), about 300 units tall.
void drawRecruit(cairo_t* cr, const Recruit& r) {
    // Parts are painted from back to front, and later ones hide the rough ends of earlier ones, so
    // the order of the blocks matters. y runs downwards, which makes heights above the feet
    // negative. The last branch of these choices is the medic: a new arm would get the medic's
    // colours and, in the switches below, neither headgear nor gear.
    const uint32_t uniform = r.arm == Arm::Infantry ? 0x5b6b34 : r.arm == Arm::Artillery ? 0x8a6438 : 0xc8c4b0;
    const uint32_t trousers = r.arm == Arm::Infantry ? 0x4a5628 : r.arm == Arm::Artillery ? 0x6e4e2a : 0xa8a490;
    const uint32_t dark = 0x1a1a1a, skinTone = r.woman ? 0xf0c8a0 : 0xe0b088, hair = r.woman ? 0x7a4a20 : 0x3a2a1a;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Shadow.
    cairo_save(cr), cairo_scale(cr, 60, 9), cairo_arc(cr, 0, 0, 1, 0, 2 * kPi), cairo_restore(cr);
    set(cr, 0x000000, 0.35), cairo_fill(cr);
    // Long hair behind the shoulders.
    if (r.woman) {
        // Drawn before everything but the shadow: the head and the jacket cover its middle and
        // lower end, leaving hair visible beside the face and neck.
        roundRect(cr, -31, -268, 62, 92, 22);
        fillOutlined(cr, hair, dark, 2);
    }
    // Boots and legs.
    for (int side : {-1, 1}) {
        // Paired parts use side * centre minus half the width, which mirrors the centres while
        // keeping the rectangle's corner on the left. Here the boots span -38 to -6 and 6 to 38.
        roundRect(cr, side * 22 - 16, -22, 32, 22, 6);
        fillOutlined(cr, 0x2b2015, dark, 2);
        // The legs reach from -130 to -20. The jacket, which goes down to -118, later covers their
        // upper ends, and they overlap the boot tops by 2 so that no gap shows.
        cairo_move_to(cr, side * 6, -130), cairo_line_to(cr, side * 34, -130);
        cairo_line_to(cr, side * 30, -20), cairo_line_to(cr, side * 10, -20), cairo_close_path(cr);
        fillOutlined(cr, trousers, dark, 2);
    }
    if (r.arm == Arm::Infantry)  // puttees
        for (int side : {-1, 1}) {
            // Covers the lower trouser leg from -46 down to -20, and so has to come after the
            // trousers.
            cairo_rectangle(cr, side * 20 - 11, -46, 22, 26);
            fillOutlined(cr, 0x8a8050, dark, 1.5);
        }
    // Arms behind the body.
    for (int side : {-1, 1}) {
        // Moves the origin to the shoulder, so that the arm hangs from (0, 0) and turns about it.
        // The sign of side swings both arms outwards: the end of an 86 long sleeve moves about 10
        // units away from the body.
        cairo_save(cr), cairo_translate(cr, side * 40, -206), cairo_rotate(cr, side * -0.12);
        roundRect(cr, -11, 0, 22, 86, 10);
        fillOutlined(cr, uniform, dark, 2);
        // The hand is drawn in the same turned coordinates and so follows the sleeve if the angle
        // changes.
        cairo_arc(cr, 0, 92, 10, 0, 2 * kPi);
        fillOutlined(cr, skinTone, dark, 2);
        cairo_restore(cr);
    }
    // Jacket.
    cairo_move_to(cr, -40, -214), cairo_line_to(cr, 40, -214), cairo_line_to(cr, 36, -118);
    cairo_line_to(cr, -36, -118), cairo_close_path(cr);
    fillOutlined(cr, uniform, dark, 2.5);
    set(cr, 0x000000, 0.18);  // collar and pockets
    cairo_move_to(cr, -16, -214), cairo_line_to(cr, 0, -192), cairo_line_to(cr, 16, -214), cairo_close_path(cr);
    cairo_fill(cr);
    // Adds both pockets to one path and fills them once. Filling empties the path but keeps the
    // colour, so they get the same faint shade as the collar.
    for (int side : {-1, 1}) cairo_rectangle(cr, side * 20 - 10, -196, 20, 16);
    cairo_fill(cr);
    set(cr, 0xc8a040);
    // Fills after every button, because an arc added to a path that is not empty is joined to it
    // by a line. The buttons stand at -182, -162 and -142, above the belt at -134.
    for (int i = 0; i < 3; ++i) cairo_arc(cr, 0, -182 + i * 20, 2.6, 0, 2 * kPi), cairo_fill(cr);
    cairo_rectangle(cr, -38, -134, 76, 10);  // belt
    set(cr, 0x3a2a14), cairo_fill(cr);
    // The buckle stands out 2 units above and below the belt.
    cairo_rectangle(cr, -6, -136, 12, 14);
    fillOutlined(cr, 0xc8a040, dark, 1.5);
    if (r.arm == Arm::Artillery)  // red shoulder boards
        for (int side : {-1, 1}) {
            cairo_rectangle(cr, side * 32 - 9, -216, 18, 6);
            fillOutlined(cr, 0xc02020, dark, 1.5);
        }
    if (r.arm == Arm::Medic) {  // armband and a cross on the chest
        // Repeats the tilt of the left arm, 0.12, so that the band lies square across the sleeve;
        // change both together. It is 24 wide against the sleeve's 22.
        cairo_save(cr), cairo_translate(cr, -42, -180), cairo_rotate(cr, 0.12);
        cairo_rectangle(cr, -12, 0, 24, 16), fillOutlined(cr, 0xffffff, dark, 1.5);
        redCross(cr, 0, 8, 12);
        cairo_restore(cr);
        // The white disc has a radius of 11 and the cross reaches 7 from its centre, so a white
        // rim is left.
        cairo_arc(cr, 18, -176, 11, 0, 2 * kPi), fillOutlined(cr, 0xffffff, dark, 1.5);
        redCross(cr, 18, -176, 14);
    }
    // Neck and head.
    cairo_rectangle(cr, -9, -230, 18, 18);
    fillOutlined(cr, skinTone, dark, 2);
    // The oval is a unit circle scaled to 24 x 28. The scale is undone before the outline is
    // drawn: the path survives the restore, and the line keeps an even width instead of being
    // stretched with the oval.
    cairo_save(cr), cairo_translate(cr, 0, -252), cairo_scale(cr, 24, 28);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi), cairo_restore(cr);
    fillOutlined(cr, skinTone, dark, 2.5);
    if (r.woman) {  // fringe and cheeks
        // The wavy edge runs across the forehead, and the straight top at -276 disappears under
        // the helmet or cap.
        cairo_move_to(cr, -23, -262), cairo_curve_to(cr, -14, -256, 6, -268, 23, -260);
        cairo_line_to(cr, 22, -276), cairo_line_to(cr, -22, -276), cairo_close_path(cr);
        fillOutlined(cr, hair, dark, 1.5);
        set(cr, 0xe08a8a, 0.5);
        for (int side : {-1, 1}) cairo_arc(cr, side * 14, -240, 4, 0, 2 * kPi), cairo_fill(cr);
    }
    set(cr, dark);
    for (int side : {-1, 1}) {
        // Again a scaled unit circle, here 2.8 x 3.6 for an eye. It is filled at once so that the
        // brow, which is stroked, starts from an empty path.
        cairo_save(cr), cairo_translate(cr, side * 9, -249), cairo_scale(cr, 2.8, 3.6);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi), cairo_restore(cr), cairo_fill(cr);
        cairo_move_to(cr, side * 4, -256), cairo_line_to(cr, side * 14, -257);
        cairo_set_line_width(cr, 2), cairo_stroke(cr);
    }
    // The two control points lie lower than the ends, so the mouth bends down to about -232 in the
    // middle: a smile.
    cairo_move_to(cr, -7, -235), cairo_curve_to(cr, -3, -231, 3, -231, 7, -235);
    set(cr, r.woman ? 0xc02838 : 0x7a3a2a), cairo_set_line_width(cr, r.woman ? 3 : 2), cairo_stroke(cr);
    // Headgear.
    switch (r.arm) {
    case Arm::Infantry:
    case Arm::Medic: {
        // Infantry and medic share the helmet's shape; they differ in its colour and in the cross.
        const uint32_t shell = r.arm == Arm::Medic ? 0xf2f2ec : 0x4f5a2a;
        // With y running down, the angles from pi to 2 pi pass over the top, giving the upper half
        // of the circle. Closing the path draws the flat base, which the brim then covers.
        cairo_arc(cr, 0, -268, 30, kPi, 2 * kPi), cairo_close_path(cr);
        fillOutlined(cr, shell, dark, 2.5);
        roundRect(cr, -38, -272, 76, 9, 4);
        fillOutlined(cr, shell, dark, 2);
        if (r.arm == Arm::Medic) redCross(cr, 0, -284, 16);
        break;
    }
    case Arm::Artillery:
        roundRect(cr, -28, -298, 56, 26, 8);  // crown
        fillOutlined(cr, 0x6e4e2a, dark, 2.5);
        // The band lies over the lower edge of the crown, and the peak starts where the band ends,
        // at -272.
        cairo_rectangle(cr, -26, -278, 52, 6), fillOutlined(cr, 0xc02020, dark, 1.5);
        cairo_move_to(cr, -24, -272), cairo_curve_to(cr, -10, -262, 10, -262, 24, -272);  // peak
        cairo_line_to(cr, -24, -272), fillOutlined(cr, 0x1e1e1e, dark, 1.5);
        star(cr, 0, -288, 7, 3), fillOutlined(cr, 0xf0d040, dark, 1);
        break;
    }
    // Gear in front.
    switch (r.arm) {
    case Arm::Infantry:  // the rifle across the body
        // The rifle is laid out along the x axis from stock to muzzle and then turned as a whole.
        // A turn of -0.9 lifts the right end: the muzzle comes to about (57, -232), beside the
        // head, and the stock to about (-44, -105).
        cairo_save(cr), cairo_translate(cr, 0, -160), cairo_rotate(cr, -0.9);
        roundRect(cr, -70, -5, 60, 12, 4), fillOutlined(cr, 0x6a4220, dark, 2);
        // Stock, barrel and tip overlap by 2 along the axis, so no gap opens between them.
        cairo_rectangle(cr, -12, -3, 92, 7), fillOutlined(cr, 0x3a3a3a, dark, 1.5);
        cairo_rectangle(cr, 78, -2, 14, 4), fillOutlined(cr, 0xb0b0b0, dark, 1);
        cairo_restore(cr);
        // Drawn after the restore, so these two pieces at the belt stand upright and do not turn
        // with the rifle.
        for (int side : {-1, 1})
            cairo_rectangle(cr, side * 22 - 8, -126, 16, 14), fillOutlined(cr, 0x6a5a30, dark, 1.5);
        break;
    case Arm::Artillery:  // binoculars and a shell under the arm
        cairo_move_to(cr, -16, -214), cairo_line_to(cr, 0, -176), cairo_line_to(cr, 16, -214);
        set(cr, 0x2a1a0a), cairo_set_line_width(cr, 2), cairo_stroke(cr);
        for (int side : {-1, 1}) roundRect(cr, side * 9 - 8, -182, 16, 22, 4), fillOutlined(cr, 0x2a2a2a, dark, 1.5);
        // Sets the origin in the middle of the shell and leans it by 0.25, so case, nose and band
        // share one tilt.
        cairo_save(cr), cairo_translate(cr, 58, -150), cairo_rotate(cr, 0.25);
        roundRect(cr, -11, -30, 22, 62, 4), fillOutlined(cr, 0xd0a040, dark, 2);
        cairo_move_to(cr, -11, -30), cairo_curve_to(cr, -9, -52, 9, -52, 11, -30);
        fillOutlined(cr, 0x808890, dark, 2);
        cairo_rectangle(cr, -11, 22, 22, 6), set(cr, 0x8a6020), cairo_fill(cr);
        cairo_restore(cr);
        break;
    case Arm::Medic:  // the bag on its strap
        // The strap ends inside the bag's area; the bag is painted afterwards and hides that end.
        cairo_move_to(cr, -34, -212), cairo_line_to(cr, 42, -120);
        set(cr, 0x8a7a5a), cairo_set_line_width(cr, 5), cairo_stroke(cr);
        roundRect(cr, 24, -132, 42, 32, 5), fillOutlined(cr, 0xf4f4ee, dark, 2);
        redCross(cr, 45, -116, 18);
        break;
    }
}

// Puts the feet at (100, 310) of a 200 x 320 picture. The tallest headgear, at -298, then comes to
// y = 12, and the shadow, 9 deep, still fits below the feet.
void recruitPicture(const fs::path& path, const Recruit& r) {
    picture(path, 200, 320, [&](cairo_t* cr) {
        cairo_translate(cr, 100, 310);
        drawRecruit(cr, r);
    });
}

// Head and shoulders of the recruit for its role button.
void recruitHead(const fs::path& path, const Recruit& r) {
    // Draws the whole figure and lets the picture's edge cut it. With the feet at y = 180 and a
    // scale of 0.56, the window shows the heights from about -321 to -171, which is head and
    // shoulders.
    picture(path, 84, 84, [&](cairo_t* cr) {
        cairo_rectangle(cr, 0, 0, 84, 84), cairo_clip(cr);
        // The move comes before the scale and is therefore in picture pixels; the other way round
        // 180 would shrink to about 101 and show another part of the figure.
        cairo_translate(cr, 42, 180);
        cairo_scale(cr, 0.56, 0.56);
        drawRecruit(cr, r);
    });
}

}  // namespace

void createRoleArt(const fs::path& res) {
    const fs::path dir = res / "skins/createRoleSwf";
    const struct {
        int vocation;
        Arm arm;
    } arms[] = {{1, Arm::Infantry}, {4, Arm::Artillery}, {5, Arm::Medic}};
    // Runs through three arms with two looks each, giving six full figures and six heads.
    for (const auto& a : arms)
        for (int look = 0; look < 2; ++look) {
            const Recruit r{a.arm, look == 1};
            // The skin id is the vocation times 100 plus a look counted from 1: vocation 4 gives
            // 401 for the man and 402 for the woman.
            recruitPicture(res / "assets/image/vocationimage" / (std::to_string(a.vocation * 100 + look + 1) + ".p"),
                           r);
            // Here the look is counted from 0, unlike in the skin id: vocation 4 gives head40 and
            // head41.
            recruitHead(dir / ("head" + std::to_string(a.vocation) + std::to_string(look) + ".p"), r);
        }

    // The backdrop: a dusk sky over ruins, a ridge and a sandbag line.
    picture(dir / "bg.p", 800, 480, [](cairo_t* cr) {
        cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, 330);
        cairo_pattern_add_color_stop_rgb(sky, 0, 0.16, 0.2, 0.28);
        cairo_pattern_add_color_stop_rgb(sky, 0.7, 0.62, 0.42, 0.28);
        cairo_pattern_add_color_stop_rgb(sky, 1, 0.86, 0.6, 0.34);
        // The context holds its own reference to the pattern, so the one from its creation can be
        // released here. Below y = 330 the sky keeps its last colour, until the ground is painted
        // over it.
        cairo_set_source(cr, sky), cairo_paint(cr), cairo_pattern_destroy(sky);
        for (int i = 0; i < 2; ++i) {  // searchlights
            // A beam is a thin triangle from a foot on the horizon to two points on the upper
            // edge. For i = 0 the foot is at 150 and the top runs from 40 to 120.
            cairo_move_to(cr, 150 + i * 520, 330), cairo_line_to(cr, 40 + i * 640, 0),
                cairo_line_to(cr, 120 + i * 600, 0);
            cairo_close_path(cr), set(cr, 0xfff4d0, 0.08), cairo_fill(cr);
        }
        set(cr, 0x3a3440);  // ruined skyline
        cairo_move_to(cr, 0, 330);
        // Sixteen roof heights, 50 apart, fill the width of 800; the loop and the remainder below
        // depend on that count.
        const int tops[] = {250, 270, 232, 262, 210, 248, 276, 226, 258, 240, 268, 222, 254, 272, 236, 260};
        for (int i = 0; i < 16; ++i) {
            cairo_line_to(cr, i * 50, tops[i]);
            // A block's roof is 30 wide, and every third one, starting with the first, slopes down
            // by 14 as if broken. For i = 0 the line goes from 250 to 264 and then to the next
            // roof at 270.
            cairo_line_to(cr, i * 50 + 30, tops[i] + (i % 3 ? 0 : 14));
            // The remainder lets the last block run to the first height instead of reading past
            // the end of the table.
            cairo_line_to(cr, i * 50 + 50, tops[(i + 1) % 16]);
        }
        cairo_line_to(cr, 800, 330), cairo_close_path(cr), cairo_fill(cr);
        set(cr, 0x2c2a24);  // the ridge
        // Painted over the foot of the ruins, so their flat lower edge at 330 does not show.
        cairo_move_to(cr, 0, 320), cairo_curve_to(cr, 200, 290, 520, 340, 800, 300);
        cairo_line_to(cr, 800, 480), cairo_line_to(cr, 0, 480), cairo_close_path(cr), cairo_fill(cr);
        cairo_pattern_t* ground = cairo_pattern_create_linear(0, 330, 0, 480);
        cairo_pattern_add_color_stop_rgb(ground, 0, 0.32, 0.27, 0.2);
        cairo_pattern_add_color_stop_rgb(ground, 1, 0.16, 0.13, 0.1);
        cairo_move_to(cr, 0, 350), cairo_curve_to(cr, 260, 330, 540, 360, 800, 340);
        cairo_line_to(cr, 800, 480), cairo_line_to(cr, 0, 480), cairo_close_path(cr);
        cairo_set_source(cr, ground), cairo_fill(cr), cairo_pattern_destroy(ground);
        for (int row = 0; row < 2; ++row)  // sandbags behind the recruit
            for (int i = 0; i < 7; ++i) {
                // Bags are 40 wide but 38 apart, so neighbours overlap. The second row is shifted
                // by 19, half a step, and raised by 18, which lays its bags over the joints below.
                roundRect(cr, 270 + i * 38 + row * 19, 372 - row * 18, 40, 20, 9);
                fillOutlined(cr, 0x9a8a60, 0x3a3020, 1.5);
            }
        set(cr, 0x202020), cairo_set_line_width(cr, 1.5);  // barbed wire
        for (int i = 0; i < 40; ++i) {
            const double x = i * 20, y = 344 + 4 * std::sin(i * 0.9);
            // A piece ends at the height from which the next one starts, so the 40 pieces form one
            // wavy line across the picture. Wire and barbs are separate strokes of one path, drawn
            // together after the loop.
            cairo_move_to(cr, x, y), cairo_line_to(cr, x + 20, 344 + 4 * std::sin((i + 1) * 0.9));
            cairo_move_to(cr, x + 8, y - 4), cairo_line_to(cr, x + 12, y + 4);
        }
        cairo_stroke(cr);
    });
    // The vocation name banner.
    picture(dir / "banner.p", 210, 52, [](cairo_t* cr) {
        // The outline is a ribbon with a point at the right, (210, 26), and a notch cut into the
        // left side to x = 12.
        cairo_move_to(cr, 0, 4), cairo_line_to(cr, 200, 4), cairo_line_to(cr, 210, 26), cairo_line_to(cr, 200, 48);
        cairo_line_to(cr, 0, 48), cairo_line_to(cr, 12, 26), cairo_close_path(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 4, 0, 48);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.62, 0.14, 0.12);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.36, 0.06, 0.05);
        // Filling with preserve keeps the outline for the golden stroke that follows; a plain fill
        // would leave nothing to stroke.
        cairo_set_source(cr, g), cairo_fill_preserve(cr), cairo_pattern_destroy(g);
        set(cr, 0xe8c060), cairo_set_line_width(cr, 2.5), cairo_stroke(cr);
        star(cr, 30, 26, 11, 4.5), fillOutlined(cr, 0xf0d040, 0x6a4a00, 1);
    });
    // The music toggle: a speaker with sound waves (on) or crossed out (off).
    for (bool on : {false, true}) {
        picture(dir / (on ? "music_on.p" : "music_off.p"), 40, 40, [on](cairo_t* cr) {
            // Radius 19 plus half of the 2 wide line reaches 20, exactly the edge of the 40 x 40
            // picture.
            cairo_arc(cr, 20, 20, 19, 0, 2 * kPi), fillOutlined(cr, 0x2a2a2a, 0xc8a040, 2);
            cairo_move_to(cr, 9, 16), cairo_line_to(cr, 15, 16), cairo_line_to(cr, 22, 9), cairo_line_to(cr, 22, 31);
            cairo_line_to(cr, 15, 24), cairo_line_to(cr, 9, 24), cairo_close_path(cr);
            set(cr, on ? 0xf0e0b0 : 0x808080), cairo_fill(cr);
            cairo_set_line_width(cr, 2.2), cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            if (on) {
                set(cr, 0xf0e0b0);
                // The waves are arcs from -0.8 to 0.8, opening to the right around the speaker's
                // mouth. Stroking each by itself avoids a line joining the two.
                cairo_arc(cr, 22, 20, 6, -0.8, 0.8), cairo_stroke(cr);
                cairo_arc(cr, 22, 20, 11, -0.8, 0.8), cairo_stroke(cr);
            } else {
                set(cr, 0xe04030);
                cairo_move_to(cr, 25, 15), cairo_line_to(cr, 33, 25), cairo_move_to(cr, 33, 15),
                    cairo_line_to(cr, 25, 25);
                cairo_stroke(cr);
            }
        });
    }
    // The random button: a die.
    picture(dir / "dice.p", 44, 44, [](cairo_t* cr) {
        roundRect(cr, 2, 2, 40, 40, 8), fillOutlined(cr, 0xf4ecd8, 0x5a4020, 2.5);
        set(cr, 0x8a1010);
        // The first pair spells out its type and the other braces take it over. The five points
        // are the corners and the centre of a die's face.
        for (auto [x, y] : {std::pair{12.0, 12.0}, {32.0, 12.0}, {22.0, 22.0}, {12.0, 32.0}, {32.0, 32.0}})
            cairo_arc(cr, x, y, 3.6, 0, 2 * kPi), cairo_fill(cr);
    });
    // The confirm button's plate.
    picture(dir / "sure.p", 150, 46, [](cairo_t* cr) {
        roundRect(cr, 2, 2, 146, 42, 10);
        // The gradient runs from 2 to 44, the upper and lower edges of the plate, so both end
        // colours are reached.
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 2, 0, 44);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.95, 0.78, 0.3);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.68, 0.44, 0.1);
        cairo_set_source(cr, g), cairo_fill_preserve(cr), cairo_pattern_destroy(g);
        set(cr, 0x4a2a08), cairo_set_line_width(cr, 2.5), cairo_stroke(cr);
    });
}

}  // namespace artgen
