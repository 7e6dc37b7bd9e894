#pragma once

#include <QImage>

// Reduces a picture to a palette of at most `colours` entries (median cut,
// refined by a few rounds of k-means) and returns it as an indexed image.
// Pixels less than half opaque become one fully transparent entry.
QImage reduceColours(const QImage& source, int colours, bool dither);
