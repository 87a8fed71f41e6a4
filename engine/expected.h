// The outcome of a platform step that can fail: its value, or why not.
// The platform reports its failures this way, as values (a step's
// signature says that it can fail; nothing unwinds through the Qt event
// loop, which does not carry exceptions). The game itself stays neutral: the
// only things thrown are the stops that must cross a game handler (the end
// of the program, a replay stopped inside a box), and they are turned back
// into values where they are caught.
//
// A small subset of C++23's std::expected, spelt the same way, so that it
// can give way to the standard one later:
//   Expected<int> n = wholeNumber(text);
//   if (!n) return Unexpected(n.error());
//   use(*n);
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace engine {

template <typename E>
struct Unexpected {
    explicit Unexpected(E e) : error(std::move(e)) {}
    E error;
};
template <typename E>
Unexpected(E) -> Unexpected<E>;
Unexpected(const char*) -> Unexpected<std::string>;

template <typename T, typename E = std::string>
class [[nodiscard]] Expected {
public:
    Expected(T value) : outcome_(std::in_place_index<0>, std::move(value)) {}
    template <typename F>
    Expected(Unexpected<F> failure) : outcome_(std::in_place_index<1>, std::move(failure.error)) {}

    bool has_value() const { return outcome_.index() == 0; }
    explicit operator bool() const { return has_value(); }
    T& operator*() { return std::get<0>(outcome_); }
    const T& operator*() const { return std::get<0>(outcome_); }
    T* operator->() { return &std::get<0>(outcome_); }
    const T* operator->() const { return &std::get<0>(outcome_); }
    const E& error() const { return std::get<1>(outcome_); }

private:
    std::variant<T, E> outcome_;
};

template <typename E>
class [[nodiscard]] Expected<void, E> {
public:
    Expected() = default;
    template <typename F>
    Expected(Unexpected<F> failure) : error_(std::move(failure.error)) {}

    bool has_value() const { return !error_; }
    explicit operator bool() const { return has_value(); }
    const E& error() const { return *error_; }

private:
    std::optional<E> error_;
};

}  // namespace engine
