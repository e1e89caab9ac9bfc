#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include "base/test_host.h"
#include "engine/desktop/offscreen_display.h"
#include "engine/scene/input.h"
#include "engine/ui.h"
#include "support/log_capture.h"

inline std::ostream& operator<<(std::ostream& out, Vec2 point) { return out << point.x << ',' << point.y; }
inline std::ostream& operator<<(std::ostream& out, const Rect& rect) { return out << rect.Min() << ".." << rect.Max(); }

/// An empty running scene. A test that expects logged errors clears them.
class SceneFixture : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }

    void Frames(int count = 1) {
        while (count-- > 0) scene.RunFrame(1.0 / 60);
    }
    void Tap(Vec2 point) {
        input.PointerDown(point);
        input.PointerUp(point);
    }
    /// A node that covers `rect` of its parent.
    static Node& Box(Node& parent, Rect rect, std::string_view name = "Box") {
        return parent.AddChild(name).PlaceAt(Anchor::BottomLeft, rect.Min(), rect.Size());
    }

    /// Declared first, for the behaviours that still write to it as the scene goes down.
    std::vector<std::string> trace;
    TestHost host;
    LogCapture log;
    OffscreenDisplay display;
    Scene scene{display};
    Node& root = scene.Root();
    Input& input = scene.GetInput();
};
