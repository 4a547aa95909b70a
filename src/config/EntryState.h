#pragma once

namespace zorvath {

// The game-flow state a level starts in; the game's state machine maps each to its state object.
enum class EntryState {
    InitDelivery,
    InitSixtySecs,
};

} // namespace zorvath
