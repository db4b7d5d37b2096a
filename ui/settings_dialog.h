#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>
#include <utility>

#include "game/model/game_state.h"
#include "game/table/table_view.h"

class QCheckBox;
class QComboBox;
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
  static constexpr int Backs = 4;

  SettingsDialog(GameState& game, TableView& view, Appearance& table, ColourChoice& colours,
                 QWidget* parent = nullptr);

  // Loads the rule switches and opens the dialog over its parent, returning at
  // once. On OK it writes the rules back and applies the appearance to the
  // table; closed then runs, told whether the dialog was confirmed.
  void Open(std::function<void(bool)> closed = {});

  // Locks the rules during a game.
  void LockRulesDuringGame();
  // Fills the dialog from the current settings.
  void FillFromSettings();
  // Frames the back picked by its number; only OK applies it.
  void ChooseBack(int back);

  std::uint8_t BackChoice() const { return backChoice_; }
  QColor MessageColor() const { return messageColor_; }

  ClickLabel* backPicture(int back) const {
    return backPictures_.at(static_cast<std::size_t>(back));
  }
  QFrame* backFrame(int back) const { return backFrames_.at(static_cast<std::size_t>(back)); }
  QPushButton* messageColourButton() const { return messageColourButton_; }
  QCheckBox* hotCardsBox() const { return hotCardsBox_; }
  ClickLabel* hotColourLink() const { return hotColourLink_; }
  QSlider* speedSlider() const { return speedSlider_; }
  // Tenths of a second after each computer's card.
  QSlider* cardPauseSlider() const { return cardPauseSlider_; }
  QCheckBox* takeTrickBox() const { return takeTrickBox_; }
  QGroupBox* rulesBox() const { return rulesBox_; }
  QGroupBox* fixedRulesBox() const { return fixedRulesBox_; }
  QCheckBox* ruleFourNines() const { return ruleFourNines_; }
  QCheckBox* ruleUnder14() const { return ruleUnder14_; }
  QCheckBox* ruleTwoNinesPrikup() const { return ruleTwoNinesPrikup_; }
  QCheckBox* ruleNoFirstMarriage() const { return ruleNoFirstMarriage_; }
  QCheckBox* ruleGoldenRound() const { return ruleGoldenRound_; }
  QCheckBox* ruleBarrelBolts() const { return ruleBarrelBolts_; }
  QCheckBox* ruleThirdFall() const { return ruleThirdFall_; }
  QCheckBox* ruleThreeBolts() const { return ruleThreeBolts_; }
  QCheckBox* rulePrikupUnder5() const { return rulePrikupUnder5_; }
  QCheckBox* ruleNoSettingsAtNew() const { return ruleNoSettingsAtNew_; }
  QRadioButton* finish120() const { return finish120_; }
  QRadioButton* finish125() const { return finish125_; }
  // The opponents' level; each item's data is its PlayerKind.
  QComboBox* opponentsChoice() const { return opponentsChoice_; }
  QPushButton* okButton() const { return okButton_; }
  QPushButton* closeButton() const { return closeButton_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Confirmed: the rules go back to the game and the appearance to the table; the
  // arguments are the appearance the dialog opened with.
  void Apply(bool hotCards, std::uint32_t hotColor, std::int32_t back);
  void BuildBacks();
  void BuildInterface();
  void BuildRules();
  void BuildOpponents();
  void BuildPace();
  std::array<std::pair<QCheckBox*, RuleBit>, 8> SwitchBits() const;
  void LoadRules();
  void StoreRules();
  void OnOk();
  void PickMessageColour();
  void OnHotCardsToggled();
  void PickHotColour();
  void SetMessageColor(const QColor& color);
  void ShowHotColourLink();
  void ShowBackFrame();

  GameState& game_;
  TableView& view_;
  Appearance& table_;
  ColourChoice& colours_;
  std::uint8_t backChoice_ = 0;
  QColor messageColor_;

  std::array<ClickLabel*, Backs> backPictures_{};
  std::array<QFrame*, Backs> backFrames_{};
  QFrame* messageColourSwatch_;
  QPushButton* messageColourButton_;
  QCheckBox* hotCardsBox_;
  ClickLabel* hotColourLink_;
  QSlider* speedSlider_;
  QSlider* cardPauseSlider_;
  QCheckBox* takeTrickBox_;
  QGroupBox* rulesBox_;
  QGroupBox* fixedRulesBox_;
  QCheckBox* ruleFourNines_;
  QCheckBox* ruleUnder14_;
  QCheckBox* ruleTwoNinesPrikup_;
  QCheckBox* ruleNoFirstMarriage_;
  QCheckBox* ruleGoldenRound_;
  QCheckBox* ruleBarrelBolts_;
  QCheckBox* ruleThirdFall_;
  QCheckBox* ruleThreeBolts_;
  QCheckBox* rulePrikupUnder5_;
  QCheckBox* ruleNoSettingsAtNew_;
  QRadioButton* finish120_;
  QRadioButton* finish125_;
  QComboBox* opponentsChoice_;
  QPushButton* okButton_;
  QPushButton* closeButton_;
};

}  // namespace drevik
