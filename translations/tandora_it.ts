<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>GameKeeping</name>
    <message>
        <source>the last spin was finished: %1</source>
        <translation>l'ultimo giro è stato concluso: %1</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>PLAY</source>
        <translation>GIOCA</translation>
    </message>
    <message>
        <source>Spin the wheel (Space)</source>
        <translation>Gira la ruota (Spazio)</translation>
    </message>
    <message>
        <source>NEW GAME</source>
        <translation>NUOVA</translation>
    </message>
    <message>
        <source>Start a new game (Ctrl+N)</source>
        <translation>Inizia una nuova partita (Ctrl+N)</translation>
    </message>
</context>
<context>
    <name>CursorKeys</name>
    <message>
        <source>Player %1&apos;s cursor: move</source>
        <translation>Cursore del giocatore %1: sposta</translation>
    </message>
    <message>
        <source>Player %1&apos;s cursor: put its chip down</source>
        <translation>Cursore del giocatore %1: posa la sua fiche</translation>
    </message>
    <message>
        <source>Player %1&apos;s cursor: take the chip off</source>
        <translation>Cursore del giocatore %1: togli la fiche</translation>
    </message>
    <message>
        <source>Player %1&apos;s cursor: choose its chip</source>
        <translation>Cursore del giocatore %1: scegli la sua fiche</translation>
    </message>
    <message>
        <source>Keypad </source>
        <translation>Tastierino </translation>
    </message>
    <message>
        <source>Player %1: undo, redo their own last chip change</source>
        <translation>Giocatore %1: annulla, ripristina la propria ultima modifica delle fiche</translation>
    </message>
    <message>
        <source>Player %1: DOUBLE, every stake twice over</source>
        <translation>Giocatore %1: RADDOPPIA, ogni puntata il doppio</translation>
    </message>
</context>
<context>
    <name>GameWords</name>
    <message>
        <source>RED</source>
        <translation>ROSSO</translation>
    </message>
    <message>
        <source>BLACK</source>
        <translation>NERO</translation>
    </message>
    <message>
        <source>GREEN</source>
        <translation>VERDE</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>MANQUE</translation>
    </message>
    <message>
        <source>HIGH</source>
        <translation>PASSE</translation>
    </message>
    <message>
        <source>EVEN</source>
        <translation>PARI</translation>
    </message>
    <message>
        <source>ODD</source>
        <translation>DISPARI</translation>
    </message>
    <message>
        <source>1st dozen</source>
        <translation>1ª dozzina</translation>
    </message>
    <message>
        <source>2nd dozen</source>
        <translation>2ª dozzina</translation>
    </message>
    <message>
        <source>3rd dozen</source>
        <translation>3ª dozzina</translation>
    </message>
    <message>
        <source>1st column</source>
        <translation>1ª colonna</translation>
    </message>
    <message>
        <source>2nd column</source>
        <translation>2ª colonna</translation>
    </message>
    <message>
        <source>3rd column</source>
        <translation>3ª colonna</translation>
    </message>
    <message>
        <source>straight %1</source>
        <translation>pieno %1</translation>
    </message>
    <message>
        <source>split %1</source>
        <translation>cavallo %1</translation>
    </message>
    <message>
        <source>street %1</source>
        <translation>terzina %1</translation>
    </message>
    <message>
        <source>corner %1</source>
        <translation>carré %1</translation>
    </message>
    <message>
        <source>six-line %1</source>
        <translation>sestina %1</translation>
    </message>
    <message>
        <source>low, %1</source>
        <translation>manque, %1</translation>
    </message>
    <message>
        <source>high, %1</source>
        <translation>passe, %1</translation>
    </message>
    <message>
        <source>even numbers</source>
        <translation>numeri pari</translation>
    </message>
    <message>
        <source>odd numbers</source>
        <translation>numeri dispari</translation>
    </message>
    <message>
        <source>red numbers</source>
        <translation>numeri rossi</translation>
    </message>
    <message>
        <source>black numbers</source>
        <translation>numeri neri</translation>
    </message>
    <message>
        <source>trio %1</source>
        <translation>trio %1</translation>
    </message>
    <message>
        <source>first four %1</source>
        <translation>primi quattro %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>da %1 a %2</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rosso</translation>
    </message>
    <message>
        <source>black</source>
        <translation>nero</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>Take chips off (CLEAR BETS) until the balance is 0 or more.</source>
        <translation>Togli delle fiche (TOGLI) finché il saldo è 0 o più.</translation>
    </message>
    <message>
        <source>Take another 1000 with REBUY to play on.</source>
        <translation>Prendi altri 1000 con CARICA per continuare.</translation>
    </message>
    <message>
        <source>%1: Insufficient funds</source>
        <translation>%1: fondi insufficienti</translation>
    </message>
    <message>
        <source>%1, every third number from %2</source>
        <translation>%1, un numero ogni tre %2</translation>
    </message>
    <message>
        <source>%1, chip %2 on it</source>
        <translation>%1, fiche da %2 sopra</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Giocat. %1</translation>
    </message>
    <message>
        <source>%1 wins nothing, balance %2</source>
        <translation>%1 non vince nulla, saldo %2</translation>
    </message>
    <message>
        <source>%1 wins %2, balance %3</source>
        <translation>%1 vince %2, saldo %3</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Straight (one number)</source>
        <translation>Pieno (un numero)</translation>
    </message>
    <message>
        <source>Split (two numbers)</source>
        <translation>Cavallo (due numeri)</translation>
    </message>
    <message>
        <source>Street (three numbers)</source>
        <translation>Terzina (tre numeri)</translation>
    </message>
    <message>
        <source>Corner (four numbers)</source>
        <translation>Carré (quattro numeri)</translation>
    </message>
    <message>
        <source>Six numbers</source>
        <translation>Sestina (sei numeri)</translation>
    </message>
    <message>
        <source>Dozen, column</source>
        <translation>Dozzina, colonna</translation>
    </message>
    <message>
        <source>Red/black, odd/even, 1-18/19-36</source>
        <translation>Rosso/nero, dispari/pari, 1-18/19-36</translation>
    </message>
    <message>
        <source>Trio (zero and two numbers)</source>
        <translation>Trio (lo zero e due numeri)</translation>
    </message>
    <message>
        <source>First four (0, 1, 2, 3)</source>
        <translation>Primi quattro (0, 1, 2, 3)</translation>
    </message>
    <message>
        <source>The chip in hand is the aim: its centre is where your chip lands, on a number, a line or a corner; the lit spot shows the bet before you click.</source>
        <translation>La fiche in mano è il mirino: il suo centro è dove cade la tua fiche, su un numero, una linea o un angolo; il punto illuminato mostra la puntata prima del clic.</translation>
    </message>
    <message>
        <source>On the line under the zero: between the zero and 1, 2 or 3 a split, where the lines between those numbers meet it a trio (0, 1, 2 or 0, 2, 3), at its left end the first four (0, 1, 2, 3).</source>
        <translation>Sulla linea sotto lo zero: tra lo zero e l’1, il 2 o il 3 un cavallo, dove la incrociano le linee tra quei numeri un trio (0, 1, 2 o 0, 2, 3), alla sua estremità sinistra i primi quattro (0, 1, 2, 3).</translation>
    </message>
    <message>
        <source>Left click puts the chip down (a chip on the spot is replaced), right click takes it off. Pick another chip from the tray. Player 1 bets on the left layout, player 2 on the right.</source>
        <translation>Il clic sinistro posa la fiche (una fiche già in quel punto viene sostituita), il clic destro la toglie. Prendi un&apos;altra fiche dal vassoio. Il giocatore 1 punta sul tappeto di sinistra, il giocatore 2 su quello di destra.</translation>
    </message>
    <message>
        <source>Putting a chip down takes its value off your balance. Bets stay on after a spin: the settlement charges every chip left on the table again for the next spin. A chip taken off (right click, CLEAR BETS) gives its value back; Ctrl+Z undoes a chip change until the next spin.</source>
        <translation>Posare una fiche toglie il suo valore dal tuo saldo. Le puntate restano dopo un giro: il pagamento addebita di nuovo ogni fiche rimasta sul tavolo per il giro successivo. Una fiche tolta (clic destro, TOGLI) restituisce il suo valore; Ctrl+Z annulla un cambio di fiche fino al giro successivo.</translation>
    </message>
    <message>
        <source>%1 returns %2 times the stake</source>
        <translation>%1 rende %2 volte la puntata</translation>
    </message>
    <message>
        <source>Returns include the stake. On zero, only the bets that cover zero pay: the zero and the bets of the line under it.</source>
        <translation>La somma resa include la puntata. Con lo zero pagano solo le puntate che coprono lo zero: lo zero stesso e le puntate della linea sotto di esso.</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Come si gioca</translation>
    </message>
    <message>
        <source>What pays what</source>
        <translation>Cosa paga quanto</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>Click or press Escape to close.</source>
        <translation>Fai clic o premi Esc per chiudere.</translation>
    </message>
</context>
<context>
    <name>RunGame</name>
    <message>
        <source>Tandora is already open with the saved game in %1. Close it there before starting it again.</source>
        <translation>Tandora è già aperto con la partita salvata in %1. Chiudilo lì prima di riavviarlo.</translation>
    </message>
    <message>
        <source>this game is not saved, as no other start can be kept off the saved game (%1)</source>
        <translation>questa partita non viene salvata, perché non si può impedire a un altro avvio di usare la partita salvata (%1)</translation>
    </message>
    <message>
        <source>a second start cannot bring this window forward (%1)</source>
        <translation>un secondo avvio non può portare questa finestra in primo piano (%1)</translation>
    </message>
</context>
<context>
    <name>SessionPage</name>
    <message>
        <source>none yet</source>
        <translation>ancora nessuno</translation>
    </message>
    <message>
        <source>The session</source>
        <translation>La partita</translation>
    </message>
    <message>
        <source>Spins played: %1</source>
        <translation>Giri giocati: %1</translation>
    </message>
    <message>
        <source>%1: net %2, biggest win %3</source>
        <translation>%1: netto %2, vincita massima %3</translation>
    </message>
    <message>
        <source>The last %1 spins</source>
        <translation>Gli ultimi %1 giri</translation>
    </message>
    <message>
        <source>Hot: %1</source>
        <translation>Caldi: %1</translation>
    </message>
    <message>
        <source>Cold: %1</source>
        <translation>Freddi: %1</translation>
    </message>
    <message>
        <source>Red %1   Black %2   Zero %3</source>
        <translation>Rosso %1   Nero %2   Zero %3</translation>
    </message>
    <message>
        <source>Dozens %1 / %2 / %3</source>
        <translation>Dozzine %1 / %2 / %3</translation>
    </message>
    <message>
        <source>Columns %1 / %2 / %3</source>
        <translation>Colonne %1 / %2 / %3</translation>
    </message>
    <message>
        <source>Click or press Escape to close.</source>
        <translation>Fai clic o premi Esc per chiudere.</translation>
    </message>
    <message>
        <source>×%1 (%2%)</source>
        <translation>×%1 (%2%)</translation>
    </message>
    <message>
        <source>Level: nobody leads</source>
        <translation>Parità: nessuno in vantaggio</translation>
    </message>
    <message>
        <source>%1 leads by %2</source>
        <translation>%1 in vantaggio di %2</translation>
    </message>
    <message>
        <source>Net: the balance plus the chips on the table, less the 1000 at the start and each rebuy.</source>
        <translation>Netto: il saldo più le fiche sul tavolo, meno i 1000 iniziali e ogni ricarica.</translation>
    </message>
    <message>
        <source>rebuy</source>
        <translation>ricarica</translation>
    </message>
    <message>
        <source>The nets are drawn here after the first spin.</source>
        <translation>I netti compaiono qui dopo il primo lancio.</translation>
    </message>
</context>
<context>
    <name>TableControls</name>
    <message>
        <source>NORMAL</source>
        <translation>NORMALE</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>VELOCE</translation>
    </message>
    <message>
        <source>FASTEST</source>
        <translation>MASSIMA</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Parità</translation>
    </message>
    <message>
        <source>%1 leads by %2</source>
        <translation>%1 avanti di %2</translation>
    </message>
    <message>
        <source>UNDO</source>
        <translation>ANN.</translation>
    </message>
    <message>
        <source>Take back the last chip change (Ctrl+Z)</source>
        <translation>Annulla l&apos;ultimo cambio di fiche (Ctrl+Z)</translation>
    </message>
    <message>
        <source>REDO</source>
        <translation>RIP.</translation>
    </message>
    <message>
        <source>Make the undone chip change again (Ctrl+Shift+Z, Ctrl+Y)</source>
        <translation>Ripeti il cambio di fiche annullato (Ctrl+Shift+Z, Ctrl+Y)</translation>
    </message>
    <message>
        <source>Spin speed: normal, fast, fastest (T)</source>
        <translation>Velocità del giro: normale, veloce, massima (T)</translation>
    </message>
    <message>
        <source>SESSION</source>
        <translation>PARTITA</translation>
    </message>
    <message>
        <source>How the game went since NEW GAME (G)</source>
        <translation>Com&apos;è andata la partita da NUOVA (G)</translation>
    </message>
    <message>
        <source>How to play, what pays what, every key (F1)</source>
        <translation>Come si gioca, cosa paga quanto, tutti i tasti (F1)</translation>
    </message>
    <message>
        <source>A player&apos;s net is the balance plus the chips on the table, less the 1000 at the start and each rebuy.</source>
        <translation>Il netto di un giocatore è il saldo più le fiche sul tavolo, meno i 1000 iniziali e ogni ricarica.</translation>
    </message>
    <message>
        <source>Level: nobody leads. Both players&apos; nets are the same.</source>
        <translation>Parità: nessuno è in vantaggio. I due giocatori hanno lo stesso netto.</translation>
    </message>
    <message>
        <source>%1 leads by %2: that player&apos;s net is higher by %2.</source>
        <translation>%1 in vantaggio di %2: il suo netto è più alto di %2.</translation>
    </message>
</context>
<context>
    <name>WinMarker</name>
    <message>
        <source>stakes stay: %1</source>
        <translation>puntate restano: %1</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>Spin the wheel; pressed again during a spin, finish it at once</source>
        <translation>Gira la ruota; premuto di nuovo durante un giro, lo conclude subito</translation>
    </message>
    <message>
        <source>Clear player 1&apos;s, player 2&apos;s bets</source>
        <translation>Togli le puntate del giocatore 1, del giocatore 2</translation>
    </message>
    <message>
        <source>Undo the last chip change since the spin</source>
        <translation>Annulla l&apos;ultimo cambio di fiche dall&apos;ultimo giro</translation>
    </message>
    <message>
        <source>Redo the undone chip change</source>
        <translation>Ripeti il cambio di fiche annullato</translation>
    </message>
    <message>
        <source>Spin speed: normal, fast, fastest</source>
        <translation>Velocità del giro: normale, veloce, massima</translation>
    </message>
    <message>
        <source>The session page: how the game went</source>
        <translation>La pagina della partita: com&apos;è andata</translation>
    </message>
    <message>
        <source>This help page</source>
        <translation>Questa pagina di aiuto</translation>
    </message>
    <message>
        <source>Close this page</source>
        <translation>Chiudi questa pagina</translation>
    </message>
    <message>
        <source>Sounds off and on</source>
        <translation>Spegne e accende i suoni</translation>
    </message>
    <message>
        <source>Fullscreen on and off</source>
        <translation>Attiva e disattiva lo schermo intero</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nuova partita</translation>
    </message>
</context>
<context>
    <name>tandora::AccessibleNames</name>
    <message>
        <source>PLAY</source>
        <translation>GIOCA</translation>
    </message>
    <message>
        <source>Spins the wheel</source>
        <translation>Gira la ruota</translation>
    </message>
    <message>
        <source>NEW GAME</source>
        <translation>NUOVA</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Colour of the result</source>
        <translation>Colore del risultato</translation>
    </message>
    <message>
        <source>Last numbers</source>
        <translation>Ultimi numeri</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tavolo</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Giocat. %1</translation>
    </message>
    <message>
        <source>Name of player %1</source>
        <translation>Nome del giocatore %1</translation>
    </message>
    <message>
        <source>BET of %1</source>
        <translation>PUNTATA di %1</translation>
    </message>
    <message>
        <source>WIN of %1</source>
        <translation>VINCITA di %1</translation>
    </message>
    <message>
        <source>BALANCE of %1</source>
        <translation>SALDO di %1</translation>
    </message>
    <message>
        <source>CLEAR BETS of %1</source>
        <translation>TOGLI di %1</translation>
    </message>
    <message>
        <source>REBUY of %1</source>
        <translation>CARICA di %1</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Suoni</translation>
    </message>
    <message>
        <source>Sounds are off</source>
        <translation>I suoni sono spenti</translation>
    </message>
    <message>
        <source>Sounds are on</source>
        <translation>I suoni sono accesi</translation>
    </message>
    <message>
        <source>UNDO of %1</source>
        <translation>ANNULLA di %1</translation>
    </message>
    <message>
        <source>REDO of %1</source>
        <translation>RIPRISTINA di %1</translation>
    </message>
    <message>
        <source>Takes back %1&apos;s own last chip change</source>
        <translation>Annulla l&apos;ultima modifica delle fiche di %1</translation>
    </message>
    <message>
        <source>Makes %1&apos;s own undone chip change again</source>
        <translation>Ripristina la modifica delle fiche annullata di %1</translation>
    </message>
    <message>
        <source>DOUBLE of %1</source>
        <translation>RADDOPPIA di %1</translation>
    </message>
</context>
<context>
    <name>tandora::MainWindow</name>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>the game cannot be saved (%1); it goes on</source>
        <translation>la partita non può essere salvata (%1); il gioco continua</translation>
    </message>
    <message>
        <source>Start a new game? Both balances go back to %1 and every chip leaves the table. The names stay.</source>
        <translation>Iniziare una nuova partita? Entrambi i saldi tornano a %1 e tutte le fiche lasciano il tavolo. I nomi restano.</translation>
    </message>
    <message>
        <source>Chip in hand</source>
        <translation>Fiche in mano</translation>
    </message>
    <message>
        <source>%1 doubles every stake: bet %2, balance %3</source>
        <translation>%1 raddoppia ogni puntata: puntata %2, saldo %3</translation>
    </message>
</context>
<context>
    <name>tandora::NumberStrip</name>
    <message>
        <source>LAST NUMBERS</source>
        <translation>ULTIMI</translation>
    </message>
    <message>
        <source>HOW OFTEN</source>
        <translation>FREQUENZA</translation>
    </message>
</context>
<context>
    <name>tandora::PlayerPanel</name>
    <message>
        <source>Player %1</source>
        <translation>Giocat. %1</translation>
    </message>
    <message>
        <source>BET</source>
        <translation>PUNTATA</translation>
    </message>
    <message>
        <source>WIN</source>
        <translation>VINCITA</translation>
    </message>
    <message>
        <source>BALANCE</source>
        <translation>SALDO</translation>
    </message>
    <message>
        <source>CLEAR BETS</source>
        <translation>TOGLI</translation>
    </message>
    <message>
        <source>Take all your chips off the table (key %1)</source>
        <translation>Togli tutte le tue fiche dal tavolo (tasto %1)</translation>
    </message>
    <message>
        <source>UNDO</source>
        <translation>ANN.</translation>
    </message>
    <message>
        <source>REDO</source>
        <translation>RIP.</translation>
    </message>
    <message>
        <source>Take back your own last chip change (key %1)</source>
        <translation>Annulla la tua ultima modifica delle fiche (tasto %1)</translation>
    </message>
    <message>
        <source>Make your own undone chip change again (key %1)</source>
        <translation>Ripristina la tua modifica delle fiche annullata (tasto %1)</translation>
    </message>
    <message>
        <source>DOUBLE</source>
        <translation>RADDOPPIA</translation>
    </message>
    <message>
        <source>Double every stake you have on the table (key %1)</source>
        <translation>Raddoppia ogni tua puntata sul tavolo (tasto %1)</translation>
    </message>
</context>
<context>
    <name>tandora::PlayerStanding</name>
    <message>
        <source>REBUY %1</source>
        <translation>CARICA %1</translation>
    </message>
    <message>
        <source>Out of chips: take another %1 and play on (counted beside your name)</source>
        <translation>Senza fiche: prendi altri %1 e continua (contato accanto al tuo nome)</translation>
    </message>
    <message>
        <source>Out of chips</source>
        <translation>Senza fiche</translation>
    </message>
    <message>
        <source>Take chips off</source>
        <translation>Togli fiche</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Giocat. %1</translation>
    </message>
    <message>
        <source> (rebought %1 time)</source>
        <translation> (ricaricato %1 volta)</translation>
    </message>
    <message>
        <source> (rebought %1 times)</source>
        <translation> (ricaricato %1 volte)</translation>
    </message>
</context>
<context>
    <name>tandora::ProblemLine</name>
    <message>
        <source>Hide this message</source>
        <translation>Nascondi questo messaggio</translation>
    </message>
</context>
<context>
    <name>tandora::SpeakerButton</name>
    <message>
        <source>Sound off (M)</source>
        <translation>Audio spento (M)</translation>
    </message>
    <message>
        <source>Sound on (M)</source>
        <translation>Audio acceso (M)</translation>
    </message>
</context>
</TS>
