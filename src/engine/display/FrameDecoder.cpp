#include "engine/display/FrameDecoder.h"

#include <system_error>
#include <utility>

namespace engine {

FrameDecoder::FrameDecoder()
{
    try {
        thread_ = std::thread([this] { run(); });
    } catch (const std::system_error&) {
        // No thread: each frame is decoded when shown.
    }
}

FrameDecoder::~FrameDecoder()
{
    if (!thread_.joinable())
        return;
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void FrameDecoder::decodeAhead(std::shared_ptr<const CompressedImage> image)
{
    if (!thread_.joinable())
        return;
    {
        const std::lock_guard lock(mutex_);
        if (image == last_)
            return;
        last_ = image;
        next_ = std::move(image);
    }
    wake_.notify_one();
}

void FrameDecoder::release()
{
    std::shared_ptr<const CompressedImage> next;
    std::shared_ptr<const platform::TiledImage> held;
    {
        const std::lock_guard lock(mutex_);
        ++releases_;
        next = std::move(next_);
        next_.reset();
        last_.reset();
        held = std::move(held_);
        held_.reset();
    }
    // Freed unlocked.
}

void FrameDecoder::run()
{
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || next_; });
        if (stopping_)
            return;
        const std::shared_ptr<const CompressedImage> image = std::move(next_);
        next_.reset();
        const std::uint64_t releases = releases_;
        lock.unlock();
        // Held until the next is decoded: the frame shown takes the same pieces from the image.
        std::shared_ptr<const platform::TiledImage> decoded = image->tiles();
        lock.lock();
        if (releases == releases_)
            std::swap(held_, decoded);
        // The pieces held before, or those decoded after a release, are freed unlocked.
        lock.unlock();
        decoded.reset();
        lock.lock();
    }
}

} // namespace engine
