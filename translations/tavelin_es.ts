<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutPage</name>
    <message>
        <source>About picture</source>
        <translation>Imagen de la página Acerca de</translation>
    </message>
    <message>
        <source>Click here to visit myAbout page... [ %1 ]</source>
        <extracomment>%1 is the web site&apos;s address.</extracomment>
        <translation>Visita mi página «Acerca de»... [ %1 ]</translation>
    </message>
    <message>
        <source>Opens the about page in the web browser</source>
        <translation>Abre la página «Acerca de» en el navegador web</translation>
    </message>
    <message>
        <source>Click here to Contact ME ... [ %1 ]</source>
        <extracomment>%1 is the contact e-mail address.</extracomment>
        <translation>Contáctame ... [ %1 ]</translation>
    </message>
    <message>
        <source>Opens the contact page in the web browser</source>
        <translation>Abre la página de contacto en el navegador web</translation>
    </message>
    <message>
        <source>Did you Liked this free software ?
there are many more free software @ my Web-Site
Please support me by showing up my banners
in your signitures and / or WebSite, blogs, spaces.. ;-)

                                -QERN</source>
        <extracomment>The author&apos;s note in his own words and spelling; a translation says it in correct language and keeps the signature on its own line.</extracomment>
        <translation>¿Te ha gustado este software libre?
En mi sitio web hay mucho más.
Apóyame mostrando mis banners
en tus firmas y/o en tu sitio web, blogs, espacios... ;-)

                                -QERN</translation>
    </message>
</context>
<context>
    <name>AlarmPage</name>
    <message>
        <source>Snooze</source>
        <translation>Posponer</translation>
    </message>
    <message>
        <source>Alarm[%1] Time</source>
        <translation>Alarma [%1]</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activar</translation>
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
        <translation>Sonido:</translation>
    </message>
    <message>
        <source>Brows...</source>
        <extracomment>The program&apos;s own spelling of &quot;Browse...&quot;; a translation spells it correctly.</extracomment>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Choose the alarm sound</source>
        <translation>Elegir el sonido de alarma</translation>
    </message>
    <message>
        <source>Preview alarm sound</source>
        <translation>Escuchar el sonido de alarma</translation>
    </message>
    <message>
        <source>Plays the alarm sound; press again to stop</source>
        <translation>Reproduce el sonido de alarma; pulsa de nuevo para detenerlo</translation>
    </message>
    <message>
        <source>WAV Files</source>
        <translation>Archivos WAV</translation>
    </message>
    <message>
        <source>No alarm is armed</source>
        <translation>No hay ninguna alarma activada</translation>
    </message>
    <message>
        <source>Alarm %1 time</source>
        <translation>Hora de la alarma %1</translation>
    </message>
    <message>
        <source>Disable alarm %1</source>
        <translation>Desactivar la alarma %1</translation>
    </message>
    <message>
        <source>Activate alarm %1</source>
        <translation>Activar la alarma %1</translation>
    </message>
    <message>
        <source>Alarm %1 (%2) was missed while the computer was asleep or stopped.</source>
        <translation>La alarma %1 (%2) se perdió mientras el ordenador estaba suspendido o detenido.</translation>
    </message>
    <message>
        <source>Alarm 1 — %1</source>
        <translation>Alarma 1 — %1</translation>
    </message>
    <message>
        <source>Alarm 2 — %1</source>
        <translation>Alarma 2 — %1</translation>
    </message>
    <message>
        <source>Snooze over — %1</source>
        <translation>Fin de la repetición — %1</translation>
    </message>
    <message>
        <source>Alarm %1 rings on %2</source>
        <translation>La alarma %1 suena el %2</translation>
    </message>
    <message>
        <source>Keep armed after a restart</source>
        <translation>Mantener activadas al reiniciar</translation>
    </message>
    <message>
        <source>Keep alarms armed after a restart</source>
        <translation>Mantener las alarmas activadas tras reiniciar</translation>
    </message>
    <message>
        <source>Start Tavelin at login</source>
        <translation>Abrir Tavelin al iniciar sesión</translation>
    </message>
    <message>
        <source>Tavelin could not add itself to the programs started at login.</source>
        <translation>Tavelin no pudo añadirse a los programas que se abren al iniciar sesión.</translation>
    </message>
    <message>
        <source>Tavelin could not remove itself from the programs started at login.</source>
        <translation>Tavelin no pudo quitarse de los programas que se abren al iniciar sesión.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Stop — rings again %1 at %2</source>
        <extracomment>%1 is &quot;today&quot;, &quot;tomorrow&quot; or &quot;on Monday&quot;; %2 the alarm&apos;s time.</extracomment>
        <translation>Detener — vuelve a sonar %1 a las %2</translation>
    </message>
    <message>
        <source>Sound Files</source>
        <translation>Archivos de sonido</translation>
    </message>
    <message>
        <source>The alarm choices in %1 are damaged. Both alarms ring every day and none is armed; your choices will be saved anew when Tavelin closes.</source>
        <translation>Las opciones de las alarmas en %1 están dañadas. Las dos alarmas suenan todos los días y ninguna está activada; sus opciones se guardarán de nuevo al cerrar Tavelin.</translation>
    </message>
</context>
<context>
    <name>AlarmStatus</name>
    <message>
        <source>Snoozed until %1</source>
        <translation>Alarma pospuesta hasta las %1</translation>
    </message>
    <message>
        <source>Alarms 1 and 2 are armed.</source>
        <translation>Las alarmas 1 y 2 están activadas.</translation>
    </message>
    <message>
        <source>Alarm %1 is armed.</source>
        <translation>La alarma %1 está activada.</translation>
    </message>
    <message>
        <source>Alarm 1 is ringing.</source>
        <translation>La alarma 1 está sonando.</translation>
    </message>
    <message>
        <source>Alarm 2 is ringing.</source>
        <translation>La alarma 2 está sonando.</translation>
    </message>
    <message>
        <source>The snooze is ringing.</source>
        <translation>La repetición está sonando.</translation>
    </message>
    <message>
        <source>Alarms 1 and 2 are armed; alarm %1 rings next, %2 at %3.</source>
        <extracomment>%2 is &quot;today&quot;, &quot;tomorrow&quot; or &quot;on Monday&quot;.</extracomment>
        <translation>Las alarmas 1 y 2 están activadas; la alarma %1 suena primero, %2 a las %3.</translation>
    </message>
    <message>
        <source>Alarm %1 is armed and rings %2 at %3.</source>
        <extracomment>%2 is &quot;today&quot;, &quot;tomorrow&quot; or &quot;on Monday&quot;.</extracomment>
        <translation>La alarma %1 está activada y suena %2 a las %3.</translation>
    </message>
    <message>
        <source>today</source>
        <translation>hoy</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>mañana</translation>
    </message>
    <message>
        <source>on %1</source>
        <extracomment>%1 is a weekday&apos;s name: &quot;on Monday&quot;.</extracomment>
        <translation>el %1</translation>
    </message>
</context>
<context>
    <name>AppInfo</name>
    <message>
        <source>GNU General Public License, version 3 or (at your option) any later version</source>
        <translation>Licencia Pública General de GNU, versión 3 o (a tu elección) cualquier versión posterior</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Tavelin may be running with the data in %1 on the computer &quot;%2&quot;. If it is, whichever copy is closed last saves over the other&apos;s work.

Start Tavelin here anyway?</source>
        <translation>Puede que Tavelin se esté ejecutando con los datos de %1 en el equipo «%2». Si es así, la copia que se cierre en último lugar guardará encima del trabajo de la otra.

¿Iniciar Tavelin aquí de todos modos?</translation>
    </message>
    <message>
        <source>Tavelin is already running with the data in %1, but does not answer.</source>
        <translation>Tavelin ya se está ejecutando con los datos de %1, pero no responde.</translation>
    </message>
    <message>
        <source>Tavelin cannot keep its lock in %1 (the disk may be full, or the folder read-only), so it cannot tell whether it is already running with this data. Saving your data there may fail too.</source>
        <translation>Tavelin no puede mantener su bloqueo en %1 (puede que el disco esté lleno o que la carpeta sea de solo lectura), así que no puede saber si ya se está ejecutando con estos datos. También puede fallar el guardado de tus datos allí.</translation>
    </message>
</context>
<context>
    <name>CalDav</name>
    <message>
        <source>%1 is no server address: it must start with https://.</source>
        <translation>%1 no es una dirección de servidor: debe empezar por https://.</translation>
    </message>
    <message>
        <source>%1 uses plain HTTP: anyone on the network between this computer and the server could read your password and your homework, and change them. Tavelin uses plain HTTP only to this computer, unless you accept that risk.</source>
        <translation>%1 usa HTTP sin cifrar: cualquiera en la red entre este ordenador y el servidor podría leer y cambiar su contraseña y sus deberes. Tavelin solo usa HTTP sin cifrar hacia este ordenador, salvo que usted acepte ese riesgo.</translation>
    </message>
    <message>
        <source>The server %1 sent an answer larger than Tavelin accepts.</source>
        <translation>El servidor %1 envió una respuesta mayor de lo que Tavelin acepta.</translation>
    </message>
    <message>
        <source>The server %1 could not prove who it is: its certificate is not valid (%2). Tavelin sent it nothing.</source>
        <translation>El servidor %1 no pudo demostrar quién es: su certificado no es válido (%2). Tavelin no le envió nada.</translation>
    </message>
    <message>
        <source>The server %1 did not accept the user name or password.</source>
        <translation>El servidor %1 no aceptó el nombre de usuario o la contraseña.</translation>
    </message>
    <message>
        <source>There is no task list at %1.</source>
        <translation>No hay ninguna lista de tareas en %1.</translation>
    </message>
    <message>
        <source>The server %1 did not answer in time.</source>
        <translation>El servidor %1 no respondió a tiempo.</translation>
    </message>
    <message>
        <source>The server %1 cannot be reached: %2</source>
        <translation>No se puede llegar al servidor %1: %2</translation>
    </message>
    <message>
        <source>The server %1 answered with an error: %2 %3</source>
        <translation>El servidor %1 respondió con un error: %2 %3</translation>
    </message>
    <message>
        <source>The server %1 sends Tavelin round in circles.</source>
        <translation>El servidor %1 hace que Tavelin dé vueltas en círculo.</translation>
    </message>
    <message>
        <source>No CalDAV server was found at %1.</source>
        <translation>No se encontró ningún servidor CalDAV en %1.</translation>
    </message>
    <message>
        <source>The server %1 keeps no calendars for this user.</source>
        <translation>El servidor %1 no tiene calendarios para este usuario.</translation>
    </message>
    <message>
        <source>The server %1 gave an answer Tavelin cannot read.</source>
        <translation>El servidor %1 dio una respuesta que Tavelin no puede leer.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Tavelin: a student&apos;s organiser with a record, a time table, notes, homework and an alarm clock.</source>
        <translation>Tavelin: un organizador para estudiantes con ficha, horario, notas, tareas y despertador.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Show the version, the licence and the data folder, and end.</source>
        <translation>Mostrar la versión, la licencia y la carpeta de datos, y salir.</translation>
    </message>
    <message>
        <source>Start hidden in the notification area (minimised where there is none), as at login. Alarms ring only while Tavelin runs.</source>
        <translation>Iniciar oculto en el área de notificación (minimizado donde no la haya), como al iniciar sesión. Las alarmas solo suenan mientras Tavelin está en marcha.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>Usage: tavelin [options]</source>
        <extracomment>The first line of --help; &quot;tavelin&quot; is the command and stays as it is.</extracomment>
        <translation>Uso: tavelin [opciones]</translation>
    </message>
    <message>
        <source>tavelin: %1
Try &apos;tavelin --help&apos; for the options.
</source>
        <extracomment>%1 says what is wrong; &quot;tavelin&quot; is the command and stays as it is.</extracomment>
        <translation>tavelin: %1
Prueba «tavelin --help» para ver las opciones.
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
Licencia: %2 (%3).
Esto es software libre: puedes modificarlo y compartirlo. NO HAY GARANTÍA, en la medida en que lo permita la ley.
Carpeta de datos: %4
</translation>
    </message>
    <message>
        <source>none, the folder Tavelin runs from cannot be found</source>
        <translation>ninguna, no se encuentra la carpeta desde la que se ejecuta Tavelin</translation>
    </message>
    <message>
        <source> (yours, as Tavelin is installed)</source>
        <extracomment>Follows the data folder&apos;s path in the answer to --version.</extracomment>
        <translation> (la tuya, ya que Tavelin está instalado)</translation>
    </message>
    <message>
        <source> (beside the program)</source>
        <extracomment>Follows the data folder&apos;s path in the answer to --version.</extracomment>
        <translation> (junto al programa)</translation>
    </message>
    <message>
        <source>not available (%1)</source>
        <translation>no disponible (%1)</translation>
    </message>
    <message>
        <source>available</source>
        <translation>disponible</translation>
    </message>
    <message>
        <source>Waking from sleep: %1
</source>
        <translation>Despertar de la suspensión: %1
</translation>
    </message>
    <message>
        <source>Give only one of --sync-setup, --sync-now, --sync-stop and --export-ics.</source>
        <translation>Indique solo una de las opciones --sync-setup, --sync-now, --sync-stop y --export-ics.</translation>
    </message>
    <message>
        <source>--%1 goes only with %2.</source>
        <extracomment>%1 is an option such as --user, %2 the one it goes with.</extracomment>
        <translation>--%1 solo va junto con %2.</translation>
    </message>
    <message>
        <source>Set up the homework sync with the CalDAV server at &lt;url&gt;, as --user, the password read from standard input; lists the task lists found and picks one, or makes one named &quot;Homework&quot;.</source>
        <translation>Configurar la sincronización de los deberes con el servidor CalDAV en &lt;url&gt;, como --user, leyendo la contraseña de la entrada estándar; muestra las listas de tareas encontradas y elige una, o crea una llamada «Deberes».</translation>
    </message>
    <message>
        <source>The user name on the server, for --sync-setup.</source>
        <translation>El nombre de usuario en el servidor, para --sync-setup.</translation>
    </message>
    <message>
        <source>With --sync-setup: the task list to sync with, by name or address; made when there is none of that name.</source>
        <translation>Con --sync-setup: la lista de tareas con la que sincronizar, por nombre o dirección; se crea si no hay ninguna con ese nombre.</translation>
    </message>
    <message>
        <source>With --sync-setup: accept an http:// address of another computer, although anyone on the network could read and change the password and the homework sent.</source>
        <translation>Con --sync-setup: aceptar una dirección http:// de otro ordenador, aunque cualquiera en la red podría leer y cambiar la contraseña y los deberes enviados.</translation>
    </message>
    <message>
        <source>Sync the homework list with the server and end; the password comes from the desktop&apos;s secret store, else from standard input.</source>
        <translation>Sincronizar la lista de deberes con el servidor y terminar; la contraseña viene del almacén de contraseñas del escritorio o, si no, de la entrada estándar.</translation>
    </message>
    <message>
        <source>With --sync-now: where one side lost all its tasks, take that as deletions on the other.</source>
        <translation>Con --sync-now: si un lado perdió todas sus tareas, tomarlo como borrados en el otro.</translation>
    </message>
    <message>
        <source>Stop syncing homework: forget the server and the password.</source>
        <translation>Dejar de sincronizar los deberes: olvidar el servidor y la contraseña.</translation>
    </message>
    <message>
        <source>Write the homework list to &lt;file&gt; as iCalendar tasks (.ics).</source>
        <translation>Escribir la lista de deberes en &lt;file&gt; como tareas iCalendar (.ics).</translation>
    </message>
    <message>
        <source>--sync-setup needs --user NAME.</source>
        <translation>--sync-setup necesita --user NOMBRE.</translation>
    </message>
</context>
<context>
    <name>DataFiles</name>
    <message>
        <source>%1 in %2 is a link that another user put there. Tavelin neither reads nor writes through it and leaves it as it is.</source>
        <translation>%1 en %2 es un enlace que otro usuario puso ahí. Tavelin no lee ni escribe a través de él y lo deja como está.</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>Saving Error</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>Somthing wrong happend, either you&apos;ve deleted the setting files genertaed by Tavelin
or you don&apos;t have the access to write files in within this accout.
 the program will not load any information sorry for this distribution</source>
        <extracomment>The English text&apos;s spelling mistakes are its own: a translation says the same in correct language.</extracomment>
        <translation>Algo ha salido mal: o has borrado los archivos de configuración creados por Tavelin,
o no tienes permiso para escribir archivos en esta cuenta.
El programa no cargará ningún dato. Disculpa las molestias.</translation>
    </message>
    <message>
        <source>Somthing wrong happend, either disk space is full or you don&apos;t have the access to write files in within this accout.
 the program will not save any information sorry for this distribution</source>
        <extracomment>The English text&apos;s spelling mistakes are its own: a translation says the same in correct language.</extracomment>
        <translation>Algo ha salido mal: o el disco está lleno o no tienes permiso para escribir archivos en esta cuenta.
El programa no guardará ningún dato. Disculpa las molestias.</translation>
    </message>
    <message>
        <source>Tavelin cannot find the folder it runs from, so it cannot read or save your data.
Nothing has been read or written, and Tavelin will close now.</source>
        <translation>Tavelin no encuentra la carpeta desde la que se ejecuta, así que no puede leer ni guardar tus datos.
No se ha leído ni escrito nada, y Tavelin se cerrará ahora.</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Anterior</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>&amp;Wrap around</source>
        <translation>Búsqueda &amp;circular</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>Texto a buscar</translation>
    </message>
    <message>
        <source>Find the previous match (Shift+F3)</source>
        <translation>Buscar la coincidencia anterior (Mayús+F3)</translation>
    </message>
    <message>
        <source>Find the next match (F3)</source>
        <translation>Buscar la coincidencia siguiente (F3)</translation>
    </message>
    <message>
        <source>×</source>
        <extracomment>The close button&apos;s caption in the find bar; a cross.</extracomment>
        <translation>×</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Cerrar la barra de búsqueda</translation>
    </message>
    <message>
        <source>Close the find bar (Escape)</source>
        <translation>Cerrar la barra de búsqueda (Esc)</translation>
    </message>
    <message>
        <source>Continued from the bottom</source>
        <translation>Continuado desde el final</translation>
    </message>
    <message>
        <source>Continued from the top</source>
        <translation>Continuado desde el principio</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>No encontrado</translation>
    </message>
</context>
<context>
    <name>HomeworkDue</name>
    <message>
        <source>today %1</source>
        <translation>hoy %1</translation>
    </message>
    <message>
        <source>tomorrow %1</source>
        <translation>mañana %1</translation>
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
        <translation>deberes</translation>
    </message>
    <message>
        <source>iCalendar Files|*.ics</source>
        <translation>Archivos iCalendar|*.ics</translation>
    </message>
    <message>
        <source>The homework could not be exported: %1 could not be written (the disk may be full, or the folder read-only).</source>
        <translation>No se pudieron exportar los deberes: no se pudo escribir %1 (puede que el disco esté lleno o la carpeta sea de solo lectura).</translation>
    </message>
</context>
<context>
    <name>HomeworkPage</name>
    <message>
        <source>Name</source>
        <translation>Tarea</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Home work list</source>
        <translation>Lista de tareas</translation>
    </message>
    <message>
        <source>to Delete a HW: Select it and  Press [ Del ]</source>
        <translation>Para borrar una tarea: selecciónala y pulsa [ Supr ]</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Add a Home Work</source>
        <translation>Añadir una tarea</translation>
    </message>
    <message>
        <source>Select Date &amp; Time</source>
        <translation>Fecha de entrega</translation>
    </message>
    <message>
        <source> (date)</source>
        <extracomment>Follows the label&apos;s words in the date picker&apos;s name for screen readers.</extracomment>
        <translation> (fecha)</translation>
    </message>
    <message>
        <source> (time)</source>
        <extracomment>Follows the label&apos;s words in the time picker&apos;s name for screen readers.</extracomment>
        <translation> (hora)</translation>
    </message>
    <message>
        <source>Name of the H.Work</source>
        <translation>Nombre de la tarea</translation>
    </message>
    <message>
        <source>Math Ex</source>
        <extracomment>The homework name the form starts with, short for &quot;Math Exercise&quot;; the student types over it.</extracomment>
        <translation>Ejercicio de mates</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>AÑADIR</translation>
    </message>
    <message>
        <source>Add the homework</source>
        <translation>Añadir la tarea</translation>
    </message>
    <message>
        <source>Homework due: %1 — %2</source>
        <translation>Tarea pendiente: %1 — %2</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>past due since %1</source>
        <translation>vencida desde %1</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n homework past due or due within a day</source>
        <translation>
            <numerusform>%n tarea vencida o pendiente en un día</numerusform>
            <numerusform>%n tareas vencidas o pendientes en un día</numerusform>
        </translation>
    </message>
    <message>
        <source>Past due since %1</source>
        <translation>Vencida desde %1</translation>
    </message>
    <message numerus="yes">
        <source>%n homework due within a day</source>
        <translation>
            <numerusform>%n tarea pendiente en un día</numerusform>
            <numerusform>%n tareas pendientes en un día</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n homework due now</source>
        <translation>
            <numerusform>%n tarea vence ahora</numerusform>
            <numerusform>%n tareas vencen ahora</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>Ordenar por nombre</translation>
    </message>
    <message>
        <source>Sort by Date &amp;&amp; Time</source>
        <translation>Ordenar por fecha &amp;&amp; hora</translation>
    </message>
    <message>
        <source>Name of the homework</source>
        <translation>Nombre de la tarea</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Fecha de entrega</translation>
    </message>
    <message>
        <source>Due time</source>
        <translation>Hora de entrega</translation>
    </message>
    <message>
        <source>Sync homework…</source>
        <translation>Sincronizar los deberes…</translation>
    </message>
    <message>
        <source>Export homework…</source>
        <translation>Exportar los deberes…</translation>
    </message>
</context>
<context>
    <name>HomeworkSyncer</name>
    <message>
        <source>Synced %1</source>
        <translation>Sincronizado %1</translation>
    </message>
    <message>
        <source>Not synced yet</source>
        <translation>Aún no sincronizado</translation>
    </message>
    <message>
        <source>The password of %1 for the homework sync with %2:</source>
        <translation>La contraseña de %1 para sincronizar los deberes con %2:</translation>
    </message>
    <message>
        <source>Not synced: no password</source>
        <translation>No sincronizado: sin contraseña</translation>
    </message>
    <message>
        <source> (conflict)</source>
        <translation> (conflicto)</translation>
    </message>
    <message>
        <source>Not synced: %1 cannot be written</source>
        <translation>No sincronizado: no se puede escribir %1</translation>
    </message>
    <message>
        <source>The server refused the password of %1. The password for the homework sync with %2:</source>
        <translation>El servidor rechazó la contraseña de %1. La contraseña para sincronizar los deberes con %2:</translation>
    </message>
    <message>
        <source>server not reachable</source>
        <translation>servidor no disponible</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>contraseña incorrecta</translation>
    </message>
    <message>
        <source>certificate not valid</source>
        <translation>certificado no válido</translation>
    </message>
    <message>
        <source>task list gone</source>
        <translation>la lista de tareas ya no existe</translation>
    </message>
    <message>
        <source>plain HTTP not accepted</source>
        <translation>HTTP sin cifrar no aceptado</translation>
    </message>
    <message>
        <source>the server answered with an error</source>
        <translation>el servidor respondió con un error</translation>
    </message>
    <message>
        <source>Not synced since %1: %2</source>
        <translation>Sin sincronizar desde %1: %2</translation>
    </message>
    <message>
        <source>Not synced yet: %1</source>
        <translation>Aún no sincronizado: %1</translation>
    </message>
    <message numerus="yes">
        <source>The task list on the server has none of the %n homework synced before.</source>
        <translation>
            <numerusform>La lista de tareas del servidor ya no tiene el deber sincronizado antes (%n).</numerusform>
            <numerusform>La lista de tareas del servidor ya no tiene ninguno de los %n deberes sincronizados antes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The homework list here has none of the %n homework synced before.</source>
        <translation>
            <numerusform>La lista de deberes de aquí ya no tiene el deber sincronizado antes (%n).</numerusform>
            <numerusform>La lista de deberes de aquí ya no tiene ninguno de los %n deberes sincronizados antes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove them here too</source>
        <translation>Quitarlos también aquí</translation>
    </message>
    <message>
        <source>Send them to the server again</source>
        <translation>Enviarlos de nuevo al servidor</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Mark them completed on the server</source>
        <translation>Marcarlos como completados en el servidor</translation>
    </message>
    <message>
        <source>Bring them back</source>
        <translation>Recuperarlos</translation>
    </message>
    <message>
        <source>Not synced: waiting for your answer</source>
        <translation>No sincronizado: esperando su respuesta</translation>
    </message>
    <message>
        <source>“%1” deleted: it is marked done on the server at the next sync.</source>
        <translation>«%1» borrado: se marcará como hecho en el servidor en la próxima sincronización.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>Homework sync</source>
        <translation>Sincronización de los deberes</translation>
    </message>
    <message numerus="yes">
        <source>%n items in the task list on the server cannot be read, so the sync leaves them as they are:</source>
        <translation>
            <numerusform>%n elemento de la lista de tareas del servidor no se puede leer, así que la sincronización lo deja como está:</numerusform>
            <numerusform>%n elementos de la lista de tareas del servidor no se pueden leer, así que la sincronización los deja como están:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HomeworkTask</name>
    <message>
        <source>it is not iCalendar data</source>
        <translation>no son datos iCalendar</translation>
    </message>
    <message>
        <source>its task has no UID</source>
        <translation>su tarea no tiene UID</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Student Information</source>
        <translation>Ficha del alumno</translation>
    </message>
    <message>
        <source>Tavelin &gt;&gt; Student Information</source>
        <translation>Tavelin &gt;&gt; Ficha del alumno</translation>
    </message>
    <message>
        <source>Time Table</source>
        <translation>Horario</translation>
    </message>
    <message>
        <source>Tavelin &gt;&gt; Time Table</source>
        <translation>Tavelin &gt;&gt; Horario</translation>
    </message>
    <message>
        <source>Note Taker</source>
        <translation>Bloc de notas</translation>
    </message>
    <message>
        <source>Tavelin &gt;&gt; Note Taker</source>
        <translation>Tavelin &gt;&gt; Bloc de notas</translation>
    </message>
    <message>
        <source>Home Work Reminder</source>
        <translation>Tareas</translation>
    </message>
    <message>
        <source>Tavelin &gt;&gt; Home Work Reminder</source>
        <translation>Tavelin &gt;&gt; Tareas</translation>
    </message>
    <message>
        <source>Alarm Clock</source>
        <translation>Despertador</translation>
    </message>
    <message>
        <source>Tavelin &gt;&gt; Alarm Clock</source>
        <translation>Tavelin &gt;&gt; Despertador</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Tavelin &gt;&gt; About</source>
        <translation>Tavelin &gt;&gt; Acerca de</translation>
    </message>
    <message>
        <source>Minimize to tray</source>
        <translation>Minimizar a la bandeja</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
</context>
<context>
    <name>NotesPage</name>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Tavelin Organizer | QERN</source>
        <translation>Organizador Tavelin | QERN</translation>
    </message>
    <message>
        <source>Alarm missed</source>
        <translation>Alarma perdida</translation>
    </message>
    <message>
        <source>Show Tavelin</source>
        <translation>Mostrar Tavelin</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Posponer</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>No notification area: Tavelin is minimised instead</source>
        <translation>No hay área de notificación: Tavelin se minimiza en su lugar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Tavelin is closed: the alarm will not ring</source>
        <translation>Tavelin está cerrado: la alarma no sonará</translation>
    </message>
    <message>
        <source>Start Tavelin again for its alarms, or choose &quot;Keep armed after a restart&quot; and &quot;Start Tavelin at login&quot; on the Alarm Clock page.</source>
        <translation>Vuelva a abrir Tavelin para sus alarmas, o marque «Mantener activadas al reiniciar» y «Abrir Tavelin al iniciar sesión» en la página Despertador.</translation>
    </message>
    <message>
        <source>Sync homework…</source>
        <translation>Sincronizar los deberes…</translation>
    </message>
    <message>
        <source>Export homework…</source>
        <translation>Exportar los deberes…</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>bitmap</source>
        <extracomment>A kind of picture file, as in &quot;a valid bitmap picture&quot;.</extracomment>
        <translation>BMP</translation>
    </message>
    <message>
        <source>The picture file &quot;%1&quot; is not a file</source>
        <translation>El archivo de imagen «%1» no es un archivo</translation>
    </message>
    <message>
        <source>Cannot open the picture file &quot;%1&quot;: %2</source>
        <extracomment>%2 is the system&apos;s reason.</extracomment>
        <translation>No se puede abrir el archivo de imagen «%1»: %2</translation>
    </message>
    <message>
        <source>The picture file &quot;%1&quot; is too large to load</source>
        <translation>El archivo de imagen «%1» es demasiado grande para cargarlo</translation>
    </message>
    <message>
        <source>Cannot read the picture file &quot;%1&quot;: %2</source>
        <extracomment>%2 is the system&apos;s reason.</extracomment>
        <translation>No se puede leer el archivo de imagen «%1»: %2</translation>
    </message>
    <message>
        <source>picture</source>
        <extracomment>Completes &quot;&quot;%1&quot; is not a valid %2&quot; for a file of no particular kind.</extracomment>
        <translation>imagen</translation>
    </message>
    <message>
        <source>%1 picture</source>
        <extracomment>%1 is a kind of picture file: bitmap, JPEG, PNG or GIF.</extracomment>
        <translation>imagen %1</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large to load (%2 x %3)</source>
        <extracomment>%2 x %3 are the picture&apos;s width and height in pixels.</extracomment>
        <translation>La imagen «%1» es demasiado grande para cargarla (%2 × %3)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid %2</source>
        <extracomment>%2 is &quot;picture&quot; or a kind of picture, such as &quot;JPEG picture&quot;.</extracomment>
        <translation>«%1» no es una %2 válida</translation>
    </message>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation>Extensión de archivo de imagen desconocida (.%1)</translation>
    </message>
</context>
<context>
    <name>PictureSlot</name>
    <message>
        <source>BMP Images</source>
        <translation>Imágenes BMP</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imágenes</translation>
    </message>
</context>
<context>
    <name>StudentPage</name>
    <message>
        <source>Student Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Social ID#:</source>
        <translation>Documento:</translation>
    </message>
    <message>
        <source>School / University Name:</source>
        <translation>Colegio / Universidad:</translation>
    </message>
    <message>
        <source>My School / University ID#:</source>
        <translation>N.º de matrícula:</translation>
    </message>
    <message>
        <source>Student photo</source>
        <translation>Foto del alumno</translation>
    </message>
    <message>
        <source>105 x 120</source>
        <extracomment>Shown where the photo goes while there is none: its size in pixels.</extracomment>
        <translation>105 × 120</translation>
    </message>
    <message>
        <source>Brows...</source>
        <extracomment>The program&apos;s own spelling of &quot;Browse...&quot;; a translation spells it correctly.</extracomment>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Choose the student photo</source>
        <translation>Elegir la foto del alumno</translation>
    </message>
</context>
<context>
    <name>SyncCommands</name>
    <message>
        <source>Tavelin is running with the data in %1, so nothing was done here. Use the running Tavelin, or close it and try again.</source>
        <translation>Tavelin se está ejecutando con los datos de %1, así que aquí no se hizo nada. Use el Tavelin en marcha, o ciérrelo y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>To accept the risk, add --allow-plain-http.</source>
        <translation>Para aceptar el riesgo, añada --allow-plain-http.</translation>
    </message>
    <message>
        <source>Password for %1 at %2: </source>
        <translation>Contraseña de %1 en %2: </translation>
    </message>
    <message>
        <source>%1 in %2 is a link that another user put there. Tavelin neither reads nor writes through it.</source>
        <translation>%1 en %2 es un enlace que otro usuario puso allí. Tavelin no lee ni escribe a través de él.</translation>
    </message>
    <message>
        <source>%1 in %2 cannot be read, so nothing was done.</source>
        <translation>%1 en %2 no se puede leer, así que no se hizo nada.</translation>
    </message>
    <message>
        <source>%1 in %2 could not be written (the disk may be full, or the folder read-only). The server&apos;s changes come again at the next sync.</source>
        <translation>%1 en %2 no se pudo escribir (quizá el disco esté lleno o la carpeta sea de solo lectura). Los cambios del servidor volverán en la próxima sincronización.</translation>
    </message>
    <message>
        <source>The sync&apos;s state could not be written to %1 (the disk may be full, or the folder read-only).</source>
        <translation>El estado de la sincronización no se pudo escribir en %1 (quizá el disco esté lleno o la carpeta sea de solo lectura).</translation>
    </message>
    <message>
        <source>Homework</source>
        <translation>Deberes</translation>
    </message>
    <message>
        <source>No password was given on standard input.</source>
        <translation>No se dio ninguna contraseña en la entrada estándar.</translation>
    </message>
    <message>
        <source>No task lists were found at %1.</source>
        <translation>No se encontró ninguna lista de tareas en %1.</translation>
    </message>
    <message>
        <source>Task lists found at %1:</source>
        <translation>Listas de tareas encontradas en %1:</translation>
    </message>
    <message>
        <source>Made the task list &quot;%1&quot; &lt;%2&gt;.</source>
        <translation>Creada la lista de tareas «%1» &lt;%2&gt;.</translation>
    </message>
    <message>
        <source>The password is kept in the desktop&apos;s secret store.</source>
        <translation>La contraseña se guarda en el almacén de contraseñas del escritorio.</translation>
    </message>
    <message>
        <source>The desktop has no secret store to keep the password in (%1), so Tavelin asks for it at each sync: give it on standard input to tavelin --sync-now.</source>
        <translation>El escritorio no tiene almacén de contraseñas donde guardarla (%1), así que Tavelin la pide en cada sincronización: désela a tavelin --sync-now por la entrada estándar.</translation>
    </message>
    <message>
        <source>Homework is synced with &quot;%1&quot;. Run tavelin --sync-now to sync.</source>
        <translation>Los deberes se sincronizan con «%1». Ejecute tavelin --sync-now para sincronizar.</translation>
    </message>
    <message>
        <source>Homework sync is not set up: run tavelin --sync-setup URL --user NAME first.</source>
        <translation>La sincronización de los deberes no está configurada: ejecute primero tavelin --sync-setup URL --user NOMBRE.</translation>
    </message>
    <message>
        <source>No password: the desktop&apos;s secret store keeps none for this server, and none was given on standard input.</source>
        <translation>No hay contraseña: el almacén de contraseñas del escritorio no tiene ninguna para este servidor, y no se dio ninguna en la entrada estándar.</translation>
    </message>
    <message>
        <source> (conflict)</source>
        <extracomment>Ends the name of the homework that keeps this computer&apos;s version of a task changed here and elsewhere; the leading space separates it.</extracomment>
        <translation> (conflicto)</translation>
    </message>
    <message>
        <source>Nothing was synced.</source>
        <translation>No se sincronizó nada.</translation>
    </message>
    <message>
        <source>Skipped an item the server holds, which cannot be read: %1</source>
        <translation>Se omitió un elemento del servidor que no se puede leer: %1</translation>
    </message>
    <message>
        <source>Synced with &quot;%1&quot;: %2, %3, %4.</source>
        <translation>Sincronizado con «%1»: %2, %3, %4.</translation>
    </message>
    <message numerus="yes">
        <source>%n sent</source>
        <translation>
            <numerusform>%n enviada</numerusform>
            <numerusform>%n enviadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n received</source>
        <translation>
            <numerusform>%n recibida</numerusform>
            <numerusform>%n recibidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n conflicts</source>
        <translation>
            <numerusform>%n conflicto</numerusform>
            <numerusform>%n conflictos</numerusform>
        </translation>
    </message>
    <message>
        <source>Some changes could not be sent; they are sent at the next sync.</source>
        <translation>Algunos cambios no se pudieron enviar; se enviarán en la próxima sincronización.</translation>
    </message>
    <message>
        <source>Homework sync is not set up.</source>
        <translation>La sincronización de los deberes no está configurada.</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>%1 no se pudo eliminar.</translation>
    </message>
    <message>
        <source>Homework is no longer synced, and the password is forgotten. The tasks on the server and the list here stay as they are.</source>
        <translation>Los deberes ya no se sincronizan y la contraseña está olvidada. Las tareas del servidor y la lista de aquí se quedan como están.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1 no se pudo escribir.</translation>
    </message>
    <message numerus="yes">
        <source>Wrote %n homework to %1.</source>
        <translation>
            <numerusform>%n deber escrito en %1.</numerusform>
            <numerusform>%n deberes escritos en %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The server has none of the %n tasks synced last time: it may have lost them, or they were removed elsewhere. Nothing was changed.</source>
        <translation>
            <numerusform>El servidor no tiene ya ninguna de las %n tareas sincronizadas la última vez: quizá las perdió, o se eliminaron en otro sitio. No se cambió nada.</numerusform>
            <numerusform>El servidor no tiene ya ninguna de las %n tareas sincronizadas la última vez: quizá las perdió, o se eliminaron en otro sitio. No se cambió nada.</numerusform>
        </translation>
    </message>
    <message>
        <source>To remove them here too, run tavelin --sync-now --accept-deletions; to send them to the server again, set up the sync again with tavelin --sync-setup.</source>
        <translation>Para eliminarlas también aquí, ejecute tavelin --sync-now --accept-deletions; para enviarlas de nuevo al servidor, vuelva a configurar la sincronización con tavelin --sync-setup.</translation>
    </message>
    <message numerus="yes">
        <source>The homework list here is empty, but %n tasks were synced last time. Nothing was changed.</source>
        <translation>
            <numerusform>La lista de deberes de aquí está vacía, pero la última vez se sincronizó %n tarea. No se cambió nada.</numerusform>
            <numerusform>La lista de deberes de aquí está vacía, pero la última vez se sincronizaron %n tareas. No se cambió nada.</numerusform>
        </translation>
    </message>
    <message>
        <source>To mark them all completed on the server, run tavelin --sync-now --accept-deletions; to have them back here, set up the sync again with tavelin --sync-setup.</source>
        <translation>Para marcarlas todas como completadas en el servidor, ejecute tavelin --sync-now --accept-deletions; para recuperarlas aquí, vuelva a configurar la sincronización con tavelin --sync-setup.</translation>
    </message>
</context>
<context>
    <name>SyncSetupDialog</name>
    <message>
        <source>Sync homework</source>
        <translation>Sincronizar los deberes</translation>
    </message>
    <message>
        <source>Your homework can be kept in a task list on your own server (Nextcloud, Radicale or any CalDAV server), where your phone and your other computers read it too.</source>
        <translation>Tus deberes pueden guardarse en una lista de tareas de tu propio servidor (Nextcloud, Radicale o cualquier servidor CalDAV), donde también los leen tu móvil y tus otros ordenadores.</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Dirección del servidor</translation>
    </message>
    <message>
        <source>&amp;Server address:</source>
        <translation>Dirección del &amp;servidor:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>Nombre de &amp;usuario:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Contraseña:</translation>
    </message>
    <message>
        <source>&amp;Find task lists</source>
        <translation>&amp;Buscar listas de tareas</translation>
    </message>
    <message>
        <source>Task lists</source>
        <translation>Listas de tareas</translation>
    </message>
    <message>
        <source>&amp;Task list:</source>
        <translation>&amp;Lista de tareas:</translation>
    </message>
    <message>
        <source>S&amp;ync with this list</source>
        <translation>Sincronizar con &amp;esta lista</translation>
    </message>
    <message>
        <source>S&amp;top syncing</source>
        <translation>&amp;Dejar de sincronizar</translation>
    </message>
    <message>
        <source>Forgets the server and the password; the tasks on the server and the list here stay as they are.</source>
        <translation>Olvida el servidor y la contraseña; las tareas del servidor y la lista de aquí se quedan como están.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Homework is synced with the task list “%1” on %2, as %3.</source>
        <translation>Los deberes se sincronizan con la lista de tareas «%1» en %2, como %3.</translation>
    </message>
    <message>
        <source>Give the server&apos;s address, your user name and your password.</source>
        <translation>Indica la dirección del servidor, tu nombre de usuario y tu contraseña.</translation>
    </message>
    <message>
        <source>“%1” is not a server address.</source>
        <translation>«%1» no es una dirección de servidor.</translation>
    </message>
    <message>
        <source>Looking for task lists…</source>
        <translation>Buscando listas de tareas…</translation>
    </message>
    <message>
        <source>The server has no task list for %1, and no place to make one.</source>
        <translation>El servidor no tiene ninguna lista de tareas para %1, ni un sitio donde crear una.</translation>
    </message>
    <message>
        <source>Homework</source>
        <translation>Deberes</translation>
    </message>
    <message>
        <source>Create “Homework”</source>
        <translation>Crear «Deberes»</translation>
    </message>
    <message>
        <source>The server has no task list yet: Tavelin can make one.</source>
        <translation>El servidor aún no tiene ninguna lista de tareas: Tavelin puede crear una.</translation>
    </message>
    <message numerus="yes">
        <source>Found %n task lists. Pick the one to keep your homework in.</source>
        <translation>
            <numerusform>Se encontró %n lista de tareas. Elige la que guardará tus deberes.</numerusform>
            <numerusform>Se encontraron %n listas de tareas. Elige la que guardará tus deberes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Making the task list…</source>
        <translation>Creando la lista de tareas…</translation>
    </message>
    <message>
        <source>The sync could not be set up: its file in the data folder could not be written (the disk may be full, or the folder read-only).</source>
        <translation>No se pudo configurar la sincronización: no se pudo escribir su archivo en la carpeta de datos (puede que el disco esté lleno o la carpeta sea de solo lectura).</translation>
    </message>
    <message>
        <source>The desktop has no password store to keep the password in, so Tavelin asks for it once each time it starts.</source>
        <translation>El escritorio no tiene un almacén de contraseñas donde guardarla, así que Tavelin la pide una vez cada vez que se inicia.</translation>
    </message>
    <message>
        <source>Homework is no longer synced, and the password is forgotten. The tasks on the server and the list here stay as they are.</source>
        <translation>Los deberes ya no se sincronizan y la contraseña se ha olvidado. Las tareas del servidor y la lista de aquí se quedan como están.</translation>
    </message>
    <message>
        <source>%1 is reached over plain HTTP, without encryption: anyone on the network between you and it could read your password and your homework, and change them. Use it all the same?</source>
        <translation>A %1 se llega por HTTP simple, sin cifrado: cualquiera en la red entre tú y él podría leer tu contraseña y tus deberes, y cambiarlos. ¿Usarlo de todos modos?</translation>
    </message>
    <message>
        <source>Not set up: the server&apos;s address uses plain HTTP. Use an https:// address where the server offers one.</source>
        <translation>No configurado: la dirección del servidor usa HTTP simple. Usa una dirección https:// si el servidor la ofrece.</translation>
    </message>
    <message>
        <source>The server could not be reached. Check the address and the network, then try again.</source>
        <translation>No se pudo llegar al servidor. Comprueba la dirección y la red, y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>The server refused the user name or the password.</source>
        <translation>El servidor rechazó el nombre de usuario o la contraseña.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not valid for this address, so nothing was sent to it.</source>
        <translation>El certificado del servidor no es válido para esta dirección, así que no se le envió nada.</translation>
    </message>
    <message>
        <source>No task list was found at this address.</source>
        <translation>No se encontró ninguna lista de tareas en esta dirección.</translation>
    </message>
    <message>
        <source>The server answered with an error.</source>
        <translation>El servidor respondió con un error.</translation>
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
        <translation>Los ajustes de la sincronización de los deberes en %1 están dañados o no se pueden leer, así que los deberes no se sincronizan. Vuelva a configurar la sincronización para seguir; no se pierde nada de su lista de deberes.</translation>
    </message>
</context>
<context>
    <name>TimeTablePage</name>
    <message>
        <source>Time table picture</source>
        <translation>Imagen del horario</translation>
    </message>
    <message>
        <source>196 x 538</source>
        <extracomment>Shown where the picture goes while there is none: its size in pixels.</extracomment>
        <translation>196 × 538</translation>
    </message>
    <message>
        <source>Brows..</source>
        <extracomment>The program&apos;s own spelling of &quot;Browse...&quot;; a translation spells it correctly.</extracomment>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Choose the time table picture</source>
        <translation>Elegir la imagen del horario</translation>
    </message>
    <message>
        <source>From Clipboard</source>
        <translation>Del portapapeles</translation>
    </message>
    <message>
        <source>Take the time table picture from the clipboard</source>
        <translation>Tomar la imagen del horario del portapapeles</translation>
    </message>
    <message>
        <source>Unsupported clipboard format</source>
        <translation>Formato del portapapeles no admitido</translation>
    </message>
    <message>
        <source>Paste the time table picture</source>
        <translation>Pegar la imagen del horario</translation>
    </message>
</context>
<context>
    <name>platform::KeepAwake</name>
    <message>
        <source>An alarm is ringing</source>
        <translation>Está sonando una alarma</translation>
    </message>
</context>
<context>
    <name>platform::SoundOutput</name>
    <message>
        <source>The alarm sound &quot;%1&quot; is too large to play; the built-in alarm tone rings instead.</source>
        <translation>El sonido de alarma «%1» es demasiado grande para reproducirlo; en su lugar suena el tono de alarma integrado.</translation>
    </message>
</context>
<context>
    <name>platform::Waker</name>
    <message>
        <source>no wake helper is installed with Tavelin</source>
        <translation>no hay ningún asistente de activación instalado con Tavelin</translation>
    </message>
    <message>
        <source>the wake helper does not start: %1</source>
        <translation>el asistente de activación no se inicia: %1</translation>
    </message>
    <message>
        <source>the wake helper gives no answer</source>
        <translation>el asistente de activación no responde</translation>
    </message>
    <message>
        <source>no real-time clock here can wake the computer</source>
        <translation>ningún reloj de tiempo real puede activar este ordenador</translation>
    </message>
    <message>
        <source>no timer can be made</source>
        <translation>no se puede crear ningún temporizador</translation>
    </message>
    <message>
        <source>this computer cannot be woken by a timer</source>
        <translation>este ordenador no puede activarse con un temporizador</translation>
    </message>
    <message>
        <source>not on this system</source>
        <translation>no en este sistema</translation>
    </message>
    <message>
        <source>another user could have put the wake helper %1 there or could change it, so Tavelin does not run it</source>
        <translation>otro usuario pudo haber puesto ahí el asistente de activación %1 o puede modificarlo, así que Tavelin no lo ejecuta</translation>
    </message>
    <message>
        <source>the wake helper cannot be started safely here</source>
        <translation>el asistente de activación no puede iniciarse aquí de forma segura</translation>
    </message>
    <message>
        <source>only members of the group %1 may run the wake helper</source>
        <translation>solo los miembros del grupo %1 pueden ejecutar el asistente de activación</translation>
    </message>
</context>
</TS>
