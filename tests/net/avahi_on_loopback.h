#pragma once

#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <optional>

#include "tests/net/table_process.h"

namespace drevik::net {

// Sets an environment variable for this process and the programs it starts, until the end of
// the scope.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const QByteArray& value)
      : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name)) {
    qputenv(name, value);
  }
  ~ScopedEnvironment() {
    if (had_) {
      qputenv(name_, old_);
    } else {
      qunsetenv(name_);
    }
  }

 private:
  const char* name_;
  QByteArray old_;
  bool had_;
};

// A D-Bus system bus of the test's own and an avahi-daemon on it that uses only the loopback
// interface. The daemon must run as root (it keeps its pid file in /run) and alone on the
// machine (it binds the mDNS port): elsewhere the test is skipped, saying why.
class AvahiOnLoopback {
 public:
  AvahiOnLoopback() {
    if (geteuid() != 0) {
      skip_ = "avahi-daemon needs root here";
      return;
    }
    if (QProcess::execute(QStringLiteral("avahi-daemon"), {"--check"}) == 0) {
      skip_ = "an avahi-daemon already runs on this machine";
      return;
    }
    const QString bus = dir_.filePath(QStringLiteral("bus"));
    Write(QStringLiteral("bus.conf"),
          "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
          " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
          "<busconfig><type>system</type><listen>unix:path=" +
              bus.toUtf8() +
              "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
              "<allow user=\"*\"/><allow own=\"*\"/><allow send_destination=\"*\"/>"
              "<allow receive_sender=\"*\"/></policy></busconfig>\n");
    Write(QStringLiteral("avahi.conf"),
          "[server]\nuse-ipv4=yes\nuse-ipv6=no\nallow-interfaces=lo\nenable-dbus=yes\n"
          "[wide-area]\nenable-wide-area=no\n"
          "[publish]\npublish-hinfo=no\npublish-workstation=no\npublish-domain=no\n");
    environment_.emplace("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" + bus.toUtf8());
    DieWithTest(dbus_);
    DieWithTest(avahi_);
    dbus_.start(QStringLiteral("dbus-daemon"),
                {"--nofork", "--config-file", dir_.filePath(QStringLiteral("bus.conf"))});
    if (!Await([&] { return QFile::exists(bus); }, 10'000)) {
      skip_ = "the private D-Bus did not start";
      return;
    }
    avahi_.setProcessChannelMode(QProcess::MergedChannels);
    avahi_.start(QStringLiteral("avahi-daemon"), {"-f", dir_.filePath(QStringLiteral("avahi.conf")),
                                                  "--no-drop-root", "--no-chroot", "--no-rlimits"});
    started_ = Await(
                   [&] {
                     log_ += QString::fromUtf8(avahi_.readAll());
                     return log_.contains(QStringLiteral("Server startup complete")) ||
                            avahi_.state() == QProcess::NotRunning;
                   },
                   10'000) &&
               avahi_.state() == QProcess::Running;
    // Another test program's daemon started at the same moment.
    if (!started_ && log_.contains(QStringLiteral("already running"))) {
      skip_ = "another avahi-daemon started beside this one";
    }
  }
  ~AvahiOnLoopback() {
    for (QProcess* process : {&avahi_, &dbus_}) {
      process->terminate();
      process->waitForFinished(5000);
    }
  }
  const char* Skip() const { return skip_; }
  bool Started() const { return started_; }
  const QString& Log() const { return log_; }

 private:
  void Write(const QString& name, const QByteArray& text) {
    QFile file(dir_.filePath(name));
    if (file.open(QIODevice::WriteOnly)) {
      file.write(text);
    }
  }

  QTemporaryDir dir_;
  std::optional<ScopedEnvironment> environment_;
  QProcess dbus_;
  QProcess avahi_;
  QString log_;
  const char* skip_ = nullptr;
  bool started_ = false;
};

}  // namespace drevik::net
