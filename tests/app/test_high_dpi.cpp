// Pictures on a display scaled to 200 %: every picture a screen shows carries
// as many pixels as the display has for it (its device pixel ratio is the
// screen's), so nothing is blown up from a small picture. This test runs with
// QT_SCALE_FACTOR=2.
#include "app/contents_screen.h"
#include "app/program.h"
#include "app/screen_registry.h"
#include "support/fake_sound_sink.h"
#include "support/widget_driver.h"
#include "toolkit/pick_list.h"
#include "toolkit/picture_loader.h"
#include "toolkit/topic_screen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QImageReader>
#include <QMessageBox>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <cmath>

namespace {
constexpr qreal kScale = 2;

bool Usable(const QWidget* widget)
{
    return widget && widget->isEnabled() && widget->isVisibleTo(widget->window());
}

// Labels showing a picture whose pixel ratio is not the display's.
void CheckPixmaps(QWidget* screen, const QString& when, QStringList* wrong, QSet<QString>* seen)
{
    for (QLabel* label : screen->findChildren<QLabel*>()) {
        const QPixmap picture = label->pixmap();
        if (picture.isNull())
            continue;
        seen->insert(label->objectName());
        if (std::abs(picture.devicePixelRatio() - label->devicePixelRatioF()) > 0.01)
            *wrong << QStringLiteral("%1 %2: ratio %3").arg(when, label->objectName()).arg(picture.devicePixelRatio());
    }
}

// Presses the screen's own buttons (not "おわる" or "もくじへ") a number of
// times, so that steps, problems and pictures come up.
void PressAround(QWidget* screen, int rounds, const QString& when, QStringList* wrong, QSet<QString>* seen)
{
    for (int round = 0; round < rounds; ++round) {
        for (int number = 4; number <= 9; ++number) {
            const QString name = QStringLiteral("CuteButton%1").arg(number);
            auto* button = screen->findChild<QAbstractButton*>(name);
            if (!Usable(button))
                continue;
            button->click();
            CheckPixmaps(screen, QStringLiteral("%1 %2 #%3").arg(when, name).arg(round), wrong, seen);
        }
    }
}
} // namespace

class HighDpiTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void everyShownPictureHasTheScreensRatio_data();
    void everyShownPictureHasTheScreensRatio();
    void picturesAreMadeForTheRatio_data();
    void picturesAreMadeForTheRatio();
    void everyFigurePictureHasADoubleSizeSibling();
};

void HighDpiTest::initTestCase()
{
    QVERIFY2(std::abs(QGuiApplication::primaryScreen()->devicePixelRatio() - kScale) < 0.01,
             "run with QT_SCALE_FACTOR=2");
}

void HighDpiTest::init()
{
    UseBuiltData();
}

void HighDpiTest::everyShownPictureHasTheScreensRatio_data()
{
    QTest::addColumn<QString>("className");
    for (const Chapter& chapter : Chapters())
        for (const TopicButton& row : chapter.buttons)
            if (row.make)
                QTest::newRow(row.className) << QString::fromLatin1(row.className);
}

// Each sub-topic in study mode and in test mode, pressing the screen's
// buttons; any box that comes up on the way is closed.
void HighDpiTest::everyShownPictureHasTheScreensRatio()
{
    QFETCH(QString, className);
    FakeSoundSink sound;
    QTimer boxCloser;
    connect(&boxCloser, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->close();
    });
    boxCloser.start(20);

    Program program;
    TopicScreen* screen = program.screen(className);
    QVERIFY(screen);
    OpenScreen(*screen);
    QStringList wrong;
    QSet<QString> seen;
    CheckPixmaps(screen, QStringLiteral("opened"), &wrong, &seen);

    auto* menu = screen->findChild<PickList*>(QStringLiteral("ComboBox1"));
    const int subTopics = menu ? int(menu->items().size()) : 1;
    for (int item = 0; item < subTopics; ++item) {
        const QString when = QStringLiteral("item %1").arg(item);
        if (menu && Usable(menu))
            Pick(menu, item);
        PressAround(screen, 6, when + QStringLiteral(" study"), &wrong, &seen);
        auto* mode = screen->findChild<QAbstractButton*>(QStringLiteral("CuteButton3"));
        if (Usable(mode)) {
            mode->click();
            PressAround(screen, 2, when + QStringLiteral(" test"), &wrong, &seen);
        }
    }
    screen->hide();
    QStringList expected = {screen->promptImage()->objectName()};
    // The screens with pictures of their own: the red arrow, the division's
    // bracket and arcs, the figures.
    if (className == QLatin1String("TForm4"))
        expected << QStringLiteral("Image2");
    else if (className == QLatin1String("TForm6"))
        expected << QStringLiteral("Image2") << QStringLiteral("Image3") << QStringLiteral("Image4") << QStringLiteral("Image5");
    else if (QStringList{"TForm10", "TForm11", "TForm12"}.contains(className))
        expected << QStringLiteral("Image2");
    for (const QString& name : expected)
        QVERIFY2(seen.contains(name), qPrintable(name + QStringLiteral(" never showed a picture")));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

void HighDpiTest::picturesAreMadeForTheRatio_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("fromDoubleSize"); // the pixels are the double-size file's
    const QString face = QStringLiteral(":/pictures/prompt_face.png");
    const QString arrow = QStringLiteral(":/pictures/red_arrow.png");
    QTest::newRow("face at 1") << face << 1.0 << false;
    QTest::newRow("face at 1.5") << face << 1.5 << false;
    QTest::newRow("face at 2") << face << 2.0 << true;
    QTest::newRow("arrow at 2") << arrow << 2.0 << true;
    QTest::newRow("arrow at 1.25") << arrow << 1.25 << false;
    QTest::newRow("figure at 2") << PictureFolder() + QStringLiteral("sankaku1.bmp") << 2.0 << true;
}

// The pixmap keeps the plain picture's logical size and has the ratio's
// number of pixels; at 2 they are exactly the double-size picture's, at 1
// exactly the plain one's.
void HighDpiTest::picturesAreMadeForTheRatio()
{
    QFETCH(QString, path);
    QFETCH(qreal, ratio);
    QFETCH(bool, fromDoubleSize);
    const QImage plain(path);
    QVERIFY(!plain.isNull());
    const QPixmap pixmap = PixmapForRatio(path, ratio);
    QCOMPARE(pixmap.devicePixelRatio(), ratio);
    QCOMPARE(pixmap.deviceIndependentSize().toSize(), plain.size());
    QCOMPARE(pixmap.size(), QSize(qRound(plain.width() * ratio), qRound(plain.height() * ratio)));
    QImage pixels = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    pixels.setDevicePixelRatio(1);
    if (ratio == 1)
        QCOMPARE(pixels, plain.convertToFormat(QImage::Format_ARGB32));
    if (fromDoubleSize) {
        QImage doubled(DoubleSizePath(path));
        doubled.setDevicePixelRatio(1);
        QCOMPARE(pixels, doubled.convertToFormat(QImage::Format_ARGB32));
    }
}

void HighDpiTest::everyFigurePictureHasADoubleSizeSibling()
{
    const QStringList plain = QDir(PictureFolder()).entryList({QStringLiteral("*.bmp")}, QDir::Files);
    QStringList missing;
    int checked = 0;
    for (const QString& file : plain) {
        if (file.contains(QStringLiteral("@2x")))
            continue;
        ++checked;
        const QSize size = QImageReader(PictureFolder() + file).size();
        const QSize doubled = QImageReader(DoubleSizePath(PictureFolder() + file)).size();
        if (doubled != size * 2)
            missing << file;
    }
    QVERIFY(checked > 30);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
}

QTEST_MAIN(HighDpiTest)
#include "test_high_dpi.moc"
