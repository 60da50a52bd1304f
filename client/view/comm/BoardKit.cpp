/*
 * Fills numbered placeholders in client texts and sends the yes / no question to the alert through
 * the facade.
 */
#include "view/comm/BoardKit.h"

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "rt/mvc/Facade.h"

namespace boardkit {

std::string fill(std::string_view text, std::span<const std::string> values) {
    std::string out;
    out.reserve(text.size());
    size_t at = 0;
    while (at < text.size()) {
        // This search only proves that an opening brace precedes the closing one, so the rfind
        // below cannot fail or land before `at`. In "a{b{0}" it finds position 1, while the
        // placeholder taken starts at 3 and "a{b" is copied as plain text.
        const size_t first = text.find('{', at);
        if (first == std::string_view::npos) break;
        const size_t close = text.find('}', first + 1);
        if (close == std::string_view::npos) break;
        const size_t open = text.rfind('{', close);  // the innermost brace before it
        const std::string_view key = text.substr(open + 1, close - open - 1);
        size_t index = 0;
        // At most three digits count, so "{12}" is index 12 while "{}" and "{1234}" stay as
        // written.
        bool number = !key.empty() && key.size() <= 3;
        for (char c : key) {
            if (c < '0' || c > '9') number = false;
            else index = index * 10 + size_t(c - '0');
        }
        out.append(text.substr(at, open - at));
        if (number && index < values.size()) out.append(values[index]);
        else out.append(text.substr(open, close - open + 1));
        // The scan goes on behind the placeholder in the source text, so braces inside an inserted
        // value are never filled themselves.
        at = close + 1;
    }
    out.append(text.substr(at));
    return out;
}

namespace {
void ask(AlertOptions question, std::function<void()> yes) {
    question.isMask = true;
    question.hasNoBtn = true;
    question.yesFun = std::move(yes);
    rt::Facade::getInstance().send(EventConst::SHOW_ALERT, std::move(question));
}
}  // namespace

void askYesNo(uint32_t textId, std::function<void()> yes) {
    AlertOptions question;
    question.id = textId;
    ask(std::move(question), std::move(yes));
}

void askYesNo(std::string text, std::function<void()> yes) {
    AlertOptions question;
    question.desc = std::move(text);
    ask(std::move(question), std::move(yes));
}

}  // namespace boardkit
