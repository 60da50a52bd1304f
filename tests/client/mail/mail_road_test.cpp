// The mailbox end to end, driven by the input script
// tools/testserver/scenarios/mail.input against mail.json: the prompt row's
// mail icon and the mail button's badge after the entry's mail list; the
// icon opens the board on all mail with C, B, A; opening A asks for its
// body with A's id and shows three attachment cells; take asks for them and
// the server's answer fills the bag and the values; B shows "hi" in bold
// under its title as typed; reply opens the write tab with B's sender; the
// title and text go out with op 352; ticking C and deleting sends op 338
// with 01 00 and C's id. Pictures: build/play-mail-*.png.
#include <map>

#include "GameMvc/Mediator/email/PromptListMediator.h"
#include "GameMvc/Mediator/email/ReadEmailMediator.h"
#include "GameMvc/Mediator/email/SendEmailMediator.h"
#include "GameMvc/Mediator/main/RightBottomMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/Item/BackpackProxy.h"
#include "GameMvc/Proxy/email/EmailProxy.h"
#include "RoadFixture.h"
#include "VO/PlayerValues.h"
#include "rt/text/TextField.h"
#include "view/Item/ItemView.h"
#include "view/email/AppendComponent.h"
#include "view/email/EmailInfoCell.h"

using namespace boottest;

namespace {

struct Seen {
    bool promptIcon = false, badge = false, board = false, bold = false, takeShown = false;
    int tab = -1, cells = 0;
    std::vector<std::string> titles;
    std::string paneTitle, paneContent, recipient;
    int32_t gold = 0, ticket = 0, medkits = 0;
};

std::string fileOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

class MailRoad : public RoadFixture {};

TEST_F(MailRoad, TheMailboxReadsTakesRepliesAndDeletes) {
    startRoad("mail.json");
    std::map<std::string, Seen> seen;
    runScript(
        scenarioScript("mail.input"),
        [&](const std::string& file) {
            Seen s;
            if (auto row = rt::find<PromptListMediator>()) s.promptIcon = row->email() && row->email()->visible();
            if (auto bar = rt::find<RightBottomMediator>(); bar && bar->emailBtn)
                if (auto* b = dynamic_cast<rt::DisplayObjectContainer*>(bar->emailBtn.get()))
                    if (auto badge = b->getChildByName("iconbitmap")) s.badge = badge->visible();
            auto board = rt::find<ReadEmailMediator>();
            s.board = board && board->isStage();
            if (s.board) {
                s.tab = board->tab();
                for (const auto& r : board->rows()) s.titles.push_back(r->field("nameText")->text());
                s.paneTitle = board->field("nameText")->text();
                s.paneContent = board->field("contentText")->text();
                s.bold = board->field("contentText")->getTextFormat(0, 1).bold.value_or(false);
                s.takeShown = board->part("pickButton")->visible();
                if (board->appendRow()->skin()->visible())
                    for (const auto& cell : board->appendRow()->cells()) s.cells += cell->itemVo() ? 1 : 0;
            }
            if (auto form = rt::find<SendEmailMediator>(); form && form->recipientField())
                s.recipient = form->recipientField()->text();
            if (auto generals = rt::find<GeneralInfosProxy>()) {
                s.gold = valuesOf(*generals->selfGeneral()).gold;
                s.ticket = valuesOf(*generals->selfGeneral()).ticket;
            }
            if (auto bag = rt::find<BackpackProxy>())
                for (const auto& item : bag->items())
                    if (item && item->id == 110000001) s.medkits += item->currentStack;
            seen[fileOf(file)] = s;
            platform.renderNow();
            return platform.screen().save(file);
        },
        300);
    EXPECT_TRUE(platform.exitRequested()) << "the script ran to its end";

    const Seen& prompt = seen["play-mail-prompt.png"];
    EXPECT_TRUE(prompt.promptIcon);
    EXPECT_TRUE(prompt.badge) << "the emailBtn badge";
    const Seen& opened = seen["play-mail-board.png"];
    EXPECT_TRUE(opened.board);
    EXPECT_EQ(opened.tab, 0);
    EXPECT_EQ(opened.titles, (std::vector<std::string>{"战报", "<i>t", "补给到达", ""}));
    const Seen& attachments = seen["play-mail-attachments.png"];
    EXPECT_EQ(attachments.cells, 3);
    EXPECT_TRUE(attachments.takeShown);
    const Seen& taken = seen["play-mail-taken.png"];
    EXPECT_EQ(taken.cells, 0);
    EXPECT_FALSE(taken.takeShown);
    EXPECT_EQ(taken.gold, attachments.gold + 100);
    EXPECT_EQ(taken.ticket, attachments.ticket + 5);
    EXPECT_EQ(taken.medkits, attachments.medkits + 2);
    const Seen& read = seen["play-mail-read.png"];
    EXPECT_EQ(read.paneContent, "hi");
    EXPECT_TRUE(read.bold);
    EXPECT_EQ(read.paneTitle.substr(0, 4), "<i>t") << "the title as typed";
    const Seen& write = seen["play-mail-write.png"];
    EXPECT_EQ(write.tab, ReadEmailMediator::WRITE_TAB);
    EXPECT_EQ(write.recipient, "Tom");
    EXPECT_FALSE(seen["play-mail-prompt.png"].board);
    const Seen& deleted = seen["play-mail-deleted.png"];
    EXPECT_EQ(deleted.tab, 0);
    EXPECT_EQ(deleted.titles, (std::vector<std::string>{"Re: 你好", "<i>t", "补给到达", ""}));

    EXPECT_EQ(received(337), (std::vector<std::string>{"65000000", "66000000"}));
    EXPECT_EQ(received(344), std::vector<std::string>{"65000000"});
    const std::string tom = "0300546f6d", hello = "0600e4bda0e5a5bd";
    ASSERT_EQ(received(352).size(), 1u);
    EXPECT_EQ(received(352)[0].substr(0, tom.size() + hello.size()), tom + hello) << "recipient, then title";
    EXPECT_EQ(received(338), std::vector<std::string>{"010067000000"});
    EXPECT_TRUE(game.errors().empty());
}

}  // namespace
