#pragma once

// Past a file size limit (ulimit -f) the system kills a writing process with
// SIGXFSZ, so a save would end the program without a word.  Ignored, the
// write fails with "File too large" instead and the save reports it.  Both
// programs call this first thing in main().
void ignoreFileSizeSignal();
