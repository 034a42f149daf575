<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutPage</name>
    <message>
        <source>About picture</source>
        <translation>Bild der Info-Seite</translation>
    </message>
    <message>
        <source>Click here to visit myAbout page... [ %1 ]</source>
        <extracomment>%1 is the web site&apos;s address.</extracomment>
        <translation>Zu meiner Seite „Über mich“ ... [ %1 ]</translation>
    </message>
    <message>
        <source>Opens the about page in the web browser</source>
        <translation>Öffnet die Seite „Über mich“ im Webbrowser</translation>
    </message>
    <message>
        <source>Click here to Contact ME ... [ %1 ]</source>
        <extracomment>%1 is the contact e-mail address.</extracomment>
        <translation>Kontakt zu mir ... [ %1 ]</translation>
    </message>
    <message>
        <source>Opens the contact page in the web browser</source>
        <translation>Öffnet die Kontaktseite im Webbrowser</translation>
    </message>
    <message>
        <source>Did you Liked this free software ?
there are many more free software @ my Web-Site
Please support me by showing up my banners
in your signitures and / or WebSite, blogs, spaces.. ;-)

                                -QERN</source>
        <extracomment>The author&apos;s note in his own words and spelling; a translation says it in correct language and keeps the signature on its own line.</extracomment>
        <translation>Gefällt Ihnen diese freie Software?
Auf meiner Website gibt es noch viel mehr davon.
Bitte unterstützen Sie mich, indem Sie meine Banner
in Signaturen, auf Websites, Blogs und Spaces zeigen. ;-)

                                -QERN</translation>
    </message>
</context>
<context>
    <name>AlarmPage</name>
    <message>
        <source>Snooze</source>
        <translation>Schlummern</translation>
    </message>
    <message>
        <source>Alarm[%1] Time</source>
        <translation>Weckzeit [%1]</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>#</source>
        <extracomment>The preview button&apos;s stop sign while the preview plays: a symbol, not a word.</extracomment>
        <translation>#</translation>
    </message>
    <message>
        <source>&gt;</source>
        <extracomment>The preview button&apos;s play sign: a symbol, not a word.</extracomment>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Alarm Sound:</source>
        <translation>Weckton:</translation>
    </message>
    <message>
        <source>Brows...</source>
        <extracomment>The program&apos;s own spelling of &quot;Browse...&quot;; a translation spells it correctly.</extracomment>
        <translation>Auswählen...</translation>
    </message>
    <message>
        <source>Choose the alarm sound</source>
        <translation>Weckton auswählen</translation>
    </message>
    <message>
        <source>Preview alarm sound</source>
        <translation>Weckton probehören</translation>
    </message>
    <message>
        <source>Plays the alarm sound; press again to stop</source>
        <translation>Spielt den Weckton ab; zum Anhalten erneut drücken</translation>
    </message>
    <message>
        <source>WAV Files</source>
        <translation>WAV-Dateien</translation>
    </message>
    <message>
        <source>No alarm is armed</source>
        <translation>Kein Wecker ist gestellt</translation>
    </message>
    <message>
        <source>Alarm %1 time</source>
        <translation>Weckzeit %1</translation>
    </message>
    <message>
        <source>Disable alarm %1</source>
        <translation>Wecker %1 ausschalten</translation>
    </message>
    <message>
        <source>Activate alarm %1</source>
        <translation>Wecker %1 einschalten</translation>
    </message>
    <message>
        <source>Alarm %1 (%2) was missed while the computer was asleep or stopped.</source>
        <translation>Wecker %1 (%2) wurde verpasst, während der Computer schlief oder angehalten war.</translation>
    </message>
    <message>
        <source>Alarm 1 — %1</source>
        <translation>Wecker 1 — %1</translation>
    </message>
    <message>
        <source>Alarm 2 — %1</source>
        <translation>Wecker 2 — %1</translation>
    </message>
    <message>
        <source>Snooze over — %1</source>
        <translation>Schlummern vorbei — %1</translation>
    </message>
    <message>
        <source>Alarm %1 rings on %2</source>
        <translation>Wecker %1 klingelt am %2</translation>
    </message>
    <message>
        <source>Keep armed after a restart</source>
        <translation>Nach Neustart aktiviert lassen</translation>
    </message>
    <message>
        <source>Keep alarms armed after a restart</source>
        <translation>Wecker nach einem Neustart aktiviert lassen</translation>
    </message>
    <message>
        <source>Start Tavelin at login</source>
        <translation>Tavelin bei Anmeldung starten</translation>
    </message>
    <message>
        <source>Tavelin could not add itself to the programs started at login.</source>
        <translation>Tavelin konnte sich nicht zu den Programmen hinzufügen, die bei der Anmeldung starten.</translation>
    </message>
    <message>
        <source>Tavelin could not remove itself from the programs started at login.</source>
        <translation>Tavelin konnte sich nicht aus den Programmen entfernen, die bei der Anmeldung starten.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Stop — rings again %1 at %2</source>
        <extracomment>%1 is &quot;today&quot;, &quot;tomorrow&quot; or &quot;on Monday&quot;; %2 the alarm&apos;s time.</extracomment>
        <translation>Stopp — klingelt wieder %1 um %2</translation>
    </message>
    <message>
        <source>Sound Files</source>
        <translation>Sounddateien</translation>
    </message>
    <message>
        <source>The alarm choices in %1 are damaged. Both alarms ring every day and none is armed; your choices will be saved anew when Tavelin closes.</source>
        <translation>Die Weckereinstellungen in %1 sind beschädigt. Beide Wecker klingeln jeden Tag und keiner ist aktiviert; Ihre Einstellungen werden beim Beenden von Tavelin neu gespeichert.</translation>
    </message>
</context>
<context>
    <name>AlarmStatus</name>
    <message>
        <source>Snoozed until %1</source>
        <translation>Schlummern bis %1</translation>
    </message>
    <message>
        <source>Alarms 1 and 2 are armed.</source>
        <translation>Wecker 1 und 2 sind aktiviert.</translation>
    </message>
    <message>
        <source>Alarm %1 is armed.</source>
        <translation>Wecker %1 ist aktiviert.</translation>
    </message>
    <message>
        <source>Alarm 1 is ringing.</source>
        <translation>Wecker 1 klingelt.</translation>
    </message>
    <message>
        <source>Alarm 2 is ringing.</source>
        <translation>Wecker 2 klingelt.</translation>
    </message>
    <message>
        <source>The snooze is ringing.</source>
        <translation>Das Schlummern klingelt.</translation>
    </message>
    <message>
        <source>Alarms 1 and 2 are armed; alarm %1 rings next, %2 at %3.</source>
        <extracomment>%2 is &quot;today&quot;, &quot;tomorrow&quot; or &quot;on Monday&quot;.</extracomment>
        <translation>Wecker 1 und 2 sind aktiviert; als Nächstes klingelt Wecker %1 %2 um %3.</translation>
    </message>
    <message>
        <source>Alarm %1 is armed and rings %2 at %3.</source>
        <extracomment>%2 is &quot;today&quot;, &quot;tomorrow&quot; or &quot;on Monday&quot;.</extracomment>
        <translation>Wecker %1 ist aktiviert und klingelt %2 um %3.</translation>
    </message>
    <message>
        <source>today</source>
        <translation>heute</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>morgen</translation>
    </message>
    <message>
        <source>on %1</source>
        <extracomment>%1 is a weekday&apos;s name: &quot;on Monday&quot;.</extracomment>
        <translation>am %1</translation>
    </message>
</context>
<context>
    <name>AppInfo</name>
    <message>
        <source>GNU General Public License, version 3 or (at your option) any later version</source>
        <translation>GNU General Public License, Version 3 oder (nach Ihrer Wahl) jede spätere Version</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Tavelin may be running with the data in %1 on the computer &quot;%2&quot;. If it is, whichever copy is closed last saves over the other&apos;s work.

Start Tavelin here anyway?</source>
        <translation>Tavelin läuft möglicherweise mit den Daten in %1 auf dem Computer „%2“. Wenn ja, überschreibt die Kopie, die zuletzt geschlossen wird, die Arbeit der anderen.

Tavelin trotzdem hier starten?</translation>
    </message>
    <message>
        <source>Tavelin is already running with the data in %1, but does not answer.</source>
        <translation>Tavelin läuft bereits mit den Daten in %1, antwortet aber nicht.</translation>
    </message>
    <message>
        <source>Tavelin cannot keep its lock in %1 (the disk may be full, or the folder read-only), so it cannot tell whether it is already running with this data. Saving your data there may fail too.</source>
        <translation>Tavelin kann seine Sperre in %1 nicht halten (vielleicht ist der Datenträger voll oder der Ordner schreibgeschützt) und kann daher nicht erkennen, ob es bereits mit diesen Daten läuft. Auch das Speichern Ihrer Daten dort kann fehlschlagen.</translation>
    </message>
</context>
<context>
    <name>CalDav</name>
    <message>
        <source>%1 is no server address: it must start with https://.</source>
        <translation>%1 ist keine Serveradresse: Sie muss mit https:// beginnen.</translation>
    </message>
    <message>
        <source>%1 uses plain HTTP: anyone on the network between this computer and the server could read your password and your homework, and change them. Tavelin uses plain HTTP only to this computer, unless you accept that risk.</source>
        <translation>%1 verwendet unverschlüsseltes HTTP: Jeder im Netz zwischen diesem Computer und dem Server könnte Ihr Passwort und Ihre Hausaufgaben lesen und ändern. Tavelin verwendet unverschlüsseltes HTTP nur zu diesem Computer, es sei denn, Sie nehmen dieses Risiko in Kauf.</translation>
    </message>
    <message>
        <source>The server %1 sent an answer larger than Tavelin accepts.</source>
        <translation>Der Server %1 hat eine größere Antwort geschickt, als Tavelin annimmt.</translation>
    </message>
    <message>
        <source>The server %1 could not prove who it is: its certificate is not valid (%2). Tavelin sent it nothing.</source>
        <translation>Der Server %1 konnte nicht nachweisen, wer er ist: Sein Zertifikat ist nicht gültig (%2). Tavelin hat ihm nichts geschickt.</translation>
    </message>
    <message>
        <source>The server %1 did not accept the user name or password.</source>
        <translation>Der Server %1 hat den Benutzernamen oder das Passwort nicht angenommen.</translation>
    </message>
    <message>
        <source>There is no task list at %1.</source>
        <translation>Unter %1 gibt es keine Aufgabenliste.</translation>
    </message>
    <message>
        <source>The server %1 did not answer in time.</source>
        <translation>Der Server %1 hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The server %1 cannot be reached: %2</source>
        <translation>Der Server %1 ist nicht erreichbar: %2</translation>
    </message>
    <message>
        <source>The server %1 answered with an error: %2 %3</source>
        <translation>Der Server %1 hat mit einem Fehler geantwortet: %2 %3</translation>
    </message>
    <message>
        <source>The server %1 sends Tavelin round in circles.</source>
        <translation>Der Server %1 leitet Tavelin im Kreis herum.</translation>
    </message>
    <message>
        <source>No CalDAV server was found at %1.</source>
        <translation>Unter %1 wurde kein CalDAV-Server gefunden.</translation>
    </message>
    <message>
        <source>The server %1 keeps no calendars for this user.</source>
        <translation>Der Server %1 führt keine Kalender für diesen Benutzer.</translation>
    </message>
    <message>
        <source>The server %1 gave an answer Tavelin cannot read.</source>
        <translation>Der Server %1 hat eine Antwort gegeben, die Tavelin nicht lesen kann.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Tavelin: a student&apos;s organiser with a record, a time table, notes, homework and an alarm clock.</source>
        <translation>Tavelin: ein Organizer für Schüler mit Schülerdaten, Stundenplan, Notizen, Hausaufgaben und Wecker.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version, the licence and the data folder, and end.</source>
        <translation>Version, Lizenz und Datenordner anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Start hidden in the notification area (minimised where there is none), as at login. Alarms ring only while Tavelin runs.</source>
        <translation>Versteckt im Infobereich starten (minimiert, wo es keinen gibt), wie bei der Anmeldung. Wecker klingeln nur, solange Tavelin läuft.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>Usage: tavelin [options]</source>
        <extracomment>The first line of --help; &quot;tavelin&quot; is the command and stays as it is.</extracomment>
        <translation>Aufruf: tavelin [Optionen]</translation>
    </message>
    <message>
        <source>tavelin: %1
Try &apos;tavelin --help&apos; for the options.
</source>
        <extracomment>%1 says what is wrong; &quot;tavelin&quot; is the command and stays as it is.</extracomment>
        <translation>tavelin: %1
„tavelin --help“ zeigt die Optionen.
</translation>
    </message>
    <message>
        <source>Tavelin %1
Licence: %2 (%3).
This is free software: you are free to change and share it. There is NO WARRANTY, to the extent permitted by law.
Data folder: %4
</source>
        <extracomment>%1 is the version, %2 the licence&apos;s SPDX name (kept as it is), %3 the licence in words, %4 the data folder.</extracomment>
        <translation>Tavelin %1
Lizenz: %2 (%3).
Dies ist freie Software: Sie dürfen sie verändern und weitergeben. Es gibt KEINE GARANTIE, soweit gesetzlich zulässig.
Datenordner: %4
</translation>
    </message>
    <message>
        <source>none, the folder Tavelin runs from cannot be found</source>
        <translation>keiner, der Ordner, aus dem Tavelin läuft, ist nicht zu finden</translation>
    </message>
    <message>
        <source> (yours, as Tavelin is installed)</source>
        <extracomment>Follows the data folder&apos;s path in the answer to --version.</extracomment>
        <translation> (Ihr eigener, da Tavelin installiert ist)</translation>
    </message>
    <message>
        <source> (beside the program)</source>
        <extracomment>Follows the data folder&apos;s path in the answer to --version.</extracomment>
        <translation> (neben dem Programm)</translation>
    </message>
    <message>
        <source>not available (%1)</source>
        <translation>nicht verfügbar (%1)</translation>
    </message>
    <message>
        <source>available</source>
        <translation>verfügbar</translation>
    </message>
    <message>
        <source>Waking from sleep: %1
</source>
        <translation>Aufwecken aus dem Ruhezustand: %1
</translation>
    </message>
    <message>
        <source>Give only one of --sync-setup, --sync-now, --sync-stop and --export-ics.</source>
        <translation>Geben Sie nur eine der Optionen --sync-setup, --sync-now, --sync-stop und --export-ics an.</translation>
    </message>
    <message>
        <source>--%1 goes only with %2.</source>
        <extracomment>%1 is an option such as --user, %2 the one it goes with.</extracomment>
        <translation>--%1 geht nur zusammen mit %2.</translation>
    </message>
    <message>
        <source>Set up the homework sync with the CalDAV server at &lt;url&gt;, as --user, the password read from standard input; lists the task lists found and picks one, or makes one named &quot;Homework&quot;.</source>
        <translation>Den Hausaufgaben-Abgleich mit dem CalDAV-Server unter &lt;url&gt; als --user einrichten, das Passwort von der Standardeingabe gelesen; zeigt die gefundenen Aufgabenlisten und wählt eine, oder legt eine namens „Hausaufgaben“ an.</translation>
    </message>
    <message>
        <source>The user name on the server, for --sync-setup.</source>
        <translation>Der Benutzername auf dem Server, für --sync-setup.</translation>
    </message>
    <message>
        <source>With --sync-setup: the task list to sync with, by name or address; made when there is none of that name.</source>
        <translation>Mit --sync-setup: die abzugleichende Aufgabenliste, nach Name oder Adresse; sie wird angelegt, wenn es keine mit diesem Namen gibt.</translation>
    </message>
    <message>
        <source>With --sync-setup: accept an http:// address of another computer, although anyone on the network could read and change the password and the homework sent.</source>
        <translation>Mit --sync-setup: eine http://-Adresse eines anderen Computers annehmen, obwohl jeder im Netz das Passwort und die gesendeten Hausaufgaben lesen und ändern könnte.</translation>
    </message>
    <message>
        <source>Sync the homework list with the server and end; the password comes from the desktop&apos;s secret store, else from standard input.</source>
        <translation>Die Hausaufgabenliste mit dem Server abgleichen und beenden; das Passwort kommt aus dem Passwortspeicher der Arbeitsumgebung, sonst von der Standardeingabe.</translation>
    </message>
    <message>
        <source>With --sync-now: where one side lost all its tasks, take that as deletions on the other.</source>
        <translation>Mit --sync-now: Hat eine Seite alle ihre Aufgaben verloren, gilt das als Löschungen auf der anderen.</translation>
    </message>
    <message>
        <source>Stop syncing homework: forget the server and the password.</source>
        <translation>Den Hausaufgaben-Abgleich beenden: Server und Passwort vergessen.</translation>
    </message>
    <message>
        <source>Write the homework list to &lt;file&gt; as iCalendar tasks (.ics).</source>
        <translation>Die Hausaufgabenliste als iCalendar-Aufgaben (.ics) in &lt;file&gt; schreiben.</translation>
    </message>
    <message>
        <source>--sync-setup needs --user NAME.</source>
        <translation>--sync-setup braucht --user NAME.</translation>
    </message>
</context>
<context>
    <name>DataFiles</name>
    <message>
        <source>%1 in %2 is a link that another user put there. Tavelin neither reads nor writes through it and leaves it as it is.</source>
        <translation>%1 in %2 ist eine Verknüpfung, die ein anderer Benutzer dort angelegt hat. Tavelin liest und schreibt nicht über sie und lässt sie, wie sie ist.</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>Saving Error</source>
        <translation>Fehler beim Speichern</translation>
    </message>
    <message>
        <source>Somthing wrong happend, either you&apos;ve deleted the setting files genertaed by Tavelin
or you don&apos;t have the access to write files in within this accout.
 the program will not load any information sorry for this distribution</source>
        <extracomment>The English text&apos;s spelling mistakes are its own: a translation says the same in correct language.</extracomment>
        <translation>Etwas ist schiefgelaufen: Entweder haben Sie die von Tavelin angelegten Einstellungsdateien gelöscht,
oder Sie haben in diesem Konto keine Berechtigung, Dateien zu schreiben.
Das Programm lädt keine Daten. Bitte entschuldigen Sie die Störung.</translation>
    </message>
    <message>
        <source>Somthing wrong happend, either disk space is full or you don&apos;t have the access to write files in within this accout.
 the program will not save any information sorry for this distribution</source>
        <extracomment>The English text&apos;s spelling mistakes are its own: a translation says the same in correct language.</extracomment>
        <translation>Etwas ist schiefgelaufen: Entweder ist der Datenträger voll, oder Sie haben in diesem Konto keine Berechtigung, Dateien zu schreiben.
Das Programm speichert keine Daten. Bitte entschuldigen Sie die Störung.</translation>
    </message>
    <message>
        <source>Tavelin cannot find the folder it runs from, so it cannot read or save your data.
Nothing has been read or written, and Tavelin will close now.</source>
        <translation>Tavelin findet den Ordner nicht, aus dem es läuft, und kann Ihre Daten daher weder lesen noch speichern.
Es wurde nichts gelesen oder geschrieben; Tavelin wird jetzt beendet.</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Vorherige</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Nächste</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Groß-/Kleinschreibung</translation>
    </message>
    <message>
        <source>&amp;Wrap around</source>
        <translation>Am &amp;Ende weitersuchen</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>Zu suchender Text</translation>
    </message>
    <message>
        <source>Find the previous match (Shift+F3)</source>
        <translation>Vorherigen Treffer suchen (Umschalt+F3)</translation>
    </message>
    <message>
        <source>Find the next match (F3)</source>
        <translation>Nächsten Treffer suchen (F3)</translation>
    </message>
    <message>
        <source>×</source>
        <extracomment>The close button&apos;s caption in the find bar; a cross.</extracomment>
        <translation>×</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Suchleiste schließen</translation>
    </message>
    <message>
        <source>Close the find bar (Escape)</source>
        <translation>Suchleiste schließen (Esc)</translation>
    </message>
    <message>
        <source>Continued from the bottom</source>
        <translation>Vom Ende her fortgesetzt</translation>
    </message>
    <message>
        <source>Continued from the top</source>
        <translation>Vom Anfang her fortgesetzt</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
</context>
<context>
    <name>HomeworkDue</name>
    <message>
        <source>today %1</source>
        <translation>heute %1</translation>
    </message>
    <message>
        <source>tomorrow %1</source>
        <translation>morgen %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>HomeworkExport</name>
    <message>
        <source>homework</source>
        <translation>hausaufgaben</translation>
    </message>
    <message>
        <source>iCalendar Files|*.ics</source>
        <translation>iCalendar-Dateien|*.ics</translation>
    </message>
    <message>
        <source>The homework could not be exported: %1 could not be written (the disk may be full, or the folder read-only).</source>
        <translation>Die Hausaufgaben konnten nicht exportiert werden: %1 konnte nicht geschrieben werden (die Festplatte ist vielleicht voll oder der Ordner schreibgeschützt).</translation>
    </message>
</context>
<context>
    <name>HomeworkPage</name>
    <message>
        <source>Name</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Datum &amp; Uhrzeit</translation>
    </message>
    <message>
        <source>Home work list</source>
        <translation>Hausaufgabenliste</translation>
    </message>
    <message>
        <source>to Delete a HW: Select it and  Press [ Del ]</source>
        <translation>Zum Löschen einer Hausaufgabe: auswählen und [ Entf ] drücken</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Add a Home Work</source>
        <translation>Hausaufgabe hinzufügen</translation>
    </message>
    <message>
        <source>Select Date &amp; Time</source>
        <translation>Fällig am</translation>
    </message>
    <message>
        <source> (date)</source>
        <extracomment>Follows the label&apos;s words in the date picker&apos;s name for screen readers.</extracomment>
        <translation> (Datum)</translation>
    </message>
    <message>
        <source> (time)</source>
        <extracomment>Follows the label&apos;s words in the time picker&apos;s name for screen readers.</extracomment>
        <translation> (Uhrzeit)</translation>
    </message>
    <message>
        <source>Name of the H.Work</source>
        <translation>Name der Aufgabe</translation>
    </message>
    <message>
        <source>Math Ex</source>
        <extracomment>The homework name the form starts with, short for &quot;Math Exercise&quot;; the student types over it.</extracomment>
        <translation>Mathe-Übung</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>HINZUFÜGEN</translation>
    </message>
    <message>
        <source>Add the homework</source>
        <translation>Hausaufgabe hinzufügen</translation>
    </message>
    <message>
        <source>Homework due: %1 — %2</source>
        <translation>Hausaufgabe fällig: %1 — %2</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>past due since %1</source>
        <translation>überfällig seit %1</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weitere</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n homework past due or due within a day</source>
        <translation>
            <numerusform>%n Hausaufgabe überfällig oder innerhalb eines Tages fällig</numerusform>
            <numerusform>%n Hausaufgaben überfällig oder innerhalb eines Tages fällig</numerusform>
        </translation>
    </message>
    <message>
        <source>Past due since %1</source>
        <translation>Überfällig seit %1</translation>
    </message>
    <message numerus="yes">
        <source>%n homework due within a day</source>
        <translation>
            <numerusform>%n Hausaufgabe innerhalb eines Tages fällig</numerusform>
            <numerusform>%n Hausaufgaben innerhalb eines Tages fällig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n homework due now</source>
        <translation>
            <numerusform>%n Hausaufgabe jetzt fällig</numerusform>
            <numerusform>%n Hausaufgaben jetzt fällig</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>Nach Name sortieren</translation>
    </message>
    <message>
        <source>Sort by Date &amp;&amp; Time</source>
        <translation>Nach Datum &amp;&amp; Uhrzeit sortieren</translation>
    </message>
    <message>
        <source>Name of the homework</source>
        <translation>Name der Hausaufgabe</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Fälligkeitsdatum</translation>
    </message>
    <message>
        <source>Due time</source>
        <translation>Uhrzeit der Fälligkeit</translation>
    </message>
    <message>
        <source>Sync homework…</source>
        <translation>Hausaufgaben synchronisieren…</translation>
    </message>
    <message>
        <source>Export homework…</source>
        <translation>Hausaufgaben exportieren…</translation>
    </message>
</context>
<context>
    <name>HomeworkSyncer</name>
    <message>
        <source>Synced %1</source>
        <translation>Synchronisiert %1</translation>
    </message>
    <message>
        <source>Not synced yet</source>
        <translation>Noch nicht synchronisiert</translation>
    </message>
    <message>
        <source>The password of %1 for the homework sync with %2:</source>
        <translation>Das Passwort von %1 für den Hausaufgaben-Abgleich mit %2:</translation>
    </message>
    <message>
        <source>Not synced: no password</source>
        <translation>Nicht synchronisiert: kein Passwort</translation>
    </message>
    <message>
        <source> (conflict)</source>
        <translation> (Konflikt)</translation>
    </message>
    <message>
        <source>Not synced: %1 cannot be written</source>
        <translation>Nicht synchronisiert: %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The server refused the password of %1. The password for the homework sync with %2:</source>
        <translation>Der Server hat das Passwort von %1 abgelehnt. Das Passwort für den Hausaufgaben-Abgleich mit %2:</translation>
    </message>
    <message>
        <source>server not reachable</source>
        <translation>Server nicht erreichbar</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>falsches Passwort</translation>
    </message>
    <message>
        <source>certificate not valid</source>
        <translation>Zertifikat ungültig</translation>
    </message>
    <message>
        <source>task list gone</source>
        <translation>Aufgabenliste nicht mehr vorhanden</translation>
    </message>
    <message>
        <source>plain HTTP not accepted</source>
        <translation>unverschlüsseltes HTTP nicht erlaubt</translation>
    </message>
    <message>
        <source>the server answered with an error</source>
        <translation>der Server meldete einen Fehler</translation>
    </message>
    <message>
        <source>Not synced since %1: %2</source>
        <translation>Nicht synchronisiert seit %1: %2</translation>
    </message>
    <message>
        <source>Not synced yet: %1</source>
        <translation>Noch nicht synchronisiert: %1</translation>
    </message>
    <message numerus="yes">
        <source>The task list on the server has none of the %n homework synced before.</source>
        <translation>
            <numerusform>Die Aufgabenliste auf dem Server enthält die %n zuvor synchronisierte Hausaufgabe nicht mehr.</numerusform>
            <numerusform>Die Aufgabenliste auf dem Server enthält keine der %n zuvor synchronisierten Hausaufgaben mehr.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The homework list here has none of the %n homework synced before.</source>
        <translation>
            <numerusform>Die Hausaufgabenliste hier enthält die %n zuvor synchronisierte Hausaufgabe nicht mehr.</numerusform>
            <numerusform>Die Hausaufgabenliste hier enthält keine der %n zuvor synchronisierten Hausaufgaben mehr.</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove them here too</source>
        <translation>Auch hier entfernen</translation>
    </message>
    <message>
        <source>Send them to the server again</source>
        <translation>Erneut an den Server senden</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Mark them completed on the server</source>
        <translation>Auf dem Server als erledigt markieren</translation>
    </message>
    <message>
        <source>Bring them back</source>
        <translation>Zurückholen</translation>
    </message>
    <message>
        <source>Not synced: waiting for your answer</source>
        <translation>Nicht synchronisiert: wartet auf Ihre Antwort</translation>
    </message>
    <message>
        <source>“%1” deleted: it is marked done on the server at the next sync.</source>
        <translation>„%1“ gelöscht: Beim nächsten Synchronisieren wird es auf dem Server als erledigt markiert.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weiteres</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>Homework sync</source>
        <translation>Hausaufgaben-Synchronisierung</translation>
    </message>
    <message numerus="yes">
        <source>%n items in the task list on the server cannot be read, so the sync leaves them as they are:</source>
        <translation>
            <numerusform>%n Eintrag in der Aufgabenliste auf dem Server ist nicht lesbar, deshalb lässt die Synchronisierung ihn, wie er ist:</numerusform>
            <numerusform>%n Einträge in der Aufgabenliste auf dem Server sind nicht lesbar, deshalb lässt die Synchronisierung sie, wie sie sind:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HomeworkTask</name>
    <message>
        <source>it is not iCalendar data</source>
        <translation>es sind keine iCalendar-Daten</translation>
    </message>
    <message>
        <source>its task has no UID</source>
        <translation>seine Aufgabe hat keine UID</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Student Information</source>
        <translation>Schülerdaten</translation>
    </message>
    <message>
        <source>Tavelin &gt;&gt; Student Information</source>
        <translation>Tavelin &gt;&gt; Schülerdaten</translation>
    </message>
    <message>
        <source>Time Table</source>
        <translation>Stundenplan</translation>
    </message>
    <message>
        <source>Tavelin &gt;&gt; Time Table</source>
        <translation>Tavelin &gt;&gt; Stundenplan</translation>
    </message>
    <message>
        <source>Note Taker</source>
        <translation>Notizblock</translation>
    </message>
    <message>
        <source>Tavelin &gt;&gt; Note Taker</source>
        <translation>Tavelin &gt;&gt; Notizblock</translation>
    </message>
    <message>
        <source>Home Work Reminder</source>
        <translation>Hausaufgaben</translation>
    </message>
    <message>
        <source>Tavelin &gt;&gt; Home Work Reminder</source>
        <translation>Tavelin &gt;&gt; Hausaufgaben</translation>
    </message>
    <message>
        <source>Alarm Clock</source>
        <translation>Wecker</translation>
    </message>
    <message>
        <source>Tavelin &gt;&gt; Alarm Clock</source>
        <translation>Tavelin &gt;&gt; Wecker</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Tavelin &gt;&gt; About</source>
        <translation>Tavelin &gt;&gt; Über</translation>
    </message>
    <message>
        <source>Minimize to tray</source>
        <translation>In den Infobereich</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
</context>
<context>
    <name>NotesPage</name>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Tavelin Organizer | QERN</source>
        <translation>Tavelin-Organizer | QERN</translation>
    </message>
    <message>
        <source>Alarm missed</source>
        <translation>Wecker verpasst</translation>
    </message>
    <message>
        <source>Show Tavelin</source>
        <translation>Tavelin anzeigen</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Schlummern</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>No notification area: Tavelin is minimised instead</source>
        <translation>Kein Infobereich: Tavelin wird stattdessen minimiert</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Tavelin is closed: the alarm will not ring</source>
        <translation>Tavelin ist beendet: Der Wecker wird nicht klingeln</translation>
    </message>
    <message>
        <source>Start Tavelin again for its alarms, or choose &quot;Keep armed after a restart&quot; and &quot;Start Tavelin at login&quot; on the Alarm Clock page.</source>
        <translation>Starten Sie Tavelin erneut für seine Wecker, oder wählen Sie auf der Seite „Wecker“ „Nach Neustart aktiviert lassen“ und „Tavelin bei Anmeldung starten“.</translation>
    </message>
    <message>
        <source>Sync homework…</source>
        <translation>Hausaufgaben synchronisieren…</translation>
    </message>
    <message>
        <source>Export homework…</source>
        <translation>Hausaufgaben exportieren…</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>bitmap</source>
        <extracomment>A kind of picture file, as in &quot;a valid bitmap picture&quot;.</extracomment>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>The picture file &quot;%1&quot; is not a file</source>
        <translation>Die Bilddatei „%1“ ist keine Datei</translation>
    </message>
    <message>
        <source>Cannot open the picture file &quot;%1&quot;: %2</source>
        <extracomment>%2 is the system&apos;s reason.</extracomment>
        <translation>Die Bilddatei „%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The picture file &quot;%1&quot; is too large to load</source>
        <translation>Die Bilddatei „%1“ ist zu groß zum Laden</translation>
    </message>
    <message>
        <source>Cannot read the picture file &quot;%1&quot;: %2</source>
        <extracomment>%2 is the system&apos;s reason.</extracomment>
        <translation>Die Bilddatei „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>picture</source>
        <extracomment>Completes &quot;&quot;%1&quot; is not a valid %2&quot; for a file of no particular kind.</extracomment>
        <translation>Bild</translation>
    </message>
    <message>
        <source>%1 picture</source>
        <extracomment>%1 is a kind of picture file: bitmap, JPEG, PNG or GIF.</extracomment>
        <translation>%1-Bild</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large to load (%2 x %3)</source>
        <extracomment>%2 x %3 are the picture&apos;s width and height in pixels.</extracomment>
        <translation>Das Bild „%1“ ist zu groß zum Laden (%2 × %3)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid %2</source>
        <extracomment>%2 is &quot;picture&quot; or a kind of picture, such as &quot;JPEG picture&quot;.</extracomment>
        <translation>„%1“ ist kein gültiges %2</translation>
    </message>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation>Unbekannte Dateiendung für Bilder (.%1)</translation>
    </message>
</context>
<context>
    <name>PictureSlot</name>
    <message>
        <source>BMP Images</source>
        <translation>BMP-Bilder</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
</context>
<context>
    <name>StudentPage</name>
    <message>
        <source>Student Name:</source>
        <translation>Schülername:</translation>
    </message>
    <message>
        <source>Social ID#:</source>
        <translation>Ausweis-Nr.:</translation>
    </message>
    <message>
        <source>School / University Name:</source>
        <translation>Schule / Hochschule:</translation>
    </message>
    <message>
        <source>My School / University ID#:</source>
        <translation>Schüler-/Matrikel-Nr.:</translation>
    </message>
    <message>
        <source>Student photo</source>
        <translation>Foto des Schülers</translation>
    </message>
    <message>
        <source>105 x 120</source>
        <extracomment>Shown where the photo goes while there is none: its size in pixels.</extracomment>
        <translation>105 × 120</translation>
    </message>
    <message>
        <source>Brows...</source>
        <extracomment>The program&apos;s own spelling of &quot;Browse...&quot;; a translation spells it correctly.</extracomment>
        <translation>Auswählen...</translation>
    </message>
    <message>
        <source>Choose the student photo</source>
        <translation>Foto des Schülers auswählen</translation>
    </message>
</context>
<context>
    <name>SyncCommands</name>
    <message>
        <source>Tavelin is running with the data in %1, so nothing was done here. Use the running Tavelin, or close it and try again.</source>
        <translation>Tavelin läuft mit den Daten in %1, deshalb wurde hier nichts getan. Verwenden Sie das laufende Tavelin, oder schließen Sie es und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>To accept the risk, add --allow-plain-http.</source>
        <translation>Um das Risiko in Kauf zu nehmen, fügen Sie --allow-plain-http hinzu.</translation>
    </message>
    <message>
        <source>Password for %1 at %2: </source>
        <translation>Passwort für %1 auf %2: </translation>
    </message>
    <message>
        <source>%1 in %2 is a link that another user put there. Tavelin neither reads nor writes through it.</source>
        <translation>%1 in %2 ist eine Verknüpfung, die ein anderer Benutzer dort angelegt hat. Tavelin liest und schreibt nicht darüber.</translation>
    </message>
    <message>
        <source>%1 in %2 cannot be read, so nothing was done.</source>
        <translation>%1 in %2 kann nicht gelesen werden, deshalb wurde nichts getan.</translation>
    </message>
    <message>
        <source>%1 in %2 could not be written (the disk may be full, or the folder read-only). The server&apos;s changes come again at the next sync.</source>
        <translation>%1 in %2 konnte nicht geschrieben werden (der Datenträger ist vielleicht voll oder der Ordner schreibgeschützt). Die Änderungen des Servers kommen beim nächsten Abgleich wieder.</translation>
    </message>
    <message>
        <source>The sync&apos;s state could not be written to %1 (the disk may be full, or the folder read-only).</source>
        <translation>Der Stand des Abgleichs konnte nicht nach %1 geschrieben werden (der Datenträger ist vielleicht voll oder der Ordner schreibgeschützt).</translation>
    </message>
    <message>
        <source>Homework</source>
        <translation>Hausaufgaben</translation>
    </message>
    <message>
        <source>No password was given on standard input.</source>
        <translation>Auf der Standardeingabe wurde kein Passwort angegeben.</translation>
    </message>
    <message>
        <source>No task lists were found at %1.</source>
        <translation>Unter %1 wurden keine Aufgabenlisten gefunden.</translation>
    </message>
    <message>
        <source>Task lists found at %1:</source>
        <translation>Unter %1 gefundene Aufgabenlisten:</translation>
    </message>
    <message>
        <source>Made the task list &quot;%1&quot; &lt;%2&gt;.</source>
        <translation>Aufgabenliste „%1“ &lt;%2&gt; angelegt.</translation>
    </message>
    <message>
        <source>The password is kept in the desktop&apos;s secret store.</source>
        <translation>Das Passwort wird im Passwortspeicher der Arbeitsumgebung aufbewahrt.</translation>
    </message>
    <message>
        <source>The desktop has no secret store to keep the password in (%1), so Tavelin asks for it at each sync: give it on standard input to tavelin --sync-now.</source>
        <translation>Die Arbeitsumgebung hat keinen Passwortspeicher für das Passwort (%1), deshalb fragt Tavelin bei jedem Abgleich danach: Geben Sie es tavelin --sync-now auf der Standardeingabe.</translation>
    </message>
    <message>
        <source>Homework is synced with &quot;%1&quot;. Run tavelin --sync-now to sync.</source>
        <translation>Die Hausaufgaben werden mit „%1“ abgeglichen. Führen Sie tavelin --sync-now aus, um abzugleichen.</translation>
    </message>
    <message>
        <source>Homework sync is not set up: run tavelin --sync-setup URL --user NAME first.</source>
        <translation>Der Hausaufgaben-Abgleich ist nicht eingerichtet: Führen Sie zuerst tavelin --sync-setup URL --user NAME aus.</translation>
    </message>
    <message>
        <source>No password: the desktop&apos;s secret store keeps none for this server, and none was given on standard input.</source>
        <translation>Kein Passwort: Der Passwortspeicher der Arbeitsumgebung hat keines für diesen Server, und auf der Standardeingabe wurde keines angegeben.</translation>
    </message>
    <message>
        <source> (conflict)</source>
        <extracomment>Ends the name of the homework that keeps this computer&apos;s version of a task changed here and elsewhere; the leading space separates it.</extracomment>
        <translation> (Konflikt)</translation>
    </message>
    <message>
        <source>Nothing was synced.</source>
        <translation>Es wurde nichts abgeglichen.</translation>
    </message>
    <message>
        <source>Skipped an item the server holds, which cannot be read: %1</source>
        <translation>Ein Eintrag auf dem Server, der nicht gelesen werden kann, wurde übersprungen: %1</translation>
    </message>
    <message>
        <source>Synced with &quot;%1&quot;: %2, %3, %4.</source>
        <translation>Mit „%1“ abgeglichen: %2, %3, %4.</translation>
    </message>
    <message numerus="yes">
        <source>%n sent</source>
        <translation>
            <numerusform>%n gesendet</numerusform>
            <numerusform>%n gesendet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n received</source>
        <translation>
            <numerusform>%n empfangen</numerusform>
            <numerusform>%n empfangen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n conflicts</source>
        <translation>
            <numerusform>%n Konflikt</numerusform>
            <numerusform>%n Konflikte</numerusform>
        </translation>
    </message>
    <message>
        <source>Some changes could not be sent; they are sent at the next sync.</source>
        <translation>Einige Änderungen konnten nicht gesendet werden; sie werden beim nächsten Abgleich gesendet.</translation>
    </message>
    <message>
        <source>Homework sync is not set up.</source>
        <translation>Der Hausaufgaben-Abgleich ist nicht eingerichtet.</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>%1 konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Homework is no longer synced, and the password is forgotten. The tasks on the server and the list here stay as they are.</source>
        <translation>Die Hausaufgaben werden nicht mehr abgeglichen, und das Passwort ist vergessen. Die Aufgaben auf dem Server und die Liste hier bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1 konnte nicht geschrieben werden.</translation>
    </message>
    <message numerus="yes">
        <source>Wrote %n homework to %1.</source>
        <translation>
            <numerusform>%n Hausaufgabe nach %1 geschrieben.</numerusform>
            <numerusform>%n Hausaufgaben nach %1 geschrieben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The server has none of the %n tasks synced last time: it may have lost them, or they were removed elsewhere. Nothing was changed.</source>
        <translation>
            <numerusform>Der Server hat keine der %n beim letzten Abgleich abgeglichenen Aufgaben mehr: Er hat sie vielleicht verloren, oder sie wurden anderswo entfernt. Es wurde nichts geändert.</numerusform>
            <numerusform>Der Server hat keine der %n beim letzten Abgleich abgeglichenen Aufgaben mehr: Er hat sie vielleicht verloren, oder sie wurden anderswo entfernt. Es wurde nichts geändert.</numerusform>
        </translation>
    </message>
    <message>
        <source>To remove them here too, run tavelin --sync-now --accept-deletions; to send them to the server again, set up the sync again with tavelin --sync-setup.</source>
        <translation>Um sie auch hier zu entfernen, führen Sie tavelin --sync-now --accept-deletions aus; um sie erneut an den Server zu senden, richten Sie den Abgleich mit tavelin --sync-setup neu ein.</translation>
    </message>
    <message numerus="yes">
        <source>The homework list here is empty, but %n tasks were synced last time. Nothing was changed.</source>
        <translation>
            <numerusform>Die Hausaufgabenliste hier ist leer, aber beim letzten Abgleich wurde %n Aufgabe abgeglichen. Es wurde nichts geändert.</numerusform>
            <numerusform>Die Hausaufgabenliste hier ist leer, aber beim letzten Abgleich wurden %n Aufgaben abgeglichen. Es wurde nichts geändert.</numerusform>
        </translation>
    </message>
    <message>
        <source>To mark them all completed on the server, run tavelin --sync-now --accept-deletions; to have them back here, set up the sync again with tavelin --sync-setup.</source>
        <translation>Um sie alle auf dem Server als erledigt zu markieren, führen Sie tavelin --sync-now --accept-deletions aus; um sie hier zurückzubekommen, richten Sie den Abgleich mit tavelin --sync-setup neu ein.</translation>
    </message>
</context>
<context>
    <name>SyncSetupDialog</name>
    <message>
        <source>Sync homework</source>
        <translation>Hausaufgaben synchronisieren</translation>
    </message>
    <message>
        <source>Your homework can be kept in a task list on your own server (Nextcloud, Radicale or any CalDAV server), where your phone and your other computers read it too.</source>
        <translation>Deine Hausaufgaben können in einer Aufgabenliste auf deinem eigenen Server liegen (Nextcloud, Radicale oder ein anderer CalDAV-Server), wo auch dein Handy und deine anderen Computer sie lesen.</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Serveradresse</translation>
    </message>
    <message>
        <source>&amp;Server address:</source>
        <translation>&amp;Serveradresse:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Benutzername:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <source>&amp;Find task lists</source>
        <translation>Aufgabenlisten &amp;finden</translation>
    </message>
    <message>
        <source>Task lists</source>
        <translation>Aufgabenlisten</translation>
    </message>
    <message>
        <source>&amp;Task list:</source>
        <translation>Aufgaben&amp;liste:</translation>
    </message>
    <message>
        <source>S&amp;ync with this list</source>
        <translation>Mit dieser Liste s&amp;ynchronisieren</translation>
    </message>
    <message>
        <source>S&amp;top syncing</source>
        <translation>Synchronisierung &amp;beenden</translation>
    </message>
    <message>
        <source>Forgets the server and the password; the tasks on the server and the list here stay as they are.</source>
        <translation>Vergisst den Server und das Passwort; die Aufgaben auf dem Server und die Liste hier bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Homework is synced with the task list “%1” on %2, as %3.</source>
        <translation>Die Hausaufgaben werden mit der Aufgabenliste „%1“ auf %2 synchronisiert, als %3.</translation>
    </message>
    <message>
        <source>Give the server&apos;s address, your user name and your password.</source>
        <translation>Gib die Adresse des Servers, deinen Benutzernamen und dein Passwort an.</translation>
    </message>
    <message>
        <source>“%1” is not a server address.</source>
        <translation>„%1“ ist keine Serveradresse.</translation>
    </message>
    <message>
        <source>Looking for task lists…</source>
        <translation>Suche nach Aufgabenlisten…</translation>
    </message>
    <message>
        <source>The server has no task list for %1, and no place to make one.</source>
        <translation>Der Server hat keine Aufgabenliste für %1 und keinen Ort, um eine anzulegen.</translation>
    </message>
    <message>
        <source>Homework</source>
        <translation>Hausaufgaben</translation>
    </message>
    <message>
        <source>Create “Homework”</source>
        <translation>„Hausaufgaben“ anlegen</translation>
    </message>
    <message>
        <source>The server has no task list yet: Tavelin can make one.</source>
        <translation>Der Server hat noch keine Aufgabenliste: Tavelin kann eine anlegen.</translation>
    </message>
    <message numerus="yes">
        <source>Found %n task lists. Pick the one to keep your homework in.</source>
        <translation>
            <numerusform>%n Aufgabenliste gefunden. Wähle die, in der deine Hausaufgaben liegen sollen.</numerusform>
            <numerusform>%n Aufgabenlisten gefunden. Wähle die, in der deine Hausaufgaben liegen sollen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Making the task list…</source>
        <translation>Aufgabenliste wird angelegt…</translation>
    </message>
    <message>
        <source>The sync could not be set up: its file in the data folder could not be written (the disk may be full, or the folder read-only).</source>
        <translation>Die Synchronisierung konnte nicht eingerichtet werden: ihre Datei im Datenordner konnte nicht geschrieben werden (die Festplatte ist vielleicht voll oder der Ordner schreibgeschützt).</translation>
    </message>
    <message>
        <source>The desktop has no password store to keep the password in, so Tavelin asks for it once each time it starts.</source>
        <translation>Der Desktop hat keinen Passwortspeicher für das Passwort, deshalb fragt Tavelin bei jedem Start einmal danach.</translation>
    </message>
    <message>
        <source>Homework is no longer synced, and the password is forgotten. The tasks on the server and the list here stay as they are.</source>
        <translation>Die Hausaufgaben werden nicht mehr synchronisiert, und das Passwort ist vergessen. Die Aufgaben auf dem Server und die Liste hier bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>%1 is reached over plain HTTP, without encryption: anyone on the network between you and it could read your password and your homework, and change them. Use it all the same?</source>
        <translation>%1 wird über einfaches HTTP erreicht, ohne Verschlüsselung: Jeder im Netz zwischen dir und dem Server könnte dein Passwort und deine Hausaufgaben lesen und ändern. Trotzdem verwenden?</translation>
    </message>
    <message>
        <source>Not set up: the server&apos;s address uses plain HTTP. Use an https:// address where the server offers one.</source>
        <translation>Nicht eingerichtet: Die Adresse des Servers verwendet einfaches HTTP. Verwende eine https://-Adresse, wo der Server eine anbietet.</translation>
    </message>
    <message>
        <source>The server could not be reached. Check the address and the network, then try again.</source>
        <translation>Der Server war nicht erreichbar. Prüfe die Adresse und das Netz und versuche es dann noch einmal.</translation>
    </message>
    <message>
        <source>The server refused the user name or the password.</source>
        <translation>Der Server hat den Benutzernamen oder das Passwort abgelehnt.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not valid for this address, so nothing was sent to it.</source>
        <translation>Das Zertifikat des Servers ist für diese Adresse nicht gültig, deshalb wurde nichts an ihn gesendet.</translation>
    </message>
    <message>
        <source>No task list was found at this address.</source>
        <translation>An dieser Adresse wurde keine Aufgabenliste gefunden.</translation>
    </message>
    <message>
        <source>The server answered with an error.</source>
        <translation>Der Server hat mit einem Fehler geantwortet.</translation>
    </message>
    <message>
        <source>https://cloud.example.org</source>
        <extracomment>An example of a server&apos;s address, shown in the empty field; keep a domain reserved for examples (example.org).</extracomment>
        <translation>https://cloud.example.org</translation>
    </message>
</context>
<context>
    <name>SyncState</name>
    <message>
        <source>The homework sync&apos;s settings in %1 are damaged or cannot be read, so homework is not synced. Set up the sync again to go on; nothing in your homework list is lost.</source>
        <translation>Die Einstellungen des Hausaufgaben-Abgleichs in %1 sind beschädigt oder nicht lesbar, deshalb werden die Hausaufgaben nicht abgeglichen. Richten Sie den Abgleich neu ein, um fortzufahren; in Ihrer Hausaufgabenliste geht nichts verloren.</translation>
    </message>
</context>
<context>
    <name>TimeTablePage</name>
    <message>
        <source>Time table picture</source>
        <translation>Bild des Stundenplans</translation>
    </message>
    <message>
        <source>196 x 538</source>
        <extracomment>Shown where the picture goes while there is none: its size in pixels.</extracomment>
        <translation>196 × 538</translation>
    </message>
    <message>
        <source>Brows..</source>
        <extracomment>The program&apos;s own spelling of &quot;Browse...&quot;; a translation spells it correctly.</extracomment>
        <translation>Auswählen...</translation>
    </message>
    <message>
        <source>Choose the time table picture</source>
        <translation>Bild des Stundenplans auswählen</translation>
    </message>
    <message>
        <source>From Clipboard</source>
        <translation>Aus Zwischenablage</translation>
    </message>
    <message>
        <source>Take the time table picture from the clipboard</source>
        <translation>Bild des Stundenplans aus der Zwischenablage übernehmen</translation>
    </message>
    <message>
        <source>Unsupported clipboard format</source>
        <translation>Nicht unterstütztes Format in der Zwischenablage</translation>
    </message>
    <message>
        <source>Paste the time table picture</source>
        <translation>Stundenplanbild einfügen</translation>
    </message>
</context>
<context>
    <name>platform::KeepAwake</name>
    <message>
        <source>An alarm is ringing</source>
        <translation>Ein Wecker klingelt</translation>
    </message>
</context>
<context>
    <name>platform::SoundOutput</name>
    <message>
        <source>The alarm sound &quot;%1&quot; is too large to play; the built-in alarm tone rings instead.</source>
        <translation>Der Weckton „%1“ ist zu groß zum Abspielen; stattdessen klingelt der eingebaute Weckton.</translation>
    </message>
</context>
<context>
    <name>platform::Waker</name>
    <message>
        <source>no wake helper is installed with Tavelin</source>
        <translation>mit Tavelin ist kein Weckhelfer installiert</translation>
    </message>
    <message>
        <source>the wake helper does not start: %1</source>
        <translation>der Weckhelfer startet nicht: %1</translation>
    </message>
    <message>
        <source>the wake helper gives no answer</source>
        <translation>der Weckhelfer antwortet nicht</translation>
    </message>
    <message>
        <source>no real-time clock here can wake the computer</source>
        <translation>keine Echtzeituhr kann diesen Computer aufwecken</translation>
    </message>
    <message>
        <source>no timer can be made</source>
        <translation>es kann kein Zeitgeber angelegt werden</translation>
    </message>
    <message>
        <source>this computer cannot be woken by a timer</source>
        <translation>dieser Computer lässt sich nicht durch einen Zeitgeber aufwecken</translation>
    </message>
    <message>
        <source>not on this system</source>
        <translation>nicht auf diesem System</translation>
    </message>
    <message>
        <source>another user could have put the wake helper %1 there or could change it, so Tavelin does not run it</source>
        <translation>ein anderer Benutzer könnte den Weckhelfer %1 dort abgelegt haben oder ihn ändern, darum führt Tavelin ihn nicht aus</translation>
    </message>
    <message>
        <source>the wake helper cannot be started safely here</source>
        <translation>der Weckhelfer lässt sich hier nicht sicher starten</translation>
    </message>
    <message>
        <source>only members of the group %1 may run the wake helper</source>
        <translation>nur Mitglieder der Gruppe %1 dürfen den Weckhelfer ausführen</translation>
    </message>
</context>
</TS>
