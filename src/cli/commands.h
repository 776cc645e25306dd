// The commands of the command line, each described by its own file.
#pragma once

#include "cli/command.h"

namespace vantrel::cli {

CommandInfo StocksCommandInfo();
CommandInfo AddPriceCommandInfo();
CommandInfo HistoryCommandInfo();
CommandInfo AdviceCommandInfo();
CommandInfo ChartCommandInfo();
CommandInfo ImportCommandInfo();
CommandInfo FetchCommandInfo();
CommandInfo PathsCommandInfo();
CommandInfo SplitCommandInfo();
CommandInfo SetPriceCommandInfo();
CommandInfo DeletePriceCommandInfo();
CommandInfo SetIndexCommandInfo();
CommandInfo AddStockCommandInfo();
CommandInfo DeleteStockCommandInfo();
CommandInfo SortOrderCommandInfo();
CommandInfo CheckCommandInfo();
CommandInfo ExportCommandInfo();
CommandInfo BackupCommandInfo();

}  // namespace vantrel::cli
