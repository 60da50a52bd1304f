// The fight's clip libraries of the art generator, written as skin
// documents of vector clips:
//   assets/swf/fight/*.xml            the grenade, buff and hurt clips
//   assets/swf/fight/defense/*.xml    the mount defence shields
//   assets/swf/fight/zippo/<id>.xml   the lighters' flames (ids 1 to 5)
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ArtDraw.h"
#include "Parts.h"

namespace artgen {

namespace {

struct Xml {
    std::string text;
    Xml& operator<<(const std::string& s) {
        text += s;
        return *this;
    }
};

// Frames `from`..`to` of a clip: each `set`s the named shapes by the
// function of its place 0..1 in the run.
struct Channel {
    std::string ref;
    std::function<std::string(double t)> values;  // attributes of the set
};
void animate(Xml& x, int from, int to, const std::vector<Channel>& channels, const std::string& lastActions = "") {
    for (int f = from; f <= to; ++f) {
        const double t = to > from ? double(f - from) / (to - from) : 1;
        x << "    <frame index=\"" + std::to_string(f) + "\">";
        for (const auto& c : channels) x << "<set ref=\"" + c.ref + "\" " + c.values(t) + "/>";
        if (f == to) x << lastActions;
        x << "</frame>\n";
    }
}

std::string burstShapes(uint32_t core, uint32_t rim, double radius) {
    return "<shape name=\"smoke\" alpha=\"0.8\" scale=\"0.3\"><circle radius=\"" + num(radius * 0.9) +
           "\" fill=\"#6a6a62\"/><circle x=\"" + num(-radius * 0.5) + "\" y=\"" + num(radius * 0.2) + "\" radius=\"" +
           num(radius * 0.6) + "\" fill=\"#84847a\"/><circle x=\"" + num(radius * 0.55) + "\" y=\"" +
           num(-radius * 0.1) + "\" radius=\"" + num(radius * 0.55) + "\" fill=\"#5a5a52\"/></shape>" +
           "<shape name=\"fire\" scale=\"0.3\"><circle radius=\"" + num(radius) + "\" fill=\"" + colour(rim) +
           "\" fillAlpha=\"0.85\"/><circle radius=\"" + num(radius * 0.55) + "\" fill=\"" + colour(core) +
           "\"/></shape>" + "<shape name=\"ring\" scale=\"0.3\"><circle radius=\"" + num(radius * 1.2) +
           "\" line=\"#fff0c0\" lineWidth=\"3\"/></shape>";
}

// The lighter effect "zippoeffect<id>" of lighter `id`: a tongue of flame
// licking over the fighter, `outer` round a core of `inner`.
void lighterFlame(const fs::path& res, int id, uint32_t outer, uint32_t inner) {
    const std::string cls = "zippoeffect" + std::to_string(id);
    Xml x;
    x << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
         "<!-- The lighter effect \"" +
             cls +
             "\": a tongue of flame licking over the fighter.\n"
             "     Written by tools/artgen. -->\n"
             "<skins name=\"" +
             cls + "\" version=\"1\">\n  <clip class=\"" + cls +
             "\">\n"
             "    <frame index=\"1\"><shape name=\"flame\" y=\"-40\"><ellipse x=\"-18\" y=\"-30\" width=\"36\" "
             "height=\"60\" fill=\"" +
             colour(outer) +
             "\" fillAlpha=\"0.85\"/>"
             "<ellipse x=\"-9\" y=\"-18\" width=\"18\" height=\"36\" fill=\"" +
             colour(inner) + "\"/></shape></frame>\n";
    animate(x, 2, 10, {{"flame", [](double t) {
                            return "scale=\"" + num(0.5 + 0.9 * std::sin(t * kPi)) + "\" alpha=\"" + num(1 - 0.8 * t) +
                                   "\"";
                        }}});
    x << "  </clip>\n</skins>\n";
    writeText(res / ("assets/swf/fight/zippo/" + std::to_string(id) + ".xml"), x.text);
}

}  // namespace

void effectLibraries(const fs::path& res) {
    // Grenades: frame 1 is the grenade in flight (it waits there), then the
    // explosion, announcing "stop" on its last frame.
    {
        Xml x;
        x << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
             "<!-- The grenade explosions \"Bomb1\"..\"Bomb7\": frame 1 shows the grenade in flight and stops;\n"
             "     played on, the explosion runs and its last frame dispatches \"stop\". Written by\n"
             "     tools/artgen. Loaded under the loader name \"bombEffect\". -->\n"
             "<skins name=\"bombEffect\" version=\"1\">\n";
        const int ends[7] = {21, 21, 29, 21, 25, 34, 37};
        const uint32_t cores[7] = {0xfff8c0, 0xffffff, 0xe0f0ff, 0xfff0a0, 0xffe0e0, 0xf0fff0, 0xffffd0};
        const uint32_t rims[7] = {0xff7010, 0xff4010, 0x40a0ff, 0xffb020, 0xe02060, 0x40d040, 0xff9000};
        for (int k = 0; k < 7; ++k) {
            const int end = ends[k];
            const double r = 26 + k * 4;
            x << "  <clip class=\"Bomb" + std::to_string(k + 1) + "\">\n";
            x << "    <frame index=\"1\"><stop/><shape name=\"shell\"><circle radius=\"7\" fill=\"#3a4a2a\" "
                 "line=\"#101010\" "
                 "lineWidth=\"1.5\"/><rect x=\"-2\" y=\"-11\" width=\"4\" height=\"5\" "
                 "fill=\"#808080\"/></shape></frame>\n";
            x << "    <frame index=\"2\">" + burstShapes(cores[k], rims[k], r) + "</frame>\n";
            animate(
                x, 3, end,
                {{"fire",
                  [](double t) {
                      return "scale=\"" + num(0.3 + 0.9 * std::sin(std::min(1.0, t * 2) * kPi / 2)) + "\" alpha=\"" +
                             num(1 - t * 0.95) + "\"";
                  }},
                 {"ring", [](double t) { return "scale=\"" + num(0.3 + 1.5 * t) + "\" alpha=\"" + num(1 - t) + "\""; }},
                 {"smoke",
                  [](double t) {
                      return "scale=\"" + num(0.3 + 1.1 * t) + "\" y=\"" + num(-18 * t) + "\" alpha=\"" +
                             num(0.8 * (1 - t)) + "\"";
                  }}},
                "<dispatch event=\"stop\"/>");
            x << "  </clip>\n";
        }
        x << "</skins>\n";
        writeText(res / "assets/swf/fight/bombeffect.xml", x.text);
    }
    // Buffs (looping over their frames) and the hurt flashes (announcing
    // "stop" on their frame).
    {
        Xml x;
        x << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
             "<!-- The buff clips \"buff\" + id (looping; buff 6 is the anger-full aura) and the hurt\n"
             "     flashes \"hurt\", \"hurtSkill1\"..\"hurtSkill3\", which dispatch \"stop\" on their frame 3, 4,\n"
             "     9 and 3. Written by tools/artgen. Loaded under the loader name \"skillEffect\". -->\n"
             "<skins name=\"skillEffect\" version=\"1\">\n";
        struct BuffLook {
            int id;
            const char* what;
            std::string shapes;
        };
        const BuffLook buffs[] = {
            {1, "attack up: red arrows",
             "<shape name=\"a\"><rect x=\"-12\" y=\"-4\" width=\"6\" height=\"10\" fill=\"#ff3020\"/>"
             "<rect x=\"6\" y=\"-4\" width=\"6\" height=\"10\" fill=\"#ff3020\"/></shape>"
             "<shape name=\"b\"><circle x=\"-9\" y=\"-8\" radius=\"5\" fill=\"#ff8060\"/><circle x=\"9\" y=\"-8\" "
             "radius=\"5\" fill=\"#ff8060\"/></shape>"},
            {2, "shield: a blue ring",
             "<shape name=\"a\"><ellipse x=\"-34\" y=\"-14\" width=\"68\" height=\"28\" line=\"#60c0ff\" "
             "lineWidth=\"3\"/></shape>"
             "<shape name=\"b\"><ellipse x=\"-26\" y=\"-9\" width=\"52\" height=\"18\" fill=\"#60c0ff\" "
             "fillAlpha=\"0.3\"/></shape>"},
            {3, "poison: green bubbles",
             "<shape name=\"a\"><circle x=\"-8\" radius=\"5\" fill=\"#60e040\" fillAlpha=\"0.8\"/><circle x=\"7\" "
             "y=\"-6\" radius=\"4\" fill=\"#40c030\"/></shape>"
             "<shape name=\"b\"><circle y=\"-12\" radius=\"3\" fill=\"#a0ff80\"/></shape>"},
            {4, "stunned: circling stars",
             "<shape name=\"a\"><circle x=\"-14\" radius=\"4\" fill=\"#ffe040\"/><circle x=\"14\" radius=\"4\" "
             "fill=\"#ffe040\"/></shape>"
             "<shape name=\"b\"><circle y=\"-6\" radius=\"4\" fill=\"#fff0a0\"/></shape>"},
            {5, "burning: flames",
             "<shape name=\"a\"><ellipse x=\"-12\" y=\"-18\" width=\"24\" height=\"30\" fill=\"#ff6010\" "
             "fillAlpha=\"0.8\"/></shape>"
             "<shape name=\"b\"><ellipse x=\"-6\" y=\"-14\" width=\"12\" height=\"20\" fill=\"#ffe060\"/></shape>"},
            {6, "anger full: a red aura",
             "<shape name=\"a\"><ellipse x=\"-30\" y=\"-70\" width=\"60\" height=\"80\" fill=\"#ff2010\" "
             "fillAlpha=\"0.35\"/></shape>"
             "<shape name=\"b\"><ellipse x=\"-22\" y=\"-60\" width=\"44\" height=\"64\" line=\"#ffb020\" "
             "lineWidth=\"3\"/></shape>"},
        };
        for (const BuffLook& b : buffs) {
            x << "  <!-- " + std::string(b.what) + " -->\n";
            x << "  <clip class=\"buff" + std::to_string(b.id) + "\">\n";
            x << "    <frame index=\"1\">" + b.shapes + "</frame>\n";
            animate(x, 2, 12,
                    {{"a",
                      [](double t) {
                          return "scale=\"" + num(1 + 0.15 * std::sin(t * 2 * kPi)) + "\" y=\"" +
                                 num(-4 * std::sin(t * 2 * kPi)) + "\"";
                      }},
                     {"b", [](double t) {
                          return "alpha=\"" + num(0.55 + 0.45 * std::cos(t * 2 * kPi)) + "\" rotation=\"" +
                                 num(360 * t) + "\"";
                      }}});
            x << "  </clip>\n";
        }
        struct Hurt {
            const char* cls;
            int stopAt;
            uint32_t color;
            double radius;
        };
        for (const Hurt& h : {Hurt{"hurt", 3, 0xffffff, 16}, Hurt{"hurtSkill1", 4, 0xffd040, 24},
                              Hurt{"hurtSkill2", 9, 0xff6040, 40}, Hurt{"hurtSkill3", 3, 0x80d0ff, 20}}) {
            x << "  <clip class=\"" + std::string(h.cls) + "\">\n";
            x << "    <frame index=\"1\"><shape name=\"flash\"><circle radius=\"" + num(h.radius) + "\" fill=\"" +
                     colour(h.color) +
                     "\" fillAlpha=\"0.8\"/></shape>"
                     "<shape name=\"slash\" rotation=\"-30\"><rect x=\"" +
                     num(-h.radius * 1.3) + "\" y=\"-2\" width=\"" + num(h.radius * 2.6) +
                     "\" height=\"4\" fill=\"#ffffff\"/></shape></frame>\n";
            animate(x, 2, h.stopAt,
                    {{"flash",
                      [](double t) { return "scale=\"" + num(1 + 0.8 * t) + "\" alpha=\"" + num(1 - 0.9 * t) + "\""; }},
                     {"slash", [](double t) { return "scaleX=\"" + num(1 + t) + "\" alpha=\"" + num(1 - t) + "\""; }}},
                    "<dispatch event=\"stop\"/>");
            x << "  </clip>\n";
        }
        x << "</skins>\n";
        writeText(res / "assets/swf/fight/skilleffect.xml", x.text);
    }
    // Mount defence shields and the lighter flame, one library each.
    for (int n = 1; n <= 2; ++n) {
        Xml x;
        const std::string cls = "skin_defense" + std::to_string(n);
        x << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
             "<!-- The mount defence effect \"" +
                 cls +
                 "\": a shield flashing up in front of the\n"
                 "     fighter. Written by tools/artgen. -->\n"
                 "<skins name=\"mountDefenseEffect" +
                 std::to_string(n) +
                 "\" version=\"1\">\n"
                 "  <clip class=\"" +
                 cls +
                 "\">\n"
                 "    <frame index=\"1\"><shape name=\"shield\" x=\"30\" y=\"-40\"><ellipse x=\"-12\" y=\"-36\" "
                 "width=\"24\" height=\"72\" fill=\"" +
                 colour(n == 1 ? 0x60b0ff : 0xffc040) +
                 "\" fillAlpha=\"0.6\" line=\"#ffffff\" lineWidth=\"2\"/></shape></frame>\n";
        animate(x, 2, 8, {{"shield", [](double t) {
                               return "scaleX=\"" + num(0.4 + 0.8 * t) + "\" alpha=\"" + num(1 - t) + "\"";
                           }}});
        x << "  </clip>\n</skins>\n";
        writeText(res / ("assets/swf/fight/defense/" + std::to_string(n) + ".xml"), x.text);
    }
    // The lighters of the zippo table, each its own flame: iron orange,
    // brass yellow, silver blue, gold white-hot, diamond violet.
    lighterFlame(res, 1, 0xff6010, 0xffe060);
    lighterFlame(res, 2, 0xffa020, 0xfff4b0);
    lighterFlame(res, 3, 0x4090ff, 0xe0f0ff);
    lighterFlame(res, 4, 0xffc000, 0xffffff);
    lighterFlame(res, 5, 0xb050ff, 0xf0d8ff);
}

}  // namespace artgen
