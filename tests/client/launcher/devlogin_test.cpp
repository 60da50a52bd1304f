// The development login board on its shipped skin: what its fields hold,
// what a tap on the login button sends, and what it keeps.
#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/GameConst/EventConst.h"
#include "GameLogic/GameConst/PacketConst.h"
#include "GameMvc/Mediator/login/LoginMediator.h"
#include "LauncherFixture.h"

namespace launcher {
namespace {

// Each notification heard as its name and its text or alert.
std::vector<std::string> lines(const testsupport::NoteRecorder& heard) {
    std::vector<std::string> out;
    for (const auto& n : heard.notes) {
        // The body is tried as a text first, then as an alert. Anything else becomes " ?", so an
        // unexpected body makes a comparison fail instead of passing unseen.
        if (auto* s = n.bodyAs<std::string>()) out.push_back(n.name + " " + *s);
        else if (auto* a = n.bodyAs<AlertOptions>())
            out.push_back(n.name + " " + a->desc + (a->isMask ? " masked" : ""));
        else out.push_back(n.name + " ?");
    }
    return out;
}

// Puts the real board, built from its skin, on a stage and listens for just two notifications, the
// login packet and the alert. A tap can therefore be checked by comparing the whole list of what
// was heard.
class DevLogin : public LauncherFixture {
protected:
    void SetUp() override {
        LauncherFixture::SetUp();
        stage = rt::make<rt::Stage>(1280, 720);
        // Given the stage's size before any board is built. The centring checked below works in
        // logical units: 1280 / 1.5 is 853.3, taken as 853, and 720 / 1.5 is 480.
        IosTool::getScreenSize(1280, 720);
        ASSERT_TRUE(rt::registerPackageSkinLibrary("loginSwf", "skins/loginSwf.xml"));
        heard = std::make_shared<testsupport::NoteRecorder>(
            std::vector<std::string>{PacketConst::LOGIN_S.name, EventConst::SHOW_ALERT.name}, "Heard");
        rt::Facade::getInstance().registerMediator(heard);
    }
    // Registers the mediator, gives it its skin and only then puts the view on the stage, where
    // taps can reach it. The name is free again only after removeMediator, so a test that wants a
    // second board removes the first.
    std::shared_ptr<LoginMediator> board() {
        auto m = std::make_shared<LoginMediator>();
        rt::Facade::getInstance().registerMediator(m);
        m->initUI(rt::createSkin("loginSwf", "LoginSkin"));
        stage->addChild(m->viewComponent());
        return m;
    }
    // Gives null for a child that is no text field. The tests use the result unchecked, so the
    // name must exist in the skin.
    rt::TextField* field(const LoginMediator& m, const char* name) {
        return dynamic_cast<rt::TextField*>(child(m.viewComponent().get(), name));
    }
    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<testsupport::NoteRecorder> heard;
};

TEST_F(DevLogin, FieldsHoldTheSettingsAndTakeSixteenCharacters) {
    set(LoginMediator::ACCOUNT_SETTING, "tester");
    set(LoginMediator::PASSWORD_SETTING, "42");
    // Built after the settings are written, because the fields are read right after building.
    auto m = board();
    EXPECT_EQ(field(*m, "nameInput")->text(), "tester");
    EXPECT_EQ(field(*m, "passwordInput")->text(), "42");
    EXPECT_EQ(field(*m, "nameInput")->maxChars(), 16);
    EXPECT_EQ(field(*m, "passwordInput")->maxChars(), 16);
    // Emptied first, or "tester" would take six of the sixteen places. Of the 21 letters typed, a
    // to p remain.
    field(*m, "nameInput")->setText("");
    field(*m, "nameInput")->typeText("abcdefghijklmnopqrstu");
    EXPECT_EQ(field(*m, "nameInput")->text(), "abcdefghijklmnop");
    // Centred on the 853 x 480 logical stage.
    const auto& view = m->viewComponent();
    EXPECT_DOUBLE_EQ(view->x(), (853 - view->width()) / 2);
    EXPECT_DOUBLE_EQ(view->y(), (480 - view->height()) / 2);
}

TEST_F(DevLogin, EmptyFieldsAlertNameFirst) {
    auto m = board();
    field(*m, "nameInput")->setText("");
    field(*m, "passwordInput")->setText("");
    tap(*stage, *child(m->viewComponent().get(), "loginBtn"));
    // With both fields empty there is one alert, for the name, and no login packet.
    EXPECT_EQ(lines(*heard), std::vector<std::string>{"SHOW_ALERT 请输入用户名 masked"});
    field(*m, "nameInput")->setText("a");
    tap(*stage, *child(m->viewComponent().get(), "loginBtn"));
    // The first alert is still in the list, so only the last line is compared.
    EXPECT_EQ(lines(*heard).back(), "SHOW_ALERT 请输入密码 masked");
}

TEST_F(DevLogin, LoginSendsNameAndPasswordAndKeepsOnlyTheName) {
    auto m = board();
    EXPECT_EQ(field(*m, "nameInput")->text(), LoginMediator::DEFAULT_ACCOUNT);
    EXPECT_EQ(field(*m, "passwordInput")->text(), LoginMediator::DEFAULT_PASSWORD);
    // The "&" also separates the fields of the packet, so this name shows that it is passed on as
    // typed.
    field(*m, "nameInput")->setText("老兵&1");
    field(*m, "passwordInput")->setText("s3cret-pw");
    tap(*stage, *child(m->viewComponent().get(), "loginBtn"));
    EXPECT_EQ(lines(*heard), std::vector<std::string>{"LOGIN_S us=老兵&1&pw=s3cret-pw"}) << "nothing is encoded";

    auto store = rt::LocalStore::open(LoginMediator::STORE_NAME);
    // The path is asked for while the store is open; closing comes next, so that the check reads
    // what is really on the disk.
    const std::string file = store->filePath();
    rt::LocalStore::closeAll();
    const std::string saved = rt::readTextFile(file).value_or("");
    // This check gives the next one its worth: a file that could not be read counts as empty text,
    // in which no password would be found either.
    EXPECT_NE(saved.find("老兵&1"), std::string::npos);
    EXPECT_EQ(saved.find("s3cret-pw"), std::string::npos) << "the password is never stored";
    EXPECT_EQ(trace.count("s3cret-pw"), 0u) << "nor logged";

    stage->removeChild(m->viewComponent());
    rt::Facade::getInstance().removeMediator(LoginMediator::NAME);
    // Without the store a new board would show DEFAULT_ACCOUNT, as the first one did. The stores
    // were closed above, so the name comes back from the file.
    EXPECT_EQ(field(*board(), "nameInput")->text(), "老兵&1") << "the stored name comes first";
}

}  // namespace
}  // namespace launcher
