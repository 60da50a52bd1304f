/*
 * Finds functions that a header of one folder declares and a source file of another defines, by
 * reading the text instead of compiling it. scanFile blanks each file with code(), cuts it into
 * statements at ";", "{" and "}", has classify() name them and keeps a stack of open scopes to
 * qualify the names. scanSeams first collects the names of all files, since a definition may be
 * read before its header, and then matches the two by qualified name. checkSeams works on that
 * result and the text of docs/layers.md and reads no file itself. Parameter types play no part, so
 * overloads share one name.
 */
#include "SeamRules.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace layering {
namespace {

// The cast matters: std::isalnum is undefined for negative values, which a plain char can hold for
// bytes above 127.
bool identChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Binary mode keeps "\r" in the text, which code() passes through as blank space. A file that
// cannot be opened reads as empty text and so yields no names.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The text without comments, preprocessor lines and the contents of string
// and character literals (raw strings included).
std::string code(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    const size_t n = text.size();
    // True until the first character of a line that is not blank, so an indented "#" still opens a
    // preprocessor line.
    bool lineStart = true;
    for (size_t i = 0; i < n;) {
        const char c = text[i];
        if (c == '\n') {
            out += c;
            lineStart = true;
            ++i;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r') {
            out += c;
            ++i;
            continue;
        }
        // The skip runs over newlines that follow a backslash, so a macro of several lines goes as
        // a whole and the braces in its body never reach scanFile. It stops on the final newline,
        // which the next round copies out.
        if (lineStart && c == '#') {
            while (i < n && !(text[i] == '\n' && text[i - 1] != '\\')) ++i;
            continue;
        }
        lineStart = false;
        if (text.compare(i, 2, "//") == 0) {
            while (i < n && text[i] != '\n') ++i;
        } else if (text.compare(i, 2, "/*") == 0) {
            const size_t end = text.find("*/", i + 2);
            i = end == std::string::npos ? n : end + 2;
            out += ' ';
        } else if (c == '"' && i > 0 && text[i - 1] == 'R' && text.find('(', i) != std::string::npos) {
            // The text between the quote and "(" is the raw string's delimiter, and only ")", that
            // delimiter and a quote end the literal. For R"x(a)b)x" the delimiter is "x", so the
            // search passes over the first ")" and stops at ")x" and its quote.
            const size_t open = text.find('(', i);
            const std::string close = ")" + text.substr(i + 1, open - i - 1) + "\"";
            const size_t end = text.find(close, open);
            i = end == std::string::npos ? n : end + close.size();
            out += "\"\"";
        } else if (c == '"' || (c == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(text[i - 1]))))) {
            // A backslash takes the next character with it, so an escaped quote does not end the
            // literal; a newline ends it in any case. Character literals leave the same empty
            // quotes as strings, so '{' cannot upset the brace count. A "'" after a hex digit, as
            // in 1'000, never gets here and is copied as a digit separator.
            size_t j = i + 1;
            while (j < n && text[j] != c && text[j] != '\n') j += text[j] == '\\' ? 2 : 1;
            i = j + 1;
            out += "\"\"";
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

std::string trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

// Matches whole words: "class Tip" starts with "class", "classify(x)" does not.
bool startsWithWord(const std::string& s, const char* word) {
    const size_t len = std::char_traits<char>::length(word);
    return s.compare(0, len, word) == 0 && (s.size() == len || !identChar(s[len]));
}

// The index after the bracket that closes the one at `open`.
size_t closing(const std::string& s, size_t open, char in, char out) {
    // `open` must be the index of an `in` bracket, which raises the depth to 1 at once. For
    // "(a(b))c" and 0 the result is 6, the index of "c". Without a match the result is the end of
    // the text, so callers that jump to it always stop.
    int depth = 0;
    for (size_t i = open; i < s.size(); ++i) {
        if (s[i] == in) ++depth;
        else if (s[i] == out && --depth == 0) return i + 1;
    }
    return s.size();
}

// Namespace and Class open a scope that scanFile walks into. Function and Other do not: their
// braces are skipped in one go.
enum class Kind { Namespace, Class, Function, Other };

struct Statement {
    Kind kind = Kind::Other;
    std::string name;  // the namespace, class or (qualified) function name
    bool isStatic = false;
};

// What a statement before "{" or ";" at namespace or class scope is.
Statement classify(std::string s) {
    s = trim(s);
    // Taking one prefix off can bring another to the front, as in "public: SOME_MACRO(x) void
    // f()", so the loop runs until a pass removes nothing.
    for (bool again = true; again;) {
        again = false;
        for (const char* access : {"public", "private", "protected"}) {
            if (startsWithWord(s, access)) {
                const size_t colon = s.find_first_not_of(" \t\n", std::char_traits<char>::length(access));
                // A single ":" marks an access label. The test for "::" keeps a qualified name
                // from being cut.
                if (colon != std::string::npos && s[colon] == ':' && s.compare(colon, 2, "::") != 0) {
                    s = trim(s.substr(colon + 1));
                    again = true;
                }
            }
        }
        // A macro's use (an upper-case name with arguments) ahead of the statement.
        size_t end = 0;
        while (end < s.size() &&
               (std::isupper(static_cast<unsigned char>(s[end])) || std::isdigit(s[end]) || s[end] == '_'))
            ++end;
        // An upper-case run of two or more characters counts as a macro only if "(" comes next,
        // blanks aside. "GAME_MEDIATOR(X) void Tip::drop()" thus becomes "void Tip::drop()";
        // without the cut the first parenthesis would make GAME_MEDIATOR the function's name.
        if (end >= 2 && std::isupper(static_cast<unsigned char>(s[0]))) {
            const size_t paren = s.find_first_not_of(" \t\n", end);
            if (paren != std::string::npos && s[paren] == '(') {
                s = trim(s.substr(closing(s, paren, '(', ')')));
                again = true;
            }
        }
    }
    Statement st;
    if (s.empty()) return st;
    // A copy, so that "inline namespace x" is seen as a namespace while `s` keeps its text for the
    // checks below.
    std::string rest = s;
    if (startsWithWord(rest, "inline")) rest = trim(rest.substr(6));
    if (startsWithWord(rest, "namespace")) {
        st.kind = Kind::Namespace;
        st.name = trim(rest.substr(9));
        return st;
    }
    if (startsWithWord(s, "extern") && trim(s.substr(6)) == "\"\"") {
        st.kind = Kind::Namespace;
        return st;
    }
    if (startsWithWord(s, "template")) {
        const size_t open = s.find('<');
        if (open == std::string::npos) return st;
        // The template head has to go first, or its "class T" and default arguments could be taken
        // for the declaration itself.
        s = trim(s.substr(closing(s, open, '<', '>')));
    }
    for (const char* word : {"using", "typedef", "friend", "static_assert", "return", "enum"})
        if (startsWithWord(s, word)) return st;
    for (const char* word : {"class", "struct", "union"}) {
        // A parenthesis rules out a class head: "struct tm now()" is a function that returns a
        // struct.
        if (startsWithWord(s, word) && s.find('(') == std::string::npos) {
            st.kind = Kind::Class;
            size_t i = std::char_traits<char>::length(word);
            while (i < s.size()) {
                while (i < s.size() && !identChar(s[i])) ++i;
                size_t j = i;
                while (j < s.size() && identChar(s[j])) ++j;
                const std::string id = s.substr(i, j - i);
                if (id == "alignas") {
                    i = closing(s, s.find('(', j), '(', ')');
                    continue;
                }
                st.name = id;
                break;
            }
            return st;
        }
    }
    // A function: the name before the first "(" outside template arguments.
    int angle = 0;
    // Stays npos when no parenthesis is found, as for "int x", which leaves the statement as
    // Other. An "=" ahead of the parenthesis means a variable, as in "auto f = [](int a)".
    // Parentheses between angle brackets do not count, so "std::function<void(int)> cb()" is named
    // cb.
    size_t paren = std::string::npos;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '<') ++angle;
        else if (c == '>' && angle > 0) --angle;
        else if (angle == 0 && c == '=') return st;
        else if (angle == 0 && c == '(') {
            paren = i;
            break;
        }
    }
    if (paren == std::string::npos) return st;
    size_t end = paren;
    while (end > 0 && std::isspace(static_cast<unsigned char>(s[end - 1]))) --end;
    // Walks back from the parenthesis over identifier characters, "~" and pairs of ":". "void
    // beep::ring()" gives "beep::ring", and the blank before it ends the walk.
    size_t begin = end;
    while (begin > 0) {
        if (identChar(s[begin - 1]) || s[begin - 1] == '~') --begin;
        else if (begin >= 2 && s[begin - 1] == ':' && s[begin - 2] == ':') begin -= 2;
        else break;
    }
    std::string name;
    for (size_t i = begin; i < end; ++i)
        if (!std::isspace(static_cast<unsigned char>(s[i]))) name += s[i];
    const size_t lastColon = name.rfind("::");
    const std::string last = lastColon == std::string::npos ? name : name.substr(lastColon + 2);
    // A leading "::" is what remains of a name such as "Box<T>::get", where the walk stopped at
    // ">". Such names are dropped, not matched under half a name.
    if (last.empty() || std::isdigit(static_cast<unsigned char>(last[0])) || name.compare(0, 2, "::") == 0) return st;
    for (const char* word : {"operator", "if", "for", "while", "switch", "return", "sizeof", "decltype", "alignas",
                             "noexcept", "static_assert", "requires"})
        if (last == word) return st;
    if (name.find("operator") != std::string::npos) return st;
    st.kind = Kind::Function;
    st.name = name;
    st.isStatic = startsWithWord(s, "static");
    return st;
}

struct Found {
    bool definition = false;  // else a declaration (or a class for Kind::Class)
    Kind kind = Kind::Other;
    // The open scopes joined with the written name. "void ring();" inside namespace beep and "void
    // beep::ring() {}" at file scope both give beep::ring, which is what lets scanSeams pair them.
    std::string qualified;
    bool internal = false;  // in an unnamed namespace, or static at namespace scope
};

std::vector<Found> scanFile(const std::string& text) {
    const std::string s = code(text);
    struct Scope {
        Kind kind;
        std::string name;
    };
    std::vector<Scope> stack;
    std::vector<Found> found;
    // Sets *internal but never clears it, so the value the caller put in for `static` survives.
    auto qualify = [&](const std::string& name, bool* internal) {
        std::string q;
        for (const Scope& sc : stack) {
            if (sc.kind == Kind::Namespace && sc.name.empty()) *internal = true;
            if (!sc.name.empty()) q += sc.name + "::";
        }
        return q + name;
    };
    // Inside a class `static` makes a member without an object, not a file-local function, so it
    // must not mark the name internal.
    auto inClass = [&] { return !stack.empty() && stack.back().kind == Kind::Class; };
    size_t start = 0;
    for (size_t i = 0; i < s.size();) {
        const char c = s[i];
        if (c != ';' && c != '{' && c != '}') {
            ++i;
            continue;
        }
        // Text before "}" is never a statement of its own, so it is dropped unread.
        const Statement st = c == '}' ? Statement{} : classify(s.substr(start, i - start));
        if (c == '{') {
            if (st.kind == Kind::Namespace || st.kind == Kind::Class) {
                if (st.kind == Kind::Class && !st.name.empty()) {
                    bool internal = false;
                    found.push_back({false, Kind::Class, qualify(st.name, &internal), internal});
                }
                stack.push_back({st.kind, st.name});
                start = ++i;
                continue;
            }
            if (st.kind == Kind::Function) {
                bool internal = st.isStatic && !inClass();
                found.push_back({true, Kind::Function, qualify(st.name, &internal), internal});
            }
            // Jumps over the whole body, so local variables, calls and nested braces never pass
            // for declarations.
            i = closing(s, i, '{', '}');
            start = i;
            continue;
        }
        if (c == ';' && st.kind == Kind::Function) {
            bool internal = st.isStatic && !inClass();
            found.push_back({false, Kind::Function, qualify(st.name, &internal), internal});
        }
        // An unmatched "}" is ignored, as the stack must not be popped when empty.
        if (c == '}' && !stack.empty()) stack.pop_back();
        start = ++i;
    }
    return found;
}

// "client/tool/A.h" gives "client/tool"; a file without a folder gives the empty string.
std::string folderOf(const std::string& file) {
    const auto slash = file.rfind('/');
    return slash == std::string::npos ? std::string() : file.substr(0, slash);
}

bool isHeader(const std::string& f) { return f.ends_with(".h") || f.ends_with(".hpp"); }

// The header's path as docs/layers.md writes it.
std::string docName(const std::string& header) {
    for (const char* top : {"client/", "runtime/"})
        if (header.compare(0, std::char_traits<char>::length(top), top) == 0)
            return header.substr(std::char_traits<char>::length(top));
    return header;
}

}  // namespace

std::vector<Seam> scanSeams(const std::string& root) {
    std::map<std::string, std::set<std::string>> declared, classes;  // qualified name -> headers
    struct Definition {
        std::string file, name;
    };
    std::vector<Definition> definitions;
    std::vector<std::string> files;
    for (const char* top : {"client", "runtime"}) {
        const fs::path dir = fs::path(root) / top;
        // The iterator would throw on a missing folder, and a small test tree may have just one of
        // the two.
        if (!fs::exists(dir)) continue;
        for (const auto& e : fs::recursive_directory_iterator(dir)) {
            if (!e.is_regular_file()) continue;
            const std::string ext = e.path().extension().string();
            if (ext == ".h" || ext == ".hpp" || ext == ".cpp")
                files.push_back(fs::relative(e.path(), root).generic_string());
        }
    }
    // Directory order is unspecified. Sorting fixes which definition a seam reports, and with it
    // the text of the messages.
    std::sort(files.begin(), files.end());
    for (const std::string& f : files) {
        for (const Found& x : scanFile(readFile(fs::path(root) / f))) {
            if (x.internal) continue;
            if (isHeader(f)) {
                // Function bodies in headers are passed over here: they are neither declarations
                // to match nor definitions of a source file.
                if (x.kind == Kind::Class) classes[x.qualified].insert(f);
                else if (!x.definition) declared[x.qualified].insert(f);
            } else if (x.definition) {
                definitions.push_back({f, x.qualified});
            }
        }
    }
    std::map<std::string, Seam> seams;
    for (const Definition& d : definitions) {
        // Stays null for a name that no header holds; such a definition is no seam.
        const std::set<std::string>* homes = nullptr;
        // A member: the innermost enclosing name that is a class.
        for (size_t cut = d.name.rfind("::"); cut != std::string::npos && cut > 0; cut = d.name.rfind("::", cut - 1)) {
            if (auto c = classes.find(d.name.substr(0, cut)); c != classes.end()) {
                homes = &c->second;
                break;
            }
            if (cut < 2) break;
        }
        // Free functions, and names whose enclosing scopes are namespaces alone, are looked up by
        // their full qualified name.
        if (!homes)
            if (auto decl = declared.find(d.name); decl != declared.end()) homes = &decl->second;
        if (!homes) continue;
        const std::string folder = folderOf(d.file);
        // One header in the definer's own folder is enough to clear the definition, even if
        // headers elsewhere hold the name too.
        if (std::any_of(homes->begin(), homes->end(), [&](const std::string& h) { return folderOf(h) == folder; }))
            continue;
        // try_emplace keeps the first entry, so a header with several outside definitions yields
        // one seam, from the definition that comes first in file order.
        for (const std::string& h : *homes) seams.try_emplace(h, Seam{h, d.name, d.file});
    }
    std::vector<Seam> out;
    for (auto& [h, seam] : seams) out.push_back(seam);
    return out;
}

std::vector<std::string> checkSeams(const std::vector<Seam>& seams, const std::string& layersDoc) {
    std::vector<std::string> problems;
    for (const Seam& s : seams) {
        const bool named = s.header.ends_with("Seam.h");
        // The backquotes are part of the search, so the whole path must match: `tool/BeepSeam.h`
        // is not found within `old/tool/BeepSeam.h`.
        const bool listed = layersDoc.find("`" + docName(s.header) + "`") != std::string::npos;
        if (named && listed) continue;
        problems.push_back(s.header + " declares " + s.name + ", defined in " + s.definedIn +
                           ": a seam lies in a header named ...Seam.h, listed in docs/layers.md");
    }
    return problems;
}

}  // namespace layering
