// The boot command's registration walk over the manifest: the factories the
// build knows, registration in manifest order, the root as the layer
// manager's view, and one diagnostic line per row whose class is missing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/ClassFactoryTable.h"
#include "GameMvc/Command/InitCmd.h"
#include "GameMvc/GameFacade.h"
#include "GameMvc/RegistryManifest.h"
#include "Main.h"
#include "ShellFixture.h"
#include "rt/core/Settings.h"

namespace {

// One list shared by all fakes, built on first use and kept for the life of the process. SetUp has
// to clear it, or names from an earlier test would stay in front.
std::vector<std::string>& created() {
    static std::vector<std::string> names;
    return names;
}

// Records the name it is registered under, not its class. One class registered twice therefore
// leaves two different entries, and their order is the order of construction.
class FakeMediator : public rt::Mediator {
public:
    FakeMediator(const std::string& name, std::shared_ptr<rt::DisplayObject> view) : Mediator(name, std::move(view)) {
        created().push_back(name);
    }
};

// Writes to the same list as the mediators, so the order across both kinds can be checked in one
// comparison.
class FakeProxy : public rt::Proxy {
public:
    explicit FakeProxy(const std::string& name) : Proxy(name) { created().push_back(name); }
};

// Stand-ins under real class names of the manifest; a factory a feature
// already has is put back afterwards.
class Registration : public ShellFixture {
protected:
    // SetUp and TearDown both walk this list, and the saved factories are matched to it by
    // position within their kind. It is const so that both walks see the same order.
    const std::vector<std::pair<RegistryKind, std::string>> fakes = {
        {RegistryKind::Mediator, "TopMediator"},       {RegistryKind::Mediator, "MainMediator"},
        {RegistryKind::Mediator, "StudyMediator"},     {RegistryKind::Mediator, "ChipSynethesisMediator"},
        {RegistryKind::Proxy, "LoginProxy"},           {RegistryKind::Proxy, "SocketProxy"},
        {RegistryKind::Proxy, "GeneralQaulityUpProxy"}};
    // An empty entry means that the class had no factory before. TearDown then removes the fake
    // instead of putting something back.
    std::vector<ClassFactories::MediatorFactory> savedMediators;
    std::vector<ClassFactories::ProxyFactory> savedProxies;

    void SetUp() override {
        ShellFixture::SetUp();
        created().clear();
        auto& f = ClassFactories::get();
        for (const auto& [kind, cls] : fakes) {
            if (kind == RegistryKind::Mediator) {
                const auto* old = f.findMediator(cls);
                // Stores a copy, not the pointer, because the next line puts the fake in the place
                // of the old factory.
                savedMediators.push_back(old ? *old : nullptr);
                f.mediator<FakeMediator>(cls);
            } else {
                const auto* old = f.findProxy(cls);
                savedProxies.push_back(old ? *old : nullptr);
                f.proxy<FakeProxy>(cls);
            }
        }
    }
    // The factory table is process-wide, so fakes left in it would be built by later tests. There
    // is one counter per kind, since the list mixes kinds while the saved factories are kept in
    // two vectors.
    void TearDown() override {
        auto& f = ClassFactories::get();
        std::size_t m = 0, p = 0;
        for (const auto& [kind, cls] : fakes) {
            if (kind == RegistryKind::Mediator) {
                if (auto& old = savedMediators[m++]) f.addMediator(cls, old);
                else f.remove(kind, cls);
            } else {
                if (auto& old = savedProxies[p++]) f.addProxy(cls, old);
                else f.remove(kind, cls);
            }
        }
        ShellFixture::TearDown();
    }
};

}  // namespace

TEST(ClassFactoriesIndex, EveryFactoryMatchesTheManifest) {
    const auto& f = ClassFactories::get();
    for (RegistryKind kind : {RegistryKind::Mediator, RegistryKind::Command, RegistryKind::Proxy}) {
        // The check goes one way only: each factory needs a manifest row, but a row may lack a
        // factory, in which case the boot command skips it. A class name spelled differently from
        // the manifest gives 0 rows and fails here.
        for (const std::string& cls : f.classNames(kind)) {
            int rows = 0;
            for (const auto& r : RegistryManifest::rows())
                if (r.kind == kind && cls == r.className) ++rows;
            // One mediator class serves two registered names.
            if (cls == "ChipSynethesisMediator") EXPECT_EQ(rows, 2);
            else EXPECT_EQ(rows, 1) << RegistryManifest::kindName(kind) << " class " << cls;
        }
    }
    // The shell's own application commands are among them.
    for (const char* cls : {"GameRestartCmd", "MemoryDebugCmd", "AddFavoriteCmd"})
        EXPECT_TRUE(f.has(RegistryKind::Command, cls)) << cls;
}

TEST_F(Registration, PresentRowsRegisterInManifestOrder) {
    auto stage = rt::make<rt::Stage>(800, 480);
    auto main = rt::make<Main>();
    stage->addChild(main);  // sends "GameInit"
    auto& facade = GameFacade::getInstance();

    // Four mediator classes give five names, as one class appears twice, and three proxies follow.
    // Registered names can differ from class names: MainMediator appears as "GameUIMediator" and
    // GeneralQaulityUpProxy as "NAME". Only the fakes write to this list, so other classes that
    // register do not disturb it.
    EXPECT_EQ(created(),
              (std::vector<std::string>{"StudyMediator", "GameUIMediator", "TopMediator", "ChipSynethesisMediator",
                                        "ChipSynethesisMediator_equip", "SocketProxy", "LoginProxy", "NAME"}));
    // Of the two mediators looked at here, only the layer manager receives the root as its view;
    // the other starts with none.
    EXPECT_EQ(facade.retrieveMediator("GameUIMediator")->viewComponent(), main);
    EXPECT_EQ(facade.retrieveMediator("StudyMediator")->viewComponent(), nullptr);
    EXPECT_NE(facade.retrieveMediator("ChipSynethesisMediator"),
              facade.retrieveMediator("ChipSynethesisMediator_equip"));
    EXPECT_TRUE(facade.hasProxy("NAME"));
    // Lookup goes by registered name, so asking for the class name finds nothing although the
    // object exists.
    EXPECT_FALSE(facade.hasProxy("GeneralQaulityUpProxy"));
    EXPECT_FALSE(facade.hasMediator("MainMediator"));
    EXPECT_TRUE(facade.hasCommand("GAME_RESTART"));

    // Every other row is skipped; one line counts them per kind.
    const int total = static_cast<int>(RegistryManifest::rows().size());
    // Each row has to end in exactly one of the two counters. A row that was neither registered
    // nor skipped, or was counted twice, would break the sum.
    EXPECT_EQ(InitCmd::registered + InitCmd::skipped, total);
    EXPECT_EQ(trace.count("InitCmd: no class"), 0u) << "rows are named only on request";
    EXPECT_EQ(trace.count("registry rows name classes the client leaves out"), 1u);
}

// The summary's counts per kind, and the full list behind "trace.registry".
TEST_F(Registration, RowsWithoutAClassAreSummedUpAndListedOnRequest) {
    // The kind is used as the subscript, so its values have to be 0, 1 and 2 in the order screens,
    // commands, data stores. Adding or reordering kinds means changing this array and the text
    // below.
    int missing[3] = {0, 0, 0};
    const auto& f = ClassFactories::get();
    for (const auto& r : RegistryManifest::rows())
        if (!f.has(r.kind, r.className)) ++missing[static_cast<int>(r.kind)];
    const int skipped = missing[0] + missing[1] + missing[2];
    // Built from the factories present now, so adding a class does not break the test. It stops at
    // the semicolon because the ending depends on the setting.
    const std::string summary = "InitCmd: " + std::to_string(skipped) +
                                " registry rows name classes the client leaves out, as nothing in it opens, sends or "
                                "reads them (" +
                                std::to_string(missing[0]) + " screens, " + std::to_string(missing[1]) + " commands, " +
                                std::to_string(missing[2]) + " data stores);";

    auto& facade = GameFacade::getInstance();
    facade.sendWithoutBody(EventConst::GAME_INIT);
    EXPECT_EQ(InitCmd::skipped, skipped);
    EXPECT_EQ(trace.count(summary + " the setting trace.registry names each"), 1u);
    EXPECT_EQ(trace.count("InitCmd: no class"), 0u);
    // A new game in the same run (a restart) skips the same rows silently.
    GameFacade::reset(ClassScope::Game);
    GameFacade::getInstance().sendWithoutBody(EventConst::GAME_INIT);
    // Gives the same number, not twice as many: the counters start afresh with every boot command.
    EXPECT_EQ(InitCmd::skipped, skipped);
    EXPECT_EQ(trace.count("registry rows name classes"), 1u) << "once a run";

    // The setting is looked up when the boot command runs, so it has to be set before the
    // notification is sent. The trace is emptied as well, so that the counts below cover this run
    // alone.
    rt::Settings::get().set("trace.registry", "true");
    trace.clear();
    rt::Facade::setInstance(nullptr);
    GameFacade::getInstance().sendWithoutBody(EventConst::GAME_INIT);
    // Settings outlive the test, so the value goes back before anything is checked.
    rt::Settings::get().set("trace.registry", "false");
    EXPECT_EQ(trace.count("InitCmd: no class"), size_t(skipped));
    // Expects no line once a feature supplies the class and one line until then, so the test holds
    // in both cases.
    EXPECT_EQ(trace.count("InitCmd: no class FightMediator for the mediator FightMediator"),
              f.has(RegistryKind::Mediator, "FightMediator") ? 0u : 1u);
    // The split board: a row whose board nothing opens.
    EXPECT_EQ(trace.count("InitCmd: no class SplitMeidator for the mediator SplitMeidator"),
              f.has(RegistryKind::Mediator, "SplitMeidator") ? 0u : 1u);
    EXPECT_EQ(trace.count(summary + " each is named above"), 1u);
}

TEST_F(Registration, GameInitIsBoundByTheFacadeItself) {
    auto& facade = GameFacade::getInstance();
    // Bound before anything was sent, so fetching the facade is enough. The notification's name is
    // "GameInit"; GAME_INIT is only the identifier of the constant, which the next line confirms.
    EXPECT_TRUE(facade.hasCommand("GameInit"));
    EXPECT_FALSE(facade.hasCommand("GAME_INIT"));
    EXPECT_EQ(&GameFacade::getInstance(), &facade);
    // Without the root the layer manager still registers, without a view.
    facade.sendWithoutBody(EventConst::GAME_INIT);
    EXPECT_EQ(trace.count("GameInit without the root"), 1u);
    // Fatal, because the next line calls through the mediator that is looked up.
    ASSERT_TRUE(facade.hasMediator("GameUIMediator"));
    EXPECT_EQ(facade.retrieveMediator("GameUIMediator")->viewComponent(), nullptr);
}
