/*
 * Compares the label's text with the last fitted one in LateUpdate and, when they differ, gives
 * the label and its partners the smallest size found among them.
 */
#include "game/uikit/UiTextFit.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "game/uikit/UiKit.h"

namespace velmora {

int UiTextFit::OwnSize() const {
    const Text* t = GetComponent<Text>();
    const RectTransform* rt = GetComponent<RectTransform>();
    if (!t || !rt) return maxSize;
    return UiKit::FitFontSize(t->text, rt->rect().width, maxSize);
}

void UiTextFit::Fit() {
    Text* t = GetComponent<Text>();
    if (!t) return;
    int size = OwnSize();
    std::vector<std::pair<Text*, UiTextFit*>> row;
    for (const Handle<Text>& h : together)
        if (Text* other = h.Get(); other && other != t)
            if (auto* fit = other->GetComponent<UiTextFit>()) {
                // Partners without a UiTextFit are left out: they neither limit the size nor
                // receive it.
                row.emplace_back(other, fit);
                size = std::min(size, fit->OwnSize());
            }
    fitted_ = t->text;
    t->fontSize = size;
    for (auto& [other, fit] : row) {
        // Recording the partner's text as well keeps its own LateUpdate from fitting the row
        // again.
        fit->fitted_ = other->text;
        other->fontSize = size;
    }
}

void UiTextFit::LateUpdate() {
    const Text* t = GetComponent<Text>();
    if (t && t->text != fitted_) Fit();
}

void UiTextFit::RemapReferences(const ReferenceMap& map) {
    for (Handle<Text>& h : together) map.Remap(h);
}

}  // namespace velmora
