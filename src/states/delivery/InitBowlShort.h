#pragma once

#include "states/delivery/InitBowl.h"

namespace zorvath {

// InitBowl with the machine's quicker wind-up, for the bonus mode's balls after its first.
class InitBowlShort final : public InitBowl {
public:
    using InitBowl::InitBowl;

    [[nodiscard]] std::string_view qualifiedName() const override { return "states.delivery.InitBowlShort"; }

    static constexpr double SHORT_WIND_UP_WAIT = 1.2;

protected:
    void prepareWindUp() override;
    void windUpWaitOver() override;
};

} // namespace zorvath
