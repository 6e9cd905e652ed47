// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's files on disk: a whole file read, a whole file written or
// nothing, a file appended to and flushed. Every failure is an ErroreFile
// whose message, in Italian, names the file and says why.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "model/giorno/Errori.h"

namespace sim {

class ErroreFile : public ErroreSimulazione {
public:
    using ErroreSimulazione::ErroreSimulazione;
    /// "Impossibile aprire "percorso": motivo", and the same for saving.
    static ErroreFile apertura(std::string_view percorso, std::string_view motivo);
    static ErroreFile salvataggio(std::string_view percorso, std::string_view motivo);

    /// Why, without the file's name; the whole message when it was not
    /// given apart.
    const std::string& motivo() const { return motivo_.empty() ? messaggio() : motivo_; }

private:
    ErroreFile(std::string messaggio, std::string_view motivo)
        : ErroreSimulazione(std::move(messaggio)), motivo_(motivo) {}

    std::string motivo_;
};

/// Why a system call failed, in Italian.
std::string motivoDiSistema(int numeroErrore);

/// The whole content of a regular file of at most `limite` bytes. Anything
/// but a regular file (a FIFO, a device, a socket) is refused at once.
std::string leggiFile(const std::string& percorso, std::size_t limite);

/// The same given to `uscita` in pieces of at most a megabyte, in order, so
/// that the content is never held whole.
void leggiFile(const std::string& percorso, std::size_t limite, const std::function<void(std::string_view)>& uscita);

/// The first `quanti` bytes of a regular file, fewer when it is shorter;
/// refused as leggiFile refuses.
std::string leggiInizio(const std::string& percorso, std::size_t quanti);

/// Writes every byte to the descriptor, however the system splits the
/// writing; false, with errno set, when it cannot.
bool scriviTutto(int fd, std::string_view dati);

/// Refuses content of `dimensione` bytes that a read with `limite` would
/// refuse: an ErroreFile for saving, before anything is written.
void controllaDimensione(const std::string& percorso, std::size_t dimensione, std::size_t limite);

/// Replaces the file's content, or leaves the file as it was: the content
/// goes to a new file in the same folder, is flushed to the disk, and only
/// then takes the old one's name. A symbolic link, or a chain of them, is
/// followed: the file at its end is replaced (or made), the links stay. An
/// existing file that is not writable, or not a regular file, is not
/// replaced.
void scriviFileAtomico(const std::string& percorso, std::string_view contenuto);

/// Takes one piece of a content, in order.
using TScrittura = std::function<void(std::string_view)>;

/// The same for a content that `produci` gives piece by piece to the
/// writing it is handed, never held whole; one past `limite` bytes is
/// refused as controllaDimensione refuses it, leaving the file as it was.
void scriviFileAtomico(const std::string& percorso, const std::function<void(const TScrittura&)>& produci,
                       std::size_t limite);

/// A file that grows, held by this program alone: an exclusive lock on it
/// tells other programs that it is in use, and goes away with the program
/// however it ends. Writes reach the disk when sincronizza says so.
class TFileAccodato {
public:
    explicit TFileAccodato(std::size_t limite) : limite_(limite) {}
    TFileAccodato(const TFileAccodato&) = delete;
    TFileAccodato& operator=(const TFileAccodato&) = delete;
    ~TFileAccodato() { chiudi(); }

    /// Creates the file, which must not exist yet, locked, with `contenuto`.
    void crea(const std::string& percorso, std::string_view contenuto);
    /// Replaces the whole content, in the same file and under the same lock.
    void riscrivi(std::string_view contenuto);
    void accoda(std::string_view contenuto);
    /// What was written reaches the disk.
    void sincronizza();
    /// Removes the file, then lets it go.
    void elimina();
    /// Lets the file go, as it is.
    void chiudi();
    bool aperto() const { return fd_ >= 0; }
    const std::string& percorso() const { return percorso_; }

private:
    [[noreturn]] void fallito(int numeroErrore);

    std::size_t limite_;
    std::size_t dimensione_ = 0;
    int fd_ = -1;
    std::string percorso_;
};

/// A file held by a running program (TFileAccodato).
bool fileInUso(const std::string& percorso);

/// Removes the file unless a running program holds it; false when it was
/// held or could not be removed.
bool eliminaSeLibero(const std::string& percorso);

}  // namespace sim
