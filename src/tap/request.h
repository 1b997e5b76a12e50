#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "engine/core/error.h"

namespace tap {

/// What the account service could not do. The message is plain text, never mark-up.
class Error : public engine::Error {
public:
    static constexpr int kLoginCancelled = 80081;
    static constexpr int kBindingCancelled = 80002;

    Error(int errorCode, std::string_view errorSource, std::string_view message)
        : engine::Error("{}", message), code(errorCode), source(errorSource) {}

    int code;
    std::string source;
};

/// An answer that comes on a later frame. Copies share it, and whoever asked may be gone by then.
///
///     const auto login = AccountService::Instance->Login();
///     co_await Until(login);
///     const User user = login.Result();
template <class T = std::monostate>
class Request {
public:
    /// Whether the answer has come.
    bool operator()() const { return _answer->value || _answer->failure; }

    /// Throws the service's `Error`, if that was the answer.
    const T& Result() const {
        if (_answer->failure) throw *_answer->failure;
        return _answer->value.value();
    }

    // For the service.
    void Succeed(T value = {}) const { _answer->value = std::move(value); }
    void Fail(const Error& failure) const { _answer->failure = failure; }

private:
    struct Answer {
        std::optional<T> value;
        std::optional<Error> failure;
    };

    std::shared_ptr<Answer> _answer = std::make_shared<Answer>();
};

}  // namespace tap
