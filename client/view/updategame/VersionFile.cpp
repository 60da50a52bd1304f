/*
 * Turns the text of a version file into values the start screen can act on. The text is first cut
 * into fields; these are then applied to the global server settings, compared with the installed
 * version and used to build the package names. Missing fields read as empty text and unreadable
 * numbers as 0, so a short line raises no error. Only apply() changes shared state, and address()
 * depends on that same state.
 */
#include "view/updategame/VersionFile.h"

#include <charconv>
#include <climits>
#include <cstdlib>

#include "GameLogic/GameConst/GameConst.h"
#include "rt/core/Settings.h"
#include "sdk/ServerInfoUtils.h"
#include "tool/StringTool.h"

namespace {

// The leading digits (after an optional sign) as an integer, like a
// number read from a text field; 0 when there are none.
long long leadingInteger(const std::string& s) {
    // Parsing stops at the first character that is not a digit, so "12ab" gives 12; a number too
    // large for the type gives LLONG_MAX.
    long long v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec == std::errc::result_out_of_range) return LLONG_MAX;
    return ec == std::errc() ? v : 0;
}

// True when the text reads as the number 0 (an empty or blank text too).
bool readsAsZero(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return true;
    const auto last = s.find_last_not_of(" \t\r\n");
    const std::string t = s.substr(first, last - first + 1);
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    // The whole trimmed text must be numeric: "0" and "0.0" count as zero, while "0x" or "false"
    // do not and so switch the debug flag on.
    return end == t.c_str() + t.size() && v == 0;
}

// The static empty string lets a reference be returned for an index past the end.
const std::string& field(const std::vector<std::string>& f, size_t i) {
    static const std::string none;
    return i < f.size() ? f[i] : none;
}

}  // namespace

std::string VersionFile::address() {
    return ServerInfoUtils::httpResouceUtl + "version/" + ServerInfoUtils::Version + "/version_" +
           std::to_string(ServerInfoUtils::PlatformId) + ".txt";
}

std::vector<std::string> VersionFile::fields(const std::string& text) { return StringTool::split(text, "|"); }

long long VersionFile::versionNumber(const std::string& version) {
    std::string joined;
    for (const std::string& part : StringTool::split(version, ".")) {
        if (part.size() == 1) joined += "00";
        else if (part.size() == 2) joined += "0";
        joined += part;
    }
    return leadingInteger(joined);
}

// Without this replacement the part "-1" would be padded to "0-1", and the version would compare
// as 0 instead of 1000000.
std::string VersionFile::packageVersion(const std::string& latest) { return latest == "-1.0.0" ? "1.0.0" : latest; }

bool VersionFile::isCurrent(const std::string& installed, const std::string& latest) {
    return versionNumber(installed) >= versionNumber(packageVersion(latest));
}

void VersionFile::apply(const std::vector<std::string>& f, std::vector<int>& tapCode) {
    GameConst::latestVersion = field(f, 0);
    if (f.size() > 2) {
        // The flag is set before it is tested for field 1 below, so the base address follows this
        // file's flag and not an earlier one.
        ServerInfoUtils::IsDebugServer = !readsAsZero(field(f, 2));
        ServerInfoUtils::debigip = field(f, 3);
        ServerInfoUtils::debigipport = static_cast<int>(leadingInteger(field(f, 4)));
    }
    if (f.size() > 5) {
        if (ServerInfoUtils::IsDebugServer) ServerInfoUtils::httpResouceUtl = field(f, 1);
        tapCode = parseTapCode(field(f, 5));
    }
}

VersionFile::Packages VersionFile::packages(const std::vector<std::string>& f, int platformId, bool downloadsAssets) {
    // One shared stem keeps the three names in step: version "1.2.0", platform 5 and downloaded
    // assets give "1.2.0_5_min".
    const std::string name =
        packageVersion(field(f, 0)) + "_" + std::to_string(platformId) + (downloadsAssets ? "_min" : "_max");
    Packages p;
    p.downloadUrl = field(f, 1) + "apk/" + name + ".apk";
    p.packageName = std::string(DOWNLOAD_FOLDER) + PACKAGE_PREFIX + name + ".apk";
    p.partialName = std::string(DOWNLOAD_FOLDER) + PACKAGE_PREFIX + name + ".cll";
    return p;
}

std::vector<int> VersionFile::parseTapCode(const std::string& text) {
    std::vector<int> code;
    for (const std::string& part : StringTool::split(text, "_")) code.push_back(static_cast<int>(leadingInteger(part)));
    return code;
}

std::vector<int> VersionFile::defaultTapCode() {
    return parseTapCode(rt::Settings::get().str(TAP_CODE_SETTING, DEFAULT_TAP_CODE));
}

bool VersionFile::tapMatches(int code, double x, double y, rt::Point gameSize) {
    switch (code) {
    case LEFT: return x < gameSize.x / 2;
    case RIGHT: return x > gameSize.x / 2;
    case TOP: return y < gameSize.y / 2;
    case BOTTOM: return y > gameSize.y / 2;
    // Other codes match no tap, including the 0 that a part without digits reads as.
    default: return false;
    }
}
