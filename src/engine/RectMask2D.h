// RectMask2D: children of this node are only seen, and only catch presses, inside its
// rectangle (the viewport of a scroll view).
#pragma once

#include "engine/Component.h"

namespace velmora {

class RectMask2D : public Behaviour<RectMask2D> {};

}  // namespace velmora
