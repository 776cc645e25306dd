// The database's file names and the paths built from the program state's directories.
#pragma once

#include <string>
#include <string_view>

#include "db/program_state.h"

namespace vantrel {

// The ticker of record 0 of stock.idx; its price file holds the market-index history.
inline constexpr std::string_view MarketIndexTicker = "######";

// File names, one spelling each.
inline constexpr std::string_view StartupFileName = "startup.dat";
inline constexpr std::string_view IndexFileName = "stock.idx";
inline constexpr std::string_view OldIndexFileName = "OLD.IDX";
inline constexpr std::string_view TempFileName = "temp.$$$";
inline constexpr std::string_view PriceFileExtension = ".pce";

// The data directory, always ending with "/" (Settings.DataPath).
inline const std::string& DataPath(const ProgramState& state) {
    return state.Settings.DataPath;
}

// `path` with one "/" at its end; a final "\" (from DOS) becomes "/". "" stays "".
std::string withTrailingSeparator(std::string_view path);
// True when the path ends with "/" or "\".
bool endsWithSeparator(std::string_view path);

// The price file name of a ticker inside the data directory: the ticker without its trailing
// blanks, then ".pce" ("BHM   " -> DataPath + "BHM.pce").
std::string PriceFileNameFor(const ProgramState& state, std::string_view ticker);
// The same inside another directory (a separator is put between when missing).
std::string PriceFileNameIn(std::string_view directory, std::string_view ticker);
// SettingsDir (else StartDir) + "/startup.dat": the settings file in use, named in full, for
// use after a change of directory.
std::string StartupFilePath(const ProgramState& state);
// DataPath + "stock.idx", DataPath + "OLD.IDX", DataPath + "temp.$$$".
std::string IndexFilePath(const ProgramState& state);
std::string OldIndexFilePath(const ProgramState& state);
std::string TempFilePath(const ProgramState& state);

// Closes IndexFile (an error of the close is dropped) and names it DataPath + "stock.idx".
// Does not open it.
void BindIndexFile(ProgramState& state);
// Closes PriceFile (an error of the close is dropped) and names it after the Ticker of
// CurrentStock. Does not open it.
void BindPriceFile(ProgramState& state);

}  // namespace vantrel
