// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scratch folder for a test, removed with everything in it afterwards.

#include <stdlib.h>

#include <filesystem>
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

}  // namespace sim
