#pragma once

#include "platform/Shape.h"
#include "platform/TimelineClip.h"

#include <array>

namespace zorvath::art {

// The wicket behind the batsman, seen from the wicket-keeper's side: whole, gone, broken, as big
// stumps whole or broken, and knocked cartwheeling out of the picture ("cartwheel" runs to the
// clip's end and stays there). Registration point: the foot of the middle stump.
class Stumps : public platform::TimelineClip {
public:
    static constexpr int RESTORE_FRAME = 1;
    static constexpr int NO_STUMPS_FRAME = 2;
    static constexpr int BREAK_FRAME = 3;
    static constexpr int BIG_STUMPS_FRAME = 4;
    static constexpr int BIG_BREAK_CENTRE_FRAME = 5;
    static constexpr int BIG_BREAK_OFF_FRAME = 6;
    static constexpr int CARTWHEEL_FRAME = 7;
    static constexpr int CARTWHEEL_FRAMES = 30;
    static constexpr int FRAME_COUNT = CARTWHEEL_FRAME + CARTWHEEL_FRAMES - 1;

    // The big stumps reach past the off line, so a ball passing outside the normal off stump
    // still breaks them.
    static constexpr double BIG_GAP = 32;
    static constexpr double BIG_WIDTH = 13;
    static constexpr double BIG_HEIGHT = 172;

    Stumps();

protected:
    void poseFrame(int frame) override;

private:
    // Leg, middle and off stump, then the leg-side and off-side bail.
    struct Wicket {
        std::array<platform::Shape*, 3> stumps {};
        std::array<platform::Shape*, 2> bails {};
        double gap { 0 };
        double height { 0 };
        double bailHeight { 0 };
    };

    void buildWicket(Wicket& wicket, double gap, double width, double height);
    void standUp(Wicket& wicket, bool visible);
    void showPiece(platform::Shape& piece, bool shown);
    void poseCartwheel(double seconds);

    Wicket normal_;
    Wicket big_;
};

} // namespace zorvath::art
