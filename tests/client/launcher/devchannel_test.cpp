// The development channel: its answers come in the next turn of the loop,
// the account of the settings logs in at once, otherwise its own dialog
// asks; its payment screen, user centre and floating button.
#include <mutex>

#include "HttpTestServer.h"
#include "LauncherFixture.h"
#include "sdk/AccountService.h"
#include "sdk/DevChannelSdk.h"

namespace launcher {
namespace {

// Records every answer of the channel in two lists that grow together: answers[i] holds the call's
// name and code, data[i] what came with it. Answers are queued, so a test calls the channel,
// perhaps taps its screen, and then runs a turn of the loop before it looks.
class DevChannel : public LauncherFixture {
protected:
    void SetUp() override {
        LauncherFixture::SetUp();
        stage = rt::make<rt::Stage>(1280, 720);
        host = rt::make<rt::Sprite>();
        stage->addChild(host);
        sdk = std::make_unique<DevChannelSdk>(host.get());
        sdk->addEventListener(ChannelSdkEvent::CALLBACK, [this](rt::Event& e) {
            auto* c = e.as<ChannelSdkEvent>();
            answers.push_back(c->callType + " " + std::to_string(c->code));
            data.push_back(c->data);
        });
    }
    void TearDown() override {
        // The channel was given host as a bare pointer, so it goes first, while host and the state
        // of the base fixture still stand.
        sdk.reset();
        LauncherFixture::TearDown();
    }
    void nextTurn() { rt::Runtime::get().advance(1); }

    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<rt::Sprite> host;
    std::unique_ptr<DevChannelSdk> sdk;
    std::vector<std::string> answers;
    std::vector<nlohmann::json> data;
};

TEST_F(DevChannel, TheAccountOfTheSettingsLogsInInTheNextTurn) {
    set(DevChannelSdk::MEMBER_ID_SETTING, "commander7");
    set(DevChannelSdk::SESSION_ID_SETTING, "sess-77");
    sdk->init({});
    // Called before the answer to init has come: both answers wait in the queue and arrive in the
    // order of the calls.
    sdk->login(false, "");
    EXPECT_TRUE(answers.empty()) << "never from inside the call";
    nextTurn();
    EXPECT_EQ(answers, (std::vector<std::string>{"InitSDK 0", "Login 0"}));
    // Index 1 is the login's answer; index 0 belongs to init.
    EXPECT_EQ(data[1]["sessionId"], "sess-77");
    EXPECT_EQ(data[1]["memberId"], "commander7");
    EXPECT_EQ(sdk->screen(), nullptr);
    sdk->queryMemberInfo();
    nextTurn();
    EXPECT_EQ(answers.back(), "MemberInfo 0");
    EXPECT_EQ(data.back()["memberId"], "commander7");
}

TEST_F(DevChannel, WithoutAnAccountItsDialogAsks) {
    set(DevChannelSdk::SESSION_ID_SETTING, "");
    // Asked before anyone has logged in, so its answer is -400. It is queued ahead of the login's
    // and therefore comes first in the list below.
    sdk->queryMemberInfo();
    sdk->login(false, "");
    auto dialog = sdk->screen();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(shows(dialog.get()));
    // The screens are laid out for a height of 480: 720 / 480 = 1.5.
    EXPECT_DOUBLE_EQ(dialog->scaleX(), 1.5);
    tap(*stage, *child(dialog.get(), "okBtn"));
    // The dialog stays open with its hint and no answer is queued; the full list compared further
    // down would show an extra one.
    EXPECT_EQ(textOf(dialog.get(), "tipText"), "请输入账号") << "an empty account is not sent";
    auto* input = dynamic_cast<rt::TextField*>(child(dialog.get(), "accountInput"));
    ASSERT_NE(input, nullptr);
    input->setText("tester");
    tap(*stage, *child(dialog.get(), "okBtn"));
    // The dialog leaves the stage within the tap, while the answer still waits for the next turn.
    EXPECT_EQ(dialog->parent(), nullptr);
    nextTurn();
    EXPECT_EQ(answers, (std::vector<std::string>{"MemberInfo -400", "Login 0"}));
    // The session is made from the typed account: "dev-" + "tester".
    EXPECT_EQ(data.back()["sessionId"], "dev-tester");

    // A login made through the dialog does not spare the next one: it asks again, and closing it
    // answers -600 instead of leaving the caller without a reply.
    sdk->login(false, "");
    tap(*stage, *child(sdk->screen().get(), "closeBtn"));
    nextTurn();
    EXPECT_EQ(answers.back(), "Login -600");
    EXPECT_EQ(sdk->screen(), nullptr);
}

TEST_F(DevChannel, PaymentScreenShowsTheAmountAndRoleAndAnswers) {
    // The channel's platform, told of each order placed.
    std::mutex mutex;
    // Filled by the server's own threads, hence the mutex. Both are declared before the platform,
    // so they are destroyed after it and outlive its handlers.
    std::vector<std::string> reports;
    iotest::HttpTestServer platform([&](httplib::Server& server) {
        server.Post(AccountService::PAY_NOTIFY_PATH, [&](const httplib::Request& req, httplib::Response& res) {
            std::string fields;
            // A fixed order of keys turns each report into one comparable string. A parameter that
            // was not sent would show as an empty value after its "=".
            for (const char* k : {"game_key", ".sign", "order_id", "amount", "role_id", "server_id"})
                fields += std::string(k) + "=" + req.get_param_value(k) + " ";
            std::lock_guard<std::mutex> lock(mutex);
            reports.push_back(fields);
            res.set_header("Connection", "close");  // nothing kept open when the test ends
            res.set_content(R"({"status": 1})", "application/json");
        });
    });
    set(AccountService::HOST_SETTING, platform.url(""));
    // Returns a copy made under the lock, so the checks never read the list while a handler writes
    // to it.
    auto told = [&] {
        std::lock_guard<std::mutex> lock(mutex);
        return reports;
    };
    ChannelSdk::PayArgs pay;
    pay.amount = 30;
    pay.roleName = "指挥官";
    pay.roleId = "r1001";
    pay.serverId = 7;
    pay.grade = "17";
    pay.zoneId = "12";
    sdk->pay(pay);
    ASSERT_NE(sdk->screen(), nullptr);
    EXPECT_EQ(textOf(sdk->screen().get(), "amountText"), "支付金额: 30 元");
    EXPECT_EQ(textOf(sdk->screen().get(), "roleText"), "角色: 指挥官  等级: 17  区: 12");
    tap(*stage, *child(sdk->screen().get(), "okBtn"));
    nextTurn();
    // The game has its answer after one turn; the report to the platform is only waited for below,
    // so a payment does not depend on it.
    EXPECT_EQ(answers.back(), "Pay 0");
    EXPECT_EQ(data.back()["amount"], 30);
    EXPECT_EQ(data.back()["orderId"], "dev-order-1");
    // Both conditions are needed: the handler stores the report before its reply has travelled
    // back, so the list can be filled while the channel still counts the report as pending.
    ASSERT_TRUE(pumpUntil([&] { return !told().empty() && sdk->reportsPending() == 0; }));
    EXPECT_EQ(told(), std::vector<std::string>{"game_key=" + std::string(AccountService::DEFAULT_GAME_KEY) +
                                               " .sign=" + AccountService::DEFAULT_FIXED_SIGN +
                                               " order_id=dev-order-1 amount=30 role_id=r1001 server_id=7 "});
    EXPECT_FALSE(trace.contains("not told")) << "the platform's answer is taken";
    // The second order is left with the cancel button: it answers -500, and nothing is sent to the
    // platform.
    sdk->pay(pay);
    tap(*stage, *child(sdk->screen().get(), "cancelBtn"));
    nextTurn();
    EXPECT_EQ(answers.back(), "Pay -500");
    EXPECT_EQ(sdk->screen(), nullptr);
    EXPECT_EQ(sdk->reportsPending(), 0u) << "a payment left is not reported";
}

TEST_F(DevChannel, UserCentreAndFloatingButton) {
    sdk->enterUserCenter();
    ASSERT_NE(sdk->screen(), nullptr);
    tap(*stage, *child(sdk->screen().get(), "closeBtn"));
    nextTurn();
    // A visit opened by the call gives a single answer, unlike one opened with the floating
    // button, which gives two.
    EXPECT_EQ(answers, std::vector<std::string>{"EnterUserCenter 0"});

    // The position passed in has no effect: the checks below find the button at the channel's own
    // place.
    sdk->showFloatButton(90, 20);
    auto button = sdk->floatButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->parent(), host.get());
    // Its own place: the right edge, under the top row, at the screens' scale.
    EXPECT_DOUBLE_EQ(button->x(), 1280 - 48);
    EXPECT_DOUBLE_EQ(button->y(), 144);
    // The same place worked out for a stage of that size alone: x = 1280 - 48 = 1232, and with a
    // width of 42 the button ends at 1274, six short of the right edge.
    EXPECT_EQ(DevChannelSdk::floatPlace(1280, 720), (rt::Rect{1232, 144, 42, 42}));
    // Shown again after something came on top of the host: on top again.
    host->addChild(rt::make<rt::Sprite>());
    sdk->showFloatButton(90, 20);
    // The last child is drawn on top. It is the same button moved up, not a second one.
    EXPECT_EQ(host->getChildAt(host->numChildren() - 1), button);
    tap(*stage, *button);
    ASSERT_NE(sdk->screen(), nullptr);
    tap(*stage, *child(sdk->screen().get(), "closeBtn"));
    nextTurn();
    // The pair -700 and -701 appears once for the one visit, although the button was shown twice.
    EXPECT_EQ(answers, (std::vector<std::string>{"EnterUserCenter 0", "ShowFloatButton -700", "ShowFloatButton -701"}));
}

// The user centre holds the whole screen: what lies under it (a game
// control) takes no tap, and a tap beside the panel closes it, so the board
// that control opens next does not show under the centre.
TEST_F(DevChannel, TheUserCentreTakesTheTapsBesideItAndClosesOnOne) {
    // Stands for a control of the game. It needs a drawn area to be hit, and it is added first, so
    // it has index 0 and everything the channel adds lies above it.
    auto control = rt::make<rt::Sprite>();
    control->graphics().beginFill(0x806040);
    control->graphics().drawRect(0, 0, 100, 60);
    control->graphics().endFill();
    control->setPosition(20, 640);
    host->addChild(control);
    int controlTaps = 0;
    control->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) { ++controlTaps; });

    sdk->showFloatButton(0, 0);
    tap(*stage, *sdk->floatButton());
    ASSERT_NE(sdk->screen(), nullptr);
    ASSERT_NE(sdk->shade(), nullptr);
    // A lower index lies further back: the shade must be under the panel, or it would take the
    // taps meant for the panel's buttons.
    EXPECT_LT(host->getChildIndex(sdk->shade().get()), host->getChildIndex(sdk->screen().get()));
    // The point 1,1 is in the corner, away from the panel.
    EXPECT_EQ(stage->hitTarget(1, 1), sdk->shade().get()) << "the shade covers the stage";
    tap(*stage, *control);  // lands on the shade
    EXPECT_EQ(controlTaps, 0);
    EXPECT_EQ(sdk->screen(), nullptr);
    EXPECT_EQ(sdk->shade(), nullptr);
    // Index 0 alone would not show that the shade is gone, since the control was at the bottom all
    // along; the count of two children below settles it.
    EXPECT_EQ(host->getChildIndex(control.get()), 0) << "the shade left the host with the panel";
    EXPECT_EQ(host->numChildren(), 2) << "the control and the floating button";
    nextTurn();
    // Closing by a tap beside the panel gives the same answers as the close button.
    EXPECT_EQ(answers, (std::vector<std::string>{"ShowFloatButton -700", "ShowFloatButton -701"}));
    tap(*stage, *control);
    EXPECT_EQ(controlTaps, 1) << "with the centre closed the game takes its taps again";
}

}  // namespace
}  // namespace launcher
