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
