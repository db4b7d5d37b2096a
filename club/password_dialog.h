#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace drevik {

// Asks the password of a chosen member, or the name and the password twice of a
// new one. The club window owns it and shows it again whenever needed.
class PasswordDialog : public QDialog {
  Q_OBJECT

 public:
  // Who the dialog asks: a new member types a name and the password twice, which
  // must agree without regard to case; a known member, whose name SetName put in,
  // types the password.
  enum class Mode { KnownMember, NewMember };

  explicit PasswordDialog(QWidget* parent = nullptr);

  // Opens the dialog over its window; accepted runs once it closes with "Готово".
  // Texts that code page 1251 cannot hold are refused with a message.
  void Open(Mode mode, std::function<void()> accepted);

  void SetName(const QString& name);
  QString Name() const;
  QString Password() const;

 protected:
  void done(int result) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void ClearForMode();
  void OnDone();
  bool TypedTextFits();

  Mode mode_ = Mode::KnownMember;
  // False while what was typed keeps the dialog open.
  bool mayClose_ = true;

  QLineEdit* nameEdit_;
  QLineEdit* passwordEdit_;
  QLabel* repeatLabel_;
  QLineEdit* repeatEdit_;
  QPushButton* okButton_;
  QPushButton* cancelButton_;
};

}  // namespace drevik
