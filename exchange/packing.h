// The packing commands of the menu "Sonstiges" and the news of "Updates/News". Each packing
// command reads its whole group first (a missing member file stops it with the file's name
// before anything is written), then replaces its package files and reports in one box.
#pragma once

#include <QByteArray>
#include <QString>

namespace pwk {

void uebungenPacken();  // \liga\uebungen\uebungenpaket and \uebungenpaket
void taktikenPacken();  // \liga\taktiken\Taktikenpaket
void trainingseinheitenPacken();  // \trainingseinheiten_paket.txt, \trainingsplan_paket.txt

// "Internetverzeichnis aktualisieren": rebuilds the exchange mirror (core/austausch/spiegel.h).
void internetverzeichnisAktualisieren();

// The news: fetches <web server>/pwk_news, keeps it in \temp\pwk_news and shows its first
// line (a line ends at a carriage return; a line feed alone does not end it).
void newsZeigen();
// The first line of a news body as shown: UTF-8, else Windows-1252.
QString news_erste_zeile(const QByteArray& inhalt);

}  // namespace pwk
