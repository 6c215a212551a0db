#pragma once
// The link label's built-in patterns (mention, topic, web address, phone number), selected by
// the bits 0 to 3 of its pattern mask, the one way every pattern is compiled ("." also matches
// line separators) and the matching itself. Thread-safe (compiled patterns are kept per thread).

#include "XXLinkLabelModel.h"

#include <QList>
#include <QRegularExpression>
#include <QString>

namespace XXLinkLabelPatterns {
enum Bit : unsigned { Mention = 1u << 0, Topic = 1u << 1, WebAddress = 1u << 2, PhoneNumber = 1u << 3 };

// The built-in patterns selected by `mask`, in bit order; higher bits select nothing.
QStringList patternsForMask(quint64 mask);
QRegularExpression compile(const QString &pattern);
// Every match of each pattern in `text`, pattern by pattern, in text order; patterns that do
// not compile match nothing. A pattern is compiled once per thread, however many texts it reads
// (a trace's steps, a label rebuilt on every reuse).
QList<XXLinkRange> matches(const QString &text, const QStringList &patterns);
const QRegularExpression &webAddress();

QString mentionPattern();
QString topicPattern();
QString webAddressPattern();
QString phoneNumberPattern();
} // namespace XXLinkLabelPatterns
