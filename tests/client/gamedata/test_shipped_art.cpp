// The programmer art and sounds under res/ are what tools/artgen makes: the
// generator writes into a fresh folder and every file it writes must be the
// committed one, byte for byte. When a drawing or a tune changes,
// regenerate (build/tools/artgen/artgen res) and commit its files with it.
// And the music the sample area's city and fields name ships and plays.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "GameDataFixture.h"
#include "GameLogic/GameConst/GameConst.h"
#include "TempDir.h"
#include "rt/core/Runtime.h"
#include "rt/io/Files.h"
#include "rt/sound/Sound.h"
#include "xmlUtils/CityXmlUtild.h"
#include "xmlUtils/FieldXmlUtild.h"
#include "xmlUtils/GateRoomXmlUtild.h"

namespace {

namespace fs = std::filesystem;

std::string bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(ShippedArt, EveryFileTheGeneratorWritesIsTheCommittedOne) {
#ifndef ARTGEN_EXE
    GTEST_SKIP() << "the art generator is not built here (it needs libmp3lame)";
#else
    testsupport::TempDir out("artgen");
    ASSERT_FALSE(out.path().empty());
    const std::string command = std::string("'") + ARTGEN_EXE + "' '" + out.path() + "' >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    const fs::path res = fs::path(GAME_SOURCE_DIR) / "res";
    std::set<std::string> written;
    std::string changed, uncommitted;
    for (const auto& entry : fs::recursive_directory_iterator(out.path())) {
        if (!entry.is_regular_file()) continue;
        const std::string rel = fs::relative(entry.path(), out.path()).generic_string();
        written.insert(rel);
        if (!fs::is_regular_file(res / rel)) uncommitted += " " + rel;
        else if (bytes(entry.path()) != bytes(res / rel)) changed += " " + rel;
    }
    EXPECT_EQ(changed, "") << "differ from what the generator makes now: regenerate and commit";
    EXPECT_EQ(uncommitted, "") << "written by the generator but not committed";

    // One file of each part of the generator, so that a part that stops
    // writing is noticed (its committed files would otherwise go stale).
    for (const char* rel :
         {"assets/swf/lf_1.css", "assets/swf/lf_20004.p", "assets/swf/npc/npc_30002.p", "assets/image/icon/1001.j",
          "skins/itemEffect/gridbg.p", "skins/mainUISwf/redhp.p", "skins/npcBoardSwf/strip.p",
          "assets/sound/music/xrhm_1.mp3", "skins/createRoleSwf/click.mp3", "assets/image/vocationimage/101.p",
          "assets/swf/fight/action/hit_rifle.p", "assets/image/fight/fightbg1.j", "assets/swf/fight/bombeffect.xml",
          "assets/swf/scene/halo.xml", "assets/image/scene/scenebg1.j", "skins/fightPass/banner.p",
          "assets/logo/logo.j", "skins/backpack/gridlock.p", "assets/image/fieldscene/fieldbg9.j"})
        EXPECT_EQ(written.count(rel), 1u) << rel;
    EXPECT_EQ(written.count("assets/image/military/1.p"), 1u) << "the rank insignia";
#endif
}

class ShippedMusic : public ShippedRoot {
protected:
    void TearDown() override {
        rt::SoundSystem::resetToNull();
        unsetenv("SDL_AUDIODRIVER");
        rt::Folders::resetOverrides();
    }
    // Each track is a file of the application's folder that decodes as a
    // stream (through the mixer on the dummy audio driver where SDL has one)
    // into a loop of minMs to maxMs.
    static void expectDecodes(const std::set<std::string>& names, double minMs, double maxMs) {
        rt::Runtime::get().reset();
        rt::Folders::setApplication(std::string(GAME_SOURCE_DIR) + "/res");
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        const bool mixer = rt::SoundSystem::useMixer();
        for (const std::string& name : names) {
            SCOPED_TRACE(name + (mixer ? " (mixer)" : " (null backend: the file only)"));
            rt::Sound music;
            bool failed = false;
            music.addEventListener(rt::IOErrorEvent::IO_ERROR, [&](rt::Event&) { failed = true; });
            music.load(GameConst::MUSICT_URL + name + ".mp3", {5000, true});
            rt::Runtime::get().advance(1);
            EXPECT_FALSE(failed);
            EXPECT_TRUE(music.isLoaded());
            EXPECT_LT(music.bytesTotal(), 100000) << "music ships small";
            if (mixer) {
                EXPECT_GT(music.length(), minMs);
                EXPECT_LT(music.length(), maxMs);
            }
        }
    }
};

// The harbour town and the fields of its area name two tracks, loops of 16 s.
TEST_F(ShippedMusic, TheSampleCityAndItsFieldsNameMusicThatShipsAndDecodes) {
    auto city = CityXmlUtild::createCityById(101011101);
    ASSERT_TRUE(city);
    std::set<std::string> names{city->musicUrl};
    for (const auto& gate : FieldXmlUtild::createAreaById(city->areaID)) names.insert(gate->musicUrl);
    EXPECT_EQ(names, (std::set<std::string>{"city_normandy", "field_normandy"}));
    expectDecodes(names, 15000, 17000);
}

// The sample fortress's rooms name one track; it ships and decodes into a
// loop of about 21 s.
TEST_F(ShippedMusic, TheSampleFortressRoomsNameMusicThatShipsAndDecodes) {
    std::set<std::string> names;
    for (const auto& room : GateRoomXmlUtild::getRoomsByGateId(9)) names.insert(room->musicUrl);
    EXPECT_EQ(names, (std::set<std::string>{"room_fortress"}));
    expectDecodes(names, 20000, 22500);
}

}  // namespace
