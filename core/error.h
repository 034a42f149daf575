#pragma once
// Failures as values. Whatever could not be done is returned with the words
// the user is shown, and the one place that shows it decides how.

#include <QString>

#include <utility>
#include <variant>

namespace core
{

// Why something the user asked for could not be done, in the user's words.
struct Error {
    QString text;
};

// A value, or the reason there is none.
template <typename T, typename E = Error> class Expected
{
public:
    Expected(T value) : content(std::in_place_index<0>, std::move(value)) {}
    Expected(E failure) : content(std::in_place_index<1>, std::move(failure)) {}

    bool has_value() const { return content.index() == 0; }
    explicit operator bool() const { return has_value(); }

    T& operator*() { return std::get<0>(content); }
    const T& operator*() const { return std::get<0>(content); }
    T* operator->() { return &std::get<0>(content); }
    const T* operator->() const { return &std::get<0>(content); }

    const E& error() const { return std::get<1>(content); }

private:
    std::variant<T, E> content;
};

} // namespace core
