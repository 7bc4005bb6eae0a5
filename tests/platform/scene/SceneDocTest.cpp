// The loader's flat document reads as the JSON library's own: members by key, the last of a
// repeated key, each number kind, escapes, and the library's message on bad text.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/reflect/FieldCodec.h"
#include "platform/scene/SceneDoc.h"

using namespace rt;

namespace {

TEST(SceneDocTest, ReadsAsTheLibraryDocument) {
    const char* texts[] = {
        R"({"name": "a", "children": [{"name": "b", "active": false}], "id": "x"})",
        R"({"z": 1, "a": 2, "z": 3, "m": {"k": [1, {"q": null, "b": true}], "k": "last"}})",
        R"([-3, 18446744073709551615, 2.5, 1e-3, 0, -0.0, "\u00e9\n\"", [], {}])",
        R"({"": 1, "ab": 2, "a": 3, "b\u0000": 4, "\u00ff": 5, "A": 6})",
        R"("just text")",
        "7",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const nlohmann::json expected = nlohmann::json::parse(text);
        const nlohmann::json read = SceneDoc(text).root().json();
        EXPECT_EQ(read, expected);
        EXPECT_EQ(read.dump(), expected.dump()); // the same kinds and order, not just equal values
    }
}

TEST(SceneDocTest, FindsMembersByKeyAfterOthersNest) {
    SceneDoc doc(R"({"parts": [{"type": "T", "speed": 2}], "name": "n", "name": "m"})");
    SceneDoc::Value root = doc.root();
    auto name = root.find("name");
    ASSERT_TRUE(name);
    EXPECT_EQ(name->text(), "m");
    auto parts = root.find("parts");
    ASSERT_TRUE(parts);
    ASSERT_TRUE(parts->is_array());
    auto type = (*parts)[0].find("type");
    ASSERT_TRUE(type);
    EXPECT_EQ(type->text(), "T");
    EXPECT_FALSE(root.find("nam"));
    EXPECT_FALSE(type->find("type")); // not an object
}

TEST(SceneDocTest, AnObjectOfManyKeysInReverseOrder) {
    // Sorting the members must not grow with the square of their number.
    const int keys = 200000;
    std::string text = "{";
    for (int i = keys - 1; i >= 0; --i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    text += "\"k7\":-7}";
    SceneDoc doc(text);
    SceneDoc::Value root = doc.root();
    EXPECT_EQ(root.size(), size_t(keys));
    auto first = root.find("k0"), last = root.find("k199999"), repeated = root.find("k7");
    ASSERT_TRUE(first && last && repeated);
    EXPECT_EQ(first->json(), 0);
    EXPECT_EQ(last->json(), 199999);
    EXPECT_EQ(repeated->json(), -7); // the last of a repeated key
}

TEST(SceneDocTest, BadTextIsTheLibraryMessage) {
    for (const char* text : {"{\"a\": }", "[1, 2", "{} extra", "1e400", ""}) {
        SCOPED_TRACE(text);
        std::string expected;
        try {
            nlohmann::json parsed = nlohmann::json::parse(text);
            ADD_FAILURE() << parsed.dump();
        } catch (const nlohmann::json::exception& e) {
            expected = clipped(e.what());
        }
        ASSERT_FALSE(expected.empty());
        try {
            SceneDoc doc(text);
            ADD_FAILURE() << "parsed";
        } catch (const LoadError& e) {
            EXPECT_EQ(e.what(), expected);
        }
    }
}

} // namespace
