// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two errors of the model. Either one ends the operation in progress at
// the failing read or computation; what was stored before it stays.

#include <exception>
#include <string>
#include <string_view>

namespace sim {

/// Base of the model's errors; what() is the message shown to the user
/// (without the final full stop, which the error report adds).
class ErroreSimulazione : public std::exception {
public:
    explicit ErroreSimulazione(std::string messaggio) : messaggio_(std::move(messaggio)) {}
    const char* what() const noexcept override { return messaggio_.c_str(); }
    const std::string& messaggio() const noexcept { return messaggio_; }

private:
    std::string messaggio_;
};

/// A text that is not a valid number.
class ErroreConversione : public ErroreSimulazione {
public:
    using ErroreSimulazione::ErroreSimulazione;
    static ErroreConversione intero(std::string_view testo);
    static ErroreConversione importo(std::string_view testo);
};

/// Division by zero or an invalid floating-point operation.
class ErroreAritmetico : public ErroreSimulazione {
public:
    using ErroreSimulazione::ErroreSimulazione;
    static ErroreAritmetico divisionePerZero() { return ErroreAritmetico("Floating point division by zero"); }
    static ErroreAritmetico operazioneNonValida() { return ErroreAritmetico("Invalid floating point operation"); }
};

}  // namespace sim
