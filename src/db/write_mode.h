// Whether a command that changes data files changes them, or only works out and tells what it
// would change (`--dry-run`, the split's preview).
#pragma once

namespace vantrel {

enum class WriteMode { Write, DryRun };

// The mode of a `--dry-run` flag or option.
constexpr WriteMode WriteModeOf(bool dryRun) {
    return dryRun ? WriteMode::DryRun : WriteMode::Write;
}

}  // namespace vantrel
