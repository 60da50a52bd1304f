/*
 * Keeps a text field's letters and format runs, lays them out and draws them into cached bitmaps.
 * Edits change chars_ and runs_, then go through changed(), which bumps version_, marks the layout
 * dirty where needed and fits the box under auto-size. Layout is done on demand: relayout() tries
 * a glyph strip for plain single-format text and otherwise uses Pango, while hit tests and the
 * caret call needPango() because they need real Pango positions. raster() and outlinedRaster()
 * compare their pictures with version_ and the scale, and drawn() registers the field with a timer
 * that drops pictures left idle. Caches are filled from const methods, so asking for a size or a
 * picture can do the layout.
 */
#include "rt/text/TextField.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "rt/core/FreeMemory.h"
#include "rt/core/Limits.h"
#include "rt/core/Runtime.h"
#include "rt/core/Settings.h"
#include "rt/core/Timers.h"
#include "rt/core/Trace.h"
#include "rt/display/Stage.h"
#include "rt/text/Fonts.h"
#include "rt/text/Utf8.h"

namespace rt {

namespace {
// A wrapped layout of a run of letters with no break opportunity costs the
// layout the square of the run (each line measures the rest of the run
// again): such a run is given one, a zero-width space, every so many
// letters (see breakLongRuns).
Limit unbrokenRunLimit{"text.maxUnbrokenRun", 128};
LimitNotice unbrokenRunNotice;
// Blank space in field units between the box edge and the text on each side, so a box is 4 units
// wider and higher than its layout. Each conversion between field and layout coordinates must take
// it into account.
constexpr double kGutter = 2;
// Largest width or height of a picture in device pixels: raster() cuts at it, outlinedRaster()
// declines beyond it.
constexpr int kMaxRaster = 8192;
constexpr uint32_t kBackspace = 8, kEnter = 13, kEnd = 35, kHome = 36, kLeft = 37, kRight = 39, kDelete = 46;
}  // namespace

// Letter case does not matter, and a word that is not known gives None. The cast to unsigned char
// is needed because tolower is undefined for negative char values.
AutoSize parseAutoSize(const std::string& s) {
    std::string l;
    for (char c : s) l += char(std::tolower(static_cast<unsigned char>(c)));
    if (l == "left") return AutoSize::Left;
    if (l == "center") return AutoSize::Center;
    if (l == "right") return AutoSize::Right;
    return AutoSize::None;
}

TextField::TextField() : InteractiveObject(DrawKind::Text) {
    addEventListener(MouseEvent::CLICK, [this](Event& e) { onClick(e); });
    addEventListener(MouseEvent::MOUSE_DOWN, [this](Event& e) {
        if (!input_ || e.eventPhase() != EventPhase::AtTarget) return;
        auto* me = e.as<MouseEvent>();
        if (!me) return;
        // The field may have been laid out as a glyph strip only, in which case layout_ is null or
        // holds older text.
        needPango();
        int byte = 0, trailing = 0;
        double off = alignOffset();
        pango_layout_xy_to_index(layout_, int((me->localX - kGutter - off) * PANGO_SCALE),
                                 int((me->localY - kGutter) * PANGO_SCALE), &byte, &trailing);
        // Pango names the letter under the pointer, and trailing is above zero when the press fell
        // on its far half, so the caret goes to the nearer gap. The cap keeps a press past the
        // last letter at length().
        int idx = std::min(byteToChar(byte) + trailing, length());
        setSelection(idx, idx);
    });
    addEventListener(KeyboardEvent::KEY_DOWN, [this](Event& e) { onKeyDown(e); });
    addEventListener(FocusEvent::FOCUS_IN, [this](Event& e) {
        if (e.eventPhase() == EventPhase::AtTarget) onFocus(true);
    });
    addEventListener(FocusEvent::FOCUS_OUT, [this](Event& e) {
        if (e.eventPhase() == EventPhase::AtTarget) onFocus(false);
    });
}

TextField::~TextField() {
    // The registry holds plain pointers, so a field that is still listed has to take itself out
    // before it goes.
    if (pictured_ >= 0) dropPictures();
    if (layout_) g_object_unref(layout_);
}

// ---------------------------------------------------------------- pictures let go of

// The fields that hold pictures, and the timer that looks for those not
// drawn for the idle time: a picture is made again the next time its field
// is drawn, so what a closed board's labels held goes soon after it closed.
struct TextPictures {
    // Not owned. Each field's pictured_ is its index in this list, or -1 when it is not listed;
    // add() and remove() keep the two in step.
    std::vector<const TextField*> fields;
    TimerScope sweep;
    size_t freed = 0;  // bytes let go of since the free pages last went back

    // Never destroyed: fields may outlive any static.
    static TextPictures& get() {
        static TextPictures* p = new TextPictures;
        return *p;
    }
    static double idleMs() {
        // Held between a tenth of a second and an hour, whatever the setting says.
        return double(std::clamp<long long>(Settings::get().integer("text.rasterIdleMs", 10000), 100, 3600000));
    }
    void add(const TextField& f) {
        f.pictured_ = int(fields.size());
        fields.push_back(&f);
        // Looking at half the idle time means that a picture goes between one and one and a half
        // idle times after its last drawing: with the default of 10000 ms, the timer fires every
        // 5000 ms and a picture lives 10 to 15 seconds unused.
        if (!sweep.running()) sweep.every(idleMs() / 2, [this] { look(); });
    }
    void remove(const TextField& f) {
        const size_t at = size_t(f.pictured_);
        // Removal in constant time: the last field takes the freed place and learns its new index,
        // so the order of the list means nothing.
        fields[at] = fields.back();
        fields[at]->pictured_ = int(at);
        fields.pop_back();
        // This comes last because, when f is itself the final entry, the renumbering above has
        // just written an index back into it.
        f.pictured_ = -1;
        if (fields.empty()) sweep.stop();
    }
    void look() {
        const double now = Runtime::get().nowMs(), idle = idleMs();
        // Walks from the end down because dropPictures() shortens the list: the field moved into
        // place i comes from the end and has already been looked at.
        for (size_t i = fields.size(); i-- > 0;) {
            if (i >= fields.size() || now - fields[i]->drawnMs_ < idle) continue;
            // Counted before the drop, since afterwards there is no image left to measure.
            freed += bytesOf(*fields[i]);
            fields[i]->dropPictures();
        }
        // Past a MiB, the free pages go back to the system a moment later.
        if (freed >= (size_t(1) << 20)) {
            freed = 0;
            releaseFreeMemorySoon(200);
        }
    }
    static size_t bytesOf(const TextField& f) {
        size_t n = 0;
        for (const TextRaster& r : f.rasters_)
            if (r.image) n += size_t(r.image->stride()) * size_t(r.image->height());
        if (f.outlined_.image) n += size_t(f.outlined_.image->stride()) * size_t(f.outlined_.image->height());
        return n;
    }
};

// Called on each request for a picture, also when a cached one is returned, so a field in steady
// use does not become idle. Registers the field only once.
void TextField::drawn() const {
    drawnMs_ = Runtime::get().nowMs();
    if (pictured_ < 0) TextPictures::get().add(*this);
}

// Clears the plain pictures and the outlined one together, then leaves the registry. Text, runs
// and layout stay, so only the drawing has to be repeated.
void TextField::dropPictures() const {
    for (TextRaster& r : rasters_) r = TextRaster{};
    outlined_ = TextRaster{};
    outlinedGlow_ = 0;
    if (pictured_ >= 0) TextPictures::get().remove(*this);
}

size_t TextField::fieldsWithPictures() { return TextPictures::get().fields.size(); }

size_t TextField::pictureBytes() {
    size_t n = 0;
    for (const TextField* f : TextPictures::get().fields) n += TextPictures::bytesOf(*f);
    return n;
}

// ---------------------------------------------------------------- content

std::string TextField::text() const { return utf8::encode(chars_); }

// Common way in for setText() and setHtmlText(). It leaves html_ alone, so each caller sets or
// clears that itself.
void TextField::setContent(std::u32string chars, std::vector<Run> runs) {
    // After the swap `runs` holds the old runs. The new ones are merged before the comparison, so
    // the same formats cut into different pieces still count as unchanged.
    std::swap(runs_, runs);
    normalizeRuns();
    // Writing what is already there changes nothing (labels rewritten every
    // frame keep their rasters).
    if (chars == chars_ && runs == runs_) return;
    chars_ = std::move(chars);
    // The new text may be shorter, and a caret or selection past its end would break later edits.
    caret_ = std::min(caret_, length());
    selBegin_ = std::min(selBegin_, length());
    selEnd_ = std::min(selEnd_, length());
    changed(true);
}

namespace {
// Brings line ends to a single \n: "a\r\nb\rc" becomes "a\nb\nc". The pair \r\n is taken as one,
// so it does not give an empty line.
std::u32string cleanLines(const std::string& s) {
    std::u32string in = utf8::decode(s), out;
    out.reserve(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        if (in[i] == U'\r') {
            out += U'\n';
            if (i + 1 < in.size() && in[i + 1] == U'\n') ++i;
        } else {
            out += in[i];
        }
    }
    return out;
}
}  // namespace

void TextField::setText(const std::string& s) {
    std::u32string c = cleanLines(s);
    ResolvedFormat f;
    f.apply(defaultFormat_);
    std::vector<Run> runs;
    // An empty text has no run at all; code that needs a format then falls back to defaultFormat_.
    if (!c.empty()) runs.push_back({0, int(c.size()), f});
    html_.reset();
    setContent(std::move(c), std::move(runs));
}

// Appended letters continue the format of the last run, unlike setText(), which starts again from
// the default format.
void TextField::appendText(const std::string& s) {
    std::u32string c = cleanLines(s);
    if (c.empty()) return;
    ResolvedFormat f;
    if (!runs_.empty()) f = runs_.back().format;
    else f.apply(defaultFormat_);
    insertAt(length(), c, f);
    html_.reset();
    changed(true);
}

void TextField::replaceText(int begin, int end, const std::string& s) {
    begin = std::clamp(begin, 0, length());
    end = std::clamp(end, begin, length());
    // The format is taken before the erase, because the run that holds begin may vanish with it.
    // Where no run holds begin, as at the end of the text, the default format is used.
    ResolvedFormat f;
    f.apply(defaultFormat_);
    for (auto& r : runs_)
        if (r.begin <= begin && begin < r.end) f = r.format;
    eraseRange(begin, end);
    insertAt(begin, cleanLines(s), f);
    html_.reset();
    caret_ = std::min(caret_, length());
    selBegin_ = std::min(selBegin_, length());
    selEnd_ = std::min(selEnd_, length());
    changed(true);
}

// Gives back the exact string last set for as long as the content has not been edited; edits clear
// html_, and from then on the HTML is generated from the runs.
std::string TextField::htmlText() const {
    if (html_) return *html_;
    return html::generate(chars_, runs_);
}

void TextField::setHtmlText(const std::string& h) {
    ResolvedFormat base;
    base.apply(defaultFormat_);
    html::Parsed p = html::parse(h, base);
    // Stored before setContent(), whose layout under auto-size already needs the sizes of the
    // inline objects.
    inlineSizes_ = std::move(p.inlineSizes);
    setContent(std::move(p.text), std::move(p.runs));
    // Set last and also when setContent() found nothing changed, since different HTML can stand
    // for the same text and formats.
    html_ = h;
}

// Changes letters and runs only. The caller moves the caret, clears html_ and calls changed().
// Example: two letters put at 2 into a single run 0 to 5 give runs 0 to 2, 2 to 4 and 4 to 7,
// which merge again if the formats are equal.
void TextField::insertAt(int pos, const std::u32string& s, const ResolvedFormat& f) {
    if (s.empty()) return;
    pos = std::clamp(pos, 0, length());
    int n = int(s.size());
    chars_.insert(size_t(pos), s);
    std::vector<Run> out;
    bool placed = false;
    for (auto r : runs_) {
        if (r.end <= pos) {
            out.push_back(r);
            continue;
        }
        // At the border of two runs the new one goes between them, and it is placed just once
        // while the later runs all move by n.
        if (r.begin >= pos) {
            if (!placed) {
                out.push_back({pos, pos + n, f});
                placed = true;
            }
            out.push_back({r.begin + n, r.end + n, r.format});
            continue;
        }
        // pos inside r: split
        out.push_back({r.begin, pos, r.format});
        out.push_back({pos, pos + n, f});
        placed = true;
        out.push_back({pos + n, r.end + n, r.format});
    }
    // Reached when there were no runs, or when pos is the end of the text.
    if (!placed) out.push_back({pos, pos + n, f});
    runs_ = std::move(out);
    normalizeRuns();
}

// Expects begin and end to lie within the text, as the callers see to. Like insertAt(), it leaves
// the caret, html_ and changed() to them.
void TextField::eraseRange(int begin, int end) {
    if (end <= begin) return;
    int n = end - begin;
    chars_.erase(size_t(begin), size_t(n));
    std::vector<Run> out;
    for (auto r : runs_) {
        int b = r.begin, e = r.end;
        // Positions before the gap stay, those after it move back by n, and those inside fall onto
        // begin. Erasing 2 to 5 turns a run 4 to 8 into 2 to 5, while a run 3 to 5 becomes 2 to 2
        // and is dropped below.
        auto shift = [&](int v) { return v <= begin ? v : (v >= end ? v - n : begin); };
        b = shift(b);
        e = shift(e);
        if (e > b) out.push_back({b, e, r.format});
    }
    runs_ = std::move(out);
    normalizeRuns();
}

// Drops empty runs and joins neighbours of equal format, relying on the runs being in text order.
// Merged runs matter beyond tidiness: setContent() compares them to detect a change, and
// stripLayOut() accepts just a single run.
void TextField::normalizeRuns() {
    std::vector<Run> out;
    for (auto& r : runs_) {
        if (r.end <= r.begin) continue;
        if (!out.empty() && out.back().end == r.begin && out.back().format == r.format) out.back().end = r.end;
        else out.push_back(r);
    }
    runs_ = std::move(out);
}

// ---------------------------------------------------------------- formats

void TextField::setDefaultTextFormat(const TextFormat& f) {
    // The format is applied over a fresh ResolvedFormat, so properties missing in f do not survive
    // from the previous default. Letters already in the field keep the formats of their runs.
    defaultFormat_ = TextFormat{};
    ResolvedFormat r;
    r.apply(f);
    defaultFormat_ = r.toFormat();
}

void TextField::setTextFormat(const TextFormat& f, int begin, int end) {
    if (chars_.empty()) return;
    // A negative begin means the whole text, a negative end means up to the end of the text, and
    // equal indices mean one letter. An end before begin is clamped to an empty range and changes
    // nothing.
    if (begin < 0) {
        begin = 0;
        end = length();
    } else if (end < 0) {
        end = length();
    } else if (end == begin) {
        end = begin + 1;
    }
    begin = std::clamp(begin, 0, length());
    end = std::clamp(end, begin, length());
    if (end == begin) return;
    std::vector<Run> out;
    for (auto& r : runs_) {
        if (r.end <= begin || r.begin >= end) {
            out.push_back(r);
            continue;
        }
        // A run that is partly covered is cut into up to three: formatting 3 to 6 of a run 0 to 10
        // gives 0 to 3, 3 to 6 with f applied, and 6 to 10.
        if (r.begin < begin) out.push_back({r.begin, begin, r.format});
        Run mid{std::max(r.begin, begin), std::min(r.end, end), r.format};
        mid.format.apply(f);
        out.push_back(mid);
        if (r.end > end) out.push_back({end, r.end, r.format});
    }
    runs_ = std::move(out);
    normalizeRuns();
    html_.reset();
    changed(true);
}

// Gives the properties on which the runs touched by the range agree, leaving the others unset.
// Without a touched run the default format is returned.
TextFormat TextField::getTextFormat(int begin, int end) const {
    if (runs_.empty()) return defaultFormat_;
    if (begin < 0) {
        begin = 0;
        end = length();
    } else if (end < 0 || end <= begin) {
        end = begin + 1;
    }
    std::optional<TextFormat> acc;
    for (auto& r : runs_) {
        if (r.end <= begin || r.begin >= end) continue;
        TextFormat f = r.format.toFormat();
        if (!acc) {
            acc = f;
            continue;
        }
        // Once runs have disagreed the property stays unset, because a later run's value differs
        // from an unset one and resets it again. Sizes 12, 14, 12 therefore give no size.
        auto keep = [](auto& a, const auto& b) {
            if (a != b) a.reset();
        };
        keep(acc->font, f.font);
        keep(acc->size, f.size);
        keep(acc->color, f.color);
        keep(acc->bold, f.bold);
        keep(acc->italic, f.italic);
        keep(acc->underline, f.underline);
        keep(acc->url, f.url);
        keep(acc->target, f.target);
        keep(acc->align, f.align);
        keep(acc->leftMargin, f.leftMargin);
        keep(acc->rightMargin, f.rightMargin);
        keep(acc->indent, f.indent);
        keep(acc->leading, f.leading);
        keep(acc->letterSpacing, f.letterSpacing);
    }
    return acc ? *acc : defaultFormat_;
}

// The colour of the first run stands for the whole field.
uint32_t TextField::textColor() const {
    if (!runs_.empty()) return runs_.front().format.color;
    return defaultFormat_.color.value_or(0);
}

void TextField::setTextColor(uint32_t rgb) {
    // The mask drops anything above the 24 colour bits. The default is changed as well, so that
    // letters typed later have the same colour.
    defaultFormat_.color = rgb & 0xffffff;
    for (auto& r : runs_) r.format.color = rgb & 0xffffff;
    // Runs that differed just in colour are equal now and can be joined.
    normalizeRuns();
    html_.reset();
    changed(true);
}

// ---------------------------------------------------------------- box

void TextField::setWidth(double w) {
    w = std::max(0.0, w);
    if (w == boxW_) return;
    boxW_ = w;
    // The width needs a new layout as it decides the wrapping. Under auto-size without word wrap
    // the box is fitted to the text again at once.
    changed(true);
}

void TextField::setHeight(double h) {
    h = std::max(0.0, h);
    if (h == boxH_) return;
    boxH_ = h;
    // No new layout: neither line breaks nor glyph positions depend on the height of the box.
    changed(false);
}

void TextField::setAutoSize(AutoSize a) {
    if (a == autoSize_) return;
    autoSize_ = a;
    changed(true);
}

void TextField::setWordWrap(bool v) {
    if (v == wordWrap_) return;
    wordWrap_ = v;
    changed(true);
}

void TextField::setDisplayAsPassword(bool v) {
    if (v == password_) return;
    password_ = v;
    changed(true);
}

void TextField::setType(const std::string& type) {
    input_ = type == "input";
    changed(false);
}

void TextField::setInlineObjectSize(int n, double w, double h) {
    if (n < 0) return;
    // Objects are counted in text order from zero. Setting number 2 in an empty list also creates
    // 0 and 1 with zero size, so these no longer take the font size as a fallback in
    // pangoLayOut().
    if (int(inlineSizes_.size()) <= n) inlineSizes_.resize(size_t(n) + 1, {0, 0});
    inlineSizes_[size_t(n)] = {std::max(0.0, w), std::max(0.0, h)};
    changed(true);
}

void TextField::changed(bool needsLayout) {
    // Pictures remember the version they were drawn from, so the bump alone makes them stale.
    ++version_;
    if (needsLayout) {
        layoutDirty_ = true;
        applyAutoSize();
    }
    invalidate();
}

// Fits the box to the text, giving 4 by 4 when it is empty. With word wrap the width is an input
// of the layout, so just the height follows.
void TextField::applyAutoSize() {
    if (autoSize_ == AutoSize::None) return;
    relayout();
    double h = (chars_.empty() ? 0 : layoutHeight_) + 2 * kGutter;
    if (!wordWrap_) {
        double w = (chars_.empty() ? 0 : layoutWidth_) + 2 * kGutter;
        double dx = 0;
        // Measured against the old width, so it has to come before boxW_ is replaced. A centred
        // box that shrinks from 100 to 60 moves right by 20, which keeps its middle in place; a
        // right-aligned one moves by 40 and keeps its right edge.
        if (autoSize_ == AutoSize::Center) dx = (boxW_ - w) / 2;
        else if (autoSize_ == AutoSize::Right) dx = boxW_ - w;
        // Written directly, since setWidth() would call changed() and come back here.
        boxW_ = w;
        if (dx != 0) setX(x() + dx * scaleX());
    }
    boxH_ = h;
}

// ---------------------------------------------------------------- restrict

void TextField::setRestrict(std::optional<std::string> r) {
    restrict_ = std::move(r);
    restrictRules_.clear();
    if (!restrict_) return;
    std::u32string s = utf8::decode(*restrict_);
    bool exclude = false;
    for (size_t i = 0; i < s.size(); ++i) {
        char32_t c = s[i];
        if (c == U'^') {
            exclude = !exclude;
            continue;
        }
        // A backslash makes the next letter literal, which is how ^, - and the backslash itself
        // can be named.
        if (c == U'\\' && i + 1 < s.size()) c = s[++i];
        char32_t hi = c;
        // A hyphen forms a range only when a letter follows it; at the end of the pattern it is a
        // letter like any other.
        if (i + 2 < s.size() && s[i + 1] == U'-') {
            hi = s[i + 2];
            if (hi == U'\\' && i + 3 < s.size()) {
                hi = s[i + 3];
                ++i;
            }
            i += 2;
        }
        // The bounds are put in order, so "Z-A" means the same as "A-Z".
        restrictRules_.push_back({std::min(c, hi), std::max(c, hi), exclude});
    }
}

// No pattern allows all letters and an empty pattern allows none. Otherwise the last matching
// range decides: with "A-Z^Q" the letter Q matches both ranges and is refused.
bool TextField::allows(char32_t c) const {
    if (!restrict_) return true;
    if (restrict_->empty()) return false;
    // Starting with "^" everything is allowed first; otherwise nothing.
    bool ok = !restrictRules_.empty() && restrictRules_.front().exclude;
    for (auto& r : restrictRules_)
        if (c >= r.lo && c <= r.hi) ok = !r.exclude;
    return ok;
}

// ---------------------------------------------------------------- input

void TextField::setSelection(int begin, int end) {
    begin = std::clamp(begin, 0, length());
    end = std::clamp(end, 0, length());
    selBegin_ = begin;
    selEnd_ = end;
    caret_ = end;
    ++version_;
    invalidate();
}

// Puts typed text in place of the selection and returns whether the text was changed. Letters that
// are not allowed are left out one by one instead of the whole input being refused.
bool TextField::typeText(const std::string& s) {
    if (!input_) return false;
    std::u32string in = utf8::decode(s), ok;
    for (char32_t c : in) {
        if (c == U'\r') c = U'\n';
        // Line breaks pass only in a multiline field and are not held against the restrict
        // pattern; other control characters are dropped.
        if (c == U'\n' ? !multiline_ : (c < 0x20 || c == 0x7f)) continue;
        if (c != U'\n' && !allows(c)) continue;
        ok += c;
    }
    int b = selectionBeginIndex(), e = selectionEndIndex();
    if (maxChars_ > 0) {
        // The selection is about to be replaced, so its letters count as room: with a maximum of
        // 10, a length of 8 and 3 selected, 5 letters fit.
        int room = maxChars_ - (length() - (e - b));
        if (room <= 0) return false;
        if (int(ok.size()) > room) ok.resize(size_t(room));
    }
    if (ok.empty()) return false;
    TextEvent te(TextEvent::TEXT_INPUT, utf8::encode(ok));
    // Sent before the edit, with the letters that passed the filter and the limit; CHANGE follows
    // once the text, the caret and the layout state are up to date.
    dispatchEvent(te);
    ResolvedFormat f;
    f.apply(defaultFormat_);
    eraseRange(b, e);
    insertAt(b, ok, f);
    caret_ = selBegin_ = selEnd_ = b + int(ok.size());
    html_.reset();
    changed(true);
    Event change(Event::CHANGE, true);
    dispatchEvent(change);
    return true;
}

void TextField::handleEditKey(uint32_t key) {
    if (!input_) return;
    int b = selectionBeginIndex(), e = selectionEndIndex();
    // Run only by keys that removed something, after the caret is set, so a listener of CHANGE
    // sees the finished state. Backspace at the start and Delete at the end return without an
    // event.
    auto edited = [&] {
        html_.reset();
        changed(true);
        Event change(Event::CHANGE, true);
        dispatchEvent(change);
    };
    switch (key) {
    case kBackspace:
        if (b != e) eraseRange(b, e);
        else if (b > 0) {
            // Moving b first makes it both the letter to remove and the new place of the caret.
            --b;
            eraseRange(b, b + 1);
        } else return;
        caret_ = selBegin_ = selEnd_ = b;
        edited();
        break;
    case kDelete:
        if (b != e) eraseRange(b, e);
        else if (b < length()) eraseRange(b, b + 1);
        else return;
        caret_ = selBegin_ = selEnd_ = b;
        edited();
        break;
    // With a selection the arrow keys do not move by a letter but collapse it to the edge on their
    // side.
    case kLeft: setSelection(std::max(0, (b != e ? b : caret_ - 1)), std::max(0, (b != e ? b : caret_ - 1))); break;
    case kRight: {
        int to = b != e ? e : std::min(length(), caret_ + 1);
        setSelection(to, to);
        break;
    }
    case kHome: setSelection(0, 0); break;
    case kEnd: setSelection(length(), length()); break;
    case kEnter:
        // Goes through typeText(), so the limit on letters and the events apply to line breaks
        // too.
        if (multiline_) typeText("\n");
        break;
    default: break;
    }
}

void TextField::onKeyDown(Event& e) {
    if (e.eventPhase() != EventPhase::AtTarget || !input_) return;
    if (auto* k = e.as<KeyboardEvent>()) handleEditKey(k->keyCode);
}

void TextField::onFocus(bool in) {
    focused_ = in;
    if (in) caret_ = std::min(caret_, length());
    ++version_;
    invalidate();
}

void TextField::onClick(Event& e) {
    auto* me = e.as<MouseEvent>();
    if (!me || e.eventPhase() != EventPhase::AtTarget) return;
    std::string url = linkAt(me->localX, me->localY);
    if (url.empty()) return;
    // A link such as "event:open" is not opened but sent as a LINK event with the text after the
    // prefix, "open". Other links go to the stage, and nothing happens when the field is not on
    // one.
    if (url.rfind("event:", 0) == 0) {
        TextEvent link(TextEvent::LINK, url.substr(6));
        dispatchEvent(link);
    } else if (Stage* st = stage()) {
        st->openURL(url);
    }
}

// ---------------------------------------------------------------- layout

int TextField::byteToChar(int byteIndex) const {
    auto it = std::upper_bound(byteOfChar_.begin(), byteOfChar_.end(), byteIndex);
    return std::max(0, int(it - byteOfChar_.begin()) - 1);
}

int TextField::charToByte(int charIndex) const {
    if (byteOfChar_.empty()) return 0;
    // The list has one more entry than there are letters, so the length itself is a valid index
    // and gives the end of the text.
    charIndex = std::clamp(charIndex, 0, int(byteOfChar_.size()) - 1);
    return byteOfChar_[size_t(charIndex)];
}

PangoLayout* TextField::layout() const {
    needPango();
    return layout_;
}

// Does nothing while the last layout holds. Afterwards either strip_ is valid or layout_ is set,
// which the callers rely on.
void TextField::relayout() const {
    if (!layoutDirty_ && (layout_ || strip_.valid())) return;
    layoutDirty_ = false;
    if (!stripLayOut()) pangoLayOut();
}

// Makes layout_ usable for positions even when the strip was enough for measuring. It overwrites
// the measured sizes with Pango's but leaves strip_ valid.
void TextField::needPango() const {
    relayout();
    if (pangoStale_ || !layout_) pangoLayOut();
}

// The cheap way, for one run that covers the whole text. Background and border rule it out because
// raster() paints these only on its cairo path; an empty text has no run and goes to Pango.
bool TextField::stripLayOut() const {
    if (input_ || password_ || wordWrap_ || background_ || border_ || runs_.size() != 1 || runs_.front().begin != 0 ||
        runs_.front().end != length()) {
        strip_ = {};
        return false;
    }
    // (An invalid line when it cannot; the line keeps its room either way.)
    if (!glyphstrip::layOut(chars_, runs_.front().format, strip_)) return false;
    layoutWidth_ = double(strip_.width) / PANGO_SCALE;
    layoutHeight_ = double(strip_.height) / PANGO_SCALE;
    inkRight_ = double(strip_.inkX + strip_.inkWidth) / PANGO_SCALE;
    inkBottom_ = double(strip_.inkY + strip_.inkHeight) / PANGO_SCALE;
    // layout_ may still hold an earlier text; this tells needPango() to fill it before use.
    pangoStale_ = true;
    return true;
}

namespace {

// Gives each run of more than text.maxUnbrokenRun letters without a break
// opportunity one, a zero-width space, every that many letters, in the
// layout's text `text` (of `chars`, with the byte offset of each letter):
// a wrapped layout's cost grows with the square of such a run. A text
// without such a run stays as it is.
void breakLongRuns(const std::u32string& chars, std::string& text, std::vector<int>& byteOfChar) {
    const uint64_t every = unbrokenRunLimit.unsignedValue();
    if (chars.size() <= every) return;
    // Pango fills one entry per letter and one more for the end. An entry tells whether a line may
    // break before its letter.
    std::vector<PangoLogAttr> attrs(chars.size() + 1);
    pango_get_log_attrs(text.c_str(), int(text.size()), -1, pango_language_get_default(), attrs.data(),
                        int(attrs.size()));
    // The letters before which a break is given: `every` letters after the
    // last opportunity.
    std::vector<size_t> breaks;
    size_t runStart = 0;
    for (size_t i = 1; i < chars.size(); ++i) {
        if (attrs[i].is_line_break || attrs[i].is_mandatory_break) runStart = i;
        else if (i - runStart >= every) breaks.push_back(runStart = i);
    }
    if (breaks.empty()) return;
    unbrokenRunNotice.passed(unbrokenRunLimit,
                             "TextField: a wrapped text holds a run of letters without a break; it may break "
                             "within the run");
    // Only the layout's text changes: the field's letters and their indices
    // stay, each inserted space belonging to the letter before it.
    std::string out;
    // A zero-width space takes three bytes in UTF-8.
    out.reserve(text.size() + 3 * breaks.size());
    size_t next = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        if (next < breaks.size() && breaks[next] == i) {
            utf8::append(out, U'\u200B');
            ++next;
        }
        // Both old offsets are read before entry i is overwritten; entry i + 1 still holds its old
        // value at this point.
        const int begin = byteOfChar[i], end = byteOfChar[i + 1];
        byteOfChar[i] = int(out.size());
        out.append(text, size_t(begin), size_t(end - begin));
    }
    byteOfChar.back() = int(out.size());
    text = std::move(out);
}

}  // namespace

void TextField::pangoLayOut() const {
    pangoStale_ = false;
    Fonts& fonts = Fonts::get();
    if (!layout_) layout_ = pango_layout_new(fonts.context());
    // Text as shown.
    utf8_.clear();
    byteOfChar_.clear();
    byteOfChar_.reserve(chars_.size() + 1);
    for (char32_t c : chars_) {
        byteOfChar_.push_back(int(utf8_.size()));
        // A password shows one star per letter, so letter indices stay the same although byte
        // offsets differ. Line breaks are kept.
        utf8::append(utf8_, (password_ && c != U'\n') ? U'*' : c);
    }
    byteOfChar_.push_back(int(utf8_.size()));
    // Has to run before any attribute is made: attributes are placed by byte offsets, and the
    // inserted spaces shift these.
    if (wordWrap_) breakLongRuns(chars_, utf8_, byteOfChar_);
    pango_layout_set_text(layout_, utf8_.c_str(), int(utf8_.size()));

    // Alignment, indent, leading and margins are set for the whole layout, so the first run's
    // format decides them for the field.
    ResolvedFormat first;
    first.apply(defaultFormat_);
    if (!runs_.empty()) first = runs_.front().format;

    PangoAttrList* attrs = pango_attr_list_new();
    auto add = [&](PangoAttribute* a, int b, int e) {
        a->start_index = guint(charToByte(b));
        a->end_index = guint(charToByte(e));
        // The list takes over the attribute, so it is not freed here.
        pango_attr_list_insert(attrs, a);
    };
    for (const auto& r : runs_) {
        const ResolvedFormat& f = r.format;
        PangoFontDescription* desc = pango_font_description_new();
        pango_font_description_set_family(desc, fonts.familyFor(f.font).c_str());
        // An absolute size is in layout units instead of points and so does not depend on the
        // resolution; sizes below 1 are raised to 1.
        pango_font_description_set_absolute_size(desc, std::max(1.0, f.size) * PANGO_SCALE);
        pango_font_description_set_weight(desc, f.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_font_description_set_style(desc, f.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
        add(pango_attr_font_desc_new(desc), r.begin, r.end);
        pango_font_description_free(desc);
        // Pango colours have 16 bits per channel; 257 maps 0xff exactly to 0xffff.
        add(pango_attr_foreground_new(guint16(((f.color >> 16) & 0xff) * 257), guint16(((f.color >> 8) & 0xff) * 257),
                                      guint16((f.color & 0xff) * 257)),
            r.begin, r.end);
        if (f.underline) add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), r.begin, r.end);
        if (f.letterSpacing != 0)
            add(pango_attr_letter_spacing_new(int(f.letterSpacing * PANGO_SCALE)), r.begin, r.end);
    }
    // Inline objects keep their place as boxes sitting on the baseline.
    int obj = 0;
    for (size_t i = 0; i < chars_.size(); ++i) {
        if (chars_[i] != INLINE_OBJECT) continue;
        double w = 0, h = 0;
        // The n-th object letter takes the n-th size. An object without an entry gets a square of
        // the font size at its place.
        if (obj < int(inlineSizes_.size())) std::tie(w, h) = inlineSizes_[size_t(obj)];
        else {
            double sz = first.size;
            for (auto& r : runs_)
                if (r.begin <= int(i) && int(i) < r.end) sz = r.format.size;
            w = h = sz;
        }
        ++obj;
        // The origin is on the baseline and y grows downwards, so a box of height 20 reaches from
        // -20 to 0.
        PangoRectangle rect{0, int(-h * PANGO_SCALE), int(w * PANGO_SCALE), int(h * PANGO_SCALE)};
        add(pango_attr_shape_new(&rect, &rect), int(i), int(i) + 1);
    }
    pango_layout_set_attributes(layout_, attrs);
    pango_attr_list_unref(attrs);

    // The layout's own font counts where no run applies, as in an empty text whose caret still
    // needs a height.
    PangoFontDescription* base = pango_font_description_new();
    pango_font_description_set_family(base, fonts.familyFor(first.font).c_str());
    pango_font_description_set_absolute_size(base, std::max(1.0, first.size) * PANGO_SCALE);
    pango_layout_set_font_description(layout_, base);
    pango_font_description_free(base);

    pango_layout_set_spacing(layout_, int(first.leading * PANGO_SCALE));
    pango_layout_set_indent(layout_, int(first.indent * PANGO_SCALE));
    PangoAlignment al = PANGO_ALIGN_LEFT;
    if (first.align == TextAlign::Center) al = PANGO_ALIGN_CENTER;
    else if (first.align == TextAlign::Right) al = PANGO_ALIGN_RIGHT;
    pango_layout_set_alignment(layout_, al);
    pango_layout_set_justify(layout_, first.align == TextAlign::Justify);
    if (wordWrap_) {
        // At least 1, because a negative width would switch wrapping off. A box of 100 without
        // margins wraps at 96.
        double w = std::max(1.0, boxW_ - 2 * kGutter - first.leftMargin - first.rightMargin);
        pango_layout_set_width(layout_, int(w * PANGO_SCALE));
        pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
    } else {
        pango_layout_set_width(layout_, -1);
    }
    PangoRectangle ink, logical;
    pango_layout_get_extents(layout_, &ink, &logical);
    layoutWidth_ = double(logical.width) / PANGO_SCALE;
    layoutHeight_ = double(logical.height) / PANGO_SCALE;
    if (wordWrap_) {
        // Logical width of a wrapped layout is the wrap width; measure lines.
        double widest = 0;
        // Empty space to the right of the lines is not counted, so textWidth() is that of the
        // widest line.
        PangoLayoutIter* it = pango_layout_get_iter(layout_);
        do {
            PangoRectangle li, ll;
            pango_layout_iter_get_line_extents(it, &li, &ll);
            widest = std::max(widest, double(ll.width) / PANGO_SCALE);
        } while (pango_layout_iter_next_line(it));
        pango_layout_iter_free(it);
        layoutWidth_ = widest;
    }
    inkRight_ = double(ink.x + ink.width) / PANGO_SCALE;
    inkBottom_ = double(ink.y + ink.height) / PANGO_SCALE;
}

// Distance from the gutter to the left edge of the layout. It reads layoutWidth_ without doing a
// layout, so callers do that first.
double TextField::alignOffset() const {
    ResolvedFormat first;
    first.apply(defaultFormat_);
    if (!runs_.empty()) first = runs_.front().format;
    double off = first.leftMargin;
    if (wordWrap_) return off;
    // Unwrapped lines are aligned among themselves by pango; the block is
    // placed in the box here.
    double room = boxW_ - 2 * kGutter - first.leftMargin - first.rightMargin - layoutWidth_;
    if (first.align == TextAlign::Center) off += room / 2;
    else if (first.align == TextAlign::Right) off += room;
    return off;
}

double TextField::textWidth() const {
    relayout();
    return chars_.empty() ? 0 : layoutWidth_;
}

double TextField::textHeight() const {
    relayout();
    return chars_.empty() ? 0 : layoutHeight_;
}

int TextField::numLines() const {
    relayout();
    if (strip_.valid()) return 1;
    needPango();
    return pango_layout_get_line_count(layout_);
}

// Takes a point in the field's coordinates and gives the letter under it, or -1 outside the text.
// The far half of a letter still counts as that letter, unlike when placing the caret.
int TextField::getCharIndexAtPoint(double x, double y) const {
    needPango();
    if (chars_.empty()) return -1;
    int byte = 0, trailing = 0;
    double off = alignOffset();
    gboolean inside = pango_layout_xy_to_index(layout_, int((x - kGutter - off) * PANGO_SCALE),
                                               int((y - kGutter) * PANGO_SCALE), &byte, &trailing);
    if (!inside) return -1;
    return byteToChar(byte);
}

std::optional<Rect> TextField::getCharBoundaries(int index) const {
    needPango();
    if (index < 0 || index >= length()) return std::nullopt;
    PangoRectangle r;
    pango_layout_index_to_pos(layout_, charToByte(index), &r);
    double off = alignOffset();
    return Rect{kGutter + off + double(r.x) / PANGO_SCALE, kGutter + double(r.y) / PANGO_SCALE,
                double(r.width) / PANGO_SCALE, double(r.height) / PANGO_SCALE};
}

std::string TextField::linkAt(double x, double y) const {
    int idx = getCharIndexAtPoint(x, y);
    if (idx < 0) return {};
    for (auto& r : runs_)
        if (r.begin <= idx && idx < r.end) return r.format.url;
    return {};
}

std::vector<Rect> TextField::inlineObjectRects() const {
    std::vector<Rect> out;
    int n = 0;
    for (int i = 0; i < length(); ++i) {
        if (chars_[size_t(i)] != INLINE_OBJECT) continue;
        auto r = getCharBoundaries(i);
        Rect box = r ? *r : Rect{};
        // The object stands on the baseline of its line.
        PangoLayoutIter* it = pango_layout_get_iter(layout_);
        while (pango_layout_iter_get_index(it) < charToByte(i) && pango_layout_iter_next_char(it)) {}
        double baseline = kGutter + double(pango_layout_iter_get_baseline(it)) / PANGO_SCALE;
        pango_layout_iter_free(it);
        double w = box.width, h = box.height;
        // The size given for the object is used when there is one; otherwise that of its place in
        // the layout stays.
        if (n < int(inlineSizes_.size())) std::tie(w, h) = inlineSizes_[size_t(n)];
        out.push_back({box.x, baseline - h, w, h});
        ++n;
    }
    return out;
}

// ---------------------------------------------------------------- raster

bool TextField::rasterArea(double sx, double sy, Rect& area, int& w, int& h) const {
    relayout();
    const Rect box{0, 0, boxW_, boxH_};
    area = box;
    if (!background_ && !border_) {
        if (chars_.empty()) return false;
        PangoRectangle ink{strip_.inkX, strip_.inkY, strip_.inkWidth, strip_.inkHeight};
        if (!strip_.valid()) pango_layout_get_extents(layout_, &ink, nullptr);
        const double off = alignOffset();
        // One unit is added around the ink so that soft edges of glyphs are not cut off; the part
        // outside the box is dropped afterwards.
        const Rect inkRect{kGutter + off + double(ink.x) / PANGO_SCALE - 1, kGutter + double(ink.y) / PANGO_SCALE - 1,
                           double(ink.width) / PANGO_SCALE + 2, double(ink.height) / PANGO_SCALE + 2};
        area = inkRect.intersection(box);
    }
    if (area.isEmpty()) return false;
    // Whole device pixels from the area's top-left.
    w = int(std::ceil(area.width * sx));
    h = int(std::ceil(area.height * sy));
    return w > 0 && h > 0;
}

glyphstrip::Placement TextField::placement(double sx, double sy, const Rect& area) const {
    return {sx, sy, area.x, area.y, kGutter + alignOffset(), kGutter};
}

// Returns the picture for this scale, drawing it if needed. Two are kept in turn, so a field shown
// at two scales does not redraw both each time. The reference is to one of these slots, which
// later calls may overwrite.
const TextRaster& TextField::raster(double sx, double sy) const {
    drawn();
    for (auto& r : rasters_)
        if (r.version == version_ && r.scaleX == sx && r.scaleY == sy) return r;
    relayout();
    TextRaster& r = rasters_[nextRaster_];
    nextRaster_ = (nextRaster_ + 1) % 2;
    // A label rewritten every frame keeps its size: its old pixels are
    // drawn over instead of allocated again (unless someone still holds them).
    std::shared_ptr<BitmapData> old = std::move(r.image);
    r = TextRaster{};
    // Noted before the area is known, so that a field with nothing to show is remembered as well,
    // with no image.
    r.version = version_;
    r.scaleX = sx;
    r.scaleY = sy;
    Rect area;
    int w = 0, h = 0;
    if (!rasterArea(sx, sy, area, w, h)) return r;
    if (w > kMaxRaster || h > kMaxRaster) {
        trace("TextField: text of", w, "x", h, "pixels is too large to draw; cut");
        w = std::min(w, kMaxRaster);
        h = std::min(h, kMaxRaster);
    }
    std::shared_ptr<BitmapData> img;
    // A count of 1 means that only `old` holds the bitmap. It is cleared first because drawing
    // blends over what is there.
    if (old && old.use_count() == 1 && old->width() == w && old->height() == h) {
        img = std::move(old);
        std::memset(img->data(), 0, size_t(img->stride()) * size_t(h));
    } else {
        img = std::make_shared<BitmapData>(w, h, true, 0);
    }
    const glyphstrip::Placement at = placement(sx, sy, area);
    // The glyphs copied where the layout would draw them, when they can be.
    if (!strip_.valid() ||
        !glyphstrip::draw(strip_, runs_.front().format.color, at, boxW_, boxH_, img->data(), w, h, img->stride() / 4)) {
        needPango();
        // cairo draws straight into the memory of img without owning it, so img has to outlive the
        // surface, which is flushed and destroyed below.
        cairo_surface_t* surf = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(img->data()),
                                                                    CAIRO_FORMAT_ARGB32, w, h, img->stride());
        cairo_t* cr = cairo_create(surf);
        cairo_scale(cr, sx, sy);
        // Moves the corner of the area to pixel 0, 0, so that the drawing below can use the
        // field's own coordinates.
        cairo_translate(cr, -area.x, -area.y);
        cairo_rectangle(cr, 0, 0, boxW_, boxH_);
        cairo_clip(cr);
        if (background_) {
            cairo_set_source_rgb(cr, ((backgroundColor_ >> 16) & 0xff) / 255.0,
                                 ((backgroundColor_ >> 8) & 0xff) / 255.0, (backgroundColor_ & 0xff) / 255.0);
            cairo_paint(cr);
        }
        if (border_) {
            cairo_set_source_rgb(cr, ((borderColor_ >> 16) & 0xff) / 255.0, ((borderColor_ >> 8) & 0xff) / 255.0,
                                 (borderColor_ & 0xff) / 255.0);
            // One device pixel wide at the larger scale, with the path half a pixel inside the box
            // so that the whole line falls within it. At scale 2 these are 0.5 and 0.25 units.
            cairo_set_line_width(cr, 1.0 / std::max(sx, sy));
            double inset = 0.5 / std::max(sx, sy);
            cairo_rectangle(cr, inset, inset, boxW_ - 2 * inset, boxH_ - 2 * inset);
            cairo_stroke(cr);
        }
        if (!chars_.empty()) {
            // Black applies only where a letter has no colour of its own; the runs bring theirs as
            // attributes.
            cairo_set_source_rgb(cr, 0, 0, 0);
            cairo_move_to(cr, at.penX, at.penY);
            pango_cairo_show_layout(cr, layout_);
        }
        cairo_destroy(cr);
        cairo_surface_flush(surf);
        cairo_surface_destroy(surf);
    }
    img->touch();
    r.image = std::move(img);
    r.x = area.x;
    r.y = area.y;
    // Scale actually used by the whole-pixel image.
    r.scaleX = sx;
    r.scaleY = sy;
    return r;
}

// Text and outline in one picture, made from the glyph strip alone. Null means that it cannot be
// had this way and the caller has to draw differently. One picture is kept, for the last version,
// scale and outline.
const TextRaster* TextField::outlinedRaster(double sx, double sy, const glyphstrip::Outline& outline) const {
    drawn();
    relayout();
    if (!strip_.valid()) return nullptr;
    const uint64_t key = outline.key;
    TextRaster& r = outlined_;
    if (r.version == version_ && r.scaleX == sx && r.scaleY == sy && outlinedGlow_ == key) return &r;
    Rect area;
    int w = 0, h = 0;
    const bool shows = rasterArea(sx, sy, area, w, h);
    if (shows && (w > kMaxRaster || h > kMaxRaster)) return nullptr;
    const glyphstrip::Placement at = placement(sx, sy, area);
    // The old picture is drawn over when it has the size (and nobody holds it).
    std::shared_ptr<BitmapData> picture = std::move(r.image);
    int ox = 0, oy = 0;
    // With nothing to show, an entry without an image is still stored and returned, so null keeps
    // its meaning of not possible.
    if (!shows) {
        picture.reset();
    } else if (!glyphstrip::drawOutlined(strip_, runs_.front().format.color, outline, at, boxW_, boxH_, w, h, picture,
                                         ox, oy)) {
        // Not at this scale: the picture kept stays that of its own scale.
        r.image = std::move(picture);
        return nullptr;
    }
    r = TextRaster{};
    r.image = std::move(picture);
    r.x = area.x;
    r.y = area.y;
    r.scaleX = sx;
    r.scaleY = sy;
    r.version = version_;
    r.offsetX = ox;
    r.offsetY = oy;
    outlinedGlow_ = key;
    return &r;
}

std::optional<Rect> TextField::caretRect() const {
    // The caret is shown only in an input field that has the focus by its own flag and by the
    // stage.
    if (!input_ || !focused_) return std::nullopt;
    if (Stage* st = stage(); !st || st->focus() != this) return std::nullopt;
    // Blinks by the runtime's timer: shown from 0 to 499, hidden from 500 to 999, and so on.
    if ((Runtime::get().getTimer() / 500) % 2 != 0) return std::nullopt;
    needPango();
    PangoRectangle strong;
    pango_layout_get_cursor_pos(layout_, charToByte(caret_), &strong, nullptr);
    double h = double(strong.height) / PANGO_SCALE;
    // Without a height from the layout, 1.2 times the default font size is used, so size 12 gives
    // a caret 14.4 high.
    if (h <= 0) {
        ResolvedFormat f;
        f.apply(defaultFormat_);
        h = f.size * 1.2;
    }
    return Rect{kGutter + alignOffset() + double(strong.x) / PANGO_SCALE, kGutter + double(strong.y) / PANGO_SCALE, 1,
                h};
}

}  // namespace rt
