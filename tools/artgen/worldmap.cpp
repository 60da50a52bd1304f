// The world map's walking figure of the commander (WorldMapMediator): the
// library "s_<skin id>" with the clip "skin_s_<skin id>", its label "stand"
// a breath of 12 frames, the figure's feet on the clip's origin:
//   assets/swf/worldmap/s_101.xml    the infantryman of skin 101
//   assets/swf/worldmap/s_101/stand.p its picture, cut to what is drawn
#include <cairo.h>

#include <string>

#include "ArtDraw.h"
#include "Parts.h"
#include "figures.h"

namespace {

namespace fs = std::filesystem;
using artgen::num;

// The figure is drawn at the size of the role sheets and shown smaller:
// the map's cells are 100 wide.
constexpr double kScale = 0.6;

void figureLibrary(const fs::path& dir, int skinId, const figures::Look& look) {
    const std::string name = "s_" + std::to_string(skinId);
    figures::Frame frame = figures::renderFrame(look, {}, 0);
    cairo_surface_t* cut = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, frame.w, frame.h);
    cairo_t* cr = cairo_create(cut);
    cairo_set_source_surface(cr, frame.surface, -frame.x0, -frame.y0);
    cairo_paint(cr);
    cairo_destroy(cr);
    const fs::path picture = dir / name / "stand.p";
    std::printf("%s %s\n", artgen::writePng(cut, picture) ? "wrote" : "FAILED", picture.c_str());
    cairo_surface_destroy(cut);
    cairo_surface_destroy(frame.surface);

    const double x = frame.x0 - figures::kFootX, y = frame.y0 - figures::kFootY;
    const std::string cls = "skin_" + name;
    artgen::writeText(
        dir / (name + ".xml"),
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- The commander's figure of skin " + std::to_string(skinId) +
            " on the world map: \"" + cls +
            "\", its label \"stand\" a breath over 12 frames, the feet on the origin. Written by tools/artgen. "
            "-->\n<skins name=\"" +
            name + "\" version=\"1\">\n  <clip class=\"" + cls +
            "\" totalFrames=\"12\">\n    <sprite name=\"body\" scale=\"" + num(kScale) + "\"><bitmap src=\"" + name +
            "/stand.p\" x=\"" + num(x) + "\" y=\"" + num(y) +
            "\"/></sprite>\n    <frame index=\"1\" label=\"stand\"><set ref=\"body\" y=\"0\"/></frame>\n"
            "    <frame index=\"7\"><set ref=\"body\" y=\"-1\"/></frame>\n  </clip>\n</skins>\n");
}

}  // namespace

void artgen::worldMapArt(const fs::path& res) {
    using figures::Kind;
    // The infantryman's colours, as his fight sheet lf_101 wears them.
    figureLibrary(res / "assets/swf/worldmap", 101, {Kind::Rifleman, 0x5b6b34, 0x4a5228, 0x4f5a2a});
}
