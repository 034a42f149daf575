#pragma once
// The desktop's secret store (the Secret Service, KWallet, the Windows
// credential store, the macOS keychain) through QtKeychain, where the sync's
// password is kept: never in a file of the program's own, so there is no
// plain-text fallback.

#include "services.h"

#include <QString>

#include <functional>

namespace platform
{

void ReadSecret(const QString& key, const std::function<void(const SecretAnswer&)>& done);
void WriteSecret(const QString& key, const QString& secret,
                 const std::function<void(const SecretAnswer&)>& done);
void ForgetSecret(const QString& key, const std::function<void(const SecretAnswer&)>& done);

// A line typed at the terminal without showing it, after the prompt on the
// error stream; from a pipe, the first line given. Nothing at the end of the
// input.
std::optional<QString> ReadHiddenLine(const QString& prompt);

} // namespace platform
