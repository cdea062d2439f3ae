// The stadium around a level's pitch, as a player sees it: striped grass with the
// markings and the penalty area, the goal's frame and net, advertising boards, stands
// full of spectators, and the sky and light of the world's city (day, evening, night).
// Looks only: nothing here collides or plays; the pitch's own objects do that.
#pragma once

namespace velmora {

class GameObject;
class Scene;

enum class StadiumMood { Day, Evening, Night };

// world: 0-based. Worlds past the third repeat the night.
StadiumMood MoodOfWorld(int world);

// Adds the "Stadium" object and everything under it, once: a scene that already has
// one is left as it is. Also gives the kicker ("ShootPosition/Player") a footballer
// figure when it has no look of its own, and adds a main camera behind the shooting
// spot when the scene has no camera yet, so a pitch on its own can be looked at.
GameObject* BuildStadium(Scene& scene, int world);

}  // namespace velmora
