// A fresh player for each test: an empty memory store, a clean wallet, no pending
// statistics, no sync registrations, a clock that stands still.
#pragma once

#include <gtest/gtest.h>

#include "engine/Clock.h"
#include "engine/PrefsStore.h"
#include "game/online/GameDataSync.h"
#include "game/progression/ResourceManager.h"
#include "game/progression/StatsCollector.h"

namespace velmora::test {

// 2026-03-01 12:00:00 UTC.
inline SystemTime TestNow() { return SystemTime(std::chrono::seconds(1772366400)); }

class ProgressionTest : public ::testing::Test {
protected:
    ProgressionTest() : clock(TestNow()), scopedClock(clock), scopedPrefs(store) {
        ResourceManager::instance() = ResourceManager();
        StatsCollector::instance().Reset();
        GameDataSync::instance().Clear();
    }
    ~ProgressionTest() override { GameDataSync::instance().Clear(); }

    ManualClock clock;
    ScopedClock scopedClock;
    PrefsStore store;
    ScopedPrefs scopedPrefs;
};

}  // namespace velmora::test
