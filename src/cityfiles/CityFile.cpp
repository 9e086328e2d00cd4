// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cityfiles/CityFile.h"

#include "cityfiles/FileReplace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <thread>

TCityReading ReadCityFile(const QString& path)
{
  const QFileInfo info(path);
  if (const std::optional<QString> problem = WhyNoCityFileCanBeThere(info)) {
    return Refused(*problem);
  }
  if (!info.exists()) {
    return Refused("такого файла нет");
  }
  if (info.isDir()) {
    return Refused("это папка, а не файл");
  }
  // Opening a pipe would wait for a writer, for ever.
  if (!info.isFile()) {
    return Refused("это не обычный файл, а канал, устройство или сокет");
  }
  QFile file(path);
  const auto unreadable = [&file]() -> TCityReading {
    return Refused(QStringLiteral("файл не читается (%1)").arg(file.errorString()));
  };
  if (!file.open(QIODevice::ReadOnly)) {
    return unreadable();
  }
  // One byte past the limit is enough to know it is too large, whatever the
  // file claims of its size.
  const QByteArray text = file.read(LargestCityText + 1);
  if (file.error() != QFileDevice::NoError) {
    return unreadable();
  }
  return ReadCityText(text);
}

std::optional<QString> WhyNoCityFileCanBeThere(const QFileInfo& file)
{
  if (file.isSymLink() && !file.exists()) {
    return QStringLiteral("это ссылка, которая никуда не ведёт или ведёт по кругу");
  }
  if (!QFileInfo(file.absolutePath()).isDir()) {
    return QStringLiteral("папки %1 нет").arg(Quoted(file.absolutePath()));
  }
  // What the system gave for a name it holds in another encoding: a file of
  // that name would be another file.
  if (file.fileName().contains(QChar::ReplacementCharacter) && !file.exists()) {
    return QStringLiteral("в имени файла есть знаки, которых нет в кодировке системы; переименуйте файл");
  }
  return std::nullopt;
}

std::optional<QString> WhyNoCityCanBeKeptThere(const QFileInfo& file)
{
  if (file.exists() && !file.isWritable()) {
    return QStringLiteral("файл только для чтения, а город записывается в него после каждого изменения");
  }
  const std::optional<TReplaceObstacle> obstacle = ObstacleToReplacing(file.filePath());
  if (obstacle == TReplaceObstacle::NameTooLong) {
    return QStringLiteral(
        "имя файла слишком длинное: рядом с городом программа пишет файлы с именами длиннее "
        "этого, а папка их не примет; сократите имя");
  }
  if (obstacle == TReplaceObstacle::OtherNames) {
    return QStringLiteral(
        "у файла есть и другие имена (жёсткие ссылки), а запись города оставила бы под ними "
        "старый город; откройте его копию");
  }
  return std::nullopt;
}

std::optional<QString> WriteCityFile(const QString& path, const QByteArray& text)
{
  // Windows refuses to rename over a file that another program has open for
  // a moment, as a virus scanner or an indexer does after each write: the
  // write is tried again a few times before it counts as failed.
  // tst_cityfiles reads the file while the program keeps it, under Wine.
  constexpr int Attempts = 6;
  std::chrono::milliseconds pause(10);
  for (int attempt = 1;; ++attempt) {
    const std::optional<TReplaceFailure> failure = ReplaceFileText(path, text);
    if (!failure) {
      return std::nullopt;
    }
    if (!failure->HeldUp || attempt == Attempts) {
      return failure->Problem;
    }
    std::this_thread::sleep_for(pause);
    pause *= 2;
  }
}

QString AsReason(QString problem)
{
  while (problem.endsWith('.')) {
    problem.chop(1);
  }
  return problem;
}

QString Quoted(const QString& path)
{
  return QStringLiteral("«%1»").arg(QDir::toNativeSeparators(path));
}
