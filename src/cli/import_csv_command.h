// `vantrel import csv`: CSV price files recognised by their header, from files, folders and
// standard input, each read whole before the writers' lock is taken for its records.
#pragma once

#include "cli/command.h"
#include "cli/csv_import_report.h"
#include "cli/database_access.h"
#include "db/session.h"

namespace vantrel::cli {

int RunCsvImport(Session& session, const Invocation& invocation, CommandIo& io);

// Imports what was read from `name` and tells `report`. Answers kExitBusy when the lock could
// not be taken (told on `io`'s stderr; nothing of it was written), else kExitOk.
int ImportCsvReadingInto(Session& session, const std::string& name, const CsvReading& reading,
                         const Database& database, const CsvImportOptions& options,
                         CsvImportReport& report, CommandIo& io);

}  // namespace vantrel::cli
