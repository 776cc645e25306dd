// The price axis of a chart view.
#include "charts/price_axis.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "charts/price_scale.h"
#include "db/price_text.h"

namespace vantrel {

namespace {

// The smallest of 1, 2, 2.5, 5 times a power of ten that covers lowest..highest in at most
// 25 steps from a multiple of it.
double fittedStep(double lowest, double highest) {
    const double spread = std::max(highest - lowest, std::fabs(highest) * 1e-6);
    double power = std::pow(10.0, std::floor(std::log10(spread / 25)));
    for (int guard = 0; guard < 8; ++guard, power *= 10) {
        for (double m : {1.0, 2.0, 2.5, 5.0}) {
            const double s = m * power;
            if (std::ceil(highest / s) - std::floor(lowest / s) <= 25) return s;
        }
    }
    return spread;
}

// A round value at or below `v` (> 0): 1, 2 or 5 times a power of ten.
double roundBelow(double v) {
    const double power = std::pow(10.0, std::floor(std::log10(v)));
    for (double m : {5.0, 2.0, 1.0})
        if (m * power <= v) return m * power;
    return power;
}

double roundAbove(double v) {
    const double power = std::pow(10.0, std::floor(std::log10(v)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power >= v) return m * power;
    return 10 * power;
}

// The value with at most `decimals` decimals, trailing zeros dropped: 19800 rather than 19800.0.
std::string withDecimals(double value, int decimals) {
    std::string text = FixedPriceText(value, decimals);
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

// Shorter forms of a label, from the most exact.
std::vector<std::string> shorterForms(double value, bool whole) {
    std::vector<std::string> forms;
    for (int d = whole ? 0 : 2; d >= 0; --d) forms.push_back(withDecimals(value, d));
    const double a = std::fabs(value);
    for (auto [unit, suffix] : {std::pair{1e3, "k"}, std::pair{1e6, "M"}, std::pair{1e9, "G"}}) {
        if (a < unit) break;
        for (int d = 2; d >= 0; --d) forms.push_back(withDecimals(value / unit, d) + suffix);
    }
    return forms;
}

int leadingBlanks(const std::string& text) {
    return static_cast<int>(text.find_first_not_of(' ') == std::string::npos
                                ? text.size()
                                : text.find_first_not_of(' '));
}

}  // namespace

double PriceAxis::fraction(double price) const {
    if (mode == AxisMode::Log) {
        if (!(price > 0)) return -1e9;
        return (std::log(price) - std::log(low)) / (std::log(high) - std::log(low));
    }
    if (mode == AxisMode::Zero) return price / high;
    return (price - low) / (high - low);
}

int PriceAxis::row(double price, int base, int span) const {
    if (mode == AxisMode::Zero) return PriceRow(price, high, base, span);
    const double r = std::round(base - fraction(price) * span);
    if (!(r > -32768.0)) return std::isnan(r) ? base : -32768;
    if (r > 32767.0) return 32767;
    return static_cast<int>(r);
}

PriceAxis MakePriceAxis(AxisMode mode, double lowest, double highest) {
    PriceAxis axis;
    axis.mode = mode;
    if (!std::isfinite(highest) || !std::isfinite(lowest) || highest < lowest) lowest = highest = 0;
    if (mode == AxisMode::Zero) {
        axis.high = AxisTopFor(highest);
        return axis;
    }
    if (mode == AxisMode::Log && lowest > 0) {
        // The fitted scale's round ends where the lowest of them is above 0, so that prices
        // within a narrow band fill the scale; otherwise 1, 2 or 5 times a power of ten.
        const PriceAxis fit = MakePriceAxis(AxisMode::Fit, lowest, highest);
        axis.step = fit.step;
        axis.low = fit.low > 0 ? fit.low : roundBelow(lowest);
        axis.high = fit.low > 0 ? fit.high : roundAbove(highest);
        if (axis.high <= axis.low) axis.high = axis.low * 2;
        return axis;
    }
    if (mode == AxisMode::Log) {  // nothing positive to fit: one decade
        axis.low = 1;
        axis.high = 10;
        return axis;
    }
    if (highest == lowest) {  // one price: a little room on either side
        const double pad = highest == 0 ? 1 : std::fabs(highest) * 0.05;
        lowest -= pad;
        highest += pad;
    }
    axis.step = fittedStep(lowest, highest);
    axis.low = std::floor(lowest / axis.step) * axis.step;
    axis.high = std::ceil(highest / axis.step) * axis.step;
    if (axis.high <= axis.low) axis.high = axis.low + axis.step;
    return axis;
}

std::vector<AxisLabel> AxisLabels(const PriceAxis& axis, int base, int span, int minGap) {
    std::vector<double> values;
    if (axis.mode == AxisMode::Zero) {
        for (int p = 0; p <= 25; ++p) values.push_back(p * (axis.high / 25));
    } else if (axis.mode == AxisMode::Fit) {
        const int steps = static_cast<int>(std::lround((axis.high - axis.low) / axis.step));
        for (int p = 0; p <= steps; ++p) values.push_back(axis.low + p * axis.step);
    } else {
        // 1, 2 and 5 in every decade, then the other digits where there is room.
        const double first = std::pow(10.0, std::floor(std::log10(axis.low)));
        for (const std::array<int, 9>& digits : {std::array<int, 9>{1, 2, 5, 0, 0, 0, 0, 0, 0},
                                                 std::array<int, 9>{3, 4, 6, 7, 8, 9, 0, 0, 0}}) {
            for (double decade = first; decade <= axis.high; decade *= 10)
                for (int d : digits)
                    if (d > 0 && d * decade >= axis.low * (1 - 1e-9) &&
                        d * decade <= axis.high * (1 + 1e-9))
                        values.push_back(d * decade);
            if (values.size() >= 8) break;
        }
        // A narrow band (less than a decade) is labelled in the fitted scale's steps.
        if (values.size() < 4 && axis.step > 0) {
            values.clear();
            for (double v = axis.low; v <= axis.high * (1 + 1e-9); v += axis.step)
                values.push_back(v);
        }
        std::sort(values.begin(), values.end());
    }
    std::vector<AxisLabel> labels;
    // The ends first, so that the scale's bottom and top are always labelled.
    for (double v : values) {
        const int r = axis.row(v, base, span);
        bool room = true;
        for (const AxisLabel& l : labels) room = room && std::abs(l.row - r) >= minGap;
        if (room) labels.push_back({v, r});
    }
    std::sort(labels.begin(), labels.end(),
              [](const AxisLabel& a, const AxisLabel& b) { return a.row > b.row; });
    return labels;
}

FittedLabel FitLabel(const gfx::ChartDisplay& g, const std::string& text, double value) {
    const int blanks = leadingBlanks(text);
    const int start = LabelX + g.textWidth(text.substr(0, static_cast<std::size_t>(blanks)));
    if (start >= LabelLeftLimit && LabelX + g.textWidth(text) <= LabelRightLimit)
        return {text, LabelX};
    const int room = LabelRightLimit - LabelLeftLimit;
    std::string chosen;
    for (const std::string& form : shorterForms(value, text.find('.') == std::string::npos)) {
        chosen = form;
        if (g.textWidth(form) <= room) break;
    }
    return {chosen, LabelRightLimit - g.textWidth(chosen)};
}

void DrawFittedLabel(gfx::ChartDisplay& g, int y, const std::string& text, double value) {
    const FittedLabel label = FitLabel(g, text, value);
    g.outTextXY(label.x, y, label.text);
}

}  // namespace vantrel
