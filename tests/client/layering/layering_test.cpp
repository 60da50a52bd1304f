// The include rules hold on the source tree; the checker itself is shown on
// small trees written to a temporary folder.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "IncludeRules.h"
#include "SourceTree.h"

namespace {

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += "\n  " + l;
    return out;
}

// A small tree and the include problems in it.
struct Tree : SourceTree {
    using SourceTree::SourceTree;
    std::vector<std::string> problems() const { return layering::checkLayering(layering::scanIncludes(root())); }
};

}  // namespace

TEST(Layering, TheSourceTreeKeepsTheIncludeRules) {
    const auto includes = layering::scanIncludes(GAME_SOURCE_DIR);
    ASSERT_GT(includes.size(), 500u) << "the scan does not see the tree";
    const auto problems = layering::checkLayering(includes);
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST(Layering, AMisplacedFileFailsUntilItMovesToItsLayer) {
    // A fade that draws a panel of view/ does not belong to tool/.
    Tree tree({{"client/view/Panel.h", "#pragma once\n"},
               {"client/tool/PanelFade.cpp", "#include \"tool/PanelFade.h\"\n#include \"view/Panel.h\"\n"},
               {"client/tool/PanelFade.h", "#pragma once\n"}});
    EXPECT_EQ(tree.problems(), std::vector<std::string>{"client/tool/PanelFade.cpp:2 includes client/view/Panel.h: "
                                                        "tool/ includes no view/"});
    tree.move("client/tool/PanelFade.cpp", "client/view/PanelFade.cpp");
    EXPECT_EQ(tree.problems(), std::vector<std::string>{});
}

TEST(Layering, EachRuleAndTheWayIncludesResolve) {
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
        {"files of one folder may include each other",
         {{"client/VO/A.h", "#include \"VO/B.h\"\n"}, {"client/VO/B.h", "#include \"A.h\"\n"}},
         {}},
    };
    for (const Case& c : cases) {
        Tree tree(c.files);
        EXPECT_EQ(tree.problems(), c.problems) << c.what;
    }
}
