// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/RandomClicks.h"
#include "support/RecordingDisplay.h"
#include "support/SameBits.h"
#include "support/Script.h"
#include "tally/City.h"

#include <QMap>
#include <QRegularExpression>
#include <QTest>

// Drives a city through scripted clicks and checks its undo history from four sides: the tally,
// the texts shown, the words spoken and the listeners told. Each test builds a Player, plays steps
// to set the scene, then acts and compares. What is on the screen is not stored anywhere; Shown
// rebuilds it from all the writes since the Player was made, so a test that clears the writes
// looks only at what its own action wrote. Tests with a _data function run once for each of its
// rows.
class TestHistory : public QObject {
  Q_OBJECT

private slots:
  void undoAndRedoGiveBackEachState_data();
  void undoAndRedoGiveBackEachState();
  void unchangedTallyMakesNoStep_data();
  void unchangedTallyMakesNoStep();
  void menuNamesWhatWouldBeTakenBack_data();
  void menuNamesWhatWouldBeTakenBack();
  void saysWhatChanged_data();
  void saysWhatChanged();
  void listenerIsToldEachChangeAfterTheDisplay_data();
  void listenerIsToldEachChangeAfterTheDisplay();
  void changeAfterUndoClearsRedo();
  void tenThousandStepsBackToTheStart();
  void oldestStepIsForgottenPastTheDepth();
};

namespace {

// What the main window shows once the writes so far have reached it: each
// gauge and figure by name, "0" until written.
QMap<QString, QString> Shown(const QStringList& writes)
{
  // A gauge never written and one written back to zero must compare equal. After the first build
  // is undone Gauge1 has been written as 0, while the earlier screen had no write at all; starting
  // all at "0" makes the two maps match.
  QMap<QString, QString> shown;
  for (int gauge = 1; gauge <= BranchCount; ++gauge) {
    shown[QStringLiteral("Gauge%1").arg(gauge)] = "0";
  }
  for (int label = 12; label <= 15; ++label) {
    shown[QStringLiteral("Label%1").arg(label)] = "0";
  }
  for (const QString& write : writes) {
    const qsizetype equals = write.indexOf('=');
    // Menu, Say and Message entries share the list and are skipped. A later write replaces an
    // earlier one, so Gauge1=1 then Gauge1=2 leaves 2.
    if (equals > 0 && (write.startsWith("Gauge") || write.startsWith("Label"))) {
      shown[write.left(equals)] = write.mid(equals + 1);
    }
  }
  return shown;
}

// Writes down each record the city tells it of.
struct RecordingListener : TCityListener {
  void CityChanged(const TCity& city, THowChanged /*how*/) override { told.push_back(city.Tally()); }

  std::vector<TCityTally> told;
};

struct Player {
  // All members exist by the time this body runs, so the city is given a listener that is already
  // built. It is the first one registered, which FirstShown relies on.
  Player() { city.TellChangesTo(listener); }

  TCity city;
  RecordingDisplay display;
  RecordingListener listener;

  void Play(const QString& script) { PlayScript(city, display, script); }
  void Undo() { city.Undo(display); }
  void Redo() { city.Redo(display); }
  [[nodiscard]] const TCityTally& Tally() const { return city.Tally(); }
  [[nodiscard]] const TTallyHistory& History() const { return city.History(); }
  [[nodiscard]] QMap<QString, QString> Screen() const { return Shown(display.writes); }
};

// Checks that the display has shown the record by the time the listener
// hears of it, and the listener told before it has heard already.
struct FirstShown : TCityListener {
  explicit FirstShown(Player& shownTo)
      : player(shownTo)
  {}

  void CityChanged(const TCity& city, THowChanged /*how*/) override
  {
    QVERIFY(&city == &player.city);
    // The menu is the last thing written for a change, so finding it last means gauges, figures
    // and speech are already out. A failed check returns from here before told is raised, and the
    // test's own count then fails too.
    QVERIFY(player.display.writes.last().startsWith("Menu: "));
    ++told;
    // The player's listener was registered earlier and so should have this change already: at the
    // first call both counts are 1. This needs that listener's list cleared before this one is
    // registered.
    QCOMPARE(player.listener.told.size(), std::size_t(told));
  }

  Player& player;
  int told = 0;
};

// Leaves one village, 2 - 1, so that both adding and removing one succeed. Five branches have
// points and the village bonus is not zero, so an undo has more to restore than the one figure
// clicked.
const QString RichCity = "Каторга | Черная башня | + | + | Форум | Монастырь*2 | Колизей | -";

}  // namespace

void TestHistory::undoAndRedoGiveBackEachState_data()
{
  QTest::addColumn<QString>("before");
  QTest::addColumn<QString>("action");

  QTest::newRow("Dictatorship build") << RichCity << "Пирамида";
  QTest::newRow("Republic build with bonus") << RichCity << "Парламент";
  QTest::newRow("Magic build with grey and bonus") << RichCity << "Артефакт";
  QTest::newRow("Barbarians build") << RichCity << "Идол войны";
  QTest::newRow("Religion build") << RichCity << "Часовня";
  QTest::newRow("Trade build") << RichCity << "Караван-сарай";
  // Four of these make 12 points and the fifth 15, both beyond the 10 that fill the gauge; undo
  // must return to 12, not to a capped 10.
  QTest::newRow("Technocracy build past the gauge") << "Паровая машина*4"
                                                    << "Паровая машина";
  QTest::newRow("first build of all") << ""
                                      << "Тюрьма";
  QTest::newRow("village added") << RichCity << "+";
  QTest::newRow("village removed") << RichCity << "-";
  QTest::newRow("reset of a rich city") << RichCity << "Сброс";
  // Even a new city changes here, because a reset sets grey productivity to 15.
  QTest::newRow("reset at start") << ""
                                  << "Сброс";
  // Both scores are 1500 × 3 = 4500, and the riot figures in these tests fit top score × runner-up
  // score² / 10. That is 9112500000 before the action and, with a top score of 4503, 9118575000
  // after it.
  QTest::newRow("riots past 2^31") << "Тайная полиция*1500 | Колизей*1500"
                                   << "Колизей";
}

void TestHistory::undoAndRedoGiveBackEachState()
{
  QFETCH(QString, before);
  QFETCH(QString, action);

  Player player;
  player.Play(before);
  // A copy is needed, since Tally() gives a reference to the record that the next action changes.
  const TCityTally earlier = player.Tally();
  const QMap<QString, QString> earlierScreen = player.Screen();
  player.Play(action);
  const TCityTally later = player.Tally();
  const QMap<QString, QString> laterScreen = player.Screen();
  // Had the action changed nothing it would have made no step, and Undo below would take back part
  // of the preparation instead.
  QVERIFY(later != earlier);

  player.Undo();
  QVERIFY(SameBits(player.Tally(), earlier));
  QCOMPARE(player.Screen(), earlierScreen);

  player.Redo();
  QVERIFY(SameBits(player.Tally(), later));
  QCOMPARE(player.Screen(), laterScreen);
}

void TestHistory::unchangedTallyMakesNoStep_data()
{
  QTest::addColumn<QString>("before");
  QTest::addColumn<TStep>("step");

  QTest::newRow("refused fourth village") << "Тюрьма | +*3" << TStep::Of(TStepKind::AddVillage);
  QTest::newRow("refused removal at zero") << "Тюрьма" << TStep::Of(TStepKind::RemoveVillage);
  QTest::newRow("build with nothing selected") << "Тюрьма" << TStep::Build(brMagic, -1);
  QTest::newRow("reset of a reset tally") << "Тюрьма | Сброс" << TStep::Of(TStepKind::Reset);
}

void TestHistory::unchangedTallyMakesNoStep()
{
  QFETCH(QString, before);
  QFETCH(TStep, step);

  Player player;
  // A step taken back leaves something to redo, which must stay.
  player.Play(before + "| Казарма");
  player.Undo();
  // Counted after the undo, and with the writes cleared next, so that only what Perform does can
  // alter the count or add a Menu entry.
  const std::size_t steps = player.History().UndoCount();
  player.display.writes.clear();

  player.city.Perform(player.display, step);

  QCOMPARE(player.History().UndoCount(), steps);
  QVERIFY2(player.History().CanRedo(), "a step that changed nothing must not clear redo");
  QVERIFY(!player.display.writes.join(';').contains("Menu:"));
  // Only a reset says that it had nothing to do: the others are refused
  // aloud or do nothing the player asked for.
  const QStringList said = player.display.writes.filter(QRegularExpression("^Say: "));
  QCOMPARE(said, step.Kind == TStepKind::Reset ? QStringList{"Say: Город уже сброшен"} : QStringList{});
}

void TestHistory::menuNamesWhatWouldBeTakenBack_data()
{
  QTest::addColumn<QString>("script");
  QTest::addColumn<int>("undos");
  QTest::addColumn<QString>("menu");

  QTest::newRow("building named without its trailing blank, with its branch")
      << "Каторга" << 0 << "Menu: Отменить: Каторга (Диктатура) | Вернуть (off)";
  QTest::newRow("village added") << "+" << 0 << "Menu: Отменить: + деревня | Вернуть (off)";
  QTest::newRow("village removed") << "+ | -" << 0 << "Menu: Отменить: - деревня | Вернуть (off)";
  QTest::newRow("reset") << "Тюрьма | Сброс" << 0 << "Menu: Отменить: Сброс | Вернуть (off)";
  QTest::newRow("both ways") << "Тюрьма | Черная башня" << 1
                             << "Menu: Отменить: Тюрьма (Диктатура) | Вернуть: Черная башня (Магия)";
  QTest::newRow("everything undone") << "Тюрьма" << 1 << "Menu: Отменить (off) | Вернуть: Тюрьма (Диктатура)";
}

void TestHistory::menuNamesWhatWouldBeTakenBack()
{
  QFETCH(QString, script);
  QFETCH(int, undos);
  QFETCH(QString, menu);

  Player player;
  player.Play(script);
  for (int undo = 0; undo < undos; ++undo) {
    player.Undo();
  }

  QCOMPARE(player.display.writes.last(), menu);
}

void TestHistory::saysWhatChanged_data()
{
  QTest::addColumn<QString>("before");
  QTest::addColumn<QString>("action");  // a script, "undo" or "redo"
  QTest::addColumn<QString>("said");

  QTest::newRow("village: count and green") << ""
                                            << "+"
                                            << "Количество деревень 1, Зелёная производительность 5";
  QTest::newRow("build: the building and its branch, then the change; unchanged riots unsaid")
      << ""
      << "Библиотека"
      << "Библиотека, Магия. Магия 10 процентов, Серая производительность 5";
  // Magic gets 4 points, 10 percent each. Riots are 4 × 1² / 10 = 0.4, and green stays at 0
  // without villages, so it is not said.
  QTest::newRow("bonus without villages leaves green unsaid; riots in wholes and tenths")
      << "Тюрьма"
      << "Черная башня"
      << "Черная башня, Магия. Магия 40 процентов, Серая производительность 10, "
         "Беспорядки второго рода 0 целых 4 десятых процента";
  QTest::newRow("bonus with villages: green before grey")
      << "+ | +"
      << "Каторга"
      << "Каторга, Диктатура. Диктатура 20 процентов, Зелёная производительность 14, "
         "Серая производительность 5";
  // The score goes from 12 to 15 while the gauge stays at 100 percent, yet the branch is said
  // again.
  QTest::newRow("full gauge still names its branch")
      << "Паровая машина*4"
      << "Паровая машина"
      << "Паровая машина, Технократия. Технократия 100 процентов, Серая производительность 50";
  QTest::newRow("a hyphenated building as two words") << ""
                                                      << "Караван-сарай"
                                                      << "Караван сарай, Торговля. Торговля 30 процентов";
  // Republic has 2 + 2 + 2 = 6 points and Dictatorship rises to 2: 6 × 2² / 10 = 2.4.
  QTest::newRow("riots of two wholes and four tenths: feminine numerals")
      << "Тюрьма | Форум*2 | Суд"
      << "Тюрьма"
      << "Тюрьма, Диктатура. Диктатура 20 процентов, Беспорядки второго рода две целых 4 десятых процента";
  QTest::newRow("village removed") << "+ | Каторга | +"
                                   << "-"
                                   << "Количество деревень 1, Зелёная производительность 7";
  // The gauge and the villages fall to zero too, but a reset leaves them unsaid. Its undo, in the
  // next row, does name each figure that differs, even a grey of 0.
  QTest::newRow("reset: its name and the grey it leaves") << "Тюрьма | +"
                                                          << "Сброс"
                                                          << "Сброс, Серая производительность 15";
  QTest::newRow("undo of a reset brings every figure back")
      << "Тюрьма | + | Сброс"
      << "undo"
      << "Отменено. Сброс. Диктатура 10 процентов, Количество деревень 1, Зелёная производительность 5, "
         "Серая производительность 0";
  QTest::newRow("undo of a build: sentences, not a colon")
      << "Тюрьма | Форум"
      << "undo"
      << "Отменено. Форум, Республика. Республика 0 процентов, Беспорядки второго рода 0 процентов";
  QTest::newRow("undo of a removed village: a minus a voice says")
      << "+ | + | -"
      << "undo"
      << "Отменено. минус деревня. Количество деревень 2, Зелёная производительность 10";
  QTest::newRow("redo of an added village: a plus a voice says")
      << "+ | undo"
      << "redo"
      << "Возвращено. плюс деревня. Количество деревень 1, Зелёная производительность 5";
  QTest::newRow("redo of a build") << "Тюрьма | Форум | undo"
                                   << "redo"
                                   << "Возвращено. Форум, Республика. Республика 20 процентов, "
                                      "Беспорядки второго рода 0 целых две десятых процента";
  QTest::newRow("nothing to undo") << ""
                                   << "undo"
                                   << "Нечего отменить";
  QTest::newRow("nothing to redo") << "+"
                                   << "redo"
                                   << "Нечего вернуть";
  QTest::newRow("a reset with nothing to reset") << "Каторга | Сброс"
                                                 << "Сброс"
                                                 << "Город уже сброшен";
}

void TestHistory::saysWhatChanged()
{
  QFETCH(QString, before);
  QFETCH(QString, action);
  QFETCH(QString, said);

  Player player;
  player.Play(before);
  player.display.writes.clear();

  player.Play(action);

  const QStringList sayings = player.display.writes.filter(QRegularExpression("^Say: "));
  QCOMPARE(sayings, QStringList{"Say: " + said});
}

void TestHistory::listenerIsToldEachChangeAfterTheDisplay_data()
{
  QTest::addColumn<QString>("before");
  QTest::addColumn<QString>("action");
  QTest::addColumn<int>("told");

  QTest::newRow("a build") << ""
                           << "Тюрьма" << 1;
  QTest::newRow("an undo") << "Тюрьма"
                           << "undo" << 1;
  QTest::newRow("a redo") << "Тюрьма | undo"
                          << "redo" << 1;
  QTest::newRow("a reset") << "Тюрьма | +"
                           << "Сброс" << 1;
  // Five builds, a village and an undo make 5 + 1 + 1 = 7 calls; the undo counts like a click.
  QTest::newRow("a burst, once a click") << ""
                                         << "Каторга*5 | + | undo" << 7;
  QTest::newRow("a refused village: nothing") << "+*3"
                                              << "+" << 0;
  QTest::newRow("an undo with nothing to undo: nothing") << ""
                                                         << "undo" << 0;
  QTest::newRow("a redo with nothing to redo: nothing") << "Тюрьма"
                                                        << "redo" << 0;
}

void TestHistory::listenerIsToldEachChangeAfterTheDisplay()
{
  QFETCH(QString, before);
  QFETCH(QString, action);
  QFETCH(int, told);

  Player player;
  player.Play(before);
  // The setup has been told to this listener but not to the one added below; clearing it starts
  // both at zero.
  player.listener.told.clear();
  FirstShown checking(player);
  player.city.TellChangesTo(checking);

  player.Play(action);

  QCOMPARE(checking.told, told);
  QCOMPARE(static_cast<int>(player.listener.told.size()), told);
  if (told > 0) {
    QVERIFY(player.listener.told.back() == player.Tally());
  }
}

void TestHistory::changeAfterUndoClearsRedo()
{
  Player player;
  player.Play("Тюрьма | Форум");
  player.Undo();
  QVERIFY(player.History().CanRedo());

  player.Play("+");
  // The village takes the place of the undone Форум, so Redo below finds nothing and must leave
  // the tally as it is.
  QVERIFY(!player.History().CanRedo());
  const TCityTally now = player.Tally();
  player.Redo();
  QVERIFY(player.Tally() == now);

  // Форум was undone already, so these two take back the village and Тюрьма and reach the empty
  // start.
  player.Undo();
  player.Undo();
  QVERIFY(player.Tally() == TCityTally{});
}

void TestHistory::tenThousandStepsBackToTheStart()
{
  Player player;
  for (const TStep& step : RandomClicks(17, 10'000)) {
    player.city.Perform(player.display, step);
  }
  const TCityTally end = player.Tally();
  const QMap<QString, QString> endScreen = player.Screen();

  // The walk reaches the start only while the history's Depth holds every step the clicks made; a
  // forgotten step would leave its effect in the tally.
  while (player.History().CanUndo()) {
    player.Undo();
  }
  QVERIFY(SameBits(player.Tally(), TCityTally{}));
  QCOMPARE(player.Screen(), Shown({}));

  while (player.History().CanRedo()) {
    player.Redo();
  }
  QVERIFY(SameBits(player.Tally(), end));
  QCOMPARE(player.Screen(), endScreen);
}

void TestHistory::oldestStepIsForgottenPastTheDepth()
{
  Player player;
  player.Play("Тюрьма");
  // With Тюрьма this makes Depth + 1 steps, one more than is kept, so the oldest drops out.
  for (std::size_t step = 0; step < TTallyHistory::Depth; ++step) {
    player.Play("Казарма");
  }
  QCOMPARE(player.History().UndoCount(), TTallyHistory::Depth);

  while (player.History().CanUndo()) {
    player.Undo();
  }
  // The one point is Тюрьма's: its step is forgotten and cannot be undone. A score of 0 would mean
  // that it had been kept.
  QCOMPARE(player.Tally().BranchScore[brDictatorship], 1);
}

QTEST_APPLESS_MAIN(TestHistory)
#include "tst_history.moc"
