#pragma once

// Every durable step the program takes (a rename, a sync, a commit, an unlink, a whole file
// written) is announced here, after it took effect. In normal use this costs one relaxed load.
// The crash explorer of the tests sets TIDEWELL_STEP_COUNTER to a file of at least eight bytes:
// every copy of this code in the process (the program, and the shared libraries that carry their
// own) then counts on the same word, appends "<n> <what>" to TIDEWELL_STEP_LOG when that is set,
// and kills the process with SIGKILL right after step TIDEWELL_KILL_AT_STEP. Any thread.
void NoteDurableStep(const char* what) noexcept;
