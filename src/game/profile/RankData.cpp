/*
 * Turns a ranking entry into one comma-separated line and back. The name is escaped on the way out
 * and restored on the way in, so a comma in it cannot split the line.
 */
#include "game/profile/RankData.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/base/Strings.h"

namespace game {

std::string RankData::ToString() const {
    // `m_id` is not part of the text, so reading leaves it as it was.
    return fmt::format("{0},{1},{2},{3}", EscapeName(m_nikeName), m_weekScore, m_recodeScore, m_rank);
}

bool RankData::StringToData(const std::vector<std::string>& parts) {
    if (parts.size() < 4) return false;
    const auto weekScore = engine::ParseInt(parts[1]);
    const auto recordScore = engine::ParseInt(parts[2]);
    const auto rank = engine::ParseInt(parts[3]);
    // All numbers are parsed before any field is set, so a bad one leaves the entry whole.
    if (!weekScore || !recordScore || !rank) return false;
    m_nikeName = UnescapeName(parts[0]);
    m_weekScore = *weekScore;
    m_recodeScore = *recordScore;
    m_rank = *rank;
    return true;
}

std::string RankData::EscapeName(std::string_view name) {
    constexpr std::string_view kReserved = "!\"#$%&'+,/:;<=>?@[\\]^`{|}";
    std::string escaped;
    for (const char letter : name) {
        const auto byte = static_cast<unsigned char>(letter);
        // "A, b" becomes "A%2c+b". "%" and "+" are reserved themselves, or decoding would misread
        // them.
        if (byte < ' ' || byte > '~' || kReserved.find(letter) != std::string_view::npos) {
            escaped += fmt::format("%{:02x}", byte);
        } else {
            escaped += letter == ' ' ? '+' : letter;
        }
    }
    return escaped;
}

std::string RankData::UnescapeName(std::string_view escaped) {
    std::string name;
    while (!escaped.empty()) {
        unsigned char byte = 0;
        const char* digits = escaped.data() + 1;
        // Both digits must be hexadecimal; otherwise the "%" is kept as a plain character.
        const bool isCode =
            escaped.size() >= 3 && escaped[0] == '%' && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2;
        name += isCode ? static_cast<char>(byte) : escaped[0] == '+' ? ' ' : escaped[0];
        escaped.remove_prefix(isCode ? 3 : 1);
    }
    return name;
}

}  // namespace game
