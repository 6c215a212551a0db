/*
 * Brings the outcomes of a transfer into one answer shape. A failure becomes a PZNetworkError
 * through make or fromReply, and modelWithError copies it into errcode, message and a small
 * dictionary shaped like an envelope. succeed() then reads errcode back through leadingInteger, so
 * the verdict follows the code's text and not the error field.
 */
#include "PZNetworkResponseModel.h"

#include <climits>

namespace {
constexpr int kMaxErrorMessageLength = 100;
}

// For example " -12ab" gives -12 and "007" gives 7, while "ab1" and "-" give nullopt.
std::optional<int> PZNetworkResponseModel::leadingInteger(const QString &text)
{
    int i = 0;
    const int n = text.size();
    while (i < n && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    // isDigit() also accepts digits of other scripts, for which subtracting '0' would give a wrong
    // value.
    if (i >= n || !text.at(i).isDigit() || text.at(i).unicode() > 127)
        return std::nullopt;
    qint64 value = 0;
    for (; i < n && text.at(i).unicode() < 128 && text.at(i).isDigit(); ++i) {
        value = value * 10 + (text.at(i).unicode() - '0');
        // The cap is one above INT_MAX so that the negative branch can still reach INT_MIN;
        // applied on each round, it also keeps a long run of digits from overflowing the qint64.
        if (value > qint64(INT_MAX) + 1)
            value = qint64(INT_MAX) + 1; // saturate
    }
    if (negative)
        return int(qMax<qint64>(-value, INT_MIN));
    return int(qMin<qint64>(value, INT_MAX));
}

bool PZNetworkResponseModel::succeed() const
{
    if (errcode.trimmed().isEmpty())
        return true;
    const auto value = leadingInteger(errcode);
    return value && *value == 0;
}

PZNetworkResponseModel PZNetworkResponseModel::modelWithResponseDictionary(const QJsonObject &dictionary)
{
    // errcode stays empty here, which succeed() reads as success until the caller fills it in.
    PZNetworkResponseModel model;
    model.responseDictionary = dictionary;
    return model;
}

PZNetworkResponseModel PZNetworkResponseModel::modelWithResponse(const PZHttpResponse &response, const QUrl &filePath)
{
    PZNetworkResponseModel model;
    model.response = response;
    model.filePath = filePath;
    model.errcode = QStringLiteral("0");
    return model;
}

PZNetworkResponseModel PZNetworkResponseModel::modelWithError(const PZNetworkError &error)
{
    PZNetworkResponseModel model;
    model.error = error;
    model.errcode = QString::number(error.code);
    // The domain stands in for a missing description: the engine's no-network error carries its
    // text there.
    model.message = error.localizedDescription.isEmpty() ? error.domain : error.localizedDescription;
    // A longer text is replaced whole, not cut.
    if (model.message.size() > kMaxErrorMessageLength)
        model.message = PZNetworkErrors::serviceErrorText();
    model.responseDictionary = {{QStringLiteral("errcode"), model.errcode},
                                {QStringLiteral("errmsg"), model.message}};
    return model;
}

namespace PZNetworkErrors {

QString noNetworkText() { return QStringLiteral("网络连接失败，请检查网络"); }
QString serviceErrorText() { return QStringLiteral("服务出错，请稍后重试"); }

PZNetworkError make(int code, const QString &description, const QString &domain)
{
    PZNetworkError e;
    e.code = code;
    e.localizedDescription = description;
    e.domain = domain.isEmpty() ? QStringLiteral("PZNetworkErrorDomain") : domain;
    return e;
}

QString tooLargeText()
{
    return QStringLiteral("服务返回的数据过大，请稍后重试");
}

PZNetworkError fromReply(QNetworkReply::NetworkError error, int httpStatus, bool cancelled)
{
    // Must come before the switch: a cancel and a deadline both abort the reply with
    // OperationCanceledError, and this flag alone tells them apart.
    if (cancelled)
        return make(kCancelled, QStringLiteral("已取消"));
    switch (error) {
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TimeoutError:
        return make(kTimedOut, QStringLiteral("请求超时，请稍后重试"));
    case QNetworkReply::HostNotFoundError:
        return make(kCannotFindHost, QStringLiteral("未能找到服务器，请检查网络"));
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::UnknownNetworkError:
        return make(kCannotConnect, QStringLiteral("无法连接服务器，请稍后重试"));
    case QNetworkReply::SslHandshakeFailedError:
        return make(-1200, QStringLiteral("安全连接失败，请稍后重试"));
    default:
        break;
    }
    // Status 0 means no HTTP answer came, so there is no number to show; 503 ends up in the text
    // as "（503）".
    if (httpStatus != 0 && (httpStatus < 200 || httpStatus > 299))
        return make(kBadServerResponse, QStringLiteral("服务出错，请稍后重试（%1）").arg(httpStatus));
    return make(kBadServerResponse, serviceErrorText());
}

} // namespace PZNetworkErrors
