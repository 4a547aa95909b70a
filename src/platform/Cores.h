#pragma once

namespace platform {

// The processor cores this process may run on (at least one).
[[nodiscard]] int availableCores();

} // namespace platform
