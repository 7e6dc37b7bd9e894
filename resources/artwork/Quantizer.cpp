/*
 * Turns a picture into an indexed image with a small palette built from its own colours. histogram
 * collects the pixels that are at least half opaque into a sorted list of distinct colours with
 * counts. medianCut reorders that list in place and cuts it into boxes, each box is averaged into
 * one palette colour, and refine moves the colours by weighted k-means. reduceColours then maps
 * each pixel to its nearest colour with the same weighted distance, optionally spreading the
 * rounding error onto later pixels, and gives all mostly transparent pixels one extra clear entry
 * placed after the opaque ones.
 */
#include "Quantizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// One distinct colour, with its alpha forced to opaque, and the number of pixels that have it.
struct Entry {
    QRgb colour;
    int count;
};

// Half-open index range [begin, end) into the entries vector; a split only reorders entries inside
// its own box, so the ranges of the other boxes stay valid.
struct Box {
    int begin;
    int end;
};

// Axis 0 gives red, 1 gives green and any other value gives blue.
int channel(QRgb c, int axis)
{
    return axis == 0 ? qRed(c) : axis == 1 ? qGreen(c) : qBlue(c);
}

// Sorted, counted colours: the same picture always gives the same palette.
std::vector<Entry> histogram(const QImage& image)
{
    std::vector<QRgb> pixels;
    pixels.reserve(size_t(image.width()) * image.height());
    // Semi-transparent pixels get alpha 0xff, so a pixel at alpha 200 and an opaque one with the
    // same RGB count as one colour; pixels below alpha 128 are left out.
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) >= 128)
                pixels.push_back(line[x] | 0xff000000u);
    }
    // Sorting puts equal colours next to each other, so a single pass can count each run.
    std::sort(pixels.begin(), pixels.end());
    std::vector<Entry> entries;
    for (QRgb p : pixels) {
        if (!entries.empty() && entries.back().colour == p)
            ++entries.back().count;
        else
            entries.push_back({p, 1});
    }
    return entries;
}

void widestAxis(const std::vector<Entry>& e, const Box& box, int& axis, int& range)
{
    // low and high start at the opposite extremes, so any entry narrows them; on an empty box they
    // keep these values and every range comes out negative.
    std::array<int, 3> low{255, 255, 255};
    std::array<int, 3> high{0, 0, 0};
    for (int i = box.begin; i < box.end; ++i)
        for (int a = 0; a < 3; ++a) {
            low[a] = std::min(low[a], channel(e[i].colour, a));
            high[a] = std::max(high[a], channel(e[i].colour, a));
        }
    // Green counts most to the eye, blue least.
    const std::array<double, 3> weight{1.0, 1.2, 0.8};
    axis = 0;
    double best = -1;
    // Ranges are weighted before comparing: red 100 scores 100 and green 90 scores 108, so green
    // wins; on a tie the strict comparison keeps the lower axis.
    for (int a = 0; a < 3; ++a)
        if ((high[a] - low[a]) * weight[a] > best) {
            best = (high[a] - low[a]) * weight[a];
            axis = a;
        }
    // The range handed back is unweighted.
    range = high[axis] - low[axis];
}

std::vector<Box> medianCut(std::vector<Entry>& e, int wanted)
{
    std::vector<Box> boxes{{0, int(e.size())}};
    // Each pass splits one box into two, so the loop ends after wanted minus one splits, or
    // earlier when nothing is left to split.
    while (int(boxes.size()) < wanted) {
        int chosen = -1;
        double score = 0;
        for (int b = 0; b < int(boxes.size()); ++b) {
            // A box holding a single colour cannot be split.
            if (boxes[b].end - boxes[b].begin < 2)
                continue;
            int axis = 0;
            int range = 0;
            widestAxis(e, boxes[b], axis, range);
            long pixels = 0;
            for (int i = boxes[b].begin; i < boxes[b].end; ++i)
                pixels += e[i].count;
            // Wide boxes covering many pixels go first: a range of 40 over 100 pixels scores 400,
            // the same as a range of 20 over 400 pixels.
            const double s = range * std::sqrt(double(pixels));
            if (s > score) {
                score = s;
                chosen = b;
            }
        }
        // No box has two or more colours left, so there are fewer boxes than wanted.
        if (chosen < 0)
            break;
        Box box = boxes[chosen];
        int axis = 0;
        int range = 0;
        widestAxis(e, box, axis, range);
        // Entries equal on the axis keep their previous order, so the same input always gives the
        // same split.
        std::stable_sort(e.begin() + box.begin, e.begin() + box.end,
                         [axis](const Entry& a, const Entry& b) {
                             return channel(a.colour, axis) < channel(b.colour, axis);
                         });
        long total = 0;
        for (int i = box.begin; i < box.end; ++i)
            total += e[i].count;
        long running = 0;
        // The cut goes after the entry where the running count first reaches half of the total.
        // With counts 5, 1, 1, 1 it falls after the first entry, and the loop never passes end -
        // 1, so both halves keep at least one entry.
        int split = box.begin + 1;
        for (int i = box.begin; i < box.end - 1; ++i) {
            running += e[i].count;
            split = i + 1;
            if (running * 2 >= total)
                break;
        }
        boxes[chosen] = {box.begin, split};
        boxes.push_back({split, box.end});
    }
    return boxes;
}

// Squared distance weighted 0.30, 0.59 and 0.11 per channel; on a tie the lower index wins, and an
// empty palette gives 0.
int nearest(const std::vector<std::array<double, 3>>& palette, double r, double g, double b)
{
    int best = 0;
    double bestDistance = 1e18;
    for (int i = 0; i < int(palette.size()); ++i) {
        const double dr = palette[i][0] - r;
        const double dg = palette[i][1] - g;
        const double db = palette[i][2] - b;
        const double d = 0.30 * dr * dr + 0.59 * dg * dg + 0.11 * db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

// Runs four rounds of k-means. Each distinct colour moves to its nearest palette entry, weighted
// by its pixel count, and each entry becomes the mean of what it received. An entry that receives
// nothing keeps its old value.
std::vector<std::array<double, 3>> refine(const std::vector<Entry>& e,
                                          std::vector<std::array<double, 3>> palette)
{
    for (int round = 0; round < 4; ++round) {
        std::vector<std::array<double, 4>> sums(palette.size(), {0, 0, 0, 0});
        for (const Entry& entry : e) {
            const int k = nearest(palette, qRed(entry.colour), qGreen(entry.colour),
                                  qBlue(entry.colour));
            sums[k][0] += qRed(entry.colour) * double(entry.count);
            sums[k][1] += qGreen(entry.colour) * double(entry.count);
            sums[k][2] += qBlue(entry.colour) * double(entry.count);
            sums[k][3] += entry.count;
        }
        for (size_t k = 0; k < palette.size(); ++k)
            if (sums[k][3] > 0)
                palette[k] = {sums[k][0] / sums[k][3], sums[k][1] / sums[k][3],
                              sums[k][2] / sums[k][3]};
    }
    return palette;
}

} // namespace

QImage reduceColours(const QImage& source, int colours, bool dither)
{
    // Converting first makes the QRgb casts of scan lines in histogram read 32-bit ARGB pixels.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    bool transparent = false;
    for (int y = 0; y < image.height() && !transparent; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) < 128) {
                transparent = true;
                break;
            }

    std::vector<Entry> entries = histogram(image);
    // When any pixel is transparent, one slot of the palette is kept for the clear entry.
    const int opaque = colours - (transparent ? 1 : 0);
    const std::vector<Box> boxes = medianCut(entries, opaque);
    std::vector<std::array<double, 3>> palette;
    for (const Box& box : boxes) {
        double r = 0, g = 0, b = 0, n = 0;
        for (int i = box.begin; i < box.end; ++i) {
            r += qRed(entries[i].colour) * double(entries[i].count);
            g += qGreen(entries[i].colour) * double(entries[i].count);
            b += qBlue(entries[i].colour) * double(entries[i].count);
            n += entries[i].count;
        }
        // Only an empty box is skipped. A picture with no opaque pixel gives one empty box, so the
        // table then holds just the clear entry.
        if (n > 0)
            palette.push_back({r / n, g / n, b / n});
    }
    palette = refine(entries, palette);

    QList<QRgb> table;
    for (const auto& c : palette)
        table.append(qRgb(int(std::lround(c[0])), int(std::lround(c[1])), int(std::lround(c[2]))));
    // The clear entry's index is the number of opaque colours, right after them in the table.
    const int clear = int(table.size());
    if (transparent)
        table.append(qRgba(0, 0, 0, 0));

    QImage out(image.size(), QImage::Format_Indexed8);
    out.setColorTable(table);
    const int w = image.width();
    // Floyd-Steinberg: the error of each pixel is pushed to its neighbours.
    std::vector<std::array<double, 3>> error(size_t(w + 2) * 2, {0, 0, 0});
    for (int y = 0; y < image.height(); ++y) {
        // Two rows of w + 2 cells are used in turn; pixel x lives at cell x + 1, so the writes at
        // x - 1 and x + 1 (cells x and x + 2) stay inside the row at both edges.
        auto* here = &error[size_t(y % 2) * (w + 2)];
        auto* next = &error[size_t((y + 1) % 2) * (w + 2)];
        // The next row still holds the error from two rows back, so it is zeroed before it takes
        // new error.
        std::fill(next, next + w + 2, std::array<double, 3>{0, 0, 0});
        uchar* line = out.scanLine(y);
        for (int x = 0; x < w; ++x) {
            const QRgb p = image.pixel(x, y);
            // Transparent pixels neither use nor pass on the error they received.
            if (qAlpha(p) < 128) {
                line[x] = uchar(clear);
                continue;
            }
            // Clamping keeps the error that builds up from pushing a colour outside 0 to 255.
            const double r = std::clamp(qRed(p) + here[x + 1][0], 0.0, 255.0);
            const double g = std::clamp(qGreen(p) + here[x + 1][1], 0.0, 255.0);
            const double b = std::clamp(qBlue(p) + here[x + 1][2], 0.0, 255.0);
            const int k = nearest(palette, r, g, b);
            line[x] = uchar(k);
            if (!dither)
                continue;
            // The error is measured against the rounded table colour actually written, not the
            // unrounded palette value.
            const std::array<double, 3> e{r - qRed(table[k]), g - qGreen(table[k]),
                                          b - qBlue(table[k])};
            // An error of +16 in red adds 7 to the pixel on the right and 3, 5 and 1 to the three
            // pixels below it, from left to right.
            for (int c = 0; c < 3; ++c) {
                here[x + 2][c] += e[c] * 7 / 16;
                next[x][c] += e[c] * 3 / 16;
                next[x + 1][c] += e[c] * 5 / 16;
                next[x + 2][c] += e[c] * 1 / 16;
            }
        }
    }
    return out;
}
