/*
 * Places the player's marker on the grid cell of the world's current progress and animates it when
 * a level was just unlocked. Start places it at its final cell first, then may move it back one
 * level and let Update carry it forward on real time.
 */
#include "game/ui/WorldGrid.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "game/progression/LevelManager.h"
#include "game/progression/MessageStore.h"

namespace velmora {

// Rows count downwards while y grows upwards, hence the minus: with cells of 100 by 80, column 2
// of row 1 lies 200 right of and 80 below the first cell, before the offset.
Vec2 WorldGrid::MarkerPosition(int progress) const {
    LevelManager::GridCell cell = LevelManager::GetProgressCell(progress);
    return firstCell + Vec2(cellSize.x * static_cast<float>(cell.column), -cellSize.y * static_cast<float>(cell.row)) +
           markerOffset;
}

void WorldGrid::Start() {
    Listen(LevelManager::OnWorldUnlocked, this, &WorldGrid::HandleOnWorldUnlocked);
    Place();
    int progress = LevelManager::GetProgress(world);
    MessageStore* messages = MessageStore::instance();
    // The marker hops on from the level just passed to the one it opened.
    if (messages && progress > 0 && messages->WasLevelJustUnlocked(Level(world, progress))) {
        hopFrom_ = MarkerPosition(progress - 1);
        hopTime_ = 0.0f;
        if (RectTransform* m = ownMarker.Get()) m->anchoredPosition = hopFrom_;
    }
}

void WorldGrid::Place() {
    bool locked = LevelManager::IsWorldLocked(world);
    if (GameObject* lock = lockOverlay.Get()) lock->SetActive(locked);
    if (RectTransform* m = ownMarker.Get()) {
        m->gameObject().SetActive(!locked);
        m->anchoredPosition = MarkerPosition(LevelManager::GetProgress(world));
    }
}

void WorldGrid::Update() {
    if (!hopping()) return;
    RectTransform* m = ownMarker.Get();
    hopTime_ += time().unscaledDeltaTime();
    float t = std::min(hopTime_ / HOP_SECONDS, 1.0f);
    Vec2 to = MarkerPosition(LevelManager::GetProgress(world));
    // A straight path plus a sine arch: halfway the marker is 40 above the midpoint, and at t = 1
    // the arch is practically zero, so it lands on the cell.
    if (m) m->anchoredPosition = hopFrom_ + (to - hopFrom_) * t + Vec2(0.0f, 40.0f * std::sin(t * 3.14159265f));
    if (t >= 1.0f) hopTime_ = -1.0f;
}

void WorldGrid::HandleOnWorldUnlocked(int unlocked) {
    // The signal reports any world, so other grids ignore it.
    if (unlocked == world) Place();
}

void WorldGrid::RemapReferences(const ReferenceMap& map) {
    map.Remap(ownMarker);
    map.Remap(lockOverlay);
}

}  // namespace velmora
