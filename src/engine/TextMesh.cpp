/*
 * Counts a label's lines as newlines plus one; empty text has none.
 */
#include "engine/TextMesh.h"

#include <algorithm>

namespace velmora {

int TextMesh::lineCount() const {
    if (text.empty()) return 0;
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

}  // namespace velmora
