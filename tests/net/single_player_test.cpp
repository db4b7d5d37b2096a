// The single-player program opens no port: started for real (offscreen), once its club file is
// written, none of its sockets listens for TCP or is bound for UDP.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include "tests/net/table_process.h"

namespace drevik::net {
namespace {

// The inodes of the process's sockets.
QSet<QString> SocketsOf(qint64 pid) {
  QSet<QString> inodes;
  const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
  for (const QFileInfo& fd : fds.entryInfoList(QDir::System | QDir::NoDotAndDotDot)) {
    const QString target = fd.symLinkTarget().section('/', -1);
    if (target.startsWith(QStringLiteral("socket:["))) {
      inodes.insert(target.mid(8).chopped(1));
    }
  }
  return inodes;
}

// The lines of /proc/net/NAME (a table of sockets) for these inodes.
QStringList Entries(const QString& table, const QSet<QString>& inodes) {
  QFile file(QStringLiteral("/proc/net/") + table);
  QStringList entries;
  if (!file.open(QIODevice::ReadOnly)) {
    return entries;
  }
  file.readLine();  // the header
  while (!file.atEnd()) {
    const QStringList fields = QString::fromLatin1(file.readLine()).split(' ', Qt::SkipEmptyParts);
    if (fields.size() > 9 && inodes.contains(fields[9])) {
      entries << table + ": " + fields.mid(1, 3).join(' ');
    }
  }
  return entries;
}

TEST(SinglePlayer, TheProgramOpensNoPort) {
  EnsureApplication();
  QTemporaryDir dir;
  QProcess drevik;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  drevik.setProcessEnvironment(environment);
  DieWithTest(drevik);
  drevik.start(QStringLiteral(DREVIK_PROGRAM), {"--data-dir", dir.path()});
  ASSERT_TRUE(
      Await([&] { return QFile::exists(dir.filePath(QStringLiteral("drevik.re"))); }, 30'000));
  const QSet<QString> sockets = SocketsOf(drevik.processId());
  QStringList open;
  // A TCP socket of the program in state 0A listens; every UDP socket is bound to a port.
  for (const QString& entry :
       Entries(QStringLiteral("tcp"), sockets) + Entries(QStringLiteral("tcp6"), sockets)) {
    if (entry.section(' ', 3, 3) == QStringLiteral("0A")) {
      open << entry;
    }
  }
  open << Entries(QStringLiteral("udp"), sockets) << Entries(QStringLiteral("udp6"), sockets);
  EXPECT_TRUE(open.isEmpty()) << open.join('\n').toStdString();
  drevik.terminate();
  EXPECT_TRUE(drevik.waitForFinished(10'000));
}

}  // namespace
}  // namespace drevik::net
