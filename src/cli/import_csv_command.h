// `vantrel import csv`: CSV price files recognised by their header, from files, folders and
// standard input, each read whole before the writers' lock is taken for its records.
#pragma once

#include "cli/command.h"
#include "cli/csv_import_report.h"
#include "cli/database_access.h"

namespace vantrel::cli {

int RunCsvImport(const Invocation& invocation, CommandIo& io);

// Imports one text read from `name` and tells `report`. Answers kExitBusy when the lock could
// not be taken (nothing of this text was written), else kExitOk.
int ImportCsvTextInto(const std::string& name, const std::string& text, const Database& database,
                      const CsvImportOptions& options, CsvImportReport& report);

}  // namespace vantrel::cli
