<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutPage</name>
    <message>
        <source>About picture</source>
        <translation>Image de la page À propos</translation>
    </message>
    <message>
        <source>Click here to visit myAbout page... [ %1 ]</source>
        <extracomment>%1 is the web site&apos;s address.</extracomment>
        <translation>Visitez ma page «&#xa0;À propos&#xa0;»... [ %1 ]</translation>
    </message>
    <message>
        <source>Opens the about page in the web browser</source>
        <translation>Ouvre la page «&#xa0;À propos&#xa0;» dans le navigateur web</translation>
    </message>
    <message>
        <source>Click here to Contact ME ... [ %1 ]</source>
        <extracomment>%1 is the contact e-mail address.</extracomment>
        <translation>Me contacter ... [ %1 ]</translation>
    </message>
    <message>
        <source>Opens the contact page in the web browser</source>
        <translation>Ouvre la page de contact dans le navigateur web</translation>
    </message>
    <message>
        <source>Did you Liked this free software ?
there are many more free software @ my Web-Site
Please support me by showing up my banners
in your signitures and / or WebSite, blogs, spaces.. ;-)

                                -QERN</source>
        <extracomment>The author&apos;s note in his own words and spelling; a translation says it in correct language and keeps the signature on its own line.</extracomment>
        <translation>Ce logiciel libre vous a plu&#xa0;?
Il y en a beaucoup d&apos;autres sur mon site web.
Soutenez-moi en affichant mes bannières
dans vos signatures, sites, blogs et espaces... ;-)

                                -QERN</translation>
    </message>
</context>
<context>
    <name>AlarmPage</name>
    <message>
        <source>Snooze</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <source>Alarm[%1] Time</source>
        <translation>Alarme [%1]</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activer</translation>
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
        <translation>Sonnerie&#xa0;:</translation>
    </message>
    <message>
        <source>Brows...</source>
        <extracomment>The program&apos;s own spelling of &quot;Browse...&quot;; a translation spells it correctly.</extracomment>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Choose the alarm sound</source>
        <translation>Choisir la sonnerie</translation>
    </message>
    <message>
        <source>Preview alarm sound</source>
        <translation>Écouter la sonnerie</translation>
    </message>
    <message>
        <source>Plays the alarm sound; press again to stop</source>
        <translation>Joue la sonnerie&#xa0;; appuyez à nouveau pour l&apos;arrêter</translation>
    </message>
    <message>
        <source>WAV Files</source>
        <translation>Fichiers WAV</translation>
    </message>
    <message>
        <source>No alarm is armed</source>
        <translation>Aucune alarme n’est programmée</translation>
    </message>
    <message>
        <source>Alarm %1 time</source>
        <translation>Heure de l’alarme %1</translation>
    </message>
    <message>
        <source>Disable alarm %1</source>
        <translation>Désactiver l’alarme %1</translation>
    </message>
    <message>
        <source>Activate alarm %1</source>
        <translation>Activer l’alarme %1</translation>
    </message>
    <message>
        <source>Alarm %1 (%2) was missed while the computer was asleep or stopped.</source>
        <translation>L’alarme %1 (%2) a été manquée pendant que l’ordinateur était en veille ou arrêté.</translation>
    </message>
    <message>
        <source>Alarm 1 — %1</source>
        <translation>Alarme 1 — %1</translation>
    </message>
    <message>
        <source>Alarm 2 — %1</source>
        <translation>Alarme 2 — %1</translation>
    </message>
    <message>
        <source>Snooze over — %1</source>
        <translation>Répétition terminée — %1</translation>
    </message>
    <message>
        <source>Alarm %1 rings on %2</source>
        <translation>L’alarme %1 sonne le %2</translation>
    </message>
    <message>
        <source>Keep armed after a restart</source>
        <translation>Garder activées au redémarrage</translation>
    </message>
    <message>
        <source>Keep alarms armed after a restart</source>
        <translation>Garder les alarmes activées après un redémarrage</translation>
    </message>
    <message>
        <source>Start Tavelin at login</source>
        <translation>Lancer Tavelin à la connexion</translation>
    </message>
    <message>
        <source>Tavelin could not add itself to the programs started at login.</source>
        <translation>Tavelin n’a pas pu s’ajouter aux programmes lancés à la connexion.</translation>
    </message>
    <message>
        <source>Tavelin could not remove itself from the programs started at login.</source>
        <translation>Tavelin n’a pas pu se retirer des programmes lancés à la connexion.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Stop — rings again %1 at %2</source>
        <extracomment>%1 is &quot;today&quot;, &quot;tomorrow&quot; or &quot;on Monday&quot;; %2 the alarm&apos;s time.</extracomment>
        <translation>Arrêter — sonne à nouveau %1 à %2</translation>
    </message>
    <message>
        <source>Sound Files</source>
        <translation>Fichiers audio</translation>
    </message>
    <message>
        <source>The alarm choices in %1 are damaged. Both alarms ring every day and none is armed; your choices will be saved anew when Tavelin closes.</source>
        <translation>Les choix des alarmes dans %1 sont endommagés. Les deux alarmes sonnent tous les jours et aucune n’est activée&#xa0;; vos choix seront enregistrés à nouveau à la fermeture de Tavelin.</translation>
    </message>
</context>
<context>
    <name>AlarmStatus</name>
    <message>
        <source>Snoozed until %1</source>
        <translation>Alarme reportée jusqu&apos;à %1</translation>
    </message>
    <message>
        <source>Alarms 1 and 2 are armed.</source>
        <translation>Les alarmes 1 et 2 sont activées.</translation>
    </message>
    <message>
        <source>Alarm %1 is armed.</source>
        <translation>L&apos;alarme %1 est activée.</translation>
    </message>
    <message>
        <source>Alarm 1 is ringing.</source>
        <translation>L’alarme 1 sonne.</translation>
    </message>
    <message>
        <source>Alarm 2 is ringing.</source>
        <translation>L’alarme 2 sonne.</translation>
    </message>
    <message>
        <source>The snooze is ringing.</source>
        <translation>La répétition sonne.</translation>
    </message>
    <message>
        <source>Alarms 1 and 2 are armed; alarm %1 rings next, %2 at %3.</source>
        <extracomment>%2 is &quot;today&quot;, &quot;tomorrow&quot; or &quot;on Monday&quot;.</extracomment>
        <translation>Les alarmes 1 et 2 sont activées&#xa0;; l’alarme %1 sonne en premier, %2 à %3.</translation>
    </message>
    <message>
        <source>Alarm %1 is armed and rings %2 at %3.</source>
        <extracomment>%2 is &quot;today&quot;, &quot;tomorrow&quot; or &quot;on Monday&quot;.</extracomment>
        <translation>L’alarme %1 est activée et sonne %2 à %3.</translation>
    </message>
    <message>
        <source>today</source>
        <translation>aujourd’hui</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>demain</translation>
    </message>
    <message>
        <source>on %1</source>
        <extracomment>%1 is a weekday&apos;s name: &quot;on Monday&quot;.</extracomment>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>AppInfo</name>
    <message>
        <source>GNU General Public License, version 3 or (at your option) any later version</source>
        <translation>Licence publique générale GNU, version 3 ou (à votre choix) toute version ultérieure</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Tavelin may be running with the data in %1 on the computer &quot;%2&quot;. If it is, whichever copy is closed last saves over the other&apos;s work.

Start Tavelin here anyway?</source>
        <translation>Tavelin est peut-être en cours d&apos;exécution avec les données de %1 sur l&apos;ordinateur «&#xa0;%2&#xa0;». Si c&apos;est le cas, la copie fermée en dernier écrasera le travail de l&apos;autre.

Démarrer quand même Tavelin ici&#xa0;?</translation>
    </message>
    <message>
        <source>Tavelin is already running with the data in %1, but does not answer.</source>
        <translation>Tavelin est déjà en cours d&apos;exécution avec les données de %1, mais ne répond pas.</translation>
    </message>
    <message>
        <source>Tavelin cannot keep its lock in %1 (the disk may be full, or the folder read-only), so it cannot tell whether it is already running with this data. Saving your data there may fail too.</source>
        <translation>Tavelin ne peut pas garder son verrou dans %1 (le disque est peut-être plein, ou le dossier en lecture seule)&#xa0;; il ne peut donc pas savoir s&apos;il est déjà en cours d&apos;exécution avec ces données. L&apos;enregistrement de vos données à cet endroit peut aussi échouer.</translation>
    </message>
</context>
<context>
    <name>CalDav</name>
    <message>
        <source>%1 is no server address: it must start with https://.</source>
        <translation>%1 n&apos;est pas une adresse de serveur : elle doit commencer par https://.</translation>
    </message>
    <message>
        <source>%1 uses plain HTTP: anyone on the network between this computer and the server could read your password and your homework, and change them. Tavelin uses plain HTTP only to this computer, unless you accept that risk.</source>
        <translation>%1 utilise du HTTP non chiffré : n&apos;importe qui sur le réseau entre cet ordinateur et le serveur pourrait lire et modifier votre mot de passe et vos devoirs. Tavelin n&apos;utilise le HTTP non chiffré que vers cet ordinateur, sauf si vous acceptez ce risque.</translation>
    </message>
    <message>
        <source>The server %1 sent an answer larger than Tavelin accepts.</source>
        <translation>Le serveur %1 a envoyé une réponse plus grande que ce que Tavelin accepte.</translation>
    </message>
    <message>
        <source>The server %1 could not prove who it is: its certificate is not valid (%2). Tavelin sent it nothing.</source>
        <translation>Le serveur %1 n&apos;a pas pu prouver son identité : son certificat n&apos;est pas valide (%2). Tavelin ne lui a rien envoyé.</translation>
    </message>
    <message>
        <source>The server %1 did not accept the user name or password.</source>
        <translation>Le serveur %1 n&apos;a pas accepté le nom d&apos;utilisateur ou le mot de passe.</translation>
    </message>
    <message>
        <source>There is no task list at %1.</source>
        <translation>Il n&apos;y a pas de liste de tâches à %1.</translation>
    </message>
    <message>
        <source>The server %1 did not answer in time.</source>
        <translation>Le serveur %1 n&apos;a pas répondu à temps.</translation>
    </message>
    <message>
        <source>The server %1 cannot be reached: %2</source>
        <translation>Le serveur %1 est injoignable : %2</translation>
    </message>
    <message>
        <source>The server %1 answered with an error: %2 %3</source>
        <translation>Le serveur %1 a répondu par une erreur : %2 %3</translation>
    </message>
    <message>
        <source>The server %1 sends Tavelin round in circles.</source>
        <translation>Le serveur %1 renvoie Tavelin en rond.</translation>
    </message>
    <message>
        <source>No CalDAV server was found at %1.</source>
        <translation>Aucun serveur CalDAV n&apos;a été trouvé à %1.</translation>
    </message>
    <message>
        <source>The server %1 keeps no calendars for this user.</source>
        <translation>Le serveur %1 n&apos;a pas d&apos;agenda pour cet utilisateur.</translation>
    </message>
    <message>
        <source>The server %1 gave an answer Tavelin cannot read.</source>
        <translation>Le serveur %1 a donné une réponse que Tavelin ne sait pas lire.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Tavelin: a student&apos;s organiser with a record, a time table, notes, homework and an alarm clock.</source>
        <translation>Tavelin&#xa0;: un organiseur pour élèves avec fiche, emploi du temps, notes, devoirs et réveil.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version, the licence and the data folder, and end.</source>
        <translation>Afficher la version, la licence et le dossier des données, puis quitter.</translation>
    </message>
    <message>
        <source>Start hidden in the notification area (minimised where there is none), as at login. Alarms ring only while Tavelin runs.</source>
        <translation>Démarrer caché dans la zone de notification (réduit là où il n&apos;y en a pas), comme à l&apos;ouverture de session. Les alarmes ne sonnent que pendant que Tavelin tourne.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Usage: tavelin [options]</source>
        <extracomment>The first line of --help; &quot;tavelin&quot; is the command and stays as it is.</extracomment>
        <translation>Utilisation&#xa0;: tavelin [options]</translation>
    </message>
    <message>
        <source>tavelin: %1
Try &apos;tavelin --help&apos; for the options.
</source>
        <extracomment>%1 says what is wrong; &quot;tavelin&quot; is the command and stays as it is.</extracomment>
        <translation>tavelin&#xa0;: %1
Essayez «&#xa0;tavelin --help&#xa0;» pour voir les options.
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
Licence&#xa0;: %2 (%3).
Ceci est un logiciel libre&#xa0;: vous êtes libre de le modifier et de le partager. Il n&apos;y a AUCUNE GARANTIE, dans les limites permises par la loi.
Dossier des données&#xa0;: %4
</translation>
    </message>
    <message>
        <source>none, the folder Tavelin runs from cannot be found</source>
        <translation>aucun, le dossier depuis lequel Tavelin s&apos;exécute est introuvable</translation>
    </message>
    <message>
        <source> (yours, as Tavelin is installed)</source>
        <extracomment>Follows the data folder&apos;s path in the answer to --version.</extracomment>
        <translation> (le vôtre, car Tavelin est installé)</translation>
    </message>
    <message>
        <source> (beside the program)</source>
        <extracomment>Follows the data folder&apos;s path in the answer to --version.</extracomment>
        <translation> (à côté du programme)</translation>
    </message>
    <message>
        <source>not available (%1)</source>
        <translation>non disponible (%1)</translation>
    </message>
    <message>
        <source>available</source>
        <translation>disponible</translation>
    </message>
    <message>
        <source>Waking from sleep: %1
</source>
        <translation>Sortie de veille : %1
</translation>
    </message>
    <message>
        <source>Give only one of --sync-setup, --sync-now, --sync-stop and --export-ics.</source>
        <translation>Donnez une seule des options --sync-setup, --sync-now, --sync-stop et --export-ics.</translation>
    </message>
    <message>
        <source>--%1 goes only with %2.</source>
        <extracomment>%1 is an option such as --user, %2 the one it goes with.</extracomment>
        <translation>--%1 ne s&apos;emploie qu&apos;avec %2.</translation>
    </message>
    <message>
        <source>Set up the homework sync with the CalDAV server at &lt;url&gt;, as --user, the password read from standard input; lists the task lists found and picks one, or makes one named &quot;Homework&quot;.</source>
        <translation>Configurer la synchronisation des devoirs avec le serveur CalDAV à &lt;url&gt;, en tant que --user, le mot de passe lu sur l&apos;entrée standard ; affiche les listes de tâches trouvées et en choisit une, ou en crée une nommée « Devoirs ».</translation>
    </message>
    <message>
        <source>The user name on the server, for --sync-setup.</source>
        <translation>Le nom d&apos;utilisateur sur le serveur, pour --sync-setup.</translation>
    </message>
    <message>
        <source>With --sync-setup: the task list to sync with, by name or address; made when there is none of that name.</source>
        <translation>Avec --sync-setup : la liste de tâches à synchroniser, par son nom ou son adresse ; créée s&apos;il n&apos;y en a aucune de ce nom.</translation>
    </message>
    <message>
        <source>With --sync-setup: accept an http:// address of another computer, although anyone on the network could read and change the password and the homework sent.</source>
        <translation>Avec --sync-setup : accepter une adresse http:// d&apos;un autre ordinateur, bien que n&apos;importe qui sur le réseau puisse lire et modifier le mot de passe et les devoirs envoyés.</translation>
    </message>
    <message>
        <source>Sync the homework list with the server and end; the password comes from the desktop&apos;s secret store, else from standard input.</source>
        <translation>Synchroniser la liste des devoirs avec le serveur et terminer ; le mot de passe vient du trousseau du bureau, sinon de l&apos;entrée standard.</translation>
    </message>
    <message>
        <source>With --sync-now: where one side lost all its tasks, take that as deletions on the other.</source>
        <translation>Avec --sync-now : si un côté a perdu toutes ses tâches, le prendre pour des suppressions de l&apos;autre côté.</translation>
    </message>
    <message>
        <source>Stop syncing homework: forget the server and the password.</source>
        <translation>Arrêter la synchronisation des devoirs : oublier le serveur et le mot de passe.</translation>
    </message>
    <message>
        <source>Write the homework list to &lt;file&gt; as iCalendar tasks (.ics).</source>
        <translation>Écrire la liste des devoirs dans &lt;file&gt; sous forme de tâches iCalendar (.ics).</translation>
    </message>
    <message>
        <source>--sync-setup needs --user NAME.</source>
        <translation>--sync-setup a besoin de --user NOM.</translation>
    </message>
</context>
<context>
    <name>DataFiles</name>
    <message>
        <source>%1 in %2 is a link that another user put there. Tavelin neither reads nor writes through it and leaves it as it is.</source>
        <translation>%1 dans %2 est un lien placé là par un autre utilisateur. Tavelin ne lit ni n&apos;écrit à travers ce lien et le laisse tel quel.</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>Saving Error</source>
        <translation>Erreur d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Somthing wrong happend, either you&apos;ve deleted the setting files genertaed by Tavelin
or you don&apos;t have the access to write files in within this accout.
 the program will not load any information sorry for this distribution</source>
        <extracomment>The English text&apos;s spelling mistakes are its own: a translation says the same in correct language.</extracomment>
        <translation>Un problème est survenu&#xa0;: soit vous avez supprimé les fichiers de réglages créés par Tavelin,
soit vous n&apos;avez pas le droit d&apos;écrire des fichiers avec ce compte.
Le programme ne chargera aucune donnée. Veuillez nous excuser pour ce désagrément.</translation>
    </message>
    <message>
        <source>Somthing wrong happend, either disk space is full or you don&apos;t have the access to write files in within this accout.
 the program will not save any information sorry for this distribution</source>
        <extracomment>The English text&apos;s spelling mistakes are its own: a translation says the same in correct language.</extracomment>
        <translation>Un problème est survenu&#xa0;: soit le disque est plein, soit vous n&apos;avez pas le droit d&apos;écrire des fichiers avec ce compte.
Le programme n&apos;enregistrera aucune donnée. Veuillez nous excuser pour ce désagrément.</translation>
    </message>
    <message>
        <source>Tavelin cannot find the folder it runs from, so it cannot read or save your data.
Nothing has been read or written, and Tavelin will close now.</source>
        <translation>Tavelin ne trouve pas le dossier depuis lequel il s&apos;exécute&#xa0;; il ne peut donc ni lire ni enregistrer vos données.
Rien n&apos;a été lu ni écrit, et Tavelin va maintenant se fermer.</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Rechercher :</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Respecter la &amp;casse</translation>
    </message>
    <message>
        <source>&amp;Wrap around</source>
        <translation>&amp;Boucler la recherche</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>Texte à rechercher</translation>
    </message>
    <message>
        <source>Find the previous match (Shift+F3)</source>
        <translation>Rechercher l&apos;occurrence précédente (Maj+F3)</translation>
    </message>
    <message>
        <source>Find the next match (F3)</source>
        <translation>Rechercher l&apos;occurrence suivante (F3)</translation>
    </message>
    <message>
        <source>×</source>
        <extracomment>The close button&apos;s caption in the find bar; a cross.</extracomment>
        <translation>×</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Fermer la barre de recherche</translation>
    </message>
    <message>
        <source>Close the find bar (Escape)</source>
        <translation>Fermer la barre de recherche (Échap)</translation>
    </message>
    <message>
        <source>Continued from the bottom</source>
        <translation>Reprise depuis la fin</translation>
    </message>
    <message>
        <source>Continued from the top</source>
        <translation>Reprise depuis le début</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
</context>
<context>
    <name>HomeworkDue</name>
    <message>
        <source>today %1</source>
        <translation>aujourd’hui %1</translation>
    </message>
    <message>
        <source>tomorrow %1</source>
        <translation>demain %1</translation>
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
        <translation>devoirs</translation>
    </message>
    <message>
        <source>iCalendar Files|*.ics</source>
        <translation>Fichiers iCalendar|*.ics</translation>
    </message>
    <message>
        <source>The homework could not be exported: %1 could not be written (the disk may be full, or the folder read-only).</source>
        <translation>Les devoirs n’ont pas pu être exportés : impossible d’écrire %1 (le disque est peut-être plein, ou le dossier en lecture seule).</translation>
    </message>
</context>
<context>
    <name>HomeworkPage</name>
    <message>
        <source>Name</source>
        <translation>Devoir</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Home work list</source>
        <translation>Liste des devoirs</translation>
    </message>
    <message>
        <source>to Delete a HW: Select it and  Press [ Del ]</source>
        <translation>Pour supprimer un devoir&#xa0;: sélectionnez-le et appuyez sur [ Suppr ]</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Add a Home Work</source>
        <translation>Ajouter un devoir</translation>
    </message>
    <message>
        <source>Select Date &amp; Time</source>
        <translation>À rendre le</translation>
    </message>
    <message>
        <source> (date)</source>
        <extracomment>Follows the label&apos;s words in the date picker&apos;s name for screen readers.</extracomment>
        <translation> (date)</translation>
    </message>
    <message>
        <source> (time)</source>
        <extracomment>Follows the label&apos;s words in the time picker&apos;s name for screen readers.</extracomment>
        <translation> (heure)</translation>
    </message>
    <message>
        <source>Name of the H.Work</source>
        <translation>Nom du devoir</translation>
    </message>
    <message>
        <source>Math Ex</source>
        <extracomment>The homework name the form starts with, short for &quot;Math Exercise&quot;; the student types over it.</extracomment>
        <translation>Exo de maths</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>AJOUTER</translation>
    </message>
    <message>
        <source>Add the homework</source>
        <translation>Ajouter le devoir</translation>
    </message>
    <message>
        <source>Homework due: %1 — %2</source>
        <translation>Devoir à rendre : %1 — %2</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>past due since %1</source>
        <translation>en retard depuis %1</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n homework past due or due within a day</source>
        <translation>
            <numerusform>%n devoir en retard ou à rendre dans la journée</numerusform>
            <numerusform>%n devoirs en retard ou à rendre dans la journée</numerusform>
        </translation>
    </message>
    <message>
        <source>Past due since %1</source>
        <translation>En retard depuis %1</translation>
    </message>
    <message numerus="yes">
        <source>%n homework due within a day</source>
        <translation>
            <numerusform>%n devoir à rendre dans la journée</numerusform>
            <numerusform>%n devoirs à rendre dans la journée</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n homework due now</source>
        <translation>
            <numerusform>%n devoir à rendre maintenant</numerusform>
            <numerusform>%n devoirs à rendre maintenant</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>Trier par nom</translation>
    </message>
    <message>
        <source>Sort by Date &amp;&amp; Time</source>
        <translation>Trier par date &amp;&amp; heure</translation>
    </message>
    <message>
        <source>Name of the homework</source>
        <translation>Nom du devoir</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Date d&apos;échéance</translation>
    </message>
    <message>
        <source>Due time</source>
        <translation>Heure d&apos;échéance</translation>
    </message>
    <message>
        <source>Sync homework…</source>
        <translation>Synchroniser les devoirs…</translation>
    </message>
    <message>
        <source>Export homework…</source>
        <translation>Exporter les devoirs…</translation>
    </message>
</context>
<context>
    <name>HomeworkSyncer</name>
    <message>
        <source>Synced %1</source>
        <translation>Synchronisé %1</translation>
    </message>
    <message>
        <source>Not synced yet</source>
        <translation>Pas encore synchronisé</translation>
    </message>
    <message>
        <source>The password of %1 for the homework sync with %2:</source>
        <translation>Le mot de passe de %1 pour la synchronisation des devoirs avec %2 :</translation>
    </message>
    <message>
        <source>Not synced: no password</source>
        <translation>Non synchronisé : pas de mot de passe</translation>
    </message>
    <message>
        <source> (conflict)</source>
        <translation> (conflit)</translation>
    </message>
    <message>
        <source>Not synced: %1 cannot be written</source>
        <translation>Non synchronisé : %1 ne peut pas être écrit</translation>
    </message>
    <message>
        <source>The server refused the password of %1. The password for the homework sync with %2:</source>
        <translation>Le serveur a refusé le mot de passe de %1. Le mot de passe pour la synchronisation des devoirs avec %2 :</translation>
    </message>
    <message>
        <source>server not reachable</source>
        <translation>serveur injoignable</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>mot de passe incorrect</translation>
    </message>
    <message>
        <source>certificate not valid</source>
        <translation>certificat non valide</translation>
    </message>
    <message>
        <source>task list gone</source>
        <translation>liste de tâches disparue</translation>
    </message>
    <message>
        <source>plain HTTP not accepted</source>
        <translation>HTTP non chiffré refusé</translation>
    </message>
    <message>
        <source>the server answered with an error</source>
        <translation>le serveur a répondu par une erreur</translation>
    </message>
    <message>
        <source>Not synced since %1: %2</source>
        <translation>Non synchronisé depuis %1 : %2</translation>
    </message>
    <message>
        <source>Not synced yet: %1</source>
        <translation>Pas encore synchronisé : %1</translation>
    </message>
    <message numerus="yes">
        <source>The task list on the server has none of the %n homework synced before.</source>
        <translation>
            <numerusform>La liste de tâches sur le serveur n’a plus le devoir synchronisé auparavant (%n).</numerusform>
            <numerusform>La liste de tâches sur le serveur n’a plus aucun des %n devoirs synchronisés auparavant.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The homework list here has none of the %n homework synced before.</source>
        <translation>
            <numerusform>La liste des devoirs ici n’a plus le devoir synchronisé auparavant (%n).</numerusform>
            <numerusform>La liste des devoirs ici n’a plus aucun des %n devoirs synchronisés auparavant.</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove them here too</source>
        <translation>Les supprimer ici aussi</translation>
    </message>
    <message>
        <source>Send them to the server again</source>
        <translation>Les renvoyer au serveur</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>Mark them completed on the server</source>
        <translation>Les marquer terminés sur le serveur</translation>
    </message>
    <message>
        <source>Bring them back</source>
        <translation>Les rétablir</translation>
    </message>
    <message>
        <source>Not synced: waiting for your answer</source>
        <translation>Non synchronisé : en attente de votre réponse</translation>
    </message>
    <message>
        <source>“%1” deleted: it is marked done on the server at the next sync.</source>
        <translation>« %1 » supprimé : il sera marqué comme fait sur le serveur à la prochaine synchronisation.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>Homework sync</source>
        <translation>Synchronisation des devoirs</translation>
    </message>
    <message numerus="yes">
        <source>%n items in the task list on the server cannot be read, so the sync leaves them as they are:</source>
        <translation>
            <numerusform>%n élément de la liste de tâches sur le serveur est illisible : la synchronisation le laisse tel quel :</numerusform>
            <numerusform>%n éléments de la liste de tâches sur le serveur sont illisibles : la synchronisation les laisse tels quels :</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HomeworkTask</name>
    <message>
        <source>it is not iCalendar data</source>
        <translation>ce ne sont pas des données iCalendar</translation>
    </message>
    <message>
        <source>its task has no UID</source>
        <translation>sa tâche n&apos;a pas d&apos;UID</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Student Information</source>
        <translation>Fiche élève</translation>
    </message>
    <message>
        <source>Tavelin &gt;&gt; Student Information</source>
        <translation>Tavelin &gt;&gt; Fiche élève</translation>
    </message>
    <message>
        <source>Time Table</source>
        <translation>Emploi du temps</translation>
    </message>
    <message>
        <source>Tavelin &gt;&gt; Time Table</source>
        <translation>Tavelin &gt;&gt; Emploi du temps</translation>
    </message>
    <message>
        <source>Note Taker</source>
        <translation>Bloc-notes</translation>
    </message>
    <message>
        <source>Tavelin &gt;&gt; Note Taker</source>
        <translation>Tavelin &gt;&gt; Bloc-notes</translation>
    </message>
    <message>
        <source>Home Work Reminder</source>
        <translation>Devoirs</translation>
    </message>
    <message>
        <source>Tavelin &gt;&gt; Home Work Reminder</source>
        <translation>Tavelin &gt;&gt; Devoirs</translation>
    </message>
    <message>
        <source>Alarm Clock</source>
        <translation>Réveil</translation>
    </message>
    <message>
        <source>Tavelin &gt;&gt; Alarm Clock</source>
        <translation>Tavelin &gt;&gt; Réveil</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Tavelin &gt;&gt; About</source>
        <translation>Tavelin &gt;&gt; À propos</translation>
    </message>
    <message>
        <source>Minimize to tray</source>
        <translation>Réduire en icône</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
</context>
<context>
    <name>NotesPage</name>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Tavelin Organizer | QERN</source>
        <translation>Organiseur Tavelin | QERN</translation>
    </message>
    <message>
        <source>Alarm missed</source>
        <translation>Alarme manquée</translation>
    </message>
    <message>
        <source>Show Tavelin</source>
        <translation>Afficher Tavelin</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>No notification area: Tavelin is minimised instead</source>
        <translation>Pas de zone de notification : Tavelin est réduit à la place</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Tavelin is closed: the alarm will not ring</source>
        <translation>Tavelin est fermé&#xa0;: l’alarme ne sonnera pas</translation>
    </message>
    <message>
        <source>Start Tavelin again for its alarms, or choose &quot;Keep armed after a restart&quot; and &quot;Start Tavelin at login&quot; on the Alarm Clock page.</source>
        <translation>Relancez Tavelin pour ses alarmes, ou cochez «&#xa0;Garder activées au redémarrage&#xa0;» et «&#xa0;Lancer Tavelin à la connexion&#xa0;» sur la page Réveil.</translation>
    </message>
    <message>
        <source>Sync homework…</source>
        <translation>Synchroniser les devoirs…</translation>
    </message>
    <message>
        <source>Export homework…</source>
        <translation>Exporter les devoirs…</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>bitmap</source>
        <extracomment>A kind of picture file, as in &quot;a valid bitmap picture&quot;.</extracomment>
        <translation>bitmap</translation>
    </message>
    <message>
        <source>The picture file &quot;%1&quot; is not a file</source>
        <translation>Le fichier image «&#xa0;%1&#xa0;» n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>Cannot open the picture file &quot;%1&quot;: %2</source>
        <extracomment>%2 is the system&apos;s reason.</extracomment>
        <translation>Impossible d&apos;ouvrir le fichier image «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>The picture file &quot;%1&quot; is too large to load</source>
        <translation>Le fichier image «&#xa0;%1&#xa0;» est trop volumineux pour être chargé</translation>
    </message>
    <message>
        <source>Cannot read the picture file &quot;%1&quot;: %2</source>
        <extracomment>%2 is the system&apos;s reason.</extracomment>
        <translation>Impossible de lire le fichier image «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>picture</source>
        <extracomment>Completes &quot;&quot;%1&quot; is not a valid %2&quot; for a file of no particular kind.</extracomment>
        <translation>image</translation>
    </message>
    <message>
        <source>%1 picture</source>
        <extracomment>%1 is a kind of picture file: bitmap, JPEG, PNG or GIF.</extracomment>
        <translation>image %1</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large to load (%2 x %3)</source>
        <extracomment>%2 x %3 are the picture&apos;s width and height in pixels.</extracomment>
        <translation>L&apos;image «&#xa0;%1&#xa0;» est trop grande pour être chargée (%2 × %3)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid %2</source>
        <extracomment>%2 is &quot;picture&quot; or a kind of picture, such as &quot;JPEG picture&quot;.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une %2 valide</translation>
    </message>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation>Extension de fichier image inconnue (.%1)</translation>
    </message>
</context>
<context>
    <name>PictureSlot</name>
    <message>
        <source>BMP Images</source>
        <translation>Images BMP</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
</context>
<context>
    <name>StudentPage</name>
    <message>
        <source>Student Name:</source>
        <translation>Nom de l&apos;élève&#xa0;:</translation>
    </message>
    <message>
        <source>Social ID#:</source>
        <translation>Identifiant&#xa0;:</translation>
    </message>
    <message>
        <source>School / University Name:</source>
        <translation>École / Université&#xa0;:</translation>
    </message>
    <message>
        <source>My School / University ID#:</source>
        <translation>N° d&apos;élève / d&apos;étudiant&#xa0;:</translation>
    </message>
    <message>
        <source>Student photo</source>
        <translation>Photo de l&apos;élève</translation>
    </message>
    <message>
        <source>105 x 120</source>
        <extracomment>Shown where the photo goes while there is none: its size in pixels.</extracomment>
        <translation>105 × 120</translation>
    </message>
    <message>
        <source>Brows...</source>
        <extracomment>The program&apos;s own spelling of &quot;Browse...&quot;; a translation spells it correctly.</extracomment>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Choose the student photo</source>
        <translation>Choisir la photo de l&apos;élève</translation>
    </message>
</context>
<context>
    <name>SyncCommands</name>
    <message>
        <source>Tavelin is running with the data in %1, so nothing was done here. Use the running Tavelin, or close it and try again.</source>
        <translation>Tavelin tourne avec les données de %1, donc rien n&apos;a été fait ici. Utilisez le Tavelin en cours, ou fermez-le et réessayez.</translation>
    </message>
    <message>
        <source>To accept the risk, add --allow-plain-http.</source>
        <translation>Pour accepter ce risque, ajoutez --allow-plain-http.</translation>
    </message>
    <message>
        <source>Password for %1 at %2: </source>
        <translation>Mot de passe de %1 sur %2 : </translation>
    </message>
    <message>
        <source>%1 in %2 is a link that another user put there. Tavelin neither reads nor writes through it.</source>
        <translation>%1 dans %2 est un lien qu&apos;un autre utilisateur y a mis. Tavelin ne lit ni n&apos;écrit à travers lui.</translation>
    </message>
    <message>
        <source>%1 in %2 cannot be read, so nothing was done.</source>
        <translation>%1 dans %2 ne peut pas être lu, donc rien n&apos;a été fait.</translation>
    </message>
    <message>
        <source>%1 in %2 could not be written (the disk may be full, or the folder read-only). The server&apos;s changes come again at the next sync.</source>
        <translation>%1 dans %2 n&apos;a pas pu être écrit (le disque est peut-être plein, ou le dossier en lecture seule). Les modifications du serveur reviendront à la prochaine synchronisation.</translation>
    </message>
    <message>
        <source>The sync&apos;s state could not be written to %1 (the disk may be full, or the folder read-only).</source>
        <translation>L&apos;état de la synchronisation n&apos;a pas pu être écrit dans %1 (le disque est peut-être plein, ou le dossier en lecture seule).</translation>
    </message>
    <message>
        <source>Homework</source>
        <translation>Devoirs</translation>
    </message>
    <message>
        <source>No password was given on standard input.</source>
        <translation>Aucun mot de passe n&apos;a été donné sur l&apos;entrée standard.</translation>
    </message>
    <message>
        <source>No task lists were found at %1.</source>
        <translation>Aucune liste de tâches n&apos;a été trouvée à %1.</translation>
    </message>
    <message>
        <source>Task lists found at %1:</source>
        <translation>Listes de tâches trouvées à %1 :</translation>
    </message>
    <message>
        <source>Made the task list &quot;%1&quot; &lt;%2&gt;.</source>
        <translation>Liste de tâches « %1 » &lt;%2&gt; créée.</translation>
    </message>
    <message>
        <source>The password is kept in the desktop&apos;s secret store.</source>
        <translation>Le mot de passe est gardé dans le trousseau du bureau.</translation>
    </message>
    <message>
        <source>The desktop has no secret store to keep the password in (%1), so Tavelin asks for it at each sync: give it on standard input to tavelin --sync-now.</source>
        <translation>Le bureau n&apos;a pas de trousseau où garder le mot de passe (%1), donc Tavelin le demande à chaque synchronisation : donnez-le à tavelin --sync-now sur l&apos;entrée standard.</translation>
    </message>
    <message>
        <source>Homework is synced with &quot;%1&quot;. Run tavelin --sync-now to sync.</source>
        <translation>Les devoirs sont synchronisés avec « %1 ». Lancez tavelin --sync-now pour synchroniser.</translation>
    </message>
    <message>
        <source>Homework sync is not set up: run tavelin --sync-setup URL --user NAME first.</source>
        <translation>La synchronisation des devoirs n&apos;est pas configurée : lancez d&apos;abord tavelin --sync-setup URL --user NOM.</translation>
    </message>
    <message>
        <source>No password: the desktop&apos;s secret store keeps none for this server, and none was given on standard input.</source>
        <translation>Pas de mot de passe : le trousseau du bureau n&apos;en a aucun pour ce serveur, et aucun n&apos;a été donné sur l&apos;entrée standard.</translation>
    </message>
    <message>
        <source> (conflict)</source>
        <extracomment>Ends the name of the homework that keeps this computer&apos;s version of a task changed here and elsewhere; the leading space separates it.</extracomment>
        <translation> (conflit)</translation>
    </message>
    <message>
        <source>Nothing was synced.</source>
        <translation>Rien n&apos;a été synchronisé.</translation>
    </message>
    <message>
        <source>Skipped an item the server holds, which cannot be read: %1</source>
        <translation>Un élément du serveur qui ne peut pas être lu a été ignoré : %1</translation>
    </message>
    <message>
        <source>Synced with &quot;%1&quot;: %2, %3, %4.</source>
        <translation>Synchronisé avec « %1 » : %2, %3, %4.</translation>
    </message>
    <message numerus="yes">
        <source>%n sent</source>
        <translation>
            <numerusform>%n envoyée</numerusform>
            <numerusform>%n envoyées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n received</source>
        <translation>
            <numerusform>%n reçue</numerusform>
            <numerusform>%n reçues</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n conflicts</source>
        <translation>
            <numerusform>%n conflit</numerusform>
            <numerusform>%n conflits</numerusform>
        </translation>
    </message>
    <message>
        <source>Some changes could not be sent; they are sent at the next sync.</source>
        <translation>Certaines modifications n&apos;ont pas pu être envoyées ; elles le seront à la prochaine synchronisation.</translation>
    </message>
    <message>
        <source>Homework sync is not set up.</source>
        <translation>La synchronisation des devoirs n&apos;est pas configurée.</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>%1 n&apos;a pas pu être supprimé.</translation>
    </message>
    <message>
        <source>Homework is no longer synced, and the password is forgotten. The tasks on the server and the list here stay as they are.</source>
        <translation>Les devoirs ne sont plus synchronisés, et le mot de passe est oublié. Les tâches sur le serveur et la liste ici restent telles quelles.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1 n&apos;a pas pu être écrit.</translation>
    </message>
    <message numerus="yes">
        <source>Wrote %n homework to %1.</source>
        <translation>
            <numerusform>%n devoir écrit dans %1.</numerusform>
            <numerusform>%n devoirs écrits dans %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The server has none of the %n tasks synced last time: it may have lost them, or they were removed elsewhere. Nothing was changed.</source>
        <translation>
            <numerusform>Le serveur n&apos;a plus aucune des %n tâches synchronisées la dernière fois : il les a peut-être perdues, ou elles ont été supprimées ailleurs. Rien n&apos;a été modifié.</numerusform>
            <numerusform>Le serveur n&apos;a plus aucune des %n tâches synchronisées la dernière fois : il les a peut-être perdues, ou elles ont été supprimées ailleurs. Rien n&apos;a été modifié.</numerusform>
        </translation>
    </message>
    <message>
        <source>To remove them here too, run tavelin --sync-now --accept-deletions; to send them to the server again, set up the sync again with tavelin --sync-setup.</source>
        <translation>Pour les supprimer ici aussi, lancez tavelin --sync-now --accept-deletions ; pour les envoyer de nouveau au serveur, configurez à nouveau la synchronisation avec tavelin --sync-setup.</translation>
    </message>
    <message numerus="yes">
        <source>The homework list here is empty, but %n tasks were synced last time. Nothing was changed.</source>
        <translation>
            <numerusform>La liste des devoirs ici est vide, mais %n tâche a été synchronisée la dernière fois. Rien n&apos;a été modifié.</numerusform>
            <numerusform>La liste des devoirs ici est vide, mais %n tâches ont été synchronisées la dernière fois. Rien n&apos;a été modifié.</numerusform>
        </translation>
    </message>
    <message>
        <source>To mark them all completed on the server, run tavelin --sync-now --accept-deletions; to have them back here, set up the sync again with tavelin --sync-setup.</source>
        <translation>Pour les marquer toutes comme terminées sur le serveur, lancez tavelin --sync-now --accept-deletions ; pour les retrouver ici, configurez à nouveau la synchronisation avec tavelin --sync-setup.</translation>
    </message>
</context>
<context>
    <name>SyncSetupDialog</name>
    <message>
        <source>Sync homework</source>
        <translation>Synchroniser les devoirs</translation>
    </message>
    <message>
        <source>Your homework can be kept in a task list on your own server (Nextcloud, Radicale or any CalDAV server), where your phone and your other computers read it too.</source>
        <translation>Tes devoirs peuvent être gardés dans une liste de tâches sur ton propre serveur (Nextcloud, Radicale ou tout serveur CalDAV), où ton téléphone et tes autres ordinateurs les lisent aussi.</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Adresse du serveur</translation>
    </message>
    <message>
        <source>&amp;Server address:</source>
        <translation>Adresse du &amp;serveur :</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nom d’utilisateur</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>Nom d’&amp;utilisateur :</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>Mot de &amp;passe :</translation>
    </message>
    <message>
        <source>&amp;Find task lists</source>
        <translation>&amp;Chercher les listes de tâches</translation>
    </message>
    <message>
        <source>Task lists</source>
        <translation>Listes de tâches</translation>
    </message>
    <message>
        <source>&amp;Task list:</source>
        <translation>&amp;Liste de tâches :</translation>
    </message>
    <message>
        <source>S&amp;ync with this list</source>
        <translation>S&amp;ynchroniser avec cette liste</translation>
    </message>
    <message>
        <source>S&amp;top syncing</source>
        <translation>&amp;Arrêter la synchronisation</translation>
    </message>
    <message>
        <source>Forgets the server and the password; the tasks on the server and the list here stay as they are.</source>
        <translation>Oublie le serveur et le mot de passe ; les tâches sur le serveur et la liste ici restent telles quelles.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Homework is synced with the task list “%1” on %2, as %3.</source>
        <translation>Les devoirs sont synchronisés avec la liste de tâches « %1 » sur %2, en tant que %3.</translation>
    </message>
    <message>
        <source>Give the server&apos;s address, your user name and your password.</source>
        <translation>Indique l’adresse du serveur, ton nom d’utilisateur et ton mot de passe.</translation>
    </message>
    <message>
        <source>“%1” is not a server address.</source>
        <translation>« %1 » n’est pas une adresse de serveur.</translation>
    </message>
    <message>
        <source>Looking for task lists…</source>
        <translation>Recherche des listes de tâches…</translation>
    </message>
    <message>
        <source>The server has no task list for %1, and no place to make one.</source>
        <translation>Le serveur n’a aucune liste de tâches pour %1, ni d’endroit où en créer une.</translation>
    </message>
    <message>
        <source>Homework</source>
        <translation>Devoirs</translation>
    </message>
    <message>
        <source>Create “Homework”</source>
        <translation>Créer « Devoirs »</translation>
    </message>
    <message>
        <source>The server has no task list yet: Tavelin can make one.</source>
        <translation>Le serveur n’a pas encore de liste de tâches : Tavelin peut en créer une.</translation>
    </message>
    <message numerus="yes">
        <source>Found %n task lists. Pick the one to keep your homework in.</source>
        <translation>
            <numerusform>%n liste de tâches trouvée. Choisis celle où garder tes devoirs.</numerusform>
            <numerusform>%n listes de tâches trouvées. Choisis celle où garder tes devoirs.</numerusform>
        </translation>
    </message>
    <message>
        <source>Making the task list…</source>
        <translation>Création de la liste de tâches…</translation>
    </message>
    <message>
        <source>The sync could not be set up: its file in the data folder could not be written (the disk may be full, or the folder read-only).</source>
        <translation>La synchronisation n’a pas pu être mise en place : son fichier dans le dossier de données n’a pas pu être écrit (le disque est peut-être plein, ou le dossier en lecture seule).</translation>
    </message>
    <message>
        <source>The desktop has no password store to keep the password in, so Tavelin asks for it once each time it starts.</source>
        <translation>Le bureau n’a pas de trousseau où garder le mot de passe : Tavelin le demande donc une fois à chaque démarrage.</translation>
    </message>
    <message>
        <source>Homework is no longer synced, and the password is forgotten. The tasks on the server and the list here stay as they are.</source>
        <translation>Les devoirs ne sont plus synchronisés et le mot de passe est oublié. Les tâches sur le serveur et la liste ici restent telles quelles.</translation>
    </message>
    <message>
        <source>%1 is reached over plain HTTP, without encryption: anyone on the network between you and it could read your password and your homework, and change them. Use it all the same?</source>
        <translation>%1 est joint en HTTP simple, sans chiffrement : n’importe qui sur le réseau entre toi et lui pourrait lire ton mot de passe et tes devoirs, et les modifier. L’utiliser quand même ?</translation>
    </message>
    <message>
        <source>Not set up: the server&apos;s address uses plain HTTP. Use an https:// address where the server offers one.</source>
        <translation>Non mis en place : l’adresse du serveur utilise le HTTP simple. Utilise une adresse https:// si le serveur en propose une.</translation>
    </message>
    <message>
        <source>The server could not be reached. Check the address and the network, then try again.</source>
        <translation>Le serveur n’a pas pu être joint. Vérifie l’adresse et le réseau, puis réessaie.</translation>
    </message>
    <message>
        <source>The server refused the user name or the password.</source>
        <translation>Le serveur a refusé le nom d’utilisateur ou le mot de passe.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not valid for this address, so nothing was sent to it.</source>
        <translation>Le certificat du serveur n’est pas valide pour cette adresse : rien ne lui a été envoyé.</translation>
    </message>
    <message>
        <source>No task list was found at this address.</source>
        <translation>Aucune liste de tâches n’a été trouvée à cette adresse.</translation>
    </message>
    <message>
        <source>The server answered with an error.</source>
        <translation>Le serveur a répondu par une erreur.</translation>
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
        <translation>Les réglages de la synchronisation des devoirs dans %1 sont endommagés ou illisibles, donc les devoirs ne sont pas synchronisés. Configurez à nouveau la synchronisation pour continuer ; rien n&apos;est perdu dans votre liste de devoirs.</translation>
    </message>
</context>
<context>
    <name>TimeTablePage</name>
    <message>
        <source>Time table picture</source>
        <translation>Image de l&apos;emploi du temps</translation>
    </message>
    <message>
        <source>196 x 538</source>
        <extracomment>Shown where the picture goes while there is none: its size in pixels.</extracomment>
        <translation>196 × 538</translation>
    </message>
    <message>
        <source>Brows..</source>
        <extracomment>The program&apos;s own spelling of &quot;Browse...&quot;; a translation spells it correctly.</extracomment>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Choose the time table picture</source>
        <translation>Choisir l&apos;image de l&apos;emploi du temps</translation>
    </message>
    <message>
        <source>From Clipboard</source>
        <translation>Du presse-papiers</translation>
    </message>
    <message>
        <source>Take the time table picture from the clipboard</source>
        <translation>Prendre l&apos;image de l&apos;emploi du temps dans le presse-papiers</translation>
    </message>
    <message>
        <source>Unsupported clipboard format</source>
        <translation>Format du presse-papiers non pris en charge</translation>
    </message>
    <message>
        <source>Paste the time table picture</source>
        <translation>Coller l’image de l’emploi du temps</translation>
    </message>
</context>
<context>
    <name>platform::KeepAwake</name>
    <message>
        <source>An alarm is ringing</source>
        <translation>Une alarme sonne</translation>
    </message>
</context>
<context>
    <name>platform::SoundOutput</name>
    <message>
        <source>The alarm sound &quot;%1&quot; is too large to play; the built-in alarm tone rings instead.</source>
        <translation>La sonnerie «&#xa0;%1&#xa0;» est trop volumineuse pour être jouée&#xa0;; la sonnerie intégrée retentit à la place.</translation>
    </message>
</context>
<context>
    <name>platform::Waker</name>
    <message>
        <source>no wake helper is installed with Tavelin</source>
        <translation>aucun assistant de réveil n’est installé avec Tavelin</translation>
    </message>
    <message>
        <source>the wake helper does not start: %1</source>
        <translation>l’assistant de réveil ne démarre pas : %1</translation>
    </message>
    <message>
        <source>the wake helper gives no answer</source>
        <translation>l’assistant de réveil ne répond pas</translation>
    </message>
    <message>
        <source>no real-time clock here can wake the computer</source>
        <translation>aucune horloge temps réel ne peut réveiller cet ordinateur</translation>
    </message>
    <message>
        <source>no timer can be made</source>
        <translation>aucune minuterie ne peut être créée</translation>
    </message>
    <message>
        <source>this computer cannot be woken by a timer</source>
        <translation>cet ordinateur ne peut pas être réveillé par une minuterie</translation>
    </message>
    <message>
        <source>not on this system</source>
        <translation>pas sur ce système</translation>
    </message>
    <message>
        <source>another user could have put the wake helper %1 there or could change it, so Tavelin does not run it</source>
        <translation>un autre utilisateur a pu placer l’assistant de réveil %1 à cet endroit ou peut le modifier, Tavelin ne l’exécute donc pas</translation>
    </message>
    <message>
        <source>the wake helper cannot be started safely here</source>
        <translation>l’assistant de réveil ne peut pas être démarré en toute sécurité ici</translation>
    </message>
    <message>
        <source>only members of the group %1 may run the wake helper</source>
        <translation>seuls les membres du groupe %1 peuvent exécuter l’assistant de réveil</translation>
    </message>
</context>
</TS>
