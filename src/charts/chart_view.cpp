// The chart keys and the point and figure options' written forms.
#include "charts/chart_view.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "ui/keys.h"

namespace vantrel {

namespace {

ChartKeyAction moveWindow(ChartView& view, std::uint16_t key, std::size_t total, bool zoom) {
    ChartWindow w = ClampWindow(view.window, total);
    const std::size_t half = std::max<std::size_t>(1, w.count / 2);
    const std::size_t middle = w.first + w.count / 2;
    switch (key) {
        case ui::key::Left:
            w.first = w.first > half ? w.first - half : 0;
            break;
        case ui::key::Right:
            w.first = std::min(w.first + half, total - w.count);
            break;
        case ui::key::Home:
            w.first = 0;
            break;
        case ui::key::End:
            w.first = total - w.count;
            break;
        default: {
            const std::uint8_t c = ui::charOf(key);
            if (!zoom || (c != '+' && c != '-' && c != '=')) return ChartKeyAction::NotAChartKey;
            w.count =
                c == '-' ? std::min(total, w.count * 2) : std::max<std::size_t>(1, w.count / 2);
            w.first = middle > w.count / 2 ? middle - w.count / 2 : 0;
            w.first = std::min(w.first, total - w.count);
        }
    }
    view.window = w;
    return ChartKeyAction::Redraw;
}

}  // namespace

ChartWindow ClampWindow(ChartWindow window, std::size_t total) {
    if (total == 0) return {};
    if (window.count == 0 || window.count > total) window.count = total;
    if (window.first > total - window.count) window.first = total - window.count;
    return window;
}

ChartKeyAction ApplyChartKey(ChartView& view, std::uint16_t key, std::size_t total,
                             ChartKind kind) {
    const bool series = kind != ChartKind::PointFigure;
    if (key == ui::key::F1) {
        view.hint = true;
        view.changed = true;
        return ChartKeyAction::Redraw;
    }
    const bool special = ui::charOf(key) == 0;
    const char letter =
        special ? 0 : static_cast<char>(std::toupper(static_cast<unsigned char>(ui::charOf(key))));
    ChartKeyAction action = ChartKeyAction::Redraw;
    if (letter == 'D' && series) {
        view.detail = !view.detail;
    } else if (letter == 'A') {
        view.axis = view.axis == AxisMode::Zero  ? AxisMode::Fit
                    : view.axis == AxisMode::Fit ? AxisMode::Log
                                                 : AxisMode::Zero;
    } else if (letter == 'M' && series) {
        view.averages = (view.averages + 1) % 3;
    } else if (letter == 'T' && series) {
        view.trend = !view.trend;
    } else if (letter == 'R' && series) {
        view.relativeStrength = !view.relativeStrength;
    } else if (letter == 'B' && !series) {
        action = ChartKeyAction::OpenBoxDialog;
    } else if (total > 0 && (special || letter == '+' || letter == '-' || letter == '=')) {
        action = moveWindow(view, key, total, series);
    } else {
        action = ChartKeyAction::NotAChartKey;
    }
    if (action == ChartKeyAction::NotAChartKey) return action;
    view.hint = true;
    view.changed = true;
    return action;
}

std::optional<PFOptions> ParsePFBox(const std::string& text, PFOptions options) {
    std::string t;
    for (char c : text)
        if (c != ' ') t += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (t == "atr") {
        options.box = BoxMode::Atr;
        options.boxValue = 0;
        return options;
    }
    const bool percent = !t.empty() && t.back() == '%';
    if (percent) t.pop_back();
    double value = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (t.empty() || ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
    if (!std::isfinite(value) || value <= 0 || (percent && value >= 100)) return std::nullopt;
    options.box = percent ? BoxMode::Percent : BoxMode::Amount;
    options.boxValue = value;
    return options;
}

std::optional<int> ParseReversal(const std::string& text) {
    if (text.size() != 1 || text[0] < '1' || text[0] > '9') return std::nullopt;
    return text[0] - '0';
}

std::string PFBoxText(const PFOptions& options) {
    if (options.box == BoxMode::Atr) return "atr";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", options.boxValue);
    return std::string(buffer) + (options.box == BoxMode::Percent ? "%" : "");
}

}  // namespace vantrel
