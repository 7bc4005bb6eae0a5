#pragma once
// What a spa tool sets up when pressed and undoes when let go, by its name or tag.

namespace game {

class Drag;

void runPressRows(Drag& drag);
void runReleaseRows(Drag& drag);

} // namespace game
