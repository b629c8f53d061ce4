// HelpWindow: shows the help document in a QTextBrowser.
#include "app/help_window.h"

#include "toolkit/message_boxes.h"
#include "toolkit/screen_style.h"

#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

HelpWindow::HelpWindow(QWidget* parent)
    : QDialog(parent)
    , browser_(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Kazerumi － 使い方"));
    resize(760, 640);
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    browser_->setFont(ScreenFont(16));
    // External links are not handed to the desktop's browser.
    browser_->setOpenExternalLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
}

bool HelpWindow::openAtContents(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowWarning(parentWidget(), QStringLiteral("使い方の ファイルが 開けませんでした。\n%1").arg(QFileInfo(path).absoluteFilePath()));
        // On a missing or unreadable file the warning names the absolute path and the window is
        // not shown.
        return false;
    }
    // The document's own folder becomes the search path, so relative images and links in it
    // resolve.
    browser_->setSearchPaths({QFileInfo(path).absolutePath()});
    browser_->setHtml(QString::fromUtf8(file.readAll()));
    // Runs after setHtml, as the anchor must be in the loaded document; without a "contents"
    // anchor nothing scrolls.
    browser_->scrollToAnchor(QStringLiteral("contents"));
    show();
    raise();
    activateWindow();
    return true;
}
