// A demo recorded by another engine plays back with the files its footer names, as a demo with
// our chunks plays with theirs.
#pragma once

#include "demos/demo_footer.h"
#include "launch/lmp_info.h"

#include <optional>
#include <string>

// Whether `name` names a file in the game folder and nothing else: no folder part, not taken for
// an option or a response file, no line break or other control character.
bool IsBareFileName(const std::string& name);

// The extra information a playback uses: the demo's chunks when it has any; otherwise what its
// footer names: the engine's name, the IWAD by its file name, the add-ons (-file and -deh) that
// are bare file names. The others are kept in `refusedFiles`, not passed.
LmpInfo PlaybackInfo(LmpInfo chunks, const std::optional<DemoFooter>& footer);
