#include "club/password_dialog.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <string>

#include "club/club_message.h"
#include "common/cp1251.h"
#include "common/dialog_look.h"

namespace drevik {
namespace {

constexpr QSize ClientSize(184, 163);
constexpr QRect BevelRect(14, 10, 153, 113);
constexpr QRect Edit1Rect(70, 26, 81, 21);
constexpr QRect MaskEdit1Rect(70, 58, 81, 21);
constexpr QRect MaskEdit2Rect(70, 90, 81, 21);
constexpr QRect OKBtnRect(94, 128, 75, 25);
constexpr QRect CancelBtnRect(14, 128, 75, 25);
constexpr QPoint Label1At(22, 31);
constexpr QPoint Label2At(22, 63);
constexpr QPoint Label3At(22, 95);
constexpr int PasswordMark = '*';

constexpr std::int32_t NewMemberMode = 1;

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

std::string Cp(const QString& text) {
  return ToCp1251(text.toStdString()).Bytes.value_or(std::string());
}

}  // namespace

PasswordDialog::PasswordDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("PassDlg"));
  setWindowTitle(QStringLiteral("Пароль"));
  setFixedSize(ClientSize);
  UseDialogFont(*this);
  auto* bevel = new QFrame(this);
  bevel->setObjectName(QStringLiteral("Bevel1"));
  bevel->setFrameShape(QFrame::Box);
  bevel->setFrameShadow(QFrame::Sunken);
  bevel->setGeometry(BevelRect);

  Label1 = MakeLabel(this, "Label1", QStringLiteral("Имя"), Label1At);
  Edit1 = MakeEdit(this, "Edit1", Edit1Rect, false);
  Label2 = MakeLabel(this, "Label2", QStringLiteral("Пароль"), Label2At);
  MaskEdit1 = MakeEdit(this, "MaskEdit1", MaskEdit1Rect, true);
  Label3 = MakeLabel(this, "Label3", QStringLiteral("Еще раз"), Label3At);
  MaskEdit2 = MakeEdit(this, "MaskEdit2", MaskEdit2Rect, true);
  OKBtn = MakeButton(this, "OKBtn", QStringLiteral("Готово"), OKBtnRect);
  CancelBtn = MakeButton(this, "CancelBtn", QStringLiteral("Не помню"), CancelBtnRect);
  OKBtn->setDefault(true);

  connect(OKBtn, &QPushButton::clicked, this, [this] {
    OKBtnClick();
    done(Accepted);
  });
  connect(CancelBtn, &QPushButton::clicked, this, [this] {
    CancelBtnClick();
    done(Rejected);
  });
}

bool PasswordDialog::Execute(std::int32_t passMode) {
  PassMode = passMode;
  FormActivate();
  return exec() == Accepted;
}

void PasswordDialog::SetName(const QString& name) {
  Edit1->setText(name);
}

QString PasswordDialog::Name() const {
  return Edit1->text();
}

QString PasswordDialog::Password() const {
  return MaskEdit1->text();
}

void PasswordDialog::done(int result) {
  if (!FormCloseQuery()) {
    setResult(0);
    return;
  }
  QDialog::done(result);
}

void PasswordDialog::showEvent(QShowEvent* event) {
  CentreOnScreen(*this);
  QDialog::showEvent(event);
}

void PasswordDialog::keyPressEvent(QKeyEvent* event) {
  // Esc is the "Не помню" button, which always closes the dialog.
  if (event->key() == Qt::Key_Escape) {
    CancelBtn->click();
    return;
  }
  QDialog::keyPressEvent(event);
}

void PasswordDialog::FormActivate() {
  const bool newMember = PassMode == NewMemberMode;
  Label3->setVisible(newMember);
  MaskEdit2->setVisible(newMember);
  Edit1->setEnabled(newMember);
  PassMayClose = true;
  if (newMember) {
    Edit1->clear();
    Edit1->setFocus();
  } else {
    MaskEdit1->setFocus();
  }
  MaskEdit1->clear();
  MaskEdit2->clear();
}

bool PasswordDialog::TypedTextFits() {
  QList<const QLineEdit*> typed{MaskEdit1};
  if (PassMode == NewMemberMode) {
    typed = {Edit1, MaskEdit1, MaskEdit2};
  }
  for (const QLineEdit* edit : typed) {
    const Cp1251Text text = ToCp1251(edit->text().toStdString());
    if (!text.Bytes) {
      ShowClubMessage(this, QStringLiteral("Знак «%1» не годится для имени и пароля. Можно "
                                           "использовать русские и латинские буквы, цифры и "
                                           "обычные знаки.")
                                .arg(QString::fromStdString(text.Refused)));
      return false;
    }
  }
  return true;
}

void PasswordDialog::OKBtnClick() {
  if (!TypedTextFits()) {
    PassMayClose = false;
    return;
  }
  if (PassMode != NewMemberMode) {
    PassMayClose = true;
    return;
  }
  PassMayClose = SameTextCp1251(Cp(MaskEdit1->text()), Cp(MaskEdit2->text()));
  if (!PassMayClose) {
    ShowClubMessage(this, QStringLiteral("Пароли не совпадают"));
  }
}

void PasswordDialog::CancelBtnClick() {
  PassMayClose = true;
}

}  // namespace drevik
