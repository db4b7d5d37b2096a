#include "ui/rules_text.h"

#include <QCoreApplication>

namespace drevik {

namespace {

// A switch of the settings, as its check box names it,
// and what it does.
struct Switch {
  RuleBit bit;
  const char* name;
  const char* meaning;
};

const Switch Switches[] = {
    {RuleFourNines, QT_TRANSLATE_NOOP("RulesText", "4 девятки с раздачи"),
     QT_TRANSLATE_NOOP("RulesText", "получивший при раздаче четыре девятки может бросить карты.")},
    {RuleUnder14, QT_TRANSLATE_NOOP("RulesText", "Меньше 14 очков с раздачи"),
     QT_TRANSLATE_NOOP("RulesText", "получивший при раздаче меньше 14 очков может бросить карты.")},
    {RuleTwoNinesPrikup, QT_TRANSLATE_NOOP("RulesText", "2 девятки в прикупе"),
     QT_TRANSLATE_NOOP("RulesText", "взявший прикуп с двумя девятками может бросить карты.")},
    {RulePrikupUnder5, QT_TRANSLATE_NOOP("RulesText", "Прикуп меньше 5 очков"),
     QT_TRANSLATE_NOOP("RulesText",
                       "взявший прикуп, в котором меньше 5 очков, может бросить карты.")},
    {RuleNoFirstMarriage, QT_TRANSLATE_NOOP("RulesText", "Первым ходом не хвалют"),
     QT_TRANSLATE_NOOP(
         "RulesText",
         "на первой взятке хвали не объявляются: ход дамой или королём пары — простой ход.")},
    {RuleGoldenRound, QT_TRANSLATE_NOOP("RulesText", "Золотой кон"),
     QT_TRANSLATE_NOOP(
         "RulesText",
         "первые три сдачи партии играются без торговли: по очереди Левый, Правый и ты играете "
         "120, а очки этих сдач записываются вдвойне.")},
    {RuleThreeBolts, QT_TRANSLATE_NOOP("RulesText", "3 болта подряд минус 120"),
     QT_TRANSLATE_NOOP("RulesText", "третий болт подряд снимает 120 очков (ниже бочки).")},
    {RuleFinish120, QT_TRANSLATE_NOOP("RulesText", "Чтоб закончить, надо сыграть 120"),
     QT_TRANSLATE_NOOP("RulesText",
                       "с бочки выходят, сыграв 120 и больше; иначе нужно сыграть 125.")},
    {RuleBarrelBolts, QT_TRANSLATE_NOOP("RulesText", "Железно: 3 болта на бочке минус 120"),
     QT_TRANSLATE_NOOP("RulesText", "три сдачи на бочке без выхода снимают 120 очков.")},
    {RuleThirdFall, QT_TRANSLATE_NOOP("RulesText", "Железно: 3й раз с бочки — в ноль"),
     QT_TRANSLATE_NOOP("RulesText", "упавший с бочки в третий раз начинает с нуля.")},
};

// The rules in sections: a heading and its paragraph (HTML), each translated whole.
struct Section {
  const char* heading;
  const char* text;
};

const char* const Title = QT_TRANSLATE_NOOP("RulesText", "Тысяча — правила этой программы");

const Section Sections[] = {
    {QT_TRANSLATE_NOOP("RulesText", "Колода и раздача"),
     QT_TRANSLATE_NOOP("RulesText",
                       "Играют втроём: ты, Левый и Правый. В колоде 24 карты, от девятки до "
                       "туза в четырёх мастях. Карты по старшинству и очкам: туз — 11, десятка "
                       "— 10, король — 4, дама — 3, валет — 2, девятка — 0; всего в колоде 120 "
                       "очков. Сдающий меняется по кругу; каждый получает по семь карт, три "
                       "карты идут в прикуп.")},
    {QT_TRANSLATE_NOOP("RulesText", "Брошенная сдача"),
     QT_TRANSLATE_NOOP("RulesText",
                       "Если это разрешено в «Настроечках» (см. ниже), игрок может бросить "
                       "карты: с четырьмя девятками или меньше чем 14 очками на руках после "
                       "раздачи, а взявший прикуп — с двумя девятками в прикупе или прикупом "
                       "меньше 5 очков. Тогда тот же сдающий сдаёт снова. Компьютерные игроки "
                       "бросают карты с меньше чем 14 очками всегда, с четырьмя девятками — "
                       "если рука не тянет на 120, из‑за прикупа — если рука слабее их ставки.")},
    {QT_TRANSLATE_NOOP("RulesText", "Торговля"),
     QT_TRANSLATE_NOOP("RulesText",
                       "Торговлю начинает сдающий, и спасовать первым ходом он не может: его "
                       "ставка — 100. Дальше по кругу каждый либо повышает ставку на 5, либо "
                       "пасует и выбывает из торговли. Ставить можно не больше 120 плюс хвали, "
                       "которые есть на руках. Когда остаётся один игрок, он берёт прикуп за "
                       "свою последнюю ставку.")},
    {QT_TRANSLATE_NOOP("RulesText", "Прикуп, снос и заявка"),
     QT_TRANSLATE_NOOP("RulesText",
                       "Прикуп открывается всем, и взявший забирает его себе. Затем он отдаёт "
                       "по одной карте каждому сопернику (ты — сначала Левому, потом Правому; "
                       "«Взад» возвращает отданное, «Берите» — отдать). Если прикуп взял "
                       "компьютер, он передаёт тебе карту — нажми «Берем». После этого "
                       "взявший прикуп назначает игру: не меньше своей ставки и не больше 120 "
                       "плюс хвали на руках.")},
    {QT_TRANSLATE_NOOP("RulesText", "Розыгрыш"),
     QT_TRANSLATE_NOOP("RulesText",
                       "Играется восемь взяток; первым ходит взявший прикуп. Ходить нужно в "
                       "масть; нет масти — козырем; нет и козыря — любой картой. Перебивать не "
                       "обязательно. Взятку берёт старший козырь, а без козырей — старшая "
                       "карта масти хода. Взявший взятку ходит следующим.")},
    {QT_TRANSLATE_NOOP("RulesText", "Хвали и козырь"),
     QT_TRANSLATE_NOOP("RulesText",
                       "Хваль (марьяж) — дама и король одной масти на одной руке. Кто начинает "
                       "взятку дамой или королём такой пары, тот объявляет хваль: получает её "
                       "очки — пики 40, трефы 60, бубны 80, черви 100 — и её масть становится "
                       "козырем до следующей хвали. До первой хвали козыря нет. Хвалить может "
                       "каждый игрок, не только взявший прикуп.")},
    {QT_TRANSLATE_NOOP("RulesText", "Подсчёт"),
     QT_TRANSLATE_NOOP("RulesText",
                       "Взявший прикуп, набравший взятками и хвалями не меньше своей заявки, "
                       "записывает заявку; не набравший — списывает её. Соперники записывают "
                       "свои очки, округлённые до 5. Сдача без очков — болт. В золотой сдаче "
                       "всё записывается вдвойне.")},
    {QT_TRANSLATE_NOOP("RulesText", "Бочка и конец партии"),
     QT_TRANSLATE_NOOP("RulesText",
                       "Игра идёт до 1000. Кто доходит до 880, садится на бочку: у него "
                       "ставится ровно 880. С бочки выходят, только взяв прикуп и выполнив "
                       "заявку не меньше 120 (или 125 — см. ниже); тогда партия выиграна. "
                       "Очки, набранные на бочке без этого, не записываются: каждая такая "
                       "сдача отмечается, и после третьей игрок падает на 120 очков. Неудачная "
                       "игра на бочке сбрасывает его сразу: на заявку, если она больше 120, "
                       "иначе на 120. Кто падает с бочки в третий раз, начинает с нуля.")},
    {QT_TRANSLATE_NOOP("RulesText", "Клуб и рейтинг"),
     QT_TRANSLATE_NOOP("RulesText",
                       "Каждая партия записывается члену клуба. Выиграл — в результат идёт "
                       "сумма того, чего обоим соперникам не хватило до 1000; проиграл — твой "
                       "счёт минус 1000. «Результат» — сумма по всем партиям, «Игр» — их "
                       "число, «Рейтинг» — результат, делённый на число игр.")},
};

}  // namespace

QString RulesHtml(RuleSwitches rules) {
  const auto words = [](const char* text) {
    return QCoreApplication::translate("RulesText", text);
  };
  QString html = QStringLiteral("<h2>%1</h2>").arg(words(Title));
  for (const Section& section : Sections)
    html += QStringLiteral("<h3>%1</h3><p>%2</p>").arg(words(section.heading), words(section.text));
  html +=
      QStringLiteral("<h3>%1</h3><p>%2</p><ul>")
          .arg(words(QT_TRANSLATE_NOOP("RulesText", "Правила в «Настроечках»")),
               words(QT_TRANSLATE_NOOP(
                   "RulesText", "Отмеченные ✔ действуют сейчас; менять их можно между партиями.")));
  for (const Switch& s : Switches) {
    const bool on = rules.test(s.bit);
    html += QStringLiteral("<li>%1 <b>%2</b> — %3</li>")
                .arg(on ? QStringLiteral("✔") : QStringLiteral("○"), words(s.name).toHtmlEscaped(),
                     words(s.meaning));
  }
  html += QStringLiteral("</ul>");
  return html;
}

}  // namespace drevik
