#include <gtest/gtest.h>

#include "platform/ui/UiImage.h"
#include "support/SceneFixture.h"

using namespace rt;
using namespace rt::test;

TEST(UiImage, CrossFadeRunsOnRealTimeWhileTheObjectIsActive) {
    SceneFixture f;
    auto image = f.object("img").with<UiImage>();
    f.runtime.clock().setTimeScale(0);
    f.run(1);
    // As FadeTo: the start at once, then the fade.
    image->setRendererAlpha(0);
    image->crossFadeAlpha(1, 5);
    f.runSeconds(2.5);
    EXPECT_NEAR(image->rendererAlpha(), 0.5f, 1e-4);
    image->object().setActive(false);
    f.runSeconds(1);
    image->object().setActive(true);
    EXPECT_NEAR(image->rendererAlpha(), 0.5f, 1e-4);
    f.runSeconds(2.5);
    EXPECT_EQ(image->rendererAlpha(), 1.f);
    EXPECT_FALSE(image->fading());

    // A new fade replaces the old one, starting where the alpha is.
    image->crossFadeAlpha(0, 1);
    f.runSeconds(0.5);
    image->crossFadeAlpha(1, 1);
    f.runSeconds(0.5);
    EXPECT_NEAR(image->rendererAlpha(), 0.75f, 1e-4);
    image->crossFadeAlpha(-2, 0);
    EXPECT_EQ(image->rendererAlpha(), 0.f);
    image->setFillAmount(1.5f);
    EXPECT_EQ(image->fillAmount(), 1.f);
}
