#include <gtest/gtest.h>

#include "platform/draw/ViewCamera.h"
#include "platform/screen/ScreenService.h"
#include "support/SceneFixture.h"

using namespace rt;
using namespace rt::test;

namespace {
void expectNear(Vec3 got, Vec3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4);
    EXPECT_NEAR(got.y, want.y, 1e-4);
    EXPECT_NEAR(got.z, want.z, 1e-4);
}
} // namespace

TEST(Camera, ScreenToWorldFollowsTheCameraAndItsSize) {
    SceneFixture f;
    SceneObject& camObj = f.object("Main Camera").at({0, 0, -10});
    auto& cam = camObj.addPart<ViewCamera>();
    // 1280 x 720 at size 5: 10 units high, 17.78 wide.
    expectNear(cam.screenToWorld(640, 360, 0), {0, 0, -10});
    expectNear(cam.screenToWorld(1280, 720, 100), {5.f * 1280 / 720, 5, 90});
    expectNear(cam.screenToWorld(0, 0, 10), {-5.f * 1280 / 720, -5, 0});

    camObj.setPosition({3, -2, -10});
    cam.setOrthographicSize(0.1f);
    expectNear(cam.screenToWorld(960, 540, 0), {3 + 0.05f * 1280 / 720, -2 + 0.05f, -10});
    Vec2 back = cam.worldToScreen({3 + 0.05f * 1280 / 720, -2 + 0.05f, 7});
    EXPECT_NEAR(back.x, 960, 1e-2);
    EXPECT_NEAR(back.y, 540, 1e-2);

    // The main camera is found by name, and free conversions use it.
    f.object("Other camera").with<ViewCamera>();
    EXPECT_EQ(ViewCamera::main(), &cam);
    expectNear(screenToWorldPoint({640, 360}, 100), {3, -2, 90});
}

TEST(Camera, TheScreenGivesTheSizeAndTheViewWithoutACamera) {
    SceneFixture f;
    ScreenService& screen = f.runtime.service<ScreenService>();
    screen.setSize(1080, 1920);
    // No camera: the screen's own view at the origin.
    expectNear(screenToWorldPoint({1080, 1920}, 3), {5.f * 1080 / 1920, 5, 3});
    auto& cam = f.object("Main Camera").at({1, 1, 0}).with<ViewCamera>().part();
    expectNear(cam.screenToWorld(1080, 1920, 0), {1 + 5.f * 1080 / 1920, 6, 0});
    // What the screen draws is what the camera shows.
    cam.setOrthographicSize(7.6f);
    EXPECT_EQ(screen.view().orthographicSize, 7.6f);
    cam.setOrthographicSize(0);
    EXPECT_EQ(cam.worldToScreen({4, 4, 0}).y, 960);
}
