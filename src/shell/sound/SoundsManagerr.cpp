/*
 * Publishes a level's set of sound sources through a static instance and binds each one to its
 * scene data name. There is no playback logic here: users fetch the instance and work on the
 * sources directly.
 */
#include "shell/sound/SoundsManagerr.h"

#include "platform/reflect/Registry.h"
#include "platform/reflect/Schema.h"

namespace game {

// The latest holder to be created takes over, without a check for an earlier one.
void SoundsManagerr::onCreate() {
    instance = this;
}

void SoundsManagerr::describe(rt::Schema& s) {
    // Ahead of every other script, so that the instance exists in their onCreate.
    s.executionOrder(-100);
    using M = SoundsManagerr;
    // Two of these names, leaveSound and LeaveSound, differ only in the case of the first letter,
    // so take care to keep each bound to the member spelled the same way.
    s.field("leaveSound", &M::leaveSound)
        .field("dragSound", &M::dragSound)
        .field("TouchSound", &M::TouchSound)
        .field("PickSound", &M::PickSound)
        .field("DropSound", &M::DropSound)
        .field("CompletionSound", &M::CompletionSound)
        .field("CombSound", &M::CombSound)
        .field("ShampoSound", &M::ShampoSound)
        .field("rubSound", &M::rubSound)
        .field("ShowerSound", &M::ShowerSound)
        .field("SteamerSound", &M::SteamerSound)
        .field("DryerSound", &M::DryerSound)
        .field("SecssorSound", &M::SecssorSound)
        .field("ApplySound", &M::ApplySound)
        .field("GuggleSound", &M::GuggleSound)
        .field("TeethSound", &M::TeethSound)
        .field("LiquadSound", &M::LiquadSound)
        .field("SugarSound", &M::SugarSound)
        .field("MachineSound", &M::MachineSound)
        .field("DrinkSound", &M::DrinkSound)
        .field("EatSound", &M::EatSound)
        .field("CoinSound", &M::CoinSound)
        .field("failSound", &M::failSound)
        .field("MusicSound", &M::MusicSound)
        .field("hitSound", &M::hitSound)
        .field("JumpSound", &M::JumpSound)
        .field("bp", &M::bp)
        .field("xray", &M::xray)
        .field("syrop", &M::syrop)
        .field("heartbeat", &M::heartbeat)
        .field("waterSound", &M::waterSound)
        .field("WinSound", &M::WinSound)
        .field("captureSound", &M::captureSound)
        .field("LeaveSound", &M::LeaveSound)
        .field("ExpressionSound", &M::ExpressionSound)
        .field("audioSource", &M::audioSource);
    // The method's body is empty, but the entry keeps the name known to scene data that calls it.
    s.method("speakingSound", &M::speakingSound);
}

} // namespace game
