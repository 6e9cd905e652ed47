// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Calls run in a child process: one that might wait for ever, so that the
// test fails instead of hanging, and one that needs an ordinary user's
// permissions (the tests may run as root, for whom permissions do not apply).

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "Aiuti.h"

namespace sim {

/// The text that `azione` gives, computed in a child process. A child still
/// running after a generous alarm is ended: the text then tells how, and no
/// test expects it. With `utenteComune`, the child first becomes "nobody".
inline std::string nelFiglio(const std::function<std::string()>& azione, bool utenteComune = false) {
    int tubo[2];
    if (::pipe(tubo) != 0) return "pipe";
    const pid_t figlio = ::fork();
    if (figlio == 0) {
        ::close(tubo[0]);
        ::alarm(60);
        if (utenteComune && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
        const std::string t = azione();
        (void)!::write(tubo[1], t.data(), t.size());
        ::_exit(0);
    }
    ::close(tubo[1]);
    std::string t;
    char buf[256];
    for (ssize_t n; (n = ::read(tubo[0], buf, sizeof buf)) > 0;) t.append(buf, static_cast<std::size_t>(n));
    ::close(tubo[0]);
    int stato = 0;
    ::waitpid(figlio, &stato, 0);
    if (WIFSIGNALED(stato)) t += "(the child was ended by signal " + std::to_string(WTERMSIG(stato)) + ")";
    return t;
}

/// The message of the error that `azione` raises, "" for none, as an
/// ordinary user.
inline std::string comeUtenteComune(const std::function<void()>& azione) {
    return nelFiglio([&] { return messaggioDi(azione); }, true);
}

}  // namespace sim
