// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// SHA-256 against the examples of NIST's FIPS 180-4 (one block, two blocks,
// a million bytes) and the empty message.

#include <gtest/gtest.h>

#include <cstdio>

#include "model/analisi/Sha256.h"

namespace sim {
namespace {

std::string esadecimale(const TDigestSha256& d) {
    std::string t;
    char c[3];
    for (const std::uint8_t b : d) {
        std::snprintf(c, sizeof c, "%02x", b);
        t += c;
    }
    return t;
}

TEST(Sha256, EsempiDelNist) {
    const std::pair<std::string, const char*> casi[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const auto& [messaggio, digest] : casi) {
        SCOPED_TRACE(messaggio.substr(0, 10));
        EXPECT_EQ(esadecimale(sha256(messaggio)), digest);
    }
}

}  // namespace
}  // namespace sim
