// The version file's fields, the version comparison, the package names and
// the maintenance tap code.
#include "LauncherFixture.h"
#include "view/updategame/VersionFile.h"

namespace launcher {
namespace {

using Version = LauncherFixture;

TEST_F(Version, ComparesPartsWidenedToThreeDigits) {
    EXPECT_EQ(VersionFile::versionNumber("1.2.0"), 1002000);
    EXPECT_EQ(VersionFile::versionNumber("1.10.3"), 1010003);
    EXPECT_EQ(VersionFile::versionNumber("12.345.6"), 12345006);
    struct Case {
        const char* installed;
        const char* latest;
        bool current;
    };
    for (const Case& c : {Case{"1.2.0", "1.2.0", true}, Case{"1.2.0", "1.2.1", false}, Case{"1.2.1", "1.2.0", true},
                          Case{"1.10.0", "1.9.9", true}, Case{"1.9.9", "1.10.0", false}, Case{"1.0.0", "-1.0.0", true},
                          Case{"2.0.0", "-1.0.0", true}, Case{"0.9.9", "-1.0.0", false}, Case{"", "1.0.0", false}})
        EXPECT_EQ(VersionFile::isCurrent(c.installed, c.latest), c.current) << c.installed << " vs " << c.latest;
}

TEST_F(Version, FieldsApplyByTheirCount) {
    ServerInfoUtils::IsDebugServer = false;
    ServerInfoUtils::debigip = "10.0.0.1";
    ServerInfoUtils::debigipport = 6002;
    ServerInfoUtils::httpResouceUtl = "http://res/";
    std::vector<int> code = {3, 2};

    // Two fields: only the latest version, stored as written.
    VersionFile::apply(VersionFile::fields("-1.0.0|http://pkg/"), code);
    EXPECT_EQ(GameConst::latestVersion, "-1.0.0");
    EXPECT_FALSE(ServerInfoUtils::IsDebugServer);
    EXPECT_EQ(ServerInfoUtils::debigip, "10.0.0.1");
    EXPECT_EQ(code, (std::vector<int>{3, 2}));

    // Five fields: the debug values, not the tap code nor the resource base.
    VersionFile::apply(VersionFile::fields("1.3.0|http://pkg/|1|10.9.9.9|7001"), code);
    EXPECT_TRUE(ServerInfoUtils::IsDebugServer);
    EXPECT_EQ(ServerInfoUtils::debigip, "10.9.9.9");
    EXPECT_EQ(ServerInfoUtils::debigipport, 7001);
    EXPECT_EQ(code, (std::vector<int>{3, 2}));
    EXPECT_EQ(ServerInfoUtils::httpResouceUtl, "http://res/");

    // Six fields with the debug flag on: the tap code and field 1 as base.
    VersionFile::apply(VersionFile::fields("1.3.0|http://pkg/|yes|h|1|1_4_2"), code);
    EXPECT_EQ(code, (std::vector<int>{1, 4, 2}));
    EXPECT_EQ(ServerInfoUtils::httpResouceUtl, "http://pkg/");

    // A flag reading as 0 (empty too) is off; an empty sixth field is one
    // code that no tap matches.
    for (const char* flag : {"0", "", "0.0", " 0"}) {
        VersionFile::apply(VersionFile::fields(std::string("1.3.0|http://pkg/|") + flag + "|h|1|"), code);
        EXPECT_FALSE(ServerInfoUtils::IsDebugServer) << '"' << flag << '"';
    }
    EXPECT_EQ(code, std::vector<int>{0});
    EXPECT_FALSE(VersionFile::tapMatches(code[0], 1, 1, {800, 480}));
}

TEST_F(Version, PackageNames) {
    auto p = VersionFile::packages(VersionFile::fields("1.3.0|http://pkg/|0"), 5, true);
    EXPECT_EQ(p.downloadUrl, "http://pkg/apk/1.3.0_5_min.apk");
    EXPECT_EQ(p.packageName, "/sdcard/download/ostrevin2.tallowick.1.3.0_5_min.apk");
    EXPECT_EQ(p.partialName, "/sdcard/download/ostrevin2.tallowick.1.3.0_5_min.cll");
    auto full = VersionFile::packages(VersionFile::fields("-1.0.0|http://pkg/"), 7, false);
    EXPECT_EQ(full.downloadUrl, "http://pkg/apk/1.0.0_7_max.apk");
}

TEST_F(Version, TapCodeHalves) {
    const rt::Point screen{1280, 720};
    struct Case {
        int code;
        double x, y;
        bool match;
    };
    for (const Case& c :
         {Case{1, 100, 10, true}, Case{1, 700, 10, false}, Case{2, 700, 10, true}, Case{3, 10, 100, true},
          Case{3, 10, 500, false}, Case{4, 10, 500, true}, Case{1, 640, 10, false}, Case{2, 640, 10, false},
          Case{3, 10, 360, false}, Case{4, 10, 360, false}, Case{5, 10, 10, false}})
        EXPECT_EQ(VersionFile::tapMatches(c.code, c.x, c.y, screen), c.match)
            << "code " << c.code << " at " << c.x << "," << c.y;
    EXPECT_EQ(VersionFile::defaultTapCode(), (std::vector<int>{3, 2, 4, 2, 3, 4, 4, 2}));
    set(VersionFile::TAP_CODE_SETTING, "1_1");
    EXPECT_EQ(VersionFile::defaultTapCode(), (std::vector<int>{1, 1}));
}

}  // namespace
}  // namespace launcher
