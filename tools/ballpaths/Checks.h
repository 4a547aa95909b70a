#pragma once

#include "Path.h"

#include <string>
#include <vector>

namespace ballpaths {

// Every rule the table must keep; each broken rule is one message.
[[nodiscard]] std::vector<std::string> check(const std::vector<Path>& table);

} // namespace ballpaths
