// What plays on the pitch besides the ball and the match: the keeper, the wall, targets,
// goal segments, pins and buckets, ducks, coins, boxes and the stands. Each is a template
// the level loader or a level's extra objects create by name; the scene-wide pieces (the
// wall object, the courier duck, the stands, the gift icon) are built with the level scene.
#pragma once

namespace velmora {

class GameObject;
class Scene;

// Template names, as level records and the loader use them.
namespace PitchTemplates {
inline constexpr const char* GOALIE = "GoalieContainer";
inline constexpr const char* DEFENDER = "Defender";
inline constexpr const char* TARGET = "Target";
// Six segments over the goal mouth: top corners 3x, bottom corners 2x, the middle 1x.
inline constexpr const char* SEGMENTS = "Segments/GoalRow";
inline constexpr const char* PIN = "Pins/Pin";
inline constexpr const char* BUCKET = "Pins/Bucket";
// A red pin that costs points when it falls.
inline constexpr const char* PENALTY_PIN = "Pins/PenaltyPin";
// Six pins in a triangle, apex towards the kicker.
inline constexpr const char* PIN_TRIANGLE = "Pins/Triangle";
inline constexpr const char* DUCK_TARGET = "Ducks/DuckTarget";
// Flies once across the view; leaving it before the kick is a miss.
inline constexpr const char* DUCK_TARGET_CROSSING = "Ducks/DuckTargetCrossing";
inline constexpr const char* COIN = "Coins/Coin";
inline constexpr const char* MYSTERY_BOX = "CollectibleMysteryBox";
inline constexpr const char* GIFT_BOX = "CollectibleGiftBox";
inline constexpr const char* FREEZE_ELECTRIC = "FreezeElectric";
inline constexpr const char* POINT_EFFECT = "PointEffect";
}  // namespace PitchTemplates

struct PitchObjectsBuilt {
    GameObject* wall = nullptr;         // "Wall", placed (or switched off) by the loader
    GameObject* duckDropoff = nullptr;  // "DuckDropoff", the courier duck
    GameObject* stands = nullptr;       // "Stands", with the moving spectators
    GameObject* giftDisplay = nullptr;  // "GiftDisplay", the collected-gift icon
};

// Builds the scene-wide pitch objects. Call before the match objects, which find the
// wall and the courier duck by name.
PitchObjectsBuilt BuildPitchObjects(Scene& scene);

}  // namespace velmora
