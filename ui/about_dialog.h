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
  void StartCardCycle();
  // Shows the next picture.
  void ShowNextPicture();
  // The picture shown now, by bitmap name.
  QString Picture() const { return picture_; }

  QLabel* card() const { return card_; }
  ClickLabel* mailLink() const { return mailLink_; }
  ClickLabel* homeLink() const { return homeLink_; }
  QPushButton* okButton() const { return okButton_; }
  QTimer* cardTimer() const { return cardTimer_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void ShowPicture(const QString& name);

  std::uint8_t counter_ = 1;
  QString picture_;

  QLabel* card_;
  ClickLabel* mailLink_;
  ClickLabel* homeLink_;
  QPushButton* okButton_;
  QTimer* cardTimer_;
};

}  // namespace drevik
