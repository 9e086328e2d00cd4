// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramUnderTest.h"
#include "WhenBoxShows.h"
#include "ui/Gauge.h"
#include "ui/ProgramIcon.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLocale>
#include <QMenu>
#include <QTest>

// Builds the real program afresh in nearly every test, finds its widgets by object name and checks
// what they show: places, tab order, faces, caption widths, figures, limits, reset and exit. Qt
// Test runs each private slot as a test, and a slot ending in _data fills the table its namesake
// then runs through row by row. Clicks go through ProgramUnderTest to the real buttons, and
// results are read back from the labels and gauges, so a control's object name is part of what
// these tests rely on. The icon test alone needs no window.
class TestMainWindow : public QObject {
  Q_OBJECT

private slots:
  void startsWithOnlyTheMainWindow();
  void placesEveryControl_data();
  void placesEveryControl();
  void tabsThroughTheButtonsInOrder();
  void captionsFitTheirControls();
  void figuresKeepClearOfTheirCaptions();
  void menuIsDrawnInTheSystemsMenuFace();
  void villagesStopAtTheirLimits_data();
  void villagesStopAtTheirLimits();
  void resetClearsEveryFigure();
  void writesFiguresWithTheLocaleSeparator();
  void resizingMovesNoControl();
  void iconIsThirtyTwoPixelsInSixteenColours();
  void exitEndsTheProgram();
};

void TestMainWindow::startsWithOnlyTheMainWindow()
{
  ProgramUnderTest program;

  QCOMPARE(program.MForm().objectName(), "MForm");
  // The designed words, as the player reads them; the build sets the address.
  QVERIFY(program.MForm().windowTitle().startsWith("Zorbel-Counter by Fenwiq ("));
  QVERIFY(program.MForm().windowTitle().endsWith(")"));
  // topLevelWidgets() also lists windows that exist but are hidden, so the visible ones are picked
  // out before comparing.
  QWidgetList visible;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible()) {
      visible << window;
    }
  }
  QCOMPARE(visible, QWidgetList{&program.MForm()});
  for (const char* label : {"Label12", "Label13", "Label14", "Label15"}) {
    QCOMPARE(program.LabelText(label), "0");
  }
  // findChildren searches the whole tree below the window, so a gauge nested in another widget
  // would count too.
  const auto gauges = program.MForm().findChildren<TGauge*>();
  QCOMPARE(gauges.size(), BranchCount);
  for (TGauge* gauge : gauges) {
    QCOMPARE(gauge->Progress(), 0);
    QCOMPARE(gauge->text(), "0%");
  }
}

void TestMainWindow::placesEveryControl_data()
{
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("parent");
  QTest::addColumn<QRect>("geometry");
  QTest::addColumn<QString>("caption");

  // Labels size themselves to their text: only their place is checked.
  const auto row = [](const char* name, const char* parent, QRect geometry, const char* caption) {
    // The control's name serves as both the row's label and its first value, so a failure says
    // which control is misplaced. The captions reach the QString column as UTF-8.
    QTest::newRow(name) << name << parent << geometry << caption;
  };
  // Each rectangle is x, y, width and height inside the named parent, not inside the window.
  // DictButton at 16, 32 in GroupBox1, itself at 8, 16, therefore stands at 24, 48 in MForm. A
  // label's 0, 0 size is never compared, and neither is the empty caption of a bevel or gauge.
  row("Bevel1", "MForm", {368, 24, 217, 177}, "");
  row("Gauge1", "MForm", {480, 32, 100, 17}, "");
  row("Gauge7", "MForm", {480, 176, 100, 17}, "");
  row("Label1", "MForm", {384, 32, 0, 0}, "Диктатура");
  row("Label7", "MForm", {384, 176, 0, 0}, "Технократия");
  row("Bevel2", "MForm", {136, 24, 225, 177}, "");
  row("Label8", "MForm", {152, 64, 0, 0}, "Серая производительность");
  row("Label9", "MForm", {152, 32, 0, 0}, "Зелёная производительность");
  row("Label10", "MForm", {152, 96, 0, 0}, "Беспорядки II-ого рода (%)");
  row("Label11", "MForm", {160, 256, 0, 0}, "Количество деревень");
  row("Label12", "MForm", {280, 256, 0, 0}, "0");
  row("Bevel3", "MForm", {136, 248, 201, 33}, "");
  row("Label13", "MForm", {320, 32, 0, 0}, "0");
  row("Label15", "MForm", {320, 96, 0, 0}, "0");
  row("GroupBox1", "MForm", {8, 16, 121, 265}, "Построить здание:");
  row("DictButton", "GroupBox1", {16, 32, 75, 25}, "Диктатура");
  row("Button4", "GroupBox1", {16, 128, 75, 25}, "Варвары");
  row("Button7", "GroupBox1", {16, 224, 75, 25}, "Технократия");
  row("Button1", "MForm", {296, 256, 17, 17}, "-");
  row("Button8", "MForm", {312, 256, 17, 17}, "+");
  row("Button9", "MForm", {392, 256, 75, 25}, "Сброс");
  row("Button10", "MForm", {488, 256, 75, 25}, "Выход");
}

void TestMainWindow::placesEveryControl()
{
  QFETCH(QString, name);
  QFETCH(QString, parent);
  QFETCH(QRect, geometry);
  QFETCH(QString, caption);

  ProgramUnderTest program;
  auto* control = program.MForm().findChild<QWidget*>(name);
  QVERIFY(control != nullptr);
  // The geometry is relative to the parent, so the numbers below mean the right place only once
  // the parent is known to be the right one.
  QCOMPARE(control->parentWidget()->objectName(), parent);
  // Labels are told apart first, as their width follows the face and the text; every other control
  // must match in size as well as place.
  if (auto* label = qobject_cast<QLabel*>(control)) {
    QCOMPARE(control->pos(), geometry.topLeft());
    QCOMPARE(label->text(), caption);
  } else {
    QCOMPARE(control->geometry(), geometry);
    if (auto* button = qobject_cast<QPushButton*>(control)) {
      QCOMPARE(button->text(), caption);
    } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
      QCOMPARE(group->title(), caption);
    }
  }
}

void TestMainWindow::tabsThroughTheButtonsInOrder()
{
  ProgramUnderTest program;
  QStringList order;
  auto* widget = program.MForm().findChild<QWidget*>("DictButton");
  // One pass for each of the eleven buttons expected. The step after the last name is taken too,
  // but where it lands is not recorded.
  for (int step = 0; step < 11; ++step) {
    order << widget->objectName();
    widget = widget->nextInFocusChain();
    // The focus chain runs through every widget of the window, labels and frames among them, so
    // those that take no focus are passed over. The chain is a ring: the walk comes back to a
    // button at the latest after a full turn.
    while (widget->focusPolicy() == Qt::NoFocus) {
      widget = widget->nextInFocusChain();
    }
  }
  QCOMPARE(order.join(' '),
           "DictButton Button2 Button3 Button4 Button5 Button6 Button7 Button1 Button8 Button9 "
           "Button10");
}

void TestMainWindow::captionsFitTheirControls()
{
  ProgramUnderTest program;
  // A face with the designed metrics keeps Russian captions inside the
  // layout: Windows' own where it is (not in Wine's fonts), else Liberation Sans.
  const QFontInfo face(program.MForm().font());
  qInfo("face: %s", qPrintable(face.family()));
  // QFontInfo tells the face really found, where the font itself would only repeat the name asked
  // for.
  QCOMPARE(face.family(),
           QFontDatabase::hasFamily("Microsoft Sans Serif") ? "Microsoft Sans Serif" : "Liberation Sans");
  QCOMPARE(face.pixelSize(), 11);

  for (QPushButton* button : program.MForm().findChildren<QPushButton*>()) {
    // A button 75 pixels wide passes with at most 70 pixels of text, as the comparison is strict.
    QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) < button->width() - 4,
             qPrintable(button->objectName()));
  }
  // The captions of the figures end before their values begin.
  for (const char* label : {"Label8", "Label9", "Label10"}) {
    // 320 is where Label13 and Label15 begin in the layout. right() is the last pixel inside the
    // label, so a caption starting at 152 may be at most 168 pixels wide.
    const QWidget* caption = program.MForm().findChild<QLabel*>(label);
    QVERIFY2(caption->geometry().right() < 320, label);
  }
}

// The program's menu takes the face the system names for menus (Windows'
// own, Tahoma under Wine): one missing from the font list would fall back to
// a face of another kind, as a serif one did for Qt 6.8 under Wine.
void TestMainWindow::menuIsDrawnInTheSystemsMenuFace()
{
#ifndef Q_OS_WIN
  // QSKIP leaves the test here, so the rest is compiled on every platform but runs on Windows
  // only.
  QSKIP("Linux names a kind of face for menus, which fontconfig resolves");
#endif
  ProgramUnderTest program;
  const QMenu* menu = program.MForm().findChild<QMenu*>("ProgramMenu");
  QVERIFY(menu != nullptr);
  const QString named = QApplication::font("QMenu").family();
  qInfo("menu face: %s, drawn in %s", qPrintable(named), qPrintable(QFontInfo(menu->font()).family()));
  // The family asked for and the one resolved are equal only when no fallback face was put in.
  QCOMPARE(QFontInfo(menu->font()).family(), named);
}

// Also run where the faces with the designed metrics are missing
// (tests/ui/CMakeLists.txt), and wider captions push their figures right.
void TestMainWindow::figuresKeepClearOfTheirCaptions()
{
  ProgramUnderTest program;
  qInfo("face: %s", qPrintable(QFontInfo(program.MForm().font()).family()));
  program.Click("Button8");
  const auto geometry = [&](const char* name) {
    // These rectangles can be compared with each other because all the controls named below have
    // the same parent, MForm.
    return program.MForm().findChild<QWidget*>(name)->geometry();
  };
  const std::pair<const char*, const char*> figures[] = {
      {"Label11", "Label12"}, {"Label9", "Label13"}, {"Label8", "Label14"}, {"Label10", "Label15"}};
  for (const auto& [captionName, figureName] : figures) {
    // The figure may start on the very pixel after its caption; only an overlap fails.
    QVERIFY2(geometry(figureName).left() > geometry(captionName).right(), figureName);
    QCOMPARE(geometry(figureName).top(), geometry(captionName).top());
  }
  // The three figures beside the gauges stand in one column, and the village
  // counter stays clear of its "-" button and inside its frame.
  QCOMPARE(geometry("Label14").left(), geometry("Label13").left());
  QCOMPARE(geometry("Label15").left(), geometry("Label13").left());
  QVERIFY(geometry("Label12").right() < geometry("Button1").left());
  QVERIFY(geometry("Label11").left() > geometry("Bevel3").left());

  // Every caption keeps some room inside its button.
  QList<QPushButton*> buttons = program.MForm().findChildren<QPushButton*>();
  for (TBranch branch : AllBranches) {
    // The building forms are separate windows, which a search from the main window is not relied
    // on to reach, so each branch's form adds its own buttons.
    buttons << program.Form(branch).findChildren<QPushButton*>();
  }
  for (const QPushButton* button : buttons) {
    const int textWidth = button->fontMetrics().horizontalAdvance(button->text());
    // Three pixels on either side: a 75-pixel button holds at most 69 pixels of text, one less
    // than captionsFitTheirControls allows.
    QVERIFY2(textWidth + 2 * 3 <= button->width(),
             qPrintable(
                 QStringLiteral("%1: %2 px in %3").arg(button->text()).arg(textWidth).arg(button->width())));
  }
}

void TestMainWindow::villagesStopAtTheirLimits_data()
{
  QTest::addColumn<QString>("button");
  QTest::addColumn<int>("presses");
  QTest::addColumn<Qt::Key>("closingKey");
  QTest::addColumn<QString>("message");
  QTest::addColumn<QString>("villages");
  QTest::addColumn<QString>("green");

  // Three presses succeed and the fourth is refused, so the figures stay at three villages and 15
  // green, five for each.
  QTest::newRow("fourth village, closed with Enter")
      << "Button8" << 4 << Qt::Key_Return << "Один город не может контролировать больше ТРЁХ деревень!"
      << "3"
      << "15";
  QTest::newRow("fourth village, closed with Escape")
      << "Button8" << 4 << Qt::Key_Escape << "Один город не может контролировать больше ТРЁХ деревень!"
      << "3"
      << "15";
  QTest::newRow("no village to remove") << "Button1" << 1 << Qt::Key_Escape << "А меньше уже некуда!"
                                        << "0"
                                        << "0";
}

void TestMainWindow::villagesStopAtTheirLimits()
{
  QFETCH(QString, button);
  QFETCH(int, presses);
  QFETCH(Qt::Key, closingKey);
  QFETCH(QString, message);
  QFETCH(QString, villages);
  QFETCH(QString, green);

  ProgramUnderTest program;
  // Counting from 1 leaves the last press for later: four presses make three here, and a single
  // press makes none. No box is expected from these.
  for (int press = 1; press < presses; ++press) {
    program.Click(qPrintable(button));
  }
  QString title;
  QString text;
  // The starting values are ones the checks below would reject, so a look that never happened
  // cannot pass for a good box.
  bool hadIcon = true;
  Qt::WindowModality modality = Qt::NonModal;
  qsizetype buttonCount = 0;
  // Braces around QFont() keep this a variable; with round brackets it would be read as the
  // declaration of a function.
  QFontInfo textFace{QFont()};
  // This must stand before the click, because the box is looked at and closed while that click is
  // still being handled. The values are copied out, so that nothing below has to touch the box
  // itself.
  WhenBoxShows box(
      [&](QMessageBox& shown) {
        title = shown.windowTitle();
        text = shown.text();
        hadIcon = shown.icon() != QMessageBox::NoIcon;
        modality = shown.windowModality();
        buttonCount = shown.buttons().size();
        // Qt itself gives the text label of a message box this object name.
        textFace = QFontInfo(shown.findChild<QLabel*>("qt_msgbox_label")->font());
      },
      closingKey);
  program.Click(qPrintable(button));

  QVERIFY(box.looked);
  QVERIFY(box.closedByKey);
  QCOMPARE(text, message);
  QCOMPARE(title, "tst_mainwindow");
  QVERIFY(!hadIcon);
  // Every window of the program, building forms included, waits for it.
  QCOMPARE(modality, Qt::ApplicationModal);
  QCOMPARE(buttonCount, 1);
  // In the windows' own face, not the system's message face.
  const QFontInfo windowsFace(program.MForm().font());
  QCOMPARE(textFace.family(), windowsFace.family());
  QCOMPARE(textFace.pixelSize(), windowsFace.pixelSize());
  QCOMPARE(program.LabelText("Label12"), villages);
  QCOMPARE(program.LabelText("Label13"), green);
}

void TestMainWindow::resetClearsEveryFigure()
{
  ProgramUnderTest program;
  program.Click("Button8");
  program.Form(brTechnocracy).ShowInFront();
  ProgramUnderTest::Pick(program.Form(brTechnocracy), 4);
  for (int build = 0; build < 4; ++build) {
    ProgramUnderTest::Click(program.Form(brTechnocracy), "Button1");
  }
  // Four builds take the grey figure from 0 to 40, so the reset has something to change.
  QCOMPARE(program.LabelText("Label14"), "40");

  program.Click("Button9");

  QCOMPARE(program.LabelText("Label12"), "0");
  QCOMPARE(program.LabelText("Label13"), "0");
  // Grey productivity does not return to the 0 of a newly started program: a reset sets it to 15.
  QCOMPARE(program.LabelText("Label14"), "15");
  QCOMPARE(program.LabelText("Label15"), "0");
  for (TGauge* gauge : program.MForm().findChildren<TGauge*>()) {
    QCOMPARE(gauge->Progress(), 0);
  }
}

void TestMainWindow::writesFiguresWithTheLocaleSeparator()
{
  // CTest runs this program under LC_ALL=C and under LC_ALL=ru_RU.UTF-8.
  const QString separator = QLocale::system().decimalPoint();
  // Makes sure the Russian locale really took effect. Were it not installed, the separator would
  // stay a point and the rest would pass without ever trying a comma.
  if (qEnvironmentVariable("LC_ALL").startsWith("ru")) {
    QCOMPARE(separator, ",");
  }
  ProgramUnderTest program;
  TBuildingForm& republic = program.Form(brRepublic);
  TBuildingForm& dictatorship = program.Form(brDictatorship);
  ProgramUnderTest::Pick(dictatorship, 0);
  ProgramUnderTest::Click(dictatorship, "Button1");
  ProgramUnderTest::Pick(republic, 1);
  ProgramUnderTest::Click(republic, "Button1");

  // The two builds together give a riot figure with a fraction: "0,2" under the Russian locale,
  // "0.2" under C.
  QCOMPARE(program.LabelText("Label15"), "0" + separator + "2");

  // A change of locale is announced to the window, which reads it again;
  // what the labels show stays until they are next written.
  QEvent localeChange(QEvent::LocaleChange);
  // sendEvent delivers before it returns and does not take the event over, so one on the stack
  // will do and the checks can follow at once.
  QApplication::sendEvent(&program.MForm(), &localeChange);
  QCOMPARE(program.LabelText("Label15"), "0" + separator + "2");
  QCOMPARE(program.MForm().DecimalSeparator(), separator.toStdString());
}

void TestMainWindow::resizingMovesNoControl()
{
  ProgramUnderTest program;
  QList<QPoint> before;
  // The list is taken once and kept, so that the same index means the same control before and
  // after. Positions are relative to each parent, and the buttons inside GroupBox1 are included.
  const auto controls = program.MForm().findChildren<QWidget*>();
  for (QWidget* control : controls) {
    before << control->pos();
  }
  // First smaller than the layout, which reaches to 585 across, then larger, so both cropping and
  // spare room are tried.
  program.MForm().resize(300, 200);
  program.MForm().resize(900, 700);
  for (qsizetype i = 0; i < controls.size(); ++i) {
    QCOMPARE(controls[i]->pos(), before[i]);
  }
}

void TestMainWindow::iconIsThirtyTwoPixelsInSixteenColours()
{
  const QIcon icon = ProgramIcon();
  QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
  const QImage image = icon.pixmap(32, 32).toImage();
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // The value includes alpha, so a transparent pixel counts as one of the sixteen colours.
      colours.insert(image.pixel(x, y));
    }
  }
  // More than two colours rules out an empty or one-tone picture, which the upper limit alone
  // would let through.
  QVERIFY(colours.size() > 2);
  QVERIFY(colours.size() <= 16);
}

void TestMainWindow::exitEndsTheProgram()
{
  ProgramUnderTest program;
  program.Form(brMagic).ShowInFront();
  program.Form(brTrade).ShowInFront();
  // The click waits for the event loop that exec() starts: a request to quit made before that
  // would have no effect.
  QTimer::singleShot(0, [&program] { program.Click("Button10"); });
  // If the button does not end the program, this ends the loop with code 1 after five seconds, and
  // the comparison fails instead of the test hanging.
  QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });

  QCOMPARE(QApplication::exec(), 0);
  QVERIFY(!program.MForm().isVisible());
}

// The macro supplies main() and the application object the widgets need. The class is declared in
// a source file, so its moc output has to be included after it.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
