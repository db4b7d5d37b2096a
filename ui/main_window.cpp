#include "main_window.h"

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

namespace drevik {
namespace {

constexpr int MinWidth = 560, MinHeight = 430;
constexpr int StatusHeight = 21;
constexpr int BottomHeight = 39;
constexpr int PanelBevel = 2;  // the sunken frame of every panel
constexpr QSize DeskFrameSize(177, 160);
constexpr QSize ScorePanelSize(217, 57);
constexpr QSize TrumpPanelSize(41, 40);
constexpr QSize TrumpImageSize(35, 34);

const QColor Blue(0, 0, 255);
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

QLabel* MakeLabel(QWidget* parent, const QString& name, const QFont& font, const QColor& colour) {
  auto* label = new QLabel(parent);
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

TForm1::TForm1(Game& game, ColourChoice& colours) : game_(game), colours_(colours) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Drevik"));
  setMinimumSize(MinWidth, MinHeight);
  setFont(Font(11));
  game_.ShowCount = 0;

  auto* central = new QWidget(this);
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  setCentralWidget(central);
  BuildTable();
  BuildBottomPanel();
  column->addWidget(Panel3, 1);
  column->addWidget(Panel1);

  StatusBar1 = MakeLabel(this, QStringLiteral("StatusBar1"), Font(15, true), Olive);
  statusBar()->setFixedHeight(StatusHeight);
  statusBar()->setSizeGripEnabled(false);
  statusBar()->addWidget(StatusBar1, 1);

  BuildMenus();
  BuildPopupMenu();
}

TForm1::~TForm1() = default;

void TForm1::BuildBottomPanel() {
  Panel1 = MakePanel(centralWidget(), QStringLiteral("Panel1"));
  Panel1->setFixedHeight(BottomHeight);
  Button2 = MakeButton(Panel1, QStringLiteral("Button2"), QStringLiteral("Замесить"),
                       QStyle::SP_BrowserReload, QRect(3, 2, 98, 37));
  Button4 = MakeButton(Panel1, QStringLiteral("Button4"), QStringLiteral("Дальше"),
                       QStyle::SP_ArrowForward, QRect(63, 2, 90, 37));
  Button3 = MakeButton(Panel1, QStringLiteral("Button3"), QStringLiteral("Взад"),
                       QStyle::SP_ArrowBack, QRect(155, 2, 90, 37));
  connect(Button2, &QPushButton::clicked, this, [this] { commands_.Deal(); });
  connect(Button4, &QPushButton::clicked, this, [this] { commands_.Next(); });
  connect(Button3, &QPushButton::clicked, this, [this] { commands_.TakeBack(); });

  Label2 = MakeLabel(Panel1, QStringLiteral("Label2"), Font(16), Blue);
  Label2->setGeometry(269, 2, 331, 20);
  Label2->hide();
  Label21 = MakeLabel(Panel1, QStringLiteral("Label21"), Font(12, true), Blue);
  Label21->setGeometry(269, 20, 404, 20);
  Label21->hide();
}

void TForm1::BuildTable() {
  Panel3 = MakePanel(centralWidget(), QStringLiteral("Panel3"));
  SetTableColour(TableGreen);
  Panel3->installEventFilter(this);
  Panel3->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(Panel3, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { PopupMenu1->popup(Panel3->mapToGlobal(at)); });

  Image4 = new QLabel(Panel3);
  Image4->setObjectName(QStringLiteral("Image4"));
  Image4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Image4->installEventFilter(this);

  Bevel1 = MakeBevel(Panel3, QStringLiteral("Bevel1"), QFrame::Sunken,
                     QRect(QPoint(0, 0), DeskFrameSize));
  const QFont talk = Font(16, true);
  Label4 = MakeLabel(Panel3, QStringLiteral("Label4"), talk, Blue);
  Label8 = MakeLabel(Panel3, QStringLiteral("Label8"), talk, Blue);
  Label1 = MakeLabel(Panel3, QStringLiteral("Label1"), talk, Blue);
  BuildScorePanel();

  Panel4 = MakePanel(Panel3, QStringLiteral("Panel4"));
  Panel4->resize(TrumpPanelSize);
  Image1 = new QLabel(Panel4);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(QRect(QPoint(3, 3), TrumpImageSize));
  Panel4->hide();
}

void TForm1::BuildScorePanel() {
  Panel2 = MakePanel(Panel3, QStringLiteral("Panel2"));
  Panel2->resize(ScorePanelSize);
  Bevel2 = MakeBevel(Panel2, QStringLiteral("Bevel2"), QFrame::Raised, QRect(2, 1, 63, 55));
  Bevel3 = MakeBevel(Panel2, QStringLiteral("Bevel3"), QFrame::Raised, QRect(152, 1, 63, 55));
  Bevel4 = MakeBevel(Panel2, QStringLiteral("Bevel4"), QFrame::Raised, QRect(2, 28, 213, 27));

  Label9 = MakeLabel(Panel2, QStringLiteral("Label9"), Font(11), Qt::black);
  Label9->setText(QStringLiteral("Левый"));
  Label9->move(16, 6);
  Label11 = MakeLabel(Panel2, QStringLiteral("Label11"), Font(11), Qt::black);
  Label11->setText(QStringLiteral("Правый"));
  Label11->move(163, 6);
  Label7 = MakeLabel(Panel2, QStringLiteral("Label7"), Font(12, true), Maroon);
  Label7->setGeometry(68, 6, 81, 16);
  Label7->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  // The running points stand centred in their columns, as the design's "0000" at
  // (11, 29), (84, 29) and (159, 29) does; the whole column is theirs, so no
  // font draws a figure cut off.
  const QFont points = Font(21, true, QStringLiteral("Times New Roman"));
  const struct {
    QLabel** label;
    const char* name;
    QRect bounds;
  } columns[] = {{&Label3, "Label3", {3, 29, 61, 24}},
                 {&Label6, "Label6", {66, 29, 85, 24}},
                 {&Label5, "Label5", {153, 29, 61, 24}}};
  for (const auto& column : columns) {
    *column.label = MakeLabel(Panel2, QString::fromLatin1(column.name), points, Blue);
    (*column.label)->setGeometry(column.bounds);
    (*column.label)->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    (*column.label)->setText(QStringLiteral("0000"));
  }
}

void TForm1::BuildMenus() {
  QMenuBar* bar = menuBar();
  File1 = bar->addMenu(QStringLiteral("Файл"));
  File1->setObjectName(QStringLiteral("File1"));
  // The title carries F4 as the design gives it; the key has no command of its own.
  File1->menuAction()->setShortcut(Qt::Key_F4);
  N10 = File1->addAction(QStringLiteral("Показать таблицу игры"), Qt::Key_F6, this,
                         [this] { commands_.ScoreSheet(); });
  N9 = File1->addAction(QStringLiteral("Чемпионы"), Qt::Key_F3, this,
                        [this] { commands_.ShowClubMenu(); });
  N8 = File1->addAction(QStringLiteral("Ноая игра"), Qt::Key_F2, this,
                        [this] { commands_.NewGame(); });
  File1->addSeparator();
  N2 = File1->addAction(QStringLiteral("Выход"), QKeySequence(Qt::CTRL | Qt::Key_F4), this,
                        [this] { Exit1Click(); });

  Options1 = bar->addMenu(QStringLiteral("Параметры"));
  N3 = Options1->addAction(QStringLiteral("Настройки..."), Qt::Key_F5, this,
                           [this] { commands_.Settings(); });
  N14 = Options1->addAction(QStringLiteral("Цвет букв на столе..."), this,
                            [this] { PickSeatLabelColour(); });
  N4 = Options1->addMenu(QStringLiteral("Картинка"));
  backgrounds_ = new QActionGroup(this);
  backgrounds_->setExclusive(true);
  for (int tag = 0; tag < BackgroundCount; ++tag) {
    QAction* item =
        N4->addAction(tag == 0 ? QStringLiteral("Цвет ...") : QStringLiteral("Фон %1").arg(tag));
    item->setObjectName(QStringLiteral("F%1").arg(tag));
    item->setData(tag);
    item->setCheckable(true);
    backgrounds_->addAction(item);
    connect(item, &QAction::triggered, this, [this, item] { N4aClick(item); });
    F[static_cast<std::size_t>(tag)] = item;
  }

  QMenu* help = bar->addMenu(QStringLiteral("Справка"));
  help->setObjectName(QStringLiteral("N6"));
  N5 = help->addAction(QStringLiteral("О программе"), Qt::Key_F1, this,
                       [this] { commands_.ShowAbout(); });
  Exit1 = bar->addAction(QStringLiteral("Выход !!!"), this, [this] { Exit1Click(); });

  for (QAction* action : {N10, N9, N8, N2, N3, N5}) {
    action->setShortcutContext(Qt::WindowShortcut);
  }
}

void TForm1::BuildPopupMenu() {
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  auto* style = new PopupImageStyle;
  style->setParent(PopupMenu1);
  PopupMenu1->setStyle(style);
  auto* group = new QActionGroup(PopupMenu1);
  const char* names[BackgroundCount] = {"N7", "N11", "N21", "N31", "N41", "N51", "N61", "N71"};
  for (int tag = 0; tag < BackgroundCount; ++tag) {
    QAction* item = PopupMenu1->addAction(tag == 0 ? QStringLiteral("Цвет...")
                                                   : QStringLiteral("Фон %1").arg(tag));
    item->setObjectName(QString::fromLatin1(names[tag]));
    item->setData(tag);
    item->setCheckable(true);
    group->addAction(item);
    connect(item, &QAction::triggered, this, [this, item] { N71Click(item); });
    PopupF[static_cast<std::size_t>(tag)] = item;
  }
  PopupMenu1->addSeparator()->setObjectName(QStringLiteral("N12"));
  N13 = PopupMenu1->addAction(QStringLiteral("Цвет шрифта"), this, [this] { N13Click(); });
  N13->setObjectName(QStringLiteral("N13"));
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Panel3 && event->type() == QEvent::Resize) {
    Image4->setGeometry(Panel3->contentsRect());
    FormResize();
  } else if (watched == Image4 && event->type() == QEvent::MouseButtonRelease &&
             static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    commands_.Next();
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

void TForm1::resizeEvent(QResizeEvent* event) {
  // The least size counts the window manager's frame, known only once it is drawn.
  const QSize frame = (frameGeometry().size() - size()).expandedTo(QSize(0, 0));
  if (frame != frame_) {
    frame_ = frame;
    setMinimumSize(QSize(MinWidth, MinHeight) - frame);
  }
  QMainWindow::resizeEvent(event);
}

void TForm1::FormResize() {
  game_.Resized = true;
  if (colodaPaint_) {
    colodaPaint_();
  }
}

void TForm1::Exit1Click() {
  close();
}

qreal TForm1::Dpr() const {
  return devicePixelRatioF();
}

}  // namespace drevik
