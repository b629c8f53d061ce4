// Modal-box driver for the tests.
#include "support/modal_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

void WhenModal(std::function<void(QWidget*)> handler)
{
    // The modal active now is remembered so the handler skips it, such as a screen the test is
    // already inside. A QPointer reads as null once that widget is deleted.
    QPointer<QWidget> before = QApplication::activeModalWidget();
    // Parented to qApp so the timer outlives this call; as the connection's context, it also ends
    // the connection when it is deleted.
    auto* poll = new QTimer(qApp);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, before, handler] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == before || !modal->isVisible())
            return;
        // Stopped before the handler runs, because a click can start a nested event loop in which
        // the timer would fire again.
        poll->stop();
        poll->deleteLater();
        handler(modal);
    });
    poll->start();
}

namespace {
QString BoxText(QWidget* box)
{
    if (auto* message = qobject_cast<QMessageBox*>(box))
        return message->text();
    return {};
}
} // namespace

void AnswerNextBox(const QString& buttonName, QString* text)
{
    // When the button is missing, the box stays open and only a warning is logged.
    WhenModal([buttonName, text](QWidget* box) {
        if (text)
            *text = BoxText(box);
        if (auto* button = box->findChild<QAbstractButton*>(buttonName))
            button->click();
        else
            qWarning("no button %s on the modal box", qPrintable(buttonName));
    });
}

void AnswerEveryBox(const QString& buttonName, QStringList* texts)
{
    WhenModal([buttonName, texts](QWidget* box) {
        // texts is dereferenced without a check, so it must not be null.
        texts->append(BoxText(box));
        if (auto* button = box->findChild<QAbstractButton*>(buttonName))
            button->click();
        else
            box->close();
        // Registers again for the next box, so handling never stops on its own.
        AnswerEveryBox(buttonName, texts);
    });
}

void CloseNextBox(QString* text)
{
    WhenModal([text](QWidget* box) {
        if (text)
            *text = BoxText(box);
        box->close();
    });
}

void EscapeNextBox(QString* text)
{
    WhenModal([text](QWidget* box) {
        if (text)
            *text = BoxText(box);
        QTest::keyClick(box, Qt::Key_Escape);
    });
}
