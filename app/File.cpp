// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "File.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <random>

namespace sim {

namespace {

std::string conPercorso(std::string_view azione, std::string_view percorso, std::string_view motivo) {
    std::string m;
    m.append(azione).append(" \"").append(percorso).append("\": ").append(motivo);
    return m;
}

std::string cartellaDi(const std::string& percorso) {
    const std::size_t barra = percorso.find_last_of('/');
    if (barra == std::string::npos) return ".";
    return barra == 0 ? "/" : percorso.substr(0, barra);
}

std::string_view nomeDi(std::string_view percorso) {
    const std::size_t barra = percorso.find_last_of('/');
    return barra == std::string_view::npos ? percorso : percorso.substr(barra + 1);
}

std::string nellaCartella(const std::string& cartella, std::string_view nome) {
    std::string percorso = cartella == "/" ? cartella : cartella + "/";
    return percorso.append(nome);
}

/// A temporary's name less its six random characters: "NAME." when
/// "NAME.XXXXXX" fits in a folder entry, otherwise NAME cut short so that it
/// fits, at the start of a UTF-8 character (at most three bytes back).
std::string prefissoTemporaneo(std::string_view nome) {
    constexpr std::size_t casuali = std::string_view(".XXXXXX").size();
    std::size_t n = std::min<std::size_t>(nome.size(), NAME_MAX - casuali);
    const auto continuazione = [&](std::size_t i) { return (static_cast<unsigned char>(nome[i]) & 0xC0) == 0x80; };
    for (int passi = 0; passi < 3 && n > 0 && n < nome.size() && continuazione(n); ++passi) --n;
    return std::string(nome.substr(0, n)) + ".";
}

/// A name that creaTemporaneo makes from `prefisso`: six more letters or
/// digits that mix capitals and small letters, as ours always do and as
/// those of earlier versions (made by mkstemp) nearly always did; a user's
/// "NAME.backup" or "NAME.BACKUP" is not one.
bool nomeTemporaneo(std::string_view nome, std::string_view prefisso) {
    if (nome.size() != prefisso.size() + 6 || !nome.starts_with(prefisso)) return false;
    const std::string_view casuali = nome.substr(prefisso.size());
    const auto tra = [](char a, char z) { return [a, z](char c) { return c >= a && c <= z; }; };
    const auto cifraOLettera = [&](char c) { return tra('a', 'z')(c) || tra('A', 'Z')(c) || tra('0', '9')(c); };
    return std::all_of(casuali.begin(), casuali.end(), cifraOLettera) &&
           std::any_of(casuali.begin(), casuali.end(), tra('a', 'z')) &&
           std::any_of(casuali.begin(), casuali.end(), tra('A', 'Z'));
}

/// Six letters and digits that mix capitals and small letters, as
/// nomeTemporaneo takes for ours.
std::string sei(std::mt19937_64& caso) {
    static constexpr std::string_view cifre = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string s(6, ' ');
    s[0] = cifre[caso() % 26];       // a capital
    s[1] = cifre[26 + caso() % 26];  // a small letter
    for (std::size_t i = 2; i < s.size(); ++i) s[i] = cifre[caso() % cifre.size()];
    std::shuffle(s.begin(), s.end(), caso);
    return s;
}

/// Creates a new file "PREFISSO" + six characters in the folder, with the
/// mode that the process's umask gives 0666, as mkstemp does but without
/// its fixed 0600; returns its descriptor and puts its path in `percorso`,
/// or -1 with errno set.
int creaTemporaneo(const std::string& cartella, const std::string& prefisso, std::string& percorso) {
    thread_local std::mt19937_64 caso{std::random_device{}()};
    for (int tentativi = 0; tentativi < 100; ++tentativi) {
        percorso = nellaCartella(cartella, prefisso + sei(caso));
        const int fd = ::open(percorso.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

/// The regular file `nome` in the folder begins as `inizio` does, as far as
/// either goes: what a save that was cut short left of such a content.
bool iniziaCome(int cartella, const char* nome, std::string_view inizio) {
    const int fd = ::openat(cartella, nome, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    char letti[16];
    const ssize_t n = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) ? ::read(fd, letti, sizeof letti) : -1;
    ::close(fd);
    if (n < 0) return false;
    const std::size_t comuni = std::min(static_cast<std::size_t>(n), inizio.size());
    return std::string_view(letti, comuni) == inizio.substr(0, comuni);
}

/// Removes what saves of the file `nome` left in the folder when they were
/// killed: regular files named as its temporaries are, which begin as the
/// file's new content does (the file excepted).
void eliminaAvanzi(const std::string& cartella, std::string_view prefisso, std::string_view nome,
                   std::string_view contenuto) {
    DIR* d = ::opendir(cartella.c_str());
    if (d == nullptr) return;
    while (const dirent* voce = ::readdir(d)) {
        if (voce->d_name != nome && nomeTemporaneo(voce->d_name, prefisso) &&
            iniziaCome(::dirfd(d), voce->d_name, contenuto.substr(0, 16))) {
            ::unlinkat(::dirfd(d), voce->d_name, 0);
        }
    }
    ::closedir(d);
}

/// The folder's entry of a renamed file reaches the disk too.
void sincronizzaCartella(const std::string& cartella) {
    const int fd = ::open(cartella.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

constexpr const char* nonOrdinario = "non è un file ordinario";

/// "64 MB", or "100 byte" for a limit that is no whole number of MB.
std::string testoDimensione(std::size_t byte) {
    constexpr std::size_t mega = 1024 * 1024;
    return byte % mega == 0 ? std::to_string(byte / mega) + " MB" : std::to_string(byte) + " byte";
}

/// Where a save of `percorso` lands: the end of its chain of symbolic
/// links, which may not exist yet. The links themselves stay as they are.
std::string destinazione(const std::string& percorso) {
    std::string p = percorso;
    for (int salti = 0; salti < 40; ++salti) {  // as many as the system follows
        struct stat info {};
        if (::lstat(p.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return p;
        char bersaglio[PATH_MAX];
        const ssize_t n = ::readlink(p.c_str(), bersaglio, sizeof bersaglio);
        if (n < 0) throw ErroreFile::salvataggio(percorso, motivoDiSistema(errno));
        if (n == sizeof bersaglio) throw ErroreFile::salvataggio(percorso, motivoDiSistema(ENAMETOOLONG));
        const std::string_view b(bersaglio, static_cast<std::size_t>(n));
        p = b.starts_with('/') ? std::string(b) : nellaCartella(cartellaDi(p), b);
    }
    throw ErroreFile::salvataggio(percorso, motivoDiSistema(ELOOP));
}

/// A regular file open for reading, closed when it goes out of scope.
class TLettura {
public:
    /// Opens without waiting and refuses anything but a regular file: a
    /// FIFO or a device could keep the open or a read waiting for ever.
    explicit TLettura(const std::string& percorso);
    ~TLettura() { ::close(fd_); }
    TLettura(const TLettura&) = delete;
    TLettura& operator=(const TLettura&) = delete;

    std::size_t dimensione() const { return dimensione_; }
    /// Up to `massimo` more bytes, fewer at the end of the file.
    std::string leggi(std::size_t massimo);
    /// Reads up to `quanti` more bytes into `dati`: how many, fewer only at
    /// the end of the file.
    std::size_t riempi(char* dati, std::size_t quanti);

private:
    const std::string& percorso_;
    int fd_ = -1;
    std::size_t dimensione_ = 0;
};

TLettura::TLettura(const std::string& percorso) : percorso_(percorso) {
    fd_ = ::open(percorso.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    // A socket cannot be opened at all: it is no file to read either.
    if (fd_ < 0) throw ErroreFile::apertura(percorso, errno == ENXIO ? nonOrdinario : motivoDiSistema(errno));
    struct stat info {};
    const int errore = ::fstat(fd_, &info) == 0 ? 0 : errno;
    if (errore == 0 && S_ISREG(info.st_mode)) {
        dimensione_ = static_cast<std::size_t>(info.st_size);
        return;
    }
    ::close(fd_);
    if (errore != 0) throw ErroreFile::apertura(percorso, motivoDiSistema(errore));
    throw ErroreFile::apertura(percorso, S_ISDIR(info.st_mode) ? "è una cartella" : nonOrdinario);
}

std::string TLettura::leggi(std::size_t massimo) {
    // A byte more than the file has: reading it tells the end without
    // growing the buffer, unless the file grew meanwhile.
    std::string dati(std::min(dimensione_ + 1, massimo), '\0');
    std::size_t letti = riempi(dati.data(), dati.size());
    while (letti == dati.size() && letti < massimo) {  // the file has grown
        dati.resize(std::min(massimo, letti + 4096));
        letti += riempi(dati.data() + letti, dati.size() - letti);
    }
    dati.resize(letti);
    return dati;
}

std::size_t TLettura::riempi(char* dati, std::size_t quanti) {
    std::size_t letti = 0;
    while (letti < quanti) {
        const ssize_t n = ::read(fd_, dati + letti, quanti - letti);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw ErroreFile::apertura(percorso_, motivoDiSistema(errno));
        if (n == 0) break;
        letti += static_cast<std::size_t>(n);
    }
    return letti;
}

}  // namespace

ErroreFile ErroreFile::apertura(std::string_view percorso, std::string_view motivo) {
    return {conPercorso("Impossibile aprire", percorso, motivo), motivo};
}

ErroreFile ErroreFile::salvataggio(std::string_view percorso, std::string_view motivo) {
    return {conPercorso("Impossibile salvare", percorso, motivo), motivo};
}

std::string motivoDiSistema(int numeroErrore) {
    switch (numeroErrore) {
        case ENOENT: return "il file o la cartella non esiste";
        case EACCES:
        case EPERM: return "permesso negato";
        case EISDIR: return "è una cartella";
        case EEXIST: return "il file esiste già";
        case ENOTDIR: return "una parte del percorso non è una cartella";
        case ENOSPC:
        case EDQUOT: return "non c'è più spazio sul disco";
        case EROFS: return "il disco è di sola lettura";
        case ENAMETOOLONG: return "il nome è troppo lungo";
        case ELOOP: return "troppi collegamenti simbolici";
        case EIO: return "errore di lettura o scrittura del disco";
        default: return "errore di sistema " + std::to_string(numeroErrore) + " (" + std::strerror(numeroErrore) + ")";
    }
}

namespace {

ErroreFile troppoGrande(const std::string& percorso, std::size_t limite) {
    return ErroreFile::apertura(percorso, "il file è troppo grande (più di " + testoDimensione(limite) + ")");
}

}  // namespace

std::string leggiFile(const std::string& percorso, std::size_t limite) {
    TLettura file(percorso);
    if (file.dimensione() > limite) throw troppoGrande(percorso, limite);
    std::string contenuto = file.leggi(limite + 1);  // a byte past the limit tells a file that grew
    if (contenuto.size() > limite) throw troppoGrande(percorso, limite);
    return contenuto;
}

void leggiFile(const std::string& percorso, std::size_t limite, const std::function<void(std::string_view)>& uscita) {
    TLettura file(percorso);
    if (file.dimensione() > limite) throw troppoGrande(percorso, limite);
    // One buffer for every piece; for a smaller file, a byte more than it
    // has, as leggi takes.
    std::string pezzo(std::min(file.dimensione() + 1, std::size_t{1} << 20), '\0');
    std::size_t letti = 0;
    while (const std::size_t n = file.riempi(pezzo.data(), pezzo.size())) {
        letti += n;
        if (letti > limite) throw troppoGrande(percorso, limite);  // the file grew while it was read
        uscita(std::string_view(pezzo).substr(0, n));
    }
}

std::string leggiInizio(const std::string& percorso, std::size_t quanti) { return TLettura(percorso).leggi(quanti); }

bool scriviTutto(int fd, std::string_view dati) {
    while (!dati.empty()) {
        const ssize_t n = ::write(fd, dati.data(), dati.size());
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = EIO;  // nothing written, and no reason given
        if (n <= 0) return false;
        dati.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

void controllaDimensione(const std::string& percorso, std::size_t dimensione, std::size_t limite) {
    if (dimensione <= limite) return;
    throw ErroreFile::salvataggio(percorso,
                                  "il file supererebbe i " + testoDimensione(limite) + " e non si potrebbe riaprire");
}

void scriviFileAtomico(const std::string& percorso, std::string_view contenuto) {
    scriviFileAtomico(
        percorso, [&](const TScrittura& scrivi) { scrivi(contenuto); }, contenuto.size());
}

void scriviFileAtomico(const std::string& percorso, const std::function<void(const TScrittura&)>& produci,
                       std::size_t limite) {
    const auto errore = [&](int e) { return ErroreFile::salvataggio(percorso, motivoDiSistema(e)); };
    const std::string file = destinazione(percorso);
    struct stat info {};
    const bool esiste = ::stat(file.c_str(), &info) == 0;
    if (esiste && S_ISDIR(info.st_mode)) throw errore(EISDIR);
    // A FIFO or a device would be replaced by a regular file.
    if (esiste && !S_ISREG(info.st_mode)) throw ErroreFile::salvataggio(percorso, nonOrdinario);
    if (esiste && ::access(file.c_str(), W_OK) != 0) throw errore(errno);

    const std::string cartella = cartellaDi(file);
    const std::string prefisso = prefissoTemporaneo(nomeDi(file));
    std::string temporaneo;
    const int fd = creaTemporaneo(cartella, prefisso, temporaneo);
    if (fd < 0) throw errore(errno);
    // The new file gets the old one's permissions; a new one, the usual ones
    // that the process's umask left at its creation.
    if (esiste) ::fchmod(fd, info.st_mode & 07777);
    std::string inizio;  // enough of the content to know leftovers of it
    std::size_t scritti = 0;
    try {
        produci([&](std::string_view pezzo) {
            if (pezzo.size() > limite - scritti) controllaDimensione(percorso, limite + 1, limite);
            if (!scriviTutto(fd, pezzo)) throw errore(errno);
            if (inizio.size() < 16) inizio.append(pezzo.substr(0, 16 - inizio.size()));
            scritti += pezzo.size();
        });
    } catch (...) {
        // A content refused or a write that failed leaves nothing behind.
        ::close(fd);
        ::unlink(temporaneo.c_str());
        throw;
    }
    int fallito = ::fsync(fd) != 0 ? errno : 0;
    if (::close(fd) != 0 && fallito == 0) fallito = errno;
    if (fallito != 0) {
        ::unlink(temporaneo.c_str());
        throw errore(fallito);
    }
    if (::rename(temporaneo.c_str(), file.c_str()) != 0) {
        const int r = errno;
        ::unlink(temporaneo.c_str());
        throw errore(r);
    }
    eliminaAvanzi(cartella, prefisso, nomeDi(file), inizio);
    sincronizzaCartella(cartella);
}

void TFileAccodato::crea(const std::string& percorso, std::string_view contenuto) {
    controllaDimensione(percorso, contenuto.size(), limite_);
    chiudi();
    fd_ = ::open(percorso.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0666);
    if (fd_ < 0) throw ErroreFile::salvataggio(percorso, motivoDiSistema(errno));
    percorso_ = percorso;
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) fallito(errno);
    dimensione_ = 0;
    accoda(contenuto);
    sincronizzaCartella(cartellaDi(percorso));
}

void TFileAccodato::riscrivi(std::string_view contenuto) {
    if (fd_ < 0) return;
    controllaDimensione(percorso_, contenuto.size(), limite_);
    if (::ftruncate(fd_, 0) != 0) fallito(errno);
    dimensione_ = 0;
    accoda(contenuto);
}

void TFileAccodato::accoda(std::string_view contenuto) {
    if (fd_ < 0) return;
    controllaDimensione(percorso_, dimensione_ + contenuto.size(), limite_);
    if (!scriviTutto(fd_, contenuto)) fallito(errno);
    dimensione_ += contenuto.size();
}

void TFileAccodato::sincronizza() {
    if (fd_ >= 0 && ::fdatasync(fd_) != 0) fallito(errno);
}

void TFileAccodato::elimina() {
    if (fd_ < 0) return;
    ::unlink(percorso_.c_str());  // still locked: no other program takes it meanwhile
    chiudi();
}

void TFileAccodato::chiudi() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

void TFileAccodato::fallito(int numeroErrore) {
    chiudi();
    throw ErroreFile::salvataggio(percorso_, motivoDiSistema(numeroErrore));
}

namespace {

/// The file opened and locked for this program, or -1 when a running
/// program holds it or it cannot be opened.
int prendiSeLibero(const std::string& percorso) {
    const int fd = ::open(percorso.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
    ::close(fd);
    return -1;
}

}  // namespace

bool fileInUso(const std::string& percorso) {
    const int fd = ::open(percorso.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool inUso = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return inUso;
}

bool eliminaSeLibero(const std::string& percorso) {
    const int fd = prendiSeLibero(percorso);
    if (fd < 0) return false;
    const bool eliminato = ::unlink(percorso.c_str()) == 0;
    ::close(fd);
    return eliminato;
}

}  // namespace sim
