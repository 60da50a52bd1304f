/*
 * Masks listed words on a copy of the message, in list order, so a later word is searched in text
 * that earlier words have already changed.
 */
#include "xmlUtils/KeywordsXmlUtild.h"

#include "GameLogic/ClassReset.h"

void KeywordsXmlUtild::parseKeyWordsText(std::string_view) { keywords.clear(); }

std::string KeywordsXmlUtild::replaceKeywords(std::string_view message) {
    std::string out(message);
    for (const std::string& word : keywords) {
        // An empty word would match at position 0 and put a star before the message.
        if (word.empty()) continue;
        const size_t at = out.find(word);
        if (at == std::string::npos) continue;
        std::string changed = out.substr(0, at);
        changed += '*';
        changed.append(out, at + word.size(), std::string::npos);
        out = std::move(changed);
    }
    return out;
}

GAME_CLASS_RESET(KeywordsXmlUtild, Game) { KeywordsXmlUtild::keywords.clear(); }
