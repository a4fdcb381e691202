// Greatest common divisor by Euclid's algorithm on absolute values.
#include "arith/PavroMath.h"

#include "arith/CheckedInt.h"

namespace zelka {

std::int32_t Gcd(std::int32_t a, std::int32_t b)
{
    std::int32_t r = CheckedAbs(a);
    std::int32_t c = CheckedAbs(b);
    while (c > 0) {
        const std::int32_t rest = r % c;
        r = c;
        c = rest;
    }
    return r;
}

}  // namespace zelka
