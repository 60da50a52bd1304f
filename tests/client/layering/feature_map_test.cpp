// The feature map (docs/features.md) holds against the registry manifest and
// the source tree; the checker itself is shown on small trees.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "FeatureMap.h"
#include "SourceTree.h"

// Holds featuremap::check to an exact list of problem lines: an empty one for the real source
// tree, and a given one for each small tree. The small trees share a table header, a registry and
// a few files, and each case adds its own table rows and files before the check runs.
TEST(FeatureMap, TheMapHoldsAgainstTheRegistryAndTheTree) {
    EXPECT_EQ(featuremap::check(GAME_SOURCE_DIR), std::vector<std::string>{});
}

TEST(FeatureMap, EachRuleOnASmallTree) {
    // Ends with the separator row and a newline, so the rows of a case continue the table
    // directly.
    const std::string header =
        "# Features\n\n| subsystem | key | commands | mediators | proxies | views | VO | xmlUtils | tool | tests |\n"
        "| --- | --- | --- | --- | --- | --- | --- | --- | --- | --- |\n";
    // Tab-separated, with the key in the last column. The row for `bag` has no matching file in
    // the base tree, so that key needs no row in the map until a case writes BackpackProxy.cpp.
    const std::string registry =
        "# kind\torder\tname\tclass\tfolder\tsubsystem\tfeature\n"
        "mediator\t1\tChatMediator\tChatMediator\tGameMvc/Mediator/Chat\t17\tchat\n"
        "proxy\t2\tBackpackProxy\tBackpackProxy\tGameMvc/Proxy/Item\t10\tbag\n";
    // The tests column covers both test roots: `chat` lies below tests/client and `io` below
    // tests/runtime.
    const std::string chatRow =
        "| 17 Chat | `chat` | — | `Chat` (`ChatMediator`) | — | — | — | — | — | `chat`, `io` |\n";
    struct Case {
        const char* what;
        std::string rows;
        std::map<std::string, std::string> moreFiles;
        std::vector<std::string> problems;
    };
    // Problems are compared with their order. The unknown key `chatt` gives two lines, first the
    // row nobody knows and then the built key `chat`, which is left without a row.
    const Case cases[] = {
        {"a row for the built key; a key with no built class needs none, runtime test folders count", chatRow, {}, {}},
        {"a built key without a row",
         "",
         {},
         {"the registry key `chat` has built classes (GameMvc/Mediator/Chat/ChatMediator) and no row"}},
        {"a key becomes built",
         chatRow,
         {{"client/GameMvc/Proxy/Item/BackpackProxy.cpp", ""}},
         {"the registry key `bag` has built classes (GameMvc/Proxy/Item/BackpackProxy) and no row"}},
        {"a layer folder that does not exist",
         "| 17 Chat | `chat` | — | `Chat` (`ChatMediator`), `Chat/friends` | — | — | — | — | — | `chat` |\n",
         {},
         {"the row of `chat` names the mediators folder `Chat/friends`: client/GameMvc/Mediator/Chat/friends does not "
          "exist"}},
        {"a test folder that does not exist",
         "| 17 Chat | `chat` | — | `Chat` | — | — | — | — | — | `chat`, `mail` (the inbox) |\n",
         {},
         {"the row of `chat` names the tests folder `mail`: tests/client/mail does not exist"}},
        {"class names and notes in parentheses are no folders; \".\" is the layer's own folder",
         "| 17 Chat | `chat` | — | `.` (`MainMediator`), `Chat` (`ChatMediator`; stand-in `ChatMenuMediator`) | — | — "
         "| — | — | — | `chat` (`history`: the last lines) |\n",
         {},
         {}},
        {"a row whose key the registry does not know",
         "| 17 Chat | `chatt` | — | `Chat` | — | — | — | — | — | — |\n",
         {},
         {"the row of `chatt` has a key that no registry row has",
          "the registry key `chat` has built classes (GameMvc/Mediator/Chat/ChatMediator) and no row"}},
        {"a row without a key is checked by its folders",
         chatRow + "| 5 Widget kit | — | — | — | — | `comm`, `Tab` | — | — | — | — |\n",
         {{"client/view/comm/Button.h", ""}},
         {"the row \"5 Widget kit\" names the views folder `Tab`: client/view/Tab does not exist"}},
    };
    for (const Case& c : cases) {
        // The files are empty because their paths alone matter here. ChatMediator.h makes `chat` a
        // built key, and a folder exists just because a file was written into it.
        SourceTree tree({{"docs/features.md", header + c.rows},
                         {"client/GameMvc/Registry.tsv", registry},
                         {"client/GameMvc/Mediator/Chat/ChatMediator.h", ""},
                         {"tests/client/chat/chat_test.cpp", ""},
                         {"tests/runtime/io/zip_test.cpp", ""}});
        // Must come before the check, which reads the tree from disk. Button.h, for one, creates
        // client/view/comm, so that of `comm` and `Tab` only `Tab` is reported.
        for (const auto& [path, text] : c.moreFiles) tree.write(path, text);
        EXPECT_EQ(featuremap::check(tree.root()), c.problems) << c.what;
    }
}
