// The build's checks of the class factory scan (cmake/ScanClassFactories.cmake):
// it stops with a line per misplaced class that names the class, its file
// and the folder of its manifest row, and with a line per built command
// bound to a notification whose body is not declared. Shown on a small
// fixture tree, and on the client itself.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The status is the raw value from pclose, not an exit code: 0 means the shell ended normally with
// 0, and on Linux an exit code of 1 arrives as 256. It stays -1 when popen fails, so a scan that
// never started cannot pass a check for 0.
struct ScanResult {
    int status = -1;
    std::string output;
};

// Runs the scan through a shell and hands back what it printed. Each path is put in single quotes,
// so it may hold spaces but must not hold a single quote. With no undeclared list the UNDECLARED
// variable is left unset.
ScanResult scan(const fs::path& sources, const fs::path& registry, const fs::path& out,
                const fs::path& undeclared = {}) {
    const std::string names = undeclared.empty() ? "" : " -DUNDECLARED='" + undeclared.string() + "'";
    // CMake's script mode needs the -D definitions ahead of -P. The 2>&1 sends error messages down
    // the same pipe, since popen with "r" reads standard output alone.
    const std::string command = std::string("'") + GAME_CMAKE_COMMAND + "' -DSOURCE_DIR='" + sources.string() +
                                "' -DREGISTRY='" + registry.string() + "'" + names + " -DOUT='" + out.string() +
                                "' -P '" + GAME_SOURCE_DIR + "/cmake/ScanClassFactories.cmake' 2>&1";
    ScanResult run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    // The pipe is read until fread returns 0 before it is closed, so a long report neither blocks
    // the script nor gets cut off.
    std::array<char, 4096> buffer;
    while (size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) run.output.append(buffer.data(), n);
    run.status = ::pclose(pipe);
    return run;
}

void write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before a scan starts. Writing an existing path again replaces its content.
    std::ofstream(path) << text;
}

// A file that cannot be opened reads as an empty string, so a later search for a tag fails as a
// normal expectation.
std::string read(const fs::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class RegistryFolderCheck : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, hence the mutable string. If it fails, root
        // stays empty, gtest skips the test body and TearDown still runs.
        std::string tmpl = (fs::temp_directory_path() / "folder-check-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        root = tmpl;
        write(root / "Registry.tsv",
              "# kind\torder\tname\tclass\tfolder\tsubsystem\tfeature\n"
              "mediator\t1\tBAG\tBagMediator\tGameMvc/Mediator/Item\t10\tbag\n"
              "command\t1\tBAG_R\tR_BagCmd\tGameMvc/Command/Item/Net\t10\tbag\n"
              "proxy\t1\tBagProxy\tBagProxy\tGameMvc/Proxy/Item\t10\tbag\n");
        write(root / "src/GameMvc/Command/Item/Net/R_BagCmd.cpp", "#include \"x.h\"\n\nGAME_COMMAND(R_BagCmd)\n");
        write(root / "src/GameMvc/Proxy/Item/BagProxy.cpp", "GAME_PROXY(BagProxy)\n");
        // Two misplaced: a mediator in the proxy folder, and a command
        // registered by a block in the wrong folder.
        write(root / "src/GameMvc/Proxy/Item/BagMediator.cpp", "GAME_MEDIATOR(BagMediator)\n");
        // R_BagCmd now has two registrations: its own file, in the right folder, and this block.
        // The block's tag, "pages", is not a class, so the class has to come from the template
        // argument.
        write(root / "src/GameMvc/Command/Pages.cpp",
              "GAME_CLASS_FACTORIES(pages) {\n    factories.command<R_BagCmd>(\"R_BagCmd\");\n}\n");
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path root;
};

}  // namespace

TEST_F(RegistryFolderCheck, MisplacedClassesStopTheBuildNamingClassFileAndFolder) {
    ScanResult run = scan(root / "src", root / "Registry.tsv", root / "index.cpp");
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.output.find("the mediator BagMediator (in GameMvc/Proxy/Item/BagMediator.cpp) lies outside its "
                              "registry folder GameMvc/Mediator/Item"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("the command R_BagCmd (in GameMvc/Command/Pages.cpp) lies outside its registry folder "
                              "GameMvc/Command/Item/Net"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("BagProxy"), std::string::npos) << "a class in its folder is not named";
    // A failed scan leaves no index behind.
    EXPECT_FALSE(fs::exists(root / "index.cpp"));

    // Moved where the rows say, the scan passes and indexes every factory.
    fs::create_directories(root / "src/GameMvc/Mediator/Item");
    fs::rename(root / "src/GameMvc/Proxy/Item/BagMediator.cpp", root / "src/GameMvc/Mediator/Item/BagMediator.cpp");
    // R_BagCmd keeps its factory in its own file, so the index below must still hold it.
    fs::remove(root / "src/GameMvc/Command/Pages.cpp");
    run = scan(root / "src", root / "Registry.tsv", root / "index.cpp");
    EXPECT_EQ(run.status, 0) << run.output;
    const std::string index = read(root / "index.cpp");
    for (const char* tag : {"gameClassFactories_R_BagCmd(factories);", "gameClassFactories_BagProxy(factories);",
                            "gameClassFactories_BagMediator(factories);"})
        EXPECT_NE(index.find(tag), std::string::npos) << tag;
}

TEST_F(RegistryFolderCheck, BuiltCommandsBoundToUndeclaredBodiesStopTheBuild) {
    // Both misplaced files leave the source tree first, so that folder errors cannot be the cause
    // of the failure below.
    fs::rename(root / "src/GameMvc/Proxy/Item/BagMediator.cpp", root / "BagMediator.cpp");
    fs::remove(root / "src/GameMvc/Command/Pages.cpp");
    // This manifest has no row for BagProxy, whose file is still in the tree. The last scan passes
    // all the same, so a class without a row is not an error.
    write(root / "Registry.tsv",
          "command\t1\tBAG_R\tR_BagCmd\tGameMvc/Command/Item/Net\t10\tbag\n"
          "command\t2\tBAG_SORT\tBagSortCmd\tGameMvc/Command/Item\t10\tbag\n");
    write(root / "undeclared.txt", "BAG_R\nBAG_SORT\n");
    // BagSortCmd has no class yet: its row waits for the feature that builds it.
    ScanResult run = scan(root / "src", root / "Registry.tsv", root / "index.cpp", root / "undeclared.txt");
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.output.find("Registry.tsv binds built commands to"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("\"BAG_R\" (R_BagCmd)"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("BAG_SORT"), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(root / "index.cpp"));

    // With BAG_R off the list, the one undeclared name left belongs to a command without a class,
    // and the scan passes.
    write(root / "undeclared.txt", "BAG_SORT\n");
    run = scan(root / "src", root / "Registry.tsv", root / "index.cpp", root / "undeclared.txt");
    EXPECT_EQ(run.status, 0) << run.output;
}

// Does not use the fixture tree: sources and manifest come from the client, the undeclared names
// from the build tree. Just the index goes to the temporary root.
TEST_F(RegistryFolderCheck, TheClientPasses) {
    ScanResult run =
        scan(fs::path(GAME_SOURCE_DIR) / "client", fs::path(GAME_SOURCE_DIR) / "client/GameMvc/Registry.tsv",
             root / "index.cpp", fs::path(GAME_BINARY_DIR) / "generated/GameMvc/UndeclaredNames.txt");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(read(root / "index.cpp").find("gameClassFactories_ShowUICmd(factories);"), std::string::npos);
}
