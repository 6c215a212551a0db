#pragma once
// The platform's document preview: it shows office documents and PDF files over a page. The
// preview asks its data source for the number of items and for each item's file address, and
// tells when it was closed. The desktop form hands the file to the desktop's own viewer and
// counts as closed once it was handed over; MemoryDocumentPreview is the double tests install
// (it records what it showed and closes when the test says). GUI thread.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <memory>

namespace platform {

class DocumentPreviewDataSource
{
public:
    virtual ~DocumentPreviewDataSource() = default;
    virtual int numberOfPreviewItems() const = 0;
    virtual QUrl previewItemAtIndex(int index) const = 0;
};

class DocumentPreview
{
public:
    virtual ~DocumentPreview() = default;
    // Shows the source's items over `over` (a page; may be null). The items are read before
    // present() returns, so the source may go while the preview is open. `closed` runs once, on
    // the GUI thread, when the preview is gone.
    virtual void present(QObject *over, const DocumentPreviewDataSource *source, std::function<void()> closed) = 0;

    static DocumentPreview &instance();
    static void setInstance(std::unique_ptr<DocumentPreview> preview);
};

class MemoryDocumentPreview : public DocumentPreview
{
public:
    struct Shown
    {
        QPointer<QObject> over;
        QList<QUrl> items;
    };
    // Every preview presented, its items as the data source gave them.
    QList<Shown> shown;
    bool isOpen() const { return bool(m_closed); }
    // Closes the open preview, as the user's done button does.
    void close();

    void present(QObject *over, const DocumentPreviewDataSource *source, std::function<void()> closed) override;

private:
    std::function<void()> m_closed;
};

std::unique_ptr<DocumentPreview> makeDesktopDocumentPreview();

} // namespace platform
