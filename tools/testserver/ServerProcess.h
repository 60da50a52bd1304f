#pragma once
// What the two local test servers (the game server and its HTTP side) share
// as processes: reading their command line and living no longer than the
// test that started them.
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace testserver {

// The options of a command line, one after the other:
//
//   ServerArgs args("testserver", argc, argv);
//   while (args.next()) {
//       if (args.is("--port")) port = std::atoi(args.value().c_str());
//       ...
//   }
//
// value() takes the word after the option; an option at the end of the line
// that needs one ends the process with status 2 and one line on stderr.
class ServerArgs {
public:
    ServerArgs(const char* program, int argc, char** argv) : program_(program), argc_(argc), argv_(argv) {}

    bool next() {
        if (++i_ >= argc_) return false;
        option_ = argv_[i_];
        return true;
    }
    bool is(const char* option) const { return option_ == option; }
    const std::string& option() const { return option_; }
    std::string value() {
        if (i_ + 1 >= argc_) {
            std::fprintf(stderr, "%s: %s needs a value\n", program_, option_.c_str());
            std::exit(2);
        }
        return argv_[++i_];
    }

private:
    const char* program_;
    int argc_;
    char** argv_;
    int i_ = 0;
    std::string option_;
};

// Ends with the parent (SIGTERM), calls onStop on SIGTERM and SIGINT,
// ignores SIGPIPE and, with maxSeconds above 0, exits with status 3 once
// that many seconds have passed.
inline void guardServerProcess(void (*onStop)(int), int maxSeconds) {
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    ::signal(SIGTERM, onStop);
    ::signal(SIGINT, onStop);
    ::signal(SIGPIPE, SIG_IGN);
    if (maxSeconds > 0) {
        ::signal(SIGALRM, [](int) { std::_Exit(3); });
        ::alarm(static_cast<unsigned>(maxSeconds));
    }
}

// The log file, or stderr when none is named; null (after one line on
// stderr) when the file cannot be written.
inline std::FILE* openServerLog(const char* program, const std::string& file) {
    if (file.empty()) return stderr;
    std::FILE* out = std::fopen(file.c_str(), "w");
    if (!out) std::fprintf(stderr, "%s: cannot write %s\n", program, file.c_str());
    return out;
}

}  // namespace testserver
