#pragma once

namespace platform {

// How carefully vector art and scaled images are drawn (antialiasing and image filtering).
enum class RenderQuality { low, medium, high, best };

} // namespace platform
