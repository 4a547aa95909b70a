/*
 * Checks the analytics log, a file with one JSON object per line, and the text escaping it relies
 * on. The tests set a manual clock, make calls, then read the file back and compare whole lines.
 * Events may come before start, a size cap moves older lines to a second file, and a directory
 * that cannot be written to must go unnoticed by the caller.
 */
#include "platform/JsonLinesAnalytics.h"

#include "platform/JsonText.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using platform::JsonLinesAnalytics;
using platform::ManualClock;

namespace {

const std::string KEY = "SECRETKEY123";

std::vector<std::string> lines(const std::filesystem::path& file)
{
    // Binary mode keeps a stray carriage return in the line, where the comparison would show it.
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> result;
    for (std::string line; std::getline(in, line);)
        result.push_back(line);
    return result;
}

TEST(JsonText, EscapesEverythingThatCouldEndALineOrTheString)
{
    const struct {
        // A std::string rather than a C string, because one case holds a NUL in the middle and
        // needs its explicit length of 9. In the case of invalid UTF-8, each of the two bad bytes
        // becomes its own replacement character.
        std::string text;
        std::string json;
    } cases[] = {
        { "plain", "\"plain\"" },
        { "a\"b\\c", "\"a\\\"b\\\\c\"" },
        { "line\nnext\r", "\"line\\nnext\\r\"" },
        { std::string("nul\0bell\x07", 9), "\"nul\\u0000bell\\u0007\"" },
        { "caf\xC3\xA9", "\"caf\xC3\xA9\"" },
        { "bad\xFF\xC3", "\"bad\\ufffd\\ufffd\"" },
        { "sep\xE2\x80\xA8", "\"sep\\u2028\"" },
        { "par\xE2\x80\xA9", "\"par\\u2029\"" },
        { "both\xE2\x80\xA9\xE2\x80\xA8", "\"both\\u2029\\u2028\"" },
        { "dash\xE2\x80\x94", "\"dash\xE2\x80\x94\"" }, // a neighbour of the separators stays as it is
        { "del\x7F", "\"del\\u007f\"" },
        { "tilde~", "\"tilde~\"" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::jsonString(c.text), c.json) << c.text;
    EXPECT_EQ(platform::jsonNumber(2.5), "2.5");
    // The division gives infinity, which JSON has no number for.
    EXPECT_EQ(platform::jsonNumber(1.0 / 0.0), "null");
}

TEST(JsonLinesAnalytics, WritesOneLinePerCallAndNeverTheKey)
{
    platform::TempDirectory dir;
    ManualClock clock;
    JsonLinesAnalytics analytics(dir.path(), clock);
    clock.set(5);
    // Logged before start, so it is held back: it comes out after the start line as number 2, but
    // keeps its own time of 5.
    analytics.logEvent("Early", { { "note", std::string("before start") } });
    clock.set(20);
    analytics.start(KEY, "1.0.1");
    clock.set(30);
    analytics.logEvent("Screen resolution", { { "size", std::string("1280 x 720") }, { "dpi", 96.0 } });
    // The message tries to end its line and begin a forged record, and also contains the key.
    // Escaping keeps it on one line, and the key comes out as three asterisks.
    analytics.logError("0", "forged\n{\"seq\":99,\"kind\":\"error\"}\r\nkey " + KEY);
    analytics.logEvent("TV smashed");

    const auto written = lines(analytics.file());
    ASSERT_EQ(written.size(), 5u);
    EXPECT_EQ(written[0], "{\"seq\":1,\"ms\":20,\"kind\":\"start\",\"version\":\"1.0.1\"}");
    EXPECT_EQ(written[1],
        "{\"seq\":2,\"ms\":5,\"kind\":\"event\",\"name\":\"Early\",\"parameters\":{\"note\":\"before start\"}}");
    EXPECT_EQ(written[2],
        "{\"seq\":3,\"ms\":30,\"kind\":\"event\",\"name\":\"Screen resolution\","
        "\"parameters\":{\"size\":\"1280 x 720\",\"dpi\":96}}");
    EXPECT_EQ(written[3],
        "{\"seq\":4,\"ms\":30,\"kind\":\"error\",\"id\":\"0\","
        "\"message\":\"forged\\n{\\\"seq\\\":99,\\\"kind\\\":\\\"error\\\"}\\r\\nkey ***\"}");
    EXPECT_EQ(written[4], "{\"seq\":5,\"ms\":30,\"kind\":\"event\",\"name\":\"TV smashed\",\"parameters\":{}}");
    for (const auto& line : written)
        EXPECT_EQ(line.find(KEY), std::string::npos) << line;
}

TEST(JsonLinesAnalytics, KeepsTheFileUnderItsCapByStartingAFreshOne)
{
    platform::TempDirectory dir;
    ManualClock clock;
    JsonLinesAnalytics analytics(dir.path(), clock, 400);
    analytics.start(KEY, "1.0.1");
    // An event line here takes more than 60 bytes, so 400 bytes hold about six and the cap is
    // reached several times over.
    for (int i = 0; i < 40; ++i)
        analytics.logEvent("Pause");
    EXPECT_LE(std::filesystem::file_size(analytics.file()), 400u);
    EXPECT_LE(std::filesystem::file_size(dir.path() / "analytics.jsonl.1"), 400u);
    const auto last = lines(analytics.file());
    ASSERT_FALSE(last.empty());
    // One start and 40 events make 41: the numbering runs on across files.
    EXPECT_NE(last.back().find("\"seq\":41"), std::string::npos);
}

TEST(JsonLinesAnalytics, AnUnwritableDirectoryNeverFailsTheCaller)
{
    platform::TempDirectory dir;
    ManualClock clock;
    // Two levels of the path do not exist, and the last check shows that they are not created
    // either.
    JsonLinesAnalytics analytics(dir.path() / "missing" / "deeper", clock);
    analytics.start(KEY, "1.0.1");
    analytics.logEvent("Pause");
    analytics.logError("1", "message");
    EXPECT_FALSE(std::filesystem::exists(analytics.file()));
}

} // namespace
