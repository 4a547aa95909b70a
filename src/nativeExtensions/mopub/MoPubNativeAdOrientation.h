#pragma once

namespace zorvath {

// The orientation a banner is locked to: shared instances, known to the native side by id.
class MoPubNativeAdOrientation {
public:
    static const MoPubNativeAdOrientation any;
    static const MoPubNativeAdOrientation portrait;
    static const MoPubNativeAdOrientation landscape;

    MoPubNativeAdOrientation(const MoPubNativeAdOrientation&) = delete;
    MoPubNativeAdOrientation& operator=(const MoPubNativeAdOrientation&) = delete;

    [[nodiscard]] int id() const { return id_; }

private:
    constexpr explicit MoPubNativeAdOrientation(int id)
        : id_(id)
    { }

    int id_;
};

} // namespace zorvath
