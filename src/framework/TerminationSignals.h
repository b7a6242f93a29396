#pragma once
// The signals that ask a desktop program to end (SIGTERM from a logout or `kill`, SIGINT
// from Ctrl+C in a terminal, SIGHUP when the terminal goes) end the event loop as a Quit
// does, so the end of main takes the windows down and closes every connection: no side
// file stays beside the study database. Nothing is saved there; every change was
// committed when it was made.

namespace fw {

// Installs the handlers (once, after the application object exists). A second signal of
// the same kind ends the program at once, in case the first one's end never comes.
void EndEventLoopOnTerminationSignals();

}  // namespace fw
