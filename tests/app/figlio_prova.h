// This test program started again as a child process that runs one test alone, with variables of its
// own added to the environment: where a test needs a process to kill, or one that may change its user.
#pragma once

#include <fcntl.h>
#include <string>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

namespace prova {

// The child's id, or -1. Its input of the pipe tubo_da_chiudere is closed in it, and its standard
// output goes nowhere when muto.
inline pid_t avvia_figlio(const char* test, const std::vector<std::string>& aggiunte, int tubo_da_chiudere = -1, bool muto = false)
{
    // Made before the fork: the child only replaces itself.
    std::vector<std::string> variabili;
    for (char** v = environ; *v; ++v)
        variabili.emplace_back(*v);
    variabili.insert(variabili.end(), aggiunte.begin(), aggiunte.end());
    std::vector<char*> ambiente;
    for (std::string& v : variabili)
        ambiente.push_back(v.data());
    ambiente.push_back(nullptr);
    std::string programma = "/proc/self/exe";
    std::string filtro = std::string("--gtest_filter=") + test;
    char* argomenti[] = {programma.data(), filtro.data(), nullptr};
    const pid_t figlio = ::fork();
    if (figlio == 0) {
        if (tubo_da_chiudere >= 0)
            ::close(tubo_da_chiudere);
        if (muto)
            ::dup2(::open("/dev/null", O_WRONLY), STDOUT_FILENO);
        ::execve(programma.c_str(), argomenti, ambiente.data());
        ::_exit(127);
    }
    return figlio;
}

}  // namespace prova
