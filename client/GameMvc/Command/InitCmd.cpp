/*
 * Runs the client's start-up: it registers the screens, commands and data stores of the manifest
 * for which a class exists, then loads what the game needs and opens the server connection. The
 * loading is a chain of listeners in which each finished step starts the next: asset list,
 * download, loader list, login parameter, connection. When the loader-list conversion is off, the
 * first two are skipped. A failed asset list or loader list stops the chain with a text on the
 * load bar, while a failed child loader is only traced.
 */
#include "GameMvc/Command/InitCmd.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <optional>
#include <vector>

#include "GameLogic/ClassReset.h"
#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/LoadBarBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/BootCommandSeam.h"
#include "GameMvc/ClassFactoryTable.h"
#include "GameMvc/GameFacade.h"
#include "GameMvc/Proxy/SocketProxy.h"
#include "GameMvc/RegistryManifest.h"
#include "rt/assets/AssetQueue.h"
#include "rt/core/Runtime.h"
#include "rt/core/Trace.h"
#include "rt/io/Files.h"
#include "sdk/ServerInfoUtils.h"
#include "tool/DataLoaderTool.h"
#include "tool/DevicePlatform.h"
#include "tool/StringTool.h"
#include "tool/loader/LoadServicesForMobile.h"
#include "tool/loader/LoadServicesForMobileEvent.h"
#include "view/GameRoot.h"
#include "view/loadBar/LoadBarRequest.h"
#include "xmlUtils/InfoXmlUtild.h"

namespace {

constexpr uint32_t kTextConnecting = 5;

// One line per manifest row without a class, on request.
rt::TraceChannel missingRows{"registry"};

std::string lower(std::string s) {
    // The cast matters: tolower is undefined for negative values, which plain char can hold for
    // non-ASCII bytes.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// An attribute read as an integer; anything that is not one reads as 0.
int intAttribute(const pugi::xml_node& node, const char* name) {
    std::string_view v = node.attribute(name).value();
    int n = 0;
    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    // The whole text must be consumed: "2" gives 2, while "2a", " 2" and an absent attribute give
    // 0.
    return ec == std::errc() && p == v.data() + v.size() ? n : 0;
}

// Without a progress value the request carries none, so a plain text differs from a progress of 0.
void showBar(const std::string& desc, std::optional<double> pro = std::nullopt) {
    LoadBarRequest r;
    r.visible = true;
    r.desc = desc;
    r.pro = pro;
    rt::Facade::getInstance().send(EventConst::LOADBAR_VISIBLE, r);
}

}  // namespace

// The start-up loads, one after another. The object keeps itself alive
// (`current`) from the first load until the start-up is handed to the
// connection or stops.
class InitCmd::Loading : public std::enable_shared_from_this<InitCmd::Loading> {
public:
    // The listeners below capture a bare this, so something must own the object while they are
    // attached. It is released by reset() or replaced by a new run, so state() still answers
    // Connecting or Stopped after the loads are over.
    static inline std::shared_ptr<Loading> current;
    State state = State::Idle;

    void begin() {
        // With conversion on, the assets are brought up to date first, and load_loaderList follows
        // when the download completes. Otherwise the URLs are set up with an empty base and the
        // list is loaded directly.
        if (GameConst::isConverLoaderList) {
            loadAssetsList();
        } else {
            GameConst::initUrl("");
            load_loaderList();
        }
    }

private:
    // ---- asset list and download
    void loadAssetsList() {
        state = State::CheckingForUpdates;
        // The timer value in the query makes the address vary between requests, so that a cached
        // copy of the list is not likely to answer.
        const std::string url = ServerInfoUtils::httpResouceUtl + GameConst::latestVersion +
                                GameConst::ASSETS_LIST_URL + "?" + std::to_string(rt::Runtime::get().getTimer());
        assetsList_ = rt::AssetQueue::get().create(rt::AssetKind::Data, "", url);
        // Both outcomes are listened for before load() starts, so neither can be missed.
        assetsListeners_.listen(*assetsList_, rt::Event::COMPLETE, [this](rt::Event&) { readAssetsList(); });
        assetsListeners_.listen(*assetsList_, rt::ErrorEvent::IO_ERROR,
                                [this](rt::Event& e) { loaderIoErrorHandler(e); });
        assetsList_->load();
        showBar(TEXT_CHECKING);
    }

    void readAssetsList() {
        assetsListeners_.clear();
        state = State::Downloading;
        downloader_ = std::make_shared<LoadServicesForMobile>();
        downloadListeners_.listen(*downloader_, LoadServicesForMobileEvent::PROGRESS,
                                  [this](rt::Event& e) { onRemoteAssetsProgress(e); });
        downloadListeners_.listen(*downloader_, rt::Event::COMPLETE, [this](rt::Event&) { onRemoteAssetsLoaded(); });
        downloader_->addFiles(StringTool::split(assetsList_->text(), "@"));
        downloader_->serverBaseUrl = ServerInfoUtils::httpResouceUtl;
        downloader_->start();
    }

    void onRemoteAssetsProgress(rt::Event& e) {
        auto* p = e.as<LoadServicesForMobileEvent>();
        if (p) showBar(p->desc, p->progress);
    }

    // The downloader object is kept after its listeners go: dropDownloadedList later uses it as
    // the sign that this run downloaded files.
    void onRemoteAssetsLoaded() {
        downloadListeners_.clear();
        load_loaderList();
    }

    void loaderIoErrorHandler(rt::Event& e) {
        assetsListeners_.clear();
        auto* err = e.as<rt::ErrorEvent>();
        rt::trace("InitCmd: the asset list cannot be fetched:", err ? err->text : std::string());
        // Ends the start-up with the default network text; the loader list is not tried with the
        // files at hand.
        stop();
    }

    // ---- loader list
    void load_loaderList() {
        state = State::LoadingList;
        list_ = rt::AssetQueue::get().createList(LIST_NAME,
                                                 GameConst::LOADER_LIST_URL + "?rev=" + GameConst::LOADER_LIST_REV);
        listListeners_.listen(*list_, rt::Event::COMPLETE, [this](rt::Event&) { completeHandler(); });
        listListeners_.listen(*list_, rt::ProgressEvent::PROGRESS, [this](rt::Event&) { progressHandler(); });
        listListeners_.listen(*list_, rt::ErrorEvent::IO_ERROR, [this](rt::Event& e) { errorHandler(e, true); });
        listListeners_.listen(*list_, rt::AssetItem::CHILD_FAIL, [this](rt::Event& e) { errorHandler(e, false); });
        // Only converted lists need their groups redirected. In the other mode rawId_ stays 0 and
        // no raw handler exists.
        if (GameConst::isConverLoaderList) {
            rawId_ = list_->addEventListener(rt::AssetLoader::RAW_LOAD, [this](rt::Event&) { changeXMLHandler(); });
        }
        list_->load();
        showBar(TEXT_LOADING_LIST);
    }

    // Edits the raw document in place and then removes its own listener, so the rewrite happens
    // once per list.
    void changeXMLHandler() {
        if (auto doc = list_->xml()) changeXML(doc->document_element());
        list_->removeEventListener(rawId_);
    }

    // Points every group of type 2, at any depth, except one named "task",
    // at the resource root.
    void changeXML(pugi::xml_node element) {
        if (lower(element.name()) == "group" && std::string_view(element.attribute("name").value()) != "task" &&
            intAttribute(element, "type") == 2) {
            // An existing prefix is overwritten, a missing one is added. A group with type "2"
            // gets the resource root, one with type "3" keeps what it had.
            pugi::xml_attribute a = element.attribute("prependURLs");
            if (!a) a = element.append_attribute("prependURLs");
            a.set_value(GameConst::RES_URL.c_str());
        }
        // The children are visited whether or not this element matched, so groups inside a "task"
        // group or below other elements are still reached.
        for (pugi::xml_node child : element.children())
            if (child.type() == pugi::node_element) changeXML(child);
    }

    void progressHandler() { rt::Facade::getInstance().send(EventConst::LOADBAR_PROGRESS, list_->progress()); }

    // Serves two events: a failure of the list itself, which ends the start-up, and a failure of
    // one loader in it, which is traced and leaves the rest running.
    void errorHandler(rt::Event& e, bool ofTheList) {
        auto* err = e.as<rt::ErrorEvent>();
        const std::string what = ofTheList ? std::string(LIST_NAME) : std::string("a loader of the list");
        rt::trace("error occured with " + what + ": " + (err ? err->text : std::string()));
        if (!ofTheList) return;
        // Without the list nothing can be loaded; tell the player instead of
        // waiting for ever.
        listListeners_.clear();
        list_->removeEventListener(rawId_);
        dropDownloadedList();
        stop(TEXT_LIST_BROKEN);
        AlertOptions alert;
        alert.desc = TEXT_LIST_BROKEN;
        alert.isMask = true;
        rt::Facade::getInstance().send(EventConst::SHOW_ALERT, alert);
    }

    // A downloaded list that cannot be read goes, so that the next start
    // fetches it again; a list of the application's own folder stays.
    void dropDownloadedList() {
        // No downloader means that the list came with the application in this run, so there is
        // nothing to delete.
        if (!downloader_) return;
        const auto path = rt::fileUrlToPath(GameConst::LOADER_LIST_URL);
        const std::string folder = LoadServicesForMobile::resFile() + "/";
        // The path must begin with the download folder. The slash added above keeps a sibling out:
        // with the folder "/data/res/", a file below "/data/resource/" does not match.
        if (!path || path->rfind(folder, 0) != 0 || !rt::fileExists(*path)) return;
        if (rt::deletePath(*path))
            rt::trace("InitCmd: the unreadable", rt::shownPath(*path), "is deleted; the next start fetches it");
    }

    // Takes the compression setting from the first group under the root, then goes on to the
    // login. An unreadable document or one without a group leaves an empty node, whose attribute
    // reads as empty text, so isCompress becomes false.
    void completeHandler() {
        auto doc = list_->xml();
        pugi::xml_node firstGroup;
        if (doc) {
            for (pugi::xml_node child : doc->document_element().children()) {
                if (child.type() == pugi::node_element && lower(child.name()) == "group") {
                    firstGroup = child;
                    break;
                }
            }
        }
        // Set before the login step, so the setting is in place by the time a connection is asked
        // for.
        DataLoaderTool::isCompress = std::string_view(firstGroup.attribute("isCompress").value()) == "true";
        loginParameter();
        listListeners_.clear();
    }

    // ---- login parameter
    void loginParameter() {
        // The hosting page has the first say; the device's own parameter is used only when the
        // page gives no complete answer. The connection is then made on either path.
        if (!pagePath()) ServerInfoUtils::urlParam = deviceLoginParameter();
        connect(ServerInfoUtils::ip, static_cast<uint32_t>(ServerInfoUtils::port));
    }

    static std::string deviceLoginParameter() { return ServerInfoUtils::getEncryptStr(); }

    // The hosting page gives the server values and the login parameter.
    // False (nothing more done) as soon as a call fails: there is no page on
    // a phone. The page's "getInfo" answers a JSON list of values.
    static bool pagePath() {
        auto& platform = DevicePlatform::get();
        auto info = platform.callPageScript("getInfo");
        if (!info.ok) return false;
        // Parsed without exceptions: text that is not JSON gives a discarded value, which is no
        // array and ends in the device login below.
        auto list = nlohmann::json::parse(info.value, nullptr, false);
        if (!list.is_array()) {
            rt::trace("InitCmd: the page's getInfo answer is no list; the device login is used");
            return false;
        }
        std::vector<std::string> values;
        // Strings are taken without their quotes, and other values as their JSON text: the number
        // 8080 becomes "8080".
        for (auto& v : list) values.push_back(v.is_string() ? v.get<std::string>() : v.dump());
        ServerInfoUtils::setInfo(values);
        auto href = platform.callPageScript("window.location.href.toString");
        // The server values set just above stay, even though the login parameter will now come
        // from the device.
        if (!href.ok) return false;
        const std::string& address = href.value;
        size_t q = address.find('?');
        if (q == std::string::npos) return true;  // the login parameter keeps its value
        std::string query = address.substr(q + 1);
        // Keeps what lies between the first and the second question mark: "page?a=1?b=2" gives
        // "a=1".
        query = query.substr(0, query.find('?'));
        // Keys are lower case and sorted by the map, and a repeated key keeps its last value. An
        // empty optional marks a piece without "=", which is different from "key=" with empty
        // text.
        std::map<std::string, std::optional<std::string>> pairs;
        for (const std::string& piece : StringTool::split(query, "&")) {
            if (piece.empty()) continue;
            size_t eq = piece.find('=');
            if (eq == std::string::npos) pairs[lower(piece)] = std::nullopt;
            else pairs[lower(piece.substr(0, eq))] = piece.substr(eq + 1);
        }
        auto gm = pairs.find("gmservertype");
        if (gm != pairs.end() && gm->second && !gm->second->empty()) {
            // A filled gmservertype flips the sign of the server type, for example 2 to -2, and is
            // itself left out of the login parameter.
            ServerInfoUtils::serverType *= -1;
            pairs.erase(gm);
            std::string rebuilt;
            // Puts the pairs back together in map order: "User=7&gmServerType=1&flag" becomes
            // "flag&user=7". Without that key the query is passed on untouched, with its own case
            // and order.
            for (auto& [k, v] : pairs) rebuilt += (rebuilt.empty() ? "" : "&") + k + (v ? "=" + *v : "");
            ServerInfoUtils::urlParam = rebuilt;
        } else {
            ServerInfoUtils::urlParam = query;
        }
        return true;
    }

    // ---- connection
    void connect(const std::string& ip, uint32_t port) {
        state = State::Connecting;
        showBar(InfoXmlUtild::getBeforeClientInfo(kTextConnecting));
        auto socket = rt::find<SocketProxy>();
        if (!socket) {
            rt::trace("InitCmd: no SocketProxy registered; no connection is made");
            return;
        }
        // The debug setting replaces both address and port, whatever the page or the stored values
        // say.
        if (ServerInfoUtils::IsDebugServer) socket->conToServer(ServerInfoUtils::debigip, ServerInfoUtils::debigipport);
        else socket->conToServer(ip, port);
    }

    // Marks the start-up as stopped and leaves the reason on the load bar; the default text fits a
    // failed fetch.
    void stop(const char* text = TEXT_NETWORK_ERROR) {
        state = State::Stopped;
        showBar(text);
    }

    std::shared_ptr<rt::AssetLoader> assetsList_;
    std::shared_ptr<LoadServicesForMobile> downloader_;
    std::shared_ptr<rt::AssetLoader> list_;
    rt::ListenerId rawId_ = 0;
    rt::ListenerScope assetsListeners_;
    rt::ListenerScope downloadListeners_;
    rt::ListenerScope listListeners_;
};

// Names for each state; the question mark answers a value outside the enum.
const char* InitCmd::stateName(State s) {
    switch (s) {
    case State::Idle: return "idle";
    case State::Registering: return "registering";
    case State::CheckingForUpdates: return "checking for updates";
    case State::Downloading: return "downloading";
    case State::LoadingList: return "loading the list";
    case State::Connecting: return "connecting";
    case State::Stopped: return "stopped";
    }
    return "?";
}

InitCmd::State InitCmd::state() { return Loading::current ? Loading::current->state : State::Idle; }

void InitCmd::reset() { Loading::current.reset(); }

// A start note without a body still starts the game, only with no root view to hand on.
void InitCmd::runWithoutBody(const rt::Notification&) { run(nullptr); }

void InitCmd::run(const std::shared_ptr<GameRoot>& main) {
    if (!main) rt::trace("InitCmd: GameInit without the root; the layer manager gets no view");
    auto loading = std::make_shared<Loading>();
    // Made current before registration, so code that asks for state() meanwhile gets Registering.
    // A previous run's loading object loses its owner here.
    Loading::current = loading;
    loading->state = State::Registering;
    // Must come before begin(): the loads send load-bar notes that registered screens answer, and
    // connect() looks up the SocketProxy that registProxy creates.
    registerManifest(main);
    loading->begin();
}

void InitCmd::registerManifest(const std::shared_ptr<GameRoot>& main) {
    // Counted afresh for each run, so a restart does not add to the earlier totals.
    registered = skipped = 0;
    Skipped missed;
    registMediator(main, missed);
    registCmd(missed);
    registProxy(missed);
    summarise(missed);
}

void InitCmd::missing(const RegistryRow& row, Skipped& missed) {
    ++skipped;
    // The row's kind is the index into the counts, which summarise reads as 0 for screens, 1 for
    // commands and 2 for data stores.
    ++missed.counts[static_cast<int>(row.kind)];
    if (missingRows.on())
        rt::trace("InitCmd: no class", row.className, "for the", RegistryManifest::kindName(row.kind), row.name);
}

void InitCmd::summarise(const Skipped& missed) {
    if (skipped == 0) return;
    // Once a run: a new game after a restart has the same rows to skip. With
    // "trace.registry" the rows are named, and the count follows them.
    if (summarised && !missingRows.on()) return;
    // Not cleared by registerManifest, so a later run in the same program keeps quiet unless the
    // trace channel is on.
    summarised = true;
    rt::trace("InitCmd:", skipped,
              "registry rows name classes the client leaves out, as nothing in it opens, sends or reads them (" +
                  std::to_string(missed.counts[0]) + " screens, " + std::to_string(missed.counts[1]) + " commands, " +
                  std::to_string(missed.counts[2]) + " data stores);",
              missingRows.on() ? "each is named above" : "the setting trace.registry names each");
}

// Creates each screen at once from its factory, in manifest order. A row without a factory is
// counted and passed over, so it does not hold up the rows after it.
void InitCmd::registMediator(const std::shared_ptr<GameRoot>& main, Skipped& missed) {
    auto& factories = ClassFactories::get();
    for (const RegistryRow& row : RegistryManifest::mediators()) {
        const auto* make = factories.findMediator(row.className);
        if (!make) {
            missing(row, missed);
            continue;
        }
        std::shared_ptr<rt::DisplayObject> view;
        // Only the root mediator is given a view here; the others are made with a null one.
        if (std::string_view(row.name) == ROOT_MEDIATOR) view = main;
        rt::Facade::getInstance().registerMediator((*make)(row.name, view));
        ++registered;
    }
}

void InitCmd::registCmd(Skipped& missed) {
    auto& factories = ClassFactories::get();
    for (const RegistryRow& row : RegistryManifest::commands()) {
        const auto* make = factories.findCommand(row.className);
        if (!make) {
            missing(row, missed);
            continue;
        }
        // The factory itself is registered, not an instance, unlike the mediators and proxies,
        // which are built during registration.
        rt::Facade::getInstance().registerCommand(row.name, *make);
        ++registered;
    }
}

void InitCmd::registProxy(Skipped& missed) {
    auto& factories = ClassFactories::get();
    for (const RegistryRow& row : RegistryManifest::proxies()) {
        const auto* make = factories.findProxy(row.className);
        if (!make) {
            missing(row, missed);
            continue;
        }
        rt::Facade::getInstance().registerProxy((*make)(row.name));
        ++registered;
    }
}

// InitCmd is what works through the manifest, so it has to be bound by hand before any manifest
// row is registered.
void bindBootCommand(GameFacade& facade) {
    // "queueLoad" is the load bar's own name, outside the name tables.
    static constexpr rt::DeclaredBody queueLoad[] = {
        {LoadBarNotes::QUEUE_LOAD.name, rt::bodyTag<QueueLoadRequest>(), "QueueLoadRequest"}};
    facade.declareBodies(queueLoad);
    // From here on the GAME_INIT note starts the whole sequence.
    facade.registerCommand<InitCmd>(EventConst::GAME_INIT);
}

// The start-up, and the loaders that the game's loader list declared in the
// runtime's asset queue (with everything queued after them).
GAME_CLASS_RESET(InitCmd, Game) {
    // Lets go of the loading object before the asset queue is emptied, so the start-up no longer
    // owns loaders when the queue resets.
    InitCmd::reset();
    InitCmd::registered = InitCmd::skipped = 0;
    rt::AssetQueue::get().reset();
}

// The one summary of the skipped rows of a run.
GAME_CLASS_RESET(InitCmdSummary, Program) { InitCmd::summarised = false; }
