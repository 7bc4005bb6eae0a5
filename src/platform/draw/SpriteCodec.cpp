/*
 * Turns a sprite's JSON description into a shared SpriteAsset. readSprite parses the description,
 * looks for a live sprite with the same key and otherwise builds one, going through the texel and
 * texture caches so that equal parts are shared at each level. Textures are charged to the loading
 * scene's budget on cache hits as well as on fresh loads. Problems in the description or the file
 * surface as load errors. The caches are process-wide statics without locking, so loading belongs
 * on one thread.
 */
#include "platform/draw/SpriteCodec.h"

#include <algorithm>
#include <map>
#include <span>
#include <string>

#include "platform/codec/ImageCodec.h"
#include "platform/core/Fault.h"
#include "platform/core/Files.h"
#include "platform/core/Settings.h"

namespace rt {

using nlohmann::json;

namespace {

// Loaded assets by description, held weakly: a scene that names one file twice shares it.
template <class T> class WeakCache {
public:
    std::shared_ptr<T> find(const std::string& key) {
        auto it = items_.find(key);
        // An entry whose asset has died gives null, just like a missing one, so callers need a
        // single test.
        return it == items_.end() ? nullptr : it->second.lock();
    }
    void put(const std::string& key, const std::shared_ptr<T>& item) {
        // Dead entries are swept on each insertion, which keeps the map from growing with assets
        // long released.
        std::erase_if(items_, [](const auto& kv) { return kv.second.expired(); });
        items_[key] = item;
    }

private:
    std::map<std::string, std::weak_ptr<T>> items_;
};

WeakCache<const TextureImage>& textures() {
    static WeakCache<const TextureImage> cache;
    return cache;
}
WeakCache<const SpriteTexels>& texels() {
    static WeakCache<const SpriteTexels> cache;
    return cache;
}
WeakCache<const SpriteAsset>& sprites() {
    static WeakCache<const SpriteAsset> cache;
    return cache;
}

struct Description {
    std::string file;
    Color color;
    bool isRect = false;
    int size[2] = {0, 0};
    // A width of -1 stands for the whole texture. Scene data cannot produce it, as readInts
    // refuses negative numbers.
    int rect[4] = {0, 0, -1, -1};
    float pixelsPerUnit = 100;
    Vec2 pivot{0.5f, 0.5f};
};

// Requires exactly n integers, each from 0 to kMaxImageSide; what describes the expected shape in
// the error.
void readInts(int* out, size_t n, const json& j, const char* what) {
    if (!j.is_array() || j.size() != n) badField(what, j);
    for (size_t i = 0; i < n; ++i) {
        const int v = toInt32(j[i], what);
        if (v < 0 || v > kMaxImageSide)
            badField(what + std::string(" within 0..") + std::to_string(kMaxImageSide), j);
        out[i] = static_cast<int>(v);
    }
}

// A bare string is short for an object with only "file". Unknown keys are refused, so a misspelt
// one does not pass silently as a default.
Description describe(const json& j, LoadContext& ctx) {
    Description d;
    if (j.is_string()) {
        d.file = j.get<std::string>();
        return d;
    }
    if (!j.is_object()) badField("a sprite (null, a file name or an object)", j);
    for (auto& [key, value] : j.items()) {
        if (key == "file") {
            if (!value.is_string()) badField("a file name", value);
            d.file = value.get<std::string>();
        } else if (key == "color") {
            FieldCodec<Color>::read(d.color, value, ctx);
            d.isRect = true;
        } else if (key == "size") {
            readInts(d.size, 2, value, "[width, height]");
        } else if (key == "rect") {
            readInts(d.rect, 4, value, "[x, y, width, height]");
        } else if (key == "pixelsPerUnit") {
            FieldCodec<float>::read(d.pixelsPerUnit, value, ctx);
            // The negated test refuses NaN along with zero and negative values.
            if (!(d.pixelsPerUnit > 0)) badField("positive pixels per unit", value);
        } else if (key == "pivot") {
            FieldCodec<Vec2>::read(d.pivot, value, ctx);
        } else {
            throw LoadError("unknown sprite key \"" + key + "\"");
        }
    }
    // The two sides are equal when both "file" and "color" are given or when neither is, so one
    // test refuses both cases. An empty file name counts as none.
    if (d.isRect == !d.file.empty()) throw LoadError("a sprite needs either \"file\" or \"color\"");
    if (d.isRect && (d.size[0] <= 0 || d.size[1] <= 0))
        throw LoadError("a coloured sprite needs a positive \"size\"");
    return d;
}

// A scene's decoded images may take this much (a setting, in MiB).
size_t textureBudget() {
    // A negative setting becomes 0 before the conversion to size_t, where it would turn into a
    // huge budget. The shift turns MiB into bytes: 256 gives 268,435,456.
    return size_t(std::max(Settings::current().getInt("textureBudgetMiB", 256), 0)) << 20;
}

// Counts a texture against the scene's budget, once per file.
void charge(LoadContext& ctx, const std::string& path, size_t bytes) {
    const size_t budget = textureBudget();
    if (ctx.assets().add(path, bytes, budget)) return;
    // Rounds up, so that a single byte reads as 1 MiB rather than 0.
    auto mib = [](size_t n) { return std::to_string((n + (1 << 20) - 1) >> 20) + " MiB"; };
    throw LoadError(path + ": its " + mib(bytes) + " would take the scene's textures to " +
                    mib(ctx.assets().total + bytes) + ", over their budget of " + mib(budget));
}

size_t bytesOf(const TextureImage& t) {
    return t.pixels().size();
}

// The file's header is read and charged before its pixels take memory.
std::shared_ptr<const TextureImage> loadTexture(const std::string& path, LoadContext& ctx) {
    // A texture still alive from another scene costs no new decoding but must count against this
    // scene's budget.
    if (auto t = textures().find(path)) {
        charge(ctx, path, bytesOf(*t));
        return t;
    }
    auto file = readFile(path);
    if (!file) throw LoadError("cannot read " + path);
    std::span<const uint8_t> bytes{reinterpret_cast<const uint8_t*>(file->data()), file->size()};
    std::string error;
    auto header = readImageHeader(bytes, &error);
    if (!header) throw LoadError(path + ": " + error);
    charge(ctx, path, header->bytes());
    auto image = decodeImage(bytes, &error);
    if (!image) throw LoadError(path + ": " + error);
    auto t = std::make_shared<const TextureImage>(std::move(*image));
    // The cache holds no ownership; the texture lives on only through the pointer returned here
    // and the sprites made from it.
    textures().put(path, t);
    return t;
}

// Texels by file and rect, shared by sprites that differ only in pivot or pixels per unit.
std::shared_ptr<const SpriteTexels> loadTexels(const std::string& path, const Description& d,
                                               LoadContext& ctx) {
    auto texture = loadTexture(path, ctx);
    IntRect r{d.rect[0], d.rect[1], d.rect[2], d.rect[3]};
    // Resolved before the key is built, so leaving out the rect and spelling out the full one
    // share the same texels.
    if (r.w < 0) r = {0, 0, texture->width(), texture->height()};
    std::string key = path + " " + std::to_string(r.x) + " " + std::to_string(r.y) + " " +
                      std::to_string(r.w) + " " + std::to_string(r.h);
    // The key names only the path and rect, so the identity test makes sure the texels belong to
    // the texture just loaded and charged.
    if (auto t = texels().find(key); t && t->texture() == texture) return t;
    auto t = std::make_shared<const SpriteTexels>(texture, r);
    texels().put(key, t);
    return t;
}

// Sprite construction reports bad values as scene faults; here they become LoadError, the kind the
// rest of loading throws.
SpritePtr build(const Description& d, const std::string& path, LoadContext& ctx) {
    try {
        if (d.isRect) return makeRectSprite(d.color, d.size[0], d.size[1], d.pixelsPerUnit, d.pivot);
        return std::make_shared<const SpriteAsset>(loadTexels(path, d, ctx), d.pixelsPerUnit, d.pivot);
    } catch (const SceneFault& e) {
        throw LoadError(e.what());
    }
}

} // namespace

// JSON null means no sprite and gives a null pointer. The description is checked before the cache
// is consulted, so invalid data fails the same way each time.
SpritePtr readSprite(const json& j, LoadContext& ctx) {
    if (j.is_null()) return nullptr;
    Description d = describe(j, ctx);
    std::string path = d.isRect ? "" : ctx.assetPath(d.file);
    // The key holds everything that makes two sprites differ.
    std::string key = (d.isRect ? "color " : "file " + path + " ") + j.dump();
    if (auto s = sprites().find(key)) {
        // A hit skips loadTexture and the charge made there, so it is made here. Plain rectangles
        // have no texture and cost nothing.
        if (s->sharedTexture()) charge(ctx, path, bytesOf(*s->sharedTexture()));
        return s;
    }
    SpritePtr s = build(d, path, ctx);
    sprites().put(key, s);
    return s;
}

} // namespace rt
