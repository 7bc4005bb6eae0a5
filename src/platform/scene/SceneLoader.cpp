/*
 * Turns JSON scene data into the objects and parts of a Scene. The loader keeps, by name, where
 * each scene's text is found, and reads and parses that text only when the scene is built. A
 * Builder then walks the flat document: tags first, then objects and templates with their parts,
 * and the parts' fields last. The queued part data are views into the document, so the document
 * has to outlive the Builder. Faults leave as LoadError, with the scene's label put in front once
 * on the way out.
 */
#include "platform/scene/SceneLoader.h"

#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/core/Files.h"
#include "platform/core/Limits.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/SceneDoc.h"

namespace rt {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Entries are registered as they are reached: for ["a", 3], "a" is already known to the World when
// the 3 throws.
void registerTags(const json& j) {
    if (!j.is_array()) throw LoadError("\"tags\" must be an array of strings");
    for (const auto& t : j) {
        if (!t.is_string()) throw LoadError("\"tags\" must be an array of strings");
        World::current().registerTag(t.get<std::string>());
    }
}

// Scene, tags and settings text is size-capped and depth-checked before it is parsed (a scene
// as it is parsed); every exception of the JSON library is a LoadError.
void checkSize(std::string_view text) {
    // A text of exactly the cap passes. The check also covers text handed to addSceneText, which
    // never goes through readData.
    if (text.size() > kMaxDataFileBytes)
        throw LoadError("the text is " + std::to_string(text.size()) + " bytes, over the cap of " +
                        std::to_string(kMaxDataFileBytes));
}

json parseData(const std::string& text) {
    checkSize(text);
    if (auto deep = jsonTooDeep(text)) throw LoadError(*deep);
    try {
        return json::parse(text);
    } catch (const json::exception& err) {
        throw LoadError(clipped(err.what()));
    }
}

// A scene's text, read into the flat document.
SceneDoc parseScene(std::string_view text) {
    checkSize(text);
    try {
        return SceneDoc(text);
    } catch (const json::exception& err) {
        throw LoadError(clipped(err.what()));
    }
}

std::string readData(const std::string& file) {
    std::string why;
    auto text = readFileUpTo(file, kMaxDataFileBytes, why);
    if (!text) throw LoadError(why);
    // The move takes the string out of its holder; a plain `return *text` would copy the whole
    // file's text.
    return std::move(*text);
}

// A part type as scene data names it: its registered name, else its C++ name without namespaces.
std::string partTypeName(const std::type_info& type) {
    const ClassInfo* info = Registry::instance().find(type);
    return info ? info->name : typeName(type);
}

using Doc = SceneDoc::Value;

// Serves one build. It is also the LoadContext that field readers get, so that they can resolve
// references and asset paths. The first pass fills `ids_` and `parts_`, the second reads them; the
// pointers in both refer to things the scene owns.
class Builder : public LoadContext {
public:
    Builder(Scene& scene, std::string file, std::string folder)
        : scene_(scene), file_(std::move(file)), folder_(std::move(folder)) {}

    void build(Doc doc) {
        if (!doc.is_object()) fail("", "the scene must be a JSON object");
        // The top-level keys are checked before anything is registered or created, so an unknown
        // one fails with the scene untouched.
        for (size_t i = 0; i < doc.size(); ++i)
            if (std::string_view key = doc.key(i);
                key != "objects" && key != "templates" && key != "tags" && key != "scene")
                fail("", "unknown key \"" + clipped(std::string(key)) + "\"");
        // Tags go first because createObject refuses a tag that the World does not know yet.
        if (auto tags = doc.find("tags")) {
            try {
                registerTags(tags->json());
            } catch (const LoadError& e) {
                fail("", e.what());
            }
        }
        if (auto objects = doc.find("objects")) {
            if (!objects->is_array()) fail("", "\"objects\" must be an array");
            // Roots count as level 1, so the depth limit includes them.
            for (size_t i = 0; i < objects->size(); ++i) createObject((*objects)[i], nullptr, false, 1);
        }
        if (auto templates = doc.find("templates")) {
            if (!templates->is_array()) fail("", "\"templates\" must be an array");
            for (size_t i = 0; i < templates->size(); ++i) createObject((*templates)[i], nullptr, true, 1);
        }
        // By now every object, id and part exists, so a field may refer to something that stands
        // later in the file. A part reached this way may not have had its own fields set yet.
        for (auto& pending : parts_) setFields(*pending.part, pending.data);
    }

    // Three forms of reference: "#door" looks up an id, "@Enemy/Arm" splits at the first slash
    // into template "Enemy" and child path "Arm", and the rest are scene paths. "@Enemy" alone
    // gives the template itself. Null means no object and is returned as such, while a reference
    // that finds nothing throws.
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
        if (!found) throw LoadError("no object \"" + clipped(ref) + "\"");
        return found;
    }

    // The data names just the object; the field's type picks the part through `isType`. The first
    // match in the object's part order wins.
    ScenePart* resolvePart(const json& j, const std::function<bool(ScenePart*)>& isType,
                           const std::type_info& type) override {
        SceneObject* o = resolveObject(j);
        if (!o) return nullptr;
        for (auto& p : o->parts())
            if (isType(p.get())) return p.get();
        throw LoadError("object \"" + clipped(o->path()) + "\" has no part of type " + partTypeName(type));
    }

    std::string assetPath(const std::string& relative) override {
        // Joining follows the path library: "img/a.png" lands under the scene's folder, but an
        // absolute path replaces the folder.
        return (fs::path(folder_) / relative).string();
    }

private:
    struct PendingPart {
        ScenePart* part;
        // A view, not a copy: it holds the document's address and a node index.
        Doc data;
    };

    [[noreturn]] void fail(const std::string& objectPath, const std::string& what) const {
        throw LoadError(file_ + (objectPath.empty() ? "" : ": " + clipped(objectPath)) + ": " + what);
    }
    // An object by its path, a template by "@" and its name; the path is built only for a fault.
    [[noreturn]] void fail(const SceneObject& o, const std::string& what) const {
        fail((o.isTemplate() && !o.parent() ? "@" : "") + o.path(), what);
    }
    // Of a name or nesting: the parent by its plain path.
    [[noreturn]] void failUnder(const SceneObject* parent, const std::string& what) const {
        fail(parent ? parent->path() : std::string(), what);
    }

    // For "a/b" the steps start at 0 and 2, and start 4 ends the loop. A child not found ends it
    // early with null. An empty path or a trailing slash looks up an empty name, which checkName
    // lets no loaded object have.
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

    Vec3 readVec(const json& j, const SceneObject& o, const char* key) {
        Vec3 v;
        try {
            FieldCodec<Vec3>::read(v, j, *this);
        } catch (const LoadError& e) {
            fail(o, std::string(key) + ": " + e.what());
        }
        return v;
    }
    // Two or three numbers are read in place; anything else as a library document, for its message.
    Vec3 readVec(Doc value, const SceneObject& o, const char* key) {
        // What is not an array counts as zero elements and so takes the fallback below.
        const size_t n = value.is_array() ? value.size() : 0;
        bool numbers = n == 2 || n == 3;
        for (size_t i = 0; i < n && numbers; ++i) numbers = value[i].is_number();
        if (!numbers) return readVec(value.json(), o, key);
        // With two numbers z keeps its 0: [3, 4] becomes (3, 4, 0).
        float f[3] = {0, 0, 0};
        try {
            for (size_t i = 0; i < n; ++i) f[i] = toFloat(value[i].json(), "[x, y, z]");
        } catch (const LoadError& e) {
            fail(o, std::string(key) + ": " + e.what());
        }
        return {f[0], f[1], f[2]};
    }

    // The name is what paths and lookups reach it by: not empty, no '/', one template per name.
    void checkName(const std::string& name, const SceneObject* parent, bool asTemplate) {
        if (name.empty()) failUnder(parent, "an object's \"name\" is empty");
        if (name.find('/') != std::string::npos)
            failUnder(parent, "the name \"" + clipped(name) + "\" holds a '/', which no path can reach");
        // Children of a template also come with `asTemplate` set, but only roots are made by
        // createTemplate, so only they need a unique name.
        if (asTemplate && !parent && scene_.findTemplate(name))
            fail("@" + clipped(name), "two templates are named \"" + clipped(name) + "\"");
    }

    // Creates one object, then its children by recursion. Name and depth are checked before the
    // object is made. Its keys come in sorted order, not as written, so "active" is applied before
    // "parts" wherever it stands in the text.
    void createObject(Doc j, SceneObject* parent, bool asTemplate, int depth) {
        const auto nameValue = j.find("name");
        if (!nameValue || !nameValue->is_string()) failUnder(parent, "an object needs a \"name\" string");
        std::string name(nameValue->text());
        checkName(name, parent, asTemplate);
        if (depth > kMaxObjectDepth)
            failUnder(parent, "children nested deeper than " + std::to_string(kMaxObjectDepth) + " levels");
        SceneObject& o = parent ? scene_.createObject(name, parent)
                                : (asTemplate ? scene_.createTemplate(name) : scene_.createObject(name));
        for (size_t i = 0; i < j.size(); ++i) {
            const std::string_view key = j.key(i);
            const Doc value = j[i];
            if (key == "name") continue;
            if (key == "id") {
                if (!value.is_string()) fail(o, "\"id\" must be a string");
                // emplace leaves an existing entry alone and reports false, which is how a repeat
                // is noticed. Objects and templates share one set of ids.
                if (!ids_.emplace(std::string(value.text()), &o).second)
                    fail(o, "id \"" + clipped(std::string(value.text())) + "\" is used twice");
            } else if (key == "tag") {
                if (!value.is_string()) fail(o, "\"tag\" must be a string");
                const std::string tag(value.text());
                if (!World::current().isTag(tag)) fail(o, "tag \"" + clipped(tag) + "\" is not defined");
                o.setTag(tag);
            } else if (key == "active") {
                if (!value.is_boolean()) fail(o, "\"active\" must be a bool");
                o.setActive(value.boolean());
            } else if (key == "position") {
                o.setLocalPosition(readVec(value, o, "position"));
            } else if (key == "rotation") {
                o.setLocalEulerAngles(readVec(value, o, "rotation"));
            } else if (key == "scale") {
                o.setLocalScale(readVec(value, o, "scale"));
            } else if (key == "parts") {
                if (!value.is_array()) fail(o, "\"parts\" must be an array");
                for (size_t p = 0; p < value.size(); ++p) createPart(o, value[p]);
            } else if (key == "children") {
                if (!value.is_array()) fail(o, "\"children\" must be an array");
            } else {
                fail(o, "unknown key \"" + clipped(std::string(key)) + "\"");
            }
        }
        // Children wait until the loop is over: "children" sorts before "id" and "parts", so
        // creating them inside it would put their parts ahead of this object's in `parts_`. The
        // loop has already made sure that the value is an array.
        if (auto children = j.find("children"))
            for (size_t i = 0; i < children->size(); ++i)
                createObject((*children)[i], &o, asTemplate, depth + 1);
    }

    void createPart(SceneObject& o, Doc j) {
        const auto typeValue = j.find("type");
        if (!typeValue || !typeValue->is_string()) fail(o, "a part needs a \"type\" string");
        const std::string_view type = typeValue->text();
        const ClassInfo* info = Registry::instance().find(type);
        // A class registered without `make` cannot be created from data and is reported like an
        // unknown one.
        if (!info || !info->make) fail(o, "unknown part type \"" + clipped(std::string(type)) + "\"");
        // The part is attached at once so that resolvePart can find it; its data waits in `parts_`
        // for the second pass.
        ScenePart& part = o.addPart(*info);
        parts_.push_back({&part, j});
    }

    // Fields are set in key order, not in the order written, so a field reader must not count on
    // another field being set before it.
    void setFields(ScenePart& part, Doc j) {
        const SceneObject& o = part.object();
        for (size_t i = 0; i < j.size(); ++i) {
            const std::string key(j.key(i));
            const Doc value = j[i];
            if (key == "type") continue;
            if (key == "enabled") {
                if (!value.is_boolean()) fail(o, part.className() + ".enabled: must be a bool");
                part.setEnabled(value.boolean());
                continue;
            }
            const FieldInfo* f = part.info().schema.findField(key);
            if (!f) fail(o, part.className() + ": unknown field \"" + clipped(key) + "\"");
            try {
                f->read(part, value.json(), *this);
            } catch (const LoadError& e) {
                // LoadErrors from a reader lack the place, which is added here; the library's own
                // exceptions get the same prefix below.
                fail(o, part.className() + "." + key + ": " + e.what());
            } catch (const json::exception& e) {
                fail(o, part.className() + "." + key + ": " + clipped(e.what()));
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
    // Directory order is unspecified; sorting makes each run alike. Scenes that sort before
    // "tags.json" are already registered if that file turns out bad.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::string stem = file.stem().string();
        if (stem == "tags") {
            // A bad tags file stops here: every scene that uses its tags would fail after it.
            try {
                json j = parseData(readData(file.string()));
                // Accepts both a bare array and an object with a "tags" member.
                registerTags(j.is_object() && j.contains("tags") ? j["tags"] : j);
            } catch (const LoadError& e) {
                logLine("load error: " + file.string() + ": " + e.what());
                return false;
            }
            continue;
        }
        if (stem == "settings") continue;
        // A scene of the same name from an earlier folder is replaced. The file is not opened
        // until build.
        scenes_[stem] = Entry{file.string(), folder, {}};
    }
    return true;
}

void SceneLoader::addSceneText(const std::string& name, std::string json, std::string folder) {
    // The empty file name is what tells build to use the text. Bad JSON therefore shows up there,
    // not here.
    scenes_[name] = Entry{"", std::move(folder), std::move(json)};
}

std::vector<std::string> SceneLoader::sceneNames() const {
    std::vector<std::string> out;
    for (auto& [name, e] : scenes_) out.push_back(name);
    return out;
}

// A file is read anew on each call. When a fault is thrown midway, the objects made so far stay in
// `into`.
void SceneLoader::build(const std::string& name, Scene& into) const {
    auto it = scenes_.find(name);
    if (it == scenes_.end()) throw LoadError("scene not found: " + clipped(name));
    const Entry& e = it->second;
    std::string label = e.file.empty() ? "scene \"" + name + "\"" : e.file;
    // Declared outside the try block because the Builder's views need it afterwards. The root is
    // taken once the document is in its final place, since a Value keeps its address.
    std::optional<SceneDoc> doc;
    try {
        // A scene added as text is parsed in place; only a file's text is read into a string.
        doc.emplace(e.file.empty() ? parseScene(e.text) : parseScene(readData(e.file)));
    } catch (const LoadError& err) {
        throw LoadError(label + ": " + err.what());
    }
    try {
        // Only library exceptions are caught here: the Builder's LoadErrors already begin with the
        // label and would otherwise carry it twice.
        Builder(into, label, e.folder).build(doc->root());
    } catch (const json::exception& err) {
        throw LoadError(label + ": " + clipped(err.what()));
    }
}

} // namespace rt
