#include "engine/display/StillRenderedAhead.h"

#include "engine/display/BitmapConverters.h"

#include <system_error>
#include <utility>

namespace engine {

StillRenderedAhead::StillRenderedAhead(
    std::unique_ptr<platform::DisplayObject> art, double scaleX, double scaleY, std::optional<platform::Rect> area)
    : art_(std::move(art))
    , scaleX_(scaleX)
    , scaleY_(scaleY)
    , area_(area)
{
    start();
}

StillRenderedAhead::StillRenderedAhead(std::unique_ptr<platform::DisplayObject> art, double scaleX, double scaleY,
    const platform::Rect& area, std::shared_ptr<StillRenderedAhead> under)
    : art_(std::move(art))
    , scaleX_(scaleX)
    , scaleY_(scaleY)
    , area_(area)
    , under_(std::move(under))
{
    // An image beneath that is rendered only when taken is rendered on the taking thread: this
    // one waits for that too.
    const bool underRendered = under_->rendered_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    if (under_->thread_.joinable() || underRendered)
        start();
}

void StillRenderedAhead::start()
{
    try {
        thread_ = std::thread([this] { render(); });
    } catch (const std::system_error&) { }
}

StillRenderedAhead::~StillRenderedAhead()
{
    if (thread_.joinable())
        thread_.join();
}

const BitmapFrame& StillRenderedAhead::image()
{
    if (thread_.joinable()) {
        thread_.join();
    } else if (!image_ && !error_) {
        if (under_ != nullptr) {
            // Rendered here when it has no thread of its own; its error is this one's too.
            try {
                (void)under_->image();
            } catch (...) { }
        }
        render();
    }
    // Dropped here, not on the rendering thread: display objects come and go on the display's.
    art_.reset();
    if (error_)
        std::rethrow_exception(error_);
    return *image_;
}

void StillRenderedAhead::render()
{
    try {
        if (under_ != nullptr) {
            under_->rendered_.wait();
            if (under_->error_)
                std::rethrow_exception(under_->error_);
            image_ = renderPackedStillOver(*under_->image_, *art_, scaleX_, scaleY_, *area_, packing_);
        } else {
            image_ = area_ ? renderPackedStill(*art_, scaleX_, scaleY_, *area_, packing_)
                           : renderPackedStill(*art_, scaleX_, scaleY_, packing_);
        }
    } catch (...) {
        error_ = std::current_exception();
    }
    done_.set_value();
}

} // namespace engine
