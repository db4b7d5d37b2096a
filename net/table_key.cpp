#include "net/table_key.h"

#include <openssl/evp.h>

#include <QDir>
#include <QFile>
#include <QList>
#include <QRandomGenerator>
#include <QSslCipher>
#include <QSslSocket>
#include <array>

namespace drevik::net {
namespace {

constexpr char kHintPrefix[] = "drevik-table ";
constexpr int kTableIdBytes = 8;
constexpr int kKeyBytes = 32;
// scrypt with N = 2^14, r = 8: 16 MiB and some tens of milliseconds per derivation.
constexpr std::uint64_t kScryptN = 1 << 14;
constexpr std::uint64_t kScryptR = 8;
constexpr std::uint64_t kScryptP = 1;
constexpr std::uint64_t kScryptMemory = 64 * 1024 * 1024;

// Both suites agree an ephemeral elliptic-curve key inside the pre-shared one.
constexpr std::array kCiphers = {"ECDHE-PSK-CHACHA20-POLY1305", "ECDHE-PSK-AES256-CBC-SHA384"};

}  // namespace

QString NewTableId() {
  QByteArray bytes(kTableIdBytes, '\0');
  QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes.data()),
                                        kTableIdBytes / sizeof(quint32));
  return QString::fromLatin1(bytes.toHex());
}

bool IsTableId(const QString& id) {
  if (id.size() != 2 * kTableIdBytes) {
    return false;
  }
  for (const QChar c : id) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
      return false;
    }
  }
  return true;
}

QString KeptTableId(const QString& folder, QString* error) {
  QFile file(QDir(folder).filePath(QString::fromLatin1(TableIdFile)));
  if (file.open(QIODevice::ReadOnly)) {
    const QString id = QString::fromLatin1(file.readLine()).trimmed();
    if (IsTableId(id)) {
      return id;
    }
    *error = QStringLiteral("%1 holds no table id").arg(file.fileName());
    return {};
  }
  const QString id = NewTableId();
  if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
      file.write((id + '\n').toLatin1()) < 0 || !file.flush()) {
    *error = QStringLiteral("cannot write %1: %2").arg(file.fileName(), file.errorString());
    return {};
  }
  return id;
}

QByteArray IdentityHintOf(const QString& tableId) {
  return kHintPrefix + tableId.toLatin1();
}

QString TableIdOfHint(const QByteArray& hint) {
  if (!hint.startsWith(kHintPrefix)) {
    return {};
  }
  const QString id = QString::fromLatin1(hint.mid(sizeof kHintPrefix - 1));
  return IsTableId(id) ? id : QString();
}

QByteArray TableKey(const QString& password, const QString& tableId) {
  const QByteArray secret = password.toUtf8();
  const QByteArray salt = IdentityHintOf(tableId);
  QByteArray key(kKeyBytes, '\0');
  const int done =
      EVP_PBE_scrypt(secret.constData(), static_cast<size_t>(secret.size()),
                     reinterpret_cast<const unsigned char*>(salt.constData()),
                     static_cast<size_t>(salt.size()), kScryptN, kScryptR, kScryptP, kScryptMemory,
                     reinterpret_cast<unsigned char*>(key.data()), kKeyBytes);
  // Only a failure to allocate the 16 MiB fails it; an empty key then matches no table.
  return done == 1 ? key : QByteArray();
}

QSslConfiguration TableTlsConfiguration() {
  QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
  configuration.setProtocol(QSsl::TlsV1_2);
  configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
  QList<QSslCipher> ciphers;
  for (const char* name : kCiphers) {
    ciphers.append(QSslCipher(QLatin1String(name)));
  }
  configuration.setCiphers(ciphers);
  return configuration;
}

}  // namespace drevik::net
