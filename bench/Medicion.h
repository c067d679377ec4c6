#pragma once
// What the benchmarks share: the best time of several runs, and one line per
// figure with whether its target is met.

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace Medicion {

// The best of several runs: other work on the machine only ever adds time.
inline double MejorMs(int veces, const std::function<void()>& paso)
{
    double mejor = 1e300;
    for (int i = 0; i < veces; ++i) {
        QElapsedTimer t;
        t.start();
        paso();
        mejor = std::min(mejor, double(t.nsecsElapsed()) / 1e6);
    }
    return mejor;
}

inline void Informar(const char* que, double valor, const char* unidad, bool cumple, const char* meta)
{
    std::printf("%-58s %10.2f %-3s %s (%s)\n", que, valor, unidad, cumple ? "met" : "MISSED", meta);
}

} // namespace Medicion
