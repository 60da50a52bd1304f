// The market-value notes (op 417) and the upgrade boards' logos: hidden
// without notes, shown with the kind's notes as a tap tooltip, spinning on
// the runtime clock while the pointer is over them.
#include "GameMvc/Command/MarketValue/Net/MarketValueCmd.h"
#include "MallFixture.h"
#include "RuntimeRun.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "view/MarketValue/MarketValueTool.h"
#include "view/ToolTip/TipText.h"
#include "view/ToolTip/ToolTip.h"

namespace {

// One note in wire order. The first three numbers print as year, month and day, and only the year
// needs 32 bits. Each value pairs a type with its points.
struct Note {
    int8_t kind;
    int32_t first;
    int8_t second, third;
    std::string name;
    std::vector<std::pair<int32_t, int32_t>> values;
};

// Without its name and values a note takes 13 bytes: 7 for the kind and date, 2 for the text
// length and 4 for the value count. Each value adds 8.
PacketBytes notes(const std::vector<Note>& list) {
    PacketBytes b;
    b.i32(int32_t(list.size()));
    for (const Note& n : list) {
        b.i8(n.kind).i32(n.first).i8(n.second).i8(n.third).text(n.name).i32(int32_t(n.values.size()));
        for (const auto& [type, points] : n.values) b.i32(type).i32(points);
    }
    return b;
}

class MarketValueTest : public malltest::MallFixture {
protected:
    void SetUp() override {
        MallFixture::SetUp();
        // Notes and logos are held statically by the tool, so they would otherwise carry over from
        // one test to the next; they are cleared again on the way out.
        MarketValueTool::reset();
        rt::Facade::getInstance().registerCommand<MarketValueCmd>(PacketConst::MARKET_VALUE_R);
        stage = rt::make<rt::Stage>(800, 480);
        // The tap test needs the tooltip attached to the stage that the logos are added to.
        ToolTip::init(*stage);
    }
    void TearDown() override {
        MarketValueTool::reset();
        MallFixture::TearDown();
    }
    // A logo at (100, 60) whose picture is 40 x 20.
    std::shared_ptr<rt::Sprite> logo() {
        // The picture is a child of the logo, so it can be shifted inside its parent while the
        // parent moves the other way.
        auto box = rt::make<rt::Sprite>();
        auto picture = rt::make<rt::Sprite>();
        picture->graphics().beginFill(0xffcc00);
        picture->graphics().drawRect(0, 0, 40, 20);
        box->addChild(picture);
        box->setPosition(100, 60);
        stage->addChild(box);
        return box;
    }

    std::shared_ptr<rt::Stage> stage;
};

}  // namespace

TEST_F(MarketValueTest, NoteLinesByteForByte) {
    const PacketBytes body =
        notes({{5, 2026, 12, 29, "军用摩托", {{2, 30}, {1, 5}}}, {5, 7, 8, 9, "<b>", {}}, {3, 1, 1, 1, "x", {{9, 1}}}});
    // In UTF-8 the four Chinese characters take 12 bytes, so the notes are 41, 16 and 22 bytes,
    // and 83 with the count.
    EXPECT_EQ(body.size(), 4u + (13 + 12 + 16) + (13 + 3) + (13 + 1 + 8));
    socket->feed(body.frame(PacketConst::MARKET_VALUE));
    // Values keep their order on the wire, type 2 before type 1. The name is escaped because the
    // line is markup: an unescaped <b> would be taken as a tag. A note without values still ends
    // with its line break.
    EXPECT_EQ(MarketValueTool::marketStr(MarketValueTool::MARKET_VALUE_MOUNT),
              "2026年12月29日市场价值:<font color='#ff9900'>【军用摩托】</font> 防御<font color='#00ff00'>+30</font> "
              "攻击<font color='#00ff00'>+5</font> <br>"
              "7年8月9日市场价值:<font color='#ff9900'>【&lt;b&gt;】</font> <br>");
    EXPECT_EQ(MarketValueTool::marketStr(MarketValueTool::MARKET_VALUE_ERGY_TRANSFORM),
              "1年1月1日市场价值:<font color='#ff9900'>【x】</font> <font color='#00ff00'>+1</font> <br>")
        << "a value type beyond the names has no name";
    // The same note again is shown twice; a short body adds nothing.
    socket->feed(notes({{3, 1, 1, 1, "x", {{9, 1}}}}).frame(PacketConst::MARKET_VALUE));
    const std::string twice = MarketValueTool::marketStr(MarketValueTool::MARKET_VALUE_ERGY_TRANSFORM);
    // Two notes announced, the second cut short: neither is added.
    PacketBytes shortBody = notes({{3, 1, 1, 1, "y", {}}, {3, 1, 1, 1, "z", {}}});
    // Drops the old four-byte count, writes 2 again and cuts five bytes off the end. The second
    // note keeps 9 of its 14 bytes, so it stops just after the length of its name. The first note
    // is complete, yet it must not be added either.
    shortBody =
        PacketBytes().i32(2).append(std::vector<uint8_t>(shortBody.bytes().begin() + 4, shortBody.bytes().end() - 5));
    socket->feed(shortBody.frame(PacketConst::MARKET_VALUE));
    EXPECT_EQ(MarketValueTool::marketStr(MarketValueTool::MARKET_VALUE_ERGY_TRANSFORM), twice);
    EXPECT_EQ(twice,
              MarketValueTool::noteLine(1, 1, 1, "x", {{9, 1}}) + MarketValueTool::noteLine(1, 1, 1, "x", {{9, 1}}));
}

TEST_F(MarketValueTest, LogoHiddenUntilItsKindHasNotesThenTapShowsThem) {
    auto mount = logo();
    auto zippo = logo();
    MarketValueTool::initMarketLogo(MarketValueTool::MARKET_VALUE_MOUNT, mount);
    MarketValueTool::initMarketLogo(MarketValueTool::MARKET_VALUE_ZIPPO, zippo);
    EXPECT_FALSE(mount->visible());
    // Centred picture, and the logo moved so the picture stays where it was.
    auto picture = mount->getChildAt(0);
    // The 40 x 20 picture moves by minus half its size and the logo by plus half, from (100, 60)
    // to (120, 70). The picture stays put on screen, and the logo's origin is now its centre, so a
    // rotation turns it in place.
    EXPECT_DOUBLE_EQ(picture->x(), -20);
    EXPECT_DOUBLE_EQ(picture->y(), -10);
    EXPECT_DOUBLE_EQ(mount->x(), 120);
    EXPECT_DOUBLE_EQ(mount->y(), 70);

    socket->feed(notes({{5, 1, 2, 3, "甲", {}}}).frame(PacketConst::MARKET_VALUE));
    EXPECT_TRUE(mount->visible());
    EXPECT_FALSE(zippo->visible()) << "other kinds' notes leave it hidden";
    socket->feed(notes({{5, 4, 5, 6, "乙", {}}}).frame(PacketConst::MARKET_VALUE));
    const std::string both = MarketValueTool::marketStr(MarketValueTool::MARKET_VALUE_MOUNT);
    EXPECT_LT(both.find("甲"), both.find("乙")) << "in arrival order";
    // The second note arrived after the logo was registered, so the tooltip text has to be renewed
    // with each reply, not just set once.
    EXPECT_EQ(TipText::get(*mount), both);

    // The point is the logo's new origin, the middle of the picture.
    rt::MouseEvent tap(rt::MouseEvent::CLICK, true, 120, 70);
    mount->dispatchEvent(tap);
    ASSERT_TRUE(ToolTip::instance());
    EXPECT_EQ(ToolTip::instance()->state(), ToolTip::State::ShownTap);
    EXPECT_EQ(ToolTip::instance()->area(), mount.get());

    // Notes that came before the board: its logo shows at once.
    auto transform = logo();
    // No notes of this kind ever arrive here, so it stays hidden, even though another kind already
    // has some.
    MarketValueTool::initMarketLogo(MarketValueTool::MARKET_VALUE_MOUNT_TRANSFORM, transform);
    EXPECT_FALSE(transform->visible());
    socket->feed(notes({{1, 1, 1, 1, "丙", {}}}).frame(PacketConst::MARKET_VALUE));
    auto general = logo();
    MarketValueTool::initMarketLogo(MarketValueTool::MARKET_VALUE_GRENAL, general);
    EXPECT_TRUE(general->visible());
    // Registering the same logo again does not move it a second time.
    MarketValueTool::initMarketLogo(MarketValueTool::MARKET_VALUE_GRENAL, general);
    // Registration moved it from 100 to 120; a second shift by half the width would put it at 140.
    EXPECT_DOUBLE_EQ(general->x(), 120);
}

TEST_F(MarketValueTest, SpinsWhileThePointerIsOverOnTheRuntimeClock) {
    auto mount = logo();
    MarketValueTool::initMarketLogo(MarketValueTool::MARKET_VALUE_MOUNT, mount);
    rt::MouseEvent over(rt::MouseEvent::ROLL_OVER, false);
    // The pointer enters while the logo has no notes and is hidden, so the 200 ms that follow must
    // not turn it.
    mount->dispatchEvent(over);
    testsupport::runFor(200);
    EXPECT_DOUBLE_EQ(mount->rotation(), 0) << "a hidden logo does not spin";

    MarketValueTool::addMarketStr(MarketValueTool::MARKET_VALUE_MOUNT, "说明<br>");
    // Sent again because the earlier roll-over came while the logo was hidden and started nothing.
    mount->dispatchEvent(over);
    testsupport::runFor(160);  // three ticks of 50 ms
    // Each 50 ms tick turns it by 10 degrees, so three full ticks in 160 ms give 30; the remaining
    // 10 ms add nothing.
    EXPECT_NEAR(mount->rotation(), 30, 1e-9);
    rt::MouseEvent out(rt::MouseEvent::ROLL_OUT, false);
    mount->dispatchEvent(out);
    // Long enough for four more ticks, which would give 70 if the roll-out had not stopped them.
    testsupport::runFor(200);
    EXPECT_NEAR(mount->rotation(), 30, 1e-9) << "it keeps its angle";
    mount->dispatchEvent(over);
    testsupport::runFor(60);
    // Spinning resumes from the kept angle: 60 ms holds one tick, so 30 becomes 40.
    EXPECT_NEAR(mount->rotation(), 40, 1e-9);
}
