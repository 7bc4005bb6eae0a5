#pragma once
// The end panel of a level: two sounds around a burst, then the panel shows.

namespace rt {
class EffectEmitter;
class SceneObject;
class SoundSource;
} // namespace rt

namespace game {

void showLevelUp(rt::SceneObject& panel, rt::SoundSource& first, rt::EffectEmitter& burst,
                 rt::SoundSource& last);

} // namespace game
