#pragma once

// Asks the scheduler to run the calling thread ahead of ordinary work, where the user may
// (real-time round-robin at the lowest priority, below the sound server's own threads);
// threads it starts afterwards inherit that, as libpulse's own thread must. Elsewhere nothing
// changes. True when granted.
//
// The sound thread asks so at its start: on a busy machine a sound's start waits for each of
// the thread's wake-ups (stream set-up, the writes), and an ordinary thread may wait behind
// the other work for a few milliseconds at each of them.
bool RaiseSoundThreadPriority();
