// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Files on disk: whole reads with a limit that refuse at once what is not a
// regular file, atomic writes that leave the old file whole when they fail,
// appends, and the Italian message of each error.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>

#include "Aiuti.h"
#include "Cartella.h"
#include "Figlio.h"
#include "app/File.h"
#include "app/FileCorsa.h"
#include "app/FileEsercizio.h"
#include "model/corsa/Corsa.h"

namespace sim {
namespace {

// Tests reading, atomic saving and appending on real files, each test in a temporary folder of its
// own. The fixture gives the folder, a usual file name and the list of what the folder holds,
// which lets the tests show that no temporary was left. The parameterised classes derive from it
// and add tables of names, links, errors and sizes. Calls that could block, or that need a limit
// or another user, run in a child process, and its answer is checked in the parent.
class File : public testing::Test {
protected:
    TCartellaProvvisoria cartella;
    // Uses cartella, so it must stay declared after it: members are initialised in the order of
    // declaration.
    std::string percorso = cartella.file("corsa.simcorsa");

    // Lists the entries of the top level only, folders and links included, in whatever order the
    // system gives. A test that expects several names has to sort them.
    std::vector<std::string> nomi() const {
        std::vector<std::string> n;
        for (const auto& v : std::filesystem::directory_iterator(cartella.percorso())) n.push_back(v.path().filename());
        return n;
    }
};

TEST_F(File, ScritturaAtomicaSostituisceTutto) {
    // The old content is much longer than the new, so any of its tail surviving the save would
    // show.
    scriviContenuto(percorso, std::string(5000, 'x'));
    scriviFileAtomico(percorso, "nuovo");
    EXPECT_EQ(contenutoDi(percorso), "nuovo");
    EXPECT_EQ(nomi(), std::vector<std::string>{"corsa.simcorsa"});  // no temporary file left
    EXPECT_EQ(leggiFile(percorso, 100), "nuovo");
}

TEST_F(File, LettoAPezziDiUnMegabyteAlPiu) {
    // 5 << 19 is 2621440 bytes, two and a half times 1048576, so the reading needs two full pieces
    // and a shorter one.
    std::string contenuto(5 << 19, 'x');  // two pieces and a half
    // Changes one byte in every thousand to a letter that depends on its place, so that pieces
    // lost, repeated or swapped would not compare equal.
    for (std::size_t i = 0; i < contenuto.size(); i += 1000) contenuto[i] = static_cast<char>('a' + i % 26);
    scriviContenuto(percorso, contenuto);
    std::string letto;
    std::size_t piuLungo = 0;
    leggiFile(percorso, contenuto.size(), [&](std::string_view pezzo) {
        letto += pezzo;
        piuLungo = std::max(piuLungo, pezzo.size());
    });
    EXPECT_EQ(letto, contenuto);
    // The longest piece is exactly 1048576 bytes: full pieces are used, and none is larger.
    EXPECT_EQ(piuLungo, std::size_t{1} << 20);
    // The limit is inclusive: a file as long as the limit was read above, and one byte less is
    // enough to refuse it.
    EXPECT_THROW(leggiFile(percorso, contenuto.size() - 1, [](std::string_view) {}), ErroreFile);
}

TEST_F(File, UnFileNuovoHaIPermessiDellUmaskEUnoSostituitoIsuoi) {
    // The mask keeps the permission bits and drops those that tell the kind of file.
    const auto permessi = [](const std::string& p) {
        struct stat info {};
        ::stat(p.c_str(), &info);
        return info.st_mode & 07777;
    };
    for (const mode_t maschera : {mode_t{022}, mode_t{077}, mode_t{002}}) {
        // The umask belongs to the whole process, so the old one is kept and put back right after
        // the save, before anything can fail.
        const mode_t prima = ::umask(maschera);
        const std::string nuovo = cartella.file("nuovo-" + std::to_string(maschera));
        scriviFileAtomico(nuovo, "x");
        ::umask(prima);
        // The rights expected are those of a file created plainly: 0666 under 022 gives 0644,
        // under 077 gives 0600, and under 002 gives 0664.
        EXPECT_EQ(permessi(nuovo), 0666 & ~maschera) << "umask " << maschera;
        EXPECT_EQ(::umask(prima), prima) << "the process's umask is left as it was";
    }
    scriviContenuto(percorso, "vecchio");
    ::chmod(percorso.c_str(), 0640);
    scriviFileAtomico(percorso, "nuovo");
    // Replacing a file must not reset its rights to the umask's, even though the content goes
    // through a new file.
    EXPECT_EQ(permessi(percorso), 0640u);
}

TEST_F(File, UnaScritturaFallitaLasciaIlFileComEra) {
    scriviContenuto(percorso, "la corsa di ieri");
    // In a child limited to 100-byte files, as on a full disk.
    const pid_t figlio = ::fork();
    // The limit is set in a child because it would hold for every file the test program writes
    // afterwards. The child leaves with _exit, so no destructor of its copy of the fixture runs on
    // the folder that the parent still uses.
    if (figlio == 0) {
        // Going over the limit sends SIGXFSZ, which ends the process by default. Once it is
        // ignored, the write returns an error instead, and that is the path under test.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limite{100, 100};
        ::setrlimit(RLIMIT_FSIZE, &limite);
        // The text is ten times the limit, so the save fails while writing the content and not
        // before.
        const std::string m = messaggioDi([&] { scriviFileAtomico(percorso, std::string(1000, 'y')); });
        ::_exit(m.find("Impossibile salvare") == 0 ? 0 : 1);
    }
    int stato = 0;
    ::waitpid(figlio, &stato, 0);
    // Status 0 means that the message began as expected. A child ended by a signal fails here as
    // well, because WIFEXITED is then false.
    EXPECT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 0) << "the write did not fail with a message";
    EXPECT_EQ(contenutoDi(percorso), "la corsa di ieri");
    // The half-written temporary has been removed as well, not only kept from replacing the file.
    EXPECT_EQ(nomi(), std::vector<std::string>{"corsa.simcorsa"});
}

struct CasoNome {
    const char* nome;
    std::string file;
    std::string prefisso;  ///< of its temporaries: NAME. or, for a long NAME, its start
};

// Takes the folder from File and the row from the parameter interface, as the other fixtures with
// a table below do.
class NomiDeiTemporanei : public File, public testing::WithParamInterface<CasoNome> {};

// "NAME.XXXXXX" would not fit in a folder entry of 255 bytes from NAME's
// 249th byte on. What a killed save left (here the temporary "...Ab3xY9")
// goes at the next save.
TEST_P(NomiDeiTemporanei, OgniNomeCheIlDiscoAccettaSiSalvaEGliAvanziSiTolgono) {
    const CasoNome& c = GetParam();
    const std::string file = cartella.file(c.file);
    scriviContenuto(file, "vecchio");
    // Some file systems take shorter names. Checking here tells that apart from a fault in the
    // save itself.
    ASSERT_EQ(contenutoDi(file), "vecchio") << "the file system does not take the name";
    // The leftover has the shape of a temporary, the prefix and six letters or digits, and so
    // shows which prefix the save must look for.
    const std::string avanzo = cartella.file(c.prefisso + "Ab3xY9");
    // "nuo" is the beginning of the "nuovo" saved next, as a save stopped halfway would have left
    // it.
    scriviContenuto(avanzo, "nuo");  // cut short
    ASSERT_EQ(contenutoDi(avanzo), "nuo") << "too long for a temporary";
    scriviFileAtomico(file, "nuovo");
    EXPECT_EQ(contenutoDi(file), "nuovo");
    // One entry with the full name: the leftover is gone, the save's own temporary too, and the
    // shortened name was never used for the file.
    EXPECT_EQ(nomi(), std::vector<std::string>{c.file});
}

// Repeats a whole piece of text, needed for characters of several bytes, which the std::string
// constructor with a count cannot repeat.
std::string ripetuto(std::string_view testo, std::size_t volte) {
    std::string r;
    for (std::size_t i = 0; i < volte; ++i) r += testo;
    return r;
}

// A temporary adds a dot and six characters, and 248 + 7 = 255 just fits. From 249 bytes on the
// name is cut to 248, so 241 letters and ".simcorsa" leave ".simcor". In the UTF-8 case the cut
// moves back to a whole character, from 248 bytes to 82 times 3, 246.
INSTANTIATE_TEST_SUITE_P(
    Casi, NomiDeiTemporanei,
    testing::Values(CasoNome{"Corto", "corsa.simcorsa", "corsa.simcorsa."},
                    CasoNome{"Di248Byte", std::string(248, 'a'), std::string(248, 'a') + "."},
                    CasoNome{"Di249Byte", std::string(249, 'a'), std::string(248, 'a') + "."},
                    CasoNome{"Di250Byte", std::string(241, 'a') + ".simcorsa", std::string(241, 'a') + ".simcor."},
                    CasoNome{"Di255Byte", std::string(255, 'a'), std::string(248, 'a') + "."},
                    // 83 three-byte characters: byte 248 is inside the last one
                    CasoNome{"Di250ByteInUtf8", ripetuto("\u20AC", 83) + "x", ripetuto("\u20AC", 82) + "."},
                    // named as a temporary of its own shortened name: it stays
                    CasoNome{"ComeUnTemporaneo", std::string(248, 'a') + ".Zz9Zz9", std::string(248, 'a') + "."}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(File, SoloGliAvanziDiUnSalvataggioSiTolgono) {
    // A folder and a link with a six-letter ending are put where leftovers would be: neither is a
    // regular file, and both must survive.
    std::filesystem::create_directory(cartella.file("corsa.simcorsa.ABCDEF"));
    std::filesystem::create_symlink("altrove", cartella.file("corsa.simcorsa.Qwerty"));
    // Collects the names that must still be there at the end. It starts with corsa.simcorsa, which
    // does not exist yet and is created by the save.
    std::vector<std::string> restano{"corsa.simcorsa", "corsa.simcorsa.ABCDEF", "corsa.simcorsa.Qwerty"};
    // A user's files, however they are named, and what a save cut short left.
    for (const char* nome :
         {"corsa.simcorsa.bak", "corsa.simcorsa.1234567", "corsa.simcorsa.ab-cd_", "corsa.simcorsaX123456",
          "altra.simcorsa.x1Y2z3", "corsa.simcorsa.backup", "corsa.simcorsa.BACKUP", "corsa.simcorsa.x1Y2z3"}) {
        scriviContenuto(cartella.file(nome), "nuo");
        restano.emplace_back(nome);
    }
    // This relies on x1Y2z3 being the last name in the list above: a name added after it would be
    // the one taken out.
    restano.pop_back();  // the only leftover
    // The name has the exact shape of a temporary, but the content is not the beginning of what is
    // being saved, so it counts as the user's own.
    scriviContenuto(cartella.file("corsa.simcorsa.Copia1"), "la mia copia");
    restano.emplace_back("corsa.simcorsa.Copia1");
    scriviFileAtomico(percorso, "nuovo");
    std::vector<std::string> n = nomi();
    std::sort(n.begin(), n.end());
    std::sort(restano.begin(), restano.end());
    EXPECT_EQ(n, restano);
}

// The first link of the list is the one saved through; any others continue the chain from it.
struct CasoCollegamenti {
    const char* nome;
    std::vector<std::pair<std::string, std::string>> collegamenti;  ///< name, what it points to
    const char* esistente;                                          ///< a file there before, or nullptr
    std::string scritto;                                            ///< where the content lands
};

class Collegamenti : public File, public testing::WithParamInterface<CasoCollegamenti> {
protected:
    /// The names under the folder that are not folders, sorted.
    std::vector<std::string> tuttiIFile() const {
        std::vector<std::string> n;
        for (const auto& v : std::filesystem::recursive_directory_iterator(cartella.percorso())) {
            if (!v.is_directory()) n.push_back(v.path().lexically_relative(cartella.percorso()));
        }
        std::sort(n.begin(), n.end());
        return n;
    }
};

// Saving over a symbolic link writes what it points to, as an editor does.
TEST_P(Collegamenti, SiScriveIlFileACuiPortanoECheRestanoCollegamenti) {
    const CasoCollegamenti& c = GetParam();
    // Made for every row, before the links, because some links live in this folder or point into
    // it.
    std::filesystem::create_directory(cartella.file("sotto"));
    // Without an existing file the link points to nothing, and the save has to create its target.
    if (c.esistente) scriviContenuto(cartella.file(c.esistente), "vecchio");
    std::vector<std::string> attesi{c.scritto};
    for (const auto& [nome, bersaglio] : c.collegamenti) {
        // The targets are relative and count from the folder the link is in: "../c.simcorsa"
        // inside sotto is the c.simcorsa at the top.
        std::filesystem::create_symlink(bersaglio, cartella.file(nome));
        attesi.push_back(nome);
    }
    std::sort(attesi.begin(), attesi.end());
    scriviFileAtomico(cartella.file(c.collegamenti.front().first), "nuovo");
    EXPECT_EQ(contenutoDi(cartella.file(c.scritto)), "nuovo");
    for (const auto& [nome, bersaglio] : c.collegamenti) {
        // Reads what the link itself holds, without following it: a save that put a regular file
        // in the link's place would fail here.
        EXPECT_EQ(std::filesystem::read_symlink(cartella.file(nome)), bersaglio) << nome;
    }
    EXPECT_EQ(tuttiIFile(), attesi);  // no temporary left anywhere
}

// In the chain a leads to sotto/b and that leads back up to c, so each step must be resolved from
// a different folder. The text lands in the last file only.
INSTANTIATE_TEST_SUITE_P(
    Casi, Collegamenti,
    testing::Values(CasoCollegamenti{"UnCollegamento", {{"a.simcorsa", "b.simcorsa"}}, "b.simcorsa", "b.simcorsa"},
                    CasoCollegamenti{"UnaCatenaTraCartelle",
                                     {{"a.simcorsa", "sotto/b.simcorsa"}, {"sotto/b.simcorsa", "../c.simcorsa"}},
                                     "c.simcorsa",
                                     "c.simcorsa"},
                    CasoCollegamenti{"UnCollegamentoPendente",
                                     {{"a.simcorsa", "sotto/nuova.simcorsa"}},
                                     nullptr,
                                     "sotto/nuova.simcorsa"}),
    [](const auto& i) { return std::string(i.param.nome); });

// An absolute target must be taken as it is and not joined to the folder of the link, as a
// relative one is.
TEST_F(File, UnCollegamentoAssolutoSiSegue) {
    const std::string file = cartella.file("vera.simcorsa");
    std::filesystem::create_symlink(file, percorso);
    scriviFileAtomico(percorso, "nuovo");
    EXPECT_EQ(contenutoDi(file), "nuovo");
    EXPECT_TRUE(std::filesystem::is_symlink(percorso));
}

// prepara builds the situation in the test's own process, and azione is the call that must fail.
// The flag marks the rows whose error comes from permissions, which root would not be refused.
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
    // In a child: a call that would wait for ever fails instead.
    const std::string m =
        c.comeUtenteComune ? comeUtenteComune(azione) : nelFiglio([&] { return messaggioDi(azione); });
    // Only the end of the message is in the table, since its beginning contains the temporary
    // folder's path, different at each run.
    EXPECT_NE(m.find(c.messaggio), std::string::npos) << m;
    EXPECT_NE(m.find(d), std::string::npos) << "the file is named: " << m;
}

// For the rows whose error needs nothing on the disk.
const auto niente = [](const std::string&) {};

/// A socket bound to `percorso`, left in place when the process ends.
void presa(const std::string& percorso) {
    sockaddr_un indirizzo{};
    indirizzo.sun_family = AF_UNIX;
    // One byte less than the field is copied at most, and the structure starts out zeroed, so the
    // path always ends with a zero.
    percorso.copy(indirizzo.sun_path, sizeof indirizzo.sun_path - 1);
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ::bind(s, reinterpret_cast<const sockaddr*>(&indirizzo), sizeof indirizzo);
    ::close(s);
}

// A fifo and /dev/zero could keep a reader busy for ever, so they must be refused for what they
// are, before any content is read. The size case puts 3 MB against a limit of 2 MB.
INSTANTIATE_TEST_SUITE_P(
    Casi, ErroriDeiFile,
    testing::Values(
        CasoErrore{"NonEsiste", niente, [](const std::string& d) { leggiFile(d + "/x.simcorsa", 100); }, false,
                   "\": il file o la cartella non esiste"},
        CasoErrore{"UnaCartella", [](const std::string& d) { std::filesystem::create_directory(d + "/c"); },
                   [](const std::string& d) { leggiFile(d + "/c", 100); }, false, "\": è una cartella"},
        CasoErrore{"UnaFifo", [](const std::string& d) { ::mkfifo((d + "/f.simcorsa").c_str(), 0666); },
                   [](const std::string& d) { leggiFile(d + "/f.simcorsa", 100); }, false,
                   "\": non è un file ordinario"},
        CasoErrore{"UnDispositivo",
                   [](const std::string& d) { std::filesystem::create_symlink("/dev/zero", d + "/z.simcorsa"); },
                   [](const std::string& d) { leggiFile(d + "/z.simcorsa", 100); }, false,
                   "\": non è un file ordinario"},
        CasoErrore{"UnaPresa", [](const std::string& d) { presa(d + "/p.simcorsa"); },
                   [](const std::string& d) { leggiFile(d + "/p.simcorsa", 100); }, false,
                   "\": non è un file ordinario"},
        CasoErrore{"TroppoGrande",
                   [](const std::string& d) { scriviContenuto(d + "/g", std::string(3 * 1024 * 1024, 'g')); },
                   [](const std::string& d) { leggiFile(d + "/g", 2 * 1024 * 1024); }, false,
                   "\": il file è troppo grande (più di 2 MB)"},
        CasoErrore{"SenzaPermessoDiLettura",
                   [](const std::string& d) {
                       // Mode 0200 lets the owner write but not read, and no one else do either.
                       scriviContenuto(d + "/r", "x");
                       ::chmod((d + "/r").c_str(), 0200);
                   },
                   [](const std::string& d) { leggiFile(d + "/r", 100); }, true, "\": permesso negato"},
        CasoErrore{"SalvareSuUnaCartella", [](const std::string& d) { std::filesystem::create_directory(d + "/c"); },
                   [](const std::string& d) { scriviFileAtomico(d + "/c", "x"); }, false, "\": è una cartella"},
        CasoErrore{"SalvareSuUnCollegamentoAUnaCartella",
                   [](const std::string& d) {
                       std::filesystem::create_directory(d + "/c");
                       // The link is what gets saved to, but the refusal has to come from what it
                       // leads to.
                       std::filesystem::create_symlink("c", d + "/l.simcorsa");
                   },
                   [](const std::string& d) { scriviFileAtomico(d + "/l.simcorsa", "x"); }, false,
                   "\": è una cartella"},
        CasoErrore{"SalvareSuUnCerchioDiCollegamenti",
                   [](const std::string& d) {
                       // Each link points to the other, so following them never ends and the save
                       // has to give up with a message.
                       std::filesystem::create_symlink("b.simcorsa", d + "/a.simcorsa");
                       std::filesystem::create_symlink("a.simcorsa", d + "/b.simcorsa");
                   },
                   [](const std::string& d) { scriviFileAtomico(d + "/a.simcorsa", "x"); }, false,
                   "\": troppi collegamenti simbolici"},
        CasoErrore{"SalvareSuUnaFifo", [](const std::string& d) { ::mkfifo((d + "/f.simcorsa").c_str(), 0666); },
                   [](const std::string& d) { scriviFileAtomico(d + "/f.simcorsa", "x"); }, false,
                   "\": non è un file ordinario"},
        CasoErrore{"SalvareInUnaCartellaChiusa",
                   [](const std::string& d) {
                       // Mode 0555 lets one enter and list the folder but not add to it, so not
                       // even a temporary can be made there.
                       std::filesystem::create_directory(d + "/chiusa");
                       ::chmod((d + "/chiusa").c_str(), 0555);
                   },
                   [](const std::string& d) { scriviFileAtomico(d + "/chiusa/x.simcorsa", "x"); }, true,
                   "\": permesso negato"},
        CasoErrore{"SalvareSuUnFileDiSolaLettura",
                   [](const std::string& d) {
                       // The folder itself can be written to, and replacing a file by renaming
                       // asks only for the folder's rights. The refusal therefore has to look at
                       // the read-only file's own mode.
                       scriviContenuto(d + "/s", "x");
                       ::chmod((d + "/s").c_str(), 0444);
                   },
                   [](const std::string& d) { scriviFileAtomico(d + "/s", "y"); }, true, "\": permesso negato"}),
    [](const auto& i) { return std::string(i.param.nome); });

// prepara leaves at the given path whatever the row is about, or nothing at all, and esercizio is
// the answer expected.
struct CasoInizio {
    const char* nome;
    std::function<void(const std::string& file)> prepara;
    bool esercizio;
};

class InizioDiEsercizio : public File, public testing::WithParamInterface<CasoInizio> {};

// The start-up looks at a file's first bytes to tell an exercise from a run.
TEST_P(InizioDiEsercizio, SoloUnFileOrdinarioCheCominciaComeUnEsercizio) {
    const std::string file = cartella.file("f");
    GetParam().prepara(file);
    // Asked in a child, so that a fifo nobody writes to cannot hang the tests if it gets opened.
    // The answer comes back as text.
    EXPECT_EQ(nelFiglio([&] { return std::string(sembraUnEsercizio(file) ? "sì" : "no"); }),
              GetParam().esercizio ? "sì" : "no");
}

// The format's name alone is not enough to be taken for an exercise. A missing file and a fifo
// give a plain no and not an error.
INSTANTIATE_TEST_SUITE_P(
    Casi, InizioDiEsercizio,
    testing::Values(
        CasoInizio{"UnEsercizio", [](const std::string& f) { salvaFileEsercizio(f, {}); }, true},
        CasoInizio{"SoloIlNome", [](const std::string& f) { scriviContenuto(f, std::string(formatoEsercizio.nome)); },
                   false},
        CasoInizio{"UnAltroFile", [](const std::string& f) { scriviContenuto(f, "Caro diario,\n"); }, false},
        CasoInizio{"NonEsiste", [](const std::string&) {}, false},
        CasoInizio{"UnaFifo", [](const std::string& f) { ::mkfifo(f.c_str(), 0666); }, false}),
    [](const auto& i) { return std::string(i.param.nome); });

// limite is both the size that salva must exceed and the figure the message has to quote.
struct CasoTroppoGrande {
    const char* nome;
    const char* file;
    std::size_t limite;
    std::function<void(const std::string& file, std::size_t lunghezza)> salva;  ///< with a text that long once written
};

class TroppoGrande : public File, public testing::WithParamInterface<CasoTroppoGrande> {};

// A file over the reading limit could be saved but never opened again.
TEST_P(TroppoGrande, UnFileCheNonSiPotrebbeRiaprireNonSiScrive) {
    const CasoTroppoGrande& c = GetParam();
    const std::string file = cartella.file(c.file);
    scriviContenuto(file, "vecchio");
    // The shift turns bytes into megabytes, so 2097152 gives 2. The message can quote the limit
    // exactly only if that is a whole number of them.
    EXPECT_EQ(messaggioDi([&] { c.salva(file, c.limite); }),
              "Impossibile salvare \"" + file + "\": il file supererebbe i " + std::to_string(c.limite >> 20) +
                  " MB e non si potrebbe riaprire");
    // The refusal comes before the old file is touched, and the next check shows that no temporary
    // stays behind.
    EXPECT_EQ(contenutoDi(file), "vecchio");
    EXPECT_EQ(nomi(), std::vector<std::string>{c.file});
}

INSTANTIATE_TEST_SUITE_P(Casi, TroppoGrande,
                         testing::Values(CasoTroppoGrande{"Corsa", "corsa.simcorsa", limiteFileCorsa,
                                                          [](const std::string& file, std::size_t lunghezza) {
                                                              TCorsa corsa;
                                                              // A single field carries all the length, so one
                                                              // setting is enough to take the run's text past the
                                                              // limit.
                                                              corsa.sim.stato.ordine_N1 = testoPiuLungoDi(lunghezza);
                                                              // Puts the long order into the journal, which is all
                                                              // that salvaFileCorsa receives.
                                                              corsa.registraImpostazioni();
                                                              salvaFileCorsa(file, corsa.giornale());
                                                          }},
                                         CasoTroppoGrande{"Esercizio", "lunedi.simesercizio", limiteFileEsercizio,
                                                          [](const std::string& file, std::size_t lunghezza) {
                                                              TEsercizio esercizio;
                                                              esercizio.parametri.durata = testoPiuLungoDi(lunghezza);
                                                              salvaFileEsercizio(file, esercizio);
                                                          }}),
                         [](const auto& i) { return std::string(i.param.nome); });

// Follows one file through creation, appends and a rewrite. Appends after riscrivi continue from
// the new text, not from where the old one ended.
TEST_F(File, AccodareAggiungeAllaFineERiscrivereSostituisce) {
    TFileAccodato f{100};
    f.crea(percorso, "a\n");
    f.accoda("b\n");
    f.accoda("c\n");
    f.sincronizza();
    EXPECT_EQ(contenutoDi(percorso), "a\nb\nc\n");
    f.riscrivi("di nuovo\n");
    f.accoda("e poi\n");
    EXPECT_EQ(contenutoDi(percorso), "di nuovo\ne poi\n");
    // A second holder may not create over an existing file: crea refuses it instead of emptying
    // it.
    TFileAccodato altro{100};
    EXPECT_EQ(messaggioDi([&] { altro.crea(percorso, "x"); }),
              "Impossibile salvare \"" + percorso + "\": il file esiste già");
}

TEST_F(File, UnFileAccodatoNonSuperaIlLimiteNemmenoInParte) {
    TFileAccodato f{10};
    const std::string rifiuto = "Impossibile salvare \"" + percorso + "\": il file supererebbe i 10 byte";
    // rfind from position 0 finds the text only at the very start, so the rest of the message is
    // left free. The text is 11 bytes against a limit of 10.
    EXPECT_EQ(messaggioDi([&] { f.crea(percorso, "12345678901"); }).rfind(rifiuto, 0), 0u);
    // The refused creation leaves no empty file, and the same object can then create it with a
    // shorter text.
    EXPECT_TRUE(nomi().empty());
    f.crea(percorso, "12345");
    // 5 bytes written and 6 more make 11, so all 6 are refused. The next append of 5 reaches
    // exactly 10 and passes, and the content then shows that no part of the refused text was
    // written.
    EXPECT_EQ(messaggioDi([&] { f.accoda("678901"); }).rfind(rifiuto, 0), 0u);
    f.accoda("67890");
    EXPECT_EQ(contenutoDi(percorso), "1234567890");
    EXPECT_EQ(messaggioDi([&] { f.accoda("1"); }).rfind(rifiuto, 0), 0u);
    // A rewrite is measured before it replaces anything, so the ten bytes already there stay.
    EXPECT_EQ(messaggioDi([&] { f.riscrivi("12345678901"); }).rfind(rifiuto, 0), 0u);
    EXPECT_EQ(contenutoDi(percorso), "1234567890");
    f.riscrivi("nuovo");  // a new start counts from zero
    f.accoda("12345");
    EXPECT_EQ(contenutoDi(percorso), "nuovo12345");
}

// The lock says "in use" to every other opener, in this program or
// another, and goes with the file's holder however it ends.
TEST_F(File, UnFileAccodatoEInUsoFinchéLoSiTiene) {
    // A file that does not exist is not in use, and asking about it is no error.
    EXPECT_FALSE(fileInUso(percorso));  // none there
    {
        // The inner block sets how long the file is held: when it ends, the object is destroyed
        // and the file becomes free with no explicit call.
        TFileAccodato f{100};
        f.crea(percorso, "tenuto");
        EXPECT_TRUE(fileInUso(percorso));
        // While the file is held the deletion is refused with false, and the file stays.
        EXPECT_FALSE(eliminaSeLibero(percorso));
        // The same question from another process, since a mark kept only in this program's memory
        // would not be seen by a second one.
        EXPECT_EQ(nelFiglio([&] { return std::string(fileInUso(percorso) ? "in uso" : "libero"); }), "in uso");
    }
    EXPECT_FALSE(fileInUso(percorso));
    // Once free, the same call deletes the file and says so.
    EXPECT_TRUE(eliminaSeLibero(percorso));
    EXPECT_TRUE(nomi().empty());
    TFileAccodato f{100};
    f.crea(percorso, "via");
    // The holder can delete its own file without letting go of it first, which eliminaSeLibero
    // refused to others above.
    f.elimina();
    EXPECT_TRUE(nomi().empty());
}

}  // namespace
}  // namespace sim
