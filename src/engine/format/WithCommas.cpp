/*
 * Copies the digits left to right, adding commas on the way.
 */
#include "engine/format/WithCommas.h"

namespace engine {

std::string withCommas(std::uint32_t value)
{
    const std::string digits = std::to_string(value);
    std::string result;
    result.reserve(digits.size() + digits.size() / 3);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // For 12345, i = 2 leaves 3 digits, giving 12,345.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            result += ',';
        result += digits[i];
    }
    return result;
}

} // namespace engine
