#pragma once

namespace zorvath {

// The kinds of the current ball, as a set of bits.
class BallType {
public:
    static constexpr int PLAIN_BALL = 0;
    static constexpr int GOLDEN_BALL = 1;
    static constexpr int GOLF_BALL = 2;
    static constexpr int BASEBALL = 4;
    static constexpr int INVISI_BALL = 8;
    static constexpr int SUPER_BALL = 16;

    void clear() { bits = PLAIN_BALL; }
    void add(int kinds) { bits |= kinds; }
    void remove(int kinds) { bits &= ~kinds; }
    // True when any of `kinds` is set, so never for PLAIN_BALL: a plain ball is one with no bit set.
    [[nodiscard]] bool isA(int kinds) const { return (bits & kinds) != 0; }
    [[nodiscard]] int value() const { return bits; }

private:
    int bits { PLAIN_BALL };
};

} // namespace zorvath
