// The country table.
#include "db/countries.h"

#include "db/text_field.h"

namespace vantrel {

// Holds the country names and derives from a country's place in this list its label, its market
// index's name and its date order. The place is the only link between them, so moving a name here
// means changing the case numbers below and the constants in the header as well.
const std::array<std::string_view, CountryCount> CountryNames = {
    "Argentina",   "Australia",   "Austria", "Belgium",        "Brazil",        "Canada",
    "Finland",     "France",      "Germany", "Hong Kong",      "Hungary",       "Holland",
    "India",       "Israel",      "Italy",   "Japan",          "Korea",         "Mexico",
    "New Zealand", "Norway",      "Poland",  "Portugal",       "Denmark",       "Spain",
    "Sweden",      "Switzerland", "Taiwan",  "United Kingdom", "United States", "Other",
};

std::string CountryLabel(std::uint16_t country) {
    // An index of 30 or more gives 14 blanks: the label keeps its width and the array is not read
    // past its end.
    if (country >= CountryCount) return padBlanks("", 14);
    return padBlanks(CountryNames[country], 14);
}

std::string MarketIndexName(std::uint16_t country) {
    // The bare numbers are places in CountryNames counted from 0, so 1 is Australia.
    switch (country) {
        case 1:
            return "All Ordinaries Index";
        case 9:
            return "Hang Seng";  // Hong Kong
        case 15:
            return "Nikkei Dow";  // Japan
        case 18:
            return "SE 40";  // New Zealand
        case CountryUnitedKingdom:
            return "FTSE 100";
        case CountryUnitedStates:
            return "Dow Jones Index";
        default:
            return "Market Index";
    }
}

std::uint16_t DateFormatForCountry(std::uint16_t country) {
    return country == CountryUnitedStates || country == CountryCanada ? 1 : 0;
}

}  // namespace vantrel
