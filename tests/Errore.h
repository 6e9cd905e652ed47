#pragma once
// The message of the model error that an operation raises, or "" if it
// raises none.

#include <string>

#include "model/Errori.h"

namespace sim {

template <class Operazione>
std::string messaggioDi(Operazione&& operazione) {
    try {
        operazione();
    } catch (const ErroreSimulazione& e) {
        return e.messaggio();
    }
    return "";
}

}  // namespace sim
