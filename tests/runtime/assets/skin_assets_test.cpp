/*
 * Checks that loading a skin library through the queue makes its skins available by name, pictures
 * included, and that unloading takes them away. The second test covers picture addresses that give
 * no picture.
 */
#include <gtest/gtest.h>

#include "AssetFixture.h"
#include "rt/assets/SkinAssets.h"
#include "rt/display/Bitmap.h"
#include "rt/display/Sprite.h"
#include "rt/skin/SkinRegistry.h"

using assettest::AssetTest;
using rt::AssetKind;

namespace {
// The badge refers to the picture by its class, and src is relative to the library's own folder.
const char* kLibrary = R"(<skins>
  <picture class="Dot" src="dot.png"/>
  <sprite class="Badge"><bitmap name="icon" picture="Dot"/></sprite>
</skins>)";
}

// A skin library loaded through the queue is registered under its loader
// name, its pictures come from the files beside it, and unloading it takes
// it out of the registry again.
TEST_F(AssetTest, SkinLoadersRegisterTheirLibrary) {
    rt::installSkinAssets();
    // The registry outlives a single test, so it is emptied before and after.
    rt::clearSkinLibraries();
    write("skins/badge.xml", kLibrary);
    auto png = rt::readFileBytes(std::string(GAME_SOURCE_DIR) + "/res/skins/sample/dot.p");
    ASSERT_TRUE(png);
    ASSERT_TRUE(rt::writeFileBytes(dir / "skins/dot.png", *png));

    auto& q = rt::AssetQueue::get();
    auto loader = q.create(AssetKind::Skin, "badgeSwf", "skins/badge.xml");
    loader->load();
    ASSERT_TRUE(pumpUntil([&] { return loader->completed() || loader->failed(); }));
    ASSERT_TRUE(loader->completed()) << loader->errorText();

    // Looked up by the loader's name, "badgeSwf", not by the file name badge.xml.
    auto badge = std::dynamic_pointer_cast<rt::Sprite>(rt::createSkin("badgeSwf", "Badge"));
    ASSERT_TRUE(badge);
    auto icon = std::dynamic_pointer_cast<rt::Bitmap>(badge->getChildByName("icon"));
    ASSERT_TRUE(icon && icon->bitmapData());
    EXPECT_GT(icon->bitmapData()->width(), 0);

    loader->unload();
    EXPECT_EQ(rt::skinLibrary("badgeSwf"), nullptr);
    rt::clearSkinLibraries();
}

TEST(SkinAssets, RemotePicturesAreRefused) {
    // A remote address and a file that does not exist give the same null answer.
    EXPECT_EQ(rt::readLocalPicture("http://127.0.0.1:1/x.png"), nullptr);
    EXPECT_EQ(rt::readLocalPicture("/no/such/file.png"), nullptr);
}
