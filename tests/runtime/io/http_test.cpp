/*
 * Drives the loader against a small local HTTP server and against files on disk. A call to load
 * only starts the work; events come out later, while the runtime is pumped, so most tests attach a
 * recorder, start a load, pump until a final event has come, and then look at the recorded order
 * and the loader's state. The fixture resets the runtime before each test and the folder overrides
 * after it. Settings are changed by single tests, which put them back themselves. Time limits run
 * on the runtime's own clock, which a test moves forward by hand.
 */
#include <gtest/gtest.h>

#include <chrono>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

#include "HttpTestServer.h"
#include "LoadedLibraries.h"
#include "TempDir.h"
#include "TraceCapture.h"
#include "rt/core/Runtime.h"
#include "rt/core/Settings.h"
#include "rt/http/UrlLoader.h"
#include "rt/io/Files.h"

using iotest::pumpUntil;
using rt::UrlLoader;

namespace {

// Taken before any test runs: no program links libcurl.
const bool curlLoadedAtStart = testsupport::libraryLoaded("libcurl");

// Records the events of one loader in order.
struct Recorder {
    // The listeners hold the address of this recorder, so it must not be copied or moved, and it
    // must not go away while the loader can still dispatch.
    explicit Recorder(UrlLoader& l) {
        for (const char* type : {rt::Event::OPEN, rt::Event::COMPLETE}) {
            l.addEventListener(type, [this](rt::Event& e) { events.push_back(e.type()); });
        }
        l.addEventListener(rt::ProgressEvent::PROGRESS, [this](rt::Event& e) {
            auto* p = e.as<rt::ProgressEvent>();
            // Neighbouring progress events are folded into one name, because how many there are
            // depends on how the body arrives. The byte counts are all kept in `loaded`.
            if (events.empty() || events.back() != "progress") events.push_back("progress");
            loaded.push_back(p->bytesLoaded);
            total = p->bytesTotal;
        });
        l.addEventListener(rt::ErrorEvent::IO_ERROR, [this](rt::Event& e) {
            events.push_back("ioError");
            errorID = e.as<rt::ErrorEvent>()->errorID;
            errorText = e.as<rt::ErrorEvent>()->text;
        });
    }
    // Looks at the last event only: a load is over once "complete" or "ioError" has come.
    bool finished() const { return !events.empty() && (events.back() == "complete" || events.back() == "ioError"); }
    std::vector<std::string> events;
    std::vector<double> loaded;
    // Starts at -1 so that a load without progress can be told from one whose total is 0.
    double total = -1;
    int errorID = 0;
    std::string errorText;
};

// A new server and a reset runtime for each test, so no timer, load or clock value carries over.
class Http : public ::testing::Test {
protected:
    void SetUp() override { rt::Runtime::get().reset(true); }
    void TearDown() override { rt::Folders::resetOverrides(); }
    iotest::HttpTestServer server;
};

}  // namespace

TEST_F(Http, GetTextWithEventsInOrder) {
    UrlLoader loader;
    Recorder rec(loader);
    loader.load(server.url("/hello"));
    EXPECT_TRUE(loader.loading());
    EXPECT_TRUE(rec.events.empty());  // nothing is dispatched from load()
    // Pumping is what delivers the events; the bound inside the helper turns a load that never
    // ends into a failed assertion.
    ASSERT_TRUE(pumpUntil([&] { return rec.finished(); }));
    EXPECT_EQ(rec.events, (std::vector<std::string>{"open", "progress", "complete"}));
    EXPECT_EQ(loader.text(), "hello");
    EXPECT_EQ(loader.httpStatus(), 200);
    EXPECT_EQ(loader.bytesLoaded(), 5u);
    // This total comes from the progress event, the count above from the loader; both must agree
    // on the five bytes of "hello".
    EXPECT_EQ(rec.total, 5);
    EXPECT_FALSE(loader.loading());
}

TEST_F(Http, FormVariablesForGetAndPost) {
    // The second value has a space and an ampersand and the third is not ASCII, so an unescaped
    // pair would be split or altered on the way.
    const std::vector<std::pair<std::string, std::string>> vars = {{"a", "1"}, {"b", "x y&z"}, {"c", "中"}};
    struct Case {
        std::string method, path, expected;
        bool withVars;
    };
    // The server answers with the decoded pairs, each closed by "|". A POST without variables must
    // arrive with an empty form, not with leftovers of the case before.
    const Case cases[] = {
        {"GET", "/echo", "a=1|b=x y&z|c=中|", true},
        {"POST", "/form", "a=1|b=x y&z|c=中|", true},
        {"POST", "/form", "empty", false},
    };
    for (const auto& c : cases) {
        UrlLoader loader;
        Recorder rec(loader);
        rt::UrlRequest req(server.url(c.path), c.method);
        if (c.withVars) req.variables = vars;
        loader.load(req);
        ASSERT_TRUE(pumpUntil([&] { return rec.finished(); })) << c.method << c.path;
        EXPECT_EQ(rec.events.back(), "complete");
        EXPECT_EQ(loader.text(), c.expected) << c.method << c.path;
        // The content type is expected even when the form has no variables.
        if (c.method == "POST") {
            EXPECT_EQ(server.lastContentType, "application/x-www-form-urlencoded");
        }
    }
    // A space is written as %20 and not as "+", and "&" inside a value is escaped so that it does
    // not start a new pair.
    EXPECT_EQ(UrlLoader::encodeVariables(vars), "a=1&b=x%20y%26z&c=%E4%B8%AD");
}

TEST_F(Http, BinaryWithProgress) {
    UrlLoader loader;
    Recorder rec(loader);
    loader.load(server.url("/big"));
    ASSERT_TRUE(pumpUntil([&] { return rec.finished(); }));
    EXPECT_EQ(rec.events.back(), "complete");
    ASSERT_FALSE(rec.loaded.empty());
    // Progress may repeat a count but never go back, and the last one must be the full size.
    EXPECT_TRUE(std::is_sorted(rec.loaded.begin(), rec.loaded.end()));
    EXPECT_EQ(rec.loaded.back(), 300000);
    EXPECT_EQ(rec.total, 300000);
    ASSERT_EQ(loader.data().size(), server.big.size());
    // None
    EXPECT_TRUE(
        std::equal(loader.data().begin(), loader.data().end(), reinterpret_cast<const uint8_t*>(server.big.data())));
}

TEST_F(Http, FailuresCarryACode) {
    struct Case {
        std::string url;
        int errorID;  // 0: any libcurl transfer error
    };
    // A port that was just free: nothing listens there.
    int closedPort = 0;
    {
        // The address is zeroed, so the port is 0 and the system picks a free one on bind;
        // getsockname then tells which. The socket never listens and is closed again, so a
        // connection to that port is refused.
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        closedPort = ntohs(addr.sin_port);
        ::close(fd);
    }
    // Three ranges of code share one field: the HTTP status for an answer that arrived, libcurl's
    // own number for a transfer that broke (7 means it could not connect), and the loader's
    // constants for what it refuses itself.
    const Case cases[] = {
        {server.url("/missing"), 404},
        {server.url("/cut"), 0},
        {"http://127.0.0.1:" + std::to_string(closedPort) + "/", 7},
        {"ftp://example.invalid/x", UrlLoader::ERROR_BAD_URL},
    };
    for (const auto& c : cases) {
        UrlLoader loader;
        Recorder rec(loader);
        loader.load(c.url);
        ASSERT_TRUE(pumpUntil([&] { return rec.finished(); })) << c.url;
        EXPECT_EQ(rec.events.back(), "ioError") << c.url;
        EXPECT_EQ(std::count(rec.events.begin(), rec.events.end(), "complete"), 0) << c.url;
        if (c.errorID) {
            EXPECT_EQ(rec.errorID, c.errorID) << c.url;
        } else {
            // Which number libcurl gives for a body that breaks off is left open; it only has to
            // lie between 1 and 99, apart from the HTTP statuses.
            EXPECT_GT(rec.errorID, 0) << c.url;
            EXPECT_LT(rec.errorID, 100) << c.url;
        }
        EXPECT_EQ(loader.errorID(), rec.errorID);
        // The text must name the address, so that a logged failure can be traced to its load.
        EXPECT_NE(rec.errorText.find(c.url), std::string::npos) << rec.errorText;
    }
}

TEST_F(Http, TimeOutOnTheRuntimeClock) {
    UrlLoader loader;
    Recorder rec(loader);
    rt::UrlRequest req(server.url("/slow"));
    req.timeoutMs = 5000;
    loader.load(req);
    // Waits until the request has been answered with its first event, so that the time limit is
    // tested on a load that is really under way.
    ASSERT_TRUE(pumpUntil([&] { return !rec.events.empty(); }));  // "open"
    // The clock is moved, not waited for: at 4999 ms the load must still be open, and one more
    // millisecond reaches the limit of 5000. Each step needs a pump afterwards, since the limit is
    // acted on during a turn.
    rt::Runtime::get().advance(4999);
    rt::Runtime::get().pump();
    EXPECT_FALSE(rec.finished());
    rt::Runtime::get().advance(1);
    rt::Runtime::get().pump();
    ASSERT_TRUE(rec.finished());
    EXPECT_EQ(rec.events.back(), "ioError");
    EXPECT_EQ(rec.errorID, UrlLoader::ERROR_TIMEOUT);
    server.release = true;
}

TEST_F(Http, CloseAndDestroyStopAllEvents) {
    // Held by pointer so that it can be destroyed in the middle of the test, from within its own
    // event.
    auto loader = std::make_unique<UrlLoader>();
    Recorder rec(*loader);
    loader->load(server.url("/big"));
    // Closed before the first pump, so not even "open" may come out.
    loader->close();
    EXPECT_FALSE(loader->loading());
    // Enough turns for a stray event to show up if the closed load were still alive.
    for (int i = 0; i < 50; ++i) rt::Runtime::get().pump();
    EXPECT_TRUE(rec.events.empty());

    // A listener may destroy its loader from inside a progress event.
    auto* raw = loader.get();
    bool gotProgress = false;
    // Added after the recorder's own progress listener. Resetting the pointer destroys the loader
    // while it is still dispatching, so the code that sends the event must not touch the loader
    // once the listener returns.
    raw->addEventListener(rt::ProgressEvent::PROGRESS, [&](rt::Event&) {
        gotProgress = true;
        loader.reset();
    });
    raw->load(server.url("/big"));
    ASSERT_TRUE(pumpUntil([&] { return gotProgress; }));
    for (int i = 0; i < 50; ++i) rt::Runtime::get().pump();
    EXPECT_EQ(std::count(rec.events.begin(), rec.events.end(), "complete"), 0);
}

TEST_F(Http, LocalFilesByUrlAndRelativePath) {
    testsupport::TempDir dir;
    // Relative addresses are looked up below the application folder, so it is pointed at the
    // temporary one; TearDown undoes this.
    rt::Folders::setApplication(dir.path());
    std::string big(2500000, 'q');
    ASSERT_TRUE(rt::writeTextFile(dir / "config/loaderlist.xml", "\xEF\xBB\xBF<list/>"));
    ASSERT_TRUE(rt::writeTextFile(dir / "big.bin", big));
    struct Case {
        std::string url;
        std::string expected;
        int errorID;
    };
    // The query is cut off both from a relative address and from a file URL, and the byte order
    // mark does not appear in the text. A folder is reported as not found, as a missing file is,
    // while a file URL with a foreign host counts as a bad address.
    const Case cases[] = {
        {"config/loaderlist.xml?rev=", "<list/>", 0},
        {rt::pathToFileUrl(dir / "config/loaderlist.xml") + "?rev=", "<list/>", 0},
        {dir / "big.bin", big, 0},
        {"config/missing.xml", "", UrlLoader::ERROR_FILE_NOT_FOUND},
        {"config", "", UrlLoader::ERROR_FILE_NOT_FOUND},
        {"file://elsewhere/x", "", UrlLoader::ERROR_BAD_URL},
    };
    for (const auto& c : cases) {
        UrlLoader loader;
        Recorder rec(loader);
        loader.load(c.url);
        ASSERT_TRUE(pumpUntil([&] { return rec.finished(); })) << c.url;
        if (c.errorID) {
            // A local file that cannot be opened gives the error alone, with no "open" before it.
            EXPECT_EQ(rec.events, std::vector<std::string>{"ioError"}) << c.url;
            EXPECT_EQ(rec.errorID, c.errorID) << c.url;
        } else {
            EXPECT_EQ(rec.events.front(), "open");
            EXPECT_EQ(rec.events.back(), "complete") << c.url << " " << rec.errorText;
            EXPECT_EQ(loader.text(), c.expected);
            EXPECT_EQ(rec.total, static_cast<double>(loader.data().size()));
        }
    }
}

// libcurl is opened by the first http load: local files and form texts
// never need it.
TEST_F(Http, TheHttpLibraryLoadsWithTheFirstHttpLoad) {
    EXPECT_FALSE(curlLoadedAtStart) << "libcurl is opened at run time, never linked";
    // An earlier test may already have opened the library, and it may still be loaded. Only if it
    // was absent here can its absence after the local load prove something.
    const bool loadedBefore = testsupport::libraryLoaded("libcurl");  // by an earlier test of this process
    testsupport::TempDir dir;
    ASSERT_TRUE(rt::writeTextFile(dir / "a.txt", "local"));
    UrlLoader local;
    Recorder localRec(local);
    local.load(dir / "a.txt");
    ASSERT_TRUE(pumpUntil([&] { return localRec.finished(); }));
    EXPECT_EQ(local.text(), "local");
    // Letters, digits and "-._~" stay as they are; "!" and "*" are escaped although some encoders
    // leave them alone.
    EXPECT_EQ(UrlLoader::encodeVariables({{"k y", "-._~!*"}}), "k%20y=-._~%21%2A");
    if (!loadedBefore) {
        EXPECT_FALSE(testsupport::libraryLoaded("libcurl")) << "nothing fetched over http yet";
    }
    UrlLoader remote;
    Recorder remoteRec(remote);
    remote.load(server.url("/hello"));
    // Checked before the first pump: the library is opened inside load itself.
    EXPECT_TRUE(testsupport::libraryLoaded("libcurl"));
    ASSERT_TRUE(pumpUntil([&] { return remoteRec.finished(); }));
    EXPECT_EQ(remote.text(), "hello") << remoteRec.errorText;
}

// Bodies are bounded by http.maxBodyBytes: announced (Content-Length),
// streamed without end, or read from a local file.
TEST_F(Http, BodiesJustUnderAtAndOverTheLimit) {
    // Hides the fixture's server of the same name, because this test needs one more route.
    iotest::HttpTestServer server([](httplib::Server& s) {
        // Sent in chunks, so no length is announced, and the provider never says it is done. Only
        // counting the bytes as they arrive can stop this load.
        s.Get("/endless", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("application/octet-stream", [](size_t, httplib::DataSink& sink) {
                std::string part(4096, 'e');
                return sink.write(part.data(), part.size());
            });
        });
    });
    testsupport::TempDir dir;
    ASSERT_TRUE(rt::writeTextFile(dir / "big.bin", server.big));
    // The limits in the table are written around this size and would test nothing if it changed.
    ASSERT_EQ(server.big.size(), 300000u);
    struct Case {
        std::string url;
        std::string limit;
        bool completes;
    };
    // A body of exactly the limit passes; one byte more does not. The same edge is tested for an
    // announced length and for a file.
    const Case cases[] = {
        {server.url("/big"), "300001", true},  {server.url("/big"), "300000", true},
        {server.url("/big"), "299999", false}, {dir / "big.bin", "300000", true},
        {dir / "big.bin", "299999", false},    {server.url("/endless"), "100000", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url + " " + c.limit);
        // Must be set before the load it is meant for.
        rt::Settings::get().set("http.maxBodyBytes", c.limit);
        UrlLoader loader;
        Recorder rec(loader);
        loader.load(c.url);
        ASSERT_TRUE(pumpUntil([&] { return rec.finished(); }));
        EXPECT_EQ(rec.events.back(), c.completes ? "complete" : "ioError") << rec.errorText;
        if (c.completes) {
            EXPECT_EQ(loader.data().size(), server.big.size());
        } else {
            EXPECT_EQ(rec.errorID, UrlLoader::ERROR_TOO_LARGE);
            EXPECT_NE(rec.errorText.find("larger than " + c.limit + " bytes (http.maxBodyBytes)"), std::string::npos);
            // The part that had already arrived is dropped, so a caller cannot mistake it for a
            // whole body.
            EXPECT_TRUE(loader.data().empty());
        }
    }
    // The setting lives as long as the process; left in place, the last limit of 100,000 bytes
    // would make later loads of the big body fail.
    rt::Settings::get().set("http.maxBodyBytes", "");
}

// A chain of loads, each started from the completion of the one before (a
// download queue), as the main loop drives it: a turn, then the wait. The
// request of the next load goes out in the turn that ended the one before,
// and every wait ends when the answer (or a piece of it: the test server
// sends headers and body apart) is there, or at once while a local file is
// read, never when its time is up.
TEST_F(Http, AChainOfLoadsTakesAtMostTwoTurnsEach) {
    testsupport::TempDir dir;
    ASSERT_TRUE(rt::writeTextFile(dir.path() + "/a.txt", "local"));
    constexpr int kLoads = 40;
    for (const std::string& url : {server.url("/hello"), rt::pathToFileUrl(dir.path() + "/a.txt")}) {
        UrlLoader loader;
        int done = 0;
        loader.addEventListener(rt::Event::COMPLETE, [&](rt::Event&) {
            // Starts the next load on the same loader from inside its own completion event, so the
            // loader must already be free for reuse when it dispatches "complete".
            if (++done < kLoads) loader.load(url);
        });
        // Jumps past the target: the loop ends at once, and the count of 1040 then fails the check
        // against 40.
        loader.addEventListener(rt::ErrorEvent::IO_ERROR, [&](rt::Event&) { done = kLoads + 1000; });
        loader.load(url);
        int turns = 0, waitsOutOfTime = 0;
        // The cap of 400 turns ends the loop if the chain stops moving.
        while (done < kLoads && turns < 10 * kLoads) {
            rt::Runtime::get().pump();
            ++turns;
            // No wait after the last completion, as nothing is left that could end it early.
            if (done < kLoads) {
                // A wait that runs out its whole time (10 s) missed the answer;
                // one that ends early for any reason did not.
                const auto before = std::chrono::steady_clock::now();
                rt::Runtime::get().idle(10000);
                // Counts waits that came within 100 ms of the full 10 seconds, which leaves room
                // for a timer that ends slightly early.
                if (std::chrono::steady_clock::now() - before >= std::chrono::milliseconds(9900)) ++waitsOutOfTime;
            }
        }
        EXPECT_EQ(done, kLoads) << url;
        // Two turns for each of the 40 loads, plus 10 spare for answers that arrive in more
        // pieces: at most 90.
        EXPECT_LE(turns, 2 * kLoads + kLoads / 4) << url;
        EXPECT_EQ(waitsOutOfTime, 0) << url;
        EXPECT_FALSE(rt::Runtime::get().hasWaiters()) << "nothing in flight: the loop sleeps plainly";
    }
}
