// CheckPriceEntry.
#include "db/price_entry_check.h"

#include "db/number_text.h"
#include "db/real6.h"

namespace vantrel {
namespace {

// Converts one text into a stored price; a text that fails is emptied.
bool convertPrice(std::string& text, double& value) {
    if (ConvertReal(text, value)) {
        value = roundToReal6(value);
        return true;
    }
    text.clear();
    return false;
}

}  // namespace

PriceEntryVerdict CheckPriceEntry(PriceEntryTexts& t, PriceRecord& r) {
    t.HighText = RemoveBlanks(t.HighText);
    t.LowText = RemoveBlanks(t.LowText);
    t.VolumeText = RemoveBlanks(t.VolumeText);
    if (t.HighText.empty()) t.HighText = t.CloseText;
    if (t.LowText.empty()) t.LowText = t.CloseText;
    if (t.VolumeText.empty())
        t.VolumeText.assign(1, '0');  // not = "0": GCC 12 -Wrestrict false alarm

    bool ok = convertPrice(t.HighText, r.High);
    ok = convertPrice(t.LowText, r.Low) && ok;
    ok = convertPrice(t.CloseText, r.Close) && ok;
    if (!ConvertLong(t.VolumeText, r.Volume)) {
        t.VolumeText.clear();
        ok = false;
    }
    if (!ok) return PriceEntryVerdict::InvalidCharacters;
    return CheckPriceOrder(r);
}

PriceEntryVerdict CheckPriceOrder(const PriceRecord& r) {
    if (r.Low > r.High) return PriceEntryVerdict::LowAboveHigh;
    if (r.Close > r.High || r.Close < r.Low) return PriceEntryVerdict::CloseOutside;
    if (r.High == 0) return PriceEntryVerdict::ZeroHigh;
    return PriceEntryVerdict::Accepted;
}

std::string_view PriceEntryMessage(PriceEntryVerdict verdict) {
    switch (verdict) {
        case PriceEntryVerdict::InvalidCharacters:
            return "Invalid characters entered - record not added";
        case PriceEntryVerdict::LowAboveHigh:
            return "Low price cannot exceed High price";
        case PriceEntryVerdict::CloseOutside:
            return "Closing price must be between the High and Low prices";
        case PriceEntryVerdict::Accepted:
        case PriceEntryVerdict::ZeroHigh:
            break;
    }
    return "";
}

}  // namespace vantrel
