#pragma once
// The app's debug log. Every line is framed as
//   "---[方法名:%s]\n---[行号:%d]\n---打印内容:\n%s\n"
// and secrets (token, sign, salt, signSalt, refreshToken, encryptKey, password) and personal
// data (phone numbers, ID-card numbers) are masked before anything is written.
// Written through the "qn" logging category (debug level).

#include <QLoggingCategory>
#include <QString>
#include <functional>

Q_DECLARE_LOGGING_CATEGORY(qnLog)

namespace QNLogging {
// Masks secret values in JSON, "key=value" and "key: value" texts, and personal numbers.
QString maskSecrets(const QString &text);
// The framed line (already masked).
QString frame(const char *function, int line, const QString &content);
void write(const char *function, int line, const QString &content);
// Tests: capture written lines instead of (in addition to) the logging category.
void setSink(std::function<void(const QString &line)> sink);
} // namespace QNLogging

#define QNLog(content) ::QNLogging::write(__FUNCTION__, __LINE__, (content))
