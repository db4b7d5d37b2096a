#pragma once

#include <QDialog>
#include <QUrl>
#include <cstdint>

class QLabel;
class QPushButton;
class QTimer;

namespace drevik {

class ClickLabel;

// "О программе": the name, version and credits, two links, and a card that
// turns through the aces and a back while the box is open.
class AboutDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int TickMs = 700;

  explicit AboutDialog(QWidget* parent = nullptr);

  static QUrl MailUrl();
  static QUrl HomeUrl();

  // Starts the cycle from the ace of diamonds.
  void FormActivate();
  // Shows the next picture.
  void Timer1Timer();
  // The picture shown now, by bitmap name.
  QString Picture() const { return picture_; }

  QLabel* ProgramIcon = nullptr;
  ClickLabel* Label1 = nullptr;  // mail
  ClickLabel* Label2 = nullptr;  // home page
  QPushButton* OKButton = nullptr;
  QTimer* Timer1 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void ShowPicture(const QString& name);

  std::uint8_t counter_ = 1;
  QString picture_;
};

}  // namespace drevik
