// The OpenGL driver under a leak check: the driver that the first context loaded stays loaded
// until the program ends.
#pragma once

#include <string>
#include <vector>

namespace wexa {

// In a build under LeakSanitizer: marks the loaded OpenGL driver modules (the GLX vendor
// library and the DRI driver) never to be unloaded, and gives their paths. The window system
// unloads them when the application goes, before the leak check at exit; the check then sees
// what their globals hold as lost memory in a module that has no name any more, which hides a
// real leak of the program behind it and that no suppression can name. Elsewhere it does
// nothing and gives none.
std::vector<std::string> HoudGLStuurprogrammaGeladen();
// Whether this build runs under the leak check (and so keeps the driver).
bool IsLekcontroleBuild();

}  // namespace wexa
