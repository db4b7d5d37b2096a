#include "ui/settings_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "common/dialog_look.h"
#include "game/table/card_size.h"
#include "resources/bitmaps.h"
#include "resources/card_res_name.h"
#include "ui/appearance.h"
#include "ui/click_label.h"
#include "ui/colour_choice.h"
#include "ui/readable_colour.h"
#include "ui/settings_file.h"
#include "ui/stored_colour.h"

namespace drevik {

namespace {

constexpr QSize SettingsSize{500, 317};
constexpr QRect RulesRect{303, 0, 196, 295};
constexpr QPoint BackPlaces[SettingsDialog::Backs] = {{14, 22}, {85, 22}, {155, 23}, {227, 23}};
constexpr QSize BackSize{CardWidth, CardHeight};
constexpr int FrameMargin = 3;
constexpr int SpeedMin = 5, SpeedMax = 50, SpeedTick = 5;
constexpr int HeadingPixels = 12;
// Between the two buttons, a pixel from each.
constexpr QRect OpponentsRect{108, 246, 83, 52};
// The pace, under the buttons; the bottom switch keeps the room under it.
constexpr QRect PaceRect{1, 296, 300, 74};
constexpr int BottomSwitchRoom = 22;

QString LockedTitle() {
  return SettingsDialog::tr("Адищенал рулез (Посмотреть) ");
}
QString OpenTitle() {
  return SettingsDialog::tr("Адищенал рулез ");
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

SettingsDialog::SettingsDialog(GameState& game, TableView& view, Appearance& table,
                               ColourChoice& colours, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      game_(game),
      view_(view),
      table_(table),
      colours_(colours) {
  setWindowTitle(tr("Настроечки"));
  UseDialogFont(*this);
  BuildBacks();
  BuildInterface();
  BuildRules();
  BuildOpponents();
  BuildPace();

  // The rule switches take the room their captions need in the fonts at hand.
  const QSize rules = rulesBox_->sizeHint().expandedTo(RulesRect.size());
  rulesBox_->setGeometry(QRect(RulesRect.topLeft(), rules));
  const QSize client(
      std::max(SettingsSize.width(), RulesRect.left() + rules.width() + 1),
      std::max({SettingsSize.height(), rules.height() + SettingsSize.height() - RulesRect.height(),
                PaceRect.bottom() + 1 + BottomSwitchRoom}));
  setFixedSize(client);
  ruleNoSettingsAtNew_->move(3, client.height() - 20);

  auto* bottom = new QFrame(this);
  bottom->setFrameStyle(QFrame::HLine | QFrame::Sunken);
  bottom->setGeometry(0, client.height() - 2, client.width(), 2);

  okButton_ =
      new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this);
  okButton_->setGeometry(16, 255, 91, 37);
  okButton_->setDefault(true);
  connect(okButton_, &QPushButton::clicked, this, &SettingsDialog::OnOk);
  closeButton_ =
      new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), tr("Закройся"), this);
  closeButton_->setGeometry(192, 255, 91, 37);
  connect(closeButton_, &QPushButton::clicked, this, &QDialog::reject);

  const std::pair<QObject*, const char*> names[] = {{messageColourSwatch_, "messageColourSwatch"},
                                                    {messageColourButton_, "messageColourButton"},
                                                    {hotCardsBox_, "hotCardsBox"},
                                                    {hotColourLink_, "hotColourLink"},
                                                    {speedSlider_, "speedSlider"},
                                                    {cardPauseSlider_, "cardPauseSlider"},
                                                    {takeTrickBox_, "takeTrickBox"},
                                                    {rulesBox_, "rulesBox"},
                                                    {fixedRulesBox_, "fixedRulesBox"},
                                                    {ruleFourNines_, "ruleFourNines"},
                                                    {ruleUnder14_, "ruleUnder14"},
                                                    {ruleTwoNinesPrikup_, "ruleTwoNinesPrikup"},
                                                    {ruleNoFirstMarriage_, "ruleNoFirstMarriage"},
                                                    {ruleGoldenRound_, "ruleGoldenRound"},
                                                    {ruleBarrelBolts_, "ruleBarrelBolts"},
                                                    {ruleThirdFall_, "ruleThirdFall"},
                                                    {ruleThreeBolts_, "ruleThreeBolts"},
                                                    {rulePrikupUnder5_, "rulePrikupUnder5"},
                                                    {ruleNoSettingsAtNew_, "ruleNoSettingsAtNew"},
                                                    {finish120_, "finish120"},
                                                    {finish125_, "finish125"},
                                                    {opponentsChoice_, "opponentsChoice"},
                                                    {okButton_, "okButton"},
                                                    {closeButton_, "closeButton"}};
  for (const auto& [widget, name] : names)
    widget->setObjectName(QString::fromLatin1(name));
}

void SettingsDialog::BuildBacks() {
  auto* bevel = new QFrame(this);
  bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
  bevel->setGeometry(1, 5, 299, 136);
  for (int back = 0; back < Backs; ++back) {
    const QRect place(BackPlaces[back], BackSize);
    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setLineWidth(2);
    frame->setGeometry(place.adjusted(-FrameMargin, -FrameMargin, FrameMargin, FrameMargin));
    frame->setObjectName(QStringLiteral("backFrame%1").arg(back));
    frame->hide();
    backFrames_[static_cast<std::size_t>(back)] = frame;
    auto* picture = new ClickLabel(this);
    picture->setObjectName(QStringLiteral("backPicture%1").arg(back));
    picture->setGeometry(place);
    picture->setCursor(Qt::PointingHandCursor);
    connect(picture, &ClickLabel::clicked, this, [this, back] { ChooseBack(back); });
    backPictures_[static_cast<std::size_t>(back)] = picture;
  }
  auto* heading = new QLabel(tr("Рубашка"), this);
  QFont bold = heading->font();
  bold.setBold(true);
  bold.setPixelSize(HeadingPixels);
  heading->setFont(bold);
  heading->move(128, 118);
}

void SettingsDialog::BuildInterface() {
  auto* group = new QGroupBox(tr("Интерфейс"), this);
  group->setGeometry(1, 146, 300, 104);
  messageColourSwatch_ = new QFrame(group);
  messageColourSwatch_->setGeometry(4, 17, 108, 36);
  messageColourSwatch_->setFrameStyle(QFrame::Box | QFrame::Plain);
  messageColourSwatch_->setAutoFillBackground(true);
  messageColourButton_ = new QPushButton(tr("Цвет моих слов"), group);
  messageColourButton_->setGeometry(7, 23, 102, 25);
  messageColourButton_->setAutoDefault(false);
  connect(messageColourButton_, &QPushButton::clicked, this, &SettingsDialog::PickMessageColour);
  hotCardsBox_ = new QCheckBox(tr("Горячие карты"), group);
  hotCardsBox_->move(7, 59);
  connect(hotCardsBox_, &QCheckBox::clicked, this, &SettingsDialog::OnHotCardsToggled);
  hotColourLink_ = new ClickLabel(tr("и их цвет"), group);
  QFont underlined = hotColourLink_->font();
  underlined.setUnderline(true);
  hotColourLink_->setFont(underlined);
  hotColourLink_->move(26, 78);
  connect(hotColourLink_, &ClickLabel::clicked, this, &SettingsDialog::PickHotColour);

  auto* speed = new QGroupBox(tr("Скорость анимации"), group);
  speed->setGeometry(115, 11, 181, 81);
  speedSlider_ = new QSlider(Qt::Horizontal, speed);
  speedSlider_->setGeometry(6, 18, 169, 32);
  speedSlider_->setRange(SpeedMin, SpeedMax);
  speedSlider_->setTickInterval(SpeedTick);
  speedSlider_->setPageStep(SpeedTick);
  speedSlider_->setTickPosition(QSlider::TicksBelow);
  const std::pair<const char*, Qt::Alignment> scale[] = {
      {QT_TRANSLATE_NOOP("drevik::SettingsDialog", "Медленно"), Qt::AlignLeft},
      {QT_TRANSLATE_NOOP("drevik::SettingsDialog", "Само то"), Qt::AlignHCenter},
      {QT_TRANSLATE_NOOP("drevik::SettingsDialog", "Быстро"), Qt::AlignRight}};
  for (const auto& [text, align] : scale) {
    auto* label = new QLabel(tr(text), speed);
    label->setGeometry(6, 52, 169, 20);
    label->setAlignment(align | Qt::AlignVCenter);
  }
}

void SettingsDialog::BuildRules() {
  rulesBox_ = new QGroupBox(OpenTitle(), this);
  auto* layout = new QVBoxLayout(rulesBox_);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(2);

  auto* refuse = Group(tr("Можно не играть, если"), rulesBox_);
  ruleFourNines_ = Switch(tr("4 девятки с раздачи"), refuse);
  ruleUnder14_ = Switch(tr("Меньше 14 очков с раздачи"), refuse);
  ruleTwoNinesPrikup_ = Switch(tr("2 девятки в прикупе"), refuse);
  rulePrikupUnder5_ = Switch(tr("Прикуп меньше 5 очков"), refuse);
  auto* play = Group(tr("Игра "), rulesBox_);
  ruleNoFirstMarriage_ = Switch(tr("Первым ходом не хвалют"), play);
  ruleGoldenRound_ = Switch(tr("Золотой кон"), play);
  ruleThreeBolts_ = Switch(tr("3 болта подряд минус 120"), play);
  auto* finish = new QGroupBox(tr("Чтоб закончить, надо сыграть"), rulesBox_);
  auto* items = new QHBoxLayout(finish);
  items->setContentsMargins(6, 2, 6, 2);
  finish120_ = new QRadioButton(QStringLiteral("120 "), finish);
  finish125_ = new QRadioButton(QStringLiteral("125 "), finish);
  items->addWidget(finish120_);
  items->addWidget(finish125_);
  // These two always apply; they are shown for the player's information.
  fixedRulesBox_ = Group(tr("Железно "), rulesBox_);
  ruleBarrelBolts_ = Switch(tr("3 болта на бочке минус 120"), fixedRulesBox_);
  ruleThirdFall_ = Switch(tr("3й раз с бочки - в ноль"), fixedRulesBox_);
  ruleBarrelBolts_->setChecked(true);
  ruleThirdFall_->setChecked(true);
  fixedRulesBox_->setEnabled(false);
  for (QWidget* part : {static_cast<QWidget*>(refuse), static_cast<QWidget*>(play),
                        static_cast<QWidget*>(finish), static_cast<QWidget*>(fixedRulesBox_)})
    layout->addWidget(part);

  ruleNoSettingsAtNew_ = new QCheckBox(tr("Не показывать это окно перед новой игрой"), this);
  QFont italic(QStringLiteral("Times New Roman"));
  italic.setItalic(true);
  italic.setPixelSize(HeadingPixels);
  ruleNoSettingsAtNew_->setFont(italic);
}

// The opponents may change at any time: the choice applies from the next deal.
// The levels from the weakest; the classic players are the default.
void SettingsDialog::BuildOpponents() {
  auto* box = Group(tr("Соперники"), this);
  box->setGeometry(OpponentsRect);
  opponentsChoice_ = new QComboBox(box);
  const struct {
    PlayerKind kind;
    QString name, tip;
  } levels[] = {
      {PlayerKind::Novice, tr("Новичок"),
       tr("Играют по обычным правилам, но нет-нет да и пойдут картой послабее: для начинающих")},
      {PlayerKind::Classic, tr("Обычные"), tr("Играют по своим правилам, как всегда")},
      {PlayerKind::Strong, tr("Сильные"),
       tr("Перебирают возможные расклады до конца сдачи; с новой сдачи")},
      {PlayerKind::Master, tr("Мастер"),
       tr("Перебирают расклады, сверяясь с тем, как играли остальные, и торгуются по опыту "
          "сыгранных партий; с новой сдачи")},
  };
  for (const auto& level : levels) {
    opponentsChoice_->addItem(level.name, static_cast<int>(level.kind));
    opponentsChoice_->setItemData(opponentsChoice_->count() - 1, level.tip, Qt::ToolTipRole);
  }
  // Placed by hand over the whole width: a layout would keep the frame's margins.
  delete box->layout();
  opponentsChoice_->setGeometry(2, 20, OpponentsRect.width() - 4, 24);
}

void SettingsDialog::BuildPace() {
  auto* group = new QGroupBox(tr("Темп"), this);
  group->setGeometry(PaceRect);
  auto* label = new QLabel(tr("Пауза после карты соперника"), group);
  label->setGeometry(6, 15, 230, std::max(17, label->sizeHint().height()));
  cardPauseSlider_ = new QSlider(Qt::Horizontal, group);
  cardPauseSlider_->setGeometry(6, 33, 288, 18);
  cardPauseSlider_->setRange(0, MaxCardPauseMs / CardPauseStepMs);
  cardPauseSlider_->setPageStep(1);
  cardPauseSlider_->setToolTip(tr("От нуля, как всегда, до полутора секунд"));
  auto* pauseShown = new QLabel(tr("нет"), group);
  pauseShown->setGeometry(236, 15, 58, std::max(17, pauseShown->sizeHint().height()));
  pauseShown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  connect(cardPauseSlider_, &QSlider::valueChanged, pauseShown, [pauseShown](int tenths) {
    pauseShown->setText(tenths == 0 ? tr("нет")
                                    : tr("%1 с").arg(QLocale().toString(tenths / 10.0)));
  });
  takeTrickBox_ = new QCheckBox(tr("Забирать взятку самому"), group);
  takeTrickBox_->setGeometry(6, 52, 288, std::max(19, takeTrickBox_->sizeHint().height()));
  takeTrickBox_->setToolTip(tr("Взятка уходит взявшему сама, без «Дальше»"));
}

// The plain switches and the bits they show; the radio group shows RuleFinish120.
std::array<std::pair<QCheckBox*, RuleBit>, 8> SettingsDialog::SwitchBits() const {
  return {{{ruleFourNines_, RuleFourNines},
           {ruleUnder14_, RuleUnder14},
           {ruleTwoNinesPrikup_, RuleTwoNinesPrikup},
           {ruleNoFirstMarriage_, RuleNoFirstMarriage},
           {ruleGoldenRound_, RuleGoldenRound},
           {ruleThreeBolts_, RuleThreeBolts},
           {rulePrikupUnder5_, RulePrikupUnder5},
           {ruleNoSettingsAtNew_, RuleNoSettingsAtNew}}};
}

void SettingsDialog::LoadRules() {
  for (const auto& [box, bit] : SwitchBits())
    box->setChecked(game_.Rules.test(bit));
  (game_.Rules.test(RuleFinish120) ? finish120_ : finish125_)->setChecked(true);
}

void SettingsDialog::StoreRules() {
  // The fixed rules are not switches here: their bits keep whatever they hold.
  for (const auto& [box, bit] : SwitchBits())
    game_.Rules.set(bit, box->isChecked());
  game_.Rules.set(RuleFinish120, finish120_->isChecked());
}

void SettingsDialog::Open(std::function<void(bool)> closed) {
  LoadRules();
  QObject::connect(
      this, &QDialog::finished, this,
      [this, closed = std::move(closed), hotCards = view_.HighlightPlayable,
       hotColor = view_.HighlightColour, back = view_.CardBack](int result) {
        const bool confirmed = result == QDialog::Accepted;
        if (confirmed)
          Apply(hotCards, hotColor, back);
        if (closed)
          closed(confirmed);
      },
      Qt::SingleShotConnection);
  open();
}

void SettingsDialog::Apply(bool hotCards, std::uint32_t hotColor, std::int32_t back) {
  StoreRules();
  game_.Players.Chosen =
      OpponentsOf(static_cast<PlayerKind>(opponentsChoice_->currentData().toInt()));
  if (view_.CardBack != back)
    table_.SetCardBacks(view_.CardBack);
  table_.SetMessageColor(messageColor_);
  view_.AnimationStep = speedSlider_->value();
  view_.CardPauseMs = cardPauseSlider_->value() * CardPauseStepMs;
  view_.TakeTrickItself = takeTrickBox_->isChecked();
  if (view_.HighlightPlayable != hotCards)
    table_.SetHotMouseOfClickable(hotCardsBox_->isChecked());
  if (view_.HighlightColour != hotColor)
    table_.SetHotColour(ColourFromStored(view_.HighlightColour));
}

void SettingsDialog::showEvent(QShowEvent* event) {
  CentreOnMainWindow(*this);
  LockRulesDuringGame();
  FillFromSettings();
  QDialog::showEvent(event);
}

void SettingsDialog::LockRulesDuringGame() {
  // The rules may change only between games; during one they are for reading.
  rulesBox_->setTitle(game_.GameOver ? OpenTitle() : LockedTitle());
  rulesBox_->setEnabled(game_.GameOver);
}

void SettingsDialog::FillFromSettings() {
  for (int back = 0; back < Backs; ++back)
    backPictures_[static_cast<std::size_t>(back)]->setPixmap(
        LoadBitmap(BackResName(back + 1), devicePixelRatioF()));
  SetMessageColor(table_.MessageColor());
  backChoice_ = static_cast<std::uint8_t>(std::clamp(view_.CardBack, 0, Backs - 1));
  speedSlider_->setValue(view_.AnimationStep);
  cardPauseSlider_->setValue(view_.CardPauseMs / CardPauseStepMs);
  takeTrickBox_->setChecked(view_.TakeTrickItself);
  opponentsChoice_->setCurrentIndex(
      opponentsChoice_->findData(static_cast<int>(game_.Players.Chosen[LeftSeat])));
  hotCardsBox_->setChecked(view_.HighlightPlayable);
  ShowHotColourLink();
  ShowBackFrame();
}

void SettingsDialog::ChooseBack(int back) {
  if (back == backChoice_)
    return;
  backChoice_ = static_cast<std::uint8_t>(back);
  ShowBackFrame();
}

void SettingsDialog::OnOk() {
  view_.CardBack = backChoice_;
  accept();
}

void SettingsDialog::PickMessageColour() {
  colours_.Pick(this, [this](const QColor& colour) { SetMessageColor(colour); });
}

void SettingsDialog::OnHotCardsToggled() {
  view_.HighlightPlayable = hotCardsBox_->isChecked();
  ShowHotColourLink();
}

void SettingsDialog::PickHotColour() {
  if (!view_.HighlightPlayable)
    return;
  colours_.Pick(this, [this](const QColor& colour) {
    view_.HighlightColour = StoredFromColour(colour);
    ShowHotColourLink();
  });
}

void SettingsDialog::SetMessageColor(const QColor& color) {
  messageColor_ = color;
  QPalette filled = messageColourSwatch_->palette();
  filled.setColor(QPalette::Window, color);
  messageColourSwatch_->setPalette(filled);
}

void SettingsDialog::ShowHotColourLink() {
  QPalette text = hotColourLink_->palette();
  const QColor grey = palette().color(QPalette::Disabled, QPalette::WindowText);
  const QColor hot = ColourFromStored(view_.HighlightColour);
  text.setColor(QPalette::WindowText, view_.HighlightPlayable ? hot : grey);
  // The link shows the colour itself: one too close to the dialog's stands on black or white.
  const QColor behind = palette().color(QPalette::Window);
  const bool backed = view_.HighlightPlayable && ContrastRatio(hot, behind) < ReadableContrast;
  text.setColor(QPalette::Window, !backed ? behind
                                  : ContrastRatio(hot, Qt::black) >= ContrastRatio(hot, Qt::white)
                                      ? QColor(Qt::black)
                                      : QColor(Qt::white));
  hotColourLink_->setAutoFillBackground(backed);
  hotColourLink_->setPalette(text);
  hotColourLink_->setCursor(view_.HighlightPlayable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void SettingsDialog::ShowBackFrame() {
  for (int back = 0; back < Backs; ++back)
    backFrames_[static_cast<std::size_t>(back)]->setVisible(back == backChoice_);
}

}  // namespace drevik
