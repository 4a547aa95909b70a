#include "model/SeededRandomSource.h"

namespace zorvath {

double SeededRandomSource::random()
{
    // The top 53 bits fill a double's mantissa exactly, so the result is below 1.
    return static_cast<double>(engine() >> 11) * 0x1.0p-53;
}

} // namespace zorvath
