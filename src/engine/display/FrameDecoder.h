#pragma once

#include "engine/display/CompressedImage.h"

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

namespace engine {

// Decodes a compressed frame on a thread of its own ahead of its showing, so the frame is shown
// without decoding it then. It holds what it decoded last until it is asked for another or
// released. Where the system refuses the thread, it decodes nothing and each frame is decoded
// when shown.
class FrameDecoder {
public:
    FrameDecoder();
    // Stops the thread, after the decoding under way.
    ~FrameDecoder();
    FrameDecoder(const FrameDecoder&) = delete;
    FrameDecoder& operator=(const FrameDecoder&) = delete;

    // Decodes `image` next, in place of any asked for before and not yet begun.
    void decodeAhead(std::shared_ptr<const CompressedImage> image);
    // Holds nothing more: drops what was asked for and not yet begun and what was decoded, and a
    // decoding under way is freed when it ends. Frames shown keep their own pieces.
    void release();

private:
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::shared_ptr<const CompressedImage> next_;
    std::shared_ptr<const CompressedImage> last_;
    std::shared_ptr<const platform::TiledImage> held_;
    // Counts the releases: a decoding begun before one is not held.
    std::uint64_t releases_ { 0 };
    bool stopping_ { false };
    std::thread thread_;
};

} // namespace engine
