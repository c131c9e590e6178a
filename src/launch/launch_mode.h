// What a start of the engine is for: it decides which settings reach the response file and
// whether the game is recorded.
#pragma once

// Plain: the main window's Launch button; SingleMap: the single map dialog's OK; Multiplayer:
// the multiplayer sheet's OK; Playback: a demo played from the demos dialog.
enum class LaunchMode { Plain, SingleMap, Multiplayer, Playback };
