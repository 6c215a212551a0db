#pragma once
// One answer of the request engine, handed to every finish callback: JSON answers, transport
// errors, downloads and uploads alike. Plain value; main thread.

#include <QJsonObject>
#include <QJsonValue>
#include <QNetworkReply>
#include <QString>
#include <QUrl>
#include <QVariantMap>

struct PZNetworkError
{
    QString domain;
    int code = 0;
    QString localizedDescription;
    bool isNull() const { return domain.isEmpty() && code == 0 && localizedDescription.isEmpty(); }
};

struct PZHttpResponse
{
    int statusCode = 0;
    QMap<QString, QString> headers; // lower-case names
    QString suggestedFilename;
};

class PZNetworkResponseModel
{
public:
    QString errcode;
    PZNetworkError error;
    QString message;
    QString globalTicket;
    QString monitorTrackId;
    QJsonValue data = QJsonValue(QJsonValue::Undefined);
    PZHttpResponse response;
    QUrl filePath;
    // The answer's envelope as parsed, kept as JSON from the wire to the callers.
    QJsonObject responseDictionary;
    // The body as received when it was read as JSON as it came (shared, not copied): a reader
    // of a large answer can find a part's own bytes in it. Empty for other answers.
    QByteArray rawBody;
    QString encryptResponseString;

    // Whether errcode reads as the integer 0 (absent or empty codes count as 0). A code that is
    // present but holds no number at all is a failure: a gateway never sends one on success.
    bool succeed() const;
    bool hasData() const { return !data.isUndefined() && !data.isNull(); }

    static PZNetworkResponseModel modelWithResponseDictionary(const QJsonObject &dictionary);
    static PZNetworkResponseModel modelWithResponse(const PZHttpResponse &response, const QUrl &filePath);
    static PZNetworkResponseModel modelWithError(const PZNetworkError &error);

    // Leading-integer reading of an error code (white space and one sign allowed, saturating
    // at 32 bits); nullopt when the text has no digits at all.
    static std::optional<int> leadingInteger(const QString &text);
};

// Texts and codes of failures the engine makes itself.
namespace PZNetworkErrors {
inline constexpr int kNoNetwork = -1;
inline constexpr int kCancelled = -999;
inline constexpr int kBadURL = -1000;
inline constexpr int kTimedOut = -1001;
inline constexpr int kCannotFindHost = -1003;
inline constexpr int kCannotConnect = -1004;
inline constexpr int kBadServerResponse = -1011;
inline constexpr int kTokenRefreshFailed = -1013;
inline constexpr int kDataLengthExceedsMaximum = -1103;
QString noNetworkText();     // "网络连接失败，请检查网络"
QString serviceErrorText();  // "服务出错，请稍后重试"
QString tooLargeText();      // "服务返回的数据过大，请稍后重试"
PZNetworkError make(int code, const QString &description, const QString &domain = QString());
// Maps a finished reply's transport error (not HTTP status) to our error.
PZNetworkError fromReply(QNetworkReply::NetworkError error, int httpStatus, bool cancelled);
} // namespace PZNetworkErrors
