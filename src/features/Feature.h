#pragma once

#include "config/FeatureId.h"

namespace zorvath {

// One modifier of play that a level lists. A feature keeps no state of its own: applying it twice
// leaves the model as applying it once (its sounds play again), and removing one that is not in
// force still runs every step of its removal.
class Feature {
public:
    virtual ~Feature() = default;

    // The kind the level tables and the help cards know it by.
    [[nodiscard]] virtual FeatureId kind() const = 0;

    // Puts the effect in force with its announcement (animated lighting, the surprised crowd); a
    // feature with no announcement puts it in force as `applyInstant` does.
    virtual void apply() { applyInstant(); }
    // The same effect at once, without announcement, for a resumed game.
    virtual void applyInstant() = 0;
    // As a temporary feature on top of a level's own list: as `applyInstant` unless the feature
    // says otherwise.
    virtual void applyExtra() { applyInstant(); }
    // Takes the effect away again.
    virtual void remove() = 0;

protected:
    Feature() = default;
    Feature(const Feature&) = default;
    Feature& operator=(const Feature&) = default;
};

} // namespace zorvath
