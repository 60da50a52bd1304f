#pragma once
// Names of sound effects: the stem of a file under GameConst::SOUNDEFFECT_URL
// (played as name + ".mp3").

struct SoundConst {
    static constexpr const char* CREATE_ROLE = "createrole";
    static constexpr const char* POTENTIAL_LEVELUP = "potentiallevelup";
    static constexpr const char* GENERAL_LEVELUP = "generallevelup";
};
