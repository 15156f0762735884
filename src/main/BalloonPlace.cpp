#include "BalloonPlace.h"

#include <algorithm>

namespace {
// The distance from the lamp.
constexpr int Gap = 4;
} // namespace

QRect BalloonPlace(const QRect& lamp, const QSize& balloon, const QRect& room, const QVector<QRect>& controls,
                   const QRect& focused)
{
    // Beside the lamp, in order of preference: above it to the right, to
    // its left, to its right (where the design puts it), below it; then to
    // its right lower and lower down the panel.
    QVector<QRect> candidates = {
        QRect(QPoint(lamp.left(), lamp.top() - Gap - balloon.height()), balloon),
        QRect(QPoint(lamp.left() - Gap - balloon.width(), lamp.top()), balloon),
        QRect(QPoint(lamp.right() + 1 + Gap, lamp.top() + 2), balloon),
        QRect(QPoint(lamp.left(), lamp.bottom() + 1 + Gap), balloon),
    };
    const int lowest = room.bottom() - balloon.height();
    for (int top = lamp.top() + 2; top <= lowest; top += 2)
        candidates.append(QRect(QPoint(lamp.right() + 1 + Gap, top), balloon));

    const auto covers = [](const QRect& place, const QRect& control) {
        return control.isValid() && place.intersects(control);
    };
    const auto coversNothing = [&](const QRect& place) {
        return std::none_of(controls.cbegin(), controls.cend(),
                            [&](const QRect& control) { return covers(place, control); });
    };
    // Only right beside the lamp is a place that covers nothing better than
    // one that covers no focus.
    constexpr int Adjacent = 4;
    for (int n = 0; n < Adjacent; ++n) {
        if (room.contains(candidates.at(n)) && coversNothing(candidates.at(n)))
            return candidates.at(n);
    }
    for (const QRect& place : std::as_const(candidates)) {
        if (room.contains(place) && !covers(place, focused))
            return place;
    }
    return candidates.at(2);
}
