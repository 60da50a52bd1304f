/*
 * Drives the asset queue with small files, and once with a local HTTP server, and checks order,
 * progress, failure, pausing and grouping. A loader or group is asked to load, the queue runs up
 * to its limit and keeps the rest waiting, and events tell how far it got. Nothing finishes unless
 * the loop turns, so a test pumps until a status or a result shows up. Several tests lower the
 * limit to 1, which makes the order in which files finish predictable.
 */
#include "AssetFixture.h"
#include "HttpTestServer.h"
#include "rt/display/BitmapData.h"
#include "rt/http/UrlLoader.h"

using rt::AssetKind;
using rt::AssetQueue;
using rt::AssetStatus;

class Queue : public assettest::AssetTest {};

TEST_F(Queue, LoadsAFewAtATimeInRequestOrder) {
    auto& q = AssetQueue::get();
    // With one slot the finishing order is the queue's order; with more, it could depend on how
    // the loads overlap.
    q.setMaxConcurrent(1);
    std::vector<std::string> order;
    std::vector<std::shared_ptr<rt::AssetLoader>> loaders;
    for (const char* n : {"a", "b", "c", "d"}) {
        write(std::string(n) + ".txt", n);
        auto l = q.create(AssetKind::Data, n, std::string(n) + ".txt");
        // The name is captured by value, as the loop variable changes with each round; the vector
        // is captured by reference and outlives the loads.
        l->addEventListener(rt::Event::COMPLETE, [&order, n](rt::Event&) { order.push_back(n); });
        loaders.push_back(l);
    }
    for (auto& l : loaders) l->load();
    // Only the first holds the slot, yet the three waiting ones report Loading too. The status
    // says that a load was asked for, not that it is running.
    EXPECT_EQ(q.running(), 1u);
    EXPECT_EQ(q.waiting(), 3u);
    for (auto& l : loaders) EXPECT_EQ(l->status(), AssetStatus::Loading);
    // Moves "d" ahead of the waiting "b" and "c" but does not interrupt "a", hence the order a, d,
    // b, c.
    loaders[3]->prioritize();  // "d" goes next, behind the running "a"
    loaders[0]->load();        // loading already: nothing changes
    ASSERT_TRUE(pumpUntil([&] { return order.size() == 4; }));
    EXPECT_EQ(order, (std::vector<std::string>{"a", "d", "b", "c"}));
    EXPECT_EQ(q.running(), 0u);

    // Completed loaders keep their content and do not load again.
    loaders[0]->load();
    EXPECT_EQ(q.running(), 0u);
    EXPECT_EQ(q.text("a"), "a");
}

TEST_F(Queue, LargeFilesArriveInSlicesWithProgress) {
    write("big.bin", std::string(2500000, 'b'));
    write("small.txt", "s");
    auto& q = AssetQueue::get();
    auto g = q.group("g");
    g->add(q.create(AssetKind::Data, "big", "big.bin"));
    g->add(q.create(AssetKind::Data, "small", "small.txt"));
    assettest::Events bigEvents(*q.find("big"));
    assettest::Events groupEvents(*g);
    g->load();
    ASSERT_TRUE(pumpUntil([&] { return g->completed(); }));
    // The recorder lists a run of progress events once in seen and keeps the single values in
    // progress, which is why one "progress" here goes with three or more values below.
    EXPECT_EQ(bigEvents.seen, (std::vector<std::string>{"open", "progress", "complete"}));
    // 2500000 bytes at 1048576 a turn arrive in three slices: 1048576, 2097152, 2500000. The first
    // value is therefore about 0.42, below 1.
    EXPECT_GE(bigEvents.progress.size(), 3u);  // 1 MiB per loop turn
    EXPECT_TRUE(std::is_sorted(bigEvents.progress.begin(), bigEvents.progress.end()));
    EXPECT_LT(bigEvents.progress.front(), 1);
    EXPECT_EQ(q.findLoader("big")->bytesTotal(), 2500000u);
    EXPECT_TRUE(std::is_sorted(groupEvents.progress.begin(), groupEvents.progress.end()));
    EXPECT_EQ(groupEvents.progress.back(), 1);
    // The sum over both members: 2500000 for the big file and 1 for the small one.
    EXPECT_EQ(g->bytesLoaded(), 2500001u);
}

TEST_F(Queue, FailuresAreReportedAndTheGroupGoesOn) {
    write("good.txt", "good");
    write("bad.xml", "<a><b></a>");
    write("bad.png", "not a picture");
    write("skin.xml", "<skins/>");
    auto& q = AssetQueue::get();
    // One at a time, so "good", added last, gets its turn after four failures and shows that they
    // do not stop the group.
    q.setMaxConcurrent(1);
    auto g = q.group("board");
    g->add(q.create(AssetKind::Data, "missing", "nowhere/missing.txt"));
    g->add(q.create(AssetKind::Xml, "badXml", "bad.xml"));
    g->add(q.create(AssetKind::Image, "badPng", "bad.png"));
    g->add(q.create(AssetKind::Skin, "noParser", "skin.xml"));
    g->add(q.create(AssetKind::Data, "good", "good.txt"));
    assettest::Events events(*g);
    std::string doneWith;
    // Called when the group ends either way; the status tells success from failure.
    g->whenDone([&](rt::AssetItem& item) { doneWith = rt::assetStatusName(item.status()); });
    testsupport::TraceCapture cap;
    g->load();
    ASSERT_TRUE(pumpUntil([&] { return g->status() != AssetStatus::Loading; }));

    EXPECT_EQ(g->status(), AssetStatus::Failed);
    EXPECT_EQ(doneWith, "failed");
    // Each failing member is reported on its own, while the group ends with a single ioError and
    // no complete, and that after the last member is through.
    EXPECT_EQ(events.count("childFail"), 4);
    EXPECT_EQ(events.count("ioError"), 1);
    EXPECT_EQ(events.count("complete"), 0);
    EXPECT_EQ(events.seen.back(), "ioError");
    EXPECT_NE(g->errorText().find("\"missing\""), std::string::npos);
    EXPECT_TRUE(q.findLoader("good")->completed());  // the group went on
    // Progress measures how much is dealt with, not how much succeeded: failed members count as
    // done.
    EXPECT_EQ(g->progress(), 1);

    struct Expect {
        const char* name;
        int errorID;
    };
    // The codes tell the causes apart: the file was not found, its content could not be read as
    // the kind asked for, or no parser for skins was installed.
    for (auto [name, id] :
         {Expect{"missing", rt::UrlLoader::ERROR_FILE_NOT_FOUND}, Expect{"badXml", rt::AssetLoader::ERROR_BAD_CONTENT},
          Expect{"badPng", rt::AssetLoader::ERROR_BAD_CONTENT},
          Expect{"noParser", rt::AssetLoader::ERROR_NO_SKIN_PARSER}}) {
        auto l = q.findLoader(name);
        EXPECT_EQ(l->status(), AssetStatus::Failed) << name;
        EXPECT_EQ(l->errorID(), id) << name;
        EXPECT_TRUE(cap.contains("\"" + std::string(name) + "\"")) << name;
    }
    // Asked for later, the outcome is known at once.
    bool late = false;
    // The item is already finished, so the callback runs before whenDone() returns, with no loop
    // turn between.
    q.findLoader("missing")->whenDone([&](rt::AssetItem& i) { late = i.failed(); });
    EXPECT_TRUE(late);

    // Once the file is there, loading again succeeds.
    write("nowhere/missing.txt", "here now");
    // A parser that returns null stands for a library it could not read. The code of "noParser"
    // thereby moves from no parser to bad content.
    rt::AssetLoader::setSkinParser([](const std::string&, const std::string&) { return nullptr; });
    write("bad.xml", "<a/>");
    // Loading a failed group tries its failed members again. "missing" and "badXml" now succeed,
    // but "badPng" is still text and "noParser" still fails, so the group ends as Failed once
    // more.
    g->load();
    ASSERT_TRUE(pumpUntil([&] { return g->status() != AssetStatus::Loading; }));
    EXPECT_EQ(q.text("missing"), "here now");
    EXPECT_TRUE(q.findLoader("badXml")->completed());
    EXPECT_EQ(q.findLoader("noParser")->errorID(), rt::AssetLoader::ERROR_BAD_CONTENT);
    EXPECT_EQ(g->status(), AssetStatus::Failed);
}

TEST_F(Queue, SkinLibrariesGoThroughTheInstalledParser) {
    write("skins/login.xml", "<library name='login'/>");
    std::string gotText, gotDir;
    // The parser gets the text and the folder of the file, ending in a slash and without the
    // "?v=3" of the url, so it can find files beside the library. The object it returns is really
    // an int, so its deleter must cast back before deleting; the default one would destroy it as a
    // library.
    rt::AssetLoader::setSkinParser([&](const std::string& xml, const std::string& baseDir) {
        gotText = xml;
        gotDir = baseDir;
        // Any non-null library will do for the queue; it never looks inside.
        return std::shared_ptr<rt::SkinLibrary>(reinterpret_cast<rt::SkinLibrary*>(new int(1)),
                                                [](rt::SkinLibrary* p) { delete reinterpret_cast<int*>(p); });
    });
    auto l = AssetQueue::get().create(AssetKind::Skin, "loginSwf", "skins/login.xml?v=3");
    l->load();
    ASSERT_TRUE(pumpUntil([&] { return l->status() != AssetStatus::Loading; }));
    EXPECT_TRUE(l->completed());
    EXPECT_EQ(gotText, "<library name='login'/>");
    EXPECT_EQ(gotDir, dir / "skins/");
    EXPECT_EQ(AssetQueue::get().skin("loginSwf"), l->skin());
    EXPECT_TRUE(AssetQueue::get().skin("loginSwf"));
}

TEST_F(Queue, PendingGroupsAndMembersAddedWhileLoading) {
    auto& q = AssetQueue::get();
    for (const char* n : {"a", "b", "c", "done"}) write(std::string(n) + ".txt", n);
    auto done = q.create(AssetKind::Data, "done", "done.txt");
    done->load();
    ASSERT_TRUE(pumpUntil([&] { return done->completed(); }));
    q.create(AssetKind::Data, "a", "a.txt");
    q.create(AssetKind::Data, "b", "b.txt");

    testsupport::TraceCapture cap;
    // From six names two remain. The empty one is skipped, the second "a" is a repeat, "done" has
    // nothing left to load, and "unknown" has no loader and is traced.
    auto temp = q.pendingGroup({"a", "", "a", "done", "unknown", "b"});
    std::vector<std::string> names;
    for (auto& m : temp->members()) names.push_back(m->name());
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(cap.contains("unknown"));
    EXPECT_FALSE(q.find(""));  // not registered
    EXPECT_TRUE(q.pendingGroup({"done"})->members().empty());
    // With nothing pending, the group counts as completed without a load(), so a caller can go
    // straight on.
    EXPECT_TRUE(q.pendingGroup({"done"})->completed());

    // A member added while the group loads is awaited too.
    auto cg = q.group("cg1All");
    cg->add(q.findLoader("a"));
    assettest::Events events(*cg);
    cg->load();
    // Never loaded by a call of its own: joining a group that is loading starts it, and the group
    // holds back its complete event until this member is through as well.
    auto c = q.create(AssetKind::Data, "LF_7", "c.txt");
    cg->add(c);
    EXPECT_EQ(c->status(), AssetStatus::Loading);
    ASSERT_TRUE(pumpUntil([&] { return cg->status() != AssetStatus::Loading; }));
    EXPECT_TRUE(c->completed());
    EXPECT_EQ(events.count("complete"), 1);

    // Added to a completed group, a new member makes it incomplete again;
    // loading then fetches only the new one.
    auto b = q.findLoader("b");
    cg->add(b);
    EXPECT_EQ(cg->status(), AssetStatus::Ready);
    cg->load();
    // One entry, "b": the members "a" and "c" are completed and do not enter the queue again.
    EXPECT_EQ(q.running() + q.waiting(), 1u);
    ASSERT_TRUE(pumpUntil([&] { return cg->completed(); }));
    EXPECT_EQ(events.count("complete"), 2);

    // An empty or finished group completes from inside load().
    auto empty = q.group("");
    assettest::Events emptyEvents(*empty);
    empty->load();
    // Nothing was pumped, so the event came while load() was still running, and without an "open".
    // Listeners must be in place before the call.
    EXPECT_EQ(emptyEvents.seen, std::vector<std::string>{"complete"});

    // No group may contain itself.
    auto outer = q.group("outer");
    EXPECT_TRUE(outer->add(cg));
    // Refused because "outer" already holds this group, so the loop would be an indirect one. The
    // next two lines cover a group added to itself and a member added twice.
    EXPECT_FALSE(cg->add(outer));
    EXPECT_FALSE(outer->add(outer));
    EXPECT_FALSE(outer->add(cg));  // once only
}

TEST_F(Queue, PauseAndUnload) {
    write("big.bin", std::string(3000000, 'p'));
    auto& q = AssetQueue::get();
    auto l = q.create(AssetKind::Data, "vocationRole3", "big.bin");
    assettest::Events events(*l);
    l->load();
    // 3000000 bytes need three slices, so after two turns the load is under way but cannot be
    // finished.
    pumpTurns(2);  // open, then a first slice
    EXPECT_GT(l->bytesLoaded(), 0u);
    l->pause();
    EXPECT_EQ(l->status(), AssetStatus::Ready);
    // Pausing gives the slot back at once, so another loader could use it.
    EXPECT_EQ(q.running(), 0u);
    size_t seen = events.seen.size();
    pumpTurns(20);
    EXPECT_EQ(events.seen.size(), seen);  // nothing more from the paused load

    l->load();
    ASSERT_TRUE(pumpUntil([&] { return l->completed(); }));
    // Exactly the size of the file: the slice read before the pause is not counted or kept twice.
    EXPECT_EQ(l->bytes().size(), 3000000u);
    l->unload();
    EXPECT_EQ(l->status(), AssetStatus::Ready);
    EXPECT_TRUE(l->bytes().empty());
    // Asking for the text of an item without content gives an empty string and not an error.
    EXPECT_EQ(q.text("vocationRole3"), "");

    // Pausing a group stops its members; the group waits until loaded again.
    write("one.txt", "1");
    auto g = q.group("g");
    g->add(l);
    g->add(q.create(AssetKind::Data, "one", "one.txt"));
    // With one slot, one member runs and the other waits, so pausing the group has to stop the
    // first and also take the second out of the queue.
    q.setMaxConcurrent(1);
    g->load();
    pumpTurns(1);
    g->pause();
    EXPECT_EQ(g->status(), AssetStatus::Ready);
    EXPECT_EQ(q.running() + q.waiting(), 0u);
    g->load();
    ASSERT_TRUE(pumpUntil([&] { return g->completed(); }));
}

TEST_F(Queue, HttpSources) {
    assettest::writePng(dir / "p.png");
    std::string png = *rt::readTextFile(dir / "p.png");
    // The picture's bytes are captured by value in both lambdas, so the handler does not depend on
    // a local variable.
    iotest::HttpTestServer server([png](httplib::Server& s) {
        s.Get("/assets/p.png",
              [png](const httplib::Request&, httplib::Response& res) { res.set_content(png, "image/png"); });
    });
    auto& q = AssetQueue::get();
    // Relative urls are joined to this base, with the slash between them supplied, while an
    // absolute one such as that of "hello" is used as it stands.
    q.setBase(server.url("/assets"));
    auto g = q.group("remote");
    g->add(q.create(AssetKind::Image, "pic", "p.png"));
    g->add(q.create(AssetKind::Data, "gone", "gone.txt"));
    g->add(q.create(AssetKind::Data, "hello", server.url("/hello")));
    EXPECT_EQ(q.findLoader("pic")->resolvedUrl(), server.url("/assets/p.png"));
    testsupport::TraceCapture cap;
    g->load();
    ASSERT_TRUE(iotest::pumpUntil([&] { return g->status() != AssetStatus::Loading; }));
    EXPECT_EQ(g->status(), AssetStatus::Failed);
    ASSERT_TRUE(q.bitmapData("pic"));
    EXPECT_EQ(q.bitmapData("pic")->width(), 3);
    // Over HTTP the error code is the status of the answer, here 404, where a local file would
    // give one of the loader's own constants.
    EXPECT_EQ(q.findLoader("gone")->errorID(), 404);
    EXPECT_EQ(q.text("hello"), "hello");
}

// A failed load's line names its file from the root that holds it (the
// device folder of the downloads, given as a file URL, or the application
// folder), never by the whole address of a temporary folder.
TEST_F(Queue, FailedLoadsNameTheirFileFromItsRoot) {
    const std::string device = dir.path() + "/device/game";
    ASSERT_TRUE(rt::writeTextFile(device + "/assets/image/item/7.j", "no picture"));
    ASSERT_TRUE(rt::writeTextFile(device + "/config/broken.xml", "<a><b></a>"));
    // The roots are shared by the whole process, so they are set back to none at the end of the
    // test.
    rt::setShownRoots({rt::pathToFileUrl(device) + "/"});
    // One failing load: what to ask for, and the short name its trace line must contain.
    struct Case {
        AssetKind kind;
        const char* name;
        std::string url;
        const char* shown;  // the file as the line names it
    };
    // The first file does not exist, the next two have unreadable content, and the last is missing
    // from the application folder. The XML is given as a plain path although the root is a file
    // URL, so both spellings must be cut to the same short name.
    const Case cases[] = {
        {AssetKind::Image, "gone", rt::pathToFileUrl(device) + "/assets/image/item/5502.j", "assets/image/item/5502.j"},
        {AssetKind::Image, "bad", rt::pathToFileUrl(device) + "/assets/image/item/7.j", "assets/image/item/7.j"},
        {AssetKind::Xml, "xml", device + "/config/broken.xml", "config/broken.xml"},
        {AssetKind::Data, "app", "skins/none.xml", "skins/none.xml"},
    };
    auto& q = AssetQueue::get();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so a line left by an earlier one cannot satisfy the check.
        testsupport::TraceCapture cap;
        auto loader = q.create(c.kind, c.name, c.url);
        loader->load();
        ASSERT_TRUE(pumpUntil([&] { return loader->failed(); }));
        EXPECT_TRUE(cap.contains(c.shown)) << cap.text();
        // Neither the trace line nor the loader's own error text may show the temporary folder.
        EXPECT_FALSE(cap.contains(dir.path())) << cap.text();
        EXPECT_EQ(loader->errorText().find(dir.path()), std::string::npos) << loader->errorText();
    }
    rt::setShownRoots({});
}
