#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <vector>

namespace {

struct Message {
  QString context;
  QString source;
  QString translation;
  QString type;  // "unfinished", "obsolete", "vanished", ... or empty when done
};

std::vector<Message> ReadMessages(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  QXmlStreamReader xml(&file);
  std::vector<Message> messages;
  QString context;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
      continue;
    if (xml.name() == u"name") {
      context = xml.readElementText();
    } else if (xml.name() == u"message") {
      messages.push_back({.context = context});
    } else if (xml.name() == u"source") {
      messages.back().source = xml.readElementText();
    } else if (xml.name() == u"translation") {
      messages.back().type = xml.attributes().value(QStringLiteral("type")).toString();
      messages.back().translation = xml.readElementText();
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return messages;
}

// The place markers %1, %2 ... a text has.
QSet<QString> Markers(const QString& text) {
  static const QRegularExpression marker(QStringLiteral("%\\d"));
  QSet<QString> found;
  for (const QRegularExpressionMatch& m : marker.globalMatch(text))
    found.insert(m.captured());
  return found;
}

std::string Where(const Message& m) {
  return (m.context + QStringLiteral(": ") + m.source).toStdString();
}

TEST(EnglishTranslation, EveryTextIsTranslatedAndNoneIsLeftOver) {
  const std::vector<Message> messages = ReadMessages(QStringLiteral(DREVIK_TS_FILE));
  EXPECT_GT(messages.size(), 200u);
  for (const Message& m : messages) {
    EXPECT_TRUE(m.type.isEmpty()) << m.type.toStdString() << " — " << Where(m);
    EXPECT_FALSE(m.translation.trimmed().isEmpty()) << Where(m);
  }
}

TEST(EnglishTranslation, KeepsEveryPlaceMarkerOfItsSource) {
  for (const Message& m : ReadMessages(QStringLiteral(DREVIK_TS_FILE)))
    EXPECT_EQ(Markers(m.translation), Markers(m.source)) << Where(m);
}

TEST(EnglishTranslation, SaysNothingInRussian) {
  static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
  for (const Message& m : ReadMessages(QStringLiteral(DREVIK_TS_FILE)))
    EXPECT_FALSE(m.translation.contains(cyrillic)) << Where(m);
}

}  // namespace
