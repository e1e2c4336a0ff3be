#pragma once

namespace kalvoro {

// Marks, for as long as the program runs, that it is open: on Windows a named mutex, by which
// the setup program and the uninstaller know to ask the user to close it before they replace
// or remove its files (a running program's file can be neither). Windows lets the mutex go as
// the program ends, however it ends. Elsewhere nothing.
void markRunning();

} // namespace kalvoro
