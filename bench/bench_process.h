#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

// Runs a program to its end, as a shell would run it, with its output thrown
// away; returns its exit status, or -1 when it could not run or was killed.
// With `peakKiB`, that is set to the largest the program's memory grew to.
inline int runProgram(const std::vector<std::string>& args, long* peakKiB = nullptr) {
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int status = 0;
    rusage usage{};
    const bool ran = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0 &&
                     wait4(pid, &status, 0, &usage) == pid;
    posix_spawn_file_actions_destroy(&actions);
    if (peakKiB != nullptr)
        *peakKiB = ran ? usage.ru_maxrss : -1;
    return ran && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
