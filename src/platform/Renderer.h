#pragma once

#include "platform/BitmapData.h"
#include "platform/Painter.h"
#include "platform/RenderQuality.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class Stage;

// Composes the display tree into one stage-sized image: the stage colour, then every visible
// object at the stage's render quality.
//
// Most of a scene stays the same from frame to frame, so the renderer keeps a picture of the
// longest run of bottom layers that did not change since the frame before, and each frame starts
// from that picture and draws only the layers above it. A layer that has been animating joins
// that picture only once it has stood still for some frames; one that changes once, or is shown
// or hidden, within that run is drawn into the picture again where it changed, so the layers
// above it stay in the picture. Layers are followed from frame to frame by object, so an object
// shown, hidden or moved in the order changes only its own parts of the stage. Only the parts of
// the stage that a changed layer touches, before or after its change, are composed again; the
// rest of the image keeps the frame before.
class Renderer {
public:
    const BitmapData& render(const Stage& stage);
    // The image of the latest render, or none before the first.
    [[nodiscard]] const BitmapData* image() const { return image_.get(); }
    // How many layers the latest render took from its cache (for tests and measurements).
    [[nodiscard]] std::size_t cachedLayers() const { return cachedCount_; }

private:
    // A new image and cache for a new stage size; the cache dropped for a new colour or quality.
    void prepareImage(int width, int height, std::uint32_t color, RenderQuality quality);
    // Each layer's place in the frame before: the longest run of objects in both frames in the
    // same order, the others none.
    void matchLayers();
    // How long each layer has stood still, from the frame before's.
    void trackStillness();
    // How many bottom layers the cache can hold: each as it was in the frame before, and one
    // that has been animating only once it has settled; within the layers it holds already, also
    // one that changed but has not been animating.
    [[nodiscard]] std::size_t stableLayers() const;
    // How many bottom layers of this frame stand where the cache's layers stood.
    [[nodiscard]] std::size_t cachedRun() const;
    void updateCache(std::size_t stable, std::uint32_t color, RenderQuality quality);
    // Whether the image of the frame before shows this frame's layers: each the same, in order.
    [[nodiscard]] bool showsLayersAsTheyAre() const;
    // Composes the damaged pieces of the image again, or the whole image.
    void composeDamage(bool fromCache, bool covered, std::uint32_t color, RenderQuality quality);
    void composeWhole(bool fromCache, bool covered, std::uint32_t color, RenderQuality quality);
    // Whether the first drawing among the first `count` layers hides the stage colour.
    [[nodiscard]] bool startsCovered(std::size_t count, int width, int height) const;
    void drawLayers(
        BitmapData& target, std::size_t from, std::size_t to, RenderQuality quality, const Rect* clip = nullptr);
    // The area of each layer, taken over from the frame before where the layer did not change.
    void measureLayers(const Rect& stageArea);
    // The parts of the stage that differ from the frame before, into `damage_`; false when
    // that is most of the stage.
    [[nodiscard]] bool findDamage(const Rect& stageArea);
    // Adds an area to pieces of the stage, joining those it nearly meets.
    static void addPiece(std::vector<Rect>& pieces, const Rect& area);
    // Grows each piece over every drawing of the layers from `from` to `to` that it cuts and that
    // would not come out the same in part.
    void widen(std::vector<Rect>& pieces, std::size_t from, std::size_t to) const;
    // Draws the cache again where its layers differ from the bottom `count` layers of this
    // frame, so that it holds those; nothing is drawn when that is most of the stage.
    enum class Repair { none, drawn, tooLarge };
    [[nodiscard]] Repair repairCache(std::size_t count, std::uint32_t color, RenderQuality quality);

    std::unique_ptr<BitmapData> image_;
    std::unique_ptr<BitmapData> cache_;
    static constexpr std::size_t NO_LAYER = static_cast<std::size_t>(-1);

    std::vector<Painter::Layer> layers_;
    std::vector<Painter::Layer> previous_;
    std::vector<Rect> areas_;
    std::vector<Rect> previousAreas_;
    std::vector<bool> perPixel_;
    // Of each layer: its index in the frame before (or `NO_LAYER`), and whether it is drawn the
    // same as there; of each layer of the frame before, whether it has a place in this frame.
    std::vector<std::size_t> match_;
    std::vector<bool> unchanged_;
    std::vector<bool> previousMatched_;
    std::vector<Rect> damage_;
    // Of each layer: the frames it has stood still at its place in the order (counted up to a
    // bound), and in which of the latest frames it changed, one bit a frame.
    struct Stillness {
        std::uint32_t frames { 0 };
        std::uint32_t changes { 0 };
    };
    std::vector<Stillness> stillness_;
    std::vector<Stillness> previousStillness_;
    // Whether `image_` holds the latest render as it was returned.
    bool imageCurrent_ { false };
    std::size_t cachedCount_ { 0 };
    std::uint32_t cachedColor_ { 0 };
    RenderQuality cachedQuality_ { RenderQuality::medium };
};

} // namespace platform
