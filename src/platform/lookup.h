// What a search of a file answers: the thing found, nothing, or the failure that kept the file
// from being read, so that its caller can tell "not there" from "could not look" and report the
// failure's own code.
#pragma once

#include <optional>
#include <utility>

#include "platform/io_result.h"

namespace vantrel::platform {

template <class T>
class [[nodiscard]] Lookup {
  public:
    // Found.
    Lookup(T value) : value_(std::move(value)) {}  // NOLINT: implicit, as an optional is
    // Looked at a file that holds none: `read` is its successful read.
    static Lookup none(IoResult read = {}) { return Lookup(std::nullopt, std::move(read)); }
    // Could not look: the failed read.
    static Lookup failed(IoResult read) { return Lookup(std::nullopt, std::move(read)); }

    bool has_value() const { return value_.has_value(); }
    explicit operator bool() const { return has_value(); }
    const T& operator*() const { return *value_; }
    T& operator*() { return *value_; }
    const T* operator->() const { return &*value_; }
    const std::optional<T>& value() const { return value_; }
    // How the file was read: a success when found or when the file holds none.
    const IoResult& result() const { return read_; }

  private:
    Lookup(std::optional<T> value, IoResult read)
        : value_(std::move(value)), read_(std::move(read)) {}

    std::optional<T> value_;
    IoResult read_;
};

}  // namespace vantrel::platform
