#include "services/BaseballSoundProvider.h"

#include "config/RandomSource.h"

#include <utility>

namespace zorvath {

BaseballSoundProvider::BaseballSoundProvider(RandomSource& random)
    : random_(random)
{ }

std::string BaseballSoundProvider::getSound()
{
    const std::size_t drawn = random_.index(length_);
    std::string sound = sounds_[drawn];
    --length_;
    if (length_ == 0)
        length_ = SOUND_COUNT;
    else
        // The drawn sound leaves the undrawn part at the front of the list.
        std::swap(sounds_[drawn], sounds_[length_]);
    return sound;
}

} // namespace zorvath
