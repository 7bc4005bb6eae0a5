#pragma once
// Bounds on what outside input (scene files, settings, feeds) may make the runtime do.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace rt {

// Scene, tags and settings files are refused above this size, before they are read.
constexpr uintmax_t kMaxDataFileBytes = uintmax_t{64} << 20;
// JSON text nested deeper than this is refused before it is parsed.
constexpr int kMaxJsonDepth = 1024;
// An object tree deeper than this is a load error.
constexpr int kMaxObjectDepth = 256;
// A value quoted in a log line is cut to this many bytes.
constexpr size_t kMaxQuotedBytes = 200;

// The text, cut to max bytes with a marker that says how long it was.
std::string clipped(std::string_view text, size_t max = kMaxQuotedBytes);

// Where JSON text nests deeper than maxDepth ("line 3"), or nothing. Brackets inside strings do
// not count; the text is not otherwise checked.
std::optional<std::string> jsonTooDeep(std::string_view text, int maxDepth = kMaxJsonDepth);

// The offset of the first byte that is not well-formed UTF-8 (overlong forms, surrogates and
// code points past U+10FFFF included), or npos.
size_t firstBadUtf8(std::string_view text);

// A C++ type as the game names it: "UiSlider", not a mangled name or "rt::UiSlider".
std::string typeName(const std::type_info& type);

} // namespace rt
