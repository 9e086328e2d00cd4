// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the real program with the arguments a user might type, on a desktop
// and again where there is no display at all (over ssh, in a build chroot).

#include <QProcess>
#include <QTest>

// A platform the program has and can start on here: the static Windows build
// carries only the one a player uses.
#ifdef Q_OS_WIN
constexpr auto OwnPlatform = "windows";
#else
constexpr auto OwnPlatform = "offscreen";
#endif

class TestCommandLine : public QObject {
  Q_OBJECT

private slots:
  void answersAndExits_data();
  void answersAndExits();
  void startsWithoutArguments();
  void saysWhatIsMissingWithoutADisplay();
};

namespace {

struct Result {
  int exitCode = -1;
  QString standardOutput;
  QString standardError;
};

// The environment of a terminal with no display: no X11 or Wayland display
// named and no platform chosen.
QProcessEnvironment WithoutDisplay()
{
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    environment.remove(name);
  }
  return environment;
}

Result Run(const QStringList& arguments, const QProcessEnvironment& environment)
{
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(ZORBEL_PROGRAM, arguments);
  if (!program.waitForFinished(10000)) {
    program.kill();
    program.waitForFinished();
    return {};
  }
  // Lines end the platform's way; Windows ends them with CR LF.
  const auto text = [](const QByteArray& bytes) {
    return QString::fromLocal8Bit(bytes).replace("\r\n", "\n");
  };
  Result result;
  result.exitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
  result.standardOutput = text(program.readAllStandardOutput());
  // Qt may warn of its own set-up first; the program's words come last.
  result.standardError = text(program.readAllStandardError());
  result.standardError = result.standardError.mid(qMax(0, result.standardError.indexOf("ZorbelCounter:")));
  return result;
}

}  // namespace

void TestCommandLine::answersAndExits_data()
{
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<int>("exitCode");
  QTest::addColumn<QString>("out");  // standard output starts with it; empty: is empty
  QTest::addColumn<QString>("err");  // standard error starts with it

  QTest::newRow("--version") << QStringList{"--version"} << 0 << "ZorbelCounter 1.0.0.0\n"
                             << "";
  QTest::newRow("-v") << QStringList{"-v"} << 0 << "ZorbelCounter 1.0.0.0\n"
                      << "";
  QTest::newRow("--help") << QStringList{"--help"} << 0 << "Usage: "
                          << "";
  QTest::newRow("-h") << QStringList{"-h"} << 0 << "Usage: "
                      << "";
  QTest::newRow("--help-all lists Qt's options") << QStringList{"--help-all"} << 0 << "Usage: "
                                                 << "";
  QTest::newRow("Qt's own options still work")
      << QStringList{"-style", "Fusion", "-platform", OwnPlatform, "--version"} << 0
      << "ZorbelCounter 1.0.0.0\n"
      << "";
  QTest::newRow("unknown option") << QStringList{"--frobnicate"} << 2 << ""
                                  << "ZorbelCounter: Unknown option 'frobnicate'.\nUsage: ";
  QTest::newRow("a second city") << QStringList{"a.zorbelcity", "b.zorbelcity"} << 2 << ""
                                 << "ZorbelCounter: Unexpected argument 'b.zorbelcity'.\nUsage: ";
  QTest::newRow("an empty city name") << QStringList{""} << 2 << ""
                                      << "ZorbelCounter: The city file's name is empty.\nUsage: ";
  QTest::newRow("stray argument after a good option")
      << QStringList{"--version", "city", "extra"} << 2 << ""
      << "ZorbelCounter: Unexpected argument 'extra'.\nUsage: ";
}

void TestCommandLine::answersAndExits()
{
  QFETCH(QStringList, arguments);
  QFETCH(int, exitCode);
  QFETCH(QString, out);
  QFETCH(QString, err);

  const Result onDesktop = Run(arguments, QProcessEnvironment::systemEnvironment());
  QCOMPARE(onDesktop.exitCode, exitCode);
  if (out.isEmpty()) {
    QCOMPARE(onDesktop.standardOutput, QString());
  } else {
    QVERIFY2(onDesktop.standardOutput.startsWith(out), qPrintable(onDesktop.standardOutput));
  }
  if (err.isEmpty()) {
    QVERIFY2(!onDesktop.standardError.contains("ZorbelCounter:"), qPrintable(onDesktop.standardError));
  } else {
    QVERIFY2(onDesktop.standardError.startsWith(err), qPrintable(onDesktop.standardError));
    QVERIFY2(onDesktop.standardError.contains("--version"), "the usage lists the options");
  }
  if (QTest::currentDataTag() == QLatin1String("--help-all lists Qt's options")) {
    QVERIFY(onDesktop.standardOutput.contains("-platform"));
  }

  const Result withoutDisplay = Run(arguments, WithoutDisplay());
  QCOMPARE(withoutDisplay.exitCode, onDesktop.exitCode);
  QCOMPARE(withoutDisplay.standardOutput, onDesktop.standardOutput);
  QCOMPARE(withoutDisplay.standardError, onDesktop.standardError);
}

void TestCommandLine::startsWithoutArguments()
{
  QProcess program;
  program.start(ZORBEL_PROGRAM, {});
  QVERIFY(program.waitForStarted());
  QVERIFY2(!program.waitForFinished(1500), "the program exited instead of running");
  program.kill();
  program.waitForFinished();
  QCOMPARE(program.readAllStandardOutput(), QByteArray());
}

void TestCommandLine::saysWhatIsMissingWithoutADisplay()
{
#ifdef Q_OS_WIN
  QSKIP("Windows always has its display");
#endif
  const Result result = Run({}, WithoutDisplay());

  QCOMPARE(result.exitCode, 1);
  QCOMPARE(result.standardOutput, QString());
  QVERIFY2(result.standardError.startsWith("ZorbelCounter: no display to show the window on: neither DISPLAY "
                                           "nor WAYLAND_DISPLAY is set."),
           qPrintable(result.standardError));
  QVERIFY2(result.standardError.contains("-platform") && result.standardError.count('\n') == 1,
           qPrintable(result.standardError));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
