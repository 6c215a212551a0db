#include "QNLog.h"

#include <QMutex>
#include <QRegularExpression>

Q_LOGGING_CATEGORY(qnLog, "qn")

namespace QNLogging {

namespace {

// Secret keys: the listed names, and any key ending in "token" or "password" (accessToken,
// payPassword, x-token), compared case-insensitively and never inside a longer word. A
// customer's pay code ("authCode") spends money until it expires: never in a log. A share
// short link ("goodsShortUrl", any key ending in "shorturl") opens the shared page to whoever
// holds it.
constexpr auto kSecretNames = R"re((?:[A-Za-z0-9_\-]*(?:token|password|shorturl)|sign|salt|signsalt|encryptkey|accesskey|verifycode|checkcode|authcode))re";
// Personal data kept under its own key: an ID-card number need not look like one (a typo, a
// card of another region), a card photo's address gives the photo away, and a delivery address
// (a customer's "address", an order's "receiverAddress" or "senderAddress": any key ending in
// "address", "identityCard") says where someone lives. A buyer's identity for a claim (the name
// and number on the card, "buyerCertName", "buyerCertNo", and the payment account,
// "buyerAlipayAccountNo") likewise. A prescription's picture ("prescriptionImgUrl") is a
// patient's medical record.
constexpr auto kPersonalNames = R"re((?:idcardnumber|idcardfronturl|idcardbackurl|frontimg|behindimg|identitycard|prescriptionimgurl|[A-Za-z0-9_\-]*address|[A-Za-z0-9_\-]*certname|[A-Za-z0-9_\-]*certno|[A-Za-z0-9_\-]*alipayaccountno))re";
// Personal lists: every element goes, not only the first (a patient's disease pictures).
constexpr auto kPersonalListNames = R"re((?:diseaseimgs))re";
QString keyPattern()
{
    return QStringLiteral(R"re((?<![A-Za-z0-9_\-])(?:%1|%2))re")
        .arg(QLatin1String(kSecretNames), QLatin1String(kPersonalNames));
}

struct Patterns
{
    // "key" : "value"   (pretty or compact JSON)
    QRegularExpression jsonString{
        QStringLiteral(R"re("%1"\s*:\s*"((?:[^"\\]|\\.)*)")re").arg(keyPattern()),
        QRegularExpression::CaseInsensitiveOption};
    // \"key\":\"value\"   (JSON carried inside a JSON string)
    QRegularExpression escapedJsonString{
        QStringLiteral(R"re(\\"%1\\"\s*:\s*\\"(.*?)\\")re").arg(keyPattern()),
        QRegularExpression::CaseInsensitiveOption};
    // "key" : 12345   (numbers and other bare JSON values)
    QRegularExpression jsonBare{
        QStringLiteral(R"re(\\?"%1\\?"\s*:\s*([^\s",}\]\\][^\s,}\]]*))re").arg(keyPattern()),
        QRegularExpression::CaseInsensitiveOption};
    // key=value   (query strings, form bodies)
    QRegularExpression assignment{
        QStringLiteral(R"re(%1=([^&\s"',;}\]]*))re").arg(keyPattern()),
        QRegularExpression::CaseInsensitiveOption};
    // key: value   (headers, hand-written lines)
    // "key" : [ … ]   (a list of texts, pretty or compact)
    QRegularExpression jsonList{
        QStringLiteral(R"re(\\?"%1\\?"\s*:\s*\[([^\]]*)\])re").arg(QLatin1String(kPersonalListNames)),
        QRegularExpression::CaseInsensitiveOption};
    QRegularExpression colon{
        QStringLiteral(R"re(%1[ \t]*:[ \t]*("[^"\n]*"|[^\s,;&}\]"]+))re").arg(keyPattern()),
        QRegularExpression::CaseInsensitiveOption};

    Patterns()
    {
        for (auto *p : {&jsonString, &escapedJsonString, &jsonBare, &jsonList, &assignment, &colon})
            p->optimize();
    }
};

const Patterns &patterns()
{
    static const Patterns p;
    return p;
}

// Replaces capture group 1 of every match by "***". Empty values and a bare null stay: they
// hide nothing and say that the secret is missing.
QString maskGroup(const QString &text, const QRegularExpression &re)
{
    QString out;
    qsizetype copied = 0;
    auto it = re.globalMatch(text);
    while (it.hasNext()) {
        const auto match = it.next();
        const QStringView value = match.capturedView(1);
        if (value.isEmpty() || value == u"\"\"" || value.compare(u"null", Qt::CaseInsensitive) == 0)
            continue;
        const bool quoted = value.size() >= 2 && value.front() == u'"' && value.back() == u'"';
        const qsizetype start = match.capturedStart(1) + (quoted ? 1 : 0);
        const qsizetype end = match.capturedEnd(1) - (quoted ? 1 : 0);
        out += QStringView(text).mid(copied, start - copied);
        out += QLatin1String("***");
        copied = end;
    }
    if (copied == 0)
        return text;
    out += QStringView(text).mid(copied);
    return out;
}

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

bool isAsciiAlnum(QChar c)
{
    return isDigit(c) || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool looksLikeIdCard(QStringView run)
{
    // Region (6), birth date yyyyMMdd, sequence (3), check character.
    if (run.size() != 18 || run.front() == u'0')
        return false;
    const int century = run.mid(6, 2).toInt();
    const int month = run.mid(10, 2).toInt();
    const int day = run.mid(12, 2).toInt();
    return (century == 18 || century == 19 || century == 20) && month >= 1 && month <= 12
           && day >= 1 && day <= 31;
}

QString stars(qsizetype n) { return QString(n, u'*'); }

// Personal numbers, found as whole digit runs (a run glued to other digits is never a match,
// so 13-digit timestamps and error codes pass untouched):
//  - mainland mobile numbers, 11 digits 1[3-9]…, optionally after 86: keep 3 + last 4;
//  - ID-card numbers, 18 characters (17 digits and a digit or X): keep first 6 + last 4;
//  - bank-card-like runs of 16-19 digits: keep the last 4.
// Decimal fractions are left alone.
QString maskNumbers(const QString &text)
{
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        if (!isDigit(text.at(i))) {
            out += text.at(i++);
            continue;
        }
        qsizetype end = i;
        while (end < n && isDigit(text.at(end)))
            ++end;
        qsizetype runEnd = end;
        // An ID card may end in X.
        if (end - i == 17 && end < n && (text.at(end) == u'X' || text.at(end) == u'x')
            && (end + 1 >= n || !isAsciiAlnum(text.at(end + 1))))
            runEnd = end + 1;
        const QStringView run = QStringView(text).mid(i, runEnd - i);
        const bool fraction = i >= 2 && text.at(i - 1) == u'.' && isDigit(text.at(i - 2));
        const bool integerPart = runEnd + 1 < n && text.at(runEnd) == u'.' && isDigit(text.at(runEnd + 1));

        QString masked;
        if (!fraction && !integerPart) {
            const qsizetype len = run.size();
            const auto isMobile = [](QStringView r) {
                return r.size() == 11 && r.at(0) == u'1' && r.at(1) >= u'3' && r.at(1) <= u'9';
            };
            if (isMobile(run)) {
                masked = run.left(3).toString() + stars(4) + run.right(4).toString();
            } else if (len == 13 && run.startsWith(u"86") && isMobile(run.mid(2))) {
                masked = run.left(5).toString() + stars(4) + run.right(4).toString();
            } else if (looksLikeIdCard(run)) {
                masked = run.left(6).toString() + stars(8) + run.right(4).toString();
            } else if (len >= 16 && len <= 19 && isDigit(run.back())) {
                masked = stars(len - 4) + run.right(4).toString();
            }
        }
        if (masked.isEmpty())
            out += run;
        else
            out += masked;
        i = runEnd;
    }
    return out;
}

struct SinkState
{
    QMutex mutex;
    std::function<void(const QString &)> sink;
};

SinkState &sinkState()
{
    static SinkState s;
    return s;
}

} // namespace

bool isSecretKey(const QString &key)
{
    static const QRegularExpression whole(QStringLiteral("^(?:%1|%2)$").arg(QLatin1String(kSecretNames), QLatin1String(kPersonalNames)),
                                          QRegularExpression::CaseInsensitiveOption);
    return whole.match(key).hasMatch();
}

QString maskSecrets(const QString &text)
{
    if (text.isEmpty())
        return text;
    const Patterns &p = patterns();
    QString masked = text;
    for (const auto *re : {&p.jsonString, &p.escapedJsonString, &p.jsonBare, &p.jsonList, &p.assignment, &p.colon})
        masked = maskGroup(masked, *re);
    return maskNumbers(masked);
}

QString excerpt(const QString &body, qsizetype maxBytes)
{
    // Masked before it is cut, so a secret whose value crosses the cut is still recognised.
    const QByteArray masked = maskSecrets(body).toUtf8();
    if (masked.size() <= maxBytes)
        return QString::fromUtf8(masked);
    qsizetype cut = qMax<qsizetype>(0, maxBytes);
    while (cut > 0 && (uchar(masked.at(cut)) & 0xC0) == 0x80)
        --cut; // back to the start of the character the limit falls in
    return QString::fromUtf8(masked.constData(), cut)
        + QStringLiteral("…(%1 bytes)").arg(body.toUtf8().size());
}

QString frame(const char *function, int line, const QString &content)
{
    // One arg() call with all three values: a "%1" inside the content stays as it is.
    return QStringLiteral("---[方法名:%1]\n---[行号:%2]\n---打印内容:\n%3\n")
        .arg(QString::fromUtf8(function ? function : ""), QString::number(line),
             maskSecrets(content));
}

void write(const char *function, int line, const QString &content)
{
    std::function<void(const QString &)> sink;
    {
        SinkState &s = sinkState();
        QMutexLocker lock(&s.mutex);
        sink = s.sink;
    }
    const bool enabled = qnLog().isDebugEnabled();
    if (!enabled && !sink)
        return; // masking costs regular expressions: skip it when nobody listens
    const QString framed = frame(function, line, content);
    if (sink)
        sink(framed);
    if (enabled)
        qCDebug(qnLog).noquote() << framed;
}

bool isActive()
{
    if (qnLog().isDebugEnabled())
        return true;
    SinkState &s = sinkState();
    QMutexLocker lock(&s.mutex);
    return bool(s.sink);
}

void setSink(std::function<void(const QString &line)> sink)
{
    SinkState &s = sinkState();
    QMutexLocker lock(&s.mutex);
    s.sink = std::move(sink);
}

} // namespace QNLogging
