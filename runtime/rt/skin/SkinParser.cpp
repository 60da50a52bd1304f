// Reading a skin library document into class definitions (SkinDefs.h).
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <pugixml.hpp>

#include "rt/core/Trace.h"
#include "rt/io/Files.h"
#include "rt/skin/SkinDefs.h"
#include "rt/skin/SkinLibrary.h"

namespace rt {

using namespace skindef;

namespace {

// Bounds both the declared totalFrames and the index of a <frame>. timelineCost grows with the
// number of frames times the children shown on them, so a clip's length needs a ceiling whatever
// its document asks for.
constexpr int kMaxFrames = 10000;

// Lists the elements readNode can read. It includes instance, which may stand inside another
// element but cannot define a class, so readLibrary excludes it again at the top level. A name
// added here also needs a branch in readNodeAt, or it ends there as an unknown element.
bool isDisplayElement(std::string_view n) {
    return n == "sprite" || n == "clip" || n == "shape" || n == "bitmap" || n == "text" || n == "button" ||
           n == "instance";
}

// The names readDraw handles. They become entries in a node's draws, not nodes of their own, so
// they have no name, no placement and no depth level.
bool isDrawElement(std::string_view n) { return n == "rect" || n == "roundRect" || n == "ellipse" || n == "circle"; }

// Allowed only inside a <frame>. readKeyframe treats any name here that is not stop, play or
// dispatch as a goto, so a new action needs its own branch there.
bool isActionElement(std::string_view n) {
    return n == "stop" || n == "play" || n == "gotoAndStop" || n == "gotoAndPlay" || n == "dispatch";
}

// Relative, inside the library's folder: no absolute paths, no drive or
// scheme, no "..".
bool safeRelativePath(const std::string& p) {
    // Backslashes count as separators on every platform, so the answer for a given document does
    // not depend on where it is read.
    if (p.empty() || p[0] == '/' || p[0] == '\\') return false;
    // A colon is refused anywhere in the path, which covers both a drive such as "c:x" and a
    // scheme such as "http:".
    if (p.find(':') != std::string::npos) return false;
    std::string seg;
    // The loop runs one step past the end so that the last segment is tested as well: "img/.." is
    // refused at i == size. Only a segment equal to ".." counts, so "a..b/c.png" passes while
    // "a/../c.png" does not.
    for (size_t i = 0; i <= p.size(); ++i) {
        if (i == p.size() || p[i] == '/' || p[i] == '\\') {
            if (seg == "..") return false;
            seg.clear();
        } else {
            seg += p[i];
        }
    }
    return true;
}

// Turns the XML tree into ClassDefs in two passes: readLibrary reads each class by recursive
// descent, then checkInstances resolves the instances between classes and measures them. Problems
// are reported and counted, and reading goes on with the next element. One Parser serves one
// document, because the line table and the problem count belong to that text.
class Parser {
public:
    // The newline offsets are gathered in ascending order, which the binary search in lineOf
    // depends on.
    Parser(const std::string& text, std::string where) : text_(text), where_(std::move(where)) {
        for (size_t i = 0; i < text_.size(); ++i)
            if (text_[i] == '\n') newlines_.push_back(i);
    }

    // Goes up by one for each reported line. parse() copies it into the library once both passes
    // are done.
    int problems = 0;

    int lineOf(const pugi::xml_node& n) const {
        auto off = static_cast<size_t>(std::max<ptrdiff_t>(0, n.offset_debug()));
        off = std::min(off, text_.size());
        return 1 + int(std::lower_bound(newlines_.begin(), newlines_.end(), off) - newlines_.begin());
    }

    template <class... A>
    void report(const pugi::xml_node& n, const A&... parts) {
        reportLine(lineOf(n), parts...);
    }

    template <class... A>
    void reportLine(int line, const A&... parts) {
        // Every diagnostic of the parser passes through here, so the count stays in step with the
        // lines traced.
        ++problems;
        trace("skin", where_ + ": line " + std::to_string(line) + ":", parts...);
    }

    // ---------------------------------------------------------- values

    std::optional<double> number(const pugi::xml_node& n, const char* attr) {
        auto a = n.attribute(attr);
        // A missing attribute and a bad one both give nullopt, but only the bad one is reported.
        // Callers can therefore use value_or for the default without telling the two apart.
        if (!a) return std::nullopt;
        std::string_view v = a.value();
        while (!v.empty() && v.front() == ' ') v.remove_prefix(1);
        while (!v.empty() && v.back() == ' ') v.remove_suffix(1);
        double d = 0;
        auto res = std::from_chars(v.data(), v.data() + v.size(), d);
        // The whole value must be used up, so "12px" is refused instead of being read as 12.
        // from_chars also accepts "inf" and "nan", which the isfinite test turns away; later
        // comparisons such as the negative size test in readDraw rely on finite numbers.
        if (v.empty() || res.ec != std::errc() || res.ptr != v.data() + v.size() || !std::isfinite(d)) {
            report(n, "attribute", attr, "is not a number:", std::string(a.value()));
            return std::nullopt;
        }
        return d;
    }

    std::optional<int> integer(const pugi::xml_node& n, const char* attr) {
        auto d = number(n, attr);
        if (!d) return std::nullopt;
        // Reading through number() means "3.0" and "1e3" count as whole. The bound of 1e9 makes
        // the cast to int fit, and leaves room for sums such as index + span in readClip.
        if (*d != std::floor(*d) || std::abs(*d) > 1e9) {
            report(n, "attribute", attr, "is not a whole number:", n.attribute(attr).value());
            return std::nullopt;
        }
        return int(*d);
    }

    std::optional<bool> boolean(const pugi::xml_node& n, const char* attr) {
        auto a = n.attribute(attr);
        if (!a) return std::nullopt;
        std::string v = a.value();
        // The words are compared exactly, so "True" or " true" is reported and treated as if the
        // attribute were absent.
        if (v == "true" || v == "1" || v == "yes") return true;
        if (v == "false" || v == "0" || v == "no") return false;
        report(n, "attribute", attr, "is not true or false:", v);
        return std::nullopt;
    }

    // "#RRGGBB", "0xRRGGBB" or a decimal number.
    std::optional<uint32_t> color(const pugi::xml_node& n, const char* attr) {
        auto a = n.attribute(attr);
        if (!a) return std::nullopt;
        std::string_view v = a.value();
        int base = 10;
        if (!v.empty() && v[0] == '#') {
            v.remove_prefix(1);
            base = 16;
        } else if (v.size() > 2 && v[0] == '0' && (v[1] == 'x' || v[1] == 'X')) {
            v.remove_prefix(2);
            base = 16;
        }
        uint32_t c = 0;
        auto res = std::from_chars(v.data(), v.data() + v.size(), c, base);
        // The upper bound refuses values with more than 24 bits: "#11223344" parses as a number
        // but is no colour here. Opacity has its own attributes, such as fillAlpha.
        if (v.empty() || res.ec != std::errc() || res.ptr != v.data() + v.size() || c > 0xffffff) {
            report(n, "attribute", attr, "is not a colour:", std::string(a.value()));
            return std::nullopt;
        }
        return c;
    }

    std::string str(const pugi::xml_node& n, const char* attr) { return n.attribute(attr).value(); }

    // One of a few words.
    std::optional<std::string> oneOf(const pugi::xml_node& n, const char* attr,
                                     std::initializer_list<const char*> words) {
        // Tested by presence, so an attribute that is there but empty is checked against the words
        // and reported.
        if (!n.attribute(attr)) return std::nullopt;
        std::string v = str(n, attr);
        // Collects the words for the diagnostic as the search goes along. It is complete only when
        // no word matched, which is the one case that uses it.
        std::string all;
        for (const char* w : words) {
            if (v == w) return v;
            all += all.empty() ? w : std::string(", ") + w;
        }
        report(n, "attribute", attr, "must be one of", all + ":", v);
        return std::nullopt;
    }

    // "1-3,7,9-12"
    std::vector<std::pair<int, int>> ranges(const pugi::xml_node& n, const char* attr) {
        // Gives inclusive pairs: "1-3,7" becomes (1,3) and (7,7). Order and overlaps are kept as
        // written, and the end is not compared with the clip's length, which is not known yet;
        // timelineCost cuts it there.
        std::vector<std::pair<int, int>> out;
        std::string v = n.attribute(attr).value();
        std::stringstream ss(v);
        std::string part;
        while (std::getline(ss, part, ',')) {
            int a = 0, b = 0;
            auto dash = part.find('-');
            // Accepts digits that fill the whole string, so spaces are refused and "1, 7" is not a
            // valid list. In "1-2-3" the part after the first dash is "2-3", which fails for the
            // same reason.
            auto num = [](const std::string& s, int& to) {
                auto r = std::from_chars(s.data(), s.data() + s.size(), to);
                return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size();
            };
            bool ok = dash == std::string::npos ? (num(part, a) && (b = a, true))
                                                : (num(part.substr(0, dash), a) && num(part.substr(dash + 1), b));
            if (!ok || a < 1 || b < a) {
                report(n, "attribute", attr, "is not a list of frame ranges:", v);
                // One bad part drops the entire list, including the ranges already read. An empty
                // list then counts as no restriction, so timelineCost charges the child for every
                // frame of the clip.
                return {};
            }
            out.emplace_back(a, b);
        }
        return out;
    }

    void checkAttributes(const pugi::xml_node& n, const std::vector<const char*>& allowed) {
        // Unknown attributes are only reported; the element is still read. The list must therefore
        // match what the caller reads, or a working attribute would produce a diagnostic.
        for (auto a : n.attributes()) {
            bool ok = std::any_of(allowed.begin(), allowed.end(),
                                  [&](const char* k) { return std::strcmp(k, a.name()) == 0; });
            if (!ok) report(n, "<" + std::string(n.name()) + ">", "has an unknown attribute", a.name());
        }
    }

    // ---------------------------------------------------------- elements

    void readPlacement(const pugi::xml_node& n, Placement& p) {
        p.x = number(n, "x");
        p.y = number(n, "y");
        p.scaleX = number(n, "scaleX");
        p.scaleY = number(n, "scaleY");
        // The common scale fills only the axes without a value of their own: scale="2" with
        // scaleX="3" gives 3 across and 2 down. It must come after the two single axes have been
        // read.
        if (auto s = number(n, "scale")) {
            if (!p.scaleX) p.scaleX = s;
            if (!p.scaleY) p.scaleY = s;
        }
        p.rotation = number(n, "rotation");
        p.alpha = number(n, "alpha");
        p.visible = boolean(n, "visible");
    }

    // Fills one drawing command. A missing size becomes 0 and is accepted; false is returned only
    // for a negative size, and the caller then drops this one command while keeping the element
    // around it.
    bool readDraw(const pugi::xml_node& n, Draw& d) {
        std::string k = n.name();
        if (k == "circle") {
            checkAttributes(n, {"x", "y", "radius", "fill", "fillAlpha", "line", "lineWidth", "lineAlpha"});
            d.kind = Draw::Kind::Circle;
            d.radius = number(n, "radius").value_or(0);
        } else {
            if (k == "roundRect")
                checkAttributes(n, {"x", "y", "width", "height", "corner", "cornerHeight", "fill", "fillAlpha", "line",
                                    "lineWidth", "lineAlpha"});
            else
                checkAttributes(n,
                                {"x", "y", "width", "height", "fill", "fillAlpha", "line", "lineWidth", "lineAlpha"});
            d.kind = k == "rect" ? Draw::Kind::Rect : k == "roundRect" ? Draw::Kind::RoundRect : Draw::Kind::Ellipse;
            d.width = number(n, "width").value_or(0);
            d.height = number(n, "height").value_or(0);
            if (d.kind == Draw::Kind::RoundRect) {
                d.cornerW = number(n, "corner").value_or(0);
                d.cornerH = number(n, "cornerHeight").value_or(-1);
            }
        }
        d.x = number(n, "x").value_or(0);
        d.y = number(n, "y").value_or(0);
        if (auto c = color(n, "fill")) {
            // A flag records that a colour was given, since 0 is a valid colour (black) and could
            // not also mean "none". A colour that cannot be read counts as absent, so that fill is
            // not drawn.
            d.hasFill = true;
            d.fill = *c;
        }
        d.fillAlpha = number(n, "fillAlpha").value_or(1);
        if (auto c = color(n, "line")) {
            d.hasLine = true;
            d.line = *c;
        }
        d.lineWidth = number(n, "lineWidth").value_or(1);
        d.lineAlpha = number(n, "lineAlpha").value_or(1);
        if (d.width < 0 || d.height < 0 || d.radius < 0) {
            report(n, "<" + k + "> has a negative size; left out");
            return false;
        }
        return true;
    }

    // What building the node alone takes (see objectLimit).
    static uint64_t ownCost(const Node& node) {
        // An instance is charged in checkInstances instead, with the cost of the class it refers
        // to or 1 for a picture class. Counting it here too would charge the same object twice.
        if (node.kind == Node::Kind::Instance) return 0;
        // One for the node itself and one for each drawing command: a sprite with three rects
        // costs 4. Children are not included, because checkInstances visits them and adds their
        // own costs.
        uint64_t cost = 1 + node.draws.size();
        // Long text is charged by its size: 4096 bytes add 4, and anything below 1024 adds
        // nothing.
        if (node.text) cost += node.text->text.size() / 1024;
        if (node.clip) cost = addCost(cost, node.clip->timelineCost);
        return cost;
    }

    // Reads a display element. `clipLevel` allows the frames attribute;
    // `topLevel` the class attribute. An element below the depth limit is
    // not read: the class it belongs to is refused (tooDeep_), and every
    // read after that returns at once.
    bool readNode(const pugi::xml_node& n, Node& node, bool clipLevel, bool topLevel) {
        // A refused level has not raised depth_, so this return must not lower it. Past this point
        // the decrement below runs for good and failed elements alike, which keeps depth_ right
        // for the next sibling.
        if (!enterLevel()) return false;
        node.depth = depth_;
        bool ok = readNodeAt(n, node, clipLevel, topLevel);
        // Has to follow readNodeAt, since the cost depends on the draws, text and clip which that
        // call fills in.
        node.cost = ownCost(node);
        --depth_;
        // Once the limit is hit deep inside, each enclosing element also answers false, so no
        // half-read branch is attached on the way back up to readLibrary.
        return ok && !tooDeep_;
    }

    bool enterLevel() {
        if (tooDeep_) return false;
        // With a limit of 2, the class root enters at 0 and takes level 1, its child takes level
        // 2, and a grandchild finds depth_ at 2 and is refused. The flag then stays set until
        // readLibrary clears it for the next class.
        if (depth_ >= maxDepth_) {
            tooDeep_ = true;
            return false;
        }
        ++depth_;
        return true;
    }

    bool readNodeAt(const pugi::xml_node& n, Node& node, bool clipLevel, bool topLevel) {
        std::string k = n.name();
        node.line = lineOf(n);
        node.name = str(n, "name");
        readPlacement(n, node.place);
        node.width = number(n, "width");
        node.height = number(n, "height");

        // The names every display element accepts. The branches below add their own, and the check
        // at the end runs once the list is complete. An element that is left out returns earlier
        // and has no attributes reported.
        std::vector<const char*> allowed = {"name",     "x",     "y",       "scaleX", "scaleY", "scale",
                                            "rotation", "alpha", "visible", "width",  "height"};
        if (topLevel) allowed.push_back("class");
        // The frames attribute is taken only from direct children of a clip. Anywhere else it
        // stays off the list and is reported as unknown.
        if (clipLevel) {
            allowed.push_back("frames");
            if (n.attribute("frames")) node.frames = ranges(n, "frames");
        }
        // This helper and the next one allow an attribute and read it in the same place, so the
        // two cannot drift apart for the kinds that call them.
        auto interactive = [&] {
            allowed.push_back("mouseEnabled");
            node.mouseEnabled = boolean(n, "mouseEnabled");
        };
        auto container = [&] {
            interactive();
            allowed.push_back("mouseChildren");
            allowed.push_back("buttonMode");
            node.mouseChildren = boolean(n, "mouseChildren");
            node.buttonMode = boolean(n, "buttonMode");
        };

        if (k == "sprite") {
            node.kind = Node::Kind::Sprite;
            container();
            readContent(n, node, /*displayChildren=*/true);
        } else if (k == "shape") {
            node.kind = Node::Kind::Shape;
            readContent(n, node, /*displayChildren=*/false);
        } else if (k == "clip") {
            node.kind = Node::Kind::Clip;
            container();
            allowed.push_back("totalFrames");
            allowed.push_back("autoPlay");
            readClip(n, node);
        } else if (k == "bitmap") {
            node.kind = Node::Kind::Bitmap;
            allowed.insert(allowed.end(), {"src", "picture", "smoothing"});
            node.src = str(n, "src");
            node.picture = str(n, "picture");
            node.smoothing = boolean(n, "smoothing").value_or(false);
            // The two sides are equal when both attributes are missing and when both are given.
            // Either way the bitmap has no single source and is left out.
            if (node.src.empty() == node.picture.empty()) {
                report(n, "<bitmap> needs either src or picture");
                return false;
            }
            if (!node.src.empty() && !safeRelativePath(node.src)) {
                report(n, "<bitmap> src must be a path inside the library's folder:", node.src);
                return false;
            }
            noChildren(n);
        } else if (k == "instance") {
            node.kind = Node::Kind::Instance;
            interactive();
            allowed.insert(allowed.end(), {"class", "library", "mouseChildren", "buttonMode"});
            node.mouseChildren = boolean(n, "mouseChildren");
            node.buttonMode = boolean(n, "buttonMode");
            node.className = str(n, "class");
            // An empty library means a class of this same document, which checkInstances looks up
            // later. It cannot be checked here, because an instance may name a class defined
            // further down.
            node.library = str(n, "library");
            if (node.className.empty()) {
                report(n, "<instance> needs a class");
                return false;
            }
            noChildren(n);
        } else if (k == "button") {
            node.kind = Node::Kind::Button;
            interactive();
            readButton(n, node);
        } else if (k == "text") {
            node.kind = Node::Kind::Text;
            interactive();
            allowed.insert(allowed.end(),
                           {"text",     "htmlText",  "html",        "font",       "size",           "color",
                            "bold",     "italic",    "underline",   "align",      "leading",        "autoSize",
                            "wordWrap", "multiline", "selectable",  "type",       "maxChars",       "restrict",
                            "password", "border",    "borderColor", "background", "backgroundColor"});
            readText(n, node);
        } else {
            // Nested elements are filtered by isDisplayElement before they get here, and so are
            // class roots. This branch catches a name that was added to that list without a branch
            // above.
            report(n, "unknown element <" + k + ">; left out");
            return false;
        }
        checkAttributes(n, allowed);
        return true;
    }

    // An element where it does not belong.
    void misplaced(const pugi::xml_node& c, const pugi::xml_node& parent) {
        std::string_view cn = c.name();
        // Only chooses between two messages, so that a correct element in the wrong place is not
        // called unknown. The element is left out in both cases.
        bool known = isDisplayElement(cn) || isDrawElement(cn) || isActionElement(cn) || cn == "frame" || cn == "set" ||
                     cn == "picture" || cn == "sound" || cn == "up" || cn == "over" || cn == "down" || cn == "hit";
        if (known) report(c, "<" + std::string(cn) + "> is not allowed in <" + parent.name() + ">; left out");
        else report(c, "unknown element <" + std::string(cn) + ">; left out");
    }

    // Reports element children but does not make the parent fail: a bitmap with a stray child is
    // still built, without that child.
    void noChildren(const pugi::xml_node& n) {
        for (auto c : n.children())
            if (c.type() == pugi::node_element)
                report(c, "<" + std::string(n.name()) + "> takes no children; <" + c.name() + "> left out");
    }

    // Drawing and (optionally) display children of a sprite, shape or state.
    void readContent(const pugi::xml_node& n, Node& node, bool displayChildren) {
        // Draws and children go to separate lists, each in document order. How a rect stood
        // relative to a sibling sprite in the document is therefore not recorded.
        for (auto c : n.children()) {
            if (c.type() != pugi::node_element) continue;
            std::string_view cn = c.name();
            if (isDrawElement(cn)) {
                Draw d;
                if (readDraw(c, d)) node.draws.push_back(d);
            } else if (displayChildren && isDisplayElement(cn)) {
                Node child;
                // A child that fails is left out on its own and the loop goes on with its
                // siblings. If it failed because of the depth limit, the later readNode calls
                // return at once.
                if (readNode(c, child, false, false)) node.children.push_back(std::move(child));
            } else {
                misplaced(c, n);
            }
        }
    }

    // Each state becomes a sprite node without a name or placement, filled like any sprite. The
    // slots follow the order of names: 0 up, 1 over, 2 down, 3 hit. The first element for a state
    // wins and later ones are reported.
    void readButton(const pugi::xml_node& n, Node& node) {
        static const char* names[4] = {"up", "over", "down", "hit"};
        for (auto c : n.children()) {
            if (c.type() != pugi::node_element) continue;
            int i = 0;
            while (i < 4 && std::strcmp(c.name(), names[i]) != 0) ++i;
            if (i == 4) {
                misplaced(c, n);
                continue;
            }
            if (node.states[i]) report(c, "second <" + std::string(names[i]) + "> state; left out");
            if (node.states[i]) continue;
            checkAttributes(c, {});
            // A state takes a level of its own, since it is a sprite between the button and its
            // content: with the button at level 1, <up> is level 2 and a shape in it level 3. On
            // failure the rest of the button can be skipped, because the whole class is about to
            // be refused.
            if (!enterLevel()) return;
            auto st = std::make_shared<Node>();
            st->kind = Node::Kind::Sprite;
            st->line = lineOf(c);
            st->depth = depth_;
            readContent(c, *st, true);
            st->cost = ownCost(*st);
            --depth_;
            node.states[i] = std::move(st);
        }
        // Reported only; the button is kept with that slot empty. Code that walks states has to
        // expect null entries, as checkInstances does.
        if (!node.states[0]) report(n, "<button> has no <up> state");
    }

    void readText(const pugi::xml_node& n, Node& node) {
        auto t = std::make_shared<TextSpec>();
        bool html = boolean(n, "html").value_or(false);
        // Plain text and CDATA sections are joined in document order, so a body can mix both.
        std::string body;
        for (auto c : n.children()) {
            if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) body += c.value();
            else if (c.type() == pugi::node_element)
                report(c, "<text> holds only its text; <" + std::string(c.name()) + "> left out");
        }
        // The attributes are tested by presence, in this order: htmlText, text, then the element's
        // body. text="" therefore gives an empty field even when the element has a body. htmlText
        // always means HTML; the other two follow the html attribute.
        if (n.attribute("htmlText")) {
            t->text = str(n, "htmlText");
            t->html = true;
        } else if (n.attribute("text")) {
            t->text = str(n, "text");
            t->html = html;
        } else {
            t->text = body;
            t->html = html;
        }
        if (n.attribute("font")) t->font = str(n, "font");
        t->size = number(n, "size");
        t->color = color(n, "color");
        t->bold = boolean(n, "bold");
        t->italic = boolean(n, "italic");
        t->underline = boolean(n, "underline");
        t->align = oneOf(n, "align", {"left", "center", "right", "justify"});
        t->leading = number(n, "leading");
        // readNodeAt has already read width and height into the node as for any element. They move
        // to the text spec here and must then be cleared on the node.
        t->width = node.width;
        t->height = node.height;
        node.width.reset();  // a text field's size is its box, not a scale
        node.height.reset();
        t->autoSize = oneOf(n, "autoSize", {"none", "left", "center", "right"});
        t->wordWrap = boolean(n, "wordWrap");
        t->multiline = boolean(n, "multiline");
        t->selectable = boolean(n, "selectable");
        if (auto ty = oneOf(n, "type", {"input", "dynamic"})) t->input = *ty == "input";
        t->maxChars = integer(n, "maxChars");
        // Set only when the attribute exists, so restrict="" is stored as given while a missing
        // one keeps the spec's default.
        if (n.attribute("restrict")) t->restrict = str(n, "restrict");
        t->password = boolean(n, "password");
        t->border = boolean(n, "border");
        t->borderColor = color(n, "borderColor");
        t->background = boolean(n, "background");
        t->backgroundColor = color(n, "backgroundColor");
        node.text = std::move(t);
    }

    // ---------------------------------------------------------- clips

    void readClip(const pugi::xml_node& n, Node& node) {
        auto clip = std::make_shared<ClipDef>();
        clip->autoPlay = boolean(n, "autoPlay").value_or(true);
        int declared = integer(n, "totalFrames").value_or(1);
        // Clip-level content first, so that frames can refer to any of it.
        for (auto c : n.children()) {
            if (c.type() != pugi::node_element) continue;
            std::string_view cn = c.name();
            if (cn == "frame") continue;
            if (isDrawElement(cn)) {
                Draw d;
                if (readDraw(c, d)) node.draws.push_back(d);
            } else if (isDisplayElement(cn)) {
                Node child;
                // The first true lets these children carry a frames attribute. Children inside a
                // <frame> are read without it, because their keyframe decides when they show.
                if (readNode(c, child, true, false)) node.children.push_back(std::move(child));
            } else {
                misplaced(c, n);
            }
        }
        // Names a <set> can refer to: the latest earlier frame child of each
        // name, then the first clip-level child of each name.
        std::unordered_map<std::string, int> clipByName, frameByName;
        // emplace keeps the first child of a name. The indexes point into node.children, which no
        // longer changes after the loop above.
        for (int i = 0; i < int(node.children.size()); ++i)
            if (!node.children[i].name.empty()) clipByName.emplace(node.children[i].name, i);
        std::unordered_set<std::string> labels;
        // next is the lowest index the coming frame may have, and its default when it gives none.
        // lastEnd is the last frame covered so far.
        int next = 1, lastEnd = 1;
        for (auto f : n.children("frame")) {
            checkAttributes(f, {"index", "span", "label"});
            Keyframe kf;
            int index = integer(f, "index").value_or(next);
            int span = integer(f, "span").value_or(1);
            if (span < 1) {
                report(f, "span must be 1 or more");
                span = 1;
            }
            // Keeps the keyframes strictly ascending, which timelineCost needs to measure from one
            // to the next. After index 5 with span 3, next is 8, so a frame with index 6 is left
            // out. A skipped frame leaves next unchanged and does not claim its label.
            if (index < next || index > kMaxFrames) {
                report(f, "frame", index, "does not come after the frames before it (or is beyond", kMaxFrames,
                       "); left out");
                continue;
            }
            kf.index = index;
            kf.label = str(f, "label");
            // A repeated label is reported, but the frame is kept together with it.
            if (!kf.label.empty() && !labels.insert(kf.label).second) report(f, "label", kf.label, "is used twice");
            const size_t firstOwn = clip->frameNodes.size();
            readKeyframe(f, clipByName, frameByName, *clip, kf);
            // Registered only after the whole keyframe has been read, so a <set> cannot refer to a
            // child of its own frame. Assignment replaces an older entry, which makes the latest
            // child of a name the one that later sets find.
            for (size_t i = firstOwn; i < clip->frameNodes.size(); ++i)
                if (!clip->frameNodes[i].name.empty()) frameByName[clip->frameNodes[i].name] = int(i);
            next = index + span;
            lastEnd = std::min(kMaxFrames, index + span - 1);
            clip->keyframes.push_back(std::move(kf));
        }
        if (declared > kMaxFrames) {
            report(n, "totalFrames above", kMaxFrames, "; cut");
            declared = kMaxFrames;
        }
        // The clip grows to hold its last keyframe: totalFrames="10" with a frame at 8 of span 5
        // gives 12. A declared value of zero or less is raised to 1.
        clip->totalFrames = std::max({1, declared, lastEnd});
        // Goto targets.
        for (auto& kf : clip->keyframes)
            for (auto& a : kf.actions) {
                // Checked only now because a goto may point forward, so all labels and the final
                // length must be known. A bad target is reported, but the action stays in the
                // keyframe.
                bool isGoto = a.kind == FrameAction::Kind::GotoAndPlay || a.kind == FrameAction::Kind::GotoAndStop;
                if (!isGoto) continue;
                if (!a.label.empty()) {
                    if (!labels.count(a.label))
                        report(n, "frame", kf.index, "goes to a label the clip lacks:", a.label);
                } else if (a.frame < 1 || a.frame > clip->totalFrames) {
                    report(n, "frame", kf.index, "goes to frame", a.frame, "outside 1 to", clip->totalFrames);
                }
            }
        // Needs the final totalFrames. ownCost adds the stored value to the node's cost after
        // readNodeAt returns.
        clip->timelineCost = timelineCost(node, *clip);
        node.clip = std::move(clip);
    }

    // The frames of a clip and the placements they hold, as buildClip makes
    // them: every clip-level child on each frame of its ranges (overlapping
    // ranges counted twice), and the frame children on show from one
    // keyframe to the next.
    static uint64_t timelineCost(const Node& clipNode, const ClipDef& clip) {
        const int64_t total = clip.totalFrames;
        // Each frame costs 1 even when it is empty, so a long clip without children still counts
        // toward the object limit.
        uint64_t cost = uint64_t(total);
        for (auto& c : clipNode.children) {
            if (c.frames.empty()) {
                cost = addCost(cost, uint64_t(total));
                continue;
            }
            for (auto [a, b] : c.frames)
                if (a <= total) cost = addCost(cost, uint64_t(std::min<int64_t>(b, total) - a + 1));
        }
        // Indexes into frameNodes of the children on show. With two children from frame 1 and the
        // next keyframe at 4, the cost is 2 * 3 = 6. If frame 4 holds only sets, both stay and add
        // 2 * (11 - 4) = 14 up to the end of a 10-frame clip.
        std::unordered_set<int> live;
        for (size_t k = 0; k < clip.keyframes.size(); ++k) {
            const Keyframe& kf = clip.keyframes[k];
            // New children replace those shown before. A keyframe made only of sets or actions
            // changes what is there and keeps the set as it is.
            if (std::any_of(kf.entries.begin(), kf.entries.end(), [](auto& e) { return !e.isSet; })) live.clear();
            for (auto& e : kf.entries)
                if (!(e.isSet && e.refClipLevel)) live.insert(e.isSet ? e.ref : e.node);
            // The last keyframe runs through the final frame, so its exclusive end is total + 1.
            const int64_t end = k + 1 < clip.keyframes.size() ? clip.keyframes[k + 1].index : total + 1;
            if (end > kf.index) cost = addCost(cost, uint64_t(live.size()) * uint64_t(end - kf.index));
        }
        return cost;
    }

    void readKeyframe(const pugi::xml_node& f, const std::unordered_map<std::string, int>& clipByName,
                      const std::unordered_map<std::string, int>& frameByName, ClipDef& clip, Keyframe& kf) {
        std::unordered_set<int64_t> setRefs;  // (ref, clip level) pairs of this keyframe
        for (auto c : f.children()) {
            if (c.type() != pugi::node_element) continue;
            std::string_view cn = c.name();
            if (isDisplayElement(cn)) {
                Node child;
                if (readNode(c, child, false, false)) {
                    clip.frameNodes.push_back(std::move(child));
                    KeyEntry e;
                    // Frame children of all keyframes share one list and entries refer to them by
                    // index, which stays valid while the list grows. The entry is made only after
                    // the child was read, so none points to a child that was left out.
                    e.node = int(clip.frameNodes.size()) - 1;
                    kf.entries.push_back(e);
                }
            } else if (cn == "set") {
                checkAttributes(c, {"ref", "x", "y", "scaleX", "scaleY", "scale", "rotation", "alpha", "visible"});
                std::string ref = str(c, "ref");
                KeyEntry e;
                e.isSet = true;
                readPlacement(c, e.set);
                // An earlier frame's child (the latest of that name), then
                // the clip's own children.
                if (auto it = frameByName.find(ref); !ref.empty() && it != frameByName.end()) {
                    e.ref = it->second;
                } else if (auto at = clipByName.find(ref); !ref.empty() && at != clipByName.end()) {
                    e.ref = at->second;
                    e.refClipLevel = true;
                }
                // A ref that is still negative found no match in either map. Skipping the entry
                // keeps unresolved references out of the keyframe, so timelineCost can use every
                // ref as an index.
                if (e.ref < 0) {
                    report(c, "<set> refers to no earlier child named", ref.empty() ? "(none)" : ref);
                    continue;
                }
                // Both lists count from 0, so the index alone is ambiguous. The low bit tells them
                // apart: ref 3 gives 6 for a frame child and 7 for a clip-level child.
                if (!setRefs.insert(int64_t(e.ref) * 2 + (e.refClipLevel ? 1 : 0)).second) {
                    report(c, "second <set> for", ref, "in one frame; left out");
                    continue;
                }
                kf.entries.push_back(e);
            } else if (isActionElement(cn)) {
                Action a;
                if (cn == "stop") {
                    checkAttributes(c, {});
                    a.kind = FrameAction::Kind::Stop;
                } else if (cn == "play") {
                    checkAttributes(c, {});
                    a.kind = FrameAction::Kind::Play;
                } else if (cn == "dispatch") {
                    checkAttributes(c, {"event", "bubbles"});
                    a.kind = FrameAction::Kind::Dispatch;
                    // The event name is stored in the label field that gotos use for their target.
                    // The target check in readClip looks at the action's kind first, so an event
                    // is never mistaken for a missing label.
                    a.label = str(c, "event");
                    a.bubbles = boolean(c, "bubbles").value_or(false);
                    if (a.label.empty()) {
                        report(c, "<dispatch> needs an event");
                        continue;
                    }
                } else {
                    checkAttributes(c, {"frame", "label"});
                    a.kind = cn == "gotoAndStop" ? FrameAction::Kind::GotoAndStop : FrameAction::Kind::GotoAndPlay;
                    a.label = str(c, "label");
                    a.frame = integer(c, "frame").value_or(0);
                    // True when both are missing and when both are given; frame="0" counts as
                    // missing. A negative frame passes here and is reported in readClip, where the
                    // clip's length is known.
                    if (a.label.empty() == (a.frame == 0)) {
                        report(c, "<" + std::string(cn) + "> needs either frame or label");
                        continue;
                    }
                }
                kf.actions.push_back(a);
            } else {
                misplaced(c, f);
            }
        }
    }

    // ---------------------------------------------------------- classes

    void readLibrary(const pugi::xml_node& root, std::vector<std::unique_ptr<ClassDef>>& classes) {
        std::unordered_set<std::string> names;
        for (auto c : root.children()) {
            if (c.type() != pugi::node_element) continue;
            std::string k = c.name();
            std::string cls = str(c, "class");
            if (cls.empty()) {
                report(c, "<" + k + "> at the top needs a class name; left out");
                continue;
            }
            // A name is entered only when its class is kept. If a first definition was left out
            // because of an error, a later one with the same name can still take its place.
            if (names.count(cls)) {
                report(c, "class", cls, "is defined twice; the second is left out");
                continue;
            }
            auto def = std::make_unique<ClassDef>();
            def->name = cls;
            def->line = lineOf(c);
            if (k == "picture" || k == "sound") {
                checkAttributes(c, {"class", "src"});
                def->kind = k == "picture" ? ClassDef::Kind::Picture : ClassDef::Kind::Sound;
                def->src = str(c, "src");
                if (!safeRelativePath(def->src)) {
                    report(c, "<" + k + "> src must be a path inside the library's folder:", def->src);
                    continue;
                }
                noChildren(c);
            } else if (isDisplayElement(k) && k != "instance") {
                def->kind = ClassDef::Kind::Display;
                // The flag must start clear for each class, or one that nests too deep would make
                // every later class fail as well.
                tooDeep_ = false;
                bool ok = readNode(c, def->root, false, true);
                // Tested before ok, because readNode answers false in this case too and the class
                // would otherwise be dropped as a plain error.
                if (tooDeep_) {
                    // Kept under its name, so that it and every class that
                    // holds it are refused, not built without the deep part.
                    tooDeep_ = false;
                    def->root = Node{};
                    // One above the limit is enough to pass the refusal on: an instance at level 1
                    // or deeper gives its holder at least this depth in checkInstances, which is
                    // over the limit again.
                    def->depth = maxDepth_ + 1;
                    def->refused = "nests deeper than " + std::to_string(maxDepth_) + " levels";
                    report(c, "class", cls, def->refused + "; refused");
                } else if (!ok) {
                    continue;
                }
            } else {
                report(c, "<" + k + "> cannot define a class; left out");
                continue;
            }
            // The name and the class are added together, so names in the list are unique and
            // checkInstances can map each one to a single index.
            names.insert(cls);
            classes.push_back(std::move(def));
        }
    }

    // Instances of classes of this library that do not exist or that would
    // contain themselves; then the depth and the cost of every display
    // class, instances counted through, refusing the classes beyond a
    // limit. The walk over the instance graph keeps its own stack, so a
    // chain of thousands of classes cannot exhaust the thread's.
    void checkInstances(std::vector<std::unique_ptr<ClassDef>>& classes) {
        constexpr size_t kNone = SIZE_MAX;
        std::unordered_map<std::string, size_t> byName;
        for (size_t i = 0; i < classes.size(); ++i) byName.emplace(classes[i]->name, i);
        auto display = [&](size_t i) { return i != kNone && classes[i]->kind == ClassDef::Kind::Display; };

        struct Ref {
            const Node* node;
            size_t target;
        };
        // One entry per class, at the same index as in classes. The vector gets its full size at
        // once, so references into it stay valid during the walk.
        struct Info {
            std::vector<Ref> refs;  // instances of display classes of this library
            uint64_t ownCost = 0;
            int ownDepth = 0;
            int state = 0;  // 1 on the walk's stack, 2 measured
        };
        std::vector<Info> info(classes.size());
        // Nodes nest no deeper than the depth limit: plain recursion is safe.
        std::function<void(const Node&, Info&)> collect = [&](const Node& n, Info& in) {
            in.ownCost = addCost(in.ownCost, n.cost);
            in.ownDepth = std::max(in.ownDepth, n.depth);
            if (n.kind == Node::Kind::Instance && n.library.empty()) {
                auto it = byName.find(n.className);
                size_t t = it == byName.end() ? kNone : it->second;
                if (t == kNone) {
                    // The instance is only reported. It stays in the tree and adds no cost; the
                    // same goes for an instance of a sound class.
                    reportLine(n.line, "instance of", n.className, "which the library lacks");
                } else if (classes[t]->kind == ClassDef::Kind::Sound) {
                    reportLine(n.line, "instance of the sound class", n.className);
                } else if (classes[t]->kind == ClassDef::Kind::Picture) {
                    in.ownCost = addCost(in.ownCost, 1);  // a bitmap
                } else {
                    in.refs.push_back({&n, t});
                }
            }
            for (auto& c : n.children) collect(c, in);
            if (n.clip)
                for (auto& c : n.clip->frameNodes) collect(c, in);
            for (auto& st : n.states)
                if (st) collect(*st, in);
        };
        for (size_t i = 0; i < classes.size(); ++i)
            if (display(i) && classes[i]->refused.empty()) collect(classes[i]->root, info[i]);

        const uint64_t maxObjects = objectLimit.unsignedValue();
        std::vector<std::pair<size_t, size_t>> stack;  // class, next ref to look at
        // A depth-first walk in which a class is measured after everything it refers to. If A
        // holds B and B holds C, the order is C, B, A, whichever is listed first. Classes already
        // reached through an earlier one are skipped.
        for (size_t root = 0; root < classes.size(); ++root) {
            if (!display(root) || info[root].state != 0) continue;
            info[root].state = 1;
            stack.push_back({root, 0});
            while (!stack.empty()) {
                // Copied, not referenced, because the stack grows or shrinks below while the index
                // is still in use.
                const size_t c = stack.back().first;
                Info& ci = info[c];
                if (stack.back().second < ci.refs.size()) {
                    // The position moves on before the target is pushed. When the target has been
                    // measured and this class is on top again, the walk resumes at its next
                    // reference.
                    const Ref& r = ci.refs[stack.back().second++];
                    Info& ti = info[r.target];
                    // State 1 means the target is still on the stack, so this reference closes a
                    // circle. It is reported and not followed, which is what makes the walk end.
                    if (ti.state == 1) {
                        reportLine(r.node->line, "class", classes[c]->name, "would contain itself through",
                                   classes[r.target]->name);
                    } else if (ti.state == 0) {
                        ti.state = 1;
                        stack.push_back({r.target, 0});
                    }
                    continue;
                }
                stack.pop_back();
                ci.state = 2;
                ClassDef& d = *classes[c];
                // Already refused while reading. Its depth was set to one above the limit there
                // and must not be overwritten by the empty figures collected here.
                if (!d.refused.empty()) continue;
                uint64_t cost = ci.ownCost;
                int depth = ci.ownDepth;
                for (const Ref& r : ci.refs) {
                    if (info[r.target].state != 2) continue;  // a cycle: the builder leaves the inner copy out
                    const ClassDef& t = *classes[r.target];
                    // Added once per instance: ten instances of a class that costs 50 add 500. The
                    // target's cost already includes its own instances, so one level of references
                    // is enough.
                    cost = addCost(cost, t.cost);
                    // The root of the target class stands at the instance's own level, hence the
                    // minus one: an instance at level 3 of a class 2 levels deep reaches level 4.
                    depth = std::max(depth, r.node->depth - 1 + t.depth);
                }
                // Stored even when the class is refused below. Its holders add these figures to
                // their own, go over the same limit and are refused in turn.
                d.cost = cost;
                d.depth = depth;
                if (depth > maxDepth_)
                    d.refused =
                        "nests deeper than " + std::to_string(maxDepth_) + " levels (instances counted through)";
                else if (cost > maxObjects)
                    d.refused =
                        "builds more than " + std::to_string(maxObjects) + " objects (instances counted through)";
                if (!d.refused.empty()) reportLine(d.line, "class", d.name, d.refused + "; refused");
            }
        }
    }

private:
    // A reference, not a copy, so the caller's text has to outlive the Parser. In parse() both
    // last for the whole call.
    const std::string& text_;
    std::string where_;
    // Read once, so a library is held to one limit from its first class to its last even if the
    // setting changes. The cap also bounds the recursion of readNode and of collect in
    // checkInstances, whatever the setting says.
    const int maxDepth_ = int(std::min<int64_t>(depthLimit.value(), kMaxDepthSetting));
    // Levels currently open. It is 0 between classes, because every successful enterLevel is
    // matched by a decrement.
    int depth_ = 0;
    bool tooDeep_ = false;          // the class being read nests deeper than maxDepth_
    std::vector<size_t> newlines_;  // offsets, for line numbers of every node
};

}  // namespace

std::shared_ptr<SkinLibrary> SkinLibrary::parse(const std::string& xml, const std::string& baseDir,
                                                std::string* error) {
    pugi::xml_document doc;
    // Naming the encoding stops pugixml from guessing it, and keeps node offsets equal to byte
    // offsets in xml, which the line numbers need.
    auto res = doc.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    std::string where = baseDir.empty() ? std::string("(no folder)") : baseDir;
    // Only a document that cannot be used as a whole ends here. Problems within classes go through
    // the Parser and still give a library.
    auto fail = [&](const std::string& why) -> std::shared_ptr<SkinLibrary> {
        trace("skin", where + ":", why);
        if (error) *error = why;
        return nullptr;
    };
    if (!res) {
        // The offset is clamped to the text before it is used to form the end of the counted
        // range.
        size_t off = std::min(static_cast<size_t>(std::max<ptrdiff_t>(0, res.offset)), xml.size());
        int line = 1 + int(std::count(xml.begin(), xml.begin() + off, '\n'));
        return fail("not a skin library: " + std::string(res.description()) + " at line " + std::to_string(line));
    }
    auto root = doc.document_element();
    if (std::strcmp(root.name(), "skins") != 0)
        return fail(std::string("not a skin library: the root element is <") + root.name() + ">, not <skins>");

    // The constructor is private, so make_shared cannot reach it.
    auto lib = std::shared_ptr<SkinLibrary>(new SkinLibrary);
    lib->baseDir_ = baseDir;
    lib->name_ = root.attribute("name").value();
    // Diagnostics from here on name the library instead of its folder. This has to happen before
    // the Parser takes its copy.
    if (!lib->name_.empty()) where = lib->name_;
    Parser p(xml, where);
    p.checkAttributes(root, {"name", "version"});
    if (auto v = root.attribute("version"); v && std::string(v.value()) != "1")
        p.report(root, "version", v.value(), "is not known; read as version 1");
    // The order matters: checkInstances needs every class to be present, and the problem count is
    // complete only after both passes.
    p.readLibrary(root, lib->classes_);
    p.checkInstances(lib->classes_);
    lib->index();
    lib->problems_ = p.problems;
    // Cleared on success, so the caller's string holds no old message. It stays empty even if
    // single elements were reported; problems() tells about those.
    if (error) error->clear();
    return lib;
}

std::shared_ptr<SkinLibrary> SkinLibrary::load(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        trace("skin: cannot read", shownPath(path));
        if (error) *error = "cannot read " + path;
        return nullptr;
    }
    std::stringstream ss;
    // For an empty file this inserts nothing and sets the stream's fail bit. str() still works and
    // gives an empty string, which the next test catches.
    ss << in.rdbuf();
    // A file of nothing but white space is treated like an empty one, with a plainer message than
    // the XML parser's.
    if (ss.str().find_first_not_of(" \t\r\n") == std::string::npos) {
        // The line names the file itself: its folder says nothing.
        trace("skin", shownPath(path) + ":", "the file is empty");
        if (error) *error = "the file is empty";
        return nullptr;
    }
    // The slash is kept, so "skins/ui.xml" gives "skins/". A bare file name gives an empty base,
    // which parse() shows as "(no folder)" in its messages until the library's name is known.
    auto slash = path.find_last_of('/');
    std::string dir = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    return parse(ss.str(), dir, error);
}

}  // namespace rt
