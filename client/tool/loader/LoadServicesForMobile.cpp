#include "tool/loader/LoadServicesForMobile.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string_view>
#include <unordered_map>

#include "GameLogic/ClassReset.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.h"
#include "rt/core/Trace.h"
#include "rt/http/UrlLoader.h"
#include "rt/io/Files.h"
#include "rt/io/Zip.h"
#include "rt/mvc/Facade.h"
#include "sdk/SdkBase.h"
#include "tool/XmlConvertTool.h"
#include "tool/loader/LoadServicesForMobileEvent.h"
#include "tool/loader/WifiQuestionSeam.h"

namespace {

std::string& preparedFolder() {
    static std::string folder;
    return folder;
}

// The entry without "?" and its query.
std::string withoutQuery(const std::string& entry) { return entry.substr(0, entry.find('?')); }

bool isZip(const std::string& path) {
    auto dot = path.find_last_of('.');
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return false;
    std::string ext = path.substr(dot + 1);
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == "zip";
}

// Calls `each` with every entry of the record, in one pass over its text
// (nothing is kept of entries the list does not want).
template <class F>
void eachRecorded(std::string_view text, F&& each) {
    while (!text.empty()) {
        const size_t at = std::min(text.find('@'), text.size());
        if (at > 0) each(text.substr(0, at));
        text.remove_prefix(std::min(at + 1, text.size()));
    }
}

std::string percentText(double fraction) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", fraction * 100.0);
    return buf;
}

}  // namespace

LoadServicesForMobile::LoadServicesForMobile() = default;

LoadServicesForMobile::~LoadServicesForMobile() {
    *life_ = false;
    if (loader_) loader_->close();
}

void LoadServicesForMobile::addFiles(const std::vector<std::string>& entries) {
    queue_.insert(queue_.end(), entries.begin(), entries.end());
}

std::string LoadServicesForMobile::resFile() {
    std::string& folder = preparedFolder();
    if (!folder.empty()) return folder;
    std::string candidate = rt::joinPath(rt::Folders::user(), FOLDER_NAME);
    if (!rt::makeFolders(candidate)) {
        rt::trace("LoadServicesForMobile: cannot create", candidate, "; using the storage folder");
        candidate = rt::joinPath(rt::Folders::storage(), FOLDER_NAME);
        if (!rt::makeFolders(candidate)) rt::trace("LoadServicesForMobile: cannot create", candidate);
    }
    folder = candidate;
    // pathToFileUrl gives "file:///<absolute path>"; the resource root is the
    // folder followed by "/".
    XmlConvertTool::setResourceRoot(rt::pathToFileUrl(folder) + "/");
    return folder;
}

void LoadServicesForMobile::resetResFile() { preparedFolder().clear(); }

std::string LoadServicesForMobile::shortExtensions(std::string path) {
    if (auto at = path.find(".png"); at != std::string::npos) path.replace(at, 4, ".p");
    if (auto at = path.find(".jpg"); at != std::string::npos) path.replace(at, 4, ".j");
    return path;
}

std::optional<std::string> LoadServicesForMobile::savedName(const std::string& entry) {
    const std::string name = withoutQuery(entry);
    if (name.empty()) return std::nullopt;
    return rt::safeEntryPath(shortExtensions(name));
}

bool LoadServicesForMobile::savedFileStands(const std::string& folder, const std::string& entry) {
    const auto relative = savedName(entry);
    if (!relative) return true;  // never fetched: nothing to look for
    const std::string path = rt::joinPath(folder, *relative);
    return isZip(*relative) ? rt::isFolder(rt::parentPath(path)) : rt::fileExists(path) && !rt::isFolder(path);
}

void LoadServicesForMobile::start() {
    const std::string folder = resFile();
    // Each recorded entry takes the first queued entry equal to it: one pass
    // over the queue and one over the record, whatever their length; the
    // count kept is by queued entry, so a record full of other entries (or
    // of separators) costs no memory.
    std::unordered_map<std::string_view, size_t> recorded;
    for (const std::string& entry : queue_) recorded.emplace(entry, 0);
    if (auto text = rt::readTextFile(rt::joinPath(folder, PROGRESS_FILE))) {
        record_ = std::move(*text);
        written_ = record_.size();
        rewriteWhole_ = false;
        eachRecorded(record_, [&](std::string_view done) {
            if (auto it = recorded.find(done); it != recorded.end()) ++it->second;
        });
    }
    // A recorded file that is not in the folder (cleared, or written in
    // part when the run stopped) is fetched again: one look per entry. An
    // archive leaves no file of its own; its folder stands for it.
    size_t missing = 0;
    std::deque<std::string> left;
    for (const std::string& entry : queue_) {  // copied, not moved: the counts' keys view these
        auto it = recorded.find(entry);
        if (it != recorded.end() && it->second > 0) {
            --it->second;
            if (savedFileStands(folder, entry)) continue;
            ++missing;
        }
        if (withoutQuery(entry).empty()) {
            // Behind a final "@", or an empty list: it names no file.
            rt::trace("LoadServicesForMobile: an empty entry of the asset list is skipped");
        } else if (!savedName(entry)) {
            rt::trace("LoadServicesForMobile: entry", entry, "leads outside the resource folder; skipped");
        } else {
            left.push_back(entry);
        }
    }
    if (missing > 0)
        rt::trace("LoadServicesForMobile:", missing,
                  "recorded files are not in the download folder; they are fetched again");
    queue_ = std::move(left);
    unpackBudget_ = rt::UnpackBudget{};
    total_ = static_cast<int>(queue_.size());
    index_ = 0;
    running_ = true;
    if (queue_.empty()) {
        // Nothing to fetch: the progress file is left as it is.
        running_ = false;
        dispatchEvent(rt::Event::COMPLETE);
        return;
    }
    if (askAboutWifi()) return;
    fetchNext();
}

bool LoadServicesForMobile::askAboutWifi() {
    SdkBase* sdk = GameConst::skd;
    if (sdk == nullptr || total_ <= WIFI_QUESTION_FILES || !sdk->isCheckWifi || sdk->CHECK_WIFI_EXISTS()) return false;
    std::weak_ptr<bool> life = life_;
    waitingForWifi_ = WifiQuestion::show([this, life] {
        if (auto alive = life.lock(); !alive || !*alive || !waitingForWifi_) return;
        waitingForWifi_ = false;
        fetchNext();
    });
    return waitingForWifi_;
}

void LoadServicesForMobile::fetchNext() {
    if (queue_.empty()) {
        finish();
        return;
    }
    currentEntry_ = queue_.front();
    queue_.pop_front();
    ++index_;
    currentUrl_ = serverBaseUrl + currentEntry_;
    retired_ = std::move(loader_);
    loader_ = std::make_shared<rt::UrlLoader>();
    rt::UrlLoader* loader = loader_.get();
    loader->addEventListener(rt::ProgressEvent::PROGRESS, [](rt::Event& e) {
        auto* p = e.as<rt::ProgressEvent>();
        if (p == nullptr || p->bytesTotal <= 0) return;
        rt::Facade::getInstance().send(EventConst::LOADBAR_MIN_PROGRESS, p->bytesLoaded / p->bytesTotal);
    });
    loader->addEventListener(rt::Event::COMPLETE, [this](rt::Event&) { onLoaded(); });
    loader->addEventListener(rt::ErrorEvent::IO_ERROR, [this](rt::Event& e) {
        auto* err = e.as<rt::ErrorEvent>();
        onFailed(err ? err->text : std::string("unknown error"));
    });
    loader->load(rt::UrlRequest(currentUrl_));
}

bool LoadServicesForMobile::save(const std::string& entry, const std::vector<uint8_t>& bytes) {
    const std::string folder = resFile();
    const auto relative = savedName(entry);
    if (!relative || !rt::prepareBelow(folder, *relative, rt::LastStep::File)) {
        rt::trace("LoadServicesForMobile:", entry, "would be written outside the resource folder; not saved");
        return false;
    }
    const std::string path = rt::joinPath(folder, *relative);
    if (!isZip(*relative)) return rt::writeFileBytes(path, bytes);

    // An archive is unpacked from the bytes as they came, relative to its
    // folder, and no file of its name stays behind.
    rt::deletePath(path);
    auto archive = rt::ZipReader::openBytes(bytes);
    if (!archive) {
        rt::trace("LoadServicesForMobile: archive", entry, "is damaged; not recorded");
        return false;
    }
    const rt::UnzipReport report = rt::unzipTo(*archive, rt::parentPath(path), &shortExtensions, &unpackBudget_);
    if (!report.opened) {
        rt::trace("LoadServicesForMobile: archive", entry, "cannot be unpacked; not recorded");
        return false;
    }
    // Entries that could not be written come again with the next start; an
    // archive with refused entries (unsafe, or past a bound) is not done
    // either.
    if (!report.ok()) {
        rt::trace("LoadServicesForMobile: archive", entry,
                  report.failed.empty() ? "had refused entries; not recorded" : "was unpacked in part; not recorded");
        return false;
    }
    return true;
}

void LoadServicesForMobile::onLoaded() {
    std::vector<uint8_t> bytes = loader_->takeData();
    if (!save(currentEntry_, bytes)) {
        onFailed("the file cannot be saved");
        return;
    }
    record_ += currentEntry_ + "@";
    if (isZip(savedName(currentEntry_).value_or(""))) {
        writeRecord();
    } else {
        // The record is written for plain files after the 12th and then
        // after every 11th; the end of the run writes the rest.
        if (plainCounter_ > 10) {
            writeRecord();
            plainCounter_ = 0;
        }
        ++plainCounter_;
    }
    const double fraction = total_ > 0 ? static_cast<double>(index_) / total_ : 1.0;
    LoadServicesForMobileEvent progress(LoadServicesForMobileEvent::PROGRESS, fraction,
                                        "正在加载文件:" + percentText(fraction) + "%");
    dispatchEvent(progress);
    fetchNext();
}

void LoadServicesForMobile::onFailed(const std::string& why) {
    rt::trace("路径错误:", rt::shownPath(currentUrl_), "-", why);
    fetchNext();
}

void LoadServicesForMobile::writeRecord() {
    const std::string path = rt::joinPath(resFile(), PROGRESS_FILE);
    if (rewriteWhole_) {
        // No progress file yet, or an append that failed part-way.
        rewriteWhole_ = !rt::writeTextFile(path, record_);
        if (!rewriteWhole_) written_ = record_.size();
        return;
    }
    if (written_ == record_.size()) return;
    if (rt::appendTextFile(path, std::string_view(record_).substr(written_))) written_ = record_.size();
    else rewriteWhole_ = true;
}

void LoadServicesForMobile::finish() {
    writeRecord();
    running_ = false;
    dispatchEvent(rt::Event::COMPLETE);
}

// The first touch of the device folder in a game makes it that game's
// resource root.
GAME_CLASS_RESET(LoadServicesForMobile, Game) { LoadServicesForMobile::resetResFile(); }
