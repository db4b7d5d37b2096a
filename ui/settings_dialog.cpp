#include "ui/settings_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "common/dialog_look.h"
#include "resources/bitmaps.h"
#include "ui/appearance.h"
#include "ui/click_label.h"
#include "ui/colour_choice.h"
#include "ui/stored_colour.h"

namespace drevik {

namespace {

constexpr QSize ClientSize{500, 317};
constexpr QRect RulesRect{303, 0, 196, 295};
constexpr int Backs = 4;
constexpr QPoint BackPlaces[Backs] = {{14, 22}, {85, 22}, {155, 23}, {227, 23}};
constexpr QSize BackSize{59, 80};
constexpr int FrameMargin = 3;
constexpr int SpeedMin = 5, SpeedMax = 50, SpeedTick = 5;
constexpr int HeadingPixels = 12;

const QString LockedTitle = QStringLiteral("Адищенал рулез (Посмотреть) ");
const QString OpenTitle = QStringLiteral("Адищенал рулез ");

QString BackName(int back) {
  return QStringLiteral("BK%1").arg(back + 1);
}

QGroupBox* Group(const QString& title, QWidget* parent) {
  auto* group = new QGroupBox(title, parent);
  auto* layout = new QVBoxLayout(group);
  layout->setContentsMargins(6, 2, 6, 2);
  layout->setSpacing(0);
  return group;
}

QCheckBox* Switch(const QString& text, QGroupBox* group) {
  auto* box = new QCheckBox(text, group);
  group->layout()->addWidget(box);
  return box;
}

}  // namespace

SettingsDialog::SettingsDialog(GameState& game, Appearance& table, ColourChoice& colours,
                               QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      game_(game),
      table_(table),
      colours_(colours) {
  setWindowTitle(QStringLiteral("Настроечки"));
  UseDialogFont(*this);
  BuildBacks();
  BuildInterface();
  BuildRules();

  // The rule switches take the room their captions need in the fonts at hand.
  const QSize rules = ARBox->sizeHint().expandedTo(RulesRect.size());
  ARBox->setGeometry(QRect(RulesRect.topLeft(), rules));
  const QSize client(
      std::max(ClientSize.width(), RulesRect.left() + rules.width() + 1),
      std::max(ClientSize.height(), rules.height() + ClientSize.height() - RulesRect.height()));
  setFixedSize(client);
  RBox10->move(3, client.height() - 20);

  auto* bottom = new QFrame(this);
  bottom->setFrameStyle(QFrame::HLine | QFrame::Sunken);
  bottom->setGeometry(0, client.height() - 2, client.width(), 2);

  BitBtn1 =
      new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this);
  BitBtn1->setGeometry(16, 255, 91, 37);
  BitBtn1->setDefault(true);
  connect(BitBtn1, &QPushButton::clicked, this, &SettingsDialog::OKBtnClick);
  BitBtn2 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton),
                            QStringLiteral("Закройся"), this);
  BitBtn2->setGeometry(192, 255, 91, 37);
  connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void SettingsDialog::BuildBacks() {
  auto* bevel = new QFrame(this);
  bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
  bevel->setGeometry(1, 5, 299, 136);
  for (int tag = 0; tag < Backs; ++tag) {
    const QRect place(BackPlaces[tag], BackSize);
    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setLineWidth(2);
    frame->setGeometry(place.adjusted(-FrameMargin, -FrameMargin, FrameMargin, FrameMargin));
    frame->hide();
    Frames[static_cast<std::size_t>(tag)] = frame;
    auto* image = new ClickLabel(this);
    image->setGeometry(place);
    image->setCursor(Qt::PointingHandCursor);
    connect(image, &ClickLabel::clicked, this, [this, tag] { Image3Click(tag); });
    Images[static_cast<std::size_t>(tag)] = image;
  }
  auto* heading = new QLabel(QStringLiteral("Рубашка"), this);
  QFont bold = heading->font();
  bold.setBold(true);
  bold.setPixelSize(HeadingPixels);
  heading->setFont(bold);
  heading->move(128, 118);
}

void SettingsDialog::BuildInterface() {
  auto* group = new QGroupBox(QStringLiteral("Интерфейс"), this);
  group->setGeometry(1, 146, 300, 104);
  Shape1 = new QFrame(group);
  Shape1->setGeometry(5, 17, 102, 36);
  Shape1->setFrameStyle(QFrame::Box | QFrame::Plain);
  Shape1->setAutoFillBackground(true);
  Button1 = new QPushButton(QStringLiteral("Цвет моих слов"), group);
  Button1->setGeometry(10, 23, 93, 25);
  Button1->setAutoDefault(false);
  connect(Button1, &QPushButton::clicked, this, &SettingsDialog::Button1Click);
  CheckBox1 = new QCheckBox(QStringLiteral("Горячие карты"), group);
  CheckBox1->move(7, 59);
  connect(CheckBox1, &QCheckBox::clicked, this, &SettingsDialog::CheckBox1Click);
  Label2 = new ClickLabel(QStringLiteral("и их цвет"), group);
  QFont underlined = Label2->font();
  underlined.setUnderline(true);
  Label2->setFont(underlined);
  Label2->move(26, 78);
  connect(Label2, &ClickLabel::clicked, this, &SettingsDialog::Label2Click);

  auto* speed = new QGroupBox(QStringLiteral("Скорость анимации"), group);
  speed->setGeometry(111, 11, 185, 81);
  TrackBar2 = new QSlider(Qt::Horizontal, speed);
  TrackBar2->setGeometry(6, 18, 173, 32);
  TrackBar2->setRange(SpeedMin, SpeedMax);
  TrackBar2->setTickInterval(SpeedTick);
  TrackBar2->setPageStep(SpeedTick);
  TrackBar2->setTickPosition(QSlider::TicksBelow);
  const std::pair<const char*, Qt::Alignment> scale[] = {
      {"Медленно", Qt::AlignLeft}, {"Само то", Qt::AlignHCenter}, {"Быстро", Qt::AlignRight}};
  for (const auto& [text, align] : scale) {
    auto* label = new QLabel(QString::fromUtf8(text), speed);
    label->setGeometry(6, 52, 173, 20);
    label->setAlignment(align | Qt::AlignVCenter);
  }
}

void SettingsDialog::BuildRules() {
  ARBox = new QGroupBox(OpenTitle, this);
  auto* layout = new QVBoxLayout(ARBox);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(2);

  auto* refuse = Group(QStringLiteral("Можно не играть, если"), ARBox);
  RBox1 = Switch(QStringLiteral("4 девятки с раздачи"), refuse);
  RBox2 = Switch(QStringLiteral("Меньше 14 очков с раздачи"), refuse);
  RBox3 = Switch(QStringLiteral("2 девятки в прикупе"), refuse);
  RBox9 = Switch(QStringLiteral("Прикуп меньше 5 очков"), refuse);
  auto* play = Group(QStringLiteral("Игра "), ARBox);
  RBox4 = Switch(QStringLiteral("Первым ходом не хвалют"), play);
  RBox5 = Switch(QStringLiteral("Золотой кон"), play);
  RBox8 = Switch(QStringLiteral("3 болта подряд минус 120"), play);
  auto* finish = new QGroupBox(QStringLiteral("Чтоб закончить, надо сыграть"), ARBox);
  auto* items = new QHBoxLayout(finish);
  items->setContentsMargins(6, 2, 6, 2);
  BGr120 = new QRadioButton(QStringLiteral("120 "), finish);
  BGr125 = new QRadioButton(QStringLiteral("125 "), finish);
  items->addWidget(BGr120);
  items->addWidget(BGr125);
  // These two always apply; they are shown for the player's information.
  GroupBox3 = Group(QStringLiteral("Железно "), ARBox);
  RBox6 = Switch(QStringLiteral("3 болта на бочке минус 120"), GroupBox3);
  RBox7 = Switch(QStringLiteral("3й раз с бочки - в ноль"), GroupBox3);
  RBox6->setChecked(true);
  RBox7->setChecked(true);
  GroupBox3->setEnabled(false);
  for (QWidget* part : {static_cast<QWidget*>(refuse), static_cast<QWidget*>(play),
                        static_cast<QWidget*>(finish), static_cast<QWidget*>(GroupBox3)})
    layout->addWidget(part);

  RBox10 = new QCheckBox(QStringLiteral("Не показывать это окно перед новой игрой"), this);
  QFont italic(QStringLiteral("Times New Roman"));
  italic.setItalic(true);
  italic.setPixelSize(HeadingPixels);
  RBox10->setFont(italic);
}

namespace {

// The plain switches and the bits they show; the radio group has bit 8.
std::array<std::pair<QCheckBox*, RuleBit>, 8> SwitchBits(const SettingsDialog& dialog) {
  return {{{dialog.RBox1, RuleFourNines},
           {dialog.RBox2, RuleUnder14},
           {dialog.RBox3, RuleTwoNinesPrikup},
           {dialog.RBox4, RuleNoFirstMarriage},
           {dialog.RBox5, RuleGoldenRound},
           {dialog.RBox8, RuleThreeBolts},
           {dialog.RBox9, RulePrikupUnder5},
           {dialog.RBox10, RuleNoSettingsAtNew}}};
}

}  // namespace

void SettingsDialog::LoadRules() {
  for (const auto& [box, bit] : SwitchBits(*this))
    box->setChecked(game_.Rules.test(bit));
  (game_.Rules.test(RuleFinish120) ? BGr120 : BGr125)->setChecked(true);
}

void SettingsDialog::StoreRules() {
  // The fixed rules are not switches here: their bits keep whatever they hold.
  for (const auto& [box, bit] : SwitchBits(*this))
    game_.Rules.set(bit, box->isChecked());
  game_.Rules.set(RuleFinish120, BGr120->isChecked());
}

bool SettingsDialog::Execute() {
  const bool hotCards = game_.HotCards;
  const std::uint32_t hotColor = game_.HotColor;
  const std::int32_t back = game_.BGround;
  LoadRules();
  if (exec() != QDialog::Accepted)
    return false;
  StoreRules();
  if (game_.BGround != back)
    table_.SetCardBacks(game_.BGround);
  table_.SetMessageColor(shapeColor_);
  game_.ASpeed = TrackBar2->value();
  if (game_.HotCards != hotCards)
    table_.SetHotMouseOfClickable(CheckBox1->isChecked());
  if (game_.HotColor != hotColor)
    table_.SetHotColour(ColourFromStored(game_.HotColor));
  return true;
}

void SettingsDialog::showEvent(QShowEvent* event) {
  CentreOnScreen(*this);
  FormShow();
  FormActivate();
  QDialog::showEvent(event);
}

void SettingsDialog::FormShow() {
  // The rules may change only between games; during one they are for reading.
  ARBox->setTitle(game_.GameOver ? OpenTitle : LockedTitle);
  ARBox->setEnabled(game_.GameOver);
}

void SettingsDialog::FormActivate() {
  for (int tag = 0; tag < Backs; ++tag)
    Images[static_cast<std::size_t>(tag)]->setPixmap(
        LoadBitmap(BackName(tag), devicePixelRatioF()));
  SetShapeColor(table_.MessageColor());
  backChoice_ = static_cast<std::uint8_t>(std::clamp(game_.BGround, 0, Backs - 1));
  TrackBar2->setValue(game_.ASpeed);
  CheckBox1->setChecked(game_.HotCards);
  ShowHotLabel();
  ShowFrames();
}

void SettingsDialog::Image3Click(int tag) {
  if (tag == backChoice_)
    return;
  backChoice_ = static_cast<std::uint8_t>(tag);
  ShowFrames();
}

void SettingsDialog::OKBtnClick() {
  game_.BGround = backChoice_;
  accept();
}

void SettingsDialog::Button1Click() {
  if (const auto colour = colours_.Pick(this))
    SetShapeColor(*colour);
}

void SettingsDialog::CheckBox1Click() {
  game_.HotCards = CheckBox1->isChecked();
  ShowHotLabel();
}

void SettingsDialog::Label2Click() {
  if (!game_.HotCards)
    return;
  if (const auto colour = colours_.Pick(this)) {
    game_.HotColor = StoredFromColour(*colour);
    ShowHotLabel();
  }
}

void SettingsDialog::SetShapeColor(const QColor& color) {
  shapeColor_ = color;
  QPalette filled = Shape1->palette();
  filled.setColor(QPalette::Window, color);
  Shape1->setPalette(filled);
}

void SettingsDialog::ShowHotLabel() {
  QPalette text = Label2->palette();
  const QColor grey = palette().color(QPalette::Disabled, QPalette::WindowText);
  text.setColor(QPalette::WindowText, game_.HotCards ? ColourFromStored(game_.HotColor) : grey);
  Label2->setPalette(text);
  Label2->setCursor(game_.HotCards ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void SettingsDialog::ShowFrames() {
  for (int tag = 0; tag < Backs; ++tag)
    Frames[static_cast<std::size_t>(tag)]->setVisible(tag == backChoice_);
}

}  // namespace drevik
