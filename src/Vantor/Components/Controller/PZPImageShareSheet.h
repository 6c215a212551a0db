#pragma once
// The share sheet for pictures where the platform has none of its own: the pictures in a strip
// above two targets, "保存图片" (every picture into the album) and "复制图片" (the first one to
// the clipboard), and "取消". Built on the app's share sheet: it slides up over the window's
// page and goes away after a target or "取消". show() presents it in a stack of its own, which
// owns it. GUI thread.

#include "QNShareController.h"

#include <QImage>
#include <QList>

class QLabel;

class PZPImageShareSheet : public QNShareController
{
    Q_OBJECT
public:
    // The targets' share types, beyond the chat and moments ones the sheet knows.
    enum Target : quint64 { SaveImages = 100, CopyImage = 101 };

    explicit PZPImageShareSheet(const QList<QImage> &images, QWidget *parent = nullptr);

    QList<QImage> images() const { return m_images; }
    QList<QNShareItemModel> shownItems() const { return m_items; }
    QList<QLabel *> thumbnails() const { return m_thumbnails; }

    void show() override;
    void shareAction(const QNShareItemModel &item);

private:
    QList<QImage> m_images;
    QList<QNShareItemModel> m_items;
    QList<QLabel *> m_thumbnails;
};
