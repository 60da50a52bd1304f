#pragma once
// The parsed form of a skin library: class definitions as plain records,
// from which SkinLibrary builds display trees. Internal to runtime/rt/skin.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rt/core/Limits.h"
#include "rt/display/MovieClip.h"

namespace rt::skindef {

// How deep the elements of one class may nest, instances counted through
// (a class's root is level 1; an instance is replaced by its class's root).
inline Limit depthLimit{"skin.maxDepth", 64};
// Reading and building recurse once per level: a larger setting is cut to
// this, which the thread's stack holds.
inline constexpr int64_t kMaxDepthSetting = 1000;
// What one create() may build, instances counted through: every display
// object, drawing command, timeline frame and frame placement, and every
// KiB of text counts as one.
inline Limit objectLimit{"skin.maxObjects", 100000};

struct Draw {
    enum class Kind { Rect, RoundRect, Ellipse, Circle };
    Kind kind = Kind::Rect;
    double x = 0, y = 0, width = 0, height = 0;
    double cornerW = 0, cornerH = -1;  // round rects
    double radius = 0;                 // circles
    bool hasFill = false;
    uint32_t fill = 0;
    double fillAlpha = 1;
    bool hasLine = false;
    double lineWidth = 1;
    uint32_t line = 0;
    double lineAlpha = 1;
};

// Placement values shared by every element.
struct Placement {
    std::optional<double> x, y, scaleX, scaleY, rotation, alpha;
    std::optional<bool> visible;
};

struct TextSpec {
    std::string text;
    bool html = false;
    std::optional<std::string> font;
    std::optional<double> size;
    std::optional<uint32_t> color;
    std::optional<bool> bold, italic, underline;
    std::optional<std::string> align;
    std::optional<double> leading;
    std::optional<double> width, height;
    std::optional<std::string> autoSize;
    std::optional<bool> wordWrap, multiline, selectable, input, password;
    std::optional<int> maxChars;
    std::optional<std::string> restrict;
    std::optional<bool> border, background;
    std::optional<uint32_t> borderColor, backgroundColor;
};

struct Node;

// A frame action as written; goto targets are checked once the clip's
// labels are known.
struct Action {
    FrameAction::Kind kind = FrameAction::Kind::Stop;
    int frame = 0;
    std::string label;
    bool bubbles = false;
};

// One entry of a keyframe: a new child or a change to an earlier one.
struct KeyEntry {
    int node = -1;  // index into Clip::frameNodes (a new child), or -1
    // A change: the object it refers to (a clip-level child index or a
    // frame child index) and the values set.
    bool isSet = false;
    bool refClipLevel = false;
    int ref = -1;
    Placement set;
};

struct Keyframe {
    int index = 1;  // first frame, from 1
    std::string label;
    std::vector<KeyEntry> entries;
    std::vector<Action> actions;
};

struct ClipDef {
    std::vector<Keyframe> keyframes;
    std::vector<Node> frameNodes;  // children declared inside keyframes
    int totalFrames = 1;
    bool autoPlay = true;
    uint64_t timelineCost = 0;  // frames and placements buildClip makes
};

struct Node {
    enum class Kind { Sprite, Clip, Shape, Bitmap, Text, Button, Instance };
    Kind kind = Kind::Sprite;
    int line = 0;
    int depth = 1;      // nesting level in its class, the root being 1
    uint64_t cost = 0;  // what building this node alone takes (see objectLimit); 0 for an instance
    std::string name;
    Placement place;
    std::optional<double> width, height;  // applied after the content is built
    std::optional<bool> mouseEnabled, mouseChildren, buttonMode;
    std::vector<Draw> draws;
    std::vector<Node> children;
    // Clip-level children of a clip: frame ranges they appear on (empty:
    // every frame).
    std::vector<std::pair<int, int>> frames;
    std::shared_ptr<ClipDef> clip;
    // Bitmap
    std::string src;      // image path relative to the library's folder
    std::string picture;  // or a picture class of the library
    bool smoothing = false;
    // Instance
    std::string className;
    std::string library;  // empty: the same library
    // Button states: up, over, down, hit (a missing one is null)
    std::shared_ptr<Node> states[4];
    // Text field
    std::shared_ptr<TextSpec> text;
};

struct ClassDef {
    enum class Kind { Display, Picture, Sound };
    Kind kind = Kind::Display;
    std::string name;
    int line = 0;
    Node root;        // Display
    std::string src;  // Picture and Sound: path relative to the library's folder
    // Display classes, instances of this library counted through: the
    // deepest level and what create() builds.
    int depth = 0;
    uint64_t cost = 0;
    // Why the class gives no object (beyond a limit), or empty.
    std::string refused;
};

inline uint64_t addCost(uint64_t a, uint64_t b) { return a > UINT64_MAX - b ? UINT64_MAX : a + b; }

}  // namespace rt::skindef
