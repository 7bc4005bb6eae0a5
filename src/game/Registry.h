#pragma once

namespace game {
// Registers every game class that scene data can name. Safe to call more than once.
void registerGameClasses();
} // namespace game
