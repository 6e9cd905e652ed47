// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Work done as an ordinary user: the tests may run as root, for whom file
// permissions do not apply.

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace sim {

/// Runs `calcolo` in a child process as user and group 65534 when the test
/// runs as root, and returns what it gave; "" when it could not run.
inline std::string comeUtenteComune(const std::function<std::string()>& calcolo) {
    int tubo[2];
    if (::pipe(tubo) != 0) return {};
    const pid_t figlio = ::fork();
    if (figlio == 0) {
        ::close(tubo[0]);
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
        const std::string r = calcolo();
        (void)!::write(tubo[1], r.data(), r.size());
        ::_exit(0);
    }
    ::close(tubo[1]);
    std::string r;
    char buf[4096];
    for (ssize_t n; (n = ::read(tubo[0], buf, sizeof buf)) > 0;) r.append(buf, static_cast<std::size_t>(n));
    ::close(tubo[0]);
    int stato = 0;
    ::waitpid(figlio, &stato, 0);
    return r;
}

}  // namespace sim
