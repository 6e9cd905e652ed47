#include <iostream>

#include "Console.h"

int main() {
    std::ios::sync_with_stdio(false);
    sim::TConsole console(std::cin, std::cout);
    console.esegui();
    return 0;
}
