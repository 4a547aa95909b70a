#pragma once

namespace zorvath {

// A banner size: one of a fixed set of shared instances, known to the native side by id.
class MoPubSize {
public:
    static const MoPubSize banner;
    static const MoPubSize mediumRectangle;
    static const MoPubSize leaderboard;
    static const MoPubSize wideSkyscraper;

    MoPubSize(const MoPubSize&) = delete;
    MoPubSize& operator=(const MoPubSize&) = delete;

    [[nodiscard]] int id() const { return id_; }

private:
    constexpr explicit MoPubSize(int id)
        : id_(id)
    { }

    int id_;
};

} // namespace zorvath
