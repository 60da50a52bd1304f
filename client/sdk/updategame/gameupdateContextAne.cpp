/*
 * Carries the client's update calls to the native extension and its status events back to the
 * client's listeners. The calls go through context(), which opens the extension on first use; when
 * it gives null they answer empty or false, or do nothing. Listeners attach to the single
 * instance, so reset() drops them with it.
 */
#include "sdk/updategame/gameupdateContextAne.h"

#include "GameLogic/ClassReset.h"

#include "sdk/updategame/ExtensionContext.h"

namespace {

std::unique_ptr<gameupdateContextAne>& slot() {
    static std::unique_ptr<gameupdateContextAne> one;
    return one;
}

}  // namespace

gameupdateContextAne& gameupdateContextAne::instance() {
    auto& one = slot();
    // The constructor is private, so std::make_unique could not call it.
    if (!one) one.reset(new gameupdateContextAne());
    return *one;
}

void gameupdateContextAne::reset() { slot().reset(); }

gameupdateContextAne::~gameupdateContextAne() = default;

ExtensionContext* gameupdateContextAne::context() {
    if (!opened_) {
        // Set before the attempt: a missing extension is looked for once, not on each call, until
        // reset() makes way for a new instance.
        opened_ = true;
        context_ = ExtensionContext::createExtensionContext(EXTENSION_ID, "");
        if (context_) {
            listeners_.listen(*context_, StatusEvent::STATUS, [this](rt::Event& e) {
                auto* s = e.as<StatusEvent>();
                if (!s) return;
                // The code becomes the event type, so a listener for UPDATE_GAME_PROGRESS gets
                // progress alone, with a level such as "25".
                StatusEvent forwarded(s->code, s->code, s->level);
                dispatchEvent(forwarded);
            });
        }
    }
    return context_.get();
}

std::string gameupdateContextAne::getAppVersionName() {
    auto* c = context();
    auto answer = c ? c->call(GET_APP_VERSION_NAME, {}) : std::nullopt;
    return answer.value_or("");
}

void gameupdateContextAne::updateGameApk(const std::string& savePath, const std::string& apkdownUrl,
                                         const std::string& saveFiName, const std::string& apkName) {
    if (auto* c = context()) c->call(UPDATE_GAME_APK, {savePath, apkdownUrl, saveFiName, apkName});
}

bool gameupdateContextAne::checkApkExists(const std::string& fileName) {
    auto* c = context();
    return c && isTrue(c->call(CHECK_APK_EXISTS, {fileName}));
}

void gameupdateContextAne::installDownApk(const std::string& fileName) {
    if (auto* c = context()) c->call(INSTALL_DOWN_APK, {fileName});
}

bool gameupdateContextAne::checkWifiExists() {
    auto* c = context();
    return c && isTrue(c->call(CHECK_WIFI_EXISTS, {}));
}

// The update plug-in's context belongs to the launcher.
GAME_CLASS_RESET(gameupdateContextAne, Program) {
    gameupdateContextAne::reset();
    ExtensionContext::install(gameupdateContextAne::EXTENSION_ID, nullptr);
}
