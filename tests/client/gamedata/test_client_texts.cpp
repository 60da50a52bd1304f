/*
 * Checks how client, start-up, mobile and server texts are looked up by id, cached and replaced
 * when a table or an entry is missing. The first group of tests uses FixtureRoot, which resets the
 * facade around each test; the later ones set the resource root themselves and so depend on what
 * they set. Texts are cached in the form of their first read, and setting a new root makes them be
 * read again. The keyword tests work on a static list instead and have to restore it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "GameDataFixture.h"
#include "GameLogic/GameConst/GameConst.h"
#include "rt/io/Files.h"
#include "xmlUtils/InfoXmlUtild.h"
#include "xmlUtils/KeywordsXmlUtild.h"

using ClientTexts = FixtureRoot;

TEST_F(ClientTexts, ConvertsBracketsUnlessAskedNot) {
    EXPECT_EQ(InfoXmlUtild::getClientInfo(6), "<font color='#ff0000'>红色</font>");
    EXPECT_EQ(InfoXmlUtild::getClientInfo(1010, false), "天,小时,分,秒,时");
    // Setting the root again, even to the same folder, drops the cached text. Without it the
    // second read of id 6 would return the converted form.
    XmlConvertTool::setResourceRoot(fixtureRoot());
    EXPECT_EQ(InfoXmlUtild::getClientInfo(6, false), "[font color='#ff0000']红色[/font]");
}

TEST_F(ClientTexts, CacheKeepsTheFirstCallsForm) {
    EXPECT_EQ(InfoXmlUtild::getClientInfo(5, false), "[b]粗体[/b]");
    // The cache is keyed by the id and not by the flag, so the raw form from the first call is
    // returned although this call asks for conversion.
    EXPECT_EQ(InfoXmlUtild::getClientInfo(5), "[b]粗体[/b]");
}

TEST_F(ClientTexts, MissingAndEmptyTextsGiveEmptyEveryTime) {
    // The second round repeats the lookups after the first has left its mark on the cache; a
    // remembered miss must read the same as a fresh one.
    for (int call = 0; call < 2; ++call) {
        EXPECT_EQ(InfoXmlUtild::getClientInfo(4), "");
        EXPECT_EQ(InfoXmlUtild::getClientInfo(7), "");
        EXPECT_EQ(InfoXmlUtild::getClientInfo(10), "") << "only item elements count";
    }
}

TEST_F(ClientTexts, IdAttributeIsReadAsANumberAndTheFirstItemWins) {
    EXPECT_EQ(InfoXmlUtild::getClientInfo(8), "前导零");
    EXPECT_EQ(InfoXmlUtild::getClientInfo(9), "第一条");
}

TEST_F(ClientTexts, StartUpAndMobileTextsHaveTheirOwnTables) {
    // Id 5 has a text here and none in the mobile table below, so an id means something only
    // together with its table.
    EXPECT_EQ(InfoXmlUtild::getBeforeClientInfo(5), "<b>连接中</b>");
    EXPECT_EQ(InfoXmlUtild::getBeforeClientInfo(6), "");
    EXPECT_EQ(InfoMobileXmlUtild::getClientInfo(100, false), "[进度]value%");
    EXPECT_EQ(InfoMobileXmlUtild::getClientInfo(5), "");
    EXPECT_NE(InfoXmlUtild::xmlBefore(), nullptr);
}

TEST_F(ClientTexts, UnreadableTablesGiveEmptyTexts) {
    XmlConvertTool::setResourceRoot(fixtureRoot() + "no-such-folder/");
    EXPECT_EQ(InfoXmlUtild::xml(), nullptr);
    EXPECT_EQ(InfoXmlUtild::getClientInfo(5), "");
    EXPECT_EQ(InfoXmlUtild::getBeforeClientInfo(5), "");
    EXPECT_EQ(InfoMobileXmlUtild::getClientInfo(100), "");
    // Server texts differ from the others: an unknown code yields a general error text with the
    // code appended, not an empty string.
    EXPECT_EQ(InfoXmlUtild::getServerInfo(1), "未知的错误!!!错误代码1");
}

TEST_F(ClientTexts, ServerResultTexts) {
    EXPECT_EQ(InfoXmlUtild::getServerInfo(1), "成功");
    EXPECT_EQ(InfoXmlUtild::getServerInfo(7), "新的") << "a later line replaces an earlier one";
    EXPECT_EQ(InfoXmlUtild::getServerInfo(9), "带");
    EXPECT_EQ(InfoXmlUtild::getServerInfo(42), "未知的错误!!!错误代码42") << "empty text";
    EXPECT_EQ(InfoXmlUtild::getServerInfo(8), "未知的错误!!!错误代码8") << "line without TAB";
    EXPECT_EQ(InfoXmlUtild::getServerInfo(2), "未知的错误!!!错误代码2");
}

TEST_F(ClientTexts, XmlAndJsonDocuments) {
    auto json = XmlConvertTool::getContent("config/recharge.css");
    ASSERT_TRUE(json.is_array());
    EXPECT_EQ(json[0]["name"], "首充");
    XmlConvertTool::setResourceRoot(fixtureRoot() + "broken/");
    // A file that does not parse and a file that does not exist give the same discarded value, so
    // callers cannot tell the two apart by it.
    EXPECT_TRUE(XmlConvertTool::getContent("config/recharge.css").is_discarded());
    EXPECT_TRUE(XmlConvertTool::getContent("config/none.css").is_discarded());
    EXPECT_EQ(InfoXmlUtild::xml(), nullptr) << "a document that does not parse";
    EXPECT_EQ(InfoXmlUtild::getClientInfo(5), "");
}

TEST_F(ClientTexts, ErrorListWithBareLineFeedsIsOneLine) {
    XmlConvertTool::setResourceRoot(fixtureRoot() + "lf/");
    // Lines are not split at a bare line feed, so the text of code 1 runs on until the next TAB
    // and swallows the "2" that starts the next row. Code 2 is therefore unknown.
    EXPECT_EQ(InfoXmlUtild::getServerInfo(1), "A\n2");
    EXPECT_EQ(InfoXmlUtild::getServerInfo(2), "未知的错误!!!错误代码2");
}

TEST(ClientTextsShipped, StartUpTextsTheShellUsesArePresent) {
    XmlConvertTool::setResourceRoot(std::string(GAME_SOURCE_DIR) + "/res/");
    // The streamed id names the missing text, and EXPECT lets the loop report the remaining ids
    // too.
    for (uint32_t id : {5u, 6u, 7u, 9u, 10u, 11u, 12u, 13u, 15u}) {
        EXPECT_FALSE(InfoXmlUtild::getBeforeClientInfo(id).empty()) << id;
    }
    for (uint32_t id : {221u, 2703u, 1010u, 2116u, 3525u, 7000u, 7075u}) {
        EXPECT_FALSE(InfoXmlUtild::getClientInfo(id).empty()) << id;
    }
    const std::string progress = InfoMobileXmlUtild::getClientInfo(100, false);
    EXPECT_NE(progress.find("value"), std::string::npos);
}

TEST(ClientTextsShipped, RootMayBeAFileAddressOrEmpty) {
    XmlConvertTool::setResourceRoot("file://" + std::string(GAME_SOURCE_DIR) + "/tests/client/gamedata/fixtures/");
    EXPECT_EQ(InfoXmlUtild::getBeforeClientInfo(12), "确定");
    // The empty root is the application folder.
    rt::Folders::setApplication(std::string(GAME_SOURCE_DIR) + "/res");
    XmlConvertTool::setResourceRoot("");
    EXPECT_EQ(InfoXmlUtild::getBeforeClientInfo(13), "今日不再提示");
    // The root and the application folder are global to the process, so both are put back for the
    // tests that follow.
    XmlConvertTool::setResourceRoot(std::string(GAME_SOURCE_DIR) + "/res/");
    rt::Folders::resetOverrides();
}

TEST(ClientTextsShipped, UnreadableTableIsTriedAgainUnderANewRoot) {
    XmlConvertTool::setResourceRoot("/no/such/folder/");
    EXPECT_EQ(InfoXmlUtild::getBeforeClientInfo(5), "");
    // A failed read must not be remembered as an empty table, because here the root changes
    // without the caches being dropped.
    GameConst::initUrl(std::string(GAME_SOURCE_DIR) + "/res/");  // the root set later, caches kept
    EXPECT_FALSE(InfoXmlUtild::getBeforeClientInfo(5).empty());
}

TEST(Keywords, EmptyListChangesNothing) {
    KeywordsXmlUtild::parseKeyWordsText("任何文本");
    EXPECT_TRUE(KeywordsXmlUtild::keywords.empty());
    EXPECT_EQ(KeywordsXmlUtild::replaceKeywords("abc"), "abc");
}

TEST(Keywords, ReplacesTheFirstOccurrenceOfEachWord) {
    // The list is static, so it is saved and put back at the end; EXPECT does not leave the test
    // early, so the restoring line is reached after a mismatch.
    const auto saved = KeywordsXmlUtild::keywords;
    // An empty word would match at the start of any text and has to be skipped. The other words
    // each replace one occurrence with a single star whatever their length, so the second "坏" and
    // the last "bad" remain.
    KeywordsXmlUtild::keywords = {"坏", "", "bad"};
    EXPECT_EQ(KeywordsXmlUtild::replaceKeywords("坏人bad坏bad"), "*人*坏bad");
    KeywordsXmlUtild::keywords = saved;
}
