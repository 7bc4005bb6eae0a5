// The scene loader with its tags: a tags file and a scene file (split at a line "----"; without
// one, the input is the scene) load or fail with one bounded load error, never crash or hang;
// a loaded scene holds no more objects than its text has JSON objects.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "FuzzCheck.h"
#include "platform/core/Log.h"
#include "platform/net/FakeTransport.h"
#include "platform/net/WebFetch.h"
#include "platform/reflect/Registry.h"
#include "platform/reflect/Schema.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/BoundEvent.h"
#include "platform/ui/UiSlider.h"

namespace {

enum class Shade { light, dark };

// A script with a field of each kind that scene data can set, and a method bindings can call.
struct Everything : rt::SceneScript {
    bool flag = false;
    int count = 0;
    float size = 0;
    std::string label;
    rt::Vec2 at2;
    rt::Vec3 at3;
    rt::Color tint;
    Shade shade = Shade::light;
    rt::Ref<rt::SceneObject> target;
    rt::Ref<rt::UiSlider> slider;
    std::vector<float> sizes;
    std::vector<rt::Ref<rt::SceneObject>> targets;
    rt::BoundEvent onDone;
    void Say(std::string) {}
    static void describe(rt::Schema& s) {
        s.field("flag", &Everything::flag)
            .field("count", &Everything::count)
            .field("size", &Everything::size);
        s.field("label", &Everything::label).field("at2", &Everything::at2).field("at3", &Everything::at3);
        s.field("tint", &Everything::tint)
            .field("shade", &Everything::shade)
            .field("target", &Everything::target);
        s.field("slider", &Everything::slider).field("sizes", &Everything::sizes);
        s.field("targets", &Everything::targets).field("onDone", &Everything::onDone);
        s.method("Say", &Everything::Say);
    }
};

const std::filesystem::path& folder() {
    static const auto dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("scene-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

void write(const std::string& name, std::string_view text) {
    std::ofstream(folder() / name, std::ios::binary)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool once = [] {
        rt::Registry::instance().add<Everything>("Everything");
        // Downloads that a scene could start never leave the process.
        rt::setWebTransport(std::make_unique<rt::FakeTransport>());
        return true;
    }();
    (void)once;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find("\n----\n");
    const std::string_view scene = split == std::string_view::npos ? input : input.substr(split + 6);
    std::filesystem::remove(folder() / "tags.json");
    if (split != std::string_view::npos) write("tags.json", input.substr(0, split));
    write("fuzz.json", scene);

    rt::clearLog();
    rt::Runtime runtime;
    const bool folderRead = runtime.loader().addFolder(folder().string());
    bool loaded = false;
    if (folderRead) {
        loaded = runtime.loadSceneNow("fuzz");
        if (loaded) {
            const auto objects = static_cast<size_t>(std::count(scene.begin(), scene.end(), '{'));
            FUZZ_CHECK(runtime.activeScene().objectCount() <= objects, "more objects than the text holds");
            runtime.step(1.f / 60);
        }
    }
    const auto lines = rt::logLines();
    size_t loadErrors = 0;
    for (const auto& line : lines) {
        FUZZ_CHECK(line.size() < 2048, "an unbounded log line: " + line.substr(0, 120));
        loadErrors += line.starts_with("load error: ");
    }
    if (!loaded) FUZZ_CHECK(loadErrors == 1, "a failed load gives one load error line");
    return 0;
}
