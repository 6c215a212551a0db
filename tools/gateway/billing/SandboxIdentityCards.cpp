#include "SandboxIdentityCards.h"

#include "SandboxJsonText.h"

#include <QDate>
#include <QDir>
#include <QRegularExpression>
#include <QUrl>

namespace {
QString idCardsText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(qint64(value.toDouble()));
    return {};
}

// An address this gateway handed out for an uploaded or watermarked picture.
bool idCardsIsOwnPicture(const QString &address, const QString &gatewayAddress)
{
    const QString prefix = gatewayAddress + QStringLiteral("/download/");
    if (gatewayAddress.isEmpty() || !address.startsWith(prefix))
        return false;
    const QUrl url(address, QUrl::StrictMode);
    const QString name = url.path().mid(int(qstrlen("/download/")));
    return url.isValid() && !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1String(".."));
}
} // namespace

SandboxIdentityCards::SandboxIdentityCards(QString fixturesDir)
    : m_fixturesDir(std::move(fixturesDir))
{
    load();
}

void SandboxIdentityCards::load()
{
    m_cards.clear();
    m_customers.clear();
    m_nextId = 1;
    m_rights = SandboxJsonText::storeRights(m_fixturesDir);
    const QJsonObject customers = SandboxJsonText::readObject(QDir(m_fixturesDir).filePath(QStringLiteral("billing_customers.json")));
    const QJsonObject byStore = customers.value(QStringLiteral("stores")).toObject();
    for (auto it = byStore.begin(); it != byStore.end(); ++it) {
        for (const QJsonValue &customer : it.value().toArray())
            m_customers[it.key()].append(SandboxJsonText::integer(customer, -1));
    }
    const QJsonObject fixture = SandboxJsonText::readObject(QDir(m_fixturesDir).filePath(QStringLiteral("identityCards.json")));
    const QJsonObject byCustomer = fixture.value(QStringLiteral("customers")).toObject();
    for (auto it = byCustomer.begin(); it != byCustomer.end(); ++it) {
        const QJsonArray list = it.value().toArray();
        m_cards.insert(it.key().toLongLong(), list);
        for (const QJsonValue &card : list)
            m_nextId = std::max(m_nextId, SandboxJsonText::integer(card.toObject().value(QStringLiteral("id")), 0) + 1);
    }
}

bool SandboxIdentityCards::handles(const QString &routeKey) const
{
    return routeKey == QLatin1String(QueryApi) || routeKey == QLatin1String(AddApi);
}

SandboxAnswer SandboxIdentityCards::answer(const RequestContext &request)
{
    return SandboxAnswer::json(answer(request.routeKey, request.json, request.gatewayAddress));
}

bool SandboxIdentityCards::isValidNumber(const QString &number)
{
    static const QRegularExpression eighteen(QStringLiteral("\\A[1-9][0-9]{5}((?:18|19|20)[0-9]{2})([0-9]{2})([0-9]{2})[0-9]{3}[0-9Xx]\\z"));
    static const QRegularExpression fifteen(QStringLiteral("\\A[1-9][0-9]{5}([0-9]{2})([0-9]{2})([0-9]{2})[0-9]{3}\\z"));
    QRegularExpressionMatch match = eighteen.match(number);
    int year = 0;
    if (match.hasMatch()) {
        year = match.captured(1).toInt();
    } else {
        match = fifteen.match(number);
        if (!match.hasMatch())
            return false;
        year = 1900 + match.captured(1).toInt();
    }
    return QDate(year, match.captured(2).toInt(), match.captured(3).toInt()).isValid();
}

QJsonObject SandboxIdentityCards::answer(const QString &routeKey, const QJsonObject &body, const QString &gatewayAddress)
{
    const QJsonObject param = body.value(QStringLiteral("param")).toObject();
    const QString store = idCardsText(param.value(QStringLiteral("storeId")));
    std::lock_guard lock(m_mutex);
    if (store.isEmpty() || !RequestContext::judgedRights(store, m_rights.value(store)).contains(QLatin1String("zoDud#work.openbilling")))
        return SandboxJsonText::error(NoRightCode, QStringLiteral("您的账号无开单权限，请联系店长"));

    if (routeKey == QLatin1String(QueryApi)) {
        const qint64 customer = SandboxJsonText::integer(param.value(QStringLiteral("customerWid")), -1);
        if (customer <= 0 || !m_customers.value(store).contains(customer))
            return SandboxJsonText::error(NotCustomerCode, QStringLiteral("该客户不是本门店的客户"));
        return SandboxJsonText::success(QJsonObject{{"pageList", m_cards.value(customer)}});
    }

    const bool forCustomer = SandboxJsonText::integer(param.value(QStringLiteral("customerType")), 0) == 1;
    const qint64 customer = SandboxJsonText::integer(param.value(QStringLiteral("customerWid")), 0);
    if (forCustomer && (customer <= 0 || !m_customers.value(store).contains(customer)))
        return SandboxJsonText::error(NotCustomerCode, QStringLiteral("该客户不是本门店的客户"));
    const QString name = idCardsText(param.value(QStringLiteral("idcardName")));
    if (name.trimmed().isEmpty() || name.size() > MaxNameLength)
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("请输入正确的姓名"));
    const QString number = idCardsText(param.value(QStringLiteral("idcardNumber")));
    if (!isValidNumber(number))
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("身份证号码格式不正确"));
    QJsonObject card{{"idcardName", name}, {"idcardNumber", number}, {"isDefault", false}, {"authenticated", false}};
    for (const char *key : {"idcardFrontUrl", "idcardBackUrl"}) {
        const QJsonValue value = param.value(QLatin1String(key));
        if (value.isUndefined() || value.isNull())
            continue;
        if (!value.isString() || !idCardsIsOwnPicture(value.toString(), gatewayAddress))
            return SandboxJsonText::error(BadRequestCode, QStringLiteral("身份证照片无效，请重新拍摄"));
        card.insert(QLatin1String(key), value);
    }
    if (!forCustomer)
        return SandboxJsonText::success(QJsonObject{{"result", true}});
    const QString id = QString::number(m_nextId++);
    card.insert(QStringLiteral("id"), id);
    m_cards[customer].append(card);
    return SandboxJsonText::success(QJsonObject{{"result", true}, {"id", id}});
}

void SandboxIdentityCards::reset()
{
    std::lock_guard lock(m_mutex);
    load();
}

QJsonArray SandboxIdentityCards::cards(qint64 customerWid) const
{
    std::lock_guard lock(m_mutex);
    return m_cards.value(customerWid);
}

QJsonObject SandboxIdentityCards::state() const
{
    std::lock_guard lock(m_mutex);
    QJsonObject byCustomer;
    for (auto it = m_cards.begin(); it != m_cards.end(); ++it)
        byCustomer.insert(QString::number(it.key()), it.value());
    return {{"customers", byCustomer}, {"nextId", m_nextId}};
}

void SandboxIdentityCards::restoreState(const QJsonObject &state)
{
    std::lock_guard lock(m_mutex);
    const QJsonObject byCustomer = state.value(QStringLiteral("customers")).toObject();
    if (byCustomer.isEmpty())
        return;
    m_cards.clear();
    for (auto it = byCustomer.begin(); it != byCustomer.end(); ++it)
        m_cards.insert(it.key().toLongLong(), it.value().toArray());
    m_nextId = std::max(m_nextId, SandboxJsonText::integer(state.value(QStringLiteral("nextId")), 1));
}
