#pragma once
// Scenes by name, read from JSON scene data in two passes: create every object and part,
// then set every field (references resolved). Hooks run afterwards, in the runtime.
#include <map>
#include <string>
#include <vector>

namespace rt {

class Scene;

class SceneLoader {
public:
    // Registers every "<name>.json" of the folder as scene <name>; "tags.json" lists the tags.
    // Returns false (with a log line) when the folder cannot be read.
    bool addFolder(const std::string& folder);
    void addSceneText(const std::string& name, std::string json, std::string folder = ".");
    bool has(const std::string& name) const { return scenes_.count(name) > 0; }
    std::vector<std::string> sceneNames() const;

    // Builds the scene's objects into `into`. Throws LoadError naming the file and object path.
    void build(const std::string& name, Scene& into) const;

private:
    struct Entry {
        std::string file;   // for messages; empty for text scenes
        std::string folder; // where its assets live
        std::string text;   // scene text given directly
    };
    std::map<std::string, Entry> scenes_;
};

} // namespace rt
