/*
 * Failure travels as a return value with a message instead of an exception: Status when success
 * has nothing more to give, Result<T> when it yields a T. status() passes a Result's failure on
 * where no value is wanted.
 */
#pragma once
// Operations that can fail return a Status or a Result<T>: the game logic never throws.

#include <optional>
#include <string>
#include <utility>

namespace hexfront {

class [[nodiscard]] Status {
  public:
    static Status Ok() { return Status(); }
    static Status Failure(std::string message) { return Status(std::move(message)); }

    bool ok() const { return !error_.has_value(); }
    explicit operator bool() const { return ok(); }
    // The reason, for a failure; empty for success.
    const std::string& error() const {
        // Success stores no message, so the returned reference needs a string that outlives the
        // call.
        static const std::string kNone;
        return error_ ? *error_ : kNone;
    }

  private:
    Status() = default;
    explicit Status(std::string message) : error_(std::move(message)) {}
    std::optional<std::string> error_;
};

template <typename T>
class [[nodiscard]] Result {
  public:
    Result(T value) : value_(std::move(value)) {}  // NOLINT: implicit on purpose
    static Result Failure(std::string message) { return Result(std::nullopt, std::move(message)); }

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    // The value accessors do not check: reading from a failure is undefined behavior, so ok() must
    // be tested first.
    const T& value() const& { return *value_; }
    T& value() & { return *value_; }
    T&& value() && { return std::move(*value_); }
    const T& operator*() const& { return *value_; }
    const T* operator->() const { return &*value_; }
    T value_or(T fallback) const { return value_ ? *value_ : std::move(fallback); }
    const std::string& error() const { return error_; }
    Status status() const { return ok() ? Status::Ok() : Status::Failure(error_); }

  private:
    // The nullopt tag keeps this apart from the value constructor, which matters when T is itself
    // a std::string.
    Result(std::nullopt_t, std::string message) : error_(std::move(message)) {}
    std::optional<T> value_;
    std::string error_;
};

}  // namespace hexfront
