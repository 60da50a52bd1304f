/*
 * Rolls numbers with tweens, cuts rich text to a field's width and moves pooled text fields across
 * a container. rollNumber carries both scrolling functions, which only add a callback that writes
 * each whole number into a weakly held field. setAdaptText works in two passes: it finds how many
 * plain letters fit by laying them out in a shared measuring field, then walks the markup and
 * copies that many.
 */
#include "tool/TextTool.h"

#include <cctype>
#include <cmath>

#include "GameLogic/ClassReset.h"
#include "rt/core/Trace.h"
#include "rt/display/DisplayObject.h"
#include "rt/text/TextField.h"
#include "rt/text/Utf8.h"
#include "tool/MotionRunner.h"
#include "tool/ObjectPool.h"

namespace {

// The length in bytes of the UTF-8 sequence that starts with `lead`.
size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    // A stray continuation byte or an invalid lead counts as one byte, so a scan still moves on.
    return 1;
}

// An entity at `i` ("&amp;", "&#20013;"): its length, or 0.
size_t entityLength(const std::string& html, size_t i) {
    if (html[i] != '&') return 0;
    // Looks at most 11 bytes past the ampersand, so a bare one in running text does not search far
    // for a semicolon. "&#20013;" gives 8.
    for (size_t j = i + 1; j < html.size() && j < i + 12; ++j) {
        const char c = html[j];
        if (c == ';') return j > i + 1 ? j - i + 1 : 0;
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '#')) return 0;
    }
    return 0;
}

// The field that measures texts, made on first use; the program's reset
// drops it, so it goes before the static destructors.
std::shared_ptr<rt::TextField>& measureField() {
    static std::shared_ptr<rt::TextField> field;
    return field;
}

}  // namespace

rt::TweenHandle TextTool::rollNumber(rt::TweenTarget target, int32_t from, int32_t to, double seconds, double delay,
                                     std::function<void(int64_t)> show, std::function<void()> done) {
    // Shared by the getter and the setter, so the running value outlives this call.
    auto value = std::make_shared<double>(from);
    auto get = [value] { return *value; };
    auto set = [value, to, show = std::move(show)](double v) {
        *value = v;
        // Values on the way are cut toward zero: 1.9 shows 1 and -1.9 shows -1. The end value is
        // taken from `to` itself.
        if (show) show(v == double(to) ? int64_t(to) : int64_t(std::trunc(v)));
    };
    return rt::Tween::to(target, seconds, {rt::TweenProperty::custom("rollValue", double(to), get, set)},
                         {.delay = delay, .onComplete = std::move(done)});
}

std::shared_ptr<rt::TextField> TextTool::text(const Style& s) {
    auto field = rt::make<rt::TextField>();
    rt::TextFormat format(s.font, double(s.size), s.color, s.bold);
    format.leading = double(s.leading);
    format.align = rt::parseTextAlign(s.align);
    field->setDefaultTextFormat(format);
    field->setWordWrap(s.wordWrap);
    field->setSelectable(s.selectable);
    field->setAutoSize(s.autoSize);
    return field;
}

std::string TextTool::setAdaptText(rt::TextField& field, const std::string& html) {
    auto& measure = measureField();
    // Made again here if the reset has dropped it.
    if (!measure) measure = rt::make<rt::TextField>();
    rt::TextFormat format;
    format.font = field.defaultTextFormat().font;
    format.size = field.defaultTextFormat().size;
    measure->setDefaultTextFormat(format);
    measure->setHtmlText(html);
    // Tags and entities are already resolved here, so lengths below count visible letters, not
    // bytes.
    const std::u32string plain = rt::utf8::decode(measure->text());
    const double limit = field.boxWidth() - 2;
    const size_t chars = plain.size();
    if (chars == 0) {
        field.setHtmlText(html);
        return html;
    }
    // Whether the first `k` letters with "..." fit. The width grows with k,
    // so the cut is found in a few layouts of what can show, never one per
    // letter and never of the whole of a long text.
    auto fits = [&](size_t k) {
        measure->setText(rt::utf8::encode(plain.substr(0, k)) + "...");
        return measure->textWidth() <= limit;
    };
    // Doubling finds a range, halving narrows it. If 10 of 100 letters fit, 1, 2, 4 and 8 pass and
    // 16 fails; then 12 fails, 10 passes and 11 fails, which leaves fit at 10.
    size_t fit = 0, over = 1;  // fits(fit) is taken as true; `over` is the first length tried past it
    while (over < chars && fits(over)) {
        fit = over;
        over *= 2;
    }
    // Every length tried has fitted, so the whole text may fit too. It is measured with its markup
    // and without the dots.
    if (over >= chars) {
        measure->setHtmlText(html);
        if (measure->textWidth() <= limit) {
            field.setHtmlText(html);
            return html;
        }
        over = chars;  // a text that does not fit loses one letter at least
    }
    // `fit` stays a length that fits and `over` one that does not; the loop ends when they are
    // neighbours.
    while (over - fit > 1) {
        const size_t mid = fit + (over - fit) / 2;
        (fits(mid) ? fit : over) = mid;
    }
    const size_t keep = fit;
    std::string out;
    size_t shown = 0;
    // Tags are copied whole and not counted, also behind the cut, so an element opened before it
    // is still closed. An entity counts as one letter, as it did in the measured text.
    for (size_t i = 0; i < html.size();) {
        if (html[i] == '<') {
            const size_t close = html.find('>', i);
            // Gives up before the field is touched: it keeps its old text and the caller gets an
            // empty string.
            if (close == std::string::npos) {
                rt::trace("htmlText代码填写不标准引发的错误:", html);
                return {};
            }
            out.append(html, i, close - i + 1);
            i = close + 1;
            continue;
        }
        size_t len = entityLength(html, i);
        // Limited to the bytes left, so a sequence broken off at the end does not carry i past the
        // text.
        if (!len) len = std::min(sequenceLength(static_cast<unsigned char>(html[i])), html.size() - i);
        if (shown < keep) out.append(html, i, len);
        ++shown;
        // True once, right after the last kept letter, so the dots take the style of the tags open
        // there.
        if (shown == keep) out += "...";
        i += len;
    }
    field.setHtmlText(out);
    return out;
}

std::string TextTool::fill(const std::string& pattern, const std::string& value) {
    std::string out = pattern;
    // Only the first placeholder is filled; a pattern without one comes back unchanged.
    if (size_t at = out.find("{x}"); at != std::string::npos) out.replace(at, 3, value);
    return out;
}

rt::TweenHandle TextTool::scrollNumberStr(const std::shared_ptr<rt::TextField>& field, const std::string& pattern,
                                          int32_t from, int32_t to, const RollOptions& o) {
    if (!field) return {};
    // The callback must not keep the field alive; once the field is gone, it does nothing.
    std::weak_ptr<rt::TextField> weak = field;
    const bool html = o.html;
    return rollNumber(
        field, from, to, o.seconds, o.delay,
        [weak, pattern, html](int64_t v) {
            auto f = weak.lock();
            if (!f) return;
            const std::string text = fill(pattern, std::to_string(v));
            html ? f->setHtmlText(text) : f->setText(text);
        },
        o.callback);
}

void TextTool::tweenTextField(const std::string& text, const std::shared_ptr<rt::DisplayObjectContainer>& container,
                              double startX, double startY, double endX, double endY, double seconds,
                              std::function<void()> callback) {
    auto& pool = ObjectPool<rt::TextField>::getPool();
    // A pooled field may still carry the settings of its last use, so format, sizing, mouse
    // handling and position are all set again.
    auto field = pool.getObject();
    field->setWidth(1);
    rt::TextFormat format;
    format.size = 12;
    format.color = 0x00FF00;
    field->setDefaultTextFormat(format);
    field->setAutoSize(rt::AutoSize::Left);
    field->setSelectable(false);
    field->setMouseEnabled(false);
    field->setPosition(startX, startY);
    field->setText(text);
    // The text width is known only once format and text are set.
    field->setWidth(field->textWidth() + 6);
    if (container) container->addChild(field);
    // The closure owns the field until the tween completes. It is detached before going back to
    // the pool, so the next user does not get one still on display. The callback runs last, when
    // the field is free again.
    rt::Tween::to(field, seconds, {{"x", endX}, {"y", endY}}, {.onComplete = [field, callback] {
                      if (auto* parent = field->parent()) parent->removeChild(field);
                      ObjectPool<rt::TextField>::getPool().returnObject(field);
                      if (callback) callback();
                  }});
}

void ScrollTextTool::scroll(const std::shared_ptr<rt::TextField>& field, int32_t from, int32_t to, double seconds,
                            double delay, std::function<void()> callback) {
    if (!field) return;
    auto rolls = MotionRunner::lane("roll", MotionClock::None, 0);
    // An earlier roll on this field is stopped first, or both would write their numbers into it in
    // turn.
    MotionRunner::stop(*rolls, field.get());
    std::weak_ptr<rt::TextField> weak = field;
    auto roll = TextTool::rollNumber(
        field, from, to, seconds, delay,
        [weak](int64_t v) {
            if (auto f = weak.lock()) f->setText(std::to_string(v));
        },
        std::move(callback));
    // Filed under the field, so that the next scroll can find this roll and stop it.
    MotionRunner::start(*rolls, field, std::make_shared<TweenMotion>(std::move(roll)));
}

// Releases the measuring field only; texts already fitted are not affected.
GAME_CLASS_RESET(TextTool, Program) { measureField().reset(); }
