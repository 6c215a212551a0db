#include "QNLog.h"
#include "QNLogRules.h"

#include <QMutex>

#include <optional>
#include <QList>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <bitset>
#include <utility>

Q_LOGGING_CATEGORY(qnLog, "qn")

namespace QNLogging {

namespace {

using QNLogRules::kSecretNames;
using QNLogRules::kPersonalNames;
using QNLogRules::kPersonalListNames;
using QNLogRules::kTraceTicket;
using QNLogRules::kPersonalTitles;
using QNLogRules::kGenericTitles;
using QNLogRules::kAddressTitles;
using QNLogRules::kCodeTitles;
using QNLogRules::kRowTitleKeys;
using QNLogRules::kRowValueKeys;

QString keyPattern()
{
    return QStringLiteral(R"re((?<![A-Za-z0-9_\-])(?!(?i:globalticket)(?![A-Za-z0-9_\-]))(?:%1|%2))re")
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
        // (an object or a list is left to the keys inside it)
        QStringLiteral(R"re(\\?"%1\\?"\s*:\s*([^\s",}\]\\{\[][^\s,}\]]*))re").arg(keyPattern()),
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
        // (an Authorization header's scheme and credentials go together)
        QStringLiteral(R"re(%1[ \t]*:[ \t]*("[^"\n]*"|(?:bearer|basic|digest)[ \t]+[^\s,;&}\]"]+|[^\s,;&}\]"]+))re").arg(keyPattern()),
        QRegularExpression::CaseInsensitiveOption};

    // "收货人": "张三"   (a row title used as a JSON key)
    QRegularExpression titleKey{
        QStringLiteral(R"re(\\?"(?:%1|%2)[:：]?\\?"\s*:\s*\\?"((?:[^"\\]|\\[^"])*)\\?")re")
            .arg(QString::fromUtf8(kPersonalTitles), QString::fromUtf8(kGenericTitles))};
    // "key": "收货人"   (the title of a key-value row; its object's value fields are masked)
    QRegularExpression rowTitle{
        QStringLiteral(R"re(\\?"(?:%1)\\?"\s*:\s*\\?"\s*(?:%2|%3)\s*[:：]?\s*\\?")re")
            .arg(QLatin1String(kRowTitleKeys), QString::fromUtf8(kPersonalTitles), QString::fromUtf8(kGenericTitles))};
    QRegularExpression rowValue{
        QStringLiteral(R"re(\\?"(?:%1)\\?"\s*:\s*\\?"((?:[^"\\]|\\[^"])*)\\?")re").arg(QLatin1String(kRowValueKeys))};
    // 收货人：张三   (free text; an address keeps its blanks)
    QRegularExpression titleText{
        QStringLiteral(R"re((?:%1)[ \t]*[:：][ \t]*([^\s\\"',，;；|）)\]}<>:：]+))re").arg(QString::fromUtf8(kPersonalTitles))};
    QRegularExpression addressText{
        QStringLiteral(R"re((?:%1)(?:[ \t]*[:：][ \t]*|[ \t]+)([^\s\\"',，;；|）)\]}<>:：]+(?:[ \t]+[^\s\\"',，;；|）)\]}<>:：]+)*))re")
            .arg(QString::fromUtf8(kAddressTitles))};
    // 地址：文三路 88 号   (a generic title in free text, only where it starts a word: "网页地址:" stays)
    QRegularExpression genericTitleText{
        QStringLiteral(R"re((?<![\p{Han}A-Za-z0-9_])(?:%1)[ \t]*[:：][ \t]*([^\s\\"',，;；|）)\]}<>:：]+))re")
            .arg(QString::fromUtf8(kGenericTitles))};
    QRegularExpression genericAddressText{
        QStringLiteral(R"re((?<![\p{Han}A-Za-z0-9_])地址[ \t]*[:：][ \t]*([^\s\\"',，;；|）)\]}<>:：]+(?:[ \t]+[^\s\\"',，;；|）)\]}<>:：]+)*))re")};
    // 验证码246810, 验证码为：246810
    QRegularExpression codeText{
        QStringLiteral(R"re((?:%1)(?:[ \t]*(?:[:：]|为|是)[ \t]*(?:[:：])?)?[ \t]*([0-9A-Za-z]{4,8})(?![0-9A-Za-z]))re")
            .arg(QString::fromUtf8(kCodeTitles))};
    // Bearer eyJhbGciOi…   (a session's credentials wherever a text carries them)
    QRegularExpression bearer{QStringLiteral(R"re((?<![A-Za-z0-9_\-])(?:bearer|basic)[ \t]+([A-Za-z0-9\-._~+/]{6,}=*))re"),
                              QRegularExpression::CaseInsensitiveOption};
    // zhang.san@example.com   (the mailbox goes, its domain stays; "icon@2x.png" is a picture)
    QRegularExpression email{QStringLiteral(
        R"re((?<![A-Za-z0-9._%+\-])([A-Za-z0-9][A-Za-z0-9._%+\-]*)@(?![1-4]x\.)[A-Za-z0-9](?:[A-Za-z0-9\-]*[A-Za-z0-9])?(?:\.[A-Za-z0-9](?:[A-Za-z0-9\-]*[A-Za-z0-9])?)*\.[A-Za-z]{2,}(?![A-Za-z0-9\-]))re")};
    // code=246810 in a query that also names a phone (an SMS sign-in)
    QRegularExpression codeAssignment{QStringLiteral(R"re((?<![A-Za-z0-9_\-])code=([^&\s"',;}\]]*))re"),
                                      QRegularExpression::CaseInsensitiveOption};
    QRegularExpression phoneAssignment{QStringLiteral(R"re((?<![A-Za-z0-9_\-])(?:[A-Za-z0-9_\-]*phone|[A-Za-z0-9_\-]*mobile|tel)=)re"),
                                       QRegularExpression::CaseInsensitiveOption};
    // A mobile number written in groups: 138 1234 5678, 138-1234-5678 (after +86 too).
    QRegularExpression groupedMobile{QStringLiteral(R"re((?<![0-9])(1[3-9][0-9])([ \-])([0-9]{4})\2([0-9]{4})(?![0-9]))re")};
    // Values masked by their shape, whatever key or text carries them:
    // a private key's PEM block (its lines between the markers; a block cut short to its end),
    QRegularExpression pemBlock{QStringLiteral(R"re(-----BEGIN [A-Z0-9 ]*PRIVATE KEY-----((?:(?!-----END)[\s\S])+))re")};
    // a cookie header's whole value ("Cookie: SESSIONID=…; uid=…"),
    QRegularExpression cookieHeader{QStringLiteral(R"re((?<![A-Za-z0-9_\-])(?:set-)?cookie[ \t]*:[ \t]*([^\r\n"\\]+))re"),
                                    QRegularExpression::CaseInsensitiveOption};
    // a signed web token (three base64url parts, the first a JSON header "eyJ…"),
    QRegularExpression webToken{QStringLiteral(
        R"re((?<![A-Za-z0-9_\-])(eyJ[A-Za-z0-9_\-]{10,}\.[A-Za-z0-9_\-]{10,}\.[A-Za-z0-9_\-]{10,}))re")};
    // a messaging-platform identity named in free text ("openid oAbc…", "unionId: …"),
    QRegularExpression identityText{
        QStringLiteral(R"re((?<![A-Za-z0-9_\-])(?:openid|unionid|wxid)(?:[ \t]*[:=：][ \t]*|[ \t]+)([A-Za-z0-9_\-]{6,}))re"),
        QRegularExpression::CaseInsensitiveOption};
    // a phone after an international prefix written in groups ("+852 5123 4567"), a landline
    // with its area code ("0571-88886666"), a card number written in groups of four.
    QRegularExpression groupedInternational{QStringLiteral(R"re(\+[1-9][0-9]{0,2}[ \-]([0-9]{1,5}(?:[ \-][0-9]{1,5}){1,3})(?![0-9]))re")};
    QRegularExpression landline{QStringLiteral(R"re((?<![0-9A-Za-z+\-])0[1-9][0-9]{1,2}-([0-9]{7,8})(?![0-9\-]))re")};
    QRegularExpression groupedCard{QStringLiteral(R"re((?<![0-9])([0-9]{4}(?:[ \-][0-9]{4}){2,3}[ \-][0-9]{1,4})(?![0-9]))re")};

    Patterns()
    {
        for (auto *p : {&jsonString, &escapedJsonString, &jsonBare, &jsonList, &assignment, &colon, &titleKey,
                        &rowTitle, &rowValue, &titleText, &addressText, &genericTitleText, &genericAddressText,
                        &codeText, &bearer, &email, &codeAssignment, &phoneAssignment, &groupedMobile, &pemBlock,
                        &cookieHeader, &webToken, &identityText, &groupedInternational, &landline, &groupedCard})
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

bool startsWithDate(QStringView run)
{
    if (run.size() < 8 || !run.startsWith(u"20"))
        return false;
    const int month = run.mid(4, 2).toInt();
    const int day = run.mid(6, 2).toInt();
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

QString stars(qsizetype n) { return QString(n, u'*'); }

// The check digit card numbers carry (the Luhn sum): a 15-digit run is taken for a card only
// when it holds, so goods and record ids of that length stay.
bool luhnValid(QStringView run)
{
    int sum = 0;
    bool twice = false;
    for (qsizetype i = run.size() - 1; i >= 0; --i) {
        int digit = run.at(i).unicode() - u'0';
        if (twice && (digit *= 2) > 9)
            digit -= 9;
        sum += digit;
        twice = !twice;
    }
    return sum % 10 == 0;
}

// A first-generation ID-card number: region (6, a province 11-82), birth date yyMMdd, sequence.
bool looksLikeOldIdCard(QStringView run)
{
    if (run.size() != 15)
        return false;
    const int province = run.left(2).toInt();
    const int month = run.mid(8, 2).toInt();
    const int day = run.mid(10, 2).toInt();
    return province >= 11 && province <= 82 && month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

// Which of the shape patterns can match a text, from one pass over it: each needs a marker of
// its own (a private key's "-----BEGIN", "cookie", "eyJ", an identity's word, "+", a grouped
// number), and most texts hold none.
struct ShapeHints
{
    bool privateKey = false;
    bool cookie = false;
    bool webToken = false;
    bool identity = false;
    bool plus = false;
    bool grouped = false;
    bool credential = false; // "bearer" or "basic", any case
    bool codeAssign = false; // "code=", any case
};

bool startsWithFolded(QStringView text, qsizetype at, QLatin1StringView lowerWord)
{
    if (text.size() - at < lowerWord.size())
        return false;
    for (qsizetype i = 0; i < lowerWord.size(); ++i) {
        // The Kelvin sign and the long s fold onto "k" and "s", as a case-insensitive match has them.
        const char16_t c = text.at(at + i).unicode();
        const char16_t folded = c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c == 0x212A ? u'k' : c == 0x017F ? u's' : c;
        if (folded != char16_t(lowerWord.at(i).unicode()))
            return false;
    }
    return true;
}

ShapeHints shapeHintsIn(const QString &text)
{
    ShapeHints h;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text.at(i).unicode();
        switch (c) {
        case u'-':
            h.privateKey = h.privateKey || QStringView(text).mid(i).startsWith(u"-----BEGIN ");
            [[fallthrough]];
        case u' ':
            h.grouped = h.grouped
                        || (i > 0 && i + 4 < n && isDigit(text.at(i - 1)) && isDigit(text.at(i + 1)) && isDigit(text.at(i + 2))
                            && isDigit(text.at(i + 3)) && isDigit(text.at(i + 4)));
            break;
        case u'+':
            h.plus = true;
            break;
        case u'e':
            h.webToken = h.webToken || QStringView(text).mid(i).startsWith(u"eyJ");
            break;
        case u'b':
        case u'B':
            h.credential = h.credential || startsWithFolded(text, i, QLatin1StringView("bearer"))
                           || startsWithFolded(text, i, QLatin1StringView("basic"));
            break;
        case u'c':
        case u'C':
            h.cookie = h.cookie || startsWithFolded(text, i, QLatin1StringView("cookie"));
            h.codeAssign = h.codeAssign || startsWithFolded(text, i, QLatin1StringView("code="));
            break;
        case u'o':
        case u'O':
            h.identity = h.identity || startsWithFolded(text, i, QLatin1StringView("openid"));
            break;
        case u'u':
        case u'U':
            h.identity = h.identity || startsWithFolded(text, i, QLatin1StringView("unionid"));
            break;
        case u'w':
        case u'W':
            h.identity = h.identity || startsWithFolded(text, i, QLatin1StringView("wxid"));
            break;
        default:
            break;
        }
    }
    return h;
}

// Group 1 of each match of `re` keeps its separators and its last 4 digits, the others become
// "*"; a match whose digits number outside [minDigits, maxDigits], or (`dated`) that starts
// with a date as the platform's record numbers do, stays.
QString maskDigitGroups(const QString &text, const QRegularExpression &re, int minDigits, int maxDigits, bool dated = false)
{
    QString out;
    qsizetype copied = 0;
    auto it = re.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        const QStringView value = m.capturedView(1);
        QString digits;
        for (const QChar c : value)
            if (c.isDigit())
                digits.append(c);
        if (digits.size() < minDigits || digits.size() > maxDigits || (dated && digits.startsWith(u"20")
                                                                       && digits.mid(4, 2).toInt() >= 1 && digits.mid(4, 2).toInt() <= 12))
            continue;
        QString masked = value.toString();
        qsizetype toHide = digits.size() - 4;
        for (qsizetype i = 0; i < masked.size() && toHide > 0; ++i)
            if (masked.at(i).isDigit()) {
                masked[i] = u'*';
                --toHide;
            }
        out += QStringView(text).mid(copied, m.capturedStart(1) - copied);
        out += masked;
        copied = m.capturedEnd(1);
    }
    if (copied == 0)
        return text;
    out += QStringView(text).mid(copied);
    return out;
}

// Personal numbers, found as whole digit runs (a run glued to other digits is never a match,
// so 13-digit timestamps and error codes pass untouched):
//  - mainland mobile numbers, 11 digits 1[3-9]…, optionally after 86: keep 3 + last 4;
//  - ID-card numbers, 18 characters (17 digits and a digit or X): keep first 6 + last 4;
//  - first-generation ID-card numbers, 15 digits whose birth date reads as one: keep first 6 +
//    last 3;
//  - bank-card-like runs of 16-19 digits, and of 15 whose check digit holds: keep the last 4;
//    but not a run that starts with a date
//    (20yyMMdd): that is how the platform numbers orders, payments and after-sale cases, which a
//    log is read for, and no card number starts that way.
// Decimal fractions are left alone.
QString maskNumbers(const QString &text)
{
    // Untouched stretches are copied whole; a text without a personal number is returned as it is.
    QString out;
    qsizetype copied = 0;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        if (!isDigit(text.at(i))) {
            ++i;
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
        // A number after an international prefix: "00852-51234567", "+852-51234567" (the
        // address book writes a region's phones so): the prefix stays, and the last 4 digits.
        const bool plus = i > 0 && text.at(i - 1) == u'+';
        const bool prefix = runEnd == end
                            && (plus ? run.size() <= 4 && run.front() != u'0'
                                     : run.size() >= 3 && run.size() <= 6 && run.startsWith(u"00") && run.at(2) != u'0'
                                           && (i == 0 || !isAsciiAlnum(text.at(i - 1))));
        if (prefix && end + 1 < n && (text.at(end) == u'-' || (!plus && text.at(end) == u' ')) && isDigit(text.at(end + 1))) {
            qsizetype local = end + 1;
            while (local < n && isDigit(text.at(local)))
                ++local;
            if (local - (end + 1) >= 5 && local - (end + 1) <= 12 && (local >= n || !isAsciiAlnum(text.at(local)))) {
                if (out.isEmpty())
                    out.reserve(n + 8);
                out += QStringView(text).mid(copied, end + 1 - copied);
                out += stars(local - (end + 1) - 4);
                out += QStringView(text).mid(local - 4, 4);
                copied = local;
                i = local;
                continue;
            }
        }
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
            } else if (len >= 16 && len <= 19 && isDigit(run.back()) && !startsWithDate(run)) {
                masked = stars(len - 4) + run.right(4).toString();
            } else if (len == 15 && isDigit(run.back()) && !startsWithDate(run) && luhnValid(run)) {
                masked = stars(len - 4) + run.right(4).toString();
            } else if (looksLikeOldIdCard(run) && !startsWithDate(run)) {
                masked = run.left(6).toString() + stars(6) + run.right(3).toString();
            }
        }
        if (!masked.isEmpty()) {
            if (out.isEmpty())
                out.reserve(n + 8);
            out += QStringView(text).mid(copied, i - copied);
            out += masked;
            copied = runEnd;
        }
        i = runEnd;
    }
    if (copied == 0)
        return text;
    out += QStringView(text).mid(copied);
    return out;
}

// The object around position `at`: from its opening brace to its closing one, braces inside
// strings not told apart (a row's texts rarely hold one; at worst a little more is masked).
std::pair<qsizetype, qsizetype> enclosingObject(const QString &text, qsizetype from, qsizetype to)
{
    qsizetype start = from;
    for (int depth = 0;; --start) {
        if (start == 0)
            return {-1, -1}; // not inside an object: no row to mask
        const QChar c = text.at(start - 1);
        if (c == u'}')
            ++depth;
        else if (c == u'{' && depth-- == 0)
            break;
    }
    qsizetype end = to;
    for (int depth = 0;; ++end) {
        if (end == text.size())
            return {-1, -1};
        const QChar c = text.at(end);
        if (c == u'{')
            ++depth;
        else if (c == u'}' && depth-- == 0)
            break;
    }
    return {start, end};
}

// Key-value rows titled with a personal title: every value field of the row's object.
// `text` with each of `ranges` (start, end) replaced by "***"; a range inside one already masked
// (the same value found through two names) is skipped.
QString maskRanges(const QString &text, QList<std::pair<qsizetype, qsizetype>> ranges)
{
    if (ranges.isEmpty())
        return text;
    std::sort(ranges.begin(), ranges.end());
    QString out;
    qsizetype copied = 0;
    for (const auto &[from, to] : std::as_const(ranges)) {
        if (from < copied)
            continue;
        out += QStringView(text).mid(copied, from - copied);
        out += QLatin1String("***");
        copied = to;
    }
    out += QStringView(text).mid(copied);
    return out;
}

QString maskRows(const QString &text)
{
    const Patterns &p = patterns();
    QList<std::pair<qsizetype, qsizetype>> ranges; // value ranges to mask, in text order
    auto titles = p.rowTitle.globalMatch(text);
    while (titles.hasNext()) {
        const auto title = titles.next();
        const auto [start, end] = enclosingObject(text, title.capturedStart(), title.capturedEnd());
        if (start < 0)
            continue;
        auto values = p.rowValue.globalMatch(text, start);
        while (values.hasNext()) {
            const auto value = values.next();
            if (value.capturedStart() >= end)
                break;
            if (value.capturedLength(1) > 0)
                ranges.append({value.capturedStart(1), value.capturedEnd(1)});
        }
    }
    return maskRanges(text, std::move(ranges));
}

// Keys too common to mask everywhere, masked where their object says whose they are: beside a
// phone, "name" is a person (an address book's receiver, a sender) and "code" the SMS code sent
// with it (an envelope's "code" sits beside no phone, and only a code's shape, 4 to 8 letters or
// digits, counts); beside a bank card, "accountName" is its holder (a staff member's
// "accountName" in a task record stays).
struct Companions
{
    struct Member
    {
        QStringView key;
        qsizetype valueStart = -1; // the value's text without its quotes; -1 for an object or list
        qsizetype valueEnd = -1;
        bool quoted = false;
    };

    static bool isPhoneKey(QStringView key)
    {
        return key.compare(u"phone", Qt::CaseInsensitive) == 0 || key.compare(u"mobile", Qt::CaseInsensitive) == 0
               || key.compare(u"tel", Qt::CaseInsensitive) == 0 || key.compare(u"telephone", Qt::CaseInsensitive) == 0
               || key.endsWith(u"Phone", Qt::CaseInsensitive) || key.endsWith(u"Mobile", Qt::CaseInsensitive);
    }
    static bool isBankKey(QStringView key)
    {
        for (const char16_t *name : {u"bankNum", u"cardNumber", u"cardNo", u"bankCardNo", u"bankCardNumber", u"bankAccount",
                                     u"bankAccountNo", u"openingBank", u"bankName", u"bankBranch"})
            if (key.compare(QStringView(name), Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }
    // A phone's value: five digits at least, or masked already.
    static bool holdsPhone(QStringView value)
    {
        return value.contains(u'*') || std::count_if(value.cbegin(), value.cend(), isDigit) >= 5;
    }
    static bool codeShaped(QStringView value)
    {
        return value.size() >= 4 && value.size() <= 8 && std::all_of(value.cbegin(), value.cend(), isAsciiAlnum);
    }

    // The value ranges to mask of one object's own members.
    static void judge(const QString &text, const QList<Member> &members, QList<std::pair<qsizetype, qsizetype>> &ranges)
    {
        bool phone = false;
        bool bank = false;
        for (const Member &m : members) {
            if (m.valueStart < 0)
                continue;
            const QStringView value = QStringView(text).mid(m.valueStart, m.valueEnd - m.valueStart);
            phone = phone || (isPhoneKey(m.key) && holdsPhone(value));
            bank = bank || (isBankKey(m.key) && !value.isEmpty());
        }
        if (!phone && !bank)
            return;
        for (const Member &m : members) {
            if (m.valueStart < 0 || m.valueEnd == m.valueStart)
                continue;
            const QStringView value = QStringView(text).mid(m.valueStart, m.valueEnd - m.valueStart);
            if (value == u"***" || value == u"null")
                continue;
            const bool masked = (phone && m.quoted && m.key == u"name") || (phone && m.key == u"code" && codeShaped(value))
                                || (bank && m.quoted && m.key == u"accountName");
            if (masked)
                ranges.append({m.valueStart, m.valueEnd});
        }
    }

    // Reads the objects of a JSON text (or of JSON inside a line of text) member by member.
    static QString mask(const QString &text)
    {
        QList<std::pair<qsizetype, qsizetype>> ranges;
        struct Frame
        {
            bool object = false;
            QList<Member> members;
        };
        QList<Frame> stack;
        const qsizetype n = text.size();
        const auto stringEnd = [&](qsizetype from) { // `from` just after the opening quote
            qsizetype at = from;
            while (at < n && text.at(at) != u'"')
                at += text.at(at) == u'\\' ? 2 : 1;
            return std::min(at, n);
        };
        const auto skipBlanks = [&](qsizetype at) {
            while (at < n && text.at(at).isSpace())
                ++at;
            return at;
        };
        for (qsizetype i = 0; i < n;) {
            const QChar c = text.at(i);
            if (c == u'{' || c == u'[') {
                stack.append(Frame{c == u'{', {}});
                ++i;
            } else if (c == u'}' || c == u']') {
                if (!stack.isEmpty()) {
                    const Frame frame = stack.takeLast();
                    if (frame.object)
                        judge(text, frame.members, ranges);
                }
                ++i;
            } else if (c == u'"') {
                const qsizetype end = stringEnd(i + 1);
                qsizetype after = skipBlanks(end + 1);
                if (stack.isEmpty() || !stack.last().object || after >= n || text.at(after) != u':') {
                    i = end + 1;
                    continue;
                }
                Member member;
                member.key = QStringView(text).mid(i + 1, end - i - 1);
                after = skipBlanks(after + 1);
                if (after < n && text.at(after) == u'"') {
                    member.quoted = true;
                    member.valueStart = after + 1;
                    member.valueEnd = stringEnd(after + 1);
                    i = member.valueEnd + 1;
                } else if (after < n && text.at(after) != u'{' && text.at(after) != u'[') {
                    qsizetype end2 = after;
                    while (end2 < n && !text.at(end2).isSpace() && text.at(end2) != u',' && text.at(end2) != u'}'
                           && text.at(end2) != u']')
                        ++end2;
                    member.valueStart = after;
                    member.valueEnd = end2;
                    i = end2;
                } else {
                    i = after;
                }
                stack.last().members.append(member);
            } else {
                ++i;
            }
        }
        // A code sent in a query with the phone it was sent to.
        const Patterns &p = patterns();
        auto codes = p.codeAssignment.globalMatch(text);
        while (codes.hasNext()) {
            const auto m = codes.next();
            if (!codeShaped(m.capturedView(1)))
                continue;
            qsizetype from = m.capturedStart();
            while (from > 0 && !text.at(from - 1).isSpace() && text.at(from - 1) != u'"' && text.at(from - 1) != u'\'')
                --from;
            qsizetype to = m.capturedEnd();
            while (to < n && !text.at(to).isSpace() && text.at(to) != u'"' && text.at(to) != u'\'')
                ++to;
            if (QStringView(text).mid(from, to - from).toString().contains(p.phoneAssignment))
                ranges.append({m.capturedStart(1), m.capturedEnd(1)});
        }
        return maskRanges(text, std::move(ranges));
    }

    // Whether the text can hold any of the keys judged here; `codeAssigned`: it holds "code=" in
    // any case.
    static bool mayHold(const QString &text, bool codeAssigned)
    {
        return codeAssigned || text.contains(u"\"name\"") || text.contains(u"\"accountName\"") || text.contains(u"\"code\"");
    }
};

QString maskGroupedMobiles(const QString &text)
{
    QString out;
    qsizetype copied = 0;
    auto it = patterns().groupedMobile.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        out += QStringView(text).mid(copied, m.capturedStart(3) - copied);
        out += QLatin1String("****");
        copied = m.capturedEnd(3);
    }
    if (copied == 0)
        return text;
    out += QStringView(text).mid(copied);
    return out;
}

// A quick look at a text before the patterns run: which of them can match at all. Every
// key pattern matches a whole word of [A-Za-z0-9_-] that names a secret, followed by a quote
// (JSON), "=" or a colon; every title pattern a title's own characters; the grouped-number
// pattern "1[3-9]d" and a separator. Masking only ever puts stars between such separators, so
// a pattern that cannot match the text cannot match what the earlier ones left of it either.
// The key words are read from the same alternations the patterns are built from; if one of
// them is more than a plain word the look gives up and every pattern runs.
struct KeyWords
{
    QSet<QString> exact;       // whole keys, lower case
    QStringList suffixes;      // "[A-Za-z0-9_-]*suffix" keys
    QSet<QString> listExact;   // keys of personal lists
    QHash<QChar, QStringList> titlesByFirst;
    std::bitset<0x10000> titleFirst; // the first characters of the titles, for a quick test
    qsizetype longestExact = 0;
    bool usable = true;

    static bool plainWord(const QString &w)
    {
        if (w.isEmpty())
            return false;
        for (const QChar c : w)
            if (!((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')))
                return false;
        return true;
    }

    void addAlternatives(const char *group, QSet<QString> &into, bool suffixesAllowed)
    {
        QString body = QString::fromLatin1(group);
        if (!body.startsWith(QLatin1String("(?:")) || !body.endsWith(QLatin1Char(')'))) {
            usable = false;
            return;
        }
        body = body.mid(3, body.size() - 4);
        static const QString anyPrefix = QStringLiteral("[A-Za-z0-9_\\-]*");
        // The alternatives at the top level ("a|[…]*(?:b|c)|d").
        QStringList alternatives;
        int depth = 0;
        qsizetype from = 0;
        for (qsizetype i = 0; i <= body.size(); ++i) {
            if (i == body.size() || (body.at(i) == u'|' && depth == 0)) {
                alternatives << body.mid(from, i - from);
                from = i + 1;
            } else if (body.at(i) == u'(') {
                ++depth;
            } else if (body.at(i) == u')') {
                --depth;
            }
        }
        for (const QString &alt : std::as_const(alternatives)) {
            if (suffixesAllowed && alt.startsWith(anyPrefix)) {
                QString rest = alt.mid(anyPrefix.size());
                if (rest.startsWith(QLatin1String("(?:")) && rest.endsWith(QLatin1Char(')')))
                    rest = rest.mid(3, rest.size() - 4);
                for (const QString &suffix : rest.split(QLatin1Char('|'))) {
                    if (plainWord(suffix))
                        suffixes << suffix;
                    else
                        usable = false;
                }
            } else if (plainWord(alt)) {
                into.insert(alt);
            } else {
                usable = false;
            }
        }
    }

    KeyWords()
    {
        addAlternatives(kSecretNames, exact, true);
        addAlternatives(kPersonalNames, exact, true);
        addAlternatives(kPersonalListNames, listExact, false);
        for (const char *titles : {kPersonalTitles, kGenericTitles, kAddressTitles, kCodeTitles})
            for (const QString &title : QString::fromUtf8(titles).split(QLatin1Char('|'))) {
                if (title.isEmpty())
                    usable = false;
                else if (!titlesByFirst.value(title.front()).contains(title))
                    titlesByFirst[title.front()].append(title);
            }
        for (auto it = titlesByFirst.cbegin(); it != titlesByFirst.cend(); ++it)
            titleFirst.set(it.key().unicode());
        for (const QString &suffix : std::as_const(suffixes)) {
            shortestSuffix = shortestSuffix == 0 ? suffix.size() : std::min(shortestSuffix, suffix.size());
            longestSuffix = std::max(longestSuffix, suffix.size());
        }
        for (const QSet<QString> *set : {&exact, &listExact})
            for (const QString &word : *set)
                longestExact = std::max(longestExact, word.size());
        // Still correct without it, only slow: a key list edited into a shape the look cannot read.
        Q_ASSERT_X(usable, "QNLogging", "the masked key lists are no longer plain alternatives of words");
    }

    bool secret(const QString &lowerWord) const
    {
        if (lowerWord == QLatin1String(kTraceTicket))
            return false;
        if (exact.contains(lowerWord))
            return true;
        // A lower-case word: its case-insensitive ending is its own.
        return endsInSuffix(lowerWord);
    }

    // Whether `word` (any case) ends in one of the suffixes. Every word of a body is asked, so
    // its tail is lowered once and compared to each suffix as plain characters; the suffixes
    // are lower-case ASCII, and an ASCII letter folds only onto its lower case. A tail with any
    // other character takes Qt's comparison, which also folds the few letters outside ASCII
    // that compare equal to an ASCII one.
    bool endsInSuffix(QStringView word) const
    {
        if (word.size() < shortestSuffix)
            return false;
        const qsizetype tail = std::min(word.size(), longestSuffix);
        char16_t lowered[kLongestFastSuffix];
        const QChar *from = word.constData() + word.size() - tail;
        for (qsizetype i = 0; i < tail; ++i) {
            const char16_t c = from[i].unicode();
            if (c >= 0x80 || tail > kLongestFastSuffix)
                return std::any_of(suffixes.cbegin(), suffixes.cend(),
                                   [&](const QString &s) { return word.endsWith(s, Qt::CaseInsensitive); });
            lowered[i] = c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
        }
        return std::any_of(suffixes.cbegin(), suffixes.cend(), [&](const QString &s) {
            return s.size() <= tail && QStringView(lowered + tail - s.size(), s.size()) == s;
        });
    }

    static constexpr qsizetype kLongestFastSuffix = 64;
    qsizetype shortestSuffix = 0;
    qsizetype longestSuffix = 0;
};

const KeyWords &keyWords()
{
    static const KeyWords k;
    return k;
}

bool isWordChar(QChar c) { return isAsciiAlnum(c) || c == u'_' || c == u'-'; }

// Case-insensitive matching in Unicode folds these two onto ASCII letters (K, S): a text
// holding one is left to the patterns.
bool foldsOntoAscii(QChar c) { return c == QChar(0x212A) || c == QChar(0x017F); }

struct Candidates
{
    bool all = false;      // give the patterns everything
    bool jsonKey = false;  // a secret word followed by a quote or an escaped quote
    bool plainKey = false; // a secret word followed by "=" or a colon (after blanks)
    bool list = false;     // a personal list's key
    bool title = false;    // a personal title anywhere
    bool grouped = false;  // "1[3-9]d" and a separator
};

// Whether a JSON member's value starting after its key's closing quote at `from` is already the
// mask text ("token":"***", as a log's structural pass leaves it): the JSON key patterns would
// put the same stars back, so they need not run for it.
bool maskedAlready(const QString &text, qsizetype from)
{
    const qsizetype n = text.size();
    qsizetype at = from;
    while (at < n && (text.at(at) == u' ' || text.at(at) == u'\t'))
        ++at;
    if (at >= n || text.at(at) != u':')
        return false;
    ++at;
    while (at < n && (text.at(at) == u' ' || text.at(at) == u'\t'))
        ++at;
    return QStringView(text).mid(at).startsWith(u"\"***\"");
}

Candidates candidatesIn(const QString &text)
{
    Candidates c;
    const KeyWords &k = keyWords();
    if (!k.usable) {
        c.all = true;
        return c;
    }
    const qsizetype n = text.size();
    const QChar *chars = text.constData();
    QString lower;
    for (qsizetype i = 0; i < n;) {
        const QChar ch = chars[i];
        if (ch.unicode() < 0x80 && !isWordChar(ch)) {
            ++i; // most of a text: punctuation and blanks between words
            continue;
        }
        if (foldsOntoAscii(ch)) {
            c.all = true;
            return c;
        }
        if (ch.unicode() >= 0x80) {
            if (!c.title && k.titleFirst.test(ch.unicode())) {
                const auto it = k.titlesByFirst.constFind(ch);
                if (it != k.titlesByFirst.cend())
                    for (const QString &title : *it)
                        if (QStringView(text).mid(i).startsWith(title)) {
                            c.title = true;
                            break;
                        }
            }
            ++i;
            continue;
        }
        if (!isWordChar(ch)) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < n && isWordChar(chars[end]))
            ++end;
        // Only a word a quote, "=" or a colon follows can be a key the patterns look for.
        qsizetype after = end;
        if (after < n && text.at(after) == u'\\')
            ++after;
        const bool quoted = after < n && text.at(after) == u'"';
        qsizetype blank = end;
        while (blank < n && (text.at(blank) == u' ' || text.at(blank) == u'\t'))
            ++blank;
        const bool assigned = (end < n && text.at(end) == u'=') || (blank < n && text.at(blank) == u':');
        if (!quoted && !assigned) {
            i = end;
            continue;
        }
        const QStringView word = QStringView(text).mid(i, end - i);
        bool secret = k.endsInSuffix(word);
        bool list = false;
        if (!secret && word.size() <= k.longestExact) {
            lower.resize(0);
            for (const QChar w : word)
                lower.append(w >= u'A' && w <= u'Z' ? QChar(w.unicode() + 32) : w);
            secret = k.exact.contains(lower);
            list = k.listExact.contains(lower);
        }
        if (secret || list) {
            if (list && quoted)
                c.list = true;
            if (secret) {
                if (quoted && !maskedAlready(text, after + 1))
                    c.jsonKey = true;
                if (assigned)
                    c.plainKey = true;
            }
        }
        i = end;
    }
    for (qsizetype d = 0; d + 3 < n && !c.grouped; ++d)
        c.grouped = text.at(d) == u'1' && text.at(d + 1) >= u'3' && text.at(d + 1) <= u'9' && isDigit(text.at(d + 2))
                    && (text.at(d + 3) == u' ' || text.at(d + 3) == u'-') && (d == 0 || !isDigit(text.at(d - 1)));
    return c;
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
    const KeyWords &k = keyWords();
    if (k.usable && !key.isEmpty() && std::none_of(key.cbegin(), key.cend(), foldsOntoAscii)) {
        if (!std::all_of(key.cbegin(), key.cend(), isWordChar))
            return false;
        return k.secret(key.toLower());
    }
    static const QRegularExpression whole(QStringLiteral("^(?!globalticket$)(?:%1|%2)$").arg(QLatin1String(kSecretNames), QLatin1String(kPersonalNames)),
                                          QRegularExpression::CaseInsensitiveOption);
    return whole.match(key).hasMatch();
}

QString maskSecrets(const QString &text)
{
    if (text.isEmpty())
        return text;
    const Patterns &p = patterns();
    // A private key's block and a cookie header go whole before anything reads inside them.
    // Masking only ever puts stars in, so the hints of the text hold for what is left of it.
    const ShapeHints hints = shapeHintsIn(text);
    QString shaped = text;
    if (hints.privateKey)
        shaped = maskGroup(shaped, p.pemBlock);
    if (hints.cookie)
        shaped = maskGroup(shaped, p.cookieHeader);
    const Candidates c = candidatesIn(shaped);
    // Grouped numbers first: a title's value ends at a blank, and would leave the later groups.
    QString masked = c.all || c.grouped ? maskGroupedMobiles(shaped) : shaped;
    const std::pair<const QRegularExpression *, bool> passes[] = {
        {&p.jsonString, c.jsonKey}, {&p.escapedJsonString, c.jsonKey}, {&p.jsonBare, c.jsonKey}, {&p.jsonList, c.list},
        {&p.assignment, c.plainKey}, {&p.colon, c.plainKey}, {&p.titleKey, c.title}, {&p.addressText, c.title},
        {&p.titleText, c.title}};
    for (const auto &[re, wanted] : passes)
        if (c.all || wanted)
            masked = maskGroup(masked, *re);
    if (c.all || c.title)
        masked = maskRows(masked);
    if (c.all || c.title) {
        for (const QRegularExpression *re : {&p.genericAddressText, &p.genericTitleText, &p.codeText})
            masked = maskGroup(masked, *re);
    }
    if (hints.credential)
        masked = maskGroup(masked, p.bearer);
    if (masked.contains(u'@'))
        masked = maskGroup(masked, p.email);
    if (Companions::mayHold(masked, hints.codeAssign))
        masked = Companions::mask(masked);
    // Shapes, whatever names them.
    if (hints.webToken)
        masked = maskGroup(masked, p.webToken);
    if (hints.identity)
        masked = maskGroup(masked, p.identityText);
    if (hints.plus)
        masked = maskDigitGroups(masked, p.groupedInternational, 6, 12);
    if (hints.grouped) {
        masked = maskDigitGroups(masked, p.landline, 7, 8);
        masked = maskDigitGroups(masked, p.groupedCard, 15, 19, true);
    }
    return maskNumbers(masked);
}

namespace {
// Keys masked only in the bodies of some requests: names too common to mask everywhere (a staff
// member's "accountName" is what a task record's log is read for).
struct ScopedKeys
{
    QMutex mutex;
    QList<std::pair<QString, QRegularExpression>> byRequest; // request name, its keys' patterns
};

ScopedKeys &scopedKeys()
{
    static ScopedKeys keys;
    return keys;
}

// An API name as it is, a path by its end ("…/manage/area/areaListByLocation?x=1").
bool requestIs(const QString &request, const QString &name)
{
    const QStringView path = QStringView(request).left(request.indexOf(QLatin1Char('?')) < 0 ? request.size()
                                                                                              : request.indexOf(QLatin1Char('?')));
    return path == name || (path.endsWith(name) && path.size() > name.size() && path.at(path.size() - name.size() - 1) == u'/');
}
} // namespace

void maskKeysInBodiesOf(const QStringList &requests, const QStringList &keys)
{
    QStringList escaped;
    for (const QString &key : keys)
        escaped << QRegularExpression::escape(key);
    if (escaped.isEmpty())
        return;
    // A text or a bare value ("lng,lat" as a text, a number as it is) under one of the keys.
    const QRegularExpression pattern(
        QStringLiteral(R"re(\\?"(?:%1)\\?"\s*:\s*(\\?"(?:[^"\\]|\\[^"])*\\?"|[^\s",}\]\\{\[][^\s,}\]]*))re")
            .arg(escaped.join(QLatin1Char('|'))),
        QRegularExpression::CaseInsensitiveOption);
    ScopedKeys &scoped = scopedKeys();
    QMutexLocker lock(&scoped.mutex);
    for (const QString &request : requests) {
        // A module registered again adds nothing.
        const bool known = std::any_of(scoped.byRequest.cbegin(), scoped.byRequest.cend(), [&](const auto &entry) {
            return entry.first == request && entry.second.pattern() == pattern.pattern();
        });
        if (!known)
            scoped.byRequest.append({request, pattern});
    }
}

QString excerptOf(const QString &request, const QString &body, qsizetype maxBytes)
{
    QString masked = body;
    {
        ScopedKeys &scoped = scopedKeys();
        QMutexLocker lock(&scoped.mutex);
        for (const auto &[name, pattern] : std::as_const(scoped.byRequest)) {
            if (requestIs(request, name))
                masked = maskGroup(masked, pattern);
        }
    }
    return excerpt(masked, maxBytes);
}

namespace {
// The last few results worked out from a body's text, by that text, oldest out first; any thread.
// Bodies shorter than kShortest are worked out faster than looked up; longer than kLongest (a
// download's body) they are not kept twice over.
template<class Value>
struct KeptBodies
{
    static constexpr qsizetype kKept = 32;
    static constexpr qsizetype kShortest = 64;
    static constexpr qsizetype kLongest = 64 * 1024;
    QMutex mutex;
    QHash<QString, Value> kept;
    QList<QString> order; // oldest first

    static bool keeps(const QString &body) { return body.size() >= kShortest && body.size() <= kLongest; }
    std::optional<Value> find(const QString &body)
    {
        const QMutexLocker lock(&mutex);
        const auto it = kept.constFind(body);
        return it != kept.cend() ? std::optional<Value>(*it) : std::nullopt;
    }
    void keep(const QString &body, Value value)
    {
        const QMutexLocker lock(&mutex);
        if (kept.contains(body))
            return;
        if (order.size() >= kKept)
            kept.remove(order.takeFirst());
        order.append(body);
        kept.insert(body, std::move(value));
    }
};

// The masked form of the last bodies: the app's two request logs keep the same bodies (the
// request's parameters and its answer, as compact JSON) and would otherwise mask each twice.
KeptBodies<QString> &maskedBodies()
{
    static auto *bodies = new KeptBodies<QString>; // used by loggers on their own threads up to exit
    return *bodies;
}

QString maskedBody(const QString &body)
{
    if (!KeptBodies<QString>::keeps(body))
        return maskSecrets(body);
    KeptBodies<QString> &memo = maskedBodies();
    if (std::optional<QString> kept = memo.find(body))
        return *kept;
    QString masked = maskSecrets(body);
    memo.keep(body, masked);
    return masked;
}
} // namespace

namespace {
// The masked form of `value` in `out` when anything under it changes; false (and `out` untouched)
// when nothing does, so an unchanged body is neither copied nor rebuilt.
bool maskSecretValuesInto(const QJsonValue &value, QJsonValue &out)
{
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        QList<std::pair<QString, QJsonValue>> changes;
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            const QString key = it.key();
            if (isSecretKey(key)) {
                changes.append({key, QJsonValue(QStringLiteral("***"))});
                continue;
            }
            const QJsonValue member = it.value();
            QJsonValue masked;
            if ((member.isObject() || member.isArray()) && maskSecretValuesInto(member, masked))
                changes.append({key, masked});
        }
        if (changes.isEmpty())
            return false;
        QJsonObject copy = object;
        for (const auto &[key, masked] : std::as_const(changes))
            copy.insert(key, masked);
        out = copy;
        return true;
    }
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        QList<std::pair<qsizetype, QJsonValue>> changes;
        for (qsizetype i = 0; i < array.size(); ++i) {
            const QJsonValue item = array.at(i);
            QJsonValue masked;
            if ((item.isObject() || item.isArray()) && maskSecretValuesInto(item, masked))
                changes.append({i, masked});
        }
        if (changes.isEmpty())
            return false;
        QJsonArray copy = array;
        for (const auto &[i, masked] : std::as_const(changes))
            copy.replace(i, masked);
        out = copy;
        return true;
    }
    return false;
}
} // namespace

QJsonValue maskSecretValues(const QJsonValue &value)
{
    QJsonValue masked;
    return maskSecretValuesInto(value, masked) ? masked : value;
}

bool mayHoldSecretKeys(const QString &jsonText)
{
    // A member's key is a whole word a quote follows (the quick look's "JSON key" case, without
    // the rest of that look): the first secret one answers.
    const KeyWords &k = keyWords();
    if (!k.usable)
        return true;
    const qsizetype n = jsonText.size();
    const QChar *chars = jsonText.constData();
    QString lower;
    for (qsizetype i = 0; i < n;) {
        if (!isWordChar(chars[i])) {
            if (foldsOntoAscii(chars[i]))
                return true;
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < n && isWordChar(chars[end]))
            ++end;
        qsizetype after = end;
        if (after < n && chars[after] == u'\\')
            ++after;
        if (after < n && chars[after] == u'"' && !maskedAlready(jsonText, after + 1)) {
            const QStringView word(chars + i, end - i);
            bool secret = k.endsInSuffix(word);
            if (!secret && word.size() <= k.longestExact) {
                lower.resize(0);
                for (const QChar w : word)
                    lower.append(w >= u'A' && w <= u'Z' ? QChar(w.unicode() + 32) : w);
                secret = k.exact.contains(lower);
            }
            if (secret)
                return true;
        }
        i = end;
    }
    return false;
}

namespace {
// The bodies maskedCompactJson() worked out last, by their compact text. The same text is the
// same value as far as any writing of it goes (a number written "1" was an integer or a double
// of that value, and is written "1" again either way), so the masked value read back is the
// one a log would have made itself.
struct MaskedJson
    {
    QString text;
    QJsonValue value;
};

KeptBodies<MaskedJson> &maskedJsonBodies()
{
    static auto *bodies = new KeptBodies<MaskedJson>; // used by loggers on their own threads up to exit
    return *bodies;
}

MaskedJson maskJson(const QJsonValue &value, const QString &compact)
{
    if (!mayHoldSecretKeys(compact))
        return {compact, value};
    const QJsonValue masked = maskSecretValues(value);
    const QByteArray text = masked.isObject()  ? QJsonDocument(masked.toObject()).toJson(QJsonDocument::Compact)
                            : masked.isArray() ? QJsonDocument(masked.toArray()).toJson(QJsonDocument::Compact)
                                               : QByteArray();
    return {masked.isObject() || masked.isArray() ? QString::fromUtf8(text) : compact, masked};
}

// The last bodies maskedCompactJson() worked out, by their values, newest last: the other log
// holds its own copy of the same body, and finds it here without writing it first.
struct RecentJson
{
    static constexpr qsizetype kKept = 4;
    QMutex mutex;
    QList<std::pair<QJsonValue, MaskedJson>> bodies;
};

RecentJson &recentJson()
{
    static auto *recent = new RecentJson; // used by loggers on their own threads up to exit
    return *recent;
}
} // namespace

std::optional<QString> recentMaskedCompactJson(const QJsonValue &value, QJsonValue *masked)
{
    if (!value.isObject() && !value.isArray())
        return std::nullopt;
    RecentJson &recent = recentJson();
    const QMutexLocker lock(&recent.mutex);
    for (auto it = recent.bodies.crbegin(); it != recent.bodies.crend(); ++it) {
        // Equal values are written alike: Qt keeps an integral number as an integer whichever
        // way it was made, so an integer and a double never compare equal by their value alone.
        if (it->first == value) {
            if (masked)
                *masked = it->second.value;
            return it->second.text;
        }
    }
    return std::nullopt;
}

QString maskedCompactJson(const QJsonValue &value, const QString &compact, QJsonValue *masked)
{
    KeptBodies<MaskedJson> &memo = maskedJsonBodies();
    const bool keeps = KeptBodies<MaskedJson>::keeps(compact);
    std::optional<MaskedJson> entry = keeps ? memo.find(compact) : std::nullopt;
    if (!entry) {
        entry = maskJson(value, compact);
        if (keeps) {
            memo.keep(compact, *entry);
            RecentJson &recent = recentJson();
            const QMutexLocker lock(&recent.mutex);
            if (recent.bodies.size() >= RecentJson::kKept)
                recent.bodies.removeFirst();
            recent.bodies.append({value, *entry});
        }
    }
    if (masked)
        *masked = entry->value;
    return entry->text;
}

namespace {
// The length of `text` in UTF-8, counted without writing it; -1 when it holds half a surrogate
// pair (its UTF-8 form is then not the text itself).
qsizetype utf8Size(QStringView text)
{
    qsizetype size = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) {
            ++size;
        } else if (c < 0x800) {
            size += 2;
        } else if (QChar::isHighSurrogate(c)) {
            if (i + 1 >= n || !QChar::isLowSurrogate(text[i + 1].unicode()))
                return -1;
            size += 4;
            ++i;
        } else if (QChar::isLowSurrogate(c)) {
            return -1;
        } else {
            size += 3;
        }
    }
    return size;
}
} // namespace

QString excerpt(const QString &body, qsizetype maxBytes)
{
    // Masked before it is cut, so a secret whose value crosses the cut is still recognised.
    const QString maskedText = maskedBody(body);
    const qsizetype size = utf8Size(maskedText);
    if (size >= 0 && size <= maxBytes)
        return maskedText;
    const QByteArray masked = maskedText.toUtf8();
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
