#include "club/password_dialog.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <string>

#include "club/club_message.h"
#include "club/typed_cp1251.h"
#include "common/cp1251.h"
#include "common/dialog_look.h"

namespace drevik {
namespace {

constexpr QSize PasswordSize(184, 163);
constexpr QRect PasswordBevelRect(14, 10, 153, 113);
constexpr QRect NameEditRect(74, 26, 77, 21);
constexpr QRect PasswordEditRect(74, 58, 77, 21);
constexpr QRect RepeatEditRect(74, 90, 77, 21);
constexpr QRect OkButtonRect(94, 128, 75, 25);
constexpr QRect CancelButtonRect(14, 128, 75, 25);
constexpr QPoint NameLabelAt(18, 31);
constexpr QPoint PasswordLabelAt(18, 63);
constexpr QPoint RepeatLabelAt(18, 95);
constexpr int PasswordMark = '*';

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QPoint at) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->move(at);
  label->adjustSize();
  return label;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, const QRect& rect, bool masked) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setGeometry(rect);
  if (masked) {
    edit->setEchoMode(QLineEdit::Password);
    edit->setStyleSheet(QStringLiteral("lineedit-password-character: %1;").arg(PasswordMark));
  }
  return edit;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, const QRect& rect) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  button->setGeometry(rect);
  return button;
}

}  // namespace

PasswordDialog::PasswordDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("passwordDialog"));
  setWindowTitle(tr("Пароль"));
  setFixedSize(PasswordSize);
  UseDialogFont(*this);
  auto* bevel = new QFrame(this);
  bevel->setObjectName(QStringLiteral("fieldFrame"));
  bevel->setFrameShape(QFrame::Box);
  bevel->setFrameShadow(QFrame::Sunken);
  bevel->setGeometry(PasswordBevelRect);

  MakeLabel(this, "nameLabel", tr("Имя"), NameLabelAt);
  nameEdit_ = MakeEdit(this, "nameEdit", NameEditRect, false);
  MakeLabel(this, "passwordLabel", tr("Пароль"), PasswordLabelAt);
  passwordEdit_ = MakeEdit(this, "passwordEdit", PasswordEditRect, true);
  repeatLabel_ = MakeLabel(this, "repeatLabel", tr("Еще раз"), RepeatLabelAt);
  repeatEdit_ = MakeEdit(this, "repeatEdit", RepeatEditRect, true);
  okButton_ = MakeButton(this, "okButton", tr("Готово"), OkButtonRect);
  cancelButton_ = MakeButton(this, "cancelButton", tr("Не помню"), CancelButtonRect);
  okButton_->setDefault(true);

  connect(okButton_, &QPushButton::clicked, this, [this] {
    OnDone();
    done(Accepted);
  });
  connect(cancelButton_, &QPushButton::clicked, this, [this] {
    // "Не помню" closes whatever was typed.
    mayClose_ = true;
    done(Rejected);
  });
}

void PasswordDialog::Open(Mode mode, std::function<void()> accepted) {
  mode_ = mode;
  ClearForMode();
  QObject::connect(
      this, &QDialog::finished, this,
      [accepted = std::move(accepted)](int result) {
        if (result == Accepted)
          accepted();
      },
      Qt::SingleShotConnection);
  open();
}

void PasswordDialog::SetName(const QString& name) {
  nameEdit_->setText(name);
}

QString PasswordDialog::Name() const {
  return nameEdit_->text();
}

QString PasswordDialog::Password() const {
  return passwordEdit_->text();
}

void PasswordDialog::done(int result) {
  if (!mayClose_) {
    setResult(0);
    return;
  }
  QDialog::done(result);
}

void PasswordDialog::showEvent(QShowEvent* event) {
  CentreOnMainWindow(*this);
  QDialog::showEvent(event);
}

void PasswordDialog::keyPressEvent(QKeyEvent* event) {
  // Esc is the "Не помню" button, which always closes the dialog.
  if (event->key() == Qt::Key_Escape) {
    cancelButton_->click();
    return;
  }
  QDialog::keyPressEvent(event);
}

void PasswordDialog::ClearForMode() {
  const bool newMember = mode_ == Mode::NewMember;
  repeatLabel_->setVisible(newMember);
  repeatEdit_->setVisible(newMember);
  nameEdit_->setEnabled(newMember);
  mayClose_ = true;
  if (newMember) {
    nameEdit_->clear();
    nameEdit_->setFocus();
  } else {
    passwordEdit_->setFocus();
  }
  passwordEdit_->clear();
  repeatEdit_->clear();
}

bool PasswordDialog::TypedTextFits() {
  QList<const QLineEdit*> typed{passwordEdit_};
  if (mode_ == Mode::NewMember) {
    typed = {nameEdit_, passwordEdit_, repeatEdit_};
  }
  for (const QLineEdit* edit : typed) {
    const Cp1251Text text = ToCp1251(edit->text().toStdString());
    if (!text.Bytes) {
      ShowClubMessage(this, tr("Знак «%1» не годится для имени и пароля. "
                               "Можно использовать русские и латинские "
                               "буквы, цифры и обычные знаки.")
                                .arg(QString::fromStdString(text.Refused)));
      return false;
    }
  }
  return true;
}

void PasswordDialog::OnDone() {
  if (!TypedTextFits()) {
    mayClose_ = false;
    return;
  }
  if (mode_ != Mode::NewMember) {
    mayClose_ = true;
    return;
  }
  mayClose_ = SameTextCp1251(TypedCp1251(passwordEdit_->text()), TypedCp1251(repeatEdit_->text()));
  if (!mayClose_) {
    ShowClubMessage(this, tr("Пароли не совпадают"));
  }
}

}  // namespace drevik
