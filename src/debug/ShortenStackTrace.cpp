/*
 * Goes through a stack trace line by line and gathers the lines that qualify.
 */
#include "debug/ShortenStackTrace.h"

#include <algorithm>

namespace zorvath {

std::string shortenStackTrace(std::string_view trace)
{
    constexpr std::string_view sourceFileAndLine = ".cpp:";
    std::string kept;
    std::size_t start = 0;
    while (start <= trace.size()) {
        // After the last newline find gives npos, cut here to the size; start then passes the size
        // and the loop ends.
        const std::size_t end = std::min(trace.find('\n', start), trace.size());
        const std::string_view line = trace.substr(start, end - start);
        if (line.find(sourceFileAndLine) != std::string_view::npos)
            kept += line;
        start = end + 1;
    }
    return kept.empty() ? std::string(trace) : kept;
}

} // namespace zorvath
