// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scratch folder for a test, removed with everything in it afterwards, and
// a whole file read or written as it is, byte for byte.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace sim {

class TCartellaProvvisoria {
public:
    TCartellaProvvisoria() {
        std::string modello = (std::filesystem::temp_directory_path() / "simulazione-prova-XXXXXX").string();
        percorso_ = ::mkdtemp(modello.data()) ? modello : std::string();
    }
    ~TCartellaProvvisoria() {
        std::error_code e;
        std::filesystem::remove_all(percorso_, e);
    }
    TCartellaProvvisoria(const TCartellaProvvisoria&) = delete;
    TCartellaProvvisoria& operator=(const TCartellaProvvisoria&) = delete;

    const std::string& percorso() const { return percorso_; }
    std::string file(const std::string& nome) const { return percorso_ + "/" + nome; }

private:
    std::string percorso_;
};

/// The whole file; "" when it cannot be read.
inline std::string contenutoDi(const std::string& percorso) {
    std::ifstream f(percorso, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

/// Replaces the file's content with `testo`.
inline void scriviContenuto(const std::string& percorso, const std::string& testo) {
    std::ofstream(percorso, std::ios::binary) << testo;
}

}  // namespace sim
