#pragma once
// The keyboard's state as a key handler sees it, and the system beep.

namespace fw {

// Whether the Command key (Control here) is held: during a key's handling, as that key
// came; otherwise as the keyboard is now.
bool CommandKeyHeld();
// The layer notes the modifiers of each key before its KeyDown is raised.
void NoteKeyModifiers(bool command);

void Beep();

}  // namespace fw
