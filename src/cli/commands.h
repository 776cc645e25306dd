// The commands of the command line, each described by its own file.
#pragma once

#include "cli/command.h"

namespace vantrel::cli {

CommandSpec StocksCommandSpec();
CommandSpec AddPriceCommandSpec();
CommandSpec HistoryCommandSpec();
CommandSpec AdviceCommandSpec();
CommandSpec ChartCommandSpec();
CommandSpec ImportCommandSpec();
CommandSpec FetchCommandSpec();
CommandSpec PathsCommandSpec();

}  // namespace vantrel::cli
