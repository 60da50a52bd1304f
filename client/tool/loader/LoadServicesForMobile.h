#pragma once
// The resource downloader: brings the device's resource folder in step with
// the resource server, one file after the other in list order. Each entry of
// the asset list is a path relative to serverBaseUrl, optionally with a
// query; the entries that the progress file of the folder does not record
// are fetched, saved under their saved name (savedName: the query dropped,
// ".png" as ".p", ".jpg" as ".j"), zip archives unpacked in their folder
// with the same renaming and deleted, and recorded. Events: "PROGRESS"
// (LoadServicesForMobileEvent) after each saved file and "complete" once at
// the end; while a file loads, "LOADBAR_MIN_PROGRESS" carries its byte
// progress (when the server announces a length).
//
// Before a large download (more than 10 files) without Wi-Fi, a channel
// wrapper with the Wi-Fi question on (SdkBase::isCheckWifi) has the update
// view's Wi-Fi dialog ask first: OK fetches, Cancel ends the application.
//
// The progress file holds every entry fetched so far, each followed by "@",
// earlier starts first. It is written after each archive, after the 12th
// plain file and then after every 11th, and at the end: so a run stopped
// half-way fetches at most the last 11 plain files again. Each write adds
// what was recorded since the one before, so writing stays linear in the
// number of files; the file is the same as rewritten whole.
//
// The record heals itself: a recorded entry whose saved file is not in the
// folder (the folder was cleared, or a run stopped half-way through
// writing) is fetched again, with one diagnostic line for all of them. The
// record is read in one pass, and only the entries of the list are counted.
//
// What it tolerates: a file that cannot be fetched, saved or unpacked (a
// damaged archive, a folder that cannot be written) is skipped with a
// diagnostic line and not recorded, so the next start fetches it again; the
// run always ends with "complete". Entries that name no file (empty) or
// whose saved name would lead outside the resource folder ("..", absolute,
// or through a link already in the folder) are never fetched or written;
// neither are such entries of an archive, nor entries past the unpack
// bounds (rt/io/Zip.h): the archives of one run share one storage budget,
// and an archive with a refused entry is not recorded.
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rt/core/EventDispatcher.h"
#include "rt/io/Zip.h"

namespace rt {
class UrlLoader;
}

class LoadServicesForMobile : public rt::EventDispatcher {
public:
    // The progress file in the resource folder: every entry fetched so far,
    // each followed by "@".
    static constexpr const char* PROGRESS_FILE = "downloaded.txt";
    // Name of the resource folder in the user's folder (or, when it cannot
    // be created there, in the application's storage folder).
    static constexpr const char* FOLDER_NAME = "halvenor";
    // Downloads of more files than this ask about Wi-Fi first (see above).
    static constexpr int WIFI_QUESTION_FILES = 10;

    LoadServicesForMobile();
    ~LoadServicesForMobile() override;

    void addFiles(const std::vector<std::string>& entries);
    std::string serverBaseUrl;
    // Reads the progress file and starts fetching; raises "complete" from
    // within this call when nothing is left to fetch.
    void start();

    // The resource folder (native path, no trailing "/"). The first call
    // creates it and points the resource root at it (GameConst::initUrl).
    static std::string resFile();
    // Forgets the prepared folder (tests).
    static void resetResFile();

    // The path an entry is saved under, relative to the resource folder:
    // the entry without "?" and its query, the first ".png" in it made
    // ".p", then the first ".jpg" made ".j" (letters as written); nullopt
    // when that path is empty or would lead outside the folder.
    static std::optional<std::string> savedName(const std::string& entry);
    // The ".png" and ".jpg" renaming alone (archive entries get it too).
    static std::string shortExtensions(std::string path);

    // ---- state, for diagnostics and tests
    const std::deque<std::string>& queue() const { return queue_; }
    int index() const { return index_; }
    int total() const { return total_; }
    bool running() const { return running_; }
    bool waitingForWifi() const { return waitingForWifi_; }

private:
    // Whether the saved file of a recorded entry is in the folder (for an
    // archive, the folder it unpacked into).
    static bool savedFileStands(const std::string& folder, const std::string& entry);
    bool askAboutWifi();
    void fetchNext();
    void onLoaded();
    void onFailed(const std::string& why);
    bool save(const std::string& entry, const std::vector<uint8_t>& bytes);
    void writeRecord();
    void finish();

    std::deque<std::string> queue_;
    std::string currentUrl_;
    std::string currentEntry_;
    int index_ = 0;
    int total_ = 0;
    std::string record_;
    size_t written_ = 0;        // how much of record_ the progress file holds
    bool rewriteWhole_ = true;  // the file may not hold record_[0, written_)
    int plainCounter_ = 0;
    rt::UnpackBudget unpackBudget_;  // what this run's archives may still unpack to
    bool running_ = false;
    bool waitingForWifi_ = false;
    std::shared_ptr<rt::UrlLoader> loader_;
    std::shared_ptr<rt::UrlLoader> retired_;  // kept until its dispatch has ended
    std::shared_ptr<bool> life_ = std::make_shared<bool>(true);
};
