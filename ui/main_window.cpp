#include "ui/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QVBoxLayout>
#include <utility>

#include "card/card_control.h"
#include "card/hot_card.h"
#include "game/table/layout.h"
#include "ui/focus_return.h"
#include "ui/readable_label.h"

namespace drevik {
namespace {

constexpr int StatusHeight = 21;
constexpr int BottomHeight = 39;
constexpr int PanelBevel = 2;  // the sunken frame of every panel
constexpr QSize DeskFrameSize(DeskWidth, DeskHeight);
constexpr QSize ScorePanelSize(ScorePanelWidth, ScorePanelHeight);
constexpr QSize TrumpPanelSize(TrumpPanelWidth, TrumpPanelHeight);
constexpr QSize TrumpImageSize(35, 34);

const QColor TextBlue(0, 0, 255);
const QColor Maroon(128, 0, 0);
const QColor Olive(128, 128, 0);
const QColor TableGreen(0, 128, 0);

QFont Font(int pixels, bool bold = false, const QString& family = {}) {
  QFont font;
  if (!family.isEmpty()) {
    font.setFamilies({family, QStringLiteral("serif")});
  }
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

// A plain label, or with a backdrop one that stays readable against it.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QFont& font, const QColor& colour,
                  ReadableLabel::Backdrop backdrop = nullptr) {
  QLabel* label = backdrop ? new ReadableLabel(parent, std::move(backdrop)) : new QLabel(parent);
  label->setObjectName(name);
  // Names come from the club file and talk from the game: never taken for markup.
  label->setTextFormat(Qt::PlainText);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
  return label;
}

QFrame* MakePanel(QWidget* parent, const QString& name) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(name);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setLineWidth(PanelBevel);
  panel->setAutoFillBackground(true);
  // Panels keep the face colour of controls, whatever colour the table takes.
  QPalette palette = panel->palette();
  palette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
  panel->setPalette(palette);
  return panel;
}

QFrame* MakeBevel(QWidget* parent, const QString& name, QFrame::Shadow shadow, QRect bounds) {
  auto* bevel = new QFrame(parent);
  bevel->setObjectName(name);
  bevel->setFrameStyle(QFrame::Box | shadow);
  bevel->setGeometry(bounds);
  bevel->setAttribute(Qt::WA_TransparentForMouseEvents);
  return bevel;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption,
                        QStyle::StandardPixmap glyph, QRect bounds) {
  auto* button = new QPushButton(parent->style()->standardIcon(glyph), caption, parent);
  button->setObjectName(name);
  button->setGeometry(bounds);
  button->setFocusPolicy(Qt::NoFocus);
  button->hide();
  return button;
}

// The table's pop-up menu shows its pictures at their full 32 × 32 pixels.
class PopupImageStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    if (metric == PM_SmallIconSize) {
      return MenuImageSize;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

}  // namespace

MainWindow::MainWindow(GameState& game, TableView& view, ColourChoice& colours)
    : game_(game), view_(view), colours_(colours) {
  setObjectName(QStringLiteral("mainWindow"));
  setWindowTitle(QStringLiteral("Drevik"));
  setMinimumSize(LeastSize);
  setFont(Font(11));

  auto* central = new QWidget(this);
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  setCentralWidget(central);
  BuildTable();
  BuildBottomPanel();
  column->addWidget(tablePanel_, 1);
  column->addWidget(bottomPanel_);

  status_ = MakeLabel(this, QStringLiteral("status"), Font(15, true), Olive);
  statusBar()->setFixedHeight(StatusHeight);
  statusBar()->setSizeGripEnabled(false);
  statusBar()->addWidget(status_, 1);

  BuildMenus();
  BuildPopupMenu();
  RememberDesign();
  new FocusReturn(*this);
}

QLabel* MainWindow::textLabel(TextId id) const {
  switch (id) {
    case TextId::HumanTalk:
      return humanTalk_;
    case TextId::Message:
      return message_;
    case TextId::Message2:
      return message2_;
    case TextId::LeftPoints:
      return leftPoints_;
    case TextId::LeftTalk:
      return leftTalk_;
    case TextId::RightPoints:
      return rightPoints_;
    case TextId::HumanPoints:
      return humanPoints_;
    case TextId::RightTalk:
      return rightTalk_;
    case TextId::Status:
      return status_;
  }
  return status_;
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildBottomPanel() {
  bottomPanel_ = MakePanel(centralWidget(), QStringLiteral("bottomPanel"));
  bottomPanel_->setFixedHeight(BottomHeight);
  dealButton_ = MakeButton(bottomPanel_, QStringLiteral("dealButton"), tr("Замесить"),
                           QStyle::SP_BrowserReload, QRect(3, 2, 98, 37));
  nextButton_ = MakeButton(bottomPanel_, QStringLiteral("nextButton"), tr("Дальше"),
                           QStyle::SP_ArrowForward, QRect(63, 2, 90, 37));
  takeBackButton_ = MakeButton(bottomPanel_, QStringLiteral("takeBackButton"), tr("Взад"),
                               QStyle::SP_ArrowBack, QRect(155, 2, 90, 37));
  connect(dealButton_, &QPushButton::clicked, this, [this] { commands_.Deal(); });
  connect(nextButton_, &QPushButton::clicked, this, [this] { commands_.Next(); });
  connect(takeBackButton_, &QPushButton::clicked, this, [this] { commands_.TakeBack(); });

  const ReadableLabel::Backdrop panel = [this](const QRect&) {
    return bottomPanel_->palette().color(QPalette::Window);
  };
  message_ = MakeLabel(bottomPanel_, QStringLiteral("message"), Font(16), TextBlue, panel);
  message_->setGeometry(269, 2, 331, 20);
  message_->hide();
  message2_ = MakeLabel(bottomPanel_, QStringLiteral("message2"), Font(12, true), TextBlue, panel);
  message2_->setGeometry(269, 20, 404, 20);
  message2_->hide();
}

void MainWindow::BuildTable() {
  tablePanel_ = MakePanel(centralWidget(), QStringLiteral("tablePanel"));
  SetTableColour(TableGreen);
  tablePanel_->installEventFilter(this);
  tablePanel_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(tablePanel_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { tableMenu_->popup(tablePanel_->mapToGlobal(at)); });

  tablePicture_ = new QLabel(tablePanel_);
  tablePicture_->setObjectName(QStringLiteral("tablePicture"));
  tablePicture_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  tablePicture_->installEventFilter(this);

  deskFrame_ = MakeBevel(tablePanel_, QStringLiteral("deskFrame"), QFrame::Sunken,
                         QRect(QPoint(0, 0), DeskFrameSize));
  const QFont talk = Font(16, true);
  const ReadableLabel::Backdrop table = [this](const QRect& area) { return TableBehind(area); };
  leftTalk_ = MakeLabel(tablePanel_, QStringLiteral("leftTalk"), talk, TextBlue, table);
  rightTalk_ = MakeLabel(tablePanel_, QStringLiteral("rightTalk"), talk, TextBlue, table);
  humanTalk_ = MakeLabel(tablePanel_, QStringLiteral("humanTalk"), talk, TextBlue, table);
  BuildScorePanel();

  trumpPanel_ = MakePanel(tablePanel_, QStringLiteral("trumpPanel"));
  trumpPanel_->resize(TrumpPanelSize);
  trumpPicture_ = new QLabel(trumpPanel_);
  trumpPicture_->setObjectName(QStringLiteral("trumpPicture"));
  trumpPicture_->setGeometry(QRect(QPoint(3, 3), TrumpImageSize));
  trumpPanel_->hide();
}

void MainWindow::BuildScorePanel() {
  scorePanel_ = MakePanel(tablePanel_, QStringLiteral("scorePanel"));
  scorePanel_->resize(ScorePanelSize);
  leftNameFrame_ =
      MakeBevel(scorePanel_, QStringLiteral("leftNameFrame"), QFrame::Raised, QRect(2, 1, 63, 55));
  rightNameFrame_ = MakeBevel(scorePanel_, QStringLiteral("rightNameFrame"), QFrame::Raised,
                              QRect(152, 1, 63, 55));
  pointsFrame_ =
      MakeBevel(scorePanel_, QStringLiteral("pointsFrame"), QFrame::Raised, QRect(2, 28, 213, 27));

  // Sized to their words now, as showing would size them: the table's scale keeps these bounds
  // and gives them back at the design size.
  leftName_ = MakeLabel(scorePanel_, QStringLiteral("leftName"), Font(11), Qt::black);
  leftName_->setText(tr("Левый"));
  leftName_->adjustSize();
  leftName_->move(16, 6);
  rightName_ = MakeLabel(scorePanel_, QStringLiteral("rightName"), Font(11), Qt::black);
  rightName_->setText(tr("Правый"));
  rightName_->adjustSize();
  rightName_->move(163, 6);
  playerName_ = MakeLabel(scorePanel_, QStringLiteral("playerName"), Font(12, true), Maroon);
  playerName_->setGeometry(68, 6, 81, 16);
  playerName_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  // The running points stand centred in their columns, as the placeholder "0000" at
  // (11, 29), (84, 29) and (159, 29) does; the whole column is theirs, so no
  // font draws a figure cut off.
  const QFont points = Font(21, true, QStringLiteral("Times New Roman"));
  const struct {
    QLabel** label;
    const char* name;
    QRect bounds;
  } columns[] = {{&leftPoints_, "leftPoints", {3, 29, 61, 24}},
                 {&humanPoints_, "humanPoints", {66, 29, 85, 24}},
                 {&rightPoints_, "rightPoints", {153, 29, 61, 24}}};
  for (const auto& column : columns) {
    *column.label = MakeLabel(scorePanel_, QString::fromLatin1(column.name), points, TextBlue);
    (*column.label)->setGeometry(column.bounds);
    (*column.label)->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  }
}

void MainWindow::BuildMenus() {
  QMenuBar* bar = menuBar();
  fileMenu_ = bar->addMenu(tr("Файл"));
  fileMenu_->setObjectName(QStringLiteral("fileMenu"));
  // The title carries F4, as players know it; the key has no command of its own.
  fileMenu_->menuAction()->setShortcut(Qt::Key_F4);
  scoreSheetAction_ = fileMenu_->addAction(tr("Показать таблицу игры"), Qt::Key_F6, this,
                                           [this] { commands_.ScoreSheet(); });
  clubAction_ =
      fileMenu_->addAction(tr("Чемпионы"), Qt::Key_F3, this, [this] { commands_.ShowClubMenu(); });
  // "Ноая игра" is spelt exactly as players know the menu; it is not a typo to fix.
  newGameAction_ =
      fileMenu_->addAction(tr("Ноая игра"), Qt::Key_F2, this, [this] { commands_.NewGame(); });
  fileMenu_->addSeparator();
  exitAction_ = fileMenu_->addAction(tr("Выход"), QKeySequence(Qt::CTRL | Qt::Key_F4), this,
                                     [this] { close(); });

  optionsMenu_ = bar->addMenu(tr("Параметры"));
  settingsAction_ = optionsMenu_->addAction(tr("Настройки..."), Qt::Key_F5, this,
                                            [this] { commands_.Settings(); });
  talkColourAction_ =
      optionsMenu_->addAction(tr("Цвет букв на столе..."), this, [this] { PickTalkColour(); });
  pictureMenu_ = optionsMenu_->addMenu(tr("Картинка"));
  languageMenu_ = new LanguageMenu(*this, *optionsMenu_);
  backgrounds_ = new QActionGroup(this);
  backgrounds_->setExclusive(true);
  for (int tag = 0; tag < BackgroundCount; ++tag) {
    QAction* item = pictureMenu_->addAction(tag == 0 ? tr("Цвет ...") : tr("Фон %1").arg(tag));
    item->setObjectName(QStringLiteral("background%1").arg(tag));
    item->setData(tag);
    item->setCheckable(true);
    backgrounds_->addAction(item);
    connect(item, &QAction::triggered, this, [this, item] { OnBackgroundChosen(item); });
    backgroundActions_[static_cast<std::size_t>(tag)] = item;
  }

  helpMenu_ = bar->addMenu(tr("Справка"));
  helpMenu_->setObjectName(QStringLiteral("helpMenu"));
  aboutAction_ =
      helpMenu_->addAction(tr("О программе"), Qt::Key_F1, this, [this] { commands_.ShowAbout(); });
  quitAction_ = bar->addAction(tr("Выход !!!"), this, [this] { close(); });

  for (QAction* action : {scoreSheetAction_, clubAction_, newGameAction_, exitAction_,
                          settingsAction_, aboutAction_}) {
    action->setShortcutContext(Qt::WindowShortcut);
  }
}

void MainWindow::BuildPopupMenu() {
  tableMenu_ = new QMenu(this);
  tableMenu_->setObjectName(QStringLiteral("tableMenu"));
  auto* style = new PopupImageStyle;
  style->setParent(tableMenu_);
  tableMenu_->setStyle(style);
  auto* group = new QActionGroup(tableMenu_);
  for (int tag = 0; tag < BackgroundCount; ++tag) {
    QAction* item = tableMenu_->addAction(tag == 0 ? tr("Цвет...") : tr("Фон %1").arg(tag));
    item->setObjectName(QStringLiteral("tableBackground%1").arg(tag));
    item->setData(tag);
    item->setCheckable(true);
    group->addAction(item);
    connect(item, &QAction::triggered, this, [this, item] { OnTableMenuBackgroundChosen(item); });
    tableMenuBackgrounds_[static_cast<std::size_t>(tag)] = item;
  }
  tableMenu_->addSeparator()->setObjectName(QStringLiteral("tableMenuSeparator"));
  tableMenuTalkColour_ =
      tableMenu_->addAction(tr("Цвет шрифта"), this, [this] { PickTalkColour(); });
  tableMenuTalkColour_->setObjectName(QStringLiteral("tableMenuTalkColour"));
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == tablePicture_ || qobject_cast<CardControl*>(watched) != nullptr) {
    // A double click is one click: its second press and release click nothing, even where
    // the first click has just moved the card away and left the table under the mouse.
    if (event->type() == QEvent::MouseButtonDblClick) {
      secondClickOfDouble_ = true;
      return true;
    }
    if (event->type() == QEvent::MouseButtonRelease && std::exchange(secondClickOfDouble_, false))
      return true;
  }
  if (watched == tablePanel_ && event->type() == QEvent::Resize) {
    tablePicture_->setGeometry(tablePanel_->contentsRect());
    OnTableResized();
  } else if (watched == tablePicture_ && event->type() == QEvent::MouseButtonRelease &&
             static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    commands_.Next();
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  // The least size and the fit count the window manager's frame, known only once it is drawn.
  FitFrame();
  QMainWindow::resizeEvent(event);
}

void MainWindow::moveEvent(QMoveEvent* event) {
  FitFrame();
  QMainWindow::moveEvent(event);
}

void MainWindow::FitToText(QLabel* label) {
  const QFontMetrics metrics(label->font());
  label->resize(metrics.horizontalAdvance(label->text()), metrics.height());
}

void MainWindow::RememberDesign() {
  for (QWidget* placed : {static_cast<QWidget*>(scorePanel_), static_cast<QWidget*>(trumpPanel_)})
    designBounds_.push_back({placed, placed->geometry(), true});
  for (QWidget* inPanel : {leftNameFrame_, rightNameFrame_, pointsFrame_})
    designBounds_.push_back({inPanel, inPanel->geometry(), false});
  for (QWidget* inPanel :
       {leftName_, rightName_, playerName_, leftPoints_, humanPoints_, rightPoints_, trumpPicture_})
    designBounds_.push_back({inPanel, inPanel->geometry(), false});
  for (QLabel* label : {leftName_, rightName_, playerName_, leftPoints_, humanPoints_, rightPoints_,
                        leftTalk_, rightTalk_, humanTalk_})
    designFonts_.emplace_back(label, label->font());
}

void MainWindow::ApplyScale(const TableScale& scale) {
  // Cards the layout does not place (those off the table) keep their place in units.
  for (int num = 1; num <= CardCount; ++num) {
    if (HotCard* card = CardWidget(num))
      card->move(scale.Pixels(scale_.Units(card->x())), scale.Pixels(scale_.Units(card->y())));
  }
  scale_ = scale;
  for (const DesignBounds& design : designBounds_) {
    const QRect bounds = scale.Pixels(design.bounds);
    if (design.placedByLayout)
      design.widget->resize(bounds.size());
    else
      design.widget->setGeometry(bounds);
  }
  for (const auto& [label, font] : designFonts_)
    label->setFont(scale.Font(font));
  for (QLabel* talk : {leftTalk_, rightTalk_, humanTalk_})
    FitToText(talk);
  DrawCardPictures();
}

void MainWindow::OnTableResized() {
  if (const TableScale scale = TableScale::ForTable(tablePanel_->size()); scale != scale_)
    ApplyScale(scale);
  view_.Resized = true;
  if (layOutTable_) {
    layOutTable_();
  }
}

qreal MainWindow::Dpr() const {
  return devicePixelRatioF();
}

}  // namespace drevik
