/*
 * Announces a table as a DNS-SD service and finds those of others, with Avahi's callbacks turned
 * into Qt signals. The announcer publishes once its client is running, and again under another
 * name when the first is taken; id, free seats and protocol version travel in the TXT record that
 * Txt writes and TxtValue reads. The finder's browser opens a resolver for each service reported
 * to it, and the resolver brings address and record to Found. The callbacks hold their owner as a
 * bare pointer, so each destructor frees the client, which ends the calls.
 */
#include "net/discovery.h"

#include <avahi-client/client.h>
#include <avahi-client/lookup.h>
#include <avahi-client/publish.h>
#include <avahi-common/address.h>
#include <avahi-common/alternative.h>
#include <avahi-common/error.h>
#include <avahi-common/malloc.h>
#include <avahi-common/strlst.h>

#include <QByteArray>
#include <QCoreApplication>

#include "net/avahi_qt_poll.h"
#include "net/protocol.h"

namespace drevik::net {
namespace {

// The value of key in a TXT record, or an empty string.
QString TxtValue(AvahiStringList* txt, const char* key) {
  AvahiStringList* item = avahi_string_list_find(txt, key);
  if (item == nullptr) {
    return {};
  }
  char* name = nullptr;
  char* value = nullptr;
  QString text;
  // An entry without an equals sign leaves value null. Both strings are allocated by Avahi, so
  // they go back through avahi_free below.
  if (avahi_string_list_get_pair(item, &name, &value, nullptr) == 0 && value != nullptr) {
    text = QString::fromUtf8(value);
  }
  avahi_free(name);
  avahi_free(value);
  return text;
}

// The caller owns the list and frees it with avahi_string_list_free. Avahi copies the entries into
// it, so the toUtf8 buffers may go at the end of the statement.
AvahiStringList* Txt(const QString& tableId, int freeSeats) {
  return avahi_string_list_new(
      QStringLiteral("id=%1").arg(tableId).toUtf8().constData(),
      QStringLiteral("free=%1").arg(freeSeats).toUtf8().constData(),
      QStringLiteral("version=%1").arg(kProtocolVersion).toUtf8().constData(), nullptr);
}

void Resolved(AvahiServiceResolver* resolver, AvahiIfIndex, AvahiProtocol, AvahiResolverEvent event,
              const char* name, const char*, const char*, const char*, const AvahiAddress* address,
              uint16_t port, AvahiStringList* txt, AvahiLookupResultFlags, void* self) {
  auto* finder = static_cast<TableFinder*>(self);
  if (event == AVAHI_RESOLVER_FOUND && address != nullptr) {
    char text[AVAHI_ADDRESS_STR_MAX];
    avahi_address_snprint(text, sizeof text, address);
    // A free or version that is missing or not a number reads as 0.
    const FoundTable table{
        QString::fromUtf8(name), QString::fromLatin1(text),     port,
        TxtValue(txt, "id"),     TxtValue(txt, "free").toInt(), TxtValue(txt, "version").toInt()};
    QMetaObject::invokeMethod(finder, [finder, table] { emit finder->Found(table); });
    return;
  }
  // An open resolver reports the table again when its record changes (the seats free); one
  // that failed is done. The others go with the client.
  avahi_service_resolver_free(resolver);
}

// Services are browsed on every interface and protocol, so one table can be reported more than
// once and gets a resolver each time. When it goes, Lost carries its name alone, with no address
// to tell the reports apart.
void Browsed(AvahiServiceBrowser* browser, AvahiIfIndex interface, AvahiProtocol protocol,
             AvahiBrowserEvent event, const char* name, const char* type, const char* domain,
             AvahiLookupResultFlags, void* self) {
  auto* finder = static_cast<TableFinder*>(self);
  if (event == AVAHI_BROWSER_NEW) {
    // A resolver stays open and reports again when the service's TXT record changes.
    avahi_service_resolver_new(avahi_service_browser_get_client(browser), interface, protocol, name,
                               type, domain, AVAHI_PROTO_UNSPEC, AvahiLookupFlags{}, Resolved,
                               self);
  } else if (event == AVAHI_BROWSER_REMOVE) {
    const QString lost = QString::fromUtf8(name);
    QMetaObject::invokeMethod(finder, [finder, lost] { emit finder->Lost(lost); });
  }
}

void Ignore(AvahiClient*, AvahiClientState, void*) {}

}  // namespace

// Avahi's callbacks into the announcer, of the types Avahi calls them by.
struct AnnouncerCallbacks {
  static void ClientChanged(AvahiClient* client, AvahiClientState state, void* self) {
    auto* announcer = static_cast<TableAnnouncer*>(self);
    if (state == AVAHI_CLIENT_S_RUNNING) {
      // Avahi may call this from within avahi_client_new, before the constructor has its result.
      // Publish needs client_, so it is taken from the argument first.
      announcer->client_ = client;
      announcer->Publish();
    } else if (state == AVAHI_CLIENT_FAILURE) {
      emit announcer->Unavailable(DiscoveryUnavailableText(avahi_client_errno(client)));
    }
  }
  static void GroupChanged(AvahiEntryGroup*, AvahiEntryGroupState state, void* self) {
    auto* announcer = static_cast<TableAnnouncer*>(self);
    if (state == AVAHI_ENTRY_GROUP_ESTABLISHED) {
      emit announcer->Announced(announcer->name_);
    } else if (state == AVAHI_ENTRY_GROUP_COLLISION) {
      // Another table on the network has the name: "Name #2".
      char* other = avahi_alternative_service_name(announcer->name_.toUtf8().constData());
      // Kept in the member, so that SetFreeSeats updates the service under the name it really has
      // and Announced reports that name.
      announcer->name_ = QString::fromUtf8(other);
      avahi_free(other);
      // The old entry has to leave the group before Publish adds the renamed one; the group itself
      // is used again.
      avahi_entry_group_reset(announcer->group_);
      announcer->Publish();
    }
  }
};

// A missing daemon and a D-Bus error get the same advice, to type the table's address; other codes
// carry Avahi's own text.
QString DiscoveryUnavailableText(int avahiError) {
  if (avahiError == AVAHI_ERR_NO_DAEMON || avahiError == AVAHI_ERR_DBUS_ERROR) {
    return QCoreApplication::translate(
        "Net",
        "Поиск столов в локальной сети не работает: служба Avahi (avahi-daemon) не запущена. "
        "Введите адрес стола.");
  }
  return QCoreApplication::translate("Net", "Поиск столов в локальной сети не работает: %1")
      .arg(QString::fromUtf8(avahi_strerror(avahiError)));
}

TableAnnouncer::TableAnnouncer(const QString& name, quint16 port, const QString& tableId,
                               int freeSeats, QObject* parent)
    : QObject(parent), name_(name), port_(port), table_id_(tableId), free_seats_(freeSeats) {
  int error = 0;
  client_ = avahi_client_new(QtAvahiPoll(), AvahiClientFlags{}, &AnnouncerCallbacks::ClientChanged,
                             this, &error);
  if (client_ == nullptr) {
    const QString why = DiscoveryUnavailableText(error);
    // Nobody can be connected to the signal while the constructor still runs; queued, it goes out
    // once control is back in the event loop.
    QMetaObject::invokeMethod(
        this, [this, why] { emit Unavailable(why); }, Qt::QueuedConnection);
  }
}

TableAnnouncer::~TableAnnouncer() {
  if (client_ != nullptr) {
    avahi_client_free(client_);  // frees the entry group with it
  }
}

void TableAnnouncer::Publish() {
  if (group_ == nullptr) {
    group_ = avahi_entry_group_new(client_, &AnnouncerCallbacks::GroupChanged, this);
    if (group_ == nullptr) {
      emit Unavailable(DiscoveryUnavailableText(avahi_client_errno(client_)));
      return;
    }
  }
  AvahiStringList* txt = Txt(table_id_, free_seats_);
  const int added = avahi_entry_group_add_service_strlst(
      group_, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC, AvahiPublishFlags{}, name_.toUtf8().constData(),
      kServiceType, nullptr, nullptr, port_, txt);
  avahi_string_list_free(txt);
  // Adding only fills the group; the commit is what has it announced. Success is told later,
  // through GroupChanged.
  if (added < 0 || avahi_entry_group_commit(group_) < 0) {
    emit Unavailable(DiscoveryUnavailableText(avahi_client_errno(client_)));
  }
}

void TableAnnouncer::SetFreeSeats(int freeSeats) {
  // Stored before the check, so that a group not made yet is published with the newest number.
  free_seats_ = freeSeats;
  if (group_ == nullptr) {
    return;
  }
  AvahiStringList* txt = Txt(table_id_, free_seats_);
  // Only the TXT record is replaced: the service stays announced, and resolvers open on other
  // hosts report the table again.
  avahi_entry_group_update_service_txt_strlst(group_, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC,
                                              AvahiPublishFlags{}, name_.toUtf8().constData(),
                                              kServiceType, nullptr, txt);
  avahi_string_list_free(txt);
}

TableFinder::TableFinder(QObject* parent) : QObject(parent) {
  int error = 0;
  client_ = avahi_client_new(QtAvahiPoll(), AvahiClientFlags{}, Ignore, nullptr, &error);
  if (client_ != nullptr) {
    browser_ = avahi_service_browser_new(client_, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC, kServiceType,
                                         nullptr, AvahiLookupFlags{}, Browsed, this);
    if (browser_ == nullptr) {
      error = avahi_client_errno(client_);
    }
  }
  // Covers both failures: with no client, error comes from avahi_client_new; with no browser, from
  // the client's errno.
  if (browser_ == nullptr) {
    const QString why = DiscoveryUnavailableText(error);
    QMetaObject::invokeMethod(
        this, [this, why] { emit Unavailable(why); }, Qt::QueuedConnection);
  }
}

TableFinder::~TableFinder() {
  if (client_ != nullptr) {
    avahi_client_free(client_);  // frees the browser and the resolvers with it
  }
}

}  // namespace drevik::net
