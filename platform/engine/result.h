#pragma once
// A value or the text of what went wrong: the return type of everything that reads outside input
// (files, user songs, downloaded JSON). The error text names the file or value at fault.

#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace engine {

struct Error {
    std::string message;
};

template <class T>
class [[nodiscard]] Result {
  public:
    Result(T value) : state_(std::move(value)) {}
    Result(Error error) : state_(std::move(error)) {}

    bool ok() const { return std::holds_alternative<T>(state_); }
    explicit operator bool() const { return ok(); }

    T& value() & {
        assert(ok() && "Result::value() on an error: test ok() first");
        return std::get<T>(state_);
    }
    const T& value() const& {
        assert(ok() && "Result::value() on an error: test ok() first");
        return std::get<T>(state_);
    }
    T&& value() && {
        assert(ok() && "Result::value() on an error: test ok() first");
        return std::get<T>(std::move(state_));
    }
    const std::string& error() const {
        assert(!ok() && "Result::error() on a value: test ok() first");
        return std::get<Error>(state_).message;
    }

  private:
    std::variant<T, Error> state_;
};

}  // namespace engine
