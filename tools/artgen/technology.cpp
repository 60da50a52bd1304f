// The technology board's art:
//   skins/technologySwf.xml           the library "technologySwf":
//                                     "TechnologySkin" (the energy page
//                                     "energyTransformSkin" and the gene
//                                     page "genTransformSkin"), the item
//                                     border "EneryTransformBorder", the name
//                                     box "TecNameBox", the bar "EnergyBar",
//                                     the power digits "TechnologyArtText",
//                                     the scientist "Energy_Dravik_Skin" and
//                                     the assistant "Gen_Girl_Skin"
//   skins/technologySwf/digits.p      "1234567890w" in cells of 20 x 24
//   skins/technologySwf/dravik.p      the scientist, seven frames of 90 x 110
//   skins/technologySwf/girl.p        the assistant, seven frames of 90 x 110
//   skins/technologySwf/tech1..6.p    the six technologies' icons (72 x 72)
//   skins/technologySwf/gene1..6.p    the six potentials' pictures (80 x 80)
#include <cairo.h>

#include <array>
#include <cmath>
#include <string>

#include "ArtDraw.h"
#include "Parts.h"

namespace artgen {

namespace {

// Six technologies and six potentials share this count. It drives the picture loops as well as the
// XML loops, so the files written and the names in the library stay in step. Raising it without
// adding colours leaves the new entries of kIcons at zero, which is black.
constexpr int kItems = 6;
// Item i of the energy page sits at x = 20 + 118 * i. The sixth starts at 610 and, being 96 wide,
// ends at 706, inside the page's panel that ends at 750.
constexpr double kItemStep = 118, kItemX = 20, kItemY = 40;
// Indexed by both picture loops, so technology n and potential n get the same colour.
constexpr std::array<uint32_t, kItems> kIcons = {0xe05050, 0x50a0e0, 0xe0c040, 0x60c060, 0xb060e0, 0xe08030};
// One cell of a figure strip, used for the scientist and the assistant alike. Seven cells make a
// sheet of 630 x 110.
constexpr int kDravikW = 90, kDravikH = 110;
// Side of a gene node on the page and also the pixel size of its picture. The drawing itself is
// laid out on a grid of 80 and scaled by 96 / 80 = 1.2.
constexpr double kGeneSide = 96;

// One technology's icon: a coloured ring around a spark.
void icon(const fs::path& path, uint32_t c, int kind) {
    // `kind` counts from 0 and becomes the number of white pips less one, so the icon in tech1.p
    // has one pip and the one in tech6.p has six.
    picture(path, 72, 72, [c, kind](cairo_t* cr) {
        cairo_arc(cr, 36, 36, 32, 0, 2 * kPi);
        fillOutlined(cr, 0x1c2430, c, 4);
        // star() only lays down the path; the set and fill after it paint it.
        star(cr, 36, 36, 22, 9);
        set(cr, c), cairo_fill(cr);
        // Pips stand 9 apart from x = 14. The sixth is centred at 59 and ends at 62, within the 72
        // pixels.
        for (int i = 0; i <= kind; ++i) {
            cairo_arc(cr, 14 + i * 9, 64, 3, 0, 2 * kPi);
            set(cr, 0xffffff), cairo_fill(cr);
        }
    });
}

// The scientist in a lab coat: 1 standing, 2 and 3 writing on the board,
// 4 and 5 cheering, 6 and 7 hanging his head.
void dravik(const fs::path& path) {
    // The seven poses are painted side by side on one sheet without a clip per cell. An offset
    // from x must therefore stay below 45, half a cell, or the paint runs into the neighbouring
    // pose.
    picture(path, kDravikW * 7, kDravikH, [](cairo_t* cr) {
        // f counts from 0 while the poses described above count from 1, so f = 5 and f = 6 are
        // poses 6 and 7.
        for (int f = 0; f < 7; ++f) {
            // Middle of the cell: 45 for the first, 135 for the second, 585 for the last.
            const double x = f * kDravikW + kDravikW / 2.0;
            // The two sad poses draw the head 8 lower. Glasses and hair are placed from headY, so
            // they sink along with it.
            const bool down = f >= 5;
            const double headY = down ? 30 : 22;
            // coat and legs
            roundRect(cr, x - 18, 40, 36, 48, 8);
            fillOutlined(cr, 0xf4f4f4, 0x303030, 2);
            limb(cr, x - 8, 86, x - 10, 106, 7, 0x404050);
            limb(cr, x + 8, 86, x + 10, 106, 7, 0x404050);
            // head with glasses
            cairo_arc(cr, x, headY, 15, 0, 2 * kPi);
            fillOutlined(cr, 0xf0c8a0, 0x303030, 2);
            box(cr, x - 11, headY - 3, 9, 5, 0x2060a0);
            box(cr, x + 2, headY - 3, 9, 5, 0x2060a0);
            box(cr, x - 14, headY - 16, 28, 6, 0xd0d0d0);
            // arms by frame
            if (f == 0) {
                limb(cr, x - 18, 46, x - 24, 76, 6, 0xe8e8e8);
                limb(cr, x + 18, 46, x + 24, 76, 6, 0xe8e8e8);
            } else if (f <= 2) {
                // The writing hand alternates between (x + 36, 36) and (x + 30, 44). The dark
                // stick is placed from the same numbers and has to change with them, or it leaves
                // the hand.
                const double reach = f == 1 ? 36 : 30;
                limb(cr, x - 18, 46, x - 24, 76, 6, 0xe8e8e8);
                limb(cr, x + 18, 46, x + reach, f == 1 ? 36 : 44, 6, 0xe8e8e8);
                box(cr, x + reach - 2, (f == 1 ? 30 : 38), 4, 8, 0x202020);
            } else if (f <= 4) {
                // Added to y, which runs downwards, so the pose with 4 holds the hands lower: y is
                // 14 at f = 3 and 10 at f = 4.
                const double lift = f == 3 ? 4 : 0;
                limb(cr, x - 18, 46, x - 30, 10 + lift, 6, 0xe8e8e8);
                limb(cr, x + 18, 46, x + 30, 10 + lift, 6, 0xe8e8e8);
                // The star jumps from the right hand to the left between the two cheering poses,
                // which gives the strip its movement.
                star(cr, x + (f == 3 ? 30 : -30), 8, 7, 3);
                set(cr, 0xffd850), cairo_fill(cr);
            } else {
                limb(cr, x - 18, 48, x - 12, 80, 6, 0xe8e8e8);
                limb(cr, x + 18, 48, x + 12, 80, 6, 0xe8e8e8);
                // A blue stroke beside the head. Its upper end moves from y = 10 to 14 between the
                // two poses while the lower end stays at 22, so it shortens.
                cairo_move_to(cr, x + 16, headY - 20 + (f == 5 ? 0 : 4));
                cairo_line_to(cr, x + 24, headY - 8);
                set(cr, 0x60a0ff), cairo_set_line_width(cr, 2), cairo_stroke(cr);
            }
        }
    });
}

// One potential's picture: a double helix on a round plate of its colour.
void geneIcon(const fs::path& path, uint32_t c, int kind) {
    picture(path, int(kGeneSide), int(kGeneSide), [c, kind](cairo_t* cr) {
        // The scale has to come before the first path. Coordinates, radii and line widths below
        // are then in units of the 80 grid and grow by 1.2 together.
        cairo_scale(cr, kGeneSide / 80, kGeneSide / 80);  // drawn on a grid of 80
        roundRect(cr, 2, 2, 76, 76, 14);
        fillOutlined(cr, 0x141c26, c, 3);
        // The second strand runs half a turn behind the first, so they mirror each other about x =
        // 40. At i = 6, a quarter of the way down, y is 26 and the strands stand at 56 and 24.
        for (int strand = 0; strand < 2; ++strand) {
            for (int i = 0; i <= 24; ++i) {
                const double t = i / 24.0, y = 12 + t * 56;
                const double x = 40 + 16 * std::sin(t * 2 * kPi + strand * kPi);
                // The first point opens the curve and the other 24 extend it, so the strand is
                // stroked once as a whole.
                i ? cairo_line_to(cr, x, y) : cairo_move_to(cr, x, y);
            }
            set(cr, strand ? 0xffffff : c), cairo_set_line_width(cr, 3), cairo_stroke(cr);
        }
        // Rungs join the strands at equal heights. The ends, i = 0 and 8, are left out because the
        // strands meet there; at i = 4 they cross and the rung shrinks to nothing. Below that dx
        // turns negative, which merely swaps the rung's ends.
        for (int i = 1; i < 8; ++i) {
            const double t = i / 8.0, y = 12 + t * 56, dx = 16 * std::sin(t * 2 * kPi);
            cairo_move_to(cr, 40 - dx, y), cairo_line_to(cr, 40 + dx, y);
            set(cr, c, 0.7), cairo_set_line_width(cr, 2), cairo_stroke(cr);
        }
        // As on the technology icons, kind + 1 pips, here 8 apart on the 80 grid; the sixth is
        // centred at 52.
        for (int i = 0; i <= kind; ++i) {
            cairo_arc(cr, 12 + i * 8, 70, 3, 0, 2 * kPi);
            set(cr, 0xffffff), cairo_fill(cr);
        }
    });
}

// The assistant in a nurse's coat with a syringe: 1 standing, 2 and 3
// raising the syringe, 4 and 5 injecting, 6 lowering it, 7 cheering.
void girl(const fs::path& path) {
    // Same sheet and cell size as the scientist's strip, and again no clip per cell, so the figure
    // has to keep within 45 of x.
    picture(path, kDravikW * 7, kDravikH, [](cairo_t* cr) {
        for (int f = 0; f < 7; ++f) {
            const double x = f * kDravikW + kDravikW / 2.0;
            // skirt, coat and legs
            limb(cr, x - 7, 84, x - 8, 106, 6, 0xf0c8a0);
            limb(cr, x + 7, 84, x + 8, 106, 6, 0xf0c8a0);
            // The coat widens from 32 at the shoulders to 44 at the hem. It is painted after the
            // legs, so it covers their upper ends.
            cairo_move_to(cr, x - 16, 44), cairo_line_to(cr, x + 16, 44);
            cairo_line_to(cr, x + 22, 88), cairo_line_to(cr, x - 22, 88), cairo_close_path(cr);
            fillOutlined(cr, 0xffffff, 0x30506a, 2);
            box(cr, x - 3, 50, 6, 14, 0xe04050);
            box(cr, x - 7, 54, 14, 6, 0xe04050);
            // head, hair and cap
            cairo_arc(cr, x, 26, 14, 0, 2 * kPi);
            fillOutlined(cr, 0xf6d2b0, 0x303030, 2);
            // From pi to 2 pi the arc passes over the top, since y runs downwards. The fill closes
            // it along its chord, giving a half disc of hair over the face; the cap must follow to
            // lie on top.
            cairo_arc(cr, x, 22, 15, kPi, 2 * kPi);
            set(cr, 0x603020), cairo_fill(cr);
            box(cr, x - 10, 6, 20, 7, 0xffffff);
            box(cr, x - 2, 7, 4, 5, 0xe04050);
            box(cr, x - 6, 27, 3, 3, 0x202020);
            box(cr, x + 3, 27, 3, 3, 0x202020);
            // arms and the syringe by frame
            const double lift = f == 0 ? 0 : f <= 2 ? f * 12.0 : f <= 4 ? 30 : f == 5 ? 14 : 40;
            limb(cr, x - 16, 48, x - 24, 74, 6, 0xf4f4f4);
            // The right hand, which the syringe and the star are placed from. With the lifts
            // above, hy runs 74, 62, 50, 44, 44, 60 and 34 over the seven frames.
            const double hx = x + 26, hy = 74 - lift;
            limb(cr, x + 16, 48, hx, hy, 6, 0xf4f4f4);
            // The cheering pose holds a star in place of the syringe, hence the jump past the
            // syringe's parts. Anything meant for every frame has to be drawn before this point.
            if (f == 6) {
                star(cr, hx, hy - 6, 8, 3);
                set(cr, 0xffd850), cairo_fill(cr);
                continue;
            }
            // How far the liquid has gone down while injecting. The column loses this from its top
            // and keeps its foot at hy - 2: a push of 4 leaves 18 of the 22, a push of 9 leaves
            // 13.
            const double push = f == 3 ? 4 : f == 4 ? 9 : 0;
            // Glass first, then the liquid over it, then the needle and the plunger's end. With
            // the glass painted later the liquid would be hidden.
            box(cr, hx - 3, hy - 24, 6, 22, 0xc0e8ff);
            box(cr, hx - 3, hy - 24 + push, 6, 22 - push, 0x40d070);
            box(cr, hx - 0.5, hy - 32, 1, 8, 0x909090);
            box(cr, hx - 5, hy - 2, 10, 3, 0x707070);
        }
    });
}

// Builds one text element of fixed height 22. `word` and `extra` go in as they are, without XML
// escaping: `word` must already be valid element content, and `extra` must start with a space and
// hold complete attributes.
std::string txt(const std::string& name, double x, double y, double w, const std::string& word = "",
                uint32_t c = 0xf0e0c0, double size = 14, const std::string& extra = "") {
    return "<text name=\"" + name + "\" x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) +
           "\" height=\"22\" size=\"" + num(size) + "\" color=\"" + colour(c) +
           "\" selectable=\"false\" mouseEnabled=\"false\"" + extra + ">" + word + "</text>";
}

// The box of technology i + 1, in two frames: the same icon on a dark ground and on a lighter one.
// The icon of 72 sits 12 in from each side of the 96 box. The src path is relative to the folder
// that holds the library file.
std::string item(int i) {
    const std::string n = std::to_string(i + 1);
    // For i = 2 this gives x = 256 and y = 40.
    const std::string at = "x=\"" + num(kItemX + kItemStep * i) + "\" y=\"" + num(kItemY) + "\"";
    const std::string pic = "<bitmap x=\"12\" y=\"12\" src=\"technologySwf/tech" + n + ".p\"/>";
    return "    <clip name=\"item" + n + "\" " + at +
           " autoPlay=\"false\" buttonMode=\"true\">\n"
           "      <frame><shape><rect width=\"96\" height=\"96\" fill=\"#141c26\"/></shape>" +
           pic +
           "</frame>\n"
           "      <frame><shape><rect width=\"96\" height=\"96\" fill=\"#304860\"/></shape>" +
           pic + "</frame>\n    </clip>\n";
}

// One row of values: label, value and increase in columns that abut at x = 140 and 210. Rows are
// 26 apart; the sixth starts at 306 and ends at 328, just inside the panel that ends at 332.
std::string line(int i) {
    const std::string n = std::to_string(i + 1);
    const double y = 176 + 26.0 * i;
    return "    " + txt("label" + n, 20, y, 120, "", 0xd8c8a0) + "\n    " + txt("text" + n, 140, y, 70, "", 0xffffff) +
           "\n    " + txt("addText" + n, 210, y, 70, "", 0x60ff60, 14, " multiline=\"true\"") + "\n";
}

// A speech bubble that starts hidden. Its text is named "label" in each bubble, so it has to be
// looked up inside the named sprite. The text's width of 244 leaves 8 free on both sides of the
// 260.
std::string bubble(const std::string& name, double x, double y, uint32_t edge) {
    return "    <sprite name=\"" + name + "\" x=\"" + num(x) + "\" y=\"" + num(y) +
           "\" visible=\"false\" mouseChildren=\"false\"><roundRect width=\"260\" height=\"44\" corner=\"14\" "
           "fill=\"#fff4d8\" line=\"" +
           colour(edge) + "\" lineWidth=\"2\"/>" +
           txt("label", 8, 11, 244, "", 0x402010, 13, " html=\"true\" align=\"center\"") + "</sprite>\n";
}

// A burst around the clip's own origin: the circle grows from 30 to 50 to 66 while its opacity
// falls from 0.6 to 0.35 to 0.15. Frame 1 is empty, so the clip shows nothing at rest, and playing
// begins at the label "start" on frame 2.
std::string effect(const std::string& name, double x, double y, uint32_t c) {
    return "    <clip name=\"" + name + "\" x=\"" + num(x) + "\" y=\"" + num(y) +
           "\" autoPlay=\"false\" mouseEnabled=\"false\">\n"
           "      <frame><shape/></frame>\n"
           "      <frame index=\"2\" label=\"start\"><shape><circle radius=\"30\" fill=\"" +
           colour(c) +
           "\" fillAlpha=\"0.6\"/></shape></frame>\n"
           "      <frame index=\"5\"><shape><circle radius=\"50\" fill=\"" +
           colour(c) +
           "\" fillAlpha=\"0.35\"/></shape></frame>\n"
           "      <frame index=\"8\"><shape><circle radius=\"66\" fill=\"" +
           colour(c) + "\" fillAlpha=\"0.15\"/></shape></frame>\n    </clip>\n";
}

// The panels are written first so that the controls lie over them. The main panel's fill, #101820,
// is repeated by the check box below and by the energy bar's cover in library(); change the three
// together, or the cover becomes visible against the page.
std::string energyPage() {
    std::string s =
        "  <sprite name=\"energyTransformSkin\">\n"
        "    <roundRect x=\"10\" y=\"0\" width=\"740\" height=\"380\" corner=\"12\" fill=\"#101820\" "
        "line=\"#5a7a9a\" lineWidth=\"2\"/>\n"
        "    <roundRect x=\"14\" y=\"168\" width=\"270\" height=\"164\" corner=\"8\" fill=\"#18242e\"/>\n"
        "    <shape><rect x=\"290\" y=\"80\" width=\"150\" height=\"90\" fill=\"#1c2c1c\" line=\"#607060\" "
        "lineWidth=\"3\"/></shape>\n";
    for (int i = 0; i < kItems; ++i) s += item(i);
    for (int i = 0; i < kItems; ++i) s += line(i);
    // The circle is centred at (9, 9) with radius 9, so the sprite's position is its top left
    // corner. It ends at x = 318, and the cost beside it starts at 322.
    s += "    <sprite name=\"costIcon\" x=\"300\" y=\"332\"><circle x=\"9\" y=\"9\" radius=\"9\" fill=\"#c0a0ff\" "
         "line=\"#402060\"/></sprite>\n";
    s += "    " + txt("costText", 322, 330, 90, "0", 0xffffff, 16, " html=\"true\"") + "\n";
    // The button overlaps the boxes of items 3 and 4, so it is added after them. The caption goes
    // straight into a document declared as utf-8, so this source has to stay in that encoding.
    s += skinButton("finalAwardBtn", 300, 60, 150, 50, "领取终奖", 0x805010);
    s += bubble("tip_mc", 420, 296, 0x806040);
    s += bubble("tip2_mc", 300, 168, 0xd04030);
    // Both results burst at the same spot and differ only in name and colour.
    s += effect("success_effect", 345, 245, 0xffe060);
    s += effect("fail_effect", 345, 245, 0x6080a0);
    // The two states lie on the same spot and neither is hidden here. "selected" comes second and
    // repeats the whole box with a green square in it, so with both visible the box reads as
    // ticked.
    s += "    <sprite name=\"cbSkin\" x=\"470\" y=\"350\">\n"
         "      <sprite name=\"unSelected\" buttonMode=\"true\"><rect width=\"20\" height=\"20\" fill=\"#101820\" "
         "line=\"#a0c0e0\" lineWidth=\"2\"/></sprite>\n"
         "      <sprite name=\"selected\" buttonMode=\"true\"><rect width=\"20\" height=\"20\" fill=\"#101820\" "
         "line=\"#a0c0e0\" lineWidth=\"2\"/><rect x=\"5\" y=\"5\" width=\"10\" height=\"10\" "
         "fill=\"#60e040\"/></sprite>\n"
         "      " +
         txt("label", 26, 0, 140, "", 0xf0e0c0, 14, " html=\"true\" mouseEnabled=\"true\"") + "\n    </sprite>\n";
    s += "    <sprite name=\"marketValueLogo\" x=\"724\" y=\"18\" visible=\"false\"><circle radius=\"16\" "
         "fill=\"#d8b060\" line=\"#402000\" lineWidth=\"2\"/></sprite>\n";
    s += "  </sprite>\n";
    return s;
}

// A node of the gene page: the launch button "lunch_mc" under the picture
// "item_mc" (frame 1 plain, frame 2 pressed); "mask_mc" clips the halves
// the picture splits into.
std::string geneNode(int i) {
    const std::string n = std::to_string(i + 1);
    // Three nodes to a row; i / 3 is an integer division and gives the row. For i = 4 the node
    // stands at x = 134, y = 154.
    const std::string at = "x=\"" + num(26 + 108.0 * (i % 3)) + "\" y=\"" + num(14 + 140.0 * (i / 3)) + "\"";
    const std::string side = num(kGeneSide);
    const std::string pic = "<bitmap src=\"technologySwf/gene" + n + ".p\"/>";
    // The button is drawn on the 80 grid and scaled by 1.2, so it fills exactly the 96 square of
    // the mask and the picture. The bitmap needs no scale, as its file is already written at 96.
    return "    <sprite name=\"item" + n + "\" " + at + ">\n" + "      <shape name=\"mask_mc\"><rect width=\"" + side +
           "\" height=\"" + side + "\" fill=\"#000000\"/></shape>\n" +
           "      <sprite name=\"lunch_mc\" buttonMode=\"true\" scale=\"" + num(kGeneSide / 80) +
           "\"><roundRect width=\"80\" height=\"80\" corner=\"14\" fill=\"#1c3a28\" line=\"#60e090\" lineWidth=\"3\"/>"
           "<rect x=\"34\" y=\"14\" width=\"12\" height=\"32\" fill=\"#c0e8ff\" line=\"#ffffff\"/>"
           "<rect x=\"34\" y=\"26\" width=\"12\" height=\"20\" fill=\"#40d070\"/>"
           "<rect x=\"39\" y=\"6\" width=\"2\" height=\"8\" fill=\"#d0d0d0\"/>" +
           txt("caption", 0, 52, 80, "注射", 0xc0ffd0, 15, " bold=\"true\" align=\"center\"") +
           "</sprite>\n"
           "      <clip name=\"item_mc\" autoPlay=\"false\" buttonMode=\"true\">\n"
           "        <frame>" +
           pic +
           "</frame>\n"
           "        <frame>" +
           pic + "<shape><rect width=\"" + side + "\" height=\"" + side +
           "\" fill=\"#ffffff\" fillAlpha=\"0.25\"/></shape></frame>\n      </clip>\n    </sprite>\n";
}

// The injection bar: "mask_mc" is the fill, scaled from its left edge;
// "light_mc" glows at its right end; ticks mark the zones' bounds.
std::string geneBar() {
    std::string s =
        "    <sprite name=\"injection_mc\" x=\"30\" y=\"300\">\n"
        "      <rect x=\"-3\" y=\"-3\" width=\"286\" height=\"24\" fill=\"#0c1014\" line=\"#a0e0c0\" "
        "lineWidth=\"2\"/>\n"
        "      <rect x=\"0\" y=\"0\" width=\"280\" height=\"18\" fill=\"#16242a\"/>\n"
        "      <shape name=\"mask_mc\"><rect width=\"280\" height=\"18\" fill=\"#40e090\"/>"
        "<rect y=\"2\" width=\"280\" height=\"5\" fill=\"#c0ffe0\" fillAlpha=\"0.6\"/></shape>\n";
    // Three bounds cut the bar into four zones. On the width of 280 they fall at 134.4, 207.2 and
    // 257.6. The vial's first four frames stand for these zones, so a further bound would need a
    // further frame there.
    for (double at : {0.48, 0.74, 0.92})
        s += "      <shape><rect x=\"" + num(280 * at) +
             "\" y=\"-5\" width=\"2\" height=\"28\" fill=\"#ffd060\"/></shape>\n";
    // The glow is a sibling of "mask_mc", not a child, so scaling the fill does not move it. It
    // starts hidden at x = 280, the end of a full bar.
    s += "      <sprite name=\"light_mc\" x=\"280\" y=\"9\" visible=\"false\" mouseEnabled=\"false\"><circle "
         "radius=\"16\" fill=\"#fff8a0\" fillAlpha=\"0.5\"/><circle radius=\"8\" fill=\"#ffffff\"/></sprite>\n"
         "    </sprite>\n";
    return s;
}

// The vial that swells by the bar's zone (frames 1 full to 4 low), then
// empties into the commander (frames 5 to 8).
std::string geneInflate() {
    std::string s = "    <clip name=\"inflate_mc\" x=\"384\" y=\"250\" autoPlay=\"false\" mouseEnabled=\"false\">\n";
    // Heights of the liquid, one per frame. The frames carry no labels and are told apart by
    // number alone, so the order matters: four falling levels for the zones, then a second run
    // from 44 down to 4.
    const std::array<double, 8> level = {60, 46, 32, 18, 44, 30, 16, 4};
    for (size_t f = 0; f < level.size(); ++f) {
        // The liquid stands on y = 66 whatever its height: 60 puts its top at 6, and 4 puts it at
        // 62.
        const double h = level[f];
        s +=
            "      <frame><shape><roundRect width=\"40\" height=\"70\" corner=\"10\" fill=\"#0c1418\" line=\"#c0e8ff\" "
            "lineWidth=\"2\"/><rect x=\"4\" y=\"" +
            num(66 - h) + "\" width=\"32\" height=\"" + num(h) + "\" fill=\"" + colour(f < 4 ? 0x40e090 : 0x80ffc0) +
            "\"/><rect x=\"14\" y=\"-8\" width=\"12\" height=\"8\" fill=\"#a0a0a0\"/></shape></frame>\n";
    }
    return s + "    </clip>\n";
}

// The injection into the commander: "start" a green stream flowing in,
// "start1" the stream fading; frame 1 shows nothing.
std::string geneInject() {
    // Frame 1 is empty, frames 2 to 7 are the stream and frames 8 to 11 its fading. Only the first
    // frame of each run has a label.
    std::string s =
        "    <clip name=\"inject_mc\" x=\"510\" y=\"180\" autoPlay=\"false\" mouseEnabled=\"false\">\n"
        "      <frame><shape/></frame>\n";
    // The stream grows by 16 a frame, from 20 to 100, and the drop at its tip from radius 6 to 21.
    // At f = 2 it is 52 long with a drop of 12.
    for (int f = 0; f < 6; ++f)
        s += "      <frame" + std::string(f == 0 ? " label=\"start\"" : "") +
             "><shape><rect x=\"-4\" y=\"0\" width=\"8\" height=\"" + num(20 + 16 * f) +
             "\" fill=\"#40e090\" fillAlpha=\"0.8\"/><circle y=\"" + num(20 + 16 * f) + "\" radius=\"" +
             num(6 + 3 * f) + "\" fill=\"#80ffc0\" fillAlpha=\"0.5\"/></shape></frame>\n";
    // The fading starts at y = 100, where the last stream frame ended. The radius grows from 24 to
    // 42 while the opacity falls from 0.5 to 0.2.
    for (int f = 0; f < 4; ++f)
        s += "      <frame" + std::string(f == 0 ? " label=\"start1\"" : "") + "><shape><circle y=\"100\" radius=\"" +
             num(24 + 6 * f) + "\" fill=\"#80ffc0\" fillAlpha=\"" + num(0.5 - 0.1 * f) + "\"/></shape></frame>\n";
    return s + "    </clip>\n";
}

// Many names here, such as "item1", "costText", "tip_mc" and "cbSkin", also occur on the energy
// page. A lookup has to start from the page's own sprite to reach the right one.
std::string genePage() {
    std::string s =
        "  <sprite name=\"genTransformSkin\">\n"
        "    <roundRect x=\"10\" y=\"0\" width=\"740\" height=\"380\" corner=\"12\" fill=\"#101a18\" "
        "line=\"#5a9a7a\" lineWidth=\"2\"/>\n"
        "    <roundRect x=\"560\" y=\"40\" width=\"184\" height=\"170\" corner=\"8\" fill=\"#182a24\"/>\n"
        "    <ellipse x=\"450\" y=\"318\" width=\"120\" height=\"30\" fill=\"#203a30\"/>\n";
    for (int i = 0; i < kItems; ++i) s += geneNode(i);
    // The button reaches from y = 110, the foot of the first row of nodes, to 170, over the top of
    // the second row at 154. It is therefore added after the nodes.
    s += skinButton("finalAwardBtn", 70, 110, 240, 60, "领取基因奖励", 0x206040);
    s += geneBar();
    s += "    " + txt("descText", 30, 334, 280, "", 0xd8e8c0, 13, " html=\"true\"") + "\n";
    s += geneInflate();
    // The stream and the burst share x = 510, the middle of the ellipse on the ground, which spans
    // 450 to 570.
    s += geneInject();
    s += effect("success_effect", 510, 250, 0x80ffc0);
    // Six rows of label, value and increase, like line() on the energy page but in narrower
    // columns at the right. The sixth row ends at y = 202, inside the panel that ends at 210.
    for (int i = 0; i < kItems; ++i) {
        const std::string n = std::to_string(i + 1);
        const double y = 50 + 26.0 * i;
        s += "    " + txt("label" + n, 568, y, 70, "", 0xc8e8c0) + "\n    " +
             txt("text" + n, 636, y, 50, "", 0xffffff) + "\n    " +
             txt("addText" + n, 684, y, 64, "", 0x60ff60, 13, " multiline=\"true\"") + "\n";
    }
    s += "    <sprite name=\"costIcon\" x=\"570\" y=\"300\"><circle x=\"9\" y=\"9\" radius=\"9\" fill=\"#c0a0ff\" "
         "line=\"#402060\"/></sprite>\n";
    s += "    " + txt("costText", 592, 298, 110, "0", 0xffffff, 16, " html=\"true\"") + "\n";
    s += bubble("tip_mc", 340, 56, 0x408060);
    // The same two-state box as on the energy page, filled with this page's own ground colour,
    // #101a18.
    s += "    <sprite name=\"cbSkin\" x=\"570\" y=\"340\">\n"
         "      <sprite name=\"unSelected\" buttonMode=\"true\"><rect width=\"20\" height=\"20\" fill=\"#101a18\" "
         "line=\"#a0e0c0\" lineWidth=\"2\"/></sprite>\n"
         "      <sprite name=\"selected\" buttonMode=\"true\"><rect width=\"20\" height=\"20\" fill=\"#101a18\" "
         "line=\"#a0e0c0\" lineWidth=\"2\"/><rect x=\"5\" y=\"5\" width=\"10\" height=\"10\" "
         "fill=\"#60e040\"/></sprite>\n"
         "      " +
         txt("label", 26, 0, 140, "", 0xf0e0c0, 14, " html=\"true\" mouseEnabled=\"true\"") + "\n    </sprite>\n";
    s += "    <sprite name=\"marketValueLogo\" x=\"724\" y=\"18\" visible=\"false\"><circle radius=\"16\" "
         "fill=\"#d8b060\" line=\"#402000\" lineWidth=\"2\"/></sprite>\n";
    s += "  </sprite>\n";
    return s;
}

// Assembles the whole XML as one string. It only names the pictures, by paths that must match the
// files technologyArt() writes; nothing here checks that they exist.
std::string library() {
    std::string x =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<!-- The technology board, loaded under \"technologySwf\": the board's skin\n"
        "     \"TechnologySkin\" (the energy page and the gene page), the item border\n"
        "     with its marks, the name box, the energy bar, the power digits, the\n"
        "     scientist's and the assistant's strips. Written by tools/artgen. -->\n"
        "<skins name=\"technologySwf\" version=\"1\">\n"
        "  <picture class=\"TechnologyArtText\" src=\"technologySwf/digits.p\"/>\n"
        "  <picture class=\"Energy_Dravik_Skin\" src=\"technologySwf/dravik.p\"/>\n"
        "  <picture class=\"Gen_Girl_Skin\" src=\"technologySwf/girl.p\"/>\n";
    // One frame per item state: locked, studiable, short of votes, full.
    x += "  <clip class=\"EneryTransformBorder\" autoPlay=\"false\">\n"
         "    <clip name=\"green_mc\" x=\"78\" y=\"4\" visible=\"false\">\n"
         "      <frame><shape><circle x=\"7\" y=\"7\" radius=\"7\" fill=\"#40e040\"/></shape></frame>\n"
         "      <frame index=\"6\"><shape><circle x=\"7\" y=\"7\" radius=\"5\" fill=\"#208020\"/></shape></frame>\n"
         "      <frame index=\"12\"><shape/></frame>\n"
         "    </clip>\n"
         "    <sprite name=\"red_mc\" x=\"78\" y=\"4\" visible=\"false\"><circle x=\"7\" y=\"7\" radius=\"7\" "
         "fill=\"#e03030\"/><rect x=\"6\" y=\"2\" width=\"2\" height=\"7\" fill=\"#ffffff\"/></sprite>\n";
    // One edge colour per frame, in the order of the states listed above: grey, yellow, red, blue.
    // The rectangle starts at -3 and measures 102, so it surrounds the 96 item box by 3 on each
    // side, and it has no fill, so the box shows through.
    const std::array<uint32_t, 4> edges = {0x606060, 0xe0c040, 0xc04040, 0x4090e0};
    for (size_t f = 0; f < edges.size(); ++f)
        x += "    <frame><shape><rect x=\"-3\" y=\"-3\" width=\"102\" height=\"102\" line=\"" + colour(edges[f]) +
             "\" lineWidth=\"4\"/></shape></frame>\n";
    x += "  </clip>\n";
    // As wide as an item box, 96.
    x += "  <sprite class=\"TecNameBox\"><roundRect width=\"96\" height=\"24\" corner=\"6\" fill=\"#2a3a4a\" "
         "line=\"#7090b0\"/></sprite>\n";
    // The fill shows as far as the cover "mask_mc" (the page's colour) moves
    // left of it.
    x += "  <sprite class=\"EnergyBar\">\n"
         "    <rect x=\"-2\" y=\"-2\" width=\"152\" height=\"22\" fill=\"#0c1014\" line=\"#a0c0e0\"/>\n"
         "    <shape><rect width=\"148\" height=\"18\" fill=\"#40c0ff\"/></shape>\n"
         "    <shape name=\"mask_mc\"><rect width=\"148\" height=\"18\" fill=\"#101820\"/></shape>\n"
         "    <sprite><roundRect x=\"-64\" y=\"-6\" width=\"60\" height=\"30\" corner=\"8\" fill=\"#18242e\"/>" +
         txt("caption", -62, -2, 54, "能量", 0x80d0ff, 15, " bold=\"true\" align=\"right\"") +
         "</sprite>\n"
         "  </sprite>\n";
    // 50 down: the board starts below the frame's title tab and tabs.
    x += "  <sprite class=\"TechnologySkin\" y=\"50\">\n" + energyPage() + genePage() + "  </sprite>\n</skins>\n";
    return x;
}

}  // namespace

// Writes the pictures and then the library that refers to them. In the digit strip 0 comes after
// 9, so digit d from 1 to 9 is in cell d - 1, 0 is in cell 9 and "w" in cell 10.
void technologyArt(const fs::path& res) {
    digitStrip(res / "skins/technologySwf/digits.p", 20, 24, 20, 0x80e0ff, 0x002040, 3, "1234567890w");
    dravik(res / "skins/technologySwf/dravik.p");
    for (int i = 0; i < kItems; ++i)
        icon(res / ("skins/technologySwf/tech" + std::to_string(i + 1) + ".p"), kIcons[size_t(i)], i);
    girl(res / "skins/technologySwf/girl.p");
    // Files count from 1 while the colour and the pips use i from 0, so gene1.p gets the first
    // colour and one pip.
    for (int i = 0; i < kItems; ++i)
        geneIcon(res / ("skins/technologySwf/gene" + std::to_string(i + 1) + ".p"), kIcons[size_t(i)], i);
    writeText(res / "skins/technologySwf.xml", library());
}

}  // namespace artgen
