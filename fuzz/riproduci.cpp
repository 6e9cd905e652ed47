// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Replays every file of the given folders through the fuzz target, so that
// the corpus runs as an ordinary test with any compiler.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione);

int main(int argc, char** argv) {
    std::size_t casi = 0;
    for (int i = 1; i < argc; ++i) {
        for (const auto& voce : std::filesystem::directory_iterator(argv[i])) {
            if (!voce.is_regular_file()) continue;
            std::ifstream file(voce.path(), std::ios::binary);
            const std::vector<char> dati{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(dati.data()), dati.size());
            ++casi;
        }
    }
    std::printf("%zu inputs replayed\n", casi);
    return casi > 0 ? 0 : 1;
}
