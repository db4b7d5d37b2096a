#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <vector>

#include "game/model/game_state.h"
#include "game/text/state_text.h"
#include "tests/net/table_process.h"

namespace drevik::net {

inline const QString kGamePassword = QStringLiteral("три слова пароля");

// drevik-table as its own process on 127.0.0.1, its files in a folder of the test's.
class HeadlessTable {
 public:
  // Announced on the local network only when the test asks: with the machine's own Avahi
  // daemon running, an announcement would leave the loopback interface.
  HeadlessTable(const QString& dir, const QStringList& options, quint16 port = 0,
                bool announce = false) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DREVIK_TABLE_PASSWORD"), kGamePassword);
    process_.setProcessEnvironment(environment);
    DieWithTest(process_);
    process_.start(QStringLiteral(DREVIK_TABLE_PROGRAM),
                   QStringList{"--listen", "127.0.0.1", "--port", QString::number(port),
                               "--data-dir", dir, "--journal", dir + "/journal"} +
                       (announce ? QStringList() : QStringList{"--no-announce"}) + options);
    Await([this] {
      out_ += process_.readAllStandardOutput();
      return out_.contains('\n') || process_.state() == QProcess::NotRunning;
    });
    port_ = static_cast<quint16>(QString::fromLatin1(out_).section(' ', -1).trimmed().toUInt());
  }
  ~HeadlessTable() {
    process_.kill();
    process_.waitForFinished(5000);
  }
  quint16 Port() const { return port_; }
  qint64 Pid() const { return process_.processId(); }
  QString Log() {
    log_ += QString::fromUtf8(process_.readAllStandardError());
    return log_;
  }
  bool AwaitLog(const QString& text, int ms = 20'000) {
    return Await([&] { return Log().contains(text); }, ms);
  }
  bool Finished() const { return process_.state() == QProcess::NotRunning; }
  // 0 after a clean stop; -1 after a crash or a kill.
  int ExitCode() const {
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
  }

 private:
  QProcess process_;
  QByteArray out_;
  QString log_;
  quint16 port_ = 0;
};

// A scripted friend (table_bot) as its own process.
class Bot {
 public:
  Bot(quint16 port, const QString& name, int seed, const QString& wire, int dropAtTrick = -1) {
    QStringList args{QString::number(port), name, kGamePassword, QString::number(seed), wire};
    if (dropAtTrick >= 0) {
      args << QString::number(dropAtTrick);
    }
    DieWithTest(process_);
    process_.start(QStringLiteral(DREVIK_TABLE_BOT), args);
  }
  ~Bot() {
    process_.kill();
    process_.waitForFinished(5000);
  }
  bool AwaitEnd(int ms = 40'000) {
    return Await(
        [this] {
          out_ += QString::fromUtf8(process_.readAllStandardOutput());
          return process_.state() == QProcess::NotRunning;
        },
        ms);
  }
  int ExitCode() const { return process_.exitCode(); }
  // "final A B C", the scores the bot's last view showed.
  QString Final() const {
    for (const QString& line : out_.split('\n')) {
      if (line.startsWith(QStringLiteral("final "))) {
        return line;
      }
    }
    return {};
  }
  int Seat() const {
    return out_.section(QStringLiteral("seat "), 1, 1).section('\n', 0, 0).toInt();
  }

 private:
  QProcess process_;
  QString out_;
};

// The host's journal: the whole game after every decision, by step.
inline std::map<qint64, GameState> ReadJournal(const QString& path) {
  std::map<qint64, GameState> journal;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return journal;
  }
  while (!file.atEnd()) {
    const QString line = QString::fromUtf8(file.readLine()).trimmed();
    const auto state = ReadStateText(line.section(' ', 1).toStdString());
    if (state) {
      journal[line.section(' ', 0, 0).toLongLong()] = *state;
    }
  }
  return journal;
}

inline QStringList ReadLines(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return {};
  }
  return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

}  // namespace drevik::net
