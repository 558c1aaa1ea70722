#pragma once

namespace quintavo {

// The start and end values of one animated property of a tween, resolved when the handler is
// initialised.
struct TweenObj {
    double start = 0;
    double end = 0;
};

}  // namespace quintavo
