#pragma once
// Skin libraries: the layouts every screen is built from, kept as named
// display classes in an XML file of our own format (docs/skins.md). A
// library is parsed once; each class then gives a factory that builds a new
// display tree per call (sprites, shapes, bitmaps, text fields, buttons and
// clips with frames, labels and frame actions), or a shared picture, or the
// path of a sound.
//
// Bad input never throws: a document that cannot be read gives no library,
// a broken element is reported with its line and left out, and a class the
// library lacks gives an empty factory after one diagnostic line.
//
// Two limits (settings, docs/settings.md) keep a small hostile library from
// exhausting the stack or the memory: "skin.maxDepth" bounds how deep a
// class nests and "skin.maxObjects" what one create() builds, both with
// instances counted through. A class beyond either is refused when the
// library is read (reported with its name, and so is every class holding
// it): it gives no object and no children, the other classes stay usable.
// Instances of other libraries are counted while building: a create() that
// would pass a limit through them gives no object either.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "rt/display/BitmapData.h"
#include "rt/display/DisplayObject.h"

namespace rt {

namespace skindef {
struct ClassDef;
struct Node;
}  // namespace skindef

class SkinLibrary;

enum class SkinClassKind { None, Display, Picture, Sound };

// The factory of one class. Cheap to copy; keeps its library alive.
class SkinClass {
public:
    SkinClass() = default;
    explicit operator bool() const { return def_ != nullptr; }
    const std::string& name() const;
    SkinClassKind kind() const;
    const std::shared_ptr<const SkinLibrary>& library() const { return lib_; }

    // A new instance: the class's display tree; for a picture class a
    // Bitmap over the shared picture. Null for an empty factory or a sound.
    std::shared_ptr<DisplayObject> create() const;
    template <class T>
    std::shared_ptr<T> createAs() const {
        return std::dynamic_pointer_cast<T>(create());
    }
    // True when the object is the root of an instance of this class (made
    // by create() or as an <instance> of it).
    bool made(const DisplayObject& obj) const { return def_ && obj.classTag() == def_; }
    // Picture classes: the pixels, shared by every user (null otherwise or
    // when the image cannot be read).
    std::shared_ptr<BitmapData> picture() const;
    // Sound classes: the path (or URL) of the sound file.
    std::string soundPath() const;

private:
    friend class SkinLibrary;
    SkinClass(std::shared_ptr<const SkinLibrary> lib, const skindef::ClassDef* def) : lib_(std::move(lib)), def_(def) {}
    std::shared_ptr<const SkinLibrary> lib_;
    const skindef::ClassDef* def_ = nullptr;
};

// A named descendant of a class, found from its definition: every frame of
// its clips and the classes of its instances included.
struct SkinChildInfo {
    std::string path;  // names joined by '.', as property paths take them
    std::string kind;  // "sprite", "clip", "shape", "bitmap", "text", "button"
};

class SkinLibrary : public std::enable_shared_from_this<SkinLibrary> {
public:
    // Reads images for bitmaps and picture classes. Gets the library's
    // folder joined with the image path; answers null when it cannot.
    using ImageResolver = std::function<std::shared_ptr<BitmapData>(const std::string& path)>;
    static void setImageResolver(ImageResolver resolver);
    static const ImageResolver& imageResolver();

    // Parses a library document. `baseDir` is the folder that holds the
    // library (a native path or a URL); image and sound paths are read
    // relative to it. Null, after a diagnostic (also written to *error when
    // given), when the text is no skin library.
    static std::shared_ptr<SkinLibrary> parse(const std::string& xml, const std::string& baseDir,
                                              std::string* error = nullptr);
    // Reads and parses a local file; its folder becomes the base.
    static std::shared_ptr<SkinLibrary> load(const std::string& path, std::string* error = nullptr);

    ~SkinLibrary();
    SkinLibrary(const SkinLibrary&) = delete;
    SkinLibrary& operator=(const SkinLibrary&) = delete;

    // The `name` attribute of the document (may be empty).
    const std::string& name() const { return name_; }
    const std::string& baseDir() const { return baseDir_; }
    // Number of problems reported while parsing.
    int problems() const { return problems_; }

    // True for every class the library defines, refused ones included.
    bool hasClass(const std::string& className) const;
    // Why a class gives no object (beyond a limit); empty when it does.
    std::string refusal(const std::string& className) const;
    // The factory of the class; empty, after a diagnostic, when the library
    // has no class of that name.
    SkinClass getClass(const std::string& className) const;
    // Shorthand for getClass(className).create().
    std::shared_ptr<DisplayObject> create(const std::string& className) const;
    // Class names in document order.
    std::vector<std::string> classNames() const;
    SkinClassKind classKind(const std::string& className) const;
    // Named descendants of a display class (see SkinChildInfo), in
    // document order, each path once. Nodes under an unnamed container are
    // left out: no property path reaches them.
    std::vector<SkinChildInfo> children(const std::string& className) const;

    // The picture of a picture class, read once and shared.
    std::shared_ptr<BitmapData> picture(const std::string& className) const;

private:
    friend class SkinClass;
    struct Builder;
    SkinLibrary() = default;
    std::shared_ptr<DisplayObject> build(const skindef::ClassDef& def) const;
    std::shared_ptr<BitmapData> image(const std::string& src) const;
    const skindef::ClassDef* find(const std::string& className) const;
    void index();
    std::string where() const;
    struct ChildWalk;
    void listChildren(const skindef::Node& node, const std::string& prefix, ChildWalk& walk, int depth) const;

    std::string name_;
    std::string baseDir_;
    int problems_ = 0;
    std::vector<std::unique_ptr<skindef::ClassDef>> classes_;
    std::unordered_map<std::string, const skindef::ClassDef*> byName_;
    mutable std::vector<std::pair<std::string, std::shared_ptr<BitmapData>>> images_;
};

}  // namespace rt
