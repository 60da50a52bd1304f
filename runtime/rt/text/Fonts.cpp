/*
 * Finds one font file, makes it the sole application font of a private fontconfig set, and builds
 * the pango context that text is laid out with. The work is put off until an accessor is first
 * called; each accessor checks ready_ and runs init() when needed. The file comes from the
 * settings, else from a search of the installed fonts. When neither gives a font that loads, the
 * process keeps its current fontconfig set, and the context is built all the same.
 */
#include "rt/text/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include "rt/core/Settings.h"
#include "rt/core/Trace.h"

namespace rt {

namespace {

// Synthetic bold and slanted faces for a font that has only a regular one.
const char* kFontConfig = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <match target="font">
    <test name="weight" compare="less_eq"><const>medium</const></test>
    <test target="pattern" name="weight" compare="more_eq"><const>bold</const></test>
    <edit name="embolden" mode="assign"><bool>true</bool></edit>
    <edit name="weight" mode="assign"><const>bold</const></edit>
  </match>
  <match target="font">
    <test name="slant"><const>roman</const></test>
    <test target="pattern" name="slant" compare="not_eq"><const>roman</const></test>
    <edit name="matrix" mode="assign">
      <times><name>matrix</name>
        <matrix><double>1</double><double>0.2</double><double>0</double><double>1</double></matrix>
      </times>
    </edit>
    <edit name="slant" mode="assign"><const>oblique</const></edit>
  </match>
</fontconfig>
)";

// FcFontMatch answers with the nearest font even when the family is absent, so the name of the
// match is compared with the one asked for; a substitute gives an empty string. The search uses a
// configuration of its own and leaves the current one alone.
std::string findInstalled(const char* family) {
    FcConfig* sys = FcInitLoadConfigAndFonts();
    if (!sys) return {};
    std::string out;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(family));
    FcConfigSubstitute(sys, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res;
    if (FcPattern* m = FcFontMatch(sys, pat, &res)) {
        FcChar8* fam = nullptr;
        FcChar8* file = nullptr;
        if (FcPatternGetString(m, FC_FAMILY, 0, &fam) == FcResultMatch &&
            FcPatternGetString(m, FC_FILE, 0, &file) == FcResultMatch &&
            std::string(reinterpret_cast<char*>(fam)) == family)
            out = reinterpret_cast<char*>(file);
        // The family and file strings belong to the match, so the path is copied into out before
        // this.
        FcPatternDestroy(m);
    }
    FcPatternDestroy(pat);
    FcConfigDestroy(sys);
    return out;
}

}  // namespace

Fonts& Fonts::get() {
    static Fonts f;
    return f;
}

Fonts::Fonts() = default;

void Fonts::init() {
    // Set first and never cleared: a failed load is not tried again, and later changes to the
    // setting have no effect.
    ready_ = true;
    file_ = Settings::get().str("text.fontFile", "");
    if (file_.empty()) file_ = findInstalled(family_.c_str());
    FcConfig* cfg = nullptr;
    if (!file_.empty()) {
        cfg = FcConfigCreate();
        bool ok = FcConfigParseAndLoadFromMemory(cfg, reinterpret_cast<const FcChar8*>(kFontConfig), FcTrue) &&
                  FcConfigAppFontAddFile(cfg, reinterpret_cast<const FcChar8*>(file_.c_str()));
        if (ok) {
            // The family name as the file spells it.
            FcFontSet* set = FcConfigGetFonts(cfg, FcSetApplication);
            // A file named in the settings may hold another family, and pango looks fonts up by
            // name.
            if (set && set->nfont > 0) {
                FcChar8* fam = nullptr;
                if (FcPatternGetString(set->fonts[0], FC_FAMILY, 0, &fam) == FcResultMatch)
                    family_ = reinterpret_cast<char*>(fam);
            }
            FcConfigSetRescanInterval(cfg, 0);
            FcConfigSetCurrent(cfg);  // takes a reference
        } else {
            trace("text: cannot load the font", file_, "; using the system fonts");
            // An empty path is how fontFile() reports the fallback.
            file_.clear();
        }
        // Drops only this function's reference; after a failed load that frees the set.
        FcConfigDestroy(cfg);
    } else {
        trace("text: the bundled font (WenQuanYi Micro Hei) is not installed; using the system fonts");
    }
    PangoFontMap* map = pango_cairo_font_map_new();
    context_ = pango_font_map_create_context(map);
    // The context keeps its own reference to the map.
    g_object_unref(map);
    cairo_font_options_t* opts = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(opts, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context_, opts);
    cairo_font_options_destroy(opts);
    // At 96 dpi a 12 point font is 12 * 96 / 72 = 16 pixels.
    pango_cairo_context_set_resolution(context_, 96.0);
    pango_context_set_round_glyph_positions(context_, FALSE);
}

PangoContext* Fonts::context() {
    if (!ready_) init();
    return context_;
}

const std::string& Fonts::fontFile() {
    if (!ready_) init();
    return file_;
}

const std::string& Fonts::family() {
    if (!ready_) init();
    return family_;
}

// Going through family() makes sure init() has settled the name first.
std::string Fonts::familyFor(const std::string& /*face*/) { return family(); }

}  // namespace rt
