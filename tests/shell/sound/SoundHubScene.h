#pragma once
// Scene data for the sound hub: the persistent "Audio" object with its sources, and the
// settings corner of a scene.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/Registry.h"
#include "platform/audio/SoundSource.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneLoader.h"
#include "shell/sound/AudioManager.h"
#include "shell/sound/SettingsManager.h"

namespace game::test {

using nlohmann::json;

// The AudioManager's source fields; each source is a child named as the field less "Src",
// whose clip is named as the child.
inline const std::vector<std::string> kSourceFields = {
    "bgmSrc",      "btnClickSrc",    "settingClickSrc", "revealSrc",    "dropSrc",
    "fireSrc",     "levelFinishSrc", "particleSrc1",    "particleSrc2", "specialSrc1",
    "specialSrc2", "starSrc",        "burstSrc",        "jumpSrc",      "slideSrc"};

inline std::string childOf(std::string field) {
    return field.erase(field.find("Src"), 3);
}

inline json clip(const std::string& name, float length, bool loop = false) {
    return {{"name", name}, {"length", length}, {"loop", loop}};
}

// "Audio": tagged, with an AudioManager whose music loops and plays from the start.
inline json audioObject() {
    json manager = {{"type", "AudioManager"},
                    {"BGMClips", {clip("theme0", 30, true), clip("theme1", 30, true)}},
                    {"clips", {clip("clip0", 0.5f), clip("clip1", 0.5f)}},
                    {"particleClips", {clip("sparkle0", 0.5f), clip("sparkle1", 0.5f)}}};
    json children = json::array();
    for (const std::string& field : kSourceFields) {
        std::string name = childOf(field);
        json source = {{"type", "SoundSource"}, {"clip", clip(name, name == "bgm" ? 30.f : 1.f)}};
        if (name == "bgm") source["playOnStart"] = true;
        children.push_back({{"name", name}, {"parts", {source}}});
        manager[field] = "Audio/" + name;
    }
    return {{"name", "Audio"}, {"tag", "Audio"}, {"parts", {manager}}, {"children", children}};
}

// A control whose value changes call the settings manager's method, as its scene data binds it.
inline json boundControl(const std::string& name, const char* type, const char* method,
                         const std::string& settings = "Settings") {
    json call = {{{"target", settings}, {"part", "SettingsManager"}, {"method", method}}};
    return {{"name", name}, {"parts", {{{"type", type}, {"onValueChanged", call}}}}};
}

inline json uiElement(const std::string& name, float x, json parts) {
    parts.push_back({{"type", "UiRect"}, {"size", {1, 1}}});
    return {{"name", name}, {"position", {x, 0, 0}}, {"parts", parts}};
}

// "Canvas" with the gear, the strip and its mask, the two sound buttons, the sliders and the
// toggles (bound to their SettingsManager methods); "Settings" (or the name given) with the
// SettingsManager that drives them.
inline std::vector<json> settingsObjects(const std::string& settings = "Settings") {
    json gearClick = {{{"target", settings}, {"part", "SettingsManager"}, {"method", "SettingsControl"}}};
    json strip = {{"type", "StateAnimator"},
                  {"defaultState", "Closed"},
                  {"states",
                   {{{"name", "Closed"}, {"length", 1}, {"loop", true}},
                    {{"name", "SettingsAnimIn"}, {"length", 0.8}},
                    {{"name", "SettingsAnimOut"}, {"length", 0.8}}}}};
    json canvas = {
        {"name", "Canvas"},
        {"children",
         {uiElement("Gear", -3, {{{"type", "UiImage"}}, {{"type", "UiButton"}, {"onClick", gearClick}}}),
          {{"name", "Mask"}},
          {{"name", "Strip"}, {"parts", {strip}}},
          uiElement("MusicBtn", 0, {{{"type", "UiImage"}}}),
          uiElement("SoundBtn", 3, {{{"type", "UiImage"}}}),
          boundControl("MusicSlider", "UiSlider", "BGMVolumeControl", settings),
          boundControl("SoundSlider", "UiSlider", "SoundVolumeControl", settings),
          boundControl("VibrateToggle", "UiToggle", "vibrateToggleControl", settings),
          boundControl("TutorialToggle", "UiToggle", "TutorialToggleControl", settings)}}};
    json sprites = json::array();
    for (float r : {0.1f, 0.2f, 0.3f, 0.4f}) sprites.push_back({{"color", {r, 0, 0, 1}}, {"size", {4, 4}}});
    json manager = {{"type", "SettingsManager"},
                    {"BGMSlider", "Canvas/MusicSlider"},
                    {"soundSlider", "Canvas/SoundSlider"},
                    {"VibrateToggle", "Canvas/VibrateToggle"},
                    {"TutorialToggle", "Canvas/TutorialToggle"},
                    {"settingsBtn", "Canvas/Gear"},
                    {"btnsMask", "Canvas/Mask"},
                    {"btns", "Canvas/Strip"},
                    {"bgmBtn", "Canvas/MusicBtn"},
                    {"soundBtn", "Canvas/SoundBtn"},
                    {"btnSprs", sprites}};
    return {canvas, {{"name", settings}, {"parts", {manager}}}};
}

// The sound object first, then the settings corner.
inline std::vector<json> hubObjects(const std::string& settings = "Settings") {
    std::vector<json> objects = settingsObjects(settings);
    objects.insert(objects.begin(), audioObject());
    return objects;
}

// Registers a scene of these objects (and any others) under the name.
inline void addScene(rt::Runtime& runtime, const std::string& name, std::vector<json> objects) {
    registerGameClasses();
    json scene = {{"tags", {"Audio"}}, {"objects", objects}};
    runtime.loader().addSceneText(name, scene.dump());
}

inline rt::SoundSource& source(const std::string& child) {
    rt::SceneObject* audio = rt::runtime().findWithTag("Audio");
    return audio->findChild(child)->requirePart<rt::SoundSource>();
}

} // namespace game::test
