#pragma once

// The two kinds of scene background: "scenebg" + number from the city
// picture folder for CITY, "fieldbg" + number from the field picture folder
// for any other kind.
struct SceneBgType {
    static constexpr const char* CITY = "cityScene";
    static constexpr const char* FIELD = "fieldScene";
};
