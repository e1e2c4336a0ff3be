#include "app/runningmark.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace kalvoro {

void markRunning() {
#ifdef _WIN32
    // In the global namespace, so that a setup sees it in whichever user's session the program
    // runs. The handle is never closed: it is the mark. Should it fail, the setup still finds
    // the program file in use.
    CreateMutexW(nullptr, FALSE, L"Global\\" KALVORO_RUNNING_MUTEX);
#endif
}

} // namespace kalvoro
