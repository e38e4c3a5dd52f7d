/*
 * Fades colours by passing each channel, alpha included, to the scalar Lerp.
 */
#include "platform/color.h"

#include "platform/tween.h"

namespace hexfront {

Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t),
            Lerp(from.a, to.a, t)};
}

}  // namespace hexfront
