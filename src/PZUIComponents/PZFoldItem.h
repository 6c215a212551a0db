#pragma once
// One section or row of the fold view: texts, optional icons, the fold state and the rows of a
// section. Items are shared between the owner, the fold view and the headers' toggles, which
// keep their section alive. Only two levels show: sections and their rows. GUI thread.

#include <QImage>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

class PZFoldItem;
using PZFoldItemPtr = std::shared_ptr<PZFoldItem>;

class PZFoldItem
{
public:
    QString title;
    // Absent and empty both show nothing; the plain item has the empty text, the factories
    // that take no subtitle leave it absent.
    std::optional<QString> subTitle = QString();
    // Null images are absent ones.
    QImage leftImage;
    QImage rightImage;
    // Of a section: true while folded (no rows shown).
    bool isFold = true;
    QList<PZFoldItemPtr> items;

    virtual ~PZFoldItem() = default;

    static PZFoldItemPtr item(const QString &title);
    static PZFoldItemPtr item(const QString &title, const std::optional<QString> &subTitle);
    static PZFoldItemPtr item(const QString &title, const QList<PZFoldItemPtr> &items);
    static PZFoldItemPtr item(const QString &title, const std::optional<QString> &subTitle,
                              const QList<PZFoldItemPtr> &items);
    static PZFoldItemPtr item(const QString &title, const std::optional<QString> &subTitle, const QImage &leftImage,
                              const QImage &rightImage);
    static PZFoldItemPtr item(const QString &title, const QImage &leftImage, const QImage &rightImage);
    static PZFoldItemPtr item(const QString &title, const std::optional<QString> &subTitle, const QImage &leftImage,
                              const QImage &rightImage, const QList<PZFoldItemPtr> &items);
};
