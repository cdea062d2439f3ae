// The goal's net as the stadium shows it (the "GoalNet" mesh): a 7.32 x 2.44 goal, 2 m
// deep, open at the front with its mouth on z = 0 and its bottom centre at the origin,
// the net going back towards -z. Uv in metres, so a tiling net texture keeps its mesh size.
#pragma once

#include "engine/Mesh.h"

namespace velmora {

inline constexpr const char* GOAL_NET_MESH = "GoalNet";

Mesh BuildGoalNetMesh(float width = 7.32f, float height = 2.44f, float depth = 2.0f);

}  // namespace velmora
