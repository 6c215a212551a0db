#pragma once
// One analytics event on its way through the pipeline: the uploaded record (requestParams) and
// the local bookkeeping around it. A value type; copies are independent.

#include <QString>
#include <QVariantMap>

// The accessors every event carries (the pipeline only ever uses StatisticsObject itself).
class IStatisticsItemAble
{
public:
    virtual ~IStatisticsItemAble() = default;
    virtual QString identityID() const = 0;
    virtual qint64 failCount() const = 0;
    virtual QVariantMap requestParams() const = 0;
    virtual QString url() const = 0;
    virtual QString httpMethod() const = 0;
};

class StatisticsObject : public IStatisticsItemAble
{
public:
    static StatisticsObject makeObjectWithParams(const QVariantMap &params);

    QString identityID() const override { return m_identityID; }
    void setIdentityID(const QString &value) { m_identityID = value; }
    qint64 failCount() const override { return m_failCount; }
    void setFailCount(qint64 value) { m_failCount = value; }
    // An event read back from the store whose text did not parse has no record at all.
    bool hasRequestParams() const { return m_hasParams; }
    QVariantMap requestParams() const override { return m_requestParams; }
    void setRequestParams(const QVariantMap &params)
    {
        m_requestParams = params;
        m_hasParams = true;
    }
    void clearRequestParams()
    {
        m_requestParams.clear();
        m_hasParams = false;
    }
    QString url() const override { return m_url; }
    void setUrl(const QString &value) { m_url = value; }
    QString httpMethod() const override { return m_httpMethod; }
    void setHttpMethod(const QString &value) { m_httpMethod = value; }

private:
    QString m_identityID;
    qint64 m_failCount = 0;
    QVariantMap m_requestParams;
    bool m_hasParams = false;
    QString m_url;
    QString m_httpMethod;
};
