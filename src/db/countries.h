// The country list of the first run, and what the country decides: the market index's name
// and the order of day and month in dates.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vantrel {

inline constexpr std::size_t CountryCount = 30;
inline constexpr std::uint16_t CountryCanada = 5;
inline constexpr std::uint16_t CountryUnitedKingdom = 27;
inline constexpr std::uint16_t CountryUnitedStates = 28;

// The countries in list order, index 0 (Argentina) to 29 (Other), without padding.
extern const std::array<std::string_view, CountryCount> CountryNames;

// A country's label as the settings dialog shows it: the name filled with blanks to 14.
std::string CountryLabel(std::uint16_t country);

// The market index's name for a country ("Dow Jones Index", "FTSE 100", ...; "Market Index"
// for a country without one of its own, and for an index beyond the list).
std::string MarketIndexName(std::uint16_t country);

// 1 (month first) for the United States and Canada, 0 (day first) for every other country.
std::uint16_t DateFormatForCountry(std::uint16_t country);

}  // namespace vantrel
