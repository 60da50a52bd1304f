#pragma once
// File access for the client: the three well-known folders (each can be set
// for tests), plain whole-file reads and writes, and the conversion between
// native paths and "file:///" URLs. Nothing here throws; failures are
// reported by the return value.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class Folders {
public:
    // The application's own folder: the shipped resources (setting
    // "io.applicationFolder", a relative one taken from the working folder;
    // default: "res" under the working folder when it exists, else the
    // working folder). Always an absolute path.
    static std::string application();
    // The application's private storage folder (setting "io.storageFolder";
    // default: $XDG_DATA_HOME or ~/.local/share, then "wargame-client").
    static std::string storage();
    // The user's folder (setting "io.userFolder"; default: $HOME, else the
    // storage folder).
    static std::string user();
    // Where local stores are kept (setting "io.storeFolder"; default: the
    // storage folder + "/local-store").
    static std::string userData();

    // Explicit overrides win over settings; an empty text removes one.
    static void setApplication(const std::string& path);
    static void setStorage(const std::string& path);
    static void setUser(const std::string& path);
    static void setUserData(const std::string& path);
    static void resetOverrides();
};

// Joins with exactly one '/' between the parts (an empty part is skipped).
std::string joinPath(std::string_view a, std::string_view b);
// The folder part of a path ("a/b/c.xml" -> "a/b"; "c.xml" -> "").
std::string parentPath(std::string_view path);

bool fileExists(const std::string& path);  // file or folder
bool isFolder(const std::string& path);
std::optional<uint64_t> fileSize(const std::string& path);
// Creates the folder and any missing parents. True when it exists after.
bool makeFolders(const std::string& path);

std::optional<std::vector<uint8_t>> readFileBytes(const std::string& path);
// The whole file as UTF-8 text (a leading byte order mark dropped).
std::optional<std::string> readTextFile(const std::string& path);

// Writes the whole file, creating missing parent folders. The bytes go to a
// temporary file beside it that is then renamed over the target, so a crash
// never leaves a half-written file. False (with a diagnostic) on failure.
bool writeFileBytes(const std::string& path, const void* bytes, size_t length);
inline bool writeFileBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    return writeFileBytes(path, bytes.data(), bytes.size());
}
inline bool writeTextFile(const std::string& path, std::string_view text) {
    return writeFileBytes(path, text.data(), text.size());
}
// Appends to the file (created when missing, its folder too). A failure
// may leave part of the text appended. False (with a diagnostic) on failure.
bool appendTextFile(const std::string& path, std::string_view text);

// Makes the folders on the way from `root` down to `relative` (a clean
// relative path: no "..", not absolute; see safeEntryPath in Zip.h): every
// step, or every step but the last when that is a file to write. False when
// a step on the way, the last one included, is a symbolic link or is a file
// where a folder is needed, so that nothing written there can land outside
// `root`.
enum class LastStep { File, Folder };
bool prepareBelow(const std::string& root, const std::string& relative, LastStep last);

// Deletes a file or an empty folder; with `recursive` a folder and all it
// holds. Deleting something that does not exist counts as success.
bool deletePath(const std::string& path, bool recursive = false);

// "/a/b c" -> "file:///a/b%20c". Relative paths are made absolute first.
std::string pathToFileUrl(const std::string& path);
// True for "file:" URLs (any letter case).
bool isFileUrl(std::string_view url);
// "file:///a/b%20c" -> "/a/b c". Also takes "file://localhost/...", and
// "file:////a" (a "file:///" put in front of an absolute native path). A
// query or fragment is dropped. nullopt for anything that is not a local
// file URL.
std::optional<std::string> fileUrlToPath(std::string_view url);
// Percent-decoding; nullopt for a broken escape.
std::optional<std::string> percentDecode(std::string_view text);

// A file for a line a person reads: a path or file URL under one of the
// roots (the application folder, and those of setShownRoots, paths or file
// URLs, the deepest first) comes out relative to it; anything else as it is.
std::string shownPath(std::string_view pathOrUrl);
// The roots besides the application folder (the resource root of a game,
// the device folder of its downloads); replaces those set before.
void setShownRoots(std::vector<std::string> roots);

}  // namespace rt
