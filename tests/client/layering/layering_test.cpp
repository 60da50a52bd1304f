// The include rules hold on the source tree; the checker itself is shown on
// small trees written to a temporary folder.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "IncludeRules.h"
#include "SeamRules.h"
#include "SourceTree.h"

namespace {

// Runs the include, layer-table and seam checks on the real source tree, where no problem may turn
// up, and on small trees, where the exact problem lines are compared. Tree writes the files and
// runs scan and check anew on each call, so a test can move or rewrite a file and ask again. The
// tests on the real tree first assert that the scan found something, since an empty scan would
// break no rule. joined() puts each problem on a line of its own for their failure messages.
std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += "\n  " + l;
    return out;
}

// Gives empty text when the tree has no docs/layers.md, so for such a tree no seam counts as
// listed.
std::string layersDoc(const std::string& root) {
    std::ifstream in(root + "/docs/layers.md");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A small tree and the include (or seam) problems in it.
struct Tree : SourceTree {
    using SourceTree::SourceTree;
    // Nothing is cached: each call scans the folder again and sees what move() and write() have
    // changed since.
    std::vector<std::string> problems() const { return layering::checkLayering(layering::scanIncludes(root())); }
    // Needs docs/layers.md in the tree, as the table is read from there and not passed in.
    std::vector<std::string> tableProblems() const {
        return layering::checkLayerTable(layering::scanIncludes(root()), layering::readLayerTable(layersDoc(root())));
    }
    // The document is read at each call too, so listing a seam takes effect without a new tree.
    std::vector<std::string> seamProblems() const {
        return layering::checkSeams(layering::scanSeams(root()), layersDoc(root()));
    }
};

// The fixed end of each line from checkSeams. It has to match that text to the letter, as the
// tests compare whole strings.
const std::string kSeamRule = ": a seam lies in a header named ...Seam.h, listed in docs/layers.md";

}  // namespace

TEST(Layering, TheSourceTreeKeepsTheIncludeRules) {
    const auto includes = layering::scanIncludes(GAME_SOURCE_DIR);
    // A wrong root or a broken scan would give few includes or none, and the check below would
    // then pass without having tested anything. The number is a floor, not the expected count.
    ASSERT_GT(includes.size(), 500u) << "the scan does not see the tree";
    const auto problems = layering::checkLayering(includes);
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST(Layering, TheClientKeepsTheOrderOfItsLayerTable) {
    const auto table = layering::readLayerTable(layersDoc(GAME_SOURCE_DIR));
    // The same guard for the table. ASSERT stops the test here, so an unread table does not bury
    // the cause under follow-up problems.
    ASSERT_GT(table.size(), 5u) << "the layer table of docs/layers.md is not read";
    const auto problems = layering::checkLayerTable(layering::scanIncludes(GAME_SOURCE_DIR), table);
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST(Layering, TheLayerTableIsReadFromTheDocAndHeldAgainstTheIncludes) {
    // The rows run from the bottom layer to the top. The folder cells show the forms the reader
    // must tell apart: a plain folder, `X/<topic>`, `X/…`, a note in parentheses and a file. The
    // last table stands under another heading, and its row must not become a layer.
    const std::string kTable =
        "# Layers\n\n## The client, bottom to top\n\n"
        "| layer | folders | may include |\n| --- | --- | --- |\n"
        "| utilities | `tool`, `tool/<topic>` (`tool/loader`) | the runtime |\n"
        "| records | `VO`, `VO/<feature>` | the layers above |\n"
        "| configuration readers | `xmlUtils` | the layers above |\n"
        "| the facade | `GameMvc` | the layers above |\n"
        "| features | `GameMvc/Proxy/…`, `GameMvc/Mediator/…` | the layers above |\n"
        "| the root | `Main.h` | everything |\n\n"
        "## Where a dependency points up\n\n| not | a | layer |\n";
    // `files` maps a path to its text. `problems` lists the expected lines in order, and `what` is
    // printed when they differ.
    struct Case {
        const char* what;
        std::map<std::string, std::string> files;
        std::vector<std::string> problems;
    };
    const Case cases[] = {
        {"a reader builds records, and a feature reads both",
         {{"client/xmlUtils/ItemXml.cpp", "#include \"VO/ItemVo.h\"\n#include \"tool/Txt.h\"\n"},
          {"client/VO/ItemVo.h", ""},
          {"client/tool/Txt.h", ""},
          {"client/GameMvc/Proxy/bag/BagProxy.cpp", "#include \"xmlUtils/ItemXml.h\"\n#include \"VO/ItemVo.h\"\n"},
          {"client/xmlUtils/ItemXml.h", ""}},
         {}},
        {"a record of a feature's folder includes a reader",
         {{"client/VO/rank/RankVo.cpp", "#include \"VO/ItemVo.h\"\n#include \"xmlUtils/MountXml.h\"\n"},
          {"client/VO/ItemVo.h", ""},
          {"client/xmlUtils/MountXml.h", ""}},
         {"client/VO/rank/RankVo.cpp:2 includes client/xmlUtils/MountXml.h: the layer table puts records "
          "(client/VO/rank) below configuration readers (client/xmlUtils)"}},
        {"a folder of a topic counts under its tree; the facade and the root are rows of their own",
         {{"client/tool/loader/Load.cpp", "#include \"tool/Txt.h\"\n"},
          {"client/tool/Txt.h", "#include \"GameMvc/Facade.h\"\n"},
          {"client/GameMvc/Facade.h", "#include \"GameMvc/Mediator/main/Hud.h\"\n#include \"Main.h\"\n"},
          {"client/GameMvc/Mediator/main/Hud.h", "#include \"GameMvc/Proxy/Bag.h\"\n#include \"GameMvc/Facade.h\"\n"},
          {"client/GameMvc/Proxy/Bag.h", ""},
          {"client/Main.h", "#include \"GameMvc/Facade.h\"\n"}},
         {"client/GameMvc/Facade.h:1 includes client/GameMvc/Mediator/main/Hud.h: the layer table puts the facade "
          "(client/GameMvc) below features (client/GameMvc/Mediator/main)",
          "client/GameMvc/Facade.h:2 includes client/Main.h: the layer table puts the facade (client/GameMvc) below "
          "the root (client)",
          "client/tool/Txt.h:1 includes client/GameMvc/Facade.h: the layer table puts utilities (client/tool) below "
          "the facade (client/GameMvc)"}},
        {"a folder that no row holds",
         {{"client/sdk/Channel.h", "#include \"tool/Txt.h\"\n"}, {"client/tool/Txt.h", ""}},
         {"client/sdk holds client/sdk/Channel.h but has no row in the layer table"}},
        {"tests and tools are not held against the client's table",
         {{"tests/client/bag/bag_test.cpp", "#include \"Main.h\"\n"},
          {"tools/artgen/Art.cpp", "#include \"GameMvc/Facade.h\"\n"},
          {"client/Main.h", ""},
          {"client/GameMvc/Facade.h", ""}},
         {}},
    };
    for (const Case& c : cases) {
        Tree tree(c.files);
        // Written after the case's files and before the check, so that all cases are held against
        // the same table.
        tree.write("docs/layers.md", kTable);
        EXPECT_EQ(tree.tableProblems(), c.problems) << c.what;
    }
    // Without the heading there is no order to check. The one line about the missing table is
    // expected alone, with none about client/tool having no row.
    Tree bare({{"client/tool/Txt.h", ""}, {"docs/layers.md", "# Layers\n"}});
    EXPECT_EQ(bare.tableProblems(),
              std::vector<std::string>{"docs/layers.md has no table under \"## The client, bottom to top\""});
}

TEST(Layering, AMisplacedFileFailsUntilItMovesToItsLayer) {
    // A fade that draws a panel of view/ does not belong to tool/.
    Tree tree({{"client/view/Panel.h", "#pragma once\n"},
               {"client/tool/PanelFade.cpp", "#include \"tool/PanelFade.h\"\n#include \"view/Panel.h\"\n"},
               {"client/tool/PanelFade.h", "#pragma once\n"}});
    EXPECT_EQ(tree.problems(), std::vector<std::string>{"client/tool/PanelFade.cpp:2 includes client/view/Panel.h: "
                                                        "tool/ includes no view/"});
    // From client/view the include of Panel.h stays within the folder, and the one of
    // tool/PanelFade.h points down from view/ to tool/, which is allowed. PanelFade.h includes
    // nothing, so no folder cycle arises either.
    tree.move("client/tool/PanelFade.cpp", "client/view/PanelFade.cpp");
    EXPECT_EQ(tree.problems(), std::vector<std::string>{});
}

TEST(Layering, EachRuleAndTheWayIncludesResolve) {
    // The end of each "../" problem, kept in one place because two cases expect it.
    const std::string kClimbs = "no include climbs out of its folder; shared fixtures live in a support folder";
    struct Case {
        const char* what;
        std::map<std::string, std::string> files;
        std::vector<std::string> problems;
    };
    const Case cases[] = {
        {"the runtime reaches into the client through the client root",
         {{"runtime/rt/core/Clock.cpp", "#include \"GameLogic/GameConst/GameConst.h\"\n"},
          {"client/GameLogic/GameConst/GameConst.h", ""}},
         {"runtime/rt/core/Clock.cpp:1 includes client/GameLogic/GameConst/GameConst.h: "
          "runtime/ includes nothing of client/"}},
        {"a record includes a command",
         {{"client/VO/mall/StoreVo.cpp", "// the store\n#include \"GameMvc/Command/Buy.h\"\n"},
          {"client/GameMvc/Command/Buy.h", ""}},
         {"client/VO/mall/StoreVo.cpp:2 includes client/GameMvc/Command/Buy.h: VO/ includes nothing of GameMvc/"}},
        {"a view includes the facade",
         {{"client/view/comm/Button.h", "#  include \"GameMvc/GameFacade.h\"\n"}, {"client/GameMvc/GameFacade.h", ""}},
         {"client/view/comm/Button.h:1 includes client/GameMvc/GameFacade.h: view/ includes nothing of GameMvc/"}},
        {"GameMvc may include the layers below it, and the client the runtime",
         {{"client/GameMvc/Command/Buy.cpp", "#include \"view/Panel.h\"\n#include \"rt/core/Clock.h\"\n"},
          {"client/view/Panel.h", ""},
          {"runtime/rt/core/Clock.h", ""}},
         {}},
        {"system and generated headers are not part of the graph",
         {{"client/tool/A.cpp", "#include <vector>\n#include \"GameMvc/RegistryRows.inc\"\n"}},
         {}},
        {"two folders that include each other",
         {{"client/tool/A.h", "#include \"xmlUtils/B.h\"\n"},
          {"client/xmlUtils/B.cpp", "#include \"tool/A.h\"\n"},
          {"client/xmlUtils/B.h", ""}},
         {"folder cycle: client/tool -> client/xmlUtils -> client/tool (client/tool/A.h:1 includes "
          "client/xmlUtils/B.h; client/xmlUtils/B.cpp:1 includes client/tool/A.h)"}},
        {"a cycle through three folders, found through relative includes (each of which climbs out of its folder)",
         {{"tests/boot/A.h", "#include \"../net/B.h\"\n"},
          {"tests/net/B.h", "#include \"../io/C.h\"\n"},
          {"tests/io/C.h", "#include \"../boot/A.h\"\n"}},
         {"tests/boot/A.h:1 includes tests/net/B.h as \"../net/B.h\": " + kClimbs,
          "tests/io/C.h:1 includes tests/boot/A.h as \"../boot/A.h\": " + kClimbs,
          "tests/net/B.h:1 includes tests/io/C.h as \"../io/C.h\": " + kClimbs,
          "folder cycle: tests/boot -> tests/net -> tests/io -> tests/boot (tests/boot/A.h:1 includes tests/net/B.h; "
          "tests/net/B.h:1 includes tests/io/C.h; tests/io/C.h:1 includes tests/boot/A.h)"}},
        {"one test folder borrows another's fixture through ../",
         {{"tests/client/fight/FightFixture.h", "#include \"../net/NetTestUtil.h\"\n"},
          {"tests/client/net/NetTestUtil.h", ""}},
         {"tests/client/fight/FightFixture.h:1 includes tests/client/net/NetTestUtil.h as \"../net/NetTestUtil.h\": " +
          kClimbs}},
        {"a runtime test includes the client",
         {{"tests/runtime/io/zip_test.cpp", "#include \"rt/io/Zip.h\"\n#include \"GameMvc/GameFacade.h\"\n"},
          {"runtime/rt/io/Zip.h", ""},
          {"client/GameMvc/GameFacade.h", ""}},
         {"tests/runtime/io/zip_test.cpp:2 includes client/GameMvc/GameFacade.h: tests/runtime/ includes nothing of "
          "client/"}},
        {"a helper shared by every test includes a client test's fixture",
         {{"tests/support/TestServer.h", "#include \"BootFixture.h\"\n"}, {"tests/client/support/BootFixture.h", ""}},
         {"tests/support/TestServer.h:1 includes tests/client/support/BootFixture.h: tests/support/ includes nothing "
          "of "
          "tests/client/"}},
        {"a client test takes shared and client fixtures from their support folders",
         {{"tests/client/boot/road_test.cpp", "#include \"BootFixture.h\"\n#include \"TestServer.h\"\n"},
          {"tests/client/support/BootFixture.h", "#include \"TestServer.h\"\n#include \"GameMvc/GameFacade.h\"\n"},
          {"tests/support/TestServer.h", ""},
          {"client/GameMvc/GameFacade.h", ""}},
         {}},
        {"inside the features, a proxy includes no mediator or command and a mediator no command",
         {{"client/GameMvc/Proxy/team/TeamProxy.cpp",
           "#include \"GameMvc/Mediator/team/TeamMediator.h\"\n#include \"GameMvc/Command/team/InviteCmd.h\"\n"},
          {"client/GameMvc/Mediator/team/TeamMediator.h", "#include \"GameMvc/Command/team/InviteCmd.h\"\n"},
          {"client/GameMvc/Command/team/InviteCmd.h", ""},
          {"client/GameMvc/Proxy/team/TeamProxy.h", ""}},
         {"client/GameMvc/Mediator/team/TeamMediator.h:1 includes client/GameMvc/Command/team/InviteCmd.h: a "
          "mediator includes no command",
          "client/GameMvc/Proxy/team/TeamProxy.cpp:1 includes client/GameMvc/Mediator/team/TeamMediator.h: a proxy "
          "includes no mediator",
          "client/GameMvc/Proxy/team/TeamProxy.cpp:2 includes client/GameMvc/Command/team/InviteCmd.h: a proxy "
          "includes no command"}},
        {"files of one folder may include each other",
         {{"client/VO/A.h", "#include \"VO/B.h\"\n"}, {"client/VO/B.h", "#include \"A.h\"\n"}},
         {}},
    };
    for (const Case& c : cases) {
        // A new tree for each case, so files of one case cannot resolve the includes of the next.
        Tree tree(c.files);
        // The whole list is compared, so an extra problem fails the case just as a missing one
        // does.
        EXPECT_EQ(tree.problems(), c.problems) << c.what;
    }
}

TEST(Layering, EverySeamOfTheTreeIsNamedAndListed) {
    const auto seams = layering::scanSeams(GAME_SOURCE_DIR);
    // The real tree is expected to have seams. An empty result would mean that the scan missed
    // them, and checkSeams would find nothing to report.
    ASSERT_FALSE(seams.empty()) << "the scan does not see the seams";
    const auto problems = layering::checkSeams(seams, layersDoc(GAME_SOURCE_DIR));
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST(Layering, AnUnlistedSeamFailsUntilItIsNamedAndListed) {
    // The utilities declare a signal that a command defines.
    Tree tree({{"client/tool/Beep.h", "#pragma once\nnamespace beep {\n// the signal\nvoid ring();\n}\n"},
               {"client/GameMvc/Command/Ring.cpp", "#include \"tool/Beep.h\"\n\nvoid beep::ring() { send(); }\n"},
               {"docs/layers.md", "# Layers\n"}});
    // The header fails on both counts here: its name does not end in "Seam.h" and the document
    // does not list it. One line covers both.
    EXPECT_EQ(tree.seamProblems(), std::vector<std::string>{"client/tool/Beep.h declares beep::ring, defined in "
                                                            "client/GameMvc/Command/Ring.cpp" +
                                                            kSeamRule});
    // Ring.cpp still includes "tool/Beep.h", a file that is now gone. That does not disturb the
    // scan, which drops preprocessor lines and pairs the two files by the name beep::ring.
    tree.move("client/tool/Beep.h", "client/tool/BeepSeam.h");
    EXPECT_EQ(tree.seamProblems(), std::vector<std::string>{"client/tool/BeepSeam.h declares beep::ring, defined in "
                                                            "client/GameMvc/Command/Ring.cpp" +
                                                            kSeamRule})
        << "named, not listed";
    // Replaces the earlier document. The path stands in backquotes and without "client/", the form
    // checkSeams searches for.
    tree.write("docs/layers.md", "# Layers\n- The signal: `tool/BeepSeam.h`, defined by a command.\n");
    // With the name and the entry both in place the seam still exists, but it no longer breaks the
    // rule.
    EXPECT_EQ(tree.seamProblems(), std::vector<std::string>{});
}

TEST(Layering, WhatCountsAsASeam) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> files;
        std::vector<std::string> problems;
    };
    // In the first case the macro's use has no ";", so it forms one statement with "void
    // Tip::drop()" and must be cut off first. In the second, the brace in the default argument and
    // the one in the comment would upset the scopes if code() left them in; without them both
    // sides give rt::ticks. In the third, Panel.h declares fade and glow, but Local.cpp defines
    // them in an unnamed namespace and as static, so neither counts as the declared function;
    // shine has no header at all.
    const Case cases[] = {
        {"a class's member defined in another folder, after a macro's use",
         {{"client/view/Tip.h", "class Tip {\npublic:\n    static void drop();\n    int x = 0;\n};\n"},
          {"client/GameMvc/Mediator/TipDrop.cpp",
           "#include \"view/Tip.h\"\nGAME_MEDIATOR(X)\nvoid Tip::drop() {\n    if (x) {}\n}\n"}},
         {"client/view/Tip.h declares Tip::drop, defined in client/GameMvc/Mediator/TipDrop.cpp" + kSeamRule}},
        {"a free function of a namespace opened around the definition",
         {{"runtime/rt/core/Tick.h", "namespace rt {\nstd::vector<int> ticks(const char* why = \"{\");\n}\n"},
          {"runtime/rt/display/Ticks.cpp", "namespace rt {\n/* } */ std::vector<int> ticks(const char*) {}\n}\n"}},
         {"runtime/rt/core/Tick.h declares rt::ticks, defined in runtime/rt/display/Ticks.cpp" + kSeamRule}},
        {"definitions beside their declarations, file-local ones and undeclared ones are none",
         {{"client/view/Panel.h", "class Panel {\npublic:\n    void draw();\n};\nvoid fade();\nvoid glow();\n"},
          {"client/view/Panel.cpp", "void Panel::draw() {}\nvoid fade() {}\n"},
          {"client/GameMvc/Local.cpp",
           "namespace {\nvoid fade() {}\n}  // namespace\nstatic void glow() {}\nvoid shine() {}\n"
           "const auto f = [](int a) { return a; };\n"}},
         {}},
    };
    for (const Case& c : cases) {
        // These trees have no docs/layers.md and no header named as a seam, so every seam the scan
        // finds shows up as a problem.
        Tree tree(c.files);
        EXPECT_EQ(tree.seamProblems(), c.problems) << c.what;
    }
}
