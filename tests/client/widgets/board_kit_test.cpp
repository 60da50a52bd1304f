// The board kit: parts bound to a skin and its owner, client texts with
// their placeholders, and the masked yes / no question.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "TraceCapture.h"
#include "rt/display/Shape.h"
#include "rt/display/Sprite.h"
#include "rt/mvc/Facade.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "view/comm/BoardKit.h"

namespace {

class BoardKitTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::resetClient();
        // The skin: a button, a title field and a row holding a label.
        skin = rt::make<rt::Sprite>();
        okBtn = rt::make<rt::Sprite>();
        okBtn->setName("okBtn");
        title = rt::make<rt::TextField>();
        title->setName("title");
        row = rt::make<rt::Sprite>();
        row->setName("row");
        label = rt::make<rt::TextField>();
        label->setName("label");
        row->addChild(label);
        for (const auto& part : std::vector<std::shared_ptr<rt::DisplayObject>>{okBtn, title, row})
            skin->addChild(part);
    }
    void TearDown() override { testsupport::resetClient(); }

    std::shared_ptr<rt::Sprite> skin, okBtn, row;
    std::shared_ptr<rt::TextField> title, label;
    testsupport::TraceCapture trace;
};

TEST_F(BoardKitTest, PartsAreFoundByNameAndTypeWithoutALine) {
    const boardkit::Parts parts(skin, "KitBoard");
    EXPECT_EQ(parts.child("okBtn"), okBtn);
    EXPECT_EQ(parts.text("title"), title);
    EXPECT_EQ(parts.as<rt::Sprite>("row"), row);
    EXPECT_EQ(parts.in("row").text("label"), label);
    parts.setHtml("title", "<b>go</b>");
    EXPECT_EQ(title->text(), "go");
    EXPECT_TRUE(trace.lines().empty()) << trace.text();
}

// A part that is not there, or not of the type asked, is null with one line
// naming the owner and the part; what would have used it does nothing.
TEST_F(BoardKitTest, AMissingPartGivesOneLineAndNoEffect) {
    const boardkit::Parts parts(skin.get(), "KitBoard");
    struct Case {
        const char* what;
        std::function<bool()> nothing;  // the lookup came back empty
        const char* part;
    };
    const std::vector<Case> cases = {
        {"no such child", [&] { return parts.child("cancelBtn") == nullptr; }, "cancelBtn"},
        {"not a text field", [&] { return parts.text("okBtn") == nullptr; }, "okBtn"},
        {"not of the type", [&] { return parts.as<rt::TextField>("row") == nullptr; }, "row"},
        {"nested, missing", [&] { return parts.in("row").child("icon") == nullptr; }, "icon"},
        {"html into nothing",
         [&] {
             parts.setHtml("descText", "<b>x</b>");
             return true;
         },
         "descText"},
    };
    for (const auto& c : cases) {
        trace.clear();
        EXPECT_TRUE(c.nothing()) << c.what;
        ASSERT_EQ(trace.lines().size(), 1u) << c.what << "\n" << trace.text();
        EXPECT_NE(trace.lines()[0].find("KitBoard"), std::string::npos) << trace.text();
        EXPECT_NE(trace.lines()[0].find(c.part), std::string::npos) << trace.text();
    }
    EXPECT_EQ(title->text(), "");
    EXPECT_EQ(label->text(), "");

    // The parts of a skin that is not there are null, and say nothing more.
    trace.clear();
    const boardkit::Parts none(nullptr, "KitBoard");
    EXPECT_EQ(none.child("okBtn"), nullptr);
    EXPECT_EQ(none.in("row").text("label"), nullptr);
    EXPECT_TRUE(trace.lines().empty()) << trace.text();
}

// A label or a mark over a button lets the taps through: the kit turns the
// part's own taps off and hands the same part back; what takes no taps, or
// nothing, passes unchanged.
TEST_F(BoardKitTest, MouseOffLetsTapsThroughAndKeepsThePart) {
    const boardkit::Parts parts(skin, "KitBoard");
    ASSERT_TRUE(title->mouseEnabled());
    ASSERT_TRUE(row->mouseEnabled());
    EXPECT_EQ(boardkit::mouseOff(parts.text("title")), title);
    EXPECT_EQ(boardkit::mouseOff(parts.child("row")), row);
    EXPECT_FALSE(title->mouseEnabled());
    EXPECT_FALSE(row->mouseEnabled());
    EXPECT_TRUE(okBtn->mouseEnabled()) << "only the parts named";
    EXPECT_TRUE(label->mouseEnabled()) << "a part's children keep theirs";
    auto shape = rt::make<rt::Shape>();
    EXPECT_EQ(boardkit::mouseOff(std::shared_ptr<rt::DisplayObject>(shape)), shape);
    EXPECT_EQ(boardkit::mouseOff(std::shared_ptr<rt::TextField>()), nullptr);
    EXPECT_TRUE(trace.lines().empty()) << trace.text();
}

TEST_F(BoardKitTest, PlaceholdersAreFilledInOneCall) {
    struct Case {
        const char* text;
        std::vector<std::string> values;
        const char* filled;
    };
    const std::vector<Case> cases = {
        {"gate {0} opens", {"5"}, "gate 5 opens"},
        {"{1} before {0}", {"a", "b"}, "b before a"},
        {"honour {0}, total +{0}", {"7"}, "honour 7, total +7"},  // every occurrence
        {"{0} and {2}", {"a"}, "a and {2}"},                      // no value: stays
        {"{x} {0}", {"a"}, "{x} a"},                              // no number: stays
        {"{{0}}", {"a"}, "{a}"},
        {"open {0", {"a"}, "open {0"},
        {"", {"a"}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(boardkit::fill(c.text, c.values), c.filled) << c.text;

    // A client text by id: numbers are written in decimal.
    const std::string honour = ClientText::get(8999);
    ASSERT_NE(honour.find("{0}"), std::string::npos) << "text 8999 holds the honour twice";
    EXPECT_EQ(boardkit::text(8999, 12), boardkit::fill(honour, std::vector<std::string>{"12"}));
    EXPECT_EQ(boardkit::text(8999, 12).find("{0}"), std::string::npos);
    EXPECT_EQ(boardkit::text(23000, std::string("Gate 3")).find("Gate 3") != std::string::npos, true);
}

TEST_F(BoardKitTest, TheYesNoQuestionIsMaskedAndRunsItsYes) {
    struct Alerts : rt::Mediator {
        Alerts() : rt::Mediator("Alerts") {}
        std::vector<std::string> listNotificationInterests() const override { return {EventConst::SHOW_ALERT.name}; }
        void handleNotification(const rt::Notification& note) override {
            if (const auto* body = note.body(EventConst::SHOW_ALERT)) asked.push_back(*body);
        }
        std::vector<AlertOptions> asked;
    };
    auto alerts = std::make_shared<Alerts>();
    rt::Facade::getInstance().registerMediator(alerts);
    int yes = 0;
    boardkit::askYesNo(uint32_t(23000), [&] { ++yes; });
    boardkit::askYesNo(std::string("<b>leave?</b>"), [&] { yes += 10; });
    ASSERT_EQ(alerts->asked.size(), 2u);
    for (const auto& a : alerts->asked) {
        EXPECT_TRUE(a.isMask);
        EXPECT_TRUE(a.hasNoBtn);
        EXPECT_FALSE(a.noFun);
    }
    EXPECT_EQ(alerts->asked[0].id, 23000u);
    EXPECT_EQ(alerts->asked[1].id, 0u);
    EXPECT_EQ(alerts->asked[1].desc, "<b>leave?</b>");
    EXPECT_EQ(yes, 0) << "nothing runs before the answer";
    alerts->asked[0].yesFun();
    alerts->asked[1].yesFun();
    EXPECT_EQ(yes, 11);
}

}  // namespace
