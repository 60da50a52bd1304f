/*
 * Builds display trees from the parsed class definitions of a skin library, and answers questions
 * about those classes without building them. A create() goes through getClass() and a SkinClass
 * handle to build(), where a fresh Builder recurses over the definition's nodes, crossing into
 * other libraries at instances and charging each node against shared depth and object limits.
 * Passing a limit voids the whole tree, while a missing class just leaves its object out. Images
 * come from a process-wide resolver and are cached per library. children() walks the same
 * definitions to list the named descendants.
 */
#include "rt/skin/SkinLibrary.h"

#include <algorithm>
#include <unordered_set>

#include "rt/core/Trace.h"
#include "rt/display/Bitmap.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Shape.h"
#include "rt/display/Sprite.h"
#include "rt/io/Files.h"
#include "rt/skin/SimpleButton.h"
#include "rt/skin/SkinDefs.h"
#include "rt/skin/SkinRegistry.h"

namespace rt {

using namespace skindef;

// Defined with the text field support.
std::shared_ptr<DisplayObject> buildSkinText(const TextSpec& spec);

namespace {

// One slot for the whole process, made on first use, so a resolver may be set even while other
// statics are still being initialized.
SkinLibrary::ImageResolver& resolverSlot() {
    static SkinLibrary::ImageResolver r;
    return r;
}

const char* kindName(Node::Kind k) {
    switch (k) {
    case Node::Kind::Sprite: return "sprite";
    case Node::Kind::Clip: return "clip";
    case Node::Kind::Shape: return "shape";
    case Node::Kind::Bitmap: return "bitmap";
    case Node::Kind::Text: return "text";
    case Node::Kind::Button: return "button";
    case Node::Kind::Instance: return "instance";
    }
    return "?";
}

void draw(Graphics& g, const std::vector<Draw>& draws) {
    for (auto& d : draws) {
        // The line style is set for every record, with or without a line, so that an outline
        // doesn't carry over to the next shape.
        if (d.hasLine) g.lineStyle(d.lineWidth, d.line, d.lineAlpha);
        else g.lineStyle();
        if (d.hasFill) g.beginFill(d.fill, d.fillAlpha);
        switch (d.kind) {
        case Draw::Kind::Rect: g.drawRect(d.x, d.y, d.width, d.height); break;
        case Draw::Kind::RoundRect: g.drawRoundRect(d.x, d.y, d.width, d.height, d.cornerW, d.cornerH); break;
        case Draw::Kind::Ellipse: g.drawEllipse(d.x, d.y, d.width, d.height); break;
        case Draw::Kind::Circle: g.drawCircle(d.x, d.y, d.radius); break;
        }
        if (d.hasFill) g.endFill();
    }
    // Leaves no line style behind for later drawing on the same graphics; an empty list doesn't
    // touch them at all.
    if (!draws.empty()) g.lineStyle();
}

void applyPlacement(DisplayObject& o, const Placement& p) {
    if (p.x) o.setX(*p.x);
    if (p.y) o.setY(*p.y);
    if (p.scaleX) o.setScaleX(*p.scaleX);
    if (p.scaleY) o.setScaleY(*p.scaleY);
    if (p.rotation) o.setRotation(*p.rotation);
    if (p.alpha) o.setAlpha(*p.alpha);
    if (p.visible) o.setVisible(*p.visible);
}

// Runs twice for an instance: first with the root node of its class, then with the instance node,
// whose values replace the root's. A root with alpha 0.5 placed by an instance with alpha 0.8 ends
// at 0.8, and values the instance doesn't give stay as the root set them. Mouse settings are
// skipped without a word on objects of a type that lacks them.
void applyCommon(DisplayObject& o, const Node& n) {
    if (!n.name.empty()) o.setName(n.name);
    applyPlacement(o, n.place);
    if (n.mouseEnabled)
        if (auto* io = dynamic_cast<InteractiveObject*>(&o)) io->setMouseEnabled(*n.mouseEnabled);
    if (n.mouseChildren)
        if (auto* c = dynamic_cast<DisplayObjectContainer*>(&o)) c->setMouseChildren(*n.mouseChildren);
    if (n.buttonMode)
        if (auto* s = dynamic_cast<Sprite*>(&o)) s->setButtonMode(*n.buttonMode);
    // Sizes come after the scales, so for a node that gives both scaleX and width the width is set
    // last.
    if (n.width) o.setWidth(*n.width);
    if (n.height) o.setHeight(*n.height);
}

// Which placement values a clip's timeline drives for one object: those that
// some keyframe sets. The others stay with whoever else changes them.
struct Driven {
    bool x = false, y = false, scaleX = false, scaleY = false, rotation = false, alpha = false, visible = false;
    // Flags only ever turn on, so calling this for every change on the timeline gathers the union
    // of what they set.
    void add(const Placement& p) {
        x |= p.x.has_value();
        y |= p.y.has_value();
        scaleX |= p.scaleX.has_value();
        scaleY |= p.scaleY.has_value();
        rotation |= p.rotation.has_value();
        alpha |= p.alpha.has_value();
        visible |= p.visible.has_value();
    }
};

// The values the timeline drives for one object on one frame.
void fillPlacement(FramePlacement& fp, const Driven& d, const Placement& state) {
    // A driven value that has no setting yet is written as its default, not left out. If alpha is
    // first set on frame 5 and the element gives none, frames 1 to 4 carry alpha 1, so that a jump
    // back from frame 5 restores it.
    if (d.x) fp.x = state.x.value_or(0);
    if (d.y) fp.y = state.y.value_or(0);
    if (d.scaleX) fp.scaleX = state.scaleX.value_or(1);
    if (d.scaleY) fp.scaleY = state.scaleY.value_or(1);
    if (d.rotation) fp.rotation = state.rotation.value_or(0);
    if (d.alpha) fp.alpha = state.alpha.value_or(1);
    if (d.visible) fp.visible = state.visible.value_or(true);
}

// Both ends of a range count: (2, 4) covers frames 2, 3 and 4.
bool inRanges(const std::vector<std::pair<int, int>>& r, int f) {
    if (r.empty()) return true;
    return std::any_of(r.begin(), r.end(), [f](auto& p) { return f >= p.first && f <= p.second; });
}

}  // namespace

// ---------------------------------------------------------------- building

struct SkinLibrary::Builder {
    // Classes being built, innermost last, to stop an instance from
    // containing itself.
    std::vector<const ClassDef*> stack;
    // The limits, counted over the whole create(): instances of this library
    // were measured when it was read, those of other libraries are counted
    // here. Once a limit is passed nothing more is built.
    const int maxDepth = int(std::min(depthLimit.value(), kMaxDepthSetting));
    const uint64_t maxObjects = objectLimit.unsignedValue();
    int depth = 0;
    uint64_t used = 0;
    std::string refused;

    // Charges a cost and checks both limits; false means nothing more may be built. The first
    // reason is kept, as later calls return before they touch it. It starts with a verb because
    // the trace in build() puts "it" in front. addCost() stops at the largest value instead of
    // wrapping, so a huge sum can't slip back under the limit.
    bool spend(uint64_t cost) {
        if (!refused.empty()) return false;
        used = addCost(used, cost);
        if (depth > maxDepth) refused = "nests deeper than " + std::to_string(maxDepth) + " levels";
        else if (used > maxObjects) refused = "builds more than " + std::to_string(maxObjects) + " objects";
        return refused.empty();
    }

    // Makes the object of one class, as the start of a create() or for an instance inside one. A
    // null result has two meanings: with refused set the whole create() fails, otherwise just this
    // object is left out.
    std::shared_ptr<DisplayObject> buildClass(const SkinLibrary& lib, const ClassDef& def) {
        if (def.kind == ClassDef::Kind::Picture) {
            // A picture class has no node that carries a cost, so its one object is charged here.
            if (!spend(1)) return nullptr;
            auto bitmap = make<Bitmap>(lib.image(def.src));
            bitmap->setClassTag(&def);
            return bitmap;
        }
        if (def.kind != ClassDef::Kind::Display) {
            trace("skin", lib.where() + ":", "class", def.name, "is a sound, not a display class");
            return nullptr;
        }
        if (!def.refused.empty()) {
            // Unlike a class that is missing, a refused one inside the tree refuses everything
            // around it.
            if (refused.empty()) refused = "holds the refused class " + def.name + " of " + lib.where();
            return nullptr;
        }
        // Classes are compared by address, so classes of the same name in two libraries are not
        // taken for each other. The stack holds just the classes being built now: using a class
        // twice side by side is fine, since the first use has been popped by then.
        if (std::find(stack.begin(), stack.end(), &def) != stack.end()) {
            trace("skin", lib.where() + ":", "class", def.name, "contains itself; the inner copy is left out");
            return nullptr;
        }
        stack.push_back(&def);
        auto obj = buildNode(lib, def.root);
        stack.pop_back();
        // Set after the root is built: when the root is itself an instance, the tag of the outer
        // class replaces that of the inner one.
        if (obj) obj->setClassTag(&def);
        return obj;
    }

    std::shared_ptr<DisplayObject> buildNode(const SkinLibrary& lib, const Node& n) {
        // An instance takes the level of its class's root, not one of its own.
        const int level = n.kind == Node::Kind::Instance ? 0 : 1;
        // A root is level 1 and its child level 2; if that child is an instance, it adds nothing
        // and the root of its class becomes level 2. The level is taken back below whether or not
        // the build succeeds, so siblings start from the same depth.
        depth += level;
        auto obj = spend(n.cost) ? buildNodeAt(lib, n) : nullptr;
        depth -= level;
        // A limit may have been passed deep inside a node that itself came out whole; dropping the
        // object here keeps partial trees from moving up.
        return refused.empty() ? obj : nullptr;
    }

    std::shared_ptr<DisplayObject> buildNodeAt(const SkinLibrary& lib, const Node& n) {
        std::shared_ptr<DisplayObject> obj;
        switch (n.kind) {
        case Node::Kind::Sprite: {
            auto s = make<Sprite>();
            draw(s->graphics(), n.draws);
            addChildren(lib, *s, n.children);
            obj = s;
            break;
        }
        case Node::Kind::Shape: {
            auto s = make<Shape>();
            draw(s->graphics(), n.draws);
            obj = s;
            break;
        }
        case Node::Kind::Bitmap: {
            std::shared_ptr<BitmapData> data;
            // A picture class is looked up in this library alone. When it isn't found the Bitmap
            // is still made, with null data, so the element keeps its name and place in the tree.
            if (!n.picture.empty()) {
                const ClassDef* pic = lib.find(n.picture);
                if (pic && pic->kind == ClassDef::Kind::Picture) data = lib.image(pic->src);
                else
                    trace("skin", lib.where() + ": line " + std::to_string(n.line) + ":", "no picture class",
                          n.picture);
            } else {
                data = lib.image(n.src);
            }
            obj = make<Bitmap>(std::move(data), n.smoothing);
            break;
        }
        case Node::Kind::Text:
            obj = buildSkinText(*n.text);
            if (!obj) return nullptr;
            break;
        case Node::Kind::Button: {
            std::shared_ptr<DisplayObject> st[4];
            // A state that is absent or couldn't be built is passed as null, and SimpleButton
            // falls back to another look.
            for (int i = 0; i < 4; ++i)
                if (n.states[i]) st[i] = buildNode(lib, *n.states[i]);
            obj = make<SimpleButton>(st[0], st[1], st[2], st[3]);
            break;
        }
        case Node::Kind::Instance: {
            obj = buildInstance(lib, n);
            if (!obj) return nullptr;
            break;
        }
        case Node::Kind::Clip: obj = buildClip(lib, n); break;
        }
        if (!obj) return nullptr;
        applyCommon(*obj, n);
        return obj;
    }

    // Children are added in the order of the definition. One that comes out null is skipped and
    // those after it move down an index.
    void addChildren(const SkinLibrary& lib, DisplayObjectContainer& parent, const std::vector<Node>& kids) {
        for (auto& k : kids)
            if (auto c = buildNode(lib, k)) parent.addChild(c);
    }

    std::shared_ptr<DisplayObject> buildInstance(const SkinLibrary& lib, const Node& n) {
        // Holds the other library while buildClass() works with the plain pointer and references
        // into it.
        std::shared_ptr<const SkinLibrary> other;
        const SkinLibrary* from = &lib;
        if (!n.library.empty()) {
            other = skinLibrary(n.library);
            if (!other) {
                trace("skin", lib.where() + ": line " + std::to_string(n.line) + ":", "instance of", n.className,
                      "from library", n.library, "which is not loaded");
                return nullptr;
            }
            from = other.get();
        }
        const ClassDef* def = from->find(n.className);
        if (!def) {
            trace("skin", lib.where() + ": line " + std::to_string(n.line) + ":", "instance of", n.className, "which",
                  (n.library.empty() ? std::string("the library") : n.library), "lacks");
            return nullptr;
        }
        // The class is built against its own library, so its image paths, picture classes and
        // unqualified instances are resolved there and not in the library that placed it.
        return buildClass(*from, *def);
    }

    // Turns keyframes, which record changes, into a full list of placements for each frame. All
    // frames refer to the same objects, so an object shown on several frames is one object and not
    // a copy per frame. The children reach the clip through setFrames() and not through
    // addChildren().
    std::shared_ptr<DisplayObject> buildClip(const SkinLibrary& lib, const Node& n) {
        auto mc = make<MovieClip>();
        draw(mc->graphics(), n.draws);
        const ClipDef& cd = *n.clip;
        // Every object of the timeline, built once per instance.
        std::vector<std::shared_ptr<DisplayObject>> own(n.children.size()), framed(cd.frameNodes.size());
        // An object that couldn't be built keeps its slot as null, since keyframe entries refer to
        // children by index; the frame loop passes over it.
        for (size_t i = 0; i < n.children.size(); ++i) own[i] = buildNode(lib, n.children[i]);
        for (size_t i = 0; i < cd.frameNodes.size(); ++i) framed[i] = buildNode(lib, cd.frameNodes[i]);
        // Takes a pass over all keyframes before any frame is made: frame 1 must already carry a
        // value that is first set on frame 5.
        std::vector<Driven> ownDriven(own.size()), framedDriven(framed.size());
        for (auto& kf : cd.keyframes)
            for (auto& e : kf.entries)
                if (e.isSet) (e.refClipLevel ? ownDriven : framedDriven)[e.ref].add(e.set);

        // Walk the keyframes in order: values set stay until set again;
        // children of a frame stay until a later frame brings its own.
        std::vector<Placement> ownState(own.size()), framedState(framed.size());
        // Each element starts from the placement in its definition, and the keyframes then change
        // that state as the walk goes on.
        for (size_t i = 0; i < own.size(); ++i) ownState[i] = n.children[i].place;
        for (size_t i = 0; i < framed.size(); ++i) framedState[i] = cd.frameNodes[i].place;
        std::vector<int> live;  // frame children on show, bottom first
        auto merge = [](Placement& st, const Placement& ch) {
            if (ch.x) st.x = ch.x;
            if (ch.y) st.y = ch.y;
            if (ch.scaleX) st.scaleX = ch.scaleX;
            if (ch.scaleY) st.scaleY = ch.scaleY;
            if (ch.rotation) st.rotation = ch.rotation;
            if (ch.alpha) st.alpha = ch.alpha;
            if (ch.visible) st.visible = ch.visible;
        };

        std::vector<Frame> frames(cd.totalFrames);
        // next moves on only when its keyframe's index equals the current frame. The keyframes
        // must therefore be in ascending order without repeated indexes: one that is out of order
        // would hold up all that follow it.
        size_t next = 0;
        for (int f = 1; f <= cd.totalFrames; ++f) {
            Frame& fr = frames[f - 1];
            if (next < cd.keyframes.size() && cd.keyframes[next].index == f) {
                const Keyframe& kf = cd.keyframes[next++];
                fr.label = kf.label;
                for (auto& a : kf.actions) fr.actions.push_back({a.kind, a.frame, a.label, a.bubbles});
                // A keyframe that brings a new child starts an empty list; one that has just
                // changes goes on with the children already shown. Say frame 1 brings A and B. A
                // change to A on frame 5 leaves both on show. Frame 9 with a change to A and a new
                // C gives A, C, and B is gone.
                bool fresh = std::any_of(kf.entries.begin(), kf.entries.end(), [](auto& e) { return !e.isSet; });
                std::vector<int> nowLive = fresh ? std::vector<int>{} : live;
                for (auto& e : kf.entries) {
                    if (e.isSet) {
                        merge(e.refClipLevel ? ownState[e.ref] : framedState[e.ref], e.set);
                        // Clip-level children appear by their frame ranges, so a change to one
                        // must not put its index among the frame children, which are numbered
                        // separately.
                        if (e.refClipLevel) continue;
                    }
                    int idx = e.isSet ? e.ref : e.node;
                    // A changed child that isn't in the list is added on top, which keeps or
                    // brings back an earlier child; the search prevents a second entry for one
                    // that is there already.
                    if (std::find(nowLive.begin(), nowLive.end(), idx) == nowLive.end()) nowLive.push_back(idx);
                }
                live = std::move(nowLive);
            }
            // Runs on every frame, not just on keyframes, because a range can begin or end between
            // two of them. These children come before the frame children in the placements.
            for (size_t i = 0; i < own.size(); ++i) {
                if (!own[i] || !inRanges(n.children[i].frames, f)) continue;
                FramePlacement fp;
                fp.object = own[i];
                fillPlacement(fp, ownDriven[i], ownState[i]);
                fr.placements.push_back(std::move(fp));
            }
            for (int idx : live) {
                if (!framed[idx]) continue;
                FramePlacement fp;
                fp.object = framed[idx];
                fillPlacement(fp, framedDriven[idx], framedState[idx]);
                fr.placements.push_back(std::move(fp));
            }
        }
        mc->setFrames(std::move(frames));
        if (!cd.autoPlay) mc->stop();
        return mc;
    }
};

// ---------------------------------------------------------------- factory

const std::string& SkinClass::name() const {
    // The name is returned by reference, so the empty one for a handle without a class has to
    // outlive the call.
    static const std::string none;
    return def_ ? def_->name : none;
}

SkinClassKind SkinClass::kind() const {
    if (!def_) return SkinClassKind::None;
    switch (def_->kind) {
    case ClassDef::Kind::Display: return SkinClassKind::Display;
    case ClassDef::Kind::Picture: return SkinClassKind::Picture;
    case ClassDef::Kind::Sound: return SkinClassKind::Sound;
    }
    return SkinClassKind::None;
}

std::shared_ptr<DisplayObject> SkinClass::create() const {
    if (!def_) return nullptr;
    // Each call builds a new tree; two objects of one class share no display objects.
    return lib_->build(*def_);
}

std::shared_ptr<BitmapData> SkinClass::picture() const {
    if (!def_ || def_->kind != ClassDef::Kind::Picture) return nullptr;
    return lib_->image(def_->src);
}

std::string SkinClass::soundPath() const {
    if (!def_ || def_->kind != ClassDef::Kind::Sound) return {};
    // Just joins the path; the sound file is neither opened nor checked.
    return joinPath(lib_->baseDir(), def_->src);
}

// ---------------------------------------------------------------- library

SkinLibrary::~SkinLibrary() = default;

void SkinLibrary::setImageResolver(ImageResolver resolver) { resolverSlot() = std::move(resolver); }

const SkinLibrary::ImageResolver& SkinLibrary::imageResolver() { return resolverSlot(); }

std::string SkinLibrary::where() const {
    if (!name_.empty()) return name_;
    return baseDir_.empty() ? std::string("(no folder)") : shownPath(baseDir_);
}

// Must run again whenever classes_ changes, as the map holds plain pointers into it. emplace()
// keeps the first entry of a name: of two classes with the same name find() returns the earlier,
// while classNames() lists both.
void SkinLibrary::index() {
    byName_.clear();
    for (auto& d : classes_) byName_.emplace(d->name, d.get());
}

const ClassDef* SkinLibrary::find(const std::string& className) const {
    auto it = byName_.find(className);
    return it == byName_.end() ? nullptr : it->second;
}

bool SkinLibrary::hasClass(const std::string& className) const { return find(className) != nullptr; }

// Empty for a class that can be built and for a name the library lacks; hasClass() tells the two
// apart.
std::string SkinLibrary::refusal(const std::string& className) const {
    const ClassDef* d = find(className);
    return d ? d->refused : std::string();
}

SkinClass SkinLibrary::getClass(const std::string& className) const {
    const ClassDef* d = find(className);
    if (!d) {
        trace("skin", where() + ":", "no class named", className);
        return {};
    }
    if (!d->refused.empty()) {
        trace("skin", where() + ":", "class", className, "is refused: it", d->refused);
        return {};
    }
    // The definition belongs to the library, so the handle is given shared ownership of the
    // library along with it. shared_from_this() needs the library itself to be held by a
    // shared_ptr.
    return SkinClass(shared_from_this(), d);
}

std::shared_ptr<DisplayObject> SkinLibrary::create(const std::string& className) const {
    // An unknown or refused class comes back as an empty handle, already traced, and create() on
    // that returns null.
    return getClass(className).create();
}

std::vector<std::string> SkinLibrary::classNames() const {
    std::vector<std::string> out;
    for (auto& d : classes_) out.push_back(d->name);
    return out;
}

SkinClassKind SkinLibrary::classKind(const std::string& className) const {
    const ClassDef* d = find(className);
    // kind() reads just the definition, so this short-lived handle can do without a library.
    // Refused classes still report their kind, and an unknown name is not traced.
    return d ? SkinClass(nullptr, d).kind() : SkinClassKind::None;
}

std::shared_ptr<DisplayObject> SkinLibrary::build(const ClassDef& def) const {
    // A new Builder for each create(): the depth, the objects used and the stack of open classes
    // start from nothing. Instances, even from other libraries, go on with the same one and so
    // share its limits.
    Builder b;
    auto obj = b.buildClass(*this, def);
    if (b.refused.empty()) return obj;
    trace("skin", where() + ":", "class", def.name, "is refused: it", b.refused, "(instances counted through)");
    return nullptr;
}

std::shared_ptr<BitmapData> SkinLibrary::picture(const std::string& className) const {
    const ClassDef* d = find(className);
    if (!d || d->kind != ClassDef::Kind::Picture) {
        trace("skin", where() + ":", "no picture class named", className);
        return nullptr;
    }
    return image(d->src);
}

std::shared_ptr<BitmapData> SkinLibrary::image(const std::string& src) const {
    // Entries are matched by the path as written, before it is joined to the folder, so two
    // spellings of one file are read and stored separately. All users of a path get the same
    // BitmapData.
    for (auto& [path, data] : images_)
        if (path == src) return data;
    std::shared_ptr<BitmapData> data;
    std::string full = joinPath(baseDir_, src);
    if (!resolverSlot()) trace("skin", where() + ":", "no image reader is set; cannot show", shownPath(full));
    else if (!(data = resolverSlot()(full))) trace("skin", where() + ":", "cannot read the image", shownPath(full));
    // Null is stored too, also when no resolver was set: a resolver that arrives later is not
    // asked for paths already tried here.
    images_.emplace_back(src, data);  // a failure is reported once
    return data;
}

// The walk of children(): every path once, and no more nodes visited than
// one create() may build.
struct SkinLibrary::ChildWalk {
    explicit ChildWalk(std::vector<SkinChildInfo>& o) : out(o) {}
    std::vector<SkinChildInfo>& out;
    std::unordered_set<std::string> paths;
    uint64_t visits = 0;
    const uint64_t maxVisits = objectLimit.unsignedValue();
    const int maxDepth = int(std::min(depthLimit.value(), kMaxDepthSetting));
    bool cut = false;
};

std::vector<SkinChildInfo> SkinLibrary::children(const std::string& className) const {
    std::vector<SkinChildInfo> out;
    const ClassDef* d = find(className);
    if (!d) {
        trace("skin", where() + ":", "no class named", className);
        return out;
    }
    if (!d->refused.empty()) {
        trace("skin", where() + ":", "class", className, "is refused: it", d->refused);
        return out;
    }
    if (d->kind != ClassDef::Kind::Display) return out;
    // The root's own name is not part of the paths: they start at the root.
    ChildWalk walk(out);
    // The root counts as level 1, as it does when building.
    listChildren(d->root, "", walk, 1);
    if (walk.cut)
        trace("skin", where() + ":", "class", className, "has more than", walk.maxVisits,
              "descendants (instances counted through); the list is cut");
    return out;
}

void SkinLibrary::listChildren(const Node& node, const std::string& prefix, ChildWalk& walk, int depth) const {
    // Ends the recursion for a class that contains itself, which the walk doesn't detect
    // otherwise. With a limit of 64 the longest path has 63 names, the root being the first level.
    if (depth >= walk.maxDepth) return;
    auto visit = [&](const Node& c) {
        // Skipping a nameless node skips its whole subtree, so named objects below it are not
        // listed either.
        if (walk.cut || c.name.empty()) return;  // not reachable by name
        if (++walk.visits > walk.maxVisits) {
            walk.cut = true;
            return;
        }
        std::string path = prefix.empty() ? c.name : prefix + "." + c.name;
        std::string kind = kindName(c.kind);
        const SkinLibrary* from = this;
        std::shared_ptr<const SkinLibrary> other;
        const Node* inner = &c;
        if (c.kind == Node::Kind::Instance) {
            if (!c.library.empty()) {
                // Kept until this visit returns, since from and inner point into that library
                // during the recursion. If it isn't loaded, from is null and the entry is listed
                // as missing.
                other = skinLibrary(c.library);
                from = other.get();
            }
            const ClassDef* def = from ? from->find(c.className) : nullptr;
            inner = nullptr;
            kind = "missing";
            if (def && def->kind == ClassDef::Kind::Display && def->refused.empty()) {
                // An instance is listed with the kind of its class's root, and the walk goes on
                // below that root under the instance's own name.
                inner = &def->root;
                kind = kindName(def->root.kind);
            } else if (def && def->kind == ClassDef::Kind::Picture) {
                kind = "bitmap";
            }
        }
        // Two siblings of the same name give one entry, but both are still entered: two nodes
        // "row", one holding "a" and the other "b", list row, row.a and row.b.
        if (walk.paths.insert(path).second) walk.out.push_back({path, kind});
        // inner is null for pictures and missing classes, which have nothing to enter. A button is
        // listed, but its looks are not walked.
        if (inner && inner->kind != Node::Kind::Button) from->listChildren(*inner, path, walk, depth + 1);
    };
    for (auto& c : node.children) visit(c);
    // Children from all keyframes are listed, whichever frame they appear on.
    if (node.clip)
        for (auto& c : node.clip->frameNodes) visit(c);
}

}  // namespace rt
