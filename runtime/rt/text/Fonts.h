#pragma once
// Fonts of the text fields. Every face a text asks for ("宋体", "_sans",
// "Arial", ...) maps to the one bundled CJK font (WenQuanYi Micro Hei), so
// Chinese and Latin text render on every machine with the same metrics.
// A private fontconfig set holding only that font serves pango; layouts are
// made without hinted metrics, so a layout measures the same at any scale.
//
// Settings: "text.fontFile" names the font file (default: the installed
// WenQuanYi Micro Hei, found through fontconfig).
#include <string>

typedef struct _PangoContext PangoContext;

namespace rt {

class Fonts {
public:
    static Fonts& get();

    // The shared pango context (layouts at scale 1, in pixels).
    PangoContext* context();
    // The family name pango is given for a requested face.
    std::string familyFor(const std::string& face);
    // The font file in use ("" when the system fonts serve as a fallback).
    const std::string& fontFile();
    const std::string& family();

private:
    Fonts();
    void init();
    bool ready_ = false;
    PangoContext* context_ = nullptr;
    std::string file_;
    std::string family_ = "WenQuanYi Micro Hei";
};

}  // namespace rt
