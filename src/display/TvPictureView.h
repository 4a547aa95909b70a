#pragma once

#include "platform/BitmapData.h"
#include "platform/DisplayObject.h"
#include "platform/DisplayObjectContainer.h"
#include "platform/Matrix.h"
#include "platform/RenderQuality.h"
#include "platform/TimelineClip.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <vector>

namespace zorvath {

// Shows a TV's camera picture drawn from images instead of its vector art. The art is a
// container whose last child, the face, is a clip driven by code; each pose of the rest (the
// camera's shot) and each pose of the face is rendered once, at the pixels the view is shown at,
// and drawn from then on as that image. Drawn over the TV's opaque screen, the images give the
// pixels the art gives drawn itself, but for rounding along soft edges.
//
// A pose is told by what code and frames change: each part's place, scale, alpha, tint and
// visibility, and the face's frame and its parts'; the art's shapes must draw the same for the
// same pose (drawn once, or by frame). Every shot is kept, and the face's images up to a budget
// of pixels; all are dropped when the view comes to other pixels.
class TvPictureView : public platform::DisplayObject {
public:
    // `face` is the last child of `art`; both outlive the view.
    TvPictureView(platform::DisplayObjectContainer& art, platform::TimelineClip& face);
    ~TvPictureView() override;

    [[nodiscard]] platform::DisplayObjectContainer& art() const { return art_; }
    // The images kept, and their bytes.
    [[nodiscard]] std::size_t imagesKept() const { return images_.size(); }
    [[nodiscard]] std::size_t bytesKept() const;

protected:
    [[nodiscard]] platform::Rect contentBounds() const override;
    void paintContent(platform::Painter& painter) const override;
    [[nodiscard]] std::optional<platform::Rect> paintedArea(const platform::Matrix& toDevice) const override
    {
        return toDevice.mapRect(contentBounds());
    }
    void prepare() const override;
    [[nodiscard]] platform::ContentRevision contentRevision() const override { return { revision_, 0 }; }

private:
    struct Image {
        bool face { false };
        std::vector<double> pose;
        std::shared_ptr<platform::BitmapData> pixels;
        int left { 0 };
        int top { 0 };
        std::uint64_t used { 0 };
    };

    // The image of a pose, made now when none is kept.
    [[nodiscard]] const Image& image(bool face, const std::vector<double>& pose, const platform::Matrix& toDevice,
        platform::RenderQuality quality) const;
    // Drops faces' images, none of them used since `firstUse`, down to the budget.
    void drop(std::uint64_t firstUse, double budgetBytes) const;

    platform::DisplayObjectContainer& art_;
    platform::TimelineClip& face_;
    // The pose of the shot and of the face, as last measured.
    mutable std::vector<double> shotPose_;
    mutable std::vector<double> facePose_;
    mutable std::uint64_t revision_ { 0 };
    // The pixels the images were rendered for.
    mutable platform::Matrix device_;
    mutable platform::RenderQuality quality_ { platform::RenderQuality::high };
    mutable std::list<Image> images_;
    mutable std::uint64_t uses_ { 0 };
};

} // namespace zorvath
