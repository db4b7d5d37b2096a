#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "resources/bitmaps.h"
#include "tests/ui/modal.h"
#include "ui/about_dialog.h"
#include "ui/click_label.h"

namespace drevik {
namespace {

using test::WhenModal;

QStringList Pictures(AboutDialog& box, int ticks) {
  QStringList seen{box.Picture()};
  for (int i = 0; i < ticks; ++i) {
    box.ShowNextPicture();
    seen << box.Picture();
  }
  return seen;
}

TEST(AboutBox, ShowsTheBuildsVersion) {
  AboutDialog box;
  QStringList texts;
  for (const QLabel* label : box.findChildren<QLabel*>())
    texts << label->text();
  EXPECT_TRUE(texts.contains(QStringLiteral("V." DREVIK_TEST_VERSION)))
      << texts.join('|').toStdString();
}

TEST(AboutBox, CardCyclesFromTheAceOfDiamondsThroughTheAcesAndTheBack) {
  AboutDialog box;
  box.show();
  EXPECT_TRUE(box.cardTimer()->isActive());
  EXPECT_EQ(box.cardTimer()->interval(), 700);
  const QStringList expected{"AD", "BK4", "AC", "BK4", "AD", "BK4", "AH", "BK4", "AS", "BK4", "AC"};
  EXPECT_EQ(Pictures(box, 10), expected);
  EXPECT_FALSE(box.card()->pixmap().isNull());
}

TEST(AboutBox, EveryOpeningStartsAgainFromTheAceOfDiamonds) {
  AboutDialog box;
  for (int opening = 0; opening < 2; ++opening) {
    WhenModal([&](QWidget* open) {
      ASSERT_EQ(open, &box);
      EXPECT_EQ(Pictures(box, 7).join(' '), QStringLiteral("AD BK4 AC BK4 AD BK4 AH BK4"));
      QTest::mouseClick(box.okButton(), Qt::LeftButton);
    });
    EXPECT_EQ(box.exec(), QDialog::Accepted);
    EXPECT_FALSE(box.cardTimer()->isActive()) << "no tick may reach a hidden box";
  }
}

TEST(AboutBox, StandsInTheMiddleOfTheScreenOnNavy) {
  AboutDialog box;
  box.show();
  const QPoint centre = box.screen()->availableGeometry().center();
  EXPECT_LE((box.frameGeometry().center() - centre).manhattanLength(), 2);
  EXPECT_EQ(box.palette().color(QPalette::Window), QColor(0, 0, 128));
  EXPECT_EQ(box.windowTitle(), QStringLiteral("О программе"));
}

TEST(AboutBox, ClosingByTheCloseBoxStopsTheTimer) {
  AboutDialog box;
  box.show();
  box.ShowNextPicture();
  box.close();
  EXPECT_FALSE(box.cardTimer()->isActive());
  box.show();
  EXPECT_EQ(box.Picture(), QStringLiteral("AD"));
}

// Receives the links the box asks the desktop to open.
class LinkCatcher : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> opened;

 public slots:
  void open(const QUrl& url) { opened << url; }
};

TEST(AboutBox, LinksOpenTheMailAndTheHomePageThroughTheDesktop) {
  LinkCatcher catcher;
  for (const char* scheme : {"mailto", "http", "https"})
    QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &catcher, "open");
  AboutDialog box;
  box.show();
  QTest::mouseClick(box.mailLink(), Qt::LeftButton);
  QTest::mouseClick(box.homeLink(), Qt::LeftButton);
  for (const char* scheme : {"mailto", "http", "https"})
    QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));

  ASSERT_EQ(catcher.opened.size(), 2);
  EXPECT_EQ(catcher.opened[0], AboutDialog::MailUrl());
  EXPECT_EQ(catcher.opened[0].scheme(), QStringLiteral("mailto"));
  EXPECT_TRUE(catcher.opened[0].path().contains('@'));
  EXPECT_EQ(catcher.opened[1], AboutDialog::HomeUrl());
  EXPECT_TRUE(AboutDialog::HomeUrl().isValid());
  EXPECT_EQ(box.mailLink()->toolTip(), AboutDialog::MailUrl().path());
  EXPECT_EQ(box.homeLink()->toolTip(), AboutDialog::HomeUrl().toString());
  EXPECT_EQ(box.mailLink()->text(), QStringLiteral("Почта"));
  EXPECT_EQ(box.homeLink()->text(), QStringLiteral("Home Page"));
}

}  // namespace
}  // namespace drevik

#include "about_dialog_test.moc"
