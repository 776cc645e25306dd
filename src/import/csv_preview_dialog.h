// The preview of a CSV import before anything is written: what was recognised (separator,
// columns, date form, stock), the first and last records as they will be stored, and the
// counts; "~O~k" writes, "~A~ll" writes this file and the next ones without asking, Cancel
// writes nothing.
#pragma once

#include <memory>
#include <string>

#include "import/csv_import.h"
#include "ui/dialog.h"

namespace vantrel {

// The help topic of the dialog (the menu entry's).
inline constexpr std::uint16_t CsvFileHelpContext = 30;

enum class PreviewChoice { Write, WriteAll, Cancel };

// The dialog's text for the file `name`, read as `reading`, counted (a dry run) as `counted`.
std::string CsvPreviewText(const std::string& name, const CsvReading& reading,
                           const CsvImportResult& counted);
// The dialog, not yet run; "~A~ll" only when `moreFiles` follow.
std::unique_ptr<ui::Dialog> MakeCsvPreviewDialog(const std::string& text, bool moreFiles);
PreviewChoice CsvPreviewDialog(ui::Application* app, const std::string& text, bool moreFiles);

}  // namespace vantrel
