// SPDX-License-Identifier: GPL-3.0-or-later
// Files on disk: whole reads with a limit, atomic writes that leave the old
// file whole when they fail, appends, and the Italian message of each error.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>

#include "Aiuti.h"
#include "Cartella.h"
#include "app/File.h"

namespace sim {
namespace {

/// Runs `azione` in a child process as an ordinary user (the tests may run
/// as root, for whom permissions do not apply) and returns its message.
std::string comeUtenteComune(const std::function<void()>& azione) {
    int tubo[2];
    if (::pipe(tubo) != 0) return "pipe";
    const pid_t figlio = ::fork();
    if (figlio == 0) {
        ::close(tubo[0]);
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
        const std::string m = messaggioDi(azione);
        (void)!::write(tubo[1], m.data(), m.size());
        ::_exit(0);
    }
    ::close(tubo[1]);
    std::string m;
    char buf[256];
    for (ssize_t n; (n = ::read(tubo[0], buf, sizeof buf)) > 0;) m.append(buf, static_cast<std::size_t>(n));
    ::close(tubo[0]);
    int stato = 0;
    ::waitpid(figlio, &stato, 0);
    return m;
}

class File : public testing::Test {
protected:
    TCartellaProvvisoria cartella;
    std::string percorso = cartella.file("corsa.simcorsa");

    std::vector<std::string> nomi() const {
        std::vector<std::string> n;
        for (const auto& v : std::filesystem::directory_iterator(cartella.percorso())) n.push_back(v.path().filename());
        return n;
    }
};

TEST_F(File, ScritturaAtomicaSostituisceTutto) {
    scriviContenuto(percorso, std::string(5000, 'x'));
    scriviFileAtomico(percorso, "nuovo");
    EXPECT_EQ(contenutoDi(percorso), "nuovo");
    EXPECT_EQ(nomi(), std::vector<std::string>{"corsa.simcorsa"});  // no temporary file left
    EXPECT_EQ(leggiFile(percorso, 100), "nuovo");
}

TEST_F(File, UnaScritturaFallitaLasciaIlFileComEra) {
    scriviContenuto(percorso, "la corsa di ieri");
    // In a child limited to 100-byte files, as on a full disk.
    const pid_t figlio = ::fork();
    if (figlio == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limite{100, 100};
        ::setrlimit(RLIMIT_FSIZE, &limite);
        const std::string m = messaggioDi([&] { scriviFileAtomico(percorso, std::string(1000, 'y')); });
        ::_exit(m.find("Impossibile salvare") == 0 ? 0 : 1);
    }
    int stato = 0;
    ::waitpid(figlio, &stato, 0);
    EXPECT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 0) << "the write did not fail with a message";
    EXPECT_EQ(contenutoDi(percorso), "la corsa di ieri");
    EXPECT_EQ(nomi(), std::vector<std::string>{"corsa.simcorsa"});
}

struct CasoErrore {
    const char* nome;
    std::function<void(const std::string& cartella)> prepara;
    std::function<void(const std::string& cartella)> azione;
    bool comeUtenteComune;
    const char* messaggio;  ///< after the file's name
};

class ErroriDeiFile : public File, public testing::WithParamInterface<CasoErrore> {};

TEST_P(ErroriDeiFile, UnMessaggioCheNominaIlFile) {
    const CasoErrore& c = GetParam();
    const std::string d = cartella.percorso();
    ::chmod(d.c_str(), 0777);  // an ordinary user may reach it
    c.prepara(d);
    const auto azione = [&] { c.azione(d); };
    const std::string m = c.comeUtenteComune ? comeUtenteComune(azione) : messaggioDi(azione);
    EXPECT_NE(m.find(c.messaggio), std::string::npos) << m;
    EXPECT_NE(m.find(d), std::string::npos) << "the file is named: " << m;
}

const auto niente = [](const std::string&) {};

INSTANTIATE_TEST_SUITE_P(
    Casi, ErroriDeiFile,
    testing::Values(
        CasoErrore{"NonEsiste", niente, [](const std::string& d) { leggiFile(d + "/x.simcorsa", 100); }, false,
                   "\": il file o la cartella non esiste"},
        CasoErrore{"UnaCartella", [](const std::string& d) { std::filesystem::create_directory(d + "/c"); },
                   [](const std::string& d) { leggiFile(d + "/c", 100); }, false, "\": è una cartella"},
        CasoErrore{"TroppoGrande",
                   [](const std::string& d) { scriviContenuto(d + "/g", std::string(3 * 1024 * 1024, 'g')); },
                   [](const std::string& d) { leggiFile(d + "/g", 2 * 1024 * 1024); }, false,
                   "\": il file è troppo grande (più di 2 MB)"},
        CasoErrore{"SenzaPermessoDiLettura",
                   [](const std::string& d) {
                       scriviContenuto(d + "/r", "x");
                       ::chmod((d + "/r").c_str(), 0200);
                   },
                   [](const std::string& d) { leggiFile(d + "/r", 100); }, true, "\": permesso negato"},
        CasoErrore{"SalvareSuUnaCartella", [](const std::string& d) { std::filesystem::create_directory(d + "/c"); },
                   [](const std::string& d) { scriviFileAtomico(d + "/c", "x"); }, false, "\": è una cartella"},
        CasoErrore{"SalvareInUnaCartellaChiusa",
                   [](const std::string& d) {
                       std::filesystem::create_directory(d + "/chiusa");
                       ::chmod((d + "/chiusa").c_str(), 0555);
                   },
                   [](const std::string& d) { scriviFileAtomico(d + "/chiusa/x.simcorsa", "x"); }, true,
                   "\": permesso negato"},
        CasoErrore{"SalvareSuUnFileDiSolaLettura",
                   [](const std::string& d) {
                       scriviContenuto(d + "/s", "x");
                       ::chmod((d + "/s").c_str(), 0444);
                   },
                   [](const std::string& d) { scriviFileAtomico(d + "/s", "y"); }, true, "\": permesso negato"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(File, AccodareAggiungeAllaFine) {
    TFileAccodato f;
    f.crea(percorso, "a\n");
    f.accoda("b\n");
    f.accoda("c\n");
    EXPECT_EQ(contenutoDi(percorso), "a\nb\nc\n");
    f.crea(percorso, "di nuovo\n");
    EXPECT_EQ(contenutoDi(percorso), "di nuovo\n");
}

}  // namespace
}  // namespace sim
