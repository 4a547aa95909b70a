#pragma once

#include <cstdint>

namespace platform {

// A number never handed out before in this process: drawings, images and objects take one at
// each change, so a picture cached from them is known stale even when an object is replaced by
// another at the same address. Safe to call from any thread.
[[nodiscard]] std::uint64_t nextRevision();

} // namespace platform
