#pragma once

#include <QByteArray>
#include <QSslConfiguration>
#include <QString>

namespace drevik::net {

// A table is known by an id made at its first hosting and kept with the host's files. The host
// announces it in the clear as the TLS-PSK identity hint, so that a client who has sat at this
// address before can tell another table from a wrong password.
QString NewTableId();
bool IsTableId(const QString& id);
// The id kept in the folder's file TableIdFile, made and kept there at the first hosting; empty
// with the reason in *error when the file cannot be read or written.
inline constexpr char TableIdFile[] = "table-id";
QString KeptTableId(const QString& folder, QString* error);
QByteArray IdentityHintOf(const QString& tableId);
// The table id in a hint, or an empty string for a hint that is not ours.
QString TableIdOfHint(const QByteArray& hint);

// The pre-shared key both ends derive from the table password, salted with the table's id. The
// key is slow to derive on purpose (scrypt): whoever records a handshake can only test guesses
// of the password one slow derivation at a time.
QByteArray TableKey(const QString& password, const QString& tableId);

// The TLS settings of both ends: TLS 1.2 with ECDHE-PSK cipher suites only, so that every
// connection also gets its own ephemeral key and a password learnt later opens no recording.
QSslConfiguration TableTlsConfiguration();

// The PSK identity a client announces; the seat's name goes inside the encrypted channel.
inline constexpr char kPskIdentity[] = "drevik";

}  // namespace drevik::net
