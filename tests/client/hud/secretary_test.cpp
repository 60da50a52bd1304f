// The secretary's packets and push records. The overlay itself is not part
// of the client: its two requests are registered, and the growth-reward
// push is read and dropped.
#include <gtest/gtest.h>

#include "GameLogic/GameConst/packet_ops/Hud.h"
#include "GameMvc/Command/Secretary/Net/R_GrowuprewardCanDrawCmd.h"
#include "TraceCapture.h"
#include "VO/secretary/GirlPushMsgVo.h"
#include "WireFixture.h"
#include "tool/TxtDataToArray.h"
#include "xmlUtils/LevelRewardXmlUtild.h"

namespace hud {
namespace {

TEST_F(WireTest, SecretaryRequestsAndTheGrowthRewardReply) {
    requests();
    rt::Facade::getInstance().send(PacketConst::GET_GIRL_PUSH_ITEM_S);
    rt::Facade::getInstance().send(PacketConst::GROWUPREWARD_CAN_DRAW_S);
    EXPECT_EQ(requests(), (std::vector<Sent>{{0x0143, {}}, {0x01D8, {}}}));

    // The pushed reply is read whole and changes nothing; a short one gives a line.
    testsupport::TraceCapture lines;
    reply(0x01D8, Fields().intv(7));
    EXPECT_TRUE(requests().empty());
    reply(0x01D8, Fields().byte(7));
    EXPECT_TRUE(lines.contains("R_GrowuprewardCanDrawCmd")) << lines.text();
}

TEST(SecretaryPush, GrowthRewardBecomesOnePushWhenItsRowExists) {
    EXPECT_FALSE(R_GrowuprewardCanDrawCmd::pushFor(3));  // no file fills the table
    const std::string R = "\xC2\xA4";
    LevelRewardXmlUtild::table = TxtTable::parse("id\tdesc\tlabel" + R + "3\t[b]Level 10[/b] reward\t[u]Take[/u]");
    const auto push = R_GrowuprewardCanDrawCmd::pushFor(3);
    LevelRewardXmlUtild::table.reset();
    ASSERT_TRUE(push);
    EXPECT_EQ(push->msg, "<b>Level 10</b> reward");
    ASSERT_EQ(push->pushInfos.size(), 1u);
    EXPECT_EQ(GirlPushMsgVo::linkText(push->pushInfos[0]), "6");
    EXPECT_EQ(GirlPushMsgVo::label(push->pushInfos[0]), "<u>Take</u>");
}

TEST(SecretaryPush, LinkTextsAndLabelsByKind) {
    using E = GirlPushMsgVo::Entry;
    struct Case {
        E entry;
        std::string link, label;
    };
    const std::vector<Case> cases{
        {E{-1, 8, std::string("Close")}, "-1|8", "Close"},
        {E{1, 17, std::string("Tavern"), 0}, "1|17|0", "Tavern"},
        {E{2, 4, std::string("Mount"), 3}, "2|4|3", "Mount"},
        {E{3, 9, std::string("Help"), -1}, "3|9|-1", "Help"},
        {E{4, std::string("Forum"), std::string("https://forum.example/"), std::string("x")},
         "4|Forum|https://forum.example/|x", "Forum"},
        {E{5, std::string("Claim")}, "5", "Claim"},
        {E{6, std::string("Reward")}, "6", "Reward"},
        {E{2}, "2||", ""},  // too short: empty fields
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GirlPushMsgVo::linkText(c.entry), c.link);
        EXPECT_EQ(GirlPushMsgVo::label(c.entry), c.label);
    }
}

}  // namespace
}  // namespace hud
