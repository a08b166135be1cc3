#include "engine/ui/text/distance_field.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float Far = 1e12f;

/// Replaces each value of a line by the least of (another value + the squared way to it): the lower envelope of one
/// parabola for each pixel.
class LineSweep {
public:
    explicit LineSweep(int longest) : _values(longest), _apex(longest), _from(longest + 1) {}

    void Run(float* line, int count, int stride) {
        for (int i = 0; i < count; ++i) _values[i] = line[i * stride];
        int last = 0;
        _apex[0] = 0;
        _from[0] = -HUGE_VALF;
        for (int i = 1; i < count; ++i) {
            while (Crossing(_apex[last], i) <= _from[last]) --last;
            _from[last + 1] = Crossing(_apex[last], i);
            _apex[++last] = i;
        }
        _from[last + 1] = HUGE_VALF;
        for (int i = 0, piece = 0; i < count; ++i) {
            while (_from[piece + 1] < float(i)) ++piece;
            const int way = i - _apex[piece];
            line[i * stride] = _values[_apex[piece]] + float(way * way);
        }
    }

private:
    float Crossing(int a, int b) const { return (_values[b] - _values[a] + float(b * b - a * a)) / float(2 * (b - a)); }

    std::vector<float> _values;
    std::vector<int> _apex;
    std::vector<float> _from;
};

/// The squared distance of each pixel to the shape or, with `inverted`, to what lies around it.
std::vector<float> SquaredDistances(std::vector<float> field, int width, int height, bool inverted) {
    for (float& value : field) {
        const float covered = inverted ? 1 - value : value;
        const float gap = std::max(0.5f - covered, 0.f);
        value = covered > 0 ? gap * gap : Far;
    }
    LineSweep sweep{std::max(width, height)};
    for (int x = 0; x < width; ++x) sweep.Run(&field[x], height, width);
    for (int y = 0; y < height; ++y) sweep.Run(&field[y * width], width, 1);
    return field;
}

}  // namespace

std::vector<float> SignedDistances(const std::vector<float>& coverage, int width, int height) {
    std::vector<float> distances = SquaredDistances(coverage, width, height, true);
    const std::vector<float> outside = SquaredDistances(coverage, width, height, false);
    for (std::size_t i = 0; i < distances.size(); ++i) distances[i] = std::sqrt(distances[i]) - std::sqrt(outside[i]);
    return distances;
}

}  // namespace engine
