#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;

namespace drevik {

// Asks the password of a chosen member, or the name and the password twice of a
// new one. The club window owns it and shows it again whenever needed.
class PasswordDialog : public QDialog {
  Q_OBJECT

 public:
  explicit PasswordDialog(QWidget* parent = nullptr);

  // Shows the dialog modally and returns true when it closed with "Готово".
  // passMode 1: a new member types a name and the password twice, which must agree
  // without regard to case. 0: the password of the member whose name SetName put in.
  // Texts that code page 1251 cannot hold are refused with a message.
  bool Execute(std::int32_t passMode);

  void SetName(const QString& name);
  QString Name() const;
  QString Password() const;

 protected:
  void done(int result) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void FormActivate();
  void OKBtnClick();
  void CancelBtnClick();
  bool FormCloseQuery() const { return PassMayClose; }
  bool TypedTextFits();

  std::int32_t PassMode = 0;
  bool PassMayClose = true;

  QLabel* Label1;
  QLineEdit* Edit1;
  QLabel* Label2;
  QLineEdit* MaskEdit1;
  QLabel* Label3;
  QLineEdit* MaskEdit2;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;
};

}  // namespace drevik
