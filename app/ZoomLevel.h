#pragma once
// The picture window's zoom levels: whole fractions out (1/2, 1/3, 1/4, ...),
// whole multiples in (200 %, 300 %, 400 %, 800 %), so that every level maps
// whole picture pixels to whole device pixels.

#include <QSize>
#include <QString>
#include <cstdint>

struct ZoomLevel {
    int32_t out = 1; // a view pixel is out x out picture pixels
    int32_t in = 1;  // a picture pixel is in x in view pixels

    bool Actual() const { return out == 1 && in == 1; }
    bool operator==(const ZoomLevel &o) const { return out == o.out && in == o.in; }
    bool operator!=(const ZoomLevel &o) const { return !(*this == o); }
    // View pixels per picture pixel.
    double Scale() const { return double(in) / double(out); }
    // The view's size for a picture of `picture` pixels.
    QSize ViewSize(QSize picture) const;
    // "1/4", "100 %", "200 %".
    QString Name() const;
};

// The levels out reach at least 1/8 and at least the level at which the
// whole picture fits the area.
constexpr int32_t kShallowestDeepestOut = 8;
// Zooming in stops here.
constexpr int32_t kDeepestIn = 8;

// The smallest whole k at which the picture at 1/k fits `area` (1 when it
// fits at actual size).
int32_t FitFactor(QSize picture, QSize area);
// The level the fit key chooses.
ZoomLevel FitLevel(QSize picture, QSize area);
// One step out, to at most the deepest level for this picture and area.
ZoomLevel StepOut(ZoomLevel level, QSize picture, QSize area);
// One step in, to at most 800 %.
ZoomLevel StepIn(ZoomLevel level);
