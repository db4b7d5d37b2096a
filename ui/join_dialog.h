#pragma once

#include <QDialog>
#include <QString>
#include <memory>

#include "net/discovery.h"
#include "net/join_client.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace drevik {

// «Сесть за стол…»: the tables found on the local network, or an address typed in; the
// member's club name, the table's password. «Сесть» asks the program to connect; the dialog
// stays, saying what happens, until the table seats the friend (Seated) or says why not
// (Failed). Without a running Avahi daemon the address field alone works, and the dialog says
// so in words.
class JoinDialog : public QDialog {
  Q_OBJECT

 public:
  explicit JoinDialog(QWidget* parent);
  ~JoinDialog() override;

  // Opens the dialog for the member of that name and starts looking for tables.
  void Open(const QString& member);
  // The connection asked for: seated, the dialog closes; failed, it says why and stays.
  void Seated();
  void Failed(const QString& why);

  QListWidget* tables() const { return tables_; }
  QLabel* discoveryNote() const { return discoveryNote_; }
  QLineEdit* hostField() const { return host_; }
  QSpinBox* portField() const { return port_; }
  QLineEdit* passwordField() const { return password_; }
  QLabel* memberLabel() const { return member_; }
  QLabel* statusLabel() const { return status_; }
  QPushButton* joinButton() const { return join_; }

 signals:
  void joinAsked(const drevik::net::JoinClient::Target& target);

 private:
  void Found(const net::FoundTable& table);
  void Lost(const QString& name);
  void Ask();

  QString memberName_;
  QListWidget* tables_;
  QLabel* discoveryNote_;
  QLineEdit* host_;
  QSpinBox* port_;
  QLineEdit* password_;
  QLabel* member_;
  QLabel* status_;
  QPushButton* join_;
  // Looks only while the dialog is open: the single game talks to no daemon.
  std::unique_ptr<net::TableFinder> finder_;
};

}  // namespace drevik
