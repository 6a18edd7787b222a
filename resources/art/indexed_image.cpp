/*
 * Reduces pictures to 8-bit images with a colour table. paintIndexed paints on a canvas and passes
 * it to toIndexed, which counts the colours, puts the reserved ones first in the table, fills the
 * rest by median cut and gives each pixel an entry. Colours are counted in a sorted map and ties
 * are broken by fixed rules, so the same pixels lead to the same table and indices.
 */
#include "indexed_image.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <map>
#include <unordered_map>
#include <vector>

namespace {

struct ColourCount {
    std::array<int, 3> rgb;
    long long count;
};

using Colours = std::vector<ColourCount>;

// A run of colours [begin, end) of the sorted colour list, split until there are enough.
struct Box {
    std::size_t begin;
    std::size_t end;
    double error;
    int channel;
};

std::array<double, 3> meanOf(const Colours& colours, std::size_t begin, std::size_t end) {
    std::array<double, 3> sum{};
    double n = 0.0;
    for (std::size_t i = begin; i < end; ++i) {
        for (int c = 0; c < 3; ++c) {
            // Weighted by pixels: a value of 10 on three pixels and 30 on one gives 15. The range
            // must not be empty, or the mean would divide by zero.
            sum[c] += static_cast<double>(colours[i].rgb[c] * colours[i].count);
        }
        n += static_cast<double>(colours[i].count);
    }
    for (double& s : sum) {
        s /= n;
    }
    return sum;
}

// Squared error of the box around its mean, and the channel along which it spreads most.
Box measure(const Colours& colours, std::size_t begin, std::size_t end) {
    std::array<double, 3> mean = meanOf(colours, begin, end);
    std::array<double, 3> spread{};
    for (std::size_t i = begin; i < end; ++i) {
        for (int c = 0; c < 3; ++c) {
            double d = colours[i].rgb[c] - mean[c];
            spread[c] += d * d * static_cast<double>(colours[i].count);
        }
    }
    int channel = static_cast<int>(std::max_element(spread.begin(), spread.end()) - spread.begin());
    // A single colour must give exactly 0, because medianCut splits only boxes with an error above
    // 0 and split needs at least two colours.
    double error = end - begin > 1 ? spread[0] + spread[1] + spread[2] : 0.0;
    return {begin, end, error, channel};
}

// Splits the box at the pixel-weighted median of its widest channel.
std::pair<Box, Box> split(Colours& colours, const Box& box) {
    auto first = colours.begin() + static_cast<std::ptrdiff_t>(box.begin);
    auto last = colours.begin() + static_cast<std::ptrdiff_t>(box.end);
    int c = box.channel;
    // Only this box's own range is reordered, so the other boxes stay valid although they share
    // the list.
    std::stable_sort(first, last, [c](const ColourCount& a, const ColourCount& b) {
        // Equal channel values fall back to the whole colour, so the order does not depend on
        // earlier sorts.
        return a.rgb[c] != b.rgb[c] ? a.rgb[c] < b.rgb[c] : a.rgb < b.rgb;
    });
    long long total = 0;
    for (auto it = first; it != last; ++it) {
        total += it->count;
    }
    long long running = 0;
    std::size_t cut = box.begin + 1;
    // Stopping one short of the end leaves both halves at least one colour: counts of 1, 1 and 8
    // do not reach half of 10 inside the loop, so the cut falls just before the last.
    for (std::size_t i = box.begin; i + 1 < box.end; ++i) {
        running += colours[i].count;
        cut = i + 1;
        if (2 * running >= total) {
            break;
        }
    }
    return {measure(colours, box.begin, cut), measure(colours, cut, box.end)};
}

// Takes its own copy of the list because splitting reorders it. The result can be shorter than
// wanted: when no box has any error left, or when two means round to the same colour.
std::vector<QRgb> medianCut(Colours colours, int wanted) {
    std::vector<QRgb> palette;
    if (colours.empty() || wanted <= 0) {
        return palette;
    }
    std::vector<Box> boxes{measure(colours, 0, colours.size())};
    while (static_cast<int>(boxes.size()) < wanted) {
        auto worst = std::max_element(boxes.begin(), boxes.end(),
                                      [](const Box& a, const Box& b) { return a.error < b.error; });
        if (worst->error <= 0.0) {
            break;
        }
        auto [left, right] = split(colours, *worst);
        *worst = left;
        // This has to follow the write through worst, since growing the vector may invalidate that
        // iterator.
        boxes.push_back(right);
    }
    for (const Box& box : boxes) {
        std::array<double, 3> m = meanOf(colours, box.begin, box.end);
        palette.push_back(qRgb(static_cast<int>(m[0] + 0.5), static_cast<int>(m[1] + 0.5),
                               static_cast<int>(m[2] + 0.5)));
    }
    std::sort(palette.begin(), palette.end());
    palette.erase(std::unique(palette.begin(), palette.end()), palette.end());
    return palette;
}

// Distance weighted roughly by how strongly the eye sees each channel.
int distance(QRgb a, QRgb b) {
    int dr = qRed(a) - qRed(b);
    int dg = qGreen(a) - qGreen(b);
    int db = qBlue(a) - qBlue(b);
    // At most 9 * 255 * 255 = 585225, so the sum fits an int.
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

int nearest(const QList<QRgb>& table, qsizetype from, QRgb colour) {
    int best = static_cast<int>(from);
    int bestDistance = std::numeric_limits<int>::max();
    for (qsizetype i = from; i < table.size(); ++i) {
        int d = distance(table[i], colour);
        // On a tie the lower index wins.
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

}  // namespace

QImage toIndexed(const QImage& picture, int maxColours, const QList<QRgb>& reserved) {
    QImage source = picture.convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, long long> histogram;
    for (int y = 0; y < source.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            ++histogram[line[x] | 0xFF000000u];
        }
    }
    Colours colours;
    for (const auto& [rgb, count] : histogram) {
        // Reserved colours are compared as whole values, so they need alpha 255 to match. They are
        // left out here so that they do not take up free entries as well.
        if (!reserved.contains(rgb)) {
            colours.push_back({{qRed(rgb), qGreen(rgb), qBlue(rgb)}, count});
        }
    }
    QList<QRgb> table = reserved;
    for (QRgb rgb : medianCut(colours, maxColours - static_cast<int>(reserved.size()))) {
        table.append(rgb);
    }

    QImage indexed(source.size(), QImage::Format_Indexed8);
    // The padding at the end of each row goes into the file too; it must not be left to chance.
    std::memset(indexed.bits(), 0, static_cast<std::size_t>(indexed.sizeInBytes()));
    indexed.setColorTable(table);
    // With every entry reserved a stray colour takes the nearest reserved one.
    qsizetype firstFree = table.size() > reserved.size() ? reserved.size() : 0;
    std::unordered_map<QRgb, int> chosen;
    for (qsizetype i = 0; i < reserved.size(); ++i) {
        chosen[reserved[i]] = static_cast<int>(i);
    }
    for (int y = 0; y < source.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        for (int x = 0; x < source.width(); ++x) {
            QRgb rgb = line[x] | 0xFF000000u;
            auto it = chosen.find(rgb);
            if (it == chosen.end()) {
                // The search runs once for each distinct colour; further pixels find the stored
                // index.
                it = chosen.emplace(rgb, nearest(table, firstFree, rgb)).first;
            }
            // The index must fit a byte, so the table may hold at most 256 entries.
            out[x] = static_cast<uchar>(it->second);
        }
    }
    return indexed;
}

QImage paintIndexed(QSize size, const QColor& background, int maxColours,
                    const std::function<void(QPainter&)>& paint) {
    QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(background);
    {
        // The block ends the painter before toIndexed reads the canvas.
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        paint(painter);
    }
    // Reserving the background makes it entry 0 and keeps its colour exact.
    return toIndexed(canvas, maxColours, {background.rgb()});
}
