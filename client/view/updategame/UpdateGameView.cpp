/*
 * Takes the player through the version check before the game goes on. The skin library is loaded
 * first, then the hidden panels are built and the version file is requested, and its content
 * decides between going on, maintenance, installing, a Wi-Fi question and a download offer. The
 * member state_ records the step reached. Request callbacks and the stored Wi-Fi step test a life
 * flag, since they may run after the view is gone. The Wi-Fi dialog and its pending step are
 * static, which lets WifiQuestion::show ask its own question in the same dialog.
 */
#include "view/updategame/UpdateGameView.h"

#include "GameLogic/ClassReset.h"

#include <algorithm>

#include "GameLogic/GameConst/GameConst.h"
#include "rt/assets/AssetQueue.h"
#include "rt/core/Runtime.h"
#include "rt/core/Trace.h"
#include "rt/display/Stage.h"
#include "rt/platform/Platform.h"
#include "rt/skin/SkinPart.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "sdk/SdkBase.h"
#include "sdk/ServerInfoUtils.h"
#include "sdk/updategame/ExtensionContext.h"
#include "sdk/updategame/gameupdateContextAne.h"
#include "tool/BusyAnimationTool.h"
#include "tool/HttpServiceTool.h"
#include "tool/IosTool.h"
#include "tool/loader/WifiQuestionSeam.h"
#include "view/updategame/VersionFile.h"

namespace {

std::shared_ptr<rt::DisplayObject> childOf(const std::shared_ptr<rt::DisplayObject>& skin, const char* name) {
    return rt::skinPart(skin.get(), name, "UpdateGameView");
}

void showChild(const std::shared_ptr<rt::DisplayObject>& skin, const char* name, bool visible) {
    if (auto c = childOf(skin, name)) c->setVisible(visible);
}

}  // namespace

void UpdateGameView::resetShared() {
    // These members are static and outlive any one view, so they are dropped here and not in the
    // destructor.
    swfloader.reset();
    skin1.reset();
    callBackFUnction = nullptr;
    checkWifiSkinClass = DIALOG_SKIN;
}

UpdateGameView::UpdateGameView() : versionUrl_(VersionFile::address()), gameSize_(IosTool::gameSize) {
    setName("UpdateGameView");
    clickPoint_ = VersionFile::defaultTapCode();
}

UpdateGameView::~UpdateGameView() { *life_ = false; }

void UpdateGameView::init(std::function<void()> callbackFunction, bool ischeckWifi) {
    callbackFunction_ = std::move(callbackFunction);
    ischeckWifi_ = ischeckWifi;
    state_ = State::LoadingSkin;
    swfloader = rt::AssetQueue::get().create(rt::AssetKind::Skin, LIBRARY, LIBRARY_FILE);
    skinListeners_.listen(*swfloader, rt::Event::COMPLETE, [this](rt::Event&) {
        skinListeners_.clear();
        hasSkin_ = true;
        start();
    });
    skinListeners_.listen(*swfloader, rt::ErrorEvent::IO_ERROR, [this](rt::Event&) { skinFailed(); });
    // A library that is already loaded goes straight on. The listeners are cleared first, so that
    // start() cannot run a second time from them.
    if (swfloader->completed()) {
        skinListeners_.clear();
        hasSkin_ = true;
        start();
        return;
    }
    swfloader->load();
}

void UpdateGameView::skinFailed() {
    skinListeners_.clear();
    // hasSkin_ stays false, so neither dialog nor panel is built and showPanel() writes its text
    // to the trace.
    rt::trace("UpdateGameView: the library", LIBRARY_FILE, "cannot be loaded; the version check runs without panels");
    start();
}

void UpdateGameView::centre(rt::DisplayObject& view) const {
    // The scale comes before the measuring, so that the scaled size is centred: on a stage 960
    // wide, a view 400 wide at scale 1.5 measures 600 and goes to x = 180.
    view.setScale(IosTool::scale);
    view.setX((gameSize_.x - view.width()) / 2);
    view.setY((gameSize_.y - view.height()) / 2);
}

void UpdateGameView::start() {
    if (ischeckWifi_) buildDialog();
    buildPanel();
    if (ServerInfoUtils::PlatformId != 0) {
        checkVersion();
    } else {
        // Platform 0 requests no version file; decide() then goes on, or shows maintenance on a
        // debug server.
        decide(std::nullopt);
    }
}

void UpdateGameView::buildDialog() {
    auto dialog = hasSkin_ ? rt::createSkin(LIBRARY, checkWifiSkinClass) : nullptr;
    if (!dialog) return;
    if (auto label = std::dynamic_pointer_cast<rt::TextField>(childOf(dialog, "label"))) label->setText(TEXT_WIFI);
    if (auto ok = childOf(dialog, "okBtn"))
        dialogListeners_.listen(*ok, rt::MouseEvent::CLICK, [this](rt::Event&) { dialogOk(); });
    if (auto cancel = childOf(dialog, "cancelBtn"))
        dialogListeners_.listen(*cancel, rt::MouseEvent::CLICK, [this](rt::Event&) { dialogCancel(); });
    addChild(dialog);
    centre(*dialog);
    dialog->setVisible(false);
    // Shared from here on, so that WifiQuestion::show can find the dialog; it stays hidden until a
    // question is asked.
    skin1 = dialog;
}

void UpdateGameView::buildPanel() {
    panel_ = hasSkin_ ? rt::createSkin(LIBRARY, PANEL_SKIN) : nullptr;
    if (!panel_) return;
    addChild(panel_);
    // The buttons start hidden and showPanel() reveals the one that fits the outcome.
    for (const char* name : {"installationBtn", "updateBtn", "closeBtn"}) showChild(panel_, name, false);
    if (auto b = childOf(panel_, "installationBtn"))
        panelListeners_.listen(*b, rt::MouseEvent::CLICK, [this](rt::Event&) { install(); });
    if (auto b = childOf(panel_, "updateBtn"))
        panelListeners_.listen(*b, rt::MouseEvent::CLICK, [this](rt::Event&) { update(); });
    if (auto b = childOf(panel_, "closeBtn"))
        panelListeners_.listen(*b, rt::MouseEvent::CLICK, [this](rt::Event&) { close(); });
    progressText_ = std::dynamic_pointer_cast<rt::TextField>(childOf(panel_, "progressText"));
    if (progressText_) {
        // The progress line lies in the view itself, which is not scaled.
        addChild(progressText_);
        // Having left the panel, the line stays on view when update() takes the panel away, and it
        // does not count in the panel's size when that is centred below.
        progressText_->setWidth(gameSize_.x);
        progressText_->setX(0);
        progressText_->setY(gameSize_.y / 2 + 100);
        progressText_->setVisible(false);
    }
    centre(*panel_);
    panel_->setVisible(false);
}

void UpdateGameView::checkVersion() {
    state_ = State::Checking;
    installed_ = gameupdateContextAne::instance().getAppVersionName();
    std::weak_ptr<bool> life = life_;
    // The timer value varies the address, so that a cached copy of the version file is not used in
    // place of the current one.
    HttpServiceTool::instance().request(
        versionUrl_ + "?" + std::to_string(rt::Runtime::get().getTimer()), {},
        [this, life](const std::string& text) {
            if (auto alive = life.lock(); alive && *alive) decide(text);
        },
        [this, life](const std::string& error) {
            if (auto alive = life.lock(); alive && *alive) {
                rt::trace("UpdateGameView: the version file cannot be read:", error);
                versionFailed();
            }
        },
        "GET");
    // Both ends of the request, decide() and versionFailed(), hide the spinner again.
    BusyAnimationTool::instance().show(*this, gameSize_.x / 2, gameSize_.y / 2);
}

void UpdateGameView::decide(const std::optional<std::string>& file) {
    BusyAnimationTool::instance().hide();
    if (!file) {
        if (ServerInfoUtils::IsDebugServer) maintenance(TEXT_MAINTENANCE);
        else goOn();
        return;
    }
    const auto f = VersionFile::fields(*file);
    VersionFile::apply(f, clickPoint_);
    const auto names = VersionFile::packages(f, ServerInfoUtils::PlatformId, GameConst::isConverLoaderList);
    downloadUrl_ = names.downloadUrl;
    packageName_ = names.packageName;
    partialName_ = names.partialName;
    auto& plugin = gameupdateContextAne::instance();
    // The first match wins. A package already downloaded is offered for installing without the
    // Wi-Fi question, as nothing is left to fetch. The question needs the caller's wish, no Wi-Fi
    // and a dialog to ask in; if one of these is lacking, the update is offered at once.
    if (VersionFile::isCurrent(installed_, GameConst::latestVersion)) {
        if (ServerInfoUtils::IsDebugServer) maintenance(TEXT_MAINTENANCE_FILE);
        else goOn();
    } else if (plugin.checkApkExists(packageName_)) {
        state_ = State::InstallOffered;
        showPanel(TEXT_DOWNLOADED, "installationBtn");
    } else if (ischeckWifi_ && !plugin.checkWifiExists() && skin1) {
        state_ = State::WifiQuestion;
        // The step sits in a static member that can outlast this view, hence the life test before
        // the view is used.
        callBackFUnction = [this, life = std::weak_ptr<bool>(life_)] {
            if (auto alive = life.lock(); alive && *alive) showUpdatePanel();
        };
        skin1->setVisible(true);
    } else {
        showUpdatePanel();
    }
}

void UpdateGameView::goOn() {
    state_ = State::GoingOn;
    if (callbackFunction_) callbackFunction_();
}

void UpdateGameView::versionFailed() {
    BusyAnimationTool::instance().hide();
    state_ = State::NetworkFailure;
    showPanel(TEXT_NETWORK, nullptr);
}

void UpdateGameView::setLabel(const std::string& html) {
    auto label = panel_ ? std::dynamic_pointer_cast<rt::TextField>(childOf(panel_, "label")) : nullptr;
    if (label) label->setHtmlText(html);
}

void UpdateGameView::showPanel(const std::string& label, const char* button) {
    if (!panel_) {
        rt::trace("UpdateGameView:", label);
        return;
    }
    // A button revealed by an earlier call is not hidden again, so this relies on one outcome for
    // each view.
    setLabel(label);
    if (button) showChild(panel_, button, true);
    panel_->setVisible(true);
}

void UpdateGameView::showUpdatePanel() {
    state_ = State::UpdateOffered;
    showPanel(TEXT_TOO_OLD, "updateBtn");
}

void UpdateGameView::maintenance(const std::string& label) {
    state_ = State::Maintenance;
    showPanel(label, "closeBtn");
    count_ = 0;
    clickResult_.clear();
    rt::Stage* st = stage();
    if (!st) {
        rt::trace("UpdateGameView: not on the stage; taps cannot be counted");
        return;
    }
    // Listens on the stage and not on the panel, so that taps anywhere count towards the tap code.
    stageListeners_.listen(*st, rt::MouseEvent::CLICK, [this](rt::Event& e) {
        if (auto* m = e.as<rt::MouseEvent>()) stageTap(m->stageX, m->stageY);
    });
}

void UpdateGameView::stageTap(double x, double y) {
    if (state_ != State::Maintenance) return;
    const size_t codes = clickPoint_.size();
    if (count_ == 0 && clickResult_.empty()) clickResult_.assign(codes, false);
    // Each tap is compared with the point of the same position, and a miss shows only after the
    // last one. With three points, hits on the first two and a miss on the third give {true, true,
    // false}: the retry text appears and counting starts again at 0. An empty code never
    // completes, as the count is already 1 after the first tap.
    if (static_cast<size_t>(count_) < codes)
        clickResult_[count_] = VersionFile::tapMatches(clickPoint_[count_], x, y, gameSize_);
    ++count_;
    setLabel(std::string(TEXT_MAINTENANCE) + std::to_string(count_));
    if (static_cast<size_t>(count_) != codes) return;
    if (std::all_of(clickResult_.begin(), clickResult_.end(), [](bool b) { return b; })) {
        stageListeners_.clear();
        endPanel();
        goOn();
    } else {
        setLabel(TEXT_RETRY_TAPS);
        count_ = 0;
        clickResult_.assign(codes, false);
    }
}

void UpdateGameView::endPanel() {
    // Runs last in the button handlers, because it clears the listeners, one of which is then
    // running. The pointer panel_ is kept, so a non-null panel_ does not mean that the panel is
    // still shown.
    panelListeners_.clear();
    if (panel_) {
        panel_->setVisible(false);
        if (panel_->parent()) panel_->parent()->removeChild(panel_.get());
    }
}

void UpdateGameView::install() {
    state_ = State::Ended;
    // Uses the name that decide() stored; the button is only revealed after that.
    gameupdateContextAne::instance().installDownApk(packageName_);
    endPanel();
}

void UpdateGameView::update() {
    state_ = State::Downloading;
    auto& plugin = gameupdateContextAne::instance();
    // Listening starts before the download, so that no early progress event is missed. A level of
    // 45 shows as the progress text followed by "45%".
    updateListeners_.listen(plugin, gameupdateContextAne::UPDATE_GAME_PROGRESS, [this](rt::Event& e) {
        auto* s = e.as<StatusEvent>();
        if (s && progressText_) progressText_->setText(std::string(TEXT_PROGRESS) + s->level + "%");
    });
    plugin.updateGameApk(VersionFile::DOWNLOAD_FOLDER, downloadUrl_, partialName_, packageName_);
    if (progressText_) progressText_->setVisible(true);
    BusyAnimationTool::instance().show(*this, gameSize_.x / 2, gameSize_.y / 2);
    endPanel();
}

void UpdateGameView::close() {
    // Set before the rest, so that stageTap() ignores this tap should it still reach the stage.
    state_ = State::Ended;
    stageListeners_.clear();
    rt::Platform::get().exitApplication();
    if (GameConst::skd) GameConst::skd->openForum();
    endPanel();
}

void UpdateGameView::dialogOk() {
    // The step is taken out before it runs, so it runs once and a step stored meanwhile is not
    // wiped.
    auto step = std::move(callBackFUnction);
    callBackFUnction = nullptr;
    if (step) step();
    else if (panel_) panel_->setVisible(true);
    dialogListeners_.clear();
    if (skin1 && skin1->parent()) skin1->parent()->removeChild(skin1.get());
    // The dialog serves a single answer: after either button skin1 is null, and WifiQuestion::show
    // returns false until a view builds another.
    skin1.reset();
}

void UpdateGameView::dialogCancel() {
    rt::Platform::get().exitApplication();
    dialogListeners_.clear();
    if (skin1 && skin1->parent()) skin1->parent()->removeChild(skin1.get());
    skin1.reset();
}

bool WifiQuestion::show(std::function<void()> ok) {
    const auto& dialog = UpdateGameView::skin1;
    // On false the given function is neither stored nor run, so the caller has to carry on by
    // itself.
    if (!dialog) return false;
    // Replaces a step that is still waiting; dialogOk() runs only the latest.
    UpdateGameView::callBackFUnction = std::move(ok);
    dialog->setVisible(true);
    // Adding the view to the stage again puts it above the stage's other children, so that the
    // dialog is not covered.
    if (rt::DisplayObjectContainer* view = dialog->parent(); view && view->stage())
        view->stage()->addChild(view->self());
    return true;
}

// The update view's library and callback belong to the launcher.
GAME_CLASS_RESET(UpdateGameView, Program) { UpdateGameView::resetShared(); }
