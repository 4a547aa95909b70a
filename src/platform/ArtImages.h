#pragma once

#include "platform/BitmapData.h"
#include "platform/DisplayObject.h"
#include "platform/Rect.h"
#include "platform/RenderQuality.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

namespace platform {

class Painter;

// Images of one piece of vector art, each rendered once for a drawn size and kept for the next
// time that size is drawn: the art's bounds a whole number of `step` pixels wide and tall, its
// registration point on a whole pixel. The least recently drawn images go first once the
// images hold more than `budgetBytes`. For the game's own thread only.
class ArtImages {
public:
    // The size of an image: its steps across and down, and the quality it is rendered at.
    struct Key {
        int across { 0 };
        int down { 0 };
        RenderQuality quality { RenderQuality::medium };
        friend auto operator<=>(const Key&, const Key&) = default;
    };

    // `art` is only ever drawn into images, never shown itself.
    ArtImages(std::unique_ptr<DisplayObject> art, double step, std::size_t budgetBytes);
    ArtImages(const ArtImages&) = delete;
    ArtImages& operator=(const ArtImages&) = delete;

    [[nodiscard]] const DisplayObject& art() const { return *art_; }
    [[nodiscard]] const Rect& artBounds() const { return bounds_; }
    [[nodiscard]] double step() const { return step_; }

    // The size drawn through the pure scale `a`, `d` (the art's own bounds in pixels rounded to
    // whole steps); none for a size of no step or for art beyond `largest` pixels either way.
    [[nodiscard]] std::optional<Key> keyFor(double a, double d, RenderQuality quality, double largest) const;
    // The scale an image of that size is rendered at.
    [[nodiscard]] double scaleAcross(const Key& key) const { return key.across * step_ / bounds_.width; }
    [[nodiscard]] double scaleDown(const Key& key) const { return key.down * step_ / bounds_.height; }
    // Where the image lies about the registration point, in whole pixels.
    [[nodiscard]] Rect imageArea(const Key& key) const;
    // The image of that size, rendered now if it is not kept yet.
    [[nodiscard]] const BitmapData& image(const Key& key);

    [[nodiscard]] std::size_t imageCount() const { return images_.size(); }
    [[nodiscard]] std::size_t bytes() const { return bytes_; }
    // How many images were rendered so far, those dropped since included.
    [[nodiscard]] std::size_t rendered() const { return rendered_; }

private:
    struct Kept {
        std::unique_ptr<BitmapData> image;
        std::uint64_t lastUse { 0 };
    };
    void dropLeastRecent();

    std::unique_ptr<DisplayObject> art_;
    Rect bounds_;
    double step_;
    std::size_t budget_;
    std::map<Key, Kept> images_;
    std::size_t bytes_ { 0 };
    std::size_t rendered_ { 0 };
    std::uint64_t uses_ { 0 };
};

// Shows the art of an `ArtImages` as the art itself would be placed: its bounds, hit area and
// scale are the art's. Drawn through a scale and a translation no larger than `largest` pixels,
// it is one of the kept images copied on whole pixels; otherwise the art is drawn as it stands.
class ArtFromImages : public DisplayObject {
public:
    ArtFromImages(std::shared_ptr<ArtImages> images, double largest);

    [[nodiscard]] const ArtImages& images() const { return *images_; }
    [[nodiscard]] const DisplayObject& art() const { return images_->art(); }

    // The image this object is drawn from through `toDevice`, and its top-left pixel there;
    // none when it is drawn as vector art.
    struct Placed {
        ArtImages::Key key;
        int left { 0 };
        int top { 0 };
    };
    [[nodiscard]] std::optional<Placed> placed(const Matrix& toDevice, RenderQuality quality) const;

protected:
    [[nodiscard]] Rect contentBounds() const override { return images_->artBounds(); }
    void paintContent(Painter& painter) const override;
    [[nodiscard]] std::optional<Rect> paintedArea(const Matrix& toDevice) const override;
    [[nodiscard]] bool drawsPerPixel(const Matrix& toDevice) const override
    {
        return placed(toDevice, RenderQuality::medium).has_value();
    }
    [[nodiscard]] bool hitsContent(double x, double y) const override { return images_->artBounds().contains(x, y); }
    [[nodiscard]] ContentRevision contentRevision() const override { return { revision_, 0 }; }

private:
    std::shared_ptr<ArtImages> images_;
    double largest_;
    std::uint64_t revision_;
};

} // namespace platform
