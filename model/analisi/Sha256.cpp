// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sha256.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace sim {

TDigestSha256 sha256(std::string_view byte) {
    TDigestSha256 digest{};
    unsigned int lunghezza = 0;
    // EVP_Digest fails only when the library cannot allocate its context.
    if (EVP_Digest(byte.data(), byte.size(), digest.data(), &lunghezza, EVP_sha256(), nullptr) != 1 ||
        lunghezza != digest.size()) {
        throw std::runtime_error("SHA-256 non disponibile");
    }
    return digest;
}

}  // namespace sim
