// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the real program with the arguments a user might type.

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
};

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
  QTest::newRow("stray argument") << QStringList{"city.txt"} << 2 << ""
                                  << "ZorbelCounter: Unexpected argument 'city.txt'.\nUsage: ";
  QTest::newRow("stray argument after a good option")
      << QStringList{"--version", "extra"} << 2 << ""
      << "ZorbelCounter: Unexpected argument 'extra'.\nUsage: ";
}

void TestCommandLine::answersAndExits()
{
  QFETCH(QStringList, arguments);
  QFETCH(int, exitCode);
  QFETCH(QString, out);
  QFETCH(QString, err);

  QProcess program;
  program.start(ZORBEL_PROGRAM, arguments);
  QVERIFY2(program.waitForFinished(10000), "the program did not exit");
  // Lines end the platform's way; Windows ends them with CR LF.
  const auto text = [](const QByteArray& bytes) {
    return QString::fromLocal8Bit(bytes).replace("\r\n", "\n");
  };
  const QString standardOutput = text(program.readAllStandardOutput());
  // Qt may warn of its own set-up first; the program's words come last.
  QString standardError = text(program.readAllStandardError());
  standardError = standardError.mid(qMax(0, standardError.indexOf("ZorbelCounter:")));

  QCOMPARE(program.exitStatus(), QProcess::NormalExit);
  QCOMPARE(program.exitCode(), exitCode);
  if (out.isEmpty()) {
    QCOMPARE(standardOutput, QString());
  } else {
    QVERIFY2(standardOutput.startsWith(out), qPrintable(standardOutput));
  }
  if (err.isEmpty()) {
    QVERIFY2(!standardError.contains("ZorbelCounter:"), qPrintable(standardError));
  } else {
    QVERIFY2(standardError.startsWith(err), qPrintable(standardError));
    QVERIFY2(standardError.contains("--version"), "the usage lists the options");
  }
  if (QTest::currentDataTag() == QLatin1String("--help-all lists Qt's options")) {
    QVERIFY(standardOutput.contains("-platform"));
  }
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

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
