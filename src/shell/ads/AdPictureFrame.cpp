/*
 * Tests for and lights up the frame around an ad picture; callers that can't be sure of the frame
 * ask hasAdPictureFrame first.
 */
#include "shell/ads/AdPictureFrame.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/UiImage.h"
#include "shell/helpers/ObjectParts.h"

namespace game {

bool hasAdPictureFrame(const rt::SceneObject& picture) {
    const rt::SceneObject* parent = picture.parent();
    // Two children are needed because showAdPictureFrame takes child(1), counted from zero.
    return parent && parent->getPart<rt::UiImage>() && parent->childCount() >= 2;
}

void showAdPictureFrame(const rt::SceneObject& picture) {
    rt::SceneObject& parent = parentOf(picture);
    parent.requirePart<rt::UiImage>().setColor(rt::Color{1, 1, 1, 1});
    parent.child(1).setActive(true);
}

} // namespace game
