/*
 * Makes the whole process ignore SIGXFSZ, threads started later included.
 */
#include "document/file_size_signal.h"

#include <csignal>

void ignoreFileSizeSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}
