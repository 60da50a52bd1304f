#pragma once
// The client's settings: defaults registered by the code, a settings file
// shipped beside the program, the environment (GAME_<KEY>, the key upper
// case with dots as underscores) and `--set key=value` on the command line,
// later sources overriding earlier ones.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class Settings {
public:
    static Settings& get();

    // Reads "key = value" lines; a line starting with '#' is a comment.
    // Returns false (with a diagnostic) when the file cannot be read.
    bool loadFile(const std::string& path);
    // The same for text already read; `where` names it in diagnostics.
    void loadText(std::string_view text, const std::string& where);
    // Looks up GAME_<KEY> for every key known so far and for `keys`.
    void applyEnvironment(const std::vector<std::string>& keys = {});
    void set(const std::string& key, const std::string& value);
    // Registers a default; never overrides a value that is already set.
    void setDefault(const std::string& key, const std::string& value);
    void clear();

    std::optional<std::string> find(const std::string& key) const;
    std::string str(const std::string& key, const std::string& def = "") const;
    long long integer(const std::string& key, long long def = 0) const;
    double number(const std::string& key, double def = 0) const;
    bool boolean(const std::string& key, bool def = false) const;
    const std::map<std::string, std::string>& all() const { return values_; }

    static std::string environmentName(const std::string& key);

    // Grows with every change; readers that cache a value compare it.
    unsigned long generation() const { return generation_; }

private:
    std::map<std::string, std::string> values_;
    unsigned long generation_ = 1;
};

}  // namespace rt
