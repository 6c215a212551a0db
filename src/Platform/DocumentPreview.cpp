/*
 * Shows a data source's items through one process-wide preview, made as the desktop form on first
 * use unless another was installed. The desktop form opens files and queues the closed callback,
 * while the recording form holds that callback until close() or the next present().
 */
#include "DocumentPreview.h"

#include <QCoreApplication>
#include <QDesktopServices>

namespace platform {
namespace {

class DesktopDocumentPreview : public DocumentPreview
{
public:
    void present(QObject *, const DocumentPreviewDataSource *source, std::function<void()> closed) override
    {
        // Only local files are handed over: the preview never becomes a way to open addresses.
        const int count = source ? source->numberOfPreviewItems() : 0;
        for (int index = 0; index < count; ++index) {
            const QUrl item = source->previewItemAtIndex(index);
            if (item.isLocalFile())
                QDesktopServices::openUrl(item);
        }
        // Queued, so the callback runs on a later event loop pass, after present() has returned,
        // even when no item was opened.
        if (closed)
            QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(closed), Qt::QueuedConnection);
    }
};

std::unique_ptr<DocumentPreview> &previewInstance()
{
    static std::unique_ptr<DocumentPreview> instance;
    return instance;
}

} // namespace

DocumentPreview &DocumentPreview::instance()
{
    std::unique_ptr<DocumentPreview> &preview = previewInstance();
    if (!preview)
        preview = makeDesktopDocumentPreview();
    return *preview;
}

// Destroys the previous preview, so references taken from instance() end here; null makes the next
// instance() build the desktop form.
void DocumentPreview::setInstance(std::unique_ptr<DocumentPreview> preview) { previewInstance() = std::move(preview); }

std::unique_ptr<DocumentPreview> makeDesktopDocumentPreview() { return std::make_unique<DesktopDocumentPreview>(); }

void MemoryDocumentPreview::present(QObject *over, const DocumentPreviewDataSource *source, std::function<void()> closed)
{
    Shown entry;
    entry.over = over;
    const int count = source ? source->numberOfPreviewItems() : 0;
    for (int index = 0; index < count; ++index)
        entry.items.append(source->previewItemAtIndex(index));
    shown.append(entry);
    // A second preview replaces the first, which counts as closed.
    close();
    m_closed = std::move(closed);
}

void MemoryDocumentPreview::close()
{
    // Emptied before the call, so isOpen() is already false inside the callback and a nested
    // close() does nothing.
    std::function<void()> closed = std::move(m_closed);
    m_closed = nullptr;
    if (closed)
        closed();
}

} // namespace platform
