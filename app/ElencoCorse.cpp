// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ElencoCorse.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <system_error>
#include <utility>

#include "File.h"

namespace sim {

namespace fs = std::filesystem;

namespace {

void raccogli(const fs::path& cartella, std::vector<TVoceElenco>& elenco) {
    std::vector<fs::directory_entry> voci;
    std::error_code e;
    // Stepped with an error code: what was listed before a failure is kept,
    // and the failure is an entry of its own.
    for (fs::directory_iterator i(cartella, e), fine; !e && i != fine; i.increment(e)) voci.push_back(*i);
    if (e) elenco.push_back({cartella.string(), motivoDiSistema(e.value()), std::nullopt});
    std::sort(voci.begin(), voci.end());
    for (const fs::directory_entry& v : voci) {
        std::error_code tipo;
        if (v.is_directory(tipo) && !v.is_symlink(tipo)) {
            raccogli(v.path(), elenco);
        } else if (nomeDiCorsa(v.path().filename().string())) {
            elenco.push_back({v.path().string(), {}, std::nullopt});
        }
    }
}

/// Entries that are a file listed before, by its device and inode: what
/// every name of a file shares, whatever the links on the way.
void segnaStessiFile(std::vector<TVoceElenco>& elenco) {
    std::map<std::pair<dev_t, ino_t>, std::size_t> visti;
    for (std::size_t i = 0; i < elenco.size(); ++i) {
        struct stat info {};
        if (!elenco[i].errore.empty() || ::stat(elenco[i].percorso.c_str(), &info) != 0) continue;
        const auto [primo, nuovo] = visti.try_emplace({info.st_dev, info.st_ino}, i);
        if (!nuovo) elenco[i].stessoFileDi = elenco[primo->second].percorso;
    }
}

}  // namespace

bool nomeDiCorsa(std::string nome) {
    // Lowers ASCII letters only, so the bytes of accented UTF-8 characters stay as they are.
    std::transform(nome.begin(), nome.end(), nome.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    constexpr std::string_view estensione = ".simcorsa";
    return nome.ends_with(estensione) || nome.find(std::string(estensione) + ".") != std::string::npos;
}

std::vector<TVoceElenco> elencaCorse(const std::vector<std::string>& percorsi) {
    std::vector<TVoceElenco> elenco;
    for (const std::string& p : percorsi) {
        std::error_code e;
        if (fs::is_directory(p, e)) {
            raccogli(p, elenco);
        } else {
            elenco.push_back({p, {}, std::nullopt});
        }
    }
    segnaStessiFile(elenco);
    return elenco;
}

}  // namespace sim
