#include "SandboxCustomOptions.h"

#include "SandboxJsonText.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

namespace {
std::optional<qint64> coNumber(const QJsonValue &value)
{
    bool ok = false;
    const qint64 number = SandboxJsonText::text(value).toLongLong(&ok);
    return ok ? std::optional<qint64>(number) : std::nullopt;
}
} // namespace

struct SandboxCustomOptions::Private
{
    QSet<qint64> bases;
    QList<QJsonObject> options; // fixture order
};

SandboxCustomOptions::SandboxCustomOptions(const QString &fixturesDir) : d(std::make_unique<Private>())
{
    // Read once: the trees never change while the gateway runs.
    QFile file(QDir(fixturesDir).filePath(QStringLiteral("customOptions.json")));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QJsonObject fixture = QJsonDocument::fromJson(file.readAll()).object();
    for (const QJsonValue &base : fixture.value(QStringLiteral("bases")).toArray())
        d->bases.insert(coNumber(base.toObject().value(QStringLiteral("id"))).value_or(0));
    for (const QJsonValue &option : fixture.value(QStringLiteral("options")).toArray())
        d->options.append(option.toObject());
}

SandboxCustomOptions::~SandboxCustomOptions() = default;

bool SandboxCustomOptions::handles(const QString &routeKey) const
{
    return routeKey == QLatin1String(Api);
}

QJsonObject SandboxCustomOptions::answer(const QJsonObject &body) const
{
    const QJsonObject param = body.value(QStringLiteral("param")).toObject();
    const QJsonObject query = param.value(QStringLiteral("queryParameter")).toObject();
    const std::optional<qint64> pageIndex = coNumber(param.value(QStringLiteral("pageIndex")));
    const std::optional<qint64> pageSize = coNumber(param.value(QStringLiteral("pageSize")));
    const std::optional<qint64> parent = coNumber(query.value(QStringLiteral("id")));
    const std::optional<qint64> base = coNumber(query.value(QStringLiteral("optionBaseId")));
    if (!pageIndex || *pageIndex < 1 || !pageSize || *pageSize < 1 || *pageSize > 50 || !parent || !base
        || !d->bases.contains(*base))
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("参数错误"));
    QList<QJsonObject> level;
    for (const QJsonObject &option : d->options) {
        if (coNumber(option.value(QStringLiteral("optionBaseId"))) == base
            && coNumber(option.value(QStringLiteral("parentId"))).value_or(0) == *parent)
            level.append(option);
    }
    QJsonArray page;
    const qint64 from = (*pageIndex - 1) * *pageSize;
    for (qint64 i = from; i < std::min<qint64>(level.size(), from + *pageSize); ++i) {
        QJsonObject option = level.at(i);
        option.remove(QStringLiteral("parentId"));
        page.append(option);
    }
    return SandboxJsonText::success(QJsonObject{{"pageList", page}, {"totalCount", level.size()}});
}
