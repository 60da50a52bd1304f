#pragma once
// The version file of the resource server and the decisions taken on it.
//
// Address: resource base + "version/" + client line version + "/version_"
// + platform id + ".txt". Content: one line of "|"-separated fields, not
// trimmed: 0 latest version, 1 base address (packages under it + "apk/"),
// 2 debug flag, 3 debug game server address, 4 its port, 5 the maintenance
// tap code ("_"-separated).
//
// Versions compare as integers: each "."-separated part is widened to three
// digits ("1.2.0" gives 1002000, "1.10.3" 1010003); "-1.0.0" compares (and
// names the package) as "1.0.0". Versions of other shapes give a wrong
// order rather than an error.
#include <cstdint>
#include <string>
#include <vector>

#include "rt/display/Geometry.h"

struct VersionFile {
    static constexpr const char* DOWNLOAD_FOLDER = "/sdcard/download/";
    static constexpr const char* PACKAGE_PREFIX = "ostrevin2.tallowick.";
    // Setting of the build that holds the maintenance tap code.
    static constexpr const char* TAP_CODE_SETTING = "update.tapCode";
    static constexpr const char* DEFAULT_TAP_CODE = "3_2_4_2_3_4_4_2";

    // The halves of the screen a tap code names.
    static constexpr int LEFT = 1, RIGHT = 2, TOP = 3, BOTTOM = 4;

    // The address of the version file of the current server settings.
    static std::string address();

    static std::vector<std::string> fields(const std::string& text);
    // The comparison number of a version.
    static long long versionNumber(const std::string& version);
    // True when the installed client is current: its number >= the latest.
    static bool isCurrent(const std::string& installed, const std::string& latest);
    // The latest version as it names the package ("-1.0.0" -> "1.0.0").
    static std::string packageVersion(const std::string& latest);

    // Applies the fields to the settings: field 0 to GameConst::latestVersion;
    // with more than 2 fields the debug flag (a field reading as the number 0,
    // empty too, is off), address and port; with more than 5 the tap code
    // and, with the debug flag on, field 1 as the resource base.
    static void apply(const std::vector<std::string>& fields, std::vector<int>& tapCode);

    struct Packages {
        std::string downloadUrl;  // field 1 + "apk/" + v + "_" + p + suffix + ".apk"
        std::string packageName;  // download folder + prefix + v + "_" + p + suffix + ".apk"
        std::string partialName;  // the package name with ".cll" for ".apk"
    };
    // Suffix "_min" when the client downloads its assets at start, else "_max".
    static Packages packages(const std::vector<std::string>& fields, int platformId, bool downloadsAssets);

    static std::vector<int> parseTapCode(const std::string& text);
    // The default code of the settings.
    static std::vector<int> defaultTapCode();
    // Whether a tap at (x, y), in device pixels, falls in the half the code
    // names; a tap on the middle line falls in neither.
    static bool tapMatches(int code, double x, double y, rt::Point gameSize);
};
