#pragma once

namespace platform {

class DisplayObject;

// Sends every display object's `enterFrame` once, in the order the objects were created,
// whether or not they are on the display. An object created during the dispatch first hears
// the next one; one destroyed during it is skipped.
void dispatchFrame();

// Kept by DisplayObject itself for its whole life.
void registerFrameSource(DisplayObject& object);
void unregisterFrameSource(DisplayObject& object);

} // namespace platform
