// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SHA-256 (FIPS 180-4), computed by OpenSSL's libcrypto: what tells one
// exercise from another, however hard one tries to make them look alike.

#include <array>
#include <cstdint>
#include <string_view>

namespace sim {

using TDigestSha256 = std::array<std::uint8_t, 32>;

/// The SHA-256 digest of the bytes.
TDigestSha256 sha256(std::string_view byte);

}  // namespace sim
