// The rename board on the shipped skin: the price request and reply, the
// placeholder, the typing limit, the gold state and its refresh on a money
// change, the order of the confirm checks, and the bytes of the two
// requests (ops 364 and 486).
#include "GameLogic/Event/GeneralBodies.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GeneralsFixture.h"
#include "VO/GeneralVOPtr.h"
#include "VO/PlayerValues.h"
#include "view/comm/RewardView.h"

using namespace generalstest;

// Drives HeroRenameBoardMediator from outside: facade events and packets go in, and the tests read
// back the texts on the skin, the notes in the log and the bytes written to the socket. SetUp
// registers the mediator before its skin is built, so events reach it from then on. A test calls
// open() to hand over a general, then price() to answer the request that this causes, and only
// then confirms. The log and the socket both accumulate, so a test clears them before the step
// whose effect it measures.
class RenameBoard : public GeneralsFixture {
protected:
    void SetUp() override {
        GeneralsFixture::SetUp();
        fightingThree();
        board = std::make_shared<HeroRenameBoardMediator>();
        rt::Facade::getInstance().registerMediator(board);
        board->initUI(rt::createSkin("heroRenameSwf", "HeroRenameBoardSkin"));
        stage->addChild(board->viewComponent());
        board->initAfterShow();
    }
    // Opens the board on the general as the rename button's follow-up does.
    void open(const GeneralVOPtr& general) {
        // Cleared first, so that written() afterwards holds only what opening the board sends.
        socket->clearWritten();
        rt::Facade::getInstance().send(EventConst::HERO_RENAME_SET_GENERAL_DATA, general);
    }
    // Kind 2 is a price in gold and kind 1 one in votes; the two trailing numbers of the reply
    // stay 0.
    void price(int32_t kind, int32_t amount) {
        rt::Facade::getInstance().send(PacketConst::CHANGE_NAME_NEED_INFO_R,
                                       reply(0x016C, PacketBytes().i32(kind).i32(amount).i32(0).i32(0)));
    }
    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        for (const auto& n : log->named("FOLLOW_MOUSE_SYSTEM_MESSAGE_ADD"))
            out.push_back(*n->body(EventConst::SYSTEM_MESSAGE_ADD));
        return out;
    }
    // The board asked to be taken off the stage.
    bool closed() const {
        // Looks through the whole log, so a removal noted earlier still counts until the notes are
        // cleared.
        for (const auto& n : log->named("ADD_OR_REMOVE"))
            if (n->body(EventConst::ADD_OR_REMOVE)->displayType == GameConst::TYPE_REMOVE) return true;
        return false;
    }
    std::string yesLabel() const {
        auto* button = dynamic_cast<rt::DisplayObjectContainer*>(board->yesBtn.get());
        return text(*button, "label");
    }
    std::shared_ptr<HeroRenameBoardMediator> board;
};

TEST_F(RenameBoard, OpeningAsksThePriceAndShowsTheCurrentName) {
    // Read before the send, because the expected bytes must carry the counter as it stood when the
    // request went out.
    const int index = BasePacket::spIndex;
    open(a);
    EXPECT_EQ(socket->written(), request(0x016C, PacketBytes().i32(1002), index)) << "op 364, int id";
    EXPECT_EQ(board->curNameText->text(), InfoXmlUtild::getClientInfo(4370) + "：巴顿");
    EXPECT_EQ(board->newName->text(), board->placeholder());
    EXPECT_EQ(board->newName->maxChars(), 5);

    price(2, 300);
    EXPECT_EQ(board->cType(), 2);
    EXPECT_EQ(board->cCost(), 300);
    ASSERT_TRUE(board->cost()->data());
    EXPECT_EQ(board->cost()->data()->type, RewardVo::TYPE_THREE) << "a gold price shows as gold";
    EXPECT_EQ(board->costText->text(), InfoXmlUtild::getClientInfo(4378));
    // An amount of 0 shows the free text and also takes away the reward entry that the 300 gold
    // had set.
    price(1, 0);
    EXPECT_EQ(board->costText->text(), InfoXmlUtild::getClientInfo(4380)) << "free";
    EXPECT_FALSE(board->cost()->data());
}

TEST_F(RenameBoard, TheFocusClearsThePlaceholderAndTypingStopsAtFiveCharacters) {
    open(a);
    stage->setFocus(board->newName.get());
    EXPECT_EQ(board->newName->text(), "");
    // Six characters are typed and the last is dropped. In UTF-8 each takes three bytes, so a
    // limit counted in bytes would have cut after the first.
    board->newName->typeText("装甲掷弹兵团");
    EXPECT_EQ(board->newName->text(), "装甲掷弹兵") << "five characters, not bytes";
}

TEST_F(RenameBoard, TheGoldStateFollowsTheMoneyWhileTheBoardIsOn) {
    open(a);
    valuesOf(*generals->selfGeneral()).gold = 100;
    price(2, 300);
    EXPECT_EQ(board->cost()->numText()->textColor(), 0xFF0000u);
    EXPECT_EQ(yesLabel(), InfoXmlUtild::getClientInfo(2703));
    // With 100 gold against a price of 300, the yes button offers a recharge instead of sending
    // the rename.
    board->yesHandle();
    EXPECT_EQ(log->named("RECHARGE_EVENT").size(), 1u);
    EXPECT_FALSE(closed()) << "the board stays";

    // Exactly the price is enough: 300 against 300 turns the number white. The field is written
    // directly, so the board learns of it through the MONEY_CHANGE sent next.
    valuesOf(*generals->selfGeneral()).gold = 300;
    rt::Facade::getInstance().send(EventConst::MONEY_CHANGE, generals->selfGeneral());
    EXPECT_EQ(board->cost()->numText()->textColor(), 0xFFFFFFu);
    EXPECT_EQ(yesLabel(), InfoXmlUtild::getClientInfo(4372));
}

// The rows fix the order gold, room, text. The first has a room that would be refused, yet only
// the recharge goes out; the resource fight room has an empty name, yet gives 4376 and not 4374.
// Room type 6 has no message of its own and falls through to the text check. Gold is weighed only
// for kind 2: with 0 gold, a price of 300 in votes is still sent.
TEST_F(RenameBoard, ConfirmChecksInOrder) {
    struct Case {
        const char* what;
        int32_t gold, kind, cost, roomType;
        // An empty string differs from null: it overwrites the placeholder. Both end in message
        // 4374 when no earlier check stops the rename.
        const char* typed;  // null: the placeholder stays
        std::vector<uint32_t> messages;
        bool recharge, sent, stays;
    } const cases[] = {
        {"short of gold before the room", 10, 2, 300, 1, "新名", {}, true, false, true},
        {"a cross-server room", 800, 2, 300, 1, "新名", {4375}, false, false, false},
        {"a resource fight room", 800, 2, 300, 2, "", {4376}, false, false, false},
        {"a melee room", 800, 1, 300, 9, nullptr, {4377}, false, false, false},
        {"another room", 800, 2, 300, 6, nullptr, {4374}, false, false, true},
        {"nothing typed", 800, 2, 300, 0, "", {4374}, false, false, true},
        {"the current name", 800, 2, 300, 0, "巴顿", {4382}, false, false, true},
        {"a new name, short of votes", 0, 1, 300, 0, "铁骑", {}, false, true, false},
        {"a new name for free", 0, 2, 0, 0, "铁骑", {}, false, true, false},
    };
    auto room = std::make_shared<FbSceneMediator>();
    rt::Facade::getInstance().registerMediator(room);
    for (const auto& c : cases) {
        // The board is shared by all rows and some of them close it, so each row starts by showing
        // it again.
        board->initAfterShow();
        open(a);
        // Set before the price arrives, since the reply makes the board compare the two.
        valuesOf(*generals->selfGeneral()).gold = c.gold;
        price(c.kind, c.cost);
        // Room type 0 stands for being in no room at all.
        room->setInScene(c.roomType != 0);
        room->roomVo = std::make_shared<RoomVO>();
        room->roomVo->roomType = c.roomType;
        if (c.typed) board->newName->setText(c.typed);
        // Opening and pricing are setup. Without this, a removal noted in an earlier row would
        // make closed() true for this one.
        log->notes.clear();
        socket->clearWritten();
        const int index = BasePacket::spIndex;
        board->yesHandle();
        std::vector<std::string> expected;
        for (uint32_t id : c.messages) expected.push_back(InfoXmlUtild::getClientInfo(id));
        EXPECT_EQ(messages(), expected) << c.what;
        EXPECT_EQ(log->named("RECHARGE_EVENT").size(), c.recharge ? 1u : 0u) << c.what;
        // A row marked as sent needs a typed name, because that name goes into the expected body.
        if (c.sent)
            EXPECT_EQ(socket->written(), request(0x01E6, PacketBytes().i32(1002).text(c.typed), index)) << c.what;
        else EXPECT_TRUE(socket->written().empty()) << c.what;
        EXPECT_EQ(closed(), !c.stays) << c.what;
    }
}

TEST_F(RenameBoard, APriceWithoutTheBoardIsDroppedAndConfirmWithoutAGeneralDoesNothing) {
    auto fresh = std::make_shared<HeroRenameBoardMediator>("HeroRenameBoardMediator");
    // The board from SetUp is taken out first, so the price reaches only the new one, which has
    // neither a skin nor a general.
    rt::Facade::getInstance().removeMediator("HeroRenameBoardMediator");
    rt::Facade::getInstance().registerMediator(fresh);
    price(2, 300);
    EXPECT_EQ(fresh->cCost(), 0);
    fresh->yesHandle();
    EXPECT_TRUE(socket->written().empty());
    EXPECT_TRUE(log->named("FOLLOW_MOUSE_SYSTEM_MESSAGE_ADD").empty());
}
