// importQuoteFile: the reading loops of the two file kinds over one writer.
#include "import/quote_import.h"

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <set>
#include <string_view>

#include "db/record_io.h"
#include "db/safe_replace.h"
#include "db/stock_entry.h"
#include "db/ticker_rules.h"
#include "import/price_file_writer.h"
#include "platform/file_replace.h"
#include "platform/io_result.h"
#include "platform/text_file.h"

namespace vantrel {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// No quote line comes near it; a file without line ends (a binary file) is skipped in steps.
constexpr std::size_t kLongestLine = 64 * 1024;

bool blankIn20(const std::string& line) {
    const std::string_view first(line.data(), std::min<std::size_t>(line.size(), 20));
    return first.find_first_not_of(' ') == std::string_view::npos;
}

// One run over one file.
class Importer {
  public:
    Importer(const std::string& path, const ImportOptions& options, const ImportProgress& progress,
             const SavingProgress& saving)
        : path_(path),
          options_(options),
          progress_(progress),
          saving_(saving),
          rules_(RulesOf(options.layout)),
          writer_(options.dataPath, WriteModeOf(options.dryRun), options.earlierDryRuns),
          in_(path) {
        in_.giveUpLinesLongerThan(kLongestLine);
    }

    ImportResult run() {
        // A device (/dev/zero, a terminal) would be read for ever, with the lock held.
        if (platform::fileKind(path_) != platform::FileKind::Regular || !in_.openRead()) {
            return std::move(result_);
        }
        result_.opened = true;
        std::error_code ec;
        size_ = std::filesystem::file_size(path_, ec);
        if (ec) size_ = 0;
        if (options_.format == ImportFormat::CompuServe)
            readBlocks();
        else
            readLayoutLines();
        if (const platform::IoResult read = in_.failure(); result_.ioError == 0 && !read) {
            result_.ioError = read.code;  // the quote file could not be read on
            result_.ioErrorFile = path_;
        }
        in_.close();
        // The writing, under the lock; what was read before a read error is written too.
        if (!options_.dryRun && options_.lockForWriting && !options_.lockForWriting()) {
            result_.locked = false;
            return std::move(result_);
        }
        writeQuotes();
        // Also after a failure: what was written is put in order and flushed.
        if (!writer_.finish(saving_) && result_.ioError == 0) {
            result_.ioError = writer_.errorCode();
            result_.ioErrorFile = writer_.errorFile();
        }
        result_.tickersAdded = writer_.tickersAdded();
        const std::set<std::string> listed = StockListTickers(options_.dataPath);
        for (const std::string& t : result_.tickersAdded)
            if (listed.count(t) == 0) result_.tickersNotInList.push_back({t, writer_.addedTo(t)});
        return std::move(result_);
    }

  private:
    // The next line, or false at the end of the file (or after a read failure).
    bool next(std::string& line) {
        if (in_.eof()) return false;
        in_.readLine(line);
        if (!in_.failure()) return false;
        if (++result_.linesRead == 1 && line.starts_with(kByteOrderMark))
            line.erase(0, kByteOrderMark.size());
        showProgress();
        return true;
    }

    void showProgress() {
        if (!progress_ || size_ == 0) return;
        const int percent =
            static_cast<int>(std::min<std::uint64_t>(100, in_.bytesRead() * 100 / size_));
        if (percent == percent_) return;
        percent_ = percent;
        progress_(percent);
    }

    // A sound line waits for the writing; any other is skipped at once.
    void take(const std::string& line, LineReading reading) {
        if (in_.lastLineGivenUp()) {
            skip(result_.linesRead, line, SkipReason::LineTooLong);
            return;
        }
        if (!reading.quote) {
            skip(result_.linesRead, line, reading.reason);
            return;
        }
        quotes_.push_back(
            {result_.linesRead, texts_.size(), line.size(), std::move(*reading.quote)});
        texts_ += line;
    }

    // Every sound line's record to its file, in the order of the lines.
    void writeQuotes() {
        const std::size_t readingSkips = result_.skippedLines.size();
        // A record that an older one of its ticker follows waits for the end, where the ticker's
        // new records go in in date order (a file listing the newest day first is then
        // appended to, not rewritten).
        const std::vector<bool> olderFollows = OlderRecordFollows(
            quotes_.size(),
            [this](std::size_t i) -> std::optional<std::pair<std::string_view, double>> {
                const Quote& q = quotes_[i].quote;
                return std::pair<std::string_view, double>(q.ticker, q.record.DateSerial);
            });
        for (std::size_t i = 0; i < quotes_.size(); ++i) {
            const Pending& q = quotes_[i];
            switch (writer_.add(q.quote.ticker, q.quote.record, olderFollows[i])) {
                case PriceFileWriter::Outcome::Added:
                    ++result_.added;
                    break;
                case PriceFileWriter::Outcome::AlreadyOnFile:
                    skip(q.lineNumber, std::string_view(texts_).substr(q.textAt, q.textLength),
                         SkipReason::AlreadyOnFile);
                    break;
                case PriceFileWriter::Outcome::Failed:
                    result_.ioError = writer_.errorCode();
                    result_.ioErrorFile = writer_.errorFile();
                    quotes_.clear();
                    texts_.clear();
                    return;
            }
        }
        quotes_.clear();
        texts_.clear();
        // The skipped lines of both passes in the order of the file, the first ones kept: each
        // pass kept its own first ones, so the first of both are among them.
        auto& lines = result_.skippedLines;
        std::inplace_merge(
            lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(readingSkips), lines.end(),
            [](const SkippedLine& a, const SkippedLine& b) { return a.lineNumber < b.lineNumber; });
        if (lines.size() > ImportResult::MaxSkippedLines)
            lines.resize(ImportResult::MaxSkippedLines);
    }

    void skip(std::int64_t lineNumber, std::string_view line, SkipReason reason) {
        ++result_.skipped[static_cast<std::size_t>(reason)];
        std::size_t& kept = reason == SkipReason::AlreadyOnFile ? writingSkips_ : readingSkips_;
        if (kept < ImportResult::MaxSkippedLines) {
            ++kept;
            result_.skippedLines.push_back({lineNumber, reason, std::string(line)});
        }
    }

    void readBlocks() {
        std::string line;
        for (;;) {
            bool header = false;
            while (!header && next(line))
                header = line.size() >= 7 && line.compare(1, 6, "Ticker") == 0;
            if (!header || !next(line)) return;  // the line under the header is skipped
            while (next(line) && !blankIn20(line))
                take(line, ReadCompuServeLine(line, options_.today, options_.dateOrder));
        }
    }

    void readLayoutLines() {
        std::string line;
        while (next(line))
            take(line, ReadLayoutLine(line, rules_, options_.dateOrder, options_.oneStockTicker));
    }

    const std::string& path_;
    const ImportOptions& options_;
    const ImportProgress& progress_;
    const SavingProgress& saving_;
    LayoutRules rules_;
    PriceFileWriter writer_;
    platform::TextFile in_;
    ImportResult result_;
    std::uint64_t size_ = 0;
    int percent_ = -1;
    // A sound line read, waiting for the writing.
    struct Pending {
        std::int64_t lineNumber;
        std::size_t textAt, textLength;  // the line as read, in texts_
        Quote quote;
    };
    std::vector<Pending> quotes_;
    std::string texts_;  // the sound lines one after another
    std::size_t readingSkips_ = 0;
    std::size_t writingSkips_ = 0;
};

}  // namespace

std::set<std::string> StockListTickers(const std::string& dataPath) {
    std::set<std::string> out;
    if (const auto entries = readStockEntries(dataPath + "stock.idx")) {
        for (const StockEntry& entry : *entries) out.insert(TrimmedTicker(entry.Ticker));
    }
    return out;
}

std::int64_t ImportResult::skippedTotal() const {
    return std::accumulate(skipped.begin(), skipped.end(), std::int64_t{0});
}

ImportResult importQuoteFile(const std::string& path, const ImportOptions& options,
                             const ImportProgress& progress, const SavingProgress& saving) {
    return Importer(path, options, progress, saving).run();
}

}  // namespace vantrel
