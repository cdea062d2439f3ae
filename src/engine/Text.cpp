#include "engine/Text.h"

namespace velmora {

const std::vector<std::string_view>& Text::Lines() const {
    LineCache& cache = lineCache_;
    if (cache.valid && cache.of == text) return cache.lines;
    cache.of = text;
    cache.valid = true;
    std::vector<std::string_view>& out = cache.lines;
    out.clear();
    std::string_view rest(cache.of);
    for (;;) {
        size_t nl = rest.find('\n');
        std::string_view line = rest.substr(0, nl);
        // Windows line ends in a strings file must not show up as a stray glyph.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        out.push_back(line);
        if (nl == std::string_view::npos) break;
        rest.remove_prefix(nl + 1);
    }
    return out;
}

Color Text::ColorAt(float height01) const {
    if (!useGradient) return color;
    return Color::Lerp(gradientBottom, gradientTop, height01) * color;
}

}  // namespace velmora
