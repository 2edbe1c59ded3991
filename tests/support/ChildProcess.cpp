/*
 * Forks and runs a program, with id_ nonzero only while there is a child left to reap. Whichever
 * of wait, stop and the destructor comes first reaps it and clears id_; later calls send no
 * signal, and wait then answers -1.
 */
#include "tests/support/ChildProcess.h"

#include "tests/support/Eventually.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace nl {

ChildProcess::ChildProcess(std::vector<std::string> command, const std::filesystem::path& output) {
    std::vector<char*> arguments;
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    id_ = fork();
    if (id_ < 0) {
        throw std::runtime_error("cannot start " + command.front());
    }
    if (id_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_APPEND, S_IRUSR | S_IWUSR);
        dup2(file, STDOUT_FILENO);
        dup2(file, STDERR_FILENO);
        execvp(arguments.front(), arguments.data());
        // Ends the child at once if exec failed, without running the exit handlers copied from the
        // test.
        _exit(EXIT_FAILURE);
    }
}

ChildProcess::~ChildProcess() {
    stop(SIGKILL);
}

int ChildProcess::wait() {
    if (id_ == 0) {
        return -1;
    }
    int status = 0;
    // With WNOHANG, waitpid gives 0 while the child still runs.
    if (!eventually([&] { return waitpid(id_, &status, WNOHANG) != 0; })) {
        kill(id_, SIGKILL);
        waitpid(id_, &status, 0);
    }
    id_ = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int ChildProcess::stop(int signal) {
    if (id_ != 0) {
        kill(id_, signal);
    }
    return wait();
}

} // namespace nl
