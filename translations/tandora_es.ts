<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>GameKeeping</name>
    <message>
        <source>the last spin was finished: %1</source>
        <translation>la última tirada se ha terminado: %1</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>PLAY</source>
        <translation>JUGAR</translation>
    </message>
    <message>
        <source>Spin the wheel (Space)</source>
        <translation>Girar la rueda (Espacio)</translation>
    </message>
    <message>
        <source>NEW GAME</source>
        <translation>NUEVA</translation>
    </message>
    <message>
        <source>Start a new game (Ctrl+N)</source>
        <translation>Empezar una nueva partida (Ctrl+N)</translation>
    </message>
</context>
<context>
    <name>CursorKeys</name>
    <message>
        <source>Player %1&apos;s cursor: move</source>
        <translation>Cursor del jugador %1: mover</translation>
    </message>
    <message>
        <source>Player %1&apos;s cursor: put its chip down</source>
        <translation>Cursor del jugador %1: poner su ficha</translation>
    </message>
    <message>
        <source>Player %1&apos;s cursor: take the chip off</source>
        <translation>Cursor del jugador %1: retirar la ficha</translation>
    </message>
    <message>
        <source>Player %1&apos;s cursor: choose its chip</source>
        <translation>Cursor del jugador %1: elegir su ficha</translation>
    </message>
    <message>
        <source>Keypad </source>
        <translation>Teclado numérico </translation>
    </message>
    <message>
        <source>Player %1: undo, redo their own last chip change</source>
        <translation>Jugador %1: deshacer, rehacer su propio último cambio de fichas</translation>
    </message>
    <message>
        <source>Player %1: DOUBLE, every stake twice over</source>
        <translation>Jugador %1: DOBLAR, cada apuesta el doble</translation>
    </message>
</context>
<context>
    <name>GameWords</name>
    <message>
        <source>RED</source>
        <translation>ROJO</translation>
    </message>
    <message>
        <source>BLACK</source>
        <translation>NEGRO</translation>
    </message>
    <message>
        <source>GREEN</source>
        <translation>VERDE</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>FALTA</translation>
    </message>
    <message>
        <source>HIGH</source>
        <translation>PASA</translation>
    </message>
    <message>
        <source>EVEN</source>
        <translation>PAR</translation>
    </message>
    <message>
        <source>ODD</source>
        <translation>IMPAR</translation>
    </message>
    <message>
        <source>1st dozen</source>
        <translation>1.ª docena</translation>
    </message>
    <message>
        <source>2nd dozen</source>
        <translation>2.ª docena</translation>
    </message>
    <message>
        <source>3rd dozen</source>
        <translation>3.ª docena</translation>
    </message>
    <message>
        <source>1st column</source>
        <translation>1.ª columna</translation>
    </message>
    <message>
        <source>2nd column</source>
        <translation>2.ª columna</translation>
    </message>
    <message>
        <source>3rd column</source>
        <translation>3.ª columna</translation>
    </message>
    <message>
        <source>straight %1</source>
        <translation>pleno %1</translation>
    </message>
    <message>
        <source>split %1</source>
        <translation>caballo %1</translation>
    </message>
    <message>
        <source>street %1</source>
        <translation>transversal %1</translation>
    </message>
    <message>
        <source>corner %1</source>
        <translation>cuadro %1</translation>
    </message>
    <message>
        <source>six-line %1</source>
        <translation>seisena %1</translation>
    </message>
    <message>
        <source>low, %1</source>
        <translation>falta, %1</translation>
    </message>
    <message>
        <source>high, %1</source>
        <translation>pasa, %1</translation>
    </message>
    <message>
        <source>even numbers</source>
        <translation>números pares</translation>
    </message>
    <message>
        <source>odd numbers</source>
        <translation>números impares</translation>
    </message>
    <message>
        <source>red numbers</source>
        <translation>números rojos</translation>
    </message>
    <message>
        <source>black numbers</source>
        <translation>números negros</translation>
    </message>
    <message>
        <source>trio %1</source>
        <translation>trío %1</translation>
    </message>
    <message>
        <source>first four %1</source>
        <translation>primeros cuatro %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>black</source>
        <translation>negro</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>Take chips off (CLEAR BETS) until the balance is 0 or more.</source>
        <translation>Retire fichas (RETIRAR) hasta que el saldo sea 0 o más.</translation>
    </message>
    <message>
        <source>Take another 1000 with REBUY to play on.</source>
        <translation>Tome otros 1000 con CARGA para seguir jugando.</translation>
    </message>
    <message>
        <source>%1: Insufficient funds</source>
        <translation>%1: fondos insuficientes</translation>
    </message>
    <message>
        <source>%1, every third number from %2</source>
        <translation>%1, uno de cada tres números de %2</translation>
    </message>
    <message>
        <source>%1, chip %2 on it</source>
        <translation>%1, ficha de %2 encima</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Jugador %1</translation>
    </message>
    <message>
        <source>%1 wins nothing, balance %2</source>
        <translation>%1 no gana nada, saldo %2</translation>
    </message>
    <message>
        <source>%1 wins %2, balance %3</source>
        <translation>%1 gana %2, saldo %3</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Straight (one number)</source>
        <translation>Pleno (un número)</translation>
    </message>
    <message>
        <source>Split (two numbers)</source>
        <translation>Caballo (dos números)</translation>
    </message>
    <message>
        <source>Street (three numbers)</source>
        <translation>Transversal (tres números)</translation>
    </message>
    <message>
        <source>Corner (four numbers)</source>
        <translation>Cuadro (cuatro números)</translation>
    </message>
    <message>
        <source>Six numbers</source>
        <translation>Seisena (seis números)</translation>
    </message>
    <message>
        <source>Dozen, column</source>
        <translation>Docena, columna</translation>
    </message>
    <message>
        <source>Red/black, odd/even, 1-18/19-36</source>
        <translation>Rojo/negro, impar/par, 1-18/19-36</translation>
    </message>
    <message>
        <source>Trio (zero and two numbers)</source>
        <translation>Trío (el cero y dos números)</translation>
    </message>
    <message>
        <source>First four (0, 1, 2, 3)</source>
        <translation>Primeros cuatro (0, 1, 2, 3)</translation>
    </message>
    <message>
        <source>The chip in hand is the aim: its centre is where your chip lands, on a number, a line or a corner; the lit spot shows the bet before you click.</source>
        <translation>La ficha en la mano sirve de mira: su centro marca dónde cae su ficha, sobre un número, una línea o una esquina; el punto iluminado muestra la apuesta antes de hacer clic.</translation>
    </message>
    <message>
        <source>On the line under the zero: between the zero and 1, 2 or 3 a split, where the lines between those numbers meet it a trio (0, 1, 2 or 0, 2, 3), at its left end the first four (0, 1, 2, 3).</source>
        <translation>En la línea bajo el cero: entre el cero y el 1, el 2 o el 3 un caballo, donde la cruzan las líneas entre esos números un trío (0, 1, 2 o 0, 2, 3), en su extremo izquierdo los primeros cuatro (0, 1, 2, 3).</translation>
    </message>
    <message>
        <source>Left click puts the chip down (a chip on the spot is replaced), right click takes it off. Pick another chip from the tray. Player 1 bets on the left layout, player 2 on the right.</source>
        <translation>El clic izquierdo pone la ficha (la que ya esté en ese sitio se sustituye); el clic derecho la retira. Tome otra ficha de la bandeja. El jugador 1 apuesta en el paño de la izquierda y el jugador 2 en el de la derecha.</translation>
    </message>
    <message>
        <source>Putting a chip down takes its value off your balance. Bets stay on after a spin: the settlement charges every chip left on the table again for the next spin. A chip taken off (right click, CLEAR BETS) gives its value back; Ctrl+Z undoes a chip change until the next spin.</source>
        <translation>Poner una ficha descuenta su valor de su saldo. Las apuestas se quedan tras una tirada: la liquidación vuelve a cobrar cada ficha que quede en la mesa para la siguiente tirada. Una ficha retirada (clic derecho, RETIRAR) devuelve su valor; Ctrl+Z deshace un cambio de fichas hasta la siguiente tirada.</translation>
    </message>
    <message>
        <source>%1 returns %2 times the stake</source>
        <translation>%1 devuelve %2 veces lo apostado</translation>
    </message>
    <message>
        <source>Returns include the stake. On zero, only the bets that cover zero pay: the zero and the bets of the line under it.</source>
        <translation>Lo devuelto incluye lo apostado. Si sale el cero, solo pagan las apuestas que cubren el cero: el propio cero y las apuestas de la línea bajo él.</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Cómo se juega</translation>
    </message>
    <message>
        <source>What pays what</source>
        <translation>Qué paga cada apuesta</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Click or press Escape to close.</source>
        <translation>Haga clic o pulse Esc para cerrar.</translation>
    </message>
</context>
<context>
    <name>RunGame</name>
    <message>
        <source>Tandora is already open with the saved game in %1. Close it there before starting it again.</source>
        <translation>Tandora ya está abierto con la partida guardada en %1. Ciérrelo allí antes de volver a iniciarlo.</translation>
    </message>
    <message>
        <source>this game is not saved, as no other start can be kept off the saved game (%1)</source>
        <translation>esta partida no se guarda, porque no se puede impedir que otro inicio use la partida guardada (%1)</translation>
    </message>
    <message>
        <source>a second start cannot bring this window forward (%1)</source>
        <translation>un segundo inicio no puede traer esta ventana al frente (%1)</translation>
    </message>
</context>
<context>
    <name>SessionPage</name>
    <message>
        <source>none yet</source>
        <translation>ninguno todavía</translation>
    </message>
    <message>
        <source>The session</source>
        <translation>La sesión</translation>
    </message>
    <message>
        <source>Spins played: %1</source>
        <translation>Tiradas jugadas: %1</translation>
    </message>
    <message>
        <source>%1: net %2, biggest win %3</source>
        <translation>%1: neto %2, mayor premio %3</translation>
    </message>
    <message>
        <source>The last %1 spins</source>
        <translation>Las últimas %1 tiradas</translation>
    </message>
    <message>
        <source>Hot: %1</source>
        <translation>Calientes: %1</translation>
    </message>
    <message>
        <source>Cold: %1</source>
        <translation>Fríos: %1</translation>
    </message>
    <message>
        <source>Red %1   Black %2   Zero %3</source>
        <translation>Rojo %1   Negro %2   Cero %3</translation>
    </message>
    <message>
        <source>Dozens %1 / %2 / %3</source>
        <translation>Docenas %1 / %2 / %3</translation>
    </message>
    <message>
        <source>Columns %1 / %2 / %3</source>
        <translation>Columnas %1 / %2 / %3</translation>
    </message>
    <message>
        <source>Click or press Escape to close.</source>
        <translation>Haga clic o pulse Esc para cerrar.</translation>
    </message>
    <message>
        <source>×%1 (%2%)</source>
        <translation>×%1 (%2 %)</translation>
    </message>
    <message>
        <source>Level: nobody leads</source>
        <translation>Empate: nadie va ganando</translation>
    </message>
    <message>
        <source>%1 leads by %2</source>
        <translation>%1 gana por %2</translation>
    </message>
    <message>
        <source>Net: the balance plus the chips on the table, less the 1000 at the start and each rebuy.</source>
        <translation>Neto: el saldo más las fichas en la mesa, menos los 1000 del inicio y cada recompra.</translation>
    </message>
    <message>
        <source>rebuy</source>
        <translation>recompra</translation>
    </message>
    <message>
        <source>The nets are drawn here after the first spin.</source>
        <translation>Los netos se dibujan aquí después de la primera tirada.</translation>
    </message>
</context>
<context>
    <name>TableControls</name>
    <message>
        <source>NORMAL</source>
        <translation>NORMAL</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>RÁPIDO</translation>
    </message>
    <message>
        <source>FASTEST</source>
        <translation>MÁXIMO</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Empate</translation>
    </message>
    <message>
        <source>%1 leads by %2</source>
        <translation>%1 gana por %2</translation>
    </message>
    <message>
        <source>UNDO</source>
        <translation>DESH.</translation>
    </message>
    <message>
        <source>Take back the last chip change (Ctrl+Z)</source>
        <translation>Deshacer el último cambio de fichas (Ctrl+Z)</translation>
    </message>
    <message>
        <source>REDO</source>
        <translation>REH.</translation>
    </message>
    <message>
        <source>Make the undone chip change again (Ctrl+Shift+Z, Ctrl+Y)</source>
        <translation>Rehacer el cambio de fichas deshecho (Ctrl+Shift+Z, Ctrl+Y)</translation>
    </message>
    <message>
        <source>Spin speed: normal, fast, fastest (T)</source>
        <translation>Velocidad de giro: normal, rápida, máxima (T)</translation>
    </message>
    <message>
        <source>SESSION</source>
        <translation>SESIÓN</translation>
    </message>
    <message>
        <source>How the game went since NEW GAME (G)</source>
        <translation>Cómo ha ido la partida desde NUEVA (G)</translation>
    </message>
    <message>
        <source>How to play, what pays what, every key (F1)</source>
        <translation>Cómo se juega, qué paga cada apuesta, todas las teclas (F1)</translation>
    </message>
    <message>
        <source>A player&apos;s net is the balance plus the chips on the table, less the 1000 at the start and each rebuy.</source>
        <translation>El neto de un jugador es su saldo más sus fichas en la mesa, menos los 1000 del inicio y cada recompra.</translation>
    </message>
    <message>
        <source>Level: nobody leads. Both players&apos; nets are the same.</source>
        <translation>Empate: nadie va ganando. Los dos jugadores tienen el mismo neto.</translation>
    </message>
    <message>
        <source>%1 leads by %2: that player&apos;s net is higher by %2.</source>
        <translation>%1 gana por %2: su neto es %2 más alto.</translation>
    </message>
</context>
<context>
    <name>WinMarker</name>
    <message>
        <source>stakes stay: %1</source>
        <translation>apuestas quedan: %1</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>Spin the wheel; pressed again during a spin, finish it at once</source>
        <translation>Girar la rueda; si se pulsa de nuevo durante el giro, lo termina al instante</translation>
    </message>
    <message>
        <source>Clear player 1&apos;s, player 2&apos;s bets</source>
        <translation>Retirar las apuestas del jugador 1, del jugador 2</translation>
    </message>
    <message>
        <source>Undo the last chip change since the spin</source>
        <translation>Deshacer el último cambio de fichas desde la tirada</translation>
    </message>
    <message>
        <source>Redo the undone chip change</source>
        <translation>Rehacer el cambio de fichas deshecho</translation>
    </message>
    <message>
        <source>Spin speed: normal, fast, fastest</source>
        <translation>Velocidad de giro: normal, rápida, máxima</translation>
    </message>
    <message>
        <source>The session page: how the game went</source>
        <translation>La página de la sesión: cómo ha ido la partida</translation>
    </message>
    <message>
        <source>This help page</source>
        <translation>Esta página de ayuda</translation>
    </message>
    <message>
        <source>Close this page</source>
        <translation>Cerrar esta página</translation>
    </message>
    <message>
        <source>Sounds off and on</source>
        <translation>Apagar y activar los sonidos</translation>
    </message>
    <message>
        <source>Fullscreen on and off</source>
        <translation>Activar y desactivar la pantalla completa</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nueva partida</translation>
    </message>
</context>
<context>
    <name>tandora::AccessibleNames</name>
    <message>
        <source>PLAY</source>
        <translation>JUGAR</translation>
    </message>
    <message>
        <source>Spins the wheel</source>
        <translation>Gira la rueda</translation>
    </message>
    <message>
        <source>NEW GAME</source>
        <translation>NUEVA</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Colour of the result</source>
        <translation>Color del resultado</translation>
    </message>
    <message>
        <source>Last numbers</source>
        <translation>Últimos números</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Mesa</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Jugador %1</translation>
    </message>
    <message>
        <source>Name of player %1</source>
        <translation>Nombre del jugador %1</translation>
    </message>
    <message>
        <source>BET of %1</source>
        <translation>APUESTA de %1</translation>
    </message>
    <message>
        <source>WIN of %1</source>
        <translation>PREMIO de %1</translation>
    </message>
    <message>
        <source>BALANCE of %1</source>
        <translation>SALDO de %1</translation>
    </message>
    <message>
        <source>CLEAR BETS of %1</source>
        <translation>RETIRAR de %1</translation>
    </message>
    <message>
        <source>REBUY of %1</source>
        <translation>CARGA de %1</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sonidos</translation>
    </message>
    <message>
        <source>Sounds are off</source>
        <translation>Los sonidos están apagados</translation>
    </message>
    <message>
        <source>Sounds are on</source>
        <translation>Los sonidos están activados</translation>
    </message>
    <message>
        <source>UNDO of %1</source>
        <translation>DESHACER de %1</translation>
    </message>
    <message>
        <source>REDO of %1</source>
        <translation>REHACER de %1</translation>
    </message>
    <message>
        <source>Takes back %1&apos;s own last chip change</source>
        <translation>Deshace el último cambio de fichas de %1</translation>
    </message>
    <message>
        <source>Makes %1&apos;s own undone chip change again</source>
        <translation>Rehace el cambio de fichas deshecho de %1</translation>
    </message>
    <message>
        <source>DOUBLE of %1</source>
        <translation>DOBLAR de %1</translation>
    </message>
</context>
<context>
    <name>tandora::MainWindow</name>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>the game cannot be saved (%1); it goes on</source>
        <translation>la partida no se puede guardar (%1); el juego sigue</translation>
    </message>
    <message>
        <source>Start a new game? Both balances go back to %1 and every chip leaves the table. The names stay.</source>
        <translation>¿Empezar una nueva partida? Los dos saldos vuelven a %1 y todas las fichas salen de la mesa. Los nombres se quedan.</translation>
    </message>
    <message>
        <source>Chip in hand</source>
        <translation>Ficha en la mano</translation>
    </message>
    <message>
        <source>%1 doubles every stake: bet %2, balance %3</source>
        <translation>%1 dobla cada apuesta: apuesta %2, saldo %3</translation>
    </message>
</context>
<context>
    <name>tandora::NumberStrip</name>
    <message>
        <source>LAST NUMBERS</source>
        <translation>ÚLTIMOS</translation>
    </message>
    <message>
        <source>HOW OFTEN</source>
        <translation>FRECUENCIA</translation>
    </message>
</context>
<context>
    <name>tandora::PlayerPanel</name>
    <message>
        <source>Player %1</source>
        <translation>Jugador %1</translation>
    </message>
    <message>
        <source>BET</source>
        <translation>APUESTA</translation>
    </message>
    <message>
        <source>WIN</source>
        <translation>PREMIO</translation>
    </message>
    <message>
        <source>BALANCE</source>
        <translation>SALDO</translation>
    </message>
    <message>
        <source>CLEAR BETS</source>
        <translation>RETIRAR</translation>
    </message>
    <message>
        <source>Take all your chips off the table (key %1)</source>
        <translation>Retirar todas sus fichas de la mesa (tecla %1)</translation>
    </message>
    <message>
        <source>UNDO</source>
        <translation>DESH.</translation>
    </message>
    <message>
        <source>REDO</source>
        <translation>REH.</translation>
    </message>
    <message>
        <source>Take back your own last chip change (key %1)</source>
        <translation>Deshacer su propio último cambio de fichas (tecla %1)</translation>
    </message>
    <message>
        <source>Make your own undone chip change again (key %1)</source>
        <translation>Rehacer su propio cambio de fichas deshecho (tecla %1)</translation>
    </message>
    <message>
        <source>DOUBLE</source>
        <translation>DOBLAR</translation>
    </message>
    <message>
        <source>Double every stake you have on the table (key %1)</source>
        <translation>Doblar cada una de sus apuestas en la mesa (tecla %1)</translation>
    </message>
</context>
<context>
    <name>tandora::PlayerStanding</name>
    <message>
        <source>REBUY %1</source>
        <translation>CARGA %1</translation>
    </message>
    <message>
        <source>Out of chips: take another %1 and play on (counted beside your name)</source>
        <translation>Sin fichas: tome otros %1 y siga jugando (se cuenta junto a su nombre)</translation>
    </message>
    <message>
        <source>Out of chips</source>
        <translation>Sin fichas</translation>
    </message>
    <message>
        <source>Take chips off</source>
        <translation>Retire fichas</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Jugador %1</translation>
    </message>
    <message>
        <source> (rebought %1 time)</source>
        <translation> (recompró %1 vez)</translation>
    </message>
    <message>
        <source> (rebought %1 times)</source>
        <translation> (recompró %1 veces)</translation>
    </message>
</context>
<context>
    <name>tandora::ProblemLine</name>
    <message>
        <source>Hide this message</source>
        <translation>Ocultar este mensaje</translation>
    </message>
</context>
<context>
    <name>tandora::SpeakerButton</name>
    <message>
        <source>Sound off (M)</source>
        <translation>Sonido apagado (M)</translation>
    </message>
    <message>
        <source>Sound on (M)</source>
        <translation>Sonido activado (M)</translation>
    </message>
</context>
</TS>
