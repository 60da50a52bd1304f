#pragma once

#include <string>

// The announcement "config/gamepubliccfg.xml", read on first use and kept.
// Every text is converted from square brackets.
class GamePublicXmlUtild {
public:
    static std::string getTitle();
    static std::string getTime();
    static std::string getWebDesc();
    static std::string getWebUrl();
    // The texts of the root's `desc` elements in document order, each
    // followed by "<br>".
    static std::string getDesc();
};
