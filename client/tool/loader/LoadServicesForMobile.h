#pragma once
// The resource downloader: brings the device's resource folder in step with
// the resource server. Each entry of the asset list is a path relative to
// serverBaseUrl, optionally with a query; the entries that the progress file
// of the folder does not record are fetched one after another, saved under
// their path without the query (zip archives are unpacked in their folder
// and deleted) and recorded. Events: "PROGRESS" (LoadServicesForMobileEvent)
// after each saved file and "complete" once at the end; while a file loads,
// "LOADBAR_MIN_PROGRESS" carries its byte progress.
//
// A file that cannot be fetched, saved or unpacked is skipped with a
// diagnostic line and not recorded, so the next start fetches it again.
// Entries that name no file (empty) or that would lead outside the resource
// folder are never fetched.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "rt/core/EventDispatcher.h"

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

    // ---- state, for diagnostics and tests
    const std::deque<std::string>& queue() const { return queue_; }
    int index() const { return index_; }
    int total() const { return total_; }
    bool running() const { return running_; }

private:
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
    int plainCounter_ = 0;
    bool running_ = false;
    std::shared_ptr<rt::UrlLoader> loader_;
    std::shared_ptr<rt::UrlLoader> retired_;  // kept until its dispatch has ended
};
