#pragma once

#include <string>
#include <string_view>
#include <vector>

// The word filter of outgoing chat and mail. Nothing fills the word list, so
// the filter passes every message unchanged.
class KeywordsXmlUtild {
public:
    static inline std::vector<std::string> keywords;

    // Empties the list (the list is kept empty whatever the text).
    static void parseKeyWordsText(std::string_view text);

    // Each listed, non-empty word that occurs: its first occurrence becomes "*".
    static std::string replaceKeywords(std::string_view message);
};
