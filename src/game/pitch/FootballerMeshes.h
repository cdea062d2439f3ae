// The low-poly body parts of a footballer, built in code and cached by name. Each part is
// modelled at its real size in its bone's space: the bone's joint at the origin, the limb
// hanging down -y, the face and the toes towards +z.
#pragma once

namespace velmora::FootballerMeshes {

// Parts, each with submeshes in the order given (one material each).
inline constexpr const char* TORSO = "Footballer/Torso";          // shirt
inline constexpr const char* PELVIS = "Footballer/Pelvis";        // shorts
inline constexpr const char* HEAD = "Footballer/Head";            // skin, hair, eyes and mouth
inline constexpr const char* UPPER_ARM = "Footballer/UpperArm";   // sleeve, skin
inline constexpr const char* FOREARM = "Footballer/Forearm";      // forearm, hand
inline constexpr const char* THIGH = "Footballer/Thigh";          // shorts leg, skin
inline constexpr const char* SHIN = "Footballer/Shin";            // sock
inline constexpr const char* BOOT = "Footballer/Boot";            // boot, sole

// Registers the builders (idempotent); the meshes are built on first use.
void Register();

}  // namespace velmora::FootballerMeshes
