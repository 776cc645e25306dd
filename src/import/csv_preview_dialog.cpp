// The CSV preview dialog.
#include "import/csv_preview_dialog.h"

#include <cstdio>

#include "dialogs/dialog_button.h"
#include "dialogs/modal_dialog.h"
#include "ui/static_text.h"

namespace vantrel {
namespace {

constexpr int kWidth = 78;
constexpr std::size_t kTextWidth = kWidth - 4;
constexpr const char* kRowForm = "  %-6s %-10s  %-11s %-11s %-11s %s";

std::string cut(std::string s) {
    for (char& c : s)
        if (static_cast<unsigned char>(c) < 32) c = ' ';
    if (s.size() > kTextWidth) s = s.substr(0, kTextWidth - 3) + "...";
    return s;
}

// A price as typed: up to four decimals, no trailing zeros.
std::string priceText(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", v);
    std::string s = text;
    while (s.find('.') != std::string::npos && (s.back() == '0' || s.back() == '.')) {
        const bool point = s.back() == '.';
        s.pop_back();
        if (point) break;
    }
    return s;
}

std::string recordLine(const CsvRow& row) {
    const PriceRecord& r = row.record;
    char text[128];
    std::snprintf(text, sizeof text, kRowForm, row.ticker.c_str(), r.DateText.c_str(),
                  priceText(r.High).c_str(), priceText(r.Low).c_str(), priceText(r.Close).c_str(),
                  std::to_string(r.Volume).c_str());
    return text;
}

}  // namespace

std::string CsvPreviewText(const std::string& name, const CsvReading& reading,
                           const CsvImportResult& r) {
    std::string text;
    auto line = [&text](const std::string& l) { text += cut(l) + "\r"; };
    const std::size_t slash = name.find_last_of('/');
    line("File: " + (slash == std::string::npos ? name : name.substr(slash + 1)) + "    " +
         StockSourceText(r));
    const CsvLayout& l = *reading.layout;
    line("Separator: " + SeparatorName(l.separator) + ", decimal " +
         (l.decimalComma ? "comma" : "point") +
         "    Dates: " + (reading.dateForm.empty() ? "-" : reading.dateForm) +
         (reading.dateOrderFromFile ? "" : " (the database's order)"));
    line("Columns: " + TakenColumnsText(l));
    char head[128];
    std::snprintf(head, sizeof head, kRowForm, "Stock", "Date", "High", "Low", "Close", "Volume");
    // The column names stand over the records, after the words that introduce them.
    line("First records:" + std::string(head).substr(14));
    for (const CsvRow& row : r.first) line(recordLine(row));
    if (r.last.size() > 0) {
        line("Last records:");
        for (const CsvRow& row : r.last) line(recordLine(row));
    }
    std::string counts = "To add: " + std::to_string(r.added) +
                         "    Already on file: " + std::to_string(r.onFileTotal());
    const std::int64_t skipped = r.skippedTotal() - r.onFileTotal();
    if (skipped > 0) {
        counts += "    Skipped: " + std::to_string(skipped) + " (";
        bool first = true;
        for (std::size_t i = 0; i < SkipReasonCount; ++i) {
            if (i == static_cast<std::size_t>(SkipReason::AlreadyOnFile) || r.skipped[i] == 0)
                continue;
            if (!first) counts += ", ";
            first = false;
            counts += std::to_string(r.skipped[i]) + " " +
                      std::string(SkipReasonText(static_cast<SkipReason>(i)));
        }
        counts += ")";
    }
    line(counts);
    return text;
}

std::unique_ptr<ui::Dialog> MakeCsvPreviewDialog(const std::string& text, bool moreFiles) {
    auto d = std::make_unique<ui::Dialog>(ui::Rect(1, 0, 1 + kWidth, 23), "CSV File");
    d->setHelpCtx(CsvFileHelpContext);
    d->add<ui::StaticText>(ui::Rect(2, 1, kWidth - 2, 19), text);
    auto* ok =
        d->add<DialogButton>(ui::Rect(2, 19, 15, 22), "~O~k", ui::cm::OK, ui::ButtonFlag::Default);
    if (moreFiles) d->add<DialogButton>(ui::Rect(17, 19, 30, 22), "~A~ll", ui::cm::Yes);
    d->add<DialogButton>(ui::Rect(moreFiles ? 32 : 17, 19, moreFiles ? 45 : 30, 22), "Cancel",
                         ui::cm::Cancel);
    d->focusChild(ok);
    return d;
}

PreviewChoice CsvPreviewDialog(ui::Application* app, const std::string& text, bool moreFiles) {
    auto d = MakeCsvPreviewDialog(text, moreFiles);
    switch (RunModalDialog(app, *d)) {
        case ui::cm::OK:
            return PreviewChoice::Write;
        case ui::cm::Yes:
            return PreviewChoice::WriteAll;
        default:
            return PreviewChoice::Cancel;
    }
}

}  // namespace vantrel
