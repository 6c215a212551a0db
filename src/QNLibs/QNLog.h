#pragma once
// The app's debug log. Every line is framed as
//   "---[方法名:%s]\n---[行号:%d]\n---打印内容:\n%s\n"
// and secrets (token, sign, salt, signSalt, refreshToken, encryptKey, password, verifyCode,
// checkCode, the customer's pay code authCode, share short links) and personal
// data (phone numbers, ID-card numbers) are masked before anything is written.
// Written through the "qn" logging category (debug level). Thread-safe.

#include <QJsonValue>
#include <QLoggingCategory>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

Q_DECLARE_LOGGING_CATEGORY(qnLog)

namespace QNLogging {
// Masks secret values in JSON, "key=value" and "key: value" texts (the key stays, the value
// becomes "***"; keys compare case-insensitively, and any key ending in "token", "password",
// "passwd", "pwd", "ticket", "sessionId", "privateKey" or "shortUrl" counts too, and "cookie"),
// and personal numbers: mobile "138****5678", ID card "110101********123X",
// bank-card-like runs of 16-19 digits "***************1234". The values of idCardNumber,
// idCardFrontUrl, idCardBackUrl and an order receiver's ID photos (frontImg, behindImg) are
// masked like secrets, whatever they hold.
// Personal data goes by value as well as by name: the names of receivers, pickup persons,
// buyers and customers under their keys at any depth (receiverName, nickName, userNickname,
// selfPickupUser, …), key-value rows whose title names personal data ({"key": "收货人",
// "value": "张三"}: every value field of the row), such a title used as a key, and the same
// titles in free text before a colon ("收货地址：杭州市…"), and mobile numbers written in groups
// ("138 1234 5678") or after an international prefix ("00852-****4567"). One-time codes under
// their keys (smsCode, verificationCode, captcha) and in free text ("验证码246810"), keys ending
// in "secret" (sdkSecret, appSecret), Authorization headers and "Bearer …" credentials, and the
// mailbox of an e-mail address ("***@example.com"). Keys too common to mask everywhere go by the
// object they sit in: beside a phone, "name" (an address book's receiver) and a code-shaped
// "code" (the SMS code sent with it; an envelope's "code" stays); beside a bank card,
// "accountName" (its holder). A generic title starting a word in free text ("地址：…", "姓名：…")
// counts too. Values go by their shape as well, whatever key or text carries them: a private
// key's PEM block, a cookie header's whole value, a signed web token ("eyJ…"), an identity named
// in free text ("openid oAbc…"), an address after its title and a blank ("送货地址 文三路…"),
// phones after an international prefix in groups ("+852 **** 4567") and landlines
// ("0571-****6666"), card numbers in groups of four, 15-digit card numbers whose check digit
// holds and first-generation ID-card numbers. Numbers that start with a date (order, payment and
// case numbers) stay.
QString maskSecrets(const QString &text);
// What a log line keeps of a body (a request's parameters, an answer): the masked text whole
// when its UTF-8 form is at most `maxBytes`, else its first `maxBytes` bytes (never half a
// character) followed by "…(N bytes)", N the body's whole length in UTF-8 bytes.
inline constexpr qsizetype kBodyExcerptBytes = 2048;
QString excerpt(const QString &body, qsizetype maxBytes = kBodyExcerptBytes);
// Keys whose values are masked only in the bodies of the named requests (an API name, or a path
// matched by its end), on top of the rules above: names too common to mask in every body.
void maskKeysInBodiesOf(const QStringList &requests, const QStringList &keys);
// excerpt() of a body of `request` (its API name, else its address), its scoped keys masked too.
QString excerptOf(const QString &request, const QString &body, qsizetype maxBytes = kBodyExcerptBytes);
// Whether a key names a secret by the rule above (a whole key, not a word inside a text).
bool isSecretKey(const QString &key);
// A JSON value with the value of every member whose key isSecretKey() replaced whole by "***",
// at any depth (objects and lists under such a key too); texts are left to maskSecrets(), which
// a log runs over the value's whole JSON text.
QJsonValue maskSecretValues(const QJsonValue &value);
// Whether the JSON text of a value can hold a member whose key isSecretKey(); false only when
// maskSecretValues() would change nothing of that value (a much cheaper look at its text).
bool mayHoldSecretKeys(const QString &jsonText);
// The compact JSON text of `value` (given as `compact`, its QJsonDocument compact writing) once
// maskSecretValues() has masked it, and in `masked`, when asked, that masked value. The app's two
// request logs keep the same bodies (a request's parameters, its answer): the last ones are
// remembered, so the second log reads what the first one worked out.
QString maskedCompactJson(const QJsonValue &value, const QString &compact, QJsonValue *masked = nullptr);
// maskedCompactJson()'s answer for `value` when it worked out the same value (the same JSON to
// any writing of it) a moment ago, without writing `value` first; nothing otherwise.
std::optional<QString> recentMaskedCompactJson(const QJsonValue &value, QJsonValue *masked = nullptr);
// The framed line (already masked).
QString frame(const char *function, int line, const QString &content);
void write(const char *function, int line, const QString &content);
// Whether a line written now would go anywhere (debug output on, or a sink set): callers whose
// content is costly to build (whole bodies as pretty JSON) ask first.
bool isActive();
// Tests: also hand every written line to `sink` (an empty function removes it). Lines are
// framed and masked even when the category's debug output is off.
void setSink(std::function<void(const QString &line)> sink);
} // namespace QNLogging

#define QNLog(content) ::QNLogging::write(__FUNCTION__, __LINE__, (content))
