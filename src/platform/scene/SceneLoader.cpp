#include "platform/scene/SceneLoader.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/reflect/Registry.h"

namespace rt {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

void registerTags(const json& j, const std::string& where) {
    if (!j.is_array()) throw LoadError(where + ": \"tags\" must be an array of strings");
    for (const auto& t : j) {
        if (!t.is_string()) throw LoadError(where + ": \"tags\" must be an array of strings");
        World::current().registerTag(t.get<std::string>());
    }
}

class Builder : public LoadContext {
public:
    Builder(Scene& scene, std::string file, std::string folder)
        : scene_(scene), file_(std::move(file)), folder_(std::move(folder)) {}

    void build(const json& doc) {
        if (!doc.is_object()) fail("", "the scene must be a JSON object");
        for (auto& [key, value] : doc.items())
            if (key != "objects" && key != "templates" && key != "tags" && key != "scene")
                fail("", "unknown key \"" + key + "\"");
        if (doc.contains("tags")) registerTags(doc["tags"], file_);
        if (doc.contains("objects")) {
            if (!doc["objects"].is_array()) fail("", "\"objects\" must be an array");
            for (const auto& o : doc["objects"]) createObject(o, nullptr, false);
        }
        if (doc.contains("templates")) {
            if (!doc["templates"].is_array()) fail("", "\"templates\" must be an array");
            for (const auto& o : doc["templates"]) createObject(o, nullptr, true);
        }
        for (auto& pending : parts_) setFields(*pending.part, *pending.data, pending.path);
    }

    SceneObject* resolveObject(const json& j) override {
        if (j.is_null()) return nullptr;
        if (!j.is_string()) badField("an object path or null", j);
        std::string ref = j.get<std::string>();
        SceneObject* found = nullptr;
        if (ref.starts_with("#")) {
            auto it = ids_.find(ref.substr(1));
            if (it != ids_.end()) found = it->second;
        } else if (ref.starts_with("@")) {
            std::string rest = ref.substr(1);
            auto slash = rest.find('/');
            found = scene_.findTemplate(rest.substr(0, slash));
            if (found && slash != std::string::npos) found = childPath(*found, rest.substr(slash + 1));
        } else {
            found = scene_.findByPath(ref);
        }
        if (!found) throw LoadError("no object \"" + ref + "\"");
        return found;
    }

    ScenePart* resolvePart(const json& j, const std::function<bool(ScenePart*)>& isType,
                           const char* typeName) override {
        SceneObject* o = resolveObject(j);
        if (!o) return nullptr;
        for (auto& p : o->parts())
            if (isType(p.get())) return p.get();
        const ClassInfo* info = nullptr;
        for (auto& p : o->parts())
            if (isType(p.get())) info = &p->info();
        throw LoadError("object \"" + o->path() + "\" has no part of type " +
                        (info ? info->name : std::string(typeName)));
    }

    std::string assetPath(const std::string& relative) override {
        return (fs::path(folder_) / relative).string();
    }

private:
    struct PendingPart {
        ScenePart* part;
        const json* data;
        std::string path; // for messages
    };

    [[noreturn]] void fail(const std::string& objectPath, const std::string& what) const {
        throw LoadError(file_ + (objectPath.empty() ? "" : ": " + objectPath) + ": " + what);
    }

    static SceneObject* childPath(SceneObject& from, const std::string& path) {
        SceneObject* cur = &from;
        size_t start = 0;
        while (cur && start <= path.size()) {
            size_t end = path.find('/', start);
            if (end == std::string::npos) end = path.size();
            cur = cur->findChild(path.substr(start, end - start));
            start = end + 1;
        }
        return cur;
    }

    Vec3 readVec(const json& j, const std::string& path, const char* key) {
        Vec3 v;
        try {
            FieldCodec<Vec3>::read(v, j, *this);
        } catch (const LoadError& e) {
            fail(path, std::string(key) + ": " + e.what());
        }
        return v;
    }

    void createObject(const json& j, SceneObject* parent, bool asTemplate) {
        if (!j.is_object() || !j.contains("name") || !j["name"].is_string())
            fail(parent ? parent->path() : "", "an object needs a \"name\" string");
        std::string name = j["name"].get<std::string>();
        SceneObject& o = parent ? scene_.createObject(name, parent)
                                : (asTemplate ? scene_.createTemplate(name) : scene_.createObject(name));
        std::string path = (asTemplate && !parent ? "@" : "") + o.path();
        for (auto& [key, value] : j.items()) {
            if (key == "name") continue;
            if (key == "id") {
                if (!value.is_string()) fail(path, "\"id\" must be a string");
                if (!ids_.emplace(value.get<std::string>(), &o).second)
                    fail(path, "id \"" + value.get<std::string>() + "\" is used twice");
            } else if (key == "tag") {
                if (!value.is_string()) fail(path, "\"tag\" must be a string");
                if (!World::current().isTag(value.get<std::string>()))
                    fail(path, "tag \"" + value.get<std::string>() + "\" is not defined");
                o.setTag(value.get<std::string>());
            } else if (key == "active") {
                if (!value.is_boolean()) fail(path, "\"active\" must be a bool");
                o.setActive(value.get<bool>());
            } else if (key == "position") {
                o.setLocalPosition(readVec(value, path, "position"));
            } else if (key == "rotation") {
                o.setLocalEulerAngles(readVec(value, path, "rotation"));
            } else if (key == "scale") {
                o.setLocalScale(readVec(value, path, "scale"));
            } else if (key == "parts") {
                if (!value.is_array()) fail(path, "\"parts\" must be an array");
                for (const auto& p : value) createPart(o, p, path);
            } else if (key == "children") {
                if (!value.is_array()) fail(path, "\"children\" must be an array");
            } else {
                fail(path, "unknown key \"" + key + "\"");
            }
        }
        if (j.contains("children"))
            for (const auto& c : j["children"]) createObject(c, &o, asTemplate);
    }

    void createPart(SceneObject& o, const json& j, const std::string& path) {
        if (!j.is_object() || !j.contains("type") || !j["type"].is_string())
            fail(path, "a part needs a \"type\" string");
        const std::string& type = j["type"].get_ref<const std::string&>();
        const ClassInfo* info = Registry::instance().find(type);
        if (!info || !info->make) fail(path, "unknown part type \"" + type + "\"");
        ScenePart& part = o.addPart(*info);
        parts_.push_back({&part, &j, path});
    }

    void setFields(ScenePart& part, const json& j, const std::string& path) {
        for (auto& [key, value] : j.items()) {
            if (key == "type") continue;
            if (key == "enabled") {
                if (!value.is_boolean()) fail(path, part.className() + ".enabled: must be a bool");
                part.setEnabled(value.get<bool>());
                continue;
            }
            const FieldInfo* f = part.info().schema.findField(key);
            if (!f) fail(path, part.className() + ": unknown field \"" + key + "\"");
            try {
                f->read(part, value, *this);
            } catch (const LoadError& e) {
                fail(path, part.className() + "." + key + ": " + e.what());
            }
        }
    }

    Scene& scene_;
    std::string file_;
    std::string folder_;
    std::map<std::string, SceneObject*> ids_;
    std::vector<PendingPart> parts_;
};

} // namespace

bool SceneLoader::addFolder(const std::string& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        logLine("scene folder not found: " + folder);
        return false;
    }
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::string stem = file.stem().string();
        if (stem == "tags") {
            auto text = readFile(file.string());
            if (!text) continue;
            try {
                json j = json::parse(*text);
                registerTags(j.contains("tags") ? j["tags"] : j, file.string());
            } catch (const std::exception& e) {
                logLine(std::string("load error: ") + file.string() + ": " + e.what());
            }
            continue;
        }
        if (stem == "settings") continue;
        scenes_[stem] = Entry{file.string(), folder, {}};
    }
    return true;
}

void SceneLoader::addSceneText(const std::string& name, std::string json, std::string folder) {
    scenes_[name] = Entry{"", std::move(folder), std::move(json)};
}

std::vector<std::string> SceneLoader::sceneNames() const {
    std::vector<std::string> out;
    for (auto& [name, e] : scenes_) out.push_back(name);
    return out;
}

void SceneLoader::build(const std::string& name, Scene& into) const {
    auto it = scenes_.find(name);
    if (it == scenes_.end()) throw LoadError("scene not found: " + name);
    const Entry& e = it->second;
    std::string label = e.file.empty() ? "scene \"" + name + "\"" : e.file;
    std::optional<std::string> content;
    if (!e.file.empty()) {
        content = readFile(e.file);
        if (!content) throw LoadError(label + ": cannot read the file");
    }
    json doc;
    try {
        doc = json::parse(content ? *content : e.text);
    } catch (const json::parse_error& err) {
        throw LoadError(label + ": " + err.what());
    }
    Builder(into, label, e.folder).build(doc);
}

} // namespace rt
