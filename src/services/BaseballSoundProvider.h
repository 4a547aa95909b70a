#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace zorvath {

class RandomSource;

// A shuffle bag of the five ballpark sounds: each cycle of five draws gives each sound once, in
// random order. The cycle carries on from game to game.
class BaseballSoundProvider {
public:
    explicit BaseballSoundProvider(RandomSource& random);
    BaseballSoundProvider(const BaseballSoundProvider&) = delete;
    BaseballSoundProvider& operator=(const BaseballSoundProvider&) = delete;

    // The sound type of the next ballpark sound.
    [[nodiscard]] std::string getSound();

private:
    static constexpr std::size_t SOUND_COUNT = 5;

    RandomSource& random_;
    std::array<std::string, SOUND_COUNT> sounds_ { "BaseballCottoncandy", "BaseballOrgan", "BaseballPeanuts",
        "BaseballTrumpets", "BaseballHotDog" };
    // How many sounds of the current cycle are still to come; they lie at the front of the list.
    std::size_t length_ { SOUND_COUNT };
};

} // namespace zorvath
