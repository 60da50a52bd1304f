// The reset every client fixture opens and closes with
// (testsupport::resetClient): what one test leaves in the process, a skin
// library registered by hand or loaded through the asset queue, the
// loader, or another application folder, is gone when the next test
// starts, whatever order the tests run in.
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "rt/assets/AssetQueue.h"
#include "rt/core/Runtime.h"
#include "rt/io/Files.h"
#include "rt/skin/SkinLibrary.h"
#include "rt/skin/SkinRegistry.h"

namespace {

class EveryTestStartsClean : public testsupport::ClientFixture, public testing::WithParamInterface<int> {};

// Both runs leave the same things behind and look for them first: the run
// that comes second finds whatever the reset between them kept.
TEST_P(EveryTestStartsClean, NoSkinLibraryLoaderOrFolderOfTheTestBeforeIsLeft) {
    EXPECT_EQ(rt::skinLibraryNames(), std::vector<std::string>{}) << "libraries registered before this test";
    EXPECT_EQ(rt::AssetQueue::get().find("leftLoadedSwf"), nullptr);
    EXPECT_EQ(rt::Folders::application(), std::string(GAME_SOURCE_DIR) + "/res");

    const std::string file = testsupport::shippedRoot() + "skins/alertSwf.xml";
    rt::registerSkinLibrary("leftRegisteredSwf", rt::SkinLibrary::load(file));
    auto loader = rt::AssetQueue::get().create(rt::AssetKind::Skin, "leftLoadedSwf", file);
    loader->load();
    for (int i = 0; i < 1000 && !loader->completed() && !loader->failed(); ++i) rt::Runtime::get().pump();
    ASSERT_TRUE(loader->completed()) << loader->errorText();
    EXPECT_TRUE(rt::skinLibrary("leftRegisteredSwf"));
    EXPECT_TRUE(rt::skinLibrary("leftLoadedSwf")) << "a completed skin loader registers its library";
    rt::Folders::setApplication("/nonexistent/application");
}

INSTANTIATE_TEST_SUITE_P(OneAfterTheOther, EveryTestStartsClean, testing::Values(1, 2));

}  // namespace
