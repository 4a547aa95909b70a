#include "engine/display/StillRenderedAhead.h"

#include "engine/display/BitmapConverters.h"

#include <system_error>
#include <utility>

namespace engine {

StillRenderedAhead::StillRenderedAhead(std::unique_ptr<platform::DisplayObject> art, double scaleX, double scaleY)
    : art_(std::move(art))
    , scaleX_(scaleX)
    , scaleY_(scaleY)
{
    // Text is laid out on the display's thread only: such art is rendered here, at once.
    if (holdsText(*art_)) {
        render();
        return;
    }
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
        image_ = renderPackedStill(*art_, scaleX_, scaleY_);
    } catch (...) {
        error_ = std::current_exception();
    }
}

} // namespace engine
