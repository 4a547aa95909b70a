/*
 * Runs the autoplay program through the shell as a separate process and judges it by what it
 * leaves behind: exit status, standard output, standard error and the files in a temporary
 * directory. One helper writes the script, builds the command line and gathers the results for the
 * script tests, while the argument and help tests build shorter commands of their own. Across the
 * tests status 0 means done, 1 a script step that failed while running, and 2 a bad script or bad
 * arguments.
 */
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

// A file that cannot be opened reads as an empty string, just like an empty file.
std::string readAll(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct ToolRun {
    // Is -1 when the process did not exit normally, a value no exit status can take.
    int status { -1 };
    std::string errors;
    std::string output;
};

ToolRun autoplay(const platform::TempDirectory& dir, const std::string& script, const std::string& options = "")
{
    // The stream is a temporary, closed at the end of this statement, so the script is fully
    // written before the program starts.
    std::ofstream(dir.path() / "script.txt") << script;
    // Quotes keep each path one argument; the options go in bare so that the shell splits "--seed
    // 7" into two.
    const std::string command = std::string("'") + ZORVATH_AUTOPLAY + "' --data '" + dir.file("data") + "' --script '"
        + dir.file("script.txt") + "' --trace '" + dir.file("trace.jsonl") + "' --size 320x180 --stub-sounds " + options
        + " > '" + dir.file("out.txt") + "' 2> '" + dir.file("err.txt") + "'";
    const int result = std::system(command.c_str());
    // std::system returns a wait status, and WEXITSTATUS has a meaning only once WIFEXITED holds.
    return ToolRun { WIFEXITED(result) ? WEXITSTATUS(result) : -1, readAll(dir.path() / "err.txt"),
        readAll(dir.path() / "out.txt") };
}

TEST(AutoplayBinary, ABadScriptIsRefusedBeforeAnythingRuns)
{
    platform::TempDirectory dir;
    const ToolRun run = autoplay(dir, "frames 10\n# fine so far\ntap here now please\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.errors.find("line 3: expected \"tap X Y\" or \"tap NAME\""), std::string::npos) << run.errors;
    // The first line was valid, yet nothing was created: the whole script is parsed before the
    // trace or the data folder is made.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "trace.jsonl"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "data"));
}

TEST(AutoplayBinary, KillEndsTheProcessAtOnceWithTheTraceComplete)
{
    platform::TempDirectory dir;
    const ToolRun run = autoplay(dir, "frames 12\nkill\n", "--seed 7");
    EXPECT_EQ(run.status, 0) << run.errors;
    const std::string trace = readAll(dir.path() / "trace.jsonl");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(trace.rfind(R"({"frame":0,"type":"launch","width":320,"height":180,"seed":7})", 0), 0u) << trace;
    // The newline stands outside the raw literal, where the escape works; finding it shows that
    // the kill line was written out whole.
    EXPECT_NE(trace.find(R"({"frame":12,"type":"kill"})"
                         "\n"),
        std::string::npos)
        << trace;
    EXPECT_EQ(trace.find(R"("type":"end")"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "data" / "zorvath.db"));
}

TEST(AutoplayBinary, AStepThatCannotBeDoneFailsNamingItsLine)
{
    platform::TempDirectory dir;
    const ToolRun run = autoplay(dir, "frames 2\n\ntap nothingsuch\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.errors.find("line 3: no visible object is named \"nothingsuch\""), std::string::npos) << run.errors;
    EXPECT_NE(readAll(dir.path() / "trace.jsonl").find(R"("type":"scriptError","line":3)"), std::string::npos);
}

TEST(AutoplayBinary, BadArgumentsAreAUsageError)
{
    for (const char* arguments : { "", "--data x", "--data x --trace y", "--data x --trace y --script z --soak 3",
             "--data x --trace y --soak 0", "--data x --trace y --soak 1 --size 12by4", "--bogus" }) {
        SCOPED_TRACE(arguments);
        const int result
            = std::system((std::string("'") + ZORVATH_AUTOPLAY + "' " + arguments + " 2>/dev/null").c_str());
        EXPECT_EQ(WIFEXITED(result) ? WEXITSTATUS(result) : -1, 2);
    }
}

TEST(AutoplayBinary, HelpPrintsTheUsageAndSucceeds)
{
    // Help wins over a missing, unknown or invalid option, whether it stands before or after it.
    for (const char* arguments : { "--help", "-h", "--data x --help", "--help --bogus", "--soak 0 -h" }) {
        SCOPED_TRACE(arguments);
        platform::TempDirectory dir;
        const int result = std::system((std::string("'") + ZORVATH_AUTOPLAY + "' " + arguments + " > '"
            + dir.file("out.txt") + "' 2> '" + dir.file("err.txt") + "'")
                                           .c_str());
        EXPECT_EQ(WIFEXITED(result) ? WEXITSTATUS(result) : -1, 0);
        const std::string output = readAll(dir.path() / "out.txt");
        EXPECT_EQ(output.rfind("usage: zorvath_autoplay --data DIR --script FILE --trace FILE", 0), 0u) << output;
        EXPECT_NE(output.find("zorvath_autoplay --soak GAMES"), std::string::npos) << output;
        EXPECT_EQ(readAll(dir.path() / "err.txt"), "");
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "x"));
    }
}

} // namespace
