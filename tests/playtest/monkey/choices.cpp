/*
 * Draws a string of 0 to 11 bytes, each of any value, zero included.
 */
#include "playtest/monkey/choices.h"

namespace playtest {

std::string RandomChoices::bytes() {
    std::string bytes(random_.integer(0, 12), 0);
    for (char& byte : bytes) byte = static_cast<char>(random_.integer(0, 256));
    return bytes;
}

}  // namespace playtest
