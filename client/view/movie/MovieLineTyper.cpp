/*
 * Drives a line of markup from a repeating timer: start() arms it, tick() hands show_ a growing
 * prefix of the stored source, and finish() ends the line, whether typing ran out, complete() cut
 * it short or a tag was malformed.
 */
#include "view/movie/MovieLineTyper.h"

#include "rt/core/Trace.h"
#include "tool/StringTool.h"

void MovieLineTyper::start(const std::string& line) {
    cancel();
    line_ = line;
    count_ = 0;
    state_ = 1;
    ticks_.every(PERIOD_MS, [this] { tick(); });
}

void MovieLineTyper::cancel() {
    ticks_.stop();
    state_ = 0;
}

void MovieLineTyper::tick() {
    if (!typing()) return;
    if (count_ < line_.size() && line_[count_] == '<') {
        const size_t close = line_.find('>', count_);
        if (close == std::string::npos) {
            rt::trace(MALFORMED, line_);
            show_(StringTool::escapeHtml(line_));
            finish();
            return;
        }
        count_ = close;
    }
    show_(line_.substr(0, count_));
    if (count_ >= line_.size()) {
        finish();
        return;
    }
    // On to the start of the next character (UTF-8 continuation bytes are
    // passed over with their lead byte).
    ++count_;
    while (count_ < line_.size() && (static_cast<unsigned char>(line_[count_]) & 0xC0) == 0x80) ++count_;
}

void MovieLineTyper::complete() {
    if (!typing()) return;
    count_ = line_.size();
    show_(line_);
    finish();
}

// The state turns to -1 before done_ runs, so a done_ that starts the next line keeps the 1 that
// start() sets.
void MovieLineTyper::finish() {
    ticks_.stop();
    state_ = -1;
    if (done_) done_();
}
