#pragma once

#include <QDialog>
#include <array>
#include <cstdint>

#include "game/game_state.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QSlider;

namespace drevik {

class Appearance;
class ClickLabel;
class ColourChoice;

// "Настроечки": the card back, the optional rules, the message colour, the
// highlight of clickable cards and the animation speed.
class SettingsDialog : public QDialog {
  Q_OBJECT

 public:
  SettingsDialog(GameState& game, Appearance& table, ColourChoice& colours,
                 QWidget* parent = nullptr);

  // Loads the rule switches, shows the dialog modally and, on OK, writes the
  // rules back and applies the appearance to the table. True when confirmed.
  bool Execute();

  // The steps of Execute, for callers that drive the window themselves.
  void LoadRules();
  void StoreRules();
  // Locks the rules during a game.
  void FormShow();
  // Fills the dialog from the current settings.
  void FormActivate();
  void Image3Click(int tag);
  void Button1Click();
  void CheckBox1Click();
  void Label2Click();

  std::uint8_t BackChoice() const { return backChoice_; }
  QColor ShapeColor() const { return shapeColor_; }

  std::array<ClickLabel*, 4> Images{};
  std::array<QFrame*, 4> Frames{};  // Bevel2..Bevel5
  QFrame* Shape1 = nullptr;
  QPushButton* Button1 = nullptr;
  QCheckBox* CheckBox1 = nullptr;
  ClickLabel* Label2 = nullptr;
  QSlider* TrackBar2 = nullptr;
  QGroupBox* ARBox = nullptr;
  QGroupBox* GroupBox3 = nullptr;
  QCheckBox *RBox1 = nullptr, *RBox2 = nullptr, *RBox3 = nullptr, *RBox4 = nullptr,
            *RBox5 = nullptr, *RBox6 = nullptr, *RBox7 = nullptr, *RBox8 = nullptr,
            *RBox9 = nullptr, *RBox10 = nullptr;
  QRadioButton *BGr120 = nullptr, *BGr125 = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QPushButton* BitBtn2 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildBacks();
  void BuildInterface();
  void BuildRules();
  void OKBtnClick();
  void SetShapeColor(const QColor& color);
  void ShowHotLabel();
  void ShowFrames();

  GameState& game_;
  Appearance& table_;
  ColourChoice& colours_;
  std::uint8_t backChoice_ = 0;
  QColor shapeColor_;
};

}  // namespace drevik
