#include "game/uikit/UiTextFit.h"

#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "game/uikit/UiKit.h"

namespace velmora {

void UiTextFit::Fit() {
    Text* t = GetComponent<Text>();
    const RectTransform* rt = GetComponent<RectTransform>();
    if (!t || !rt) return;
    fitted_ = t->text;
    t->fontSize = UiKit::FitFontSize(t->text, rt->rect().width, maxSize);
}

void UiTextFit::LateUpdate() {
    const Text* t = GetComponent<Text>();
    if (t && t->text != fitted_) Fit();
}

}  // namespace velmora
