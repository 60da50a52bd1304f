// The launcher's shipped skin libraries have every child their code uses,
// of the kind it uses.
#include "GameMvc/Mediator/login/LoginMediator.h"
#include "LauncherFixture.h"
#include "SkinCheck.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinLibrary.h"
#include "sdk/DevChannelSdk.h"
#include "tool/LauncherSkins.h"

namespace launcher {
namespace {

// Loads each skin library the launcher code builds its views from and checks it against a table:
// one row per library, and within it each class name with the children the code looks up by name.
// A child written as "label:text" also states its kind, while a bare name such as "okBtn" does
// not. An empty list still names a class the library must hold. The constants come from the
// classes that use the skins, so a renamed skin is followed here, but a new child has to be added
// to the table by hand.
struct Library {
    const char* name;
    const char* file;
    std::vector<std::pair<const char*, std::vector<std::string>>> classes;
};

TEST(LauncherSkins, EveryClassHasTheChildrenItsCodeUses) {
    const std::vector<Library> libraries = {
        {LauncherSkins::LIBRARY,
         LauncherSkins::FILE,
         {{ServerListPanel::BG_SKIN, {}},
          {ServerListPanel::BUTTON_SKIN, {"sid_txt:text", "sname_txt:text"}},
          {BusyAnimationTool::SKIN, {}}}},
        {UpdateGameView::LIBRARY,
         UpdateGameView::LIBRARY_FILE,
         {{UpdateGameView::PANEL_SKIN, {"label:text", "installationBtn", "updateBtn", "closeBtn", "progressText:text"}},
          {UpdateGameView::DIALOG_SKIN, {"label:text", "okBtn", "cancelBtn"}}}},
        {DevChannelSdk::LIBRARY,
         DevChannelSdk::LIBRARY_FILE,
         {{DevChannelSdk::LOGIN_SKIN, {"accountInput:text", "tipText:text", "okBtn", "closeBtn"}},
          {DevChannelSdk::PAY_SKIN, {"amountText:text", "roleText:text", "okBtn", "cancelBtn"}},
          {DevChannelSdk::CENTER_SKIN, {"memberText:text", "closeBtn"}},
          {DevChannelSdk::FLOAT_SKIN, {}}}},
        {"loginSwf", "skins/loginSwf.xml", {{"LoginSkin", {"loginBtn", "nameInput:text", "passwordInput:text"}}}},
    };
    for (const Library& lib : libraries) {
        auto loaded = rt::SkinLibrary::load(kRes + "/" + lib.file);
        ASSERT_TRUE(loaded) << lib.file;
        for (const auto& [cls, children] : lib.classes)
            EXPECT_TRUE(skincheck::hasChildren(*loaded, cls, children)) << lib.name << " " << cls;
    }
    // Loaded again because the loop's copy is gone. It is used without a null check, since the
    // first row of the table is this same file and a failed load has already ended the test.
    auto launcher = rt::SkinLibrary::load(kRes + "/" + LauncherSkins::FILE);
    EXPECT_NE(launcher->getClass(BusyAnimationTool::SKIN).createAs<rt::MovieClip>(), nullptr)
        << "the spinner is a clip";
    // With one frame the spinner would stand still.
    EXPECT_NE(launcher->getClass(BusyAnimationTool::SKIN).createAs<rt::MovieClip>()->totalFrames(), 1);
}

}  // namespace
}  // namespace launcher
