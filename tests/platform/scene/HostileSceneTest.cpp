// Scene data that an outside tester wrote to break the loader: each case is one bounded load
// error, and the scene that was running goes on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/scene/SceneLoader.h"
#include "platform/ui/UiSlider.h"
#include "support/SceneFixture.h"

using namespace rt;
using namespace rt::test;

namespace {

enum class Mood { calm, cross };

// A script with one field for each kind of value the cases damage: integer, float, enum, list and
// reference to another part. describe ties the names used in the scene text to the members.
struct Typed : SceneScript {
    int count = 0;
    float size = 0;
    Mood mood = Mood::calm;
    std::vector<float> sizes;
    Ref<UiSlider> slider;
    static void describe(Schema& s) {
        s.field("count", &Typed::count).field("size", &Typed::size).field("mood", &Typed::mood);
        s.field("sizes", &Typed::sizes).field("slider", &Typed::slider);
    }
};

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// Children nested n deep under one root object.
std::string nestedChildren(int n) {
    // Each level adds two JSON levels, an object and its array, to the two of the root and the one
    // of the leaf. So n = 300 gives 603, under the parser's limit of 1024, and reaches the limit
    // on children instead.
    return R"({"objects": [)" + repeat(R"({"name": "n", "children": [)", n) + R"({"name": "leaf"})" +
           repeat("]}", n) + "]}";
}

// The fields are pasted in unescaped after a comma, so the argument must be at least one whole
// member with no trailing comma.
std::string typedPart(const std::string& fields) {
    return R"({"objects": [{"name": "x", "parts": [{"type": "Typed", )" + fields + "}]}]}";
}

struct HostileScenes : ::testing::Test {
    SceneFixture f;
    // Typed is registered before any scene names it. The checks here are EXPECT because the ASSERT
    // macros return from the function, which a constructor does not allow.
    HostileScenes() {
        Registry::instance().add<Typed>("Typed");
        f.start();
        f.runtime.loader().addSceneText("good", R"({"objects": [{"name": "keep"}]})");
        EXPECT_TRUE(f.runtime.loadSceneNow("good"));
    }
    // Loads the text as scene "bad": one line, bounded, holding `message`; "good" goes on.
    void expectLoadError(const std::string& text, const std::string& message) {
        // Empties the log so that the count below covers this load alone.
        clearLog();
        f.runtime.loader().addSceneText("bad", text);
        EXPECT_FALSE(f.runtime.loadSceneNow("bad"));
        // Must stop here on an empty log, as the next line reads its first entry.
        ASSERT_EQ(f.log().size(), 1u) << message;
        const std::string line = f.log()[0];
        // rfind from position 0 can match at the start alone, so this is a test for the prefix.
        EXPECT_EQ(line.rfind("load error: scene \"bad\": ", 0), 0u) << line;
        EXPECT_NE(line.find(message), std::string::npos) << line.substr(0, 600);
        // Some inputs hold a name or value of 100000 letters, so a message that quoted them whole
        // would fail here.
        EXPECT_LT(line.size(), 1200u);
        EXPECT_EQ(f.runtime.activeSceneName(), "good");
        EXPECT_NE(f.runtime.findObject("keep"), nullptr);
    }
};

TEST_F(HostileScenes, EachIsOneBoundedLoadError) {
    const std::string longText(100000, 'w');
    // The integers are picked to show silent wrapping: cut to 32 bits, 4294967297 would become 1,
    // which is Mood::cross, and 18446744073709551615 would become -1. The size 100002 is the
    // 100000 letters plus their two quotes. In the text with a stray ']' the depth is reported
    // although the syntax error comes first.
    struct Case {
        std::string text, message;
    } cases[] = {
        // Depth: the text before it is parsed, then the object tree with its path.
        {nestedChildren(100000), "nested deeper than 1024 levels (line 1)"},
        {typedPart(R"("sizes": )" + repeat("[", 100000) + repeat("]", 100000)),
         "nested deeper than 1024 levels"},
        {R"({"objects": ] )" + repeat("[", 2000), "nested deeper than 1024 levels (line 1)"},
        {nestedChildren(300), ": n/n/n/n/n/n/n/n/n/n"},
        {nestedChildren(300), "children nested deeper than 256 levels"},
        // Every exception of the JSON library, numbers beyond double range included.
        {typedPart(R"("size": 1e309)"), "number overflow"},
        {R"({"objects": [{"name": "x"}])", "[json.exception.parse_error"},
        {"{\"objects\": [{\"name\": \"\xff\"}]}", "[json.exception.parse_error"},
        // Finite numbers outside the field's type.
        {typedPart(R"("size": 1e300)"),
         "x: Typed.size: expected a number within the float range, got 1e+300"},
        {typedPart(R"("sizes": [1, -1e39])"), "Typed.sizes: [1]: expected a number within the float range"},
        {typedPart(R"("count": 3e9)"), "Typed.count: expected an integer, got 3000000000.0"},
        {typedPart(R"("count": 3000000000)"), "Typed.count: expected a 32-bit integer, got 3000000000"},
        {typedPart(R"("count": 18446744073709551615)"),
         "expected a 32-bit integer, got 18446744073709551615"},
        {typedPart(R"("mood": 4294967297)"), "Typed.mood: expected a 32-bit integer"},
        {R"({"objects": [{"name": "x", "position": [1e300, 0, 0]}]})", "x: position: expected [x, y, z]"},
        // Quoted values and names are cut; types are named as scene data names them.
        {typedPart(R"("count": ")" + longText + "\""), "got \"wwwwwwwwwwwwwwwwwwww"},
        {typedPart(R"("count": ")" + longText + "\""), "... (100002 bytes)"},
        {typedPart(R"(")" + longText + R"(": 1)"), "unknown field \"wwww"},
        {typedPart(R"("slider": "x")"), "Typed.slider: object \"x\" has no part of type UiSlider"},
        // Names that no path or lookup can reach.
        {R"({"objects": [{"name": ""}]})", "an object's \"name\" is empty"},
        {R"({"objects": [{"name": "a", "children": [{"name": "b/c"}]}]})", "a: the name \"b/c\" holds a '/'"},
        {R"({"templates": [{"name": "t"}, {"name": "t"}]})", "@t: two templates are named \"t\""},
    };
    // All cases run against one fixture, so "good" has to outlive the whole list. A failed ASSERT
    // leaves just the helper, and the loop goes on.
    for (const Case& c : cases) expectLoadError(c.text, c.message);
}

TEST_F(HostileScenes, ATreeAsDeepAsTheLimitLoadsAndNamesItsPath) {
    // 255 nested objects plus the leaf make 256 levels, the most that load.
    f.runtime.loader().addSceneText("deep", nestedChildren(255));
    ASSERT_TRUE(f.runtime.loadSceneNow("deep"));
    // Every "n" has a single child, so following child 0 ends at the leaf whichever "n" the lookup
    // returns. The null test in the loop leaves a failed lookup to the assertion below.
    SceneObject* o = f.runtime.findObject("n");
    while (o && o->childCount() > 0) o = &o->child(0);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->path(), repeat("n/", 255) + "leaf");
}

struct SceneFolder : HostileScenes {
    // The test name in the folder name keeps the tests of this fixture apart. current_test_info is
    // set by now, since gtest builds the fixture while its test is current.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("hostile-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    SceneFolder() { std::filesystem::create_directories(dir); }
    ~SceneFolder() override { std::filesystem::remove_all(dir); }
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the loader opens it. A file of the same name is replaced.
    void write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
};

TEST_F(SceneFolder, AFileOverTheCapIsRefusedBeforeItIsRead) {
    write("huge.json", "{}");
    // 64 << 20 is 67108864, so this is one byte over the cap. resize_file needs an existing file,
    // hence the write before it.
    std::filesystem::resize_file(dir / "huge.json", (uintmax_t{64} << 20) + 1); // sparse
    // Adding the folder succeeds with the oversized file in it; the refusal comes when the scene
    // is loaded.
    ASSERT_TRUE(f.runtime.loader().addFolder(dir.string()));
    clearLog();
    EXPECT_FALSE(f.runtime.loadSceneNow("huge"));
    ASSERT_EQ(f.log().size(), 1u);
    EXPECT_NE(f.log()[0].find("huge.json: the file is 67108865 bytes, over the cap of 67108864"),
              std::string::npos)
        << f.log()[0];
}

TEST_F(SceneFolder, ABadTagsFileIsOneLineNamingItsPathOnce) {
    // The three texts fail in different ways: a tag that is not a string, text that breaks off,
    // and valid JSON that is not an object.
    for (const char* bad : {R"({"tags": [1]})", R"({"tags": [)", "7"}) {
        write("tags.json", bad);
        // The scene uses a tag that the bad file does not supply, yet the log must still hold one
        // line.
        write("menu.json", R"({"objects": [{"name": "a", "tag": "x"}]})");
        clearLog();
        EXPECT_FALSE(f.runtime.loader().addFolder(dir.string())) << bad;
        ASSERT_EQ(f.log().size(), 1u) << bad;
        const std::string line = f.log()[0];
        const std::string path = (dir / "tags.json").string();
        EXPECT_EQ(line.rfind("load error: " + path + ": ", 0), 0u) << line;
        // 12 is the length of "load error: ", so the search starts just past the first mention of
        // the path.
        EXPECT_EQ(line.find(path, 12 + path.size()), std::string::npos) << line;
    }
}

} // namespace
