#pragma once
// The asset loader queue: named loaders of five kinds and named groups of
// them, loaded a few at a time without blocking the frame loop, the content
// kept for the run.
//
// Every item (a loader or a group) has a name, a status, a progress from 0
// to 1 with bytes loaded and total, and dispatches:
//   "open"        when it starts loading,
//   "progress"    (ProgressEvent) as bytes arrive (groups: as any member
//                 moves),
//   "complete"    when it loaded,
//   "ioError"     (ErrorEvent) when it failed;
//   "childFail"   (ErrorEvent, groups and loader lists) when a member failed;
//                 the group goes on with the others.
// A load ends with exactly one of "complete" and "ioError". A group
// completes when every member completed; when a member failed, the group
// still loads all the others and then ends with "ioError" and the status
// failed, so a caller waiting on a group can tell the two apart. A loader
// list completes when its document arrived and was read (members it
// preloads may fail on their own, each reported by "childFail").
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rt/codec/Parse.h"
#include "rt/core/EventDispatcher.h"

namespace rt {

class BitmapData;
class SkinLibrary;
class UrlLoader;
class AssetGroup;
class AssetQueue;

enum class AssetKind { Skin, Image, Xml, Data, Sound };
enum class AssetStatus { Ready, Loading, Completed, Failed };

const char* assetKindName(AssetKind kind);
const char* assetStatusName(AssetStatus status);

class AssetItem : public EventDispatcher, public std::enable_shared_from_this<AssetItem> {
public:
    static constexpr const char* CHILD_FAIL = "childFail";

    ~AssetItem() override;

    const std::string& name() const { return name_; }
    virtual bool isGroup() const = 0;
    virtual AssetStatus status() const = 0;
    bool completed() const { return status() == AssetStatus::Completed; }
    bool failed() const { return status() == AssetStatus::Failed; }
    virtual double progress() const = 0;
    virtual uint64_t bytesLoaded() const = 0;
    virtual uint64_t bytesTotal() const = 0;

    // Starts loading (queued behind earlier requests). Does nothing for an
    // item that is loading or completed; a failed one is tried again.
    virtual void load() = 0;
    // Like load(), but goes to the front of the queue.
    virtual void prioritize() = 0;
    // Stops a running or queued load; the bytes received so far are
    // dropped and the status goes back to ready. No event is sent.
    virtual void pause() = 0;
    // Stops any load and drops the loaded content; status ready.
    virtual void unload() = 0;

    const std::string& errorText() const { return errorText_; }
    int errorID() const { return errorID_; }

    // Calls `fn` once, when the current or next load ends (at once when the
    // item has already completed or failed and is not loading again).
    void whenDone(std::function<void(AssetItem&)> fn);

    // The groups this item is a member of (those still alive).
    std::vector<std::shared_ptr<AssetGroup>> parents() const;

protected:
    explicit AssetItem(std::string name) : name_(std::move(name)) {}
    // Tells every enclosing group, at any depth, that this item moved.
    void notifyParents(bool finished, const AssetItem* failedLeaf);

    std::string name_;
    std::string errorText_;
    int errorID_ = 0;

private:
    friend class AssetGroup;
    std::vector<std::weak_ptr<AssetGroup>> parents_;
};

class AssetLoader : public AssetItem {
public:
    static constexpr const char* RAW_LOAD = "rawLoad";

    // Turns the text of a skin library into the library (null when the
    // text cannot be read, after a diagnostic). `baseDir` is the folder
    // that holds the library file: a native path for local files, a URL
    // ending in '/' for remote ones.
    using SkinParser = std::function<std::shared_ptr<SkinLibrary>(const std::string& xml, const std::string& baseDir)>;
    static void setSkinParser(SkinParser parser);
    static bool hasSkinParser();

    // Decodes picture bytes into premultiplied pixels; null, with the reason
    // in *why when given, when they are no picture. Only PNG and JPEG are
    // read, told by their signature whatever the name says, and a size
    // beyond the settings "image.maxSide" or "image.maxPixels" in the
    // header is refused before any pixel is allocated.
    static std::shared_ptr<BitmapData> decodeImage(const uint8_t* bytes, size_t length, std::string* why = nullptr);

    // errorID values besides those of UrlLoader (HTTP status, libcurl
    // number, missing file).
    static constexpr int ERROR_BAD_CONTENT = 1010;  // not a picture, broken XML or skin
    static constexpr int ERROR_NO_SKIN_PARSER = 1011;

    ~AssetLoader() override;

    bool isGroup() const override { return false; }
    AssetKind kind() const { return kind_; }
    const std::string& url() const { return url_; }
    void setUrl(const std::string& url);
    // The address actually fetched: relative URLs put under the queue's
    // base. For local sources also see localPath().
    std::string resolvedUrl() const;
    // The native path of a local source; empty for http(s).
    std::string localPath() const;
    // A loader list: an XML document whose content describes loaders and
    // groups, built into the queue when it arrives (see docs/assets.md).
    bool isList() const { return list_; }

    AssetStatus status() const override { return status_; }
    double progress() const override;
    uint64_t bytesLoaded() const override { return loaded_; }
    uint64_t bytesTotal() const override { return total_; }

    void load() override;
    void prioritize() override;
    void pause() override;
    void unload() override;

    // ---- content (empty for other kinds or before completion)
    std::shared_ptr<BitmapData> bitmapData() const { return bitmap_; }
    XmlDocumentPtr xml() const { return xml_; }
    std::shared_ptr<SkinLibrary> skin() const { return skin_; }
    // Data, XML, skin and sound loaders keep their bytes.
    const std::vector<uint8_t>& bytes() const { return bytes_; }
    std::string text() const;

private:
    friend class AssetQueue;
    AssetLoader(AssetKind kind, std::string name, std::string url, bool list);
    void request(bool front);
    void start();  // called by the queue when a slot is free
    void onArrived();
    void succeed();
    void fail(int code, const std::string& text);
    void stopFetch();
    void finishListIfDone();

    AssetKind kind_;
    std::string url_;
    bool list_;
    AssetStatus status_ = AssetStatus::Ready;
    uint64_t loaded_ = 0;
    uint64_t total_ = 0;
    std::unique_ptr<UrlLoader> fetch_;
    std::vector<uint8_t> bytes_;
    std::shared_ptr<BitmapData> bitmap_;
    XmlDocumentPtr xml_;
    std::shared_ptr<SkinLibrary> skin_;
    // A list waiting for the members it preloads.
    std::vector<std::shared_ptr<AssetItem>> preloading_;
    ListenerScope preloadListeners_;
};

class AssetGroup : public AssetItem {
public:
    bool isGroup() const override { return true; }

    // Adds a loader or group (once; a group may not contain itself). When
    // the group is loading, a new member that is not complete starts too.
    bool add(const std::shared_ptr<AssetItem>& item);
    bool remove(const std::shared_ptr<AssetItem>& item);
    bool contains(const AssetItem& item) const;
    const std::vector<std::shared_ptr<AssetItem>>& members() const { return members_; }
    // Every loader in the group and its nested groups, each once.
    std::vector<std::shared_ptr<AssetLoader>> loaders() const;

    // Ready, loading, completed (every loader completed; also for an empty
    // group) or failed (the last load ended with failed members).
    AssetStatus status() const override;
    // Loaders that are done (completed or failed) count as 1, the others
    // by their own progress; the mean over all loaders.
    double progress() const override;
    uint64_t bytesLoaded() const override;
    uint64_t bytesTotal() const override;

    // Loading a group whose loaders have all completed ends at once, with
    // "complete" sent from inside load().
    void load() override;
    void prioritize() override;
    void pause() override;
    void unload() override;

    // Attributes written on the group's element of a loader list
    // ("type", "isCompress", ...); empty when absent.
    std::string attribute(const std::string& key) const;
    void setAttribute(const std::string& key, const std::string& value) { attributes_[key] = value; }

private:
    friend class AssetQueue;
    friend class AssetItem;
    explicit AssetGroup(std::string name) : AssetItem(std::move(name)) {}
    void startLoad(bool front);
    void memberMoved(bool finished, const AssetItem* failedLeaf);
    // True when `target` is a member at any depth.
    bool reaches(const AssetItem& target) const;
    void markLoading();
    void finishLoad();

    std::vector<std::shared_ptr<AssetItem>> members_;
    std::map<std::string, std::string> attributes_;
    bool loading_ = false;
    bool failed_ = false;
};

}  // namespace rt
