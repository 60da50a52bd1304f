#pragma once
// A text field: plain or HTML text in runs of formats, laid out with pango
// in the bundled font, shown by the renderer from a raster the field keeps
// for the scale it is drawn at. Input fields take typed text (with
// `restrict` and `maxChars`), keep a caret and raise "change"; a tap on a
// link whose address starts with "event:" raises a TextEvent "link" with
// the rest of the address.
//
// Positions are in the field's own units; the text sits 2 units inside
// the box on every side (the gutter). Character indexes count Unicode code
// points.
//
// Inline objects: each U+FFFC character in the text holds the place of an
// object of the size given by setInlineObjectSize (by order of appearance);
// inlineObjectRects() tells where they landed, so that a rich-text view can
// put pictures there.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rt/display/BitmapData.h"
#include "rt/display/DisplayObject.h"
#include "rt/text/GlyphStrip.h"
#include "rt/text/HtmlText.h"
#include "rt/text/TextFormat.h"

typedef struct _PangoLayout PangoLayout;

namespace rt {

enum class AutoSize : uint8_t { None, Left, Center, Right };
AutoSize parseAutoSize(const std::string& s);  // "none", "left", "center", "right"

// The picture of a field at one scale: image pixel (px, py) covers the
// local point (x + px / scaleX, y + py / scaleY), or, for a picture that
// starts (offsetX, offsetY) device pixels from that point's pixel (the
// outlined text reaches beyond the text), the pixel that many further.
struct TextRaster {
    std::shared_ptr<BitmapData> image;  // null when nothing shows
    double x = 0, y = 0;
    double scaleX = 1, scaleY = 1;
    uint64_t version = 0;
    int offsetX = 0, offsetY = 0;
    // Where a renderer first put the picture, from the whole-pixel origin of
    // the field's placement: a field that moves keeps the picture's place
    // on the pixel grid, as a kept group raster does.
    struct Anchor {
        bool set = false;
        int x = 0, y = 0;
    };
    mutable Anchor anchor;
};

class TextField : public InteractiveObject {
public:
    TextField();
    ~TextField() override;

    static constexpr char32_t INLINE_OBJECT = U'\uFFFC';

    // ---- content
    std::string text() const;  // plain text, lines separated by "\n"
    void setText(const std::string& utf8);
    void appendText(const std::string& utf8);
    // Replaces the characters [begin, end) with new text in the format of
    // the first replaced character (or the default format).
    void replaceText(int begin, int end, const std::string& utf8);
    // The HTML last written, or HTML generated from the runs.
    std::string htmlText() const;
    void setHtmlText(const std::string& html);
    int length() const { return int(chars_.size()); }

    // ---- formats
    const TextFormat& defaultTextFormat() const { return defaultFormat_; }
    void setDefaultTextFormat(const TextFormat& f);
    // Applies f to [begin, end); begin -1 means the whole text, end -1 the end.
    void setTextFormat(const TextFormat& f, int begin = -1, int end = -1);
    // The format shared by all characters of [begin, end) (members that
    // differ are unset).
    TextFormat getTextFormat(int begin = -1, int end = -1) const;
    uint32_t textColor() const;
    void setTextColor(uint32_t rgb);

    // ---- box and behaviour
    double boxWidth() const { return boxW_; }
    double boxHeight() const { return boxH_; }
    // Text fields resize their box instead of scaling.
    void setWidth(double w) override;
    void setHeight(double h) override;
    AutoSize autoSize() const { return autoSize_; }
    void setAutoSize(AutoSize a);
    void setAutoSize(const std::string& s) { setAutoSize(parseAutoSize(s)); }
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool v);
    bool multiline() const { return multiline_; }
    void setMultiline(bool v) { multiline_ = v; }
    // Wheel input over the field (the field does not scroll itself).
    bool mouseWheelEnabled() const { return wheel_; }
    void setMouseWheelEnabled(bool v) { wheel_ = v; }
    bool selectable() const { return selectable_; }
    void setSelectable(bool v) { selectable_ = v; }
    bool displayAsPassword() const { return password_; }
    void setDisplayAsPassword(bool v);
    bool border() const { return border_; }
    void setBorder(bool v) {
        border_ = v;
        changed(false);
    }
    uint32_t borderColor() const { return borderColor_; }
    void setBorderColor(uint32_t c) {
        borderColor_ = c & 0xffffff;
        changed(false);
    }
    bool background() const { return background_; }
    void setBackground(bool v) {
        background_ = v;
        changed(false);
    }
    uint32_t backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(uint32_t c) {
        backgroundColor_ = c & 0xffffff;
        changed(false);
    }

    // ---- input
    bool isInput() const { return input_; }
    void setType(const std::string& type);  // "input" or "dynamic"
    std::string type() const { return input_ ? "input" : "dynamic"; }
    bool isTextInput() const override { return input_; }
    int maxChars() const { return maxChars_; }
    void setMaxChars(int n) { maxChars_ = std::max(0, n); }
    // Allowed characters: ranges "a-z", "^" toggles exclusion, "\" escapes;
    // nullopt allows everything, "" nothing.
    const std::optional<std::string>& restrict() const { return restrict_; }
    void setRestrict(std::optional<std::string> r);
    bool allows(char32_t c) const;
    int caretIndex() const { return caret_; }
    int selectionBeginIndex() const { return std::min(selBegin_, selEnd_); }
    int selectionEndIndex() const { return std::max(selBegin_, selEnd_); }
    void setSelection(int begin, int end);
    // Text typed by the user while the field has the focus: filtered by
    // restrict and maxChars, announced by a cancelable "textInput" event,
    // inserted at the caret and followed by "change". Returns whether
    // anything was inserted.
    bool typeText(const std::string& utf8);
    // Editing keys while focused (Backspace 8, Delete 46, arrows, Home 36,
    // End 35, Enter 13). Called from the field's own keyDown listener.
    void handleEditKey(uint32_t keyCode);

    // ---- metrics (of the laid-out text, without the gutter)
    double textWidth() const;
    double textHeight() const;
    int numLines() const;
    // Index of the character under a local point, or -1.
    int getCharIndexAtPoint(double x, double y) const;
    std::optional<Rect> getCharBoundaries(int index) const;
    // The link address under a local point, or "".
    std::string linkAt(double x, double y) const;

    // ---- inline objects
    void setInlineObjectSize(int n, double w, double h);
    std::vector<Rect> inlineObjectRects() const;

    // ---- rendering
    Rect contentBounds() const override { return {0, 0, boxW_, boxH_}; }
    bool hitTestOwn(Point local, bool) const override { return contentBounds().contains(local.x, local.y); }
    // Changes with every change of what the field shows.
    uint64_t contentVersion() const { return version_; }
    // The picture at that scale (made on demand, kept while it holds).
    const TextRaster& raster(double scaleX, double scaleY) const;
    // The picture at that scale with an outline round the text, as the
    // outline makes it of raster(): made from glyph strips for a short text
    // of one format (see GlyphStrip.h), null for any other text. Kept while
    // text and outline hold.
    const TextRaster* outlinedRaster(double scaleX, double scaleY, const glyphstrip::Outline& outline) const;
    // The caret in local units while it shows (input field with the focus,
    // in the visible half of its blink).
    std::optional<Rect> caretRect() const;

    // Tests and tools: the layout (owned by the field).
    PangoLayout* layout() const;

    // The pictures of fields not drawn for `text.rasterIdleMs` of the
    // runtime clock (a closed board's labels, a list scrolled away) are let
    // go of by a timer of their own and made again when next drawn. Tests
    // and tools: how many fields hold pictures, and the bytes of them.
    static size_t fieldsWithPictures();
    static size_t pictureBytes();

    using Run = html::Run;  // [begin, end) in characters, with its format
    const std::vector<Run>& runs() const { return runs_; }

private:
    void changed(bool relayout);
    // Lays the text out when it changed: from a glyph strip when it can
    // (the pango layout is then made only if something asks for it).
    void relayout() const;
    bool stripLayOut() const;
    void pangoLayOut() const;
    // relayout(), and the pango layout of the text whichever way it was laid out.
    void needPango() const;
    // The raster's area in local units and size in device pixels; false when nothing shows.
    bool rasterArea(double sx, double sy, Rect& area, int& w, int& h) const;
    glyphstrip::Placement placement(double sx, double sy, const Rect& area) const;
    void applyAutoSize();
    void setContent(std::u32string chars, std::vector<Run> runs);
    void normalizeRuns();
    void insertAt(int pos, const std::u32string& s, const ResolvedFormat& f);
    void eraseRange(int begin, int end);
    int byteToChar(int byteIndex) const;
    int charToByte(int charIndex) const;
    double alignOffset() const;
    void onClick(Event& e);
    void onKeyDown(Event& e);
    void onFocus(bool in);

    std::u32string chars_;
    std::vector<Run> runs_;
    TextFormat defaultFormat_;
    std::optional<std::string> html_;  // what was written, while unchanged

    double boxW_ = 100, boxH_ = 100;
    AutoSize autoSize_ = AutoSize::None;
    bool wordWrap_ = false, multiline_ = false, selectable_ = true, password_ = false;
    bool border_ = false, background_ = false, wheel_ = true;
    uint32_t borderColor_ = 0, backgroundColor_ = 0xffffff;
    bool input_ = false;
    int maxChars_ = 0;
    std::optional<std::string> restrict_;
    struct RestrictRule {
        char32_t lo, hi;
        bool exclude;
    };
    std::vector<RestrictRule> restrictRules_;
    int caret_ = 0, selBegin_ = 0, selEnd_ = 0;
    bool focused_ = false;
    std::vector<std::pair<double, double>> inlineSizes_;

    uint64_t version_ = 1;
    // Layout cache
    mutable PangoLayout* layout_ = nullptr;
    mutable bool layoutDirty_ = true;
    mutable std::string utf8_;             // what the layout holds
    mutable std::vector<int> byteOfChar_;  // byte offset of each char (+ end)
    mutable double layoutWidth_ = 0, layoutHeight_ = 0, inkRight_ = 0, inkBottom_ = 0;
    mutable TextRaster rasters_[2];
    mutable glyphstrip::Line strip_;   // the text laid out from a strip (invalid: by pango)
    mutable bool pangoStale_ = false;  // the pango layout is not of the current text
    mutable TextRaster outlined_;
    mutable uint64_t outlinedGlow_ = 0;
    mutable int nextRaster_ = 0;
    // When the field was last drawn (its pictures asked for), and its
    // place among the fields that hold pictures (-1: none held).
    mutable double drawnMs_ = 0;
    mutable int pictured_ = -1;
    void drawn() const;
    void dropPictures() const;
    friend struct TextPictures;
};

}  // namespace rt
