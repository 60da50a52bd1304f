/*
 * Runs loader lists, XML documents that name assets and nest them in groups, through the asset
 * queue and checks what comes out. Data goes from a file in the temporary folder to a raw
 * document, which a listener may still change, then to registered groups and loaders, and last to
 * the content those loaders fetch. The first test follows a good list along this path, and the
 * second follows lists that are absent, malformed or partly failing. Loading is asynchronous, so
 * the tests start a load, pump the loop until the status leaves Loading, and only then look at
 * results.
 */
#include <algorithm>
#include <cctype>

#include "AssetFixture.h"
#include "rt/display/BitmapData.h"
#include "rt/http/UrlLoader.h"

using rt::AssetQueue;
using rt::AssetStatus;

namespace {

// The outer group carries a prependURLs of its own, so the hook has to replace a value there and
// add one on "inner" and on the unnamed group. The upper-case GROUP shows that tag names are
// matched without regard to case. The last two entries before the closing tag cannot become
// loaders: one has an unknown tag, the other no url.
const char* kList = R"(<?xml version="1.0" encoding="utf-8"?>
<loaders>
  <group name="base" type="2" isCompress="true" prependURLs="stale/">
    <xml name="startGameUiXml" url="config/quotes.xml"/>
    <data name="notes" url="config/notes.txt"/>
    <GROUP name="task" type="2">
      <data name="taskData" url="task/t.txt"/>
    </GROUP>
    <group name="inner" type="2">
      <image name="commBase1" url="img/base.png"/>
      <group type="2"><data name="deep" url="deep.txt"/></group>
    </group>
    <group name="plain" type="1">
      <sound name="click" url="snd/click.mp3"/>
    </group>
  </group>
  <group name="second" isCompress="false"><data name="x" url="x.txt"/></group>
  <data name="top" url="top.txt" load="true"/>
  <bogus name="b" url="b"/>
  <data name="nourl"/>
</loaders>)";

// What the boot command does on the raw arrival: every group of type 2 not
// named "task", at any depth, loads from the resource root.
void pointType2GroupsAt(pugi::xml_node node, const std::string& root) {
    // Tags are compared in lower case, so GROUP is treated as group. The lambda takes an unsigned
    // char because tolower is undefined for negative char values.
    std::string tag = node.name();
    std::transform(tag.begin(), tag.end(), tag.begin(), [](unsigned char c) { return std::tolower(c); });
    // A group without a name reads as the empty string here and therefore counts as not "task". A
    // group without a type reads as 0 and is left alone, as "second" is.
    if (tag == "group" && std::string(node.attribute("name").value()) != "task" &&
        node.attribute("type").as_int(0) == 2) {
        // In pugixml, setting a value on an absent attribute does nothing, so it is appended
        // first. Appending without the check would leave "base" with two attributes of the same
        // name.
        if (!node.attribute("prependURLs")) node.append_attribute("prependURLs");
        node.attribute("prependURLs").set_value(root.c_str());
    }
    // The walk goes on below groups that were not changed themselves, so a type 2 group inside
    // "task" would still be pointed at the root.
    for (pugi::xml_node c : node.children()) {
        if (c.type() == pugi::node_element) pointType2GroupsAt(c, root);
    }
}

}  // namespace

class LoaderList : public assettest::AssetTest {};

TEST_F(LoaderList, NestedGroupsWithTheRewriteHook) {
    // Type-2 groups read from the downloaded resource folder, the others
    // from the application folder.
    std::string resRoot = rt::pathToFileUrl(dir / "res folder") + "/";
    // The file is written without the "?rev=" that the list's url carries below: the query plays
    // no part in finding a local file.
    write("config/loaderlist.xml", kList);
    write("res folder/config/quotes.xml", "<quotes><Data><body>b</body><speaker>s</speaker></Data></quotes>");
    write("res folder/config/notes.txt", "notes");
    write("task/t.txt", "task");
    assettest::writePng(dir / "res folder/img/base.png");
    write("res folder/deep.txt", "deep");
    write("snd/click.mp3", "ID3fake");
    write("x.txt", "x");
    write("top.txt", "top");

    testsupport::TraceCapture cap;
    auto list = AssetQueue::get().createList("list", "config/loaderlist.xml?rev=");
    assettest::Events events(*list);
    // Starts as true so that the check further down also fails if the raw event never arrives.
    bool loadersExistAtRawArrival = true;
    // The raw event comes after parsing and before the groups and loaders are built. Urls are put
    // together from the document as the listener leaves it, so a change made any later would not
    // reach them.
    list->addEventListener(rt::AssetLoader::RAW_LOAD, [&](rt::Event&) {
        loadersExistAtRawArrival = AssetQueue::get().find("notes") != nullptr;
        pointType2GroupsAt(list->xml()->document_element(), resRoot);
    });
    list->load();
    EXPECT_EQ(list->status(), AssetStatus::Loading);
    ASSERT_TRUE(pumpUntil([&] { return list->status() != AssetStatus::Loading; }));
    EXPECT_EQ(list->status(), AssetStatus::Completed) << list->errorText();
    EXPECT_FALSE(loadersExistAtRawArrival);
    EXPECT_EQ(events.seen.front(), "open");
    EXPECT_EQ(events.seen.back(), "complete");
    EXPECT_EQ(events.count("rawLoad"), 1);
    // The loader marked load="true" loaded with the list.
    EXPECT_TRUE(AssetQueue::get().findLoader("top")->completed());
    EXPECT_EQ(AssetQueue::get().text("top"), "top");
    EXPECT_EQ(list->progress(), 1);
    // Unknown elements and loaders without url were reported and skipped.
    EXPECT_TRUE(cap.contains("<bogus>"));
    EXPECT_TRUE(cap.contains("<data> without name or url"));
    EXPECT_FALSE(AssetQueue::get().find("nourl"));

    auto& q = AssetQueue::get();
    auto base = q.findGroup("base");
    ASSERT_TRUE(base);
    std::vector<std::string> members;
    for (auto& m : base->members()) members.push_back(m->name());
    // Direct members stand in document order, with nested groups as single entries.
    EXPECT_EQ(members, (std::vector<std::string>{"startGameUiXml", "notes", "task", "inner", "plain"}));
    EXPECT_EQ(base->attribute("isCompress"), "true");
    EXPECT_EQ(base->attribute("type"), "2");
    EXPECT_EQ(q.findGroup("second")->attribute("isCompress"), "false");
    EXPECT_EQ(q.findGroup("inner")->parents().front(), base);
    // Unlike members(), loaders() reaches through nested groups: two direct ones, then taskData,
    // commBase1, deep and click make 6.
    EXPECT_EQ(base->loaders().size(), 6u);

    // The prefix comes from the group that directly holds the loader. It is not inherited, since
    // taskData and click stay bare although "base" around them has one, and it does not add up,
    // since "deep" gets the root once and not three times.
    EXPECT_EQ(q.findLoader("notes")->url(), resRoot + "config/notes.txt");  // replaced "stale/"
    EXPECT_EQ(q.findLoader("taskData")->url(), "task/t.txt");               // "task" keeps its own
    EXPECT_EQ(q.findLoader("commBase1")->url(), resRoot + "img/base.png");
    EXPECT_EQ(q.findLoader("deep")->url(), resRoot + "deep.txt");  // unnamed, at depth 3
    EXPECT_EQ(q.findLoader("click")->url(), "snd/click.mp3");      // type 1
    EXPECT_EQ(q.findLoader("click")->kind(), rt::AssetKind::Sound);

    // Everything named by the list loads, from both places.
    assettest::Events groupEvents(*base);
    base->load();
    ASSERT_TRUE(pumpUntil([&] { return base->status() != AssetStatus::Loading; }));
    EXPECT_EQ(base->status(), AssetStatus::Completed) << base->errorText();
    EXPECT_EQ(groupEvents.seen.front(), "open");
    EXPECT_EQ(groupEvents.seen.back(), "complete");
    EXPECT_EQ(groupEvents.count("complete"), 1);
    // Progress may repeat a value but must not fall back while members finish.
    EXPECT_TRUE(std::is_sorted(groupEvents.progress.begin(), groupEvents.progress.end()));
    EXPECT_EQ(groupEvents.progress.back(), 1);
    EXPECT_TRUE(q.findGroup("inner")->completed());
    EXPECT_STREQ(q.xml("startGameUiXml")->select_node("/quotes/Data/speaker").node().child_value(), "s");
    EXPECT_EQ(q.text("taskData"), "task");
    EXPECT_EQ(q.bytes("click").size(), 7u);
    EXPECT_EQ(q.findLoader("click")->localPath(), dir / "snd/click.mp3");
    auto bmp = q.bitmapData("commBase1");
    ASSERT_TRUE(bmp);
    EXPECT_EQ(bmp->width(), 3);
    EXPECT_EQ(bmp->height(), 2);
    EXPECT_EQ(bmp->getPixel32(0, 0), 0xFF00FF00u);
    EXPECT_EQ(bmp->alphaAt(1, 0), 0x80);
    EXPECT_EQ(bmp->alphaAt(2, 0), 0);
    EXPECT_EQ(bmp->getPixel32(0, 1), 0xFF0000FFu);

    // The list document stays readable, as changed by the hook.
    EXPECT_EQ(std::string(q.xml("list")->select_node("//group[@name='inner']").node().attribute("prependURLs").value()),
              resRoot);
    // Loading the same list again reuses the loaders it built.
    auto notes = q.findLoader("notes");
    // The same name with the same url gives back the existing loader, so content already loaded is
    // kept.
    EXPECT_EQ(q.create(rt::AssetKind::Data, "notes", resRoot + "config/notes.txt"), notes);
}

TEST_F(LoaderList, FailuresOfTheListAndOfPreloadedMembers) {
    {
        testsupport::TraceCapture cap;
        auto list = AssetQueue::get().createList("list", "config/missing.xml");
        assettest::Events events(*list);
        list->load();
        ASSERT_TRUE(pumpUntil([&] { return list->status() != AssetStatus::Loading; }));
        EXPECT_EQ(list->status(), AssetStatus::Failed);
        // A list whose file is not there fails without an "open" before it, and leaves exactly one
        // trace line.
        EXPECT_EQ(events.seen, std::vector<std::string>{"ioError"});
        EXPECT_EQ(list->errorID(), rt::UrlLoader::ERROR_FILE_NOT_FOUND);
        EXPECT_EQ(cap.lines().size(), 1u);
    }
    {
        // Both elements are left unclosed, so parsing fails as a whole and not even the group that
        // was readable gets registered.
        write("broken.xml", "<loaders><group name='g'>");
        auto list = AssetQueue::get().createList("broken", "broken.xml");
        testsupport::TraceCapture cap;
        list->load();
        ASSERT_TRUE(pumpUntil([&] { return list->status() != AssetStatus::Loading; }));
        EXPECT_EQ(list->status(), AssetStatus::Failed);
        EXPECT_EQ(list->errorID(), rt::AssetLoader::ERROR_BAD_CONTENT);
        EXPECT_FALSE(AssetQueue::get().find("g"));
    }
    {
        // A member loaded together with the list fails: the list still
        // completes, and says which member failed.
        write("list2.xml", R"(<l><group name="pre" load="true"><data name="ok" url="ok.txt"/>
                               <data name="gone" url="gone.txt"/></group></l>)");
        write("ok.txt", "ok");
        auto list = AssetQueue::get().createList("list2", "list2.xml");
        assettest::Events events(*list);
        testsupport::TraceCapture cap;
        list->load();
        ASSERT_TRUE(pumpUntil([&] { return list->status() != AssetStatus::Loading; }));
        EXPECT_EQ(list->status(), AssetStatus::Completed);
        EXPECT_EQ(events.count("childFail"), 1);
        ASSERT_EQ(events.errors.size(), 1u);
        EXPECT_NE(events.errors[0].find("gone"), std::string::npos);
        // The group itself counts as failed because of "gone", while "ok" beside it keeps its
        // content. The failure stops at the group and reaches the list just as a childFail event.
        EXPECT_EQ(AssetQueue::get().findGroup("pre")->status(), AssetStatus::Failed);
        EXPECT_TRUE(AssetQueue::get().findLoader("ok")->completed());
    }
}
