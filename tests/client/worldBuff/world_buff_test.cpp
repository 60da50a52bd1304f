// The world buff strip: the four buff packets byte by byte (unknown ids,
// same-id changes, replacement in place, one icon per buff), the
// effect texts, the icon positions out of and in a fight, the countdown on
// the test clock, the tooltip's text and its release; and the countdown
// tip's hidden singleton.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameMvc/Mediator/worldbuff/WorldBuffMediator.h"
#include "HeapInUse.h"
#include "NetTestUtil.h"
#include "WireFixture.h"
#include "rt/text/TextField.h"
#include "tool/StringTool.h"
#include "tool/TimeTool.h"
#include "view/ToolTip/TimeTip.h"
#include "view/ToolTip/ToolTip.h"
#include "view/worldbuff/WorldBuffComponent.h"
#include "xmlUtils/BuffInfoXmlUtild.h"
#include "xmlUtils/InfoXmlUtild.h"

namespace hud {
namespace {

using nettest::Bytes;

constexpr uint16_t INIT = 418, ADD = 419, REMOVE = 420, UPDATE = 421;

void i32(Bytes& b, int32_t v) { nettest::appendLe(b, uint32_t(v), 4); }

struct Entry {
    int32_t id, seconds, value;
};

Bytes initBody(const std::vector<Entry>& entries) {
    Bytes b{uint8_t(entries.size())};
    for (const Entry& e : entries) i32(b, e.id), i32(b, e.seconds), i32(b, e.value);
    return b;
}
Bytes addBody(Entry e, bool announce) {
    Bytes b;
    i32(b, e.id), i32(b, e.seconds), i32(b, e.value);
    b.push_back(announce ? 1 : 0);
    return b;
}
Bytes updateBody(int32_t oldId, Entry e, bool announce) {
    Bytes b;
    i32(b, oldId);
    i32(b, e.id), i32(b, e.seconds), i32(b, e.value);
    b.push_back(announce ? 1 : 0);
    return b;
}
Bytes removeBody(int32_t id) {
    Bytes b;
    i32(b, id);
    return b;
}

class WorldBuffs : public WireTest {
protected:
    void SetUp() override {
        WireTest::SetUp();
        showHud();
        strip = rt::find<WorldBuffMediator>();
        ASSERT_TRUE(strip && strip->hasView()) << "the HUD hands the strip its container";
    }
    std::vector<uint32_t> ids() const {
        std::vector<uint32_t> out;
        for (const auto& icon : strip->buffList()) out.push_back(icon->data()->id);
        return out;
    }
    std::vector<std::string> messages() const { return screens->bodies(EventConst::SYSTEM_MESSAGE_ADD); }
    std::shared_ptr<WorldBuffMediator> strip;
};

TEST_F(WorldBuffs, PacketsBuildReplaceAndRemoveIcons) {
    reply(INIT, initBody({{1, 0, 500}, {99, 10, 1}, {2, 3600, 100}, {3, 1800, 250}}));
    EXPECT_EQ(ids(), (std::vector<uint32_t>{1, 2, 3})) << "an unknown id is skipped";
    EXPECT_EQ(strip->buffList()[2]->data()->remainTime, 1800);
    EXPECT_EQ(strip->buffList()[2]->data()->value, 250);

    // One icon per buff: an add of a shown buff goes to its icon.
    const auto second = strip->buffList()[1];
    reply(ADD, addBody({2, 60, 50}, false));
    reply(ADD, addBody({99, 60, 50}, true));
    EXPECT_EQ(ids(), (std::vector<uint32_t>{1, 2, 3})) << "an unknown add shows nothing";
    EXPECT_EQ(strip->buffList()[1], second);
    EXPECT_EQ(second->data()->remainTime, 60);
    EXPECT_EQ(second->timeLeft(), 60);
    EXPECT_TRUE(messages().empty());

    reply(REMOVE, removeBody(2));
    EXPECT_EQ(ids(), (std::vector<uint32_t>{1, 3}));

    // Another id takes the old icon's place; an old id no icon has appends;
    // a change to a shown id goes to that id's icon.
    reply(UPDATE, updateBody(1, {2, 20, 7}, false));
    EXPECT_EQ(ids(), (std::vector<uint32_t>{2, 3}));
    reply(UPDATE, updateBody(42, {1, 20, 7}, false));
    EXPECT_EQ(ids(), (std::vector<uint32_t>{2, 3, 1}));
    reply(UPDATE, updateBody(2, {3, 40, 9}, false));
    EXPECT_EQ(ids(), (std::vector<uint32_t>{3, 1}));
    EXPECT_EQ(strip->buffList()[0]->data()->value, 9);
    reply(UPDATE, updateBody(3, {99, 20, 7}, true));
    EXPECT_EQ(ids(), (std::vector<uint32_t>{1})) << "a change to an unknown id only removes";
    EXPECT_TRUE(messages().empty());

    // The same id restarts its icon's countdown and announces the desc.
    auto icon = strip->buffList()[0];
    advance(5500);
    EXPECT_EQ(icon->timeLeft(), 15);
    reply(UPDATE, updateBody(1, {1, 90, 8}, true));
    EXPECT_EQ(strip->buffList()[0], icon) << "the same icon";
    EXPECT_EQ(icon->data()->value, 8);
    EXPECT_EQ(icon->timeLeft(), 90);
    EXPECT_EQ(icon->timeText()->text(), TimeTool::formatTime(90));
    EXPECT_EQ(messages(), std::vector<std::string>{BuffInfoXmlUtild::createBuffById(1)->desc});
    reply(UPDATE, updateBody(2, {2, 90, 8}, true));
    EXPECT_EQ(messages().size(), 1u) << "a same-id change without an icon is ignored, toast included";

    // An add with an announcement toasts the effect text.
    reply(ADD, addBody({3, 60, -250}, true));
    EXPECT_EQ(messages().back(), WorldBuffComponent::effectText(*strip->buffList().back()->data()));

    // An init replaces every icon.
    reply(INIT, initBody({{2, 5, 1}}));
    EXPECT_EQ(ids(), std::vector<uint32_t>{2});
    // A short body changes nothing.
    reply(REMOVE, Bytes{2, 0});
    EXPECT_EQ(ids(), std::vector<uint32_t>{2});
}

TEST_F(WorldBuffs, EffectTexts) {
    const auto names = StringTool::split(InfoXmlUtild::getClientInfo(WorldBuffComponent::TEXT_ATTRIBUTES), ",");
    const std::string up = InfoXmlUtild::getClientInfo(WorldBuffComponent::TEXT_RAISE);
    const std::string down = InfoXmlUtild::getClientInfo(WorldBuffComponent::TEXT_CUT);
    struct Case {
        int32_t attr, valueType, value;
        std::string expected;
    };
    for (const Case& c : {Case{1, 2, 250, names[0] + up + "2.5%"}, Case{1, 2, -250, names[0] + down + "2.5%"},
                          Case{2, 2, 1000, names[1] + up + "10%"}, Case{2, 2, 1234, names[1] + up + "12.34%"},
                          Case{2, 2, 5, names[1] + up + "0.05%"}, Case{3, 1, 0, names[2] + up + "0"},
                          Case{3, 1, -7, names[2] + down + "7"}, Case{0, 1, 3, up + "3"}}) {
        WorldBuffVO buff;
        buff.affectAttri = c.attr;
        buff.valueType = c.valueType;
        buff.value = c.value;
        EXPECT_EQ(WorldBuffComponent::effectText(buff), c.expected) << c.value;
    }
}

TEST_F(WorldBuffs, LayoutOutOfAndInAFight) {
    std::vector<Entry> entries;
    for (int i = 0; i < 12; ++i) entries.push_back({(i == 2 || i == 7 || i == 11) ? 1 : 2, 100, 1});
    reply(INIT, initBody(entries));
    ASSERT_EQ(strip->buffList().size(), 12u);
    for (std::size_t i = 0; i < 12; ++i) {
        const auto& icon = strip->buffList()[i];
        EXPECT_TRUE(icon->visible());
        EXPECT_EQ(icon->x(), 110 + double(i % 5) * 28);
        EXPECT_EQ(icon->y(), 80 + double(i / 5) * 44);
    }
    strip->setInFight(true);
    for (std::size_t i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        const auto& icon = strip->buffList()[i];
        EXPECT_EQ(icon->visible(), i == 2 || i == 7 || i == 11);
        EXPECT_EQ(icon->x(), 110 + double(i % 10) * 28);
        EXPECT_EQ(icon->y(), 88 + double(i / 10) * 44);
    }
    reply(ADD, addBody({3, 10, 1}, false));
    ASSERT_EQ(strip->buffList().size(), 13u);
    EXPECT_TRUE(strip->buffList().back()->visible()) << "an add during a fight follows the fight layout";
    EXPECT_EQ(strip->buffList().back()->x(), 110 + 2 * 28);
    EXPECT_EQ(strip->buffList().back()->y(), 88 + 44);
    reply(ADD, addBody({2, 10, 1}, false));
    EXPECT_EQ(strip->buffList().size(), 13u) << "an add of a shown buff goes to its icon";
    EXPECT_FALSE(strip->buffList()[0]->visible());
    strip->setInFight(false);
    EXPECT_TRUE(strip->buffList()[0]->visible());
}

TEST_F(WorldBuffs, TooltipTextsAndRelease) {
    reply(INIT, initBody({{1, 30, 500}, {2, 3661, 100}, {3, 0, 250}}));
    const auto& icons = strip->buffList();
    const std::string left = InfoXmlUtild::getClientInfo(WorldBuffComponent::TEXT_TIME_LEFT);
    const auto b1 = icons[0]->data();
    EXPECT_EQ(icons[0]->tipText(), b1->name + "<br>" + WorldBuffComponent::effectText(*b1))
        << "a buff for good has no time line";
    EXPECT_EQ(icons[0]->timeText()->text(), TimeTool::formatTime(30)) << "while its time still counts";
    const auto b2 = icons[1]->data();
    EXPECT_EQ(icons[1]->tipText(), b2->name + "<br>" + b2->tipStr + "<br>" + left + TimeTool::getTimeStr1(3661));
    const auto b3 = icons[2]->data();
    EXPECT_EQ(icons[2]->timeText()->text(), "") << "no seconds left: no time text";
    EXPECT_EQ(icons[2]->tipText(),
              b3->name + "<br>" + WorldBuffComponent::effectText(*b3) + "<br>" + left + TimeTool::getTimeStr1(0));

    // Held: the tooltip shows the text and follows the ticks.
    auto* tip = ToolTip::instance();
    ASSERT_TRUE(tip);
    icons[1]->touchOver({200, 200});
    EXPECT_TRUE(tip->visible());
    EXPECT_EQ(tip->label->htmlText(), icons[1]->tipText());
    EXPECT_EQ(tip->x(), 203);
    advance(2100);
    EXPECT_EQ(tip->label->htmlText(), b2->name + "<br>" + b2->tipStr + "<br>" + left + TimeTool::getTimeStr1(3659));
    icons[1]->touchOut();
    EXPECT_FALSE(tip->visible());
    // The countdown ends at 0 and the icon stays.
    advance(31000);
    EXPECT_EQ(icons[0]->timeLeft(), 0);
    EXPECT_EQ(icons[0]->timeText()->text(), TimeTool::formatTime(0));
    // The release of the icon whose tip shows hides it; the release of
    // another icon leaves a tip it does not show (another control's).
    icons[2]->touchOver({10, 10});
    ASSERT_TRUE(tip->visible());
    reply(REMOVE, removeBody(1));
    EXPECT_TRUE(tip->visible()) << "icon 1 did not show the tip";
    EXPECT_EQ(strip->buffList().size(), 2u);
    reply(REMOVE, removeBody(static_cast<int32_t>(b3->id)));
    EXPECT_FALSE(tip->visible());
    EXPECT_EQ(strip->buffList().size(), 1u);
}

// What an icon holds once its picture has come: the picture, the glowed
// time text and the countdown, not the bytes its loader read (a local read
// used to keep a buffer of a whole read slice, a megabyte, per picture).
// The figure is recorded; the bound is far above what an icon needs.
TEST_F(WorldBuffs, AnIconHoldsFarLessThanAMegabyte) {
    constexpr size_t kIcons = 20;
    std::vector<std::shared_ptr<WorldBuffComponent>> icons;
    const size_t before = testsupport::heapInUse();
    for (size_t i = 0; i < kIcons; ++i) {
        icons.push_back(rt::make<WorldBuffComponent>());
        icons.back()->setData(BuffInfoXmlUtild::createBuffById(2));
    }
    const auto loaded = [&] {
        return std::all_of(icons.begin(), icons.end(), [](const auto& icon) { return icon->pictureWidth() > 0; });
    };
    for (int turn = 0; turn < 300 && !loaded(); ++turn) advance(33);
    ASSERT_TRUE(loaded());
    const double perIcon = (double(testsupport::heapInUse()) - double(before)) / kIcons;
    RecordProperty("bytesPerIcon", std::to_string(perIcon));
    std::printf("a world buff icon holds %.0f bytes\n", perIcon);
    EXPECT_LT(perIcon, 128.0 * 1024) << "an icon of a 24x24 picture";
}

TEST_F(WorldBuffs, TheCountdownTipStaysHiddenAndTakesNoInput) {
    auto* tip = TimeTip::instance();
    ASSERT_TRUE(tip);
    EXPECT_FALSE(tip->visible());
    EXPECT_FALSE(tip->mouseEnabled());
    EXPECT_FALSE(tip->mouseChildren());
}

}  // namespace
}  // namespace hud
