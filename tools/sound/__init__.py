"""Builds the game's music and sound effects from their text sources; see docs/sound.md."""
