#pragma once

#include <string>
#include <string_view>

namespace game {

/// The SHA-256 digest of some bytes, as 64 lower-case hexadecimal digits.
std::string Sha256(std::string_view bytes);

}  // namespace game
