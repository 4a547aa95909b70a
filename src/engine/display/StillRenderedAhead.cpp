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
    if (thread_.joinable())
        thread_.join();
    else if (!image_ && !error_)
        render();
    // Dropped here, not on the rendering thread: display objects come and go on the display's.
    art_.reset();
    if (error_)
        std::rethrow_exception(error_);
    return *image_;
}

void StillRenderedAhead::render()
{
    try {
        image_ = area_ ? renderPackedStill(*art_, scaleX_, scaleY_, *area_, packing_)
                       : renderPackedStill(*art_, scaleX_, scaleY_, packing_);
    } catch (...) {
        error_ = std::current_exception();
    }
}

} // namespace engine
