// The one list of the game's classes that scene data can name.
