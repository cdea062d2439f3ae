// Keyframed curves: Hermite segments, clamped ends, steps and the helper shapes.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/AnimationCurve.h"

namespace velmora {
namespace {

// Evaluates curves built by the helpers and from raw keys at chosen times, then edits a key list
// to check its order. Keys are written as time, value, incoming slope and outgoing slope, and a
// segment is shaped by the outgoing slope of its left key and the incoming slope of its right one.
TEST(AnimationCurveTest, EvaluatesShapes) {
    const AnimationCurve linear = AnimationCurve::Linear(1.0f, 10.0f, 3.0f, 20.0f);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // Hermite with slopes 0 at both ends and a key in the middle that overshoots.
    const AnimationCurve bump{{0.0f, 0.0f, 0.0f, 4.0f}, {1.0f, 0.0f, -4.0f, 0.0f}};
    const AnimationCurve step{{0.0f, 1.0f, 0.0f, INFINITY}, {1.0f, 5.0f, 0.0f, 0.0f}};
    // Holds the curve by reference, so the curves above must outlive the table.
    struct Case {
        const char* what;
        const AnimationCurve& curve;
        float t, expected;
    };
    const Case cases[] = {
        {"linear middle", linear, 2.0f, 15.0f},
        {"linear quarter", linear, 1.5f, 12.5f},
        {"held before the first key", linear, -4.0f, 10.0f},
        {"held after the last key", linear, 99.0f, 20.0f},
        {"ease middle", ease, 0.5f, 0.5f},
        {"ease starts slowly", ease, 0.1f, 0.028f},  // 3t^2 - 2t^3
        {"tangents bend the segment", bump, 0.5f, 1.0f},  // h10*4 + h11*(-4) = 0.125*4 + 0.125*4
        {"infinite tangent steps", step, 0.99f, 1.0f},
        {"step lands on the next key", step, 1.0f, 5.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 1e-4f) << c.what;
    EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f) << "an empty curve reads 0";
    EXPECT_EQ(AnimationCurve::Linear(2, 3, 2, 7).Evaluate(2.0f), 7.0f) << "a zero-length line is its end value";
}

TEST(AnimationCurveTest, KeysStaySortedAndReplaceAtTheSameTime) {
    AnimationCurve c;
    c.AddKey(2.0f, 4.0f);
    c.AddKey(0.0f, 0.0f);
    // Time 1 falls between the keys at 0 and 2, so the returned index is 1 although this key was
    // added last.
    EXPECT_EQ(c.AddKey(1.0f, 9.0f), 1u);
    // The same time again overwrites the value 9 with 2 and keeps the length at three.
    EXPECT_EQ(c.AddKey(1.0f, 2.0f), 1u);
    ASSERT_EQ(c.length(), 3u);
    EXPECT_EQ(c.keys()[1].value, 2.0f);
    EXPECT_FLOAT_EQ(c.duration(), 2.0f);
    c.RemoveKey(1);
    c.RemoveKey(7);  // out of range: ignored
    EXPECT_EQ(c.length(), 2u);
}

}  // namespace
}  // namespace velmora
