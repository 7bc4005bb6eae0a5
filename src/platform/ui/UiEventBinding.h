#pragma once
// Pointer entries set in scene data on a UI element, each a kind of event and the calls it runs:
//   {"type": "UiEventBinding", "entries": [
//     {"event": "beginDrag", "listeners": [{"target": "Kit", "part": "Tool", "method": "BeginDrag"}]},
//     {"event": "endDrag", "listeners": [...]}]}
// Entries of the same kind run in the order written.
#include <vector>

#include "platform/core/ScenePart.h"
#include "platform/ui/BoundEvent.h"
#include "platform/ui/UiPointerHandler.h"

namespace rt {

class Schema;

struct UiEventEntry {
    UiEventKind event = UiEventKind::Click;
    BoundEvent listeners;
};

class UiEventBinding : public ScenePart, public UiPointerHandler {
public:
    std::vector<UiEventEntry>& entries() { return entries_; }
    const std::vector<UiEventEntry>& entries() const { return entries_; }

    bool takesUiEvent(UiEventKind kind) const override;
    void uiEvent(const UiPointerEvent& event) override;

    static void describe(Schema& s);

private:
    std::vector<UiEventEntry> entries_;
};

template <> struct FieldCodec<UiEventEntry> {
    static constexpr bool holdsRefs = true;
    static void read(UiEventEntry& v, const nlohmann::json& j, LoadContext& ctx);
    static void remap(UiEventEntry& v, const RefRemap& m) { FieldCodec<BoundEvent>::remap(v.listeners, m); }
};

} // namespace rt
