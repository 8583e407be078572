<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>GameKeeping</name>
    <message>
        <source>the last spin was finished: %1</source>
        <translation>die letzte Drehung wurde zu Ende gespielt: %1</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>PLAY</source>
        <translation>SPIELEN</translation>
    </message>
    <message>
        <source>Spin the wheel (Space)</source>
        <translation>Das Rad drehen (Leertaste)</translation>
    </message>
    <message>
        <source>NEW GAME</source>
        <translation>NEUES SPIEL</translation>
    </message>
    <message>
        <source>Start a new game (Ctrl+N)</source>
        <translation>Ein neues Spiel beginnen (Strg+N)</translation>
    </message>
</context>
<context>
    <name>CursorKeys</name>
    <message>
        <source>Player %1&apos;s cursor: move</source>
        <translation>Cursor von Spieler %1: bewegen</translation>
    </message>
    <message>
        <source>Player %1&apos;s cursor: put its chip down</source>
        <translation>Cursor von Spieler %1: seinen Jeton setzen</translation>
    </message>
    <message>
        <source>Player %1&apos;s cursor: take the chip off</source>
        <translation>Cursor von Spieler %1: den Jeton wegnehmen</translation>
    </message>
    <message>
        <source>Player %1&apos;s cursor: choose its chip</source>
        <translation>Cursor von Spieler %1: seinen Jeton wählen</translation>
    </message>
    <message>
        <source>Keypad </source>
        <translation>Ziffernblock </translation>
    </message>
    <message>
        <source>Player %1: undo, redo their own last chip change</source>
        <translation>Spieler %1: eigene letzte Jeton-Änderung zurücknehmen, wiederherstellen</translation>
    </message>
    <message>
        <source>Player %1: DOUBLE, every stake twice over</source>
        <translation>Spieler %1: DOPPELN, jeder Einsatz doppelt so hoch</translation>
    </message>
</context>
<context>
    <name>GameWords</name>
    <message>
        <source>RED</source>
        <translation>ROT</translation>
    </message>
    <message>
        <source>BLACK</source>
        <translation>SCHWARZ</translation>
    </message>
    <message>
        <source>GREEN</source>
        <translation>GRÜN</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>NIEDRIG</translation>
    </message>
    <message>
        <source>HIGH</source>
        <translation>HOCH</translation>
    </message>
    <message>
        <source>EVEN</source>
        <translation>GERADE</translation>
    </message>
    <message>
        <source>ODD</source>
        <translation>UNGERADE</translation>
    </message>
    <message>
        <source>1st dozen</source>
        <translation>1. Dutzend</translation>
    </message>
    <message>
        <source>2nd dozen</source>
        <translation>2. Dutzend</translation>
    </message>
    <message>
        <source>3rd dozen</source>
        <translation>3. Dutzend</translation>
    </message>
    <message>
        <source>1st column</source>
        <translation>1. Kolonne</translation>
    </message>
    <message>
        <source>2nd column</source>
        <translation>2. Kolonne</translation>
    </message>
    <message>
        <source>3rd column</source>
        <translation>3. Kolonne</translation>
    </message>
    <message>
        <source>straight %1</source>
        <translation>Plein %1</translation>
    </message>
    <message>
        <source>split %1</source>
        <translation>Cheval %1</translation>
    </message>
    <message>
        <source>street %1</source>
        <translation>Transversale %1</translation>
    </message>
    <message>
        <source>corner %1</source>
        <translation>Carré %1</translation>
    </message>
    <message>
        <source>six-line %1</source>
        <translation>Sixain %1</translation>
    </message>
    <message>
        <source>low, %1</source>
        <translation>niedrig, %1</translation>
    </message>
    <message>
        <source>high, %1</source>
        <translation>hoch, %1</translation>
    </message>
    <message>
        <source>even numbers</source>
        <translation>gerade Zahlen</translation>
    </message>
    <message>
        <source>odd numbers</source>
        <translation>ungerade Zahlen</translation>
    </message>
    <message>
        <source>red numbers</source>
        <translation>rote Zahlen</translation>
    </message>
    <message>
        <source>black numbers</source>
        <translation>schwarze Zahlen</translation>
    </message>
    <message>
        <source>trio %1</source>
        <translation>Trio %1</translation>
    </message>
    <message>
        <source>first four %1</source>
        <translation>Erste Vier %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>black</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>Take chips off (CLEAR BETS) until the balance is 0 or more.</source>
        <translation>Nehmen Sie Jetons vom Tisch (ABRÄUMEN), bis das Guthaben 0 oder mehr ist.</translation>
    </message>
    <message>
        <source>Take another 1000 with REBUY to play on.</source>
        <translation>Holen Sie mit KAUF weitere 1000, um weiterzuspielen.</translation>
    </message>
    <message>
        <source>%1: Insufficient funds</source>
        <translation>%1: Guthaben reicht nicht</translation>
    </message>
    <message>
        <source>%1, every third number from %2</source>
        <translation>%1, jede dritte Zahl von %2</translation>
    </message>
    <message>
        <source>%1, chip %2 on it</source>
        <translation>%1, Jeton %2 darauf</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>%1 wins nothing, balance %2</source>
        <translation>%1 gewinnt nichts, Guthaben %2</translation>
    </message>
    <message>
        <source>%1 wins %2, balance %3</source>
        <translation>%1 gewinnt %2, Guthaben %3</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Straight (one number)</source>
        <translation>Plein (eine Zahl)</translation>
    </message>
    <message>
        <source>Split (two numbers)</source>
        <translation>Cheval (zwei Zahlen)</translation>
    </message>
    <message>
        <source>Street (three numbers)</source>
        <translation>Transversale (drei Zahlen)</translation>
    </message>
    <message>
        <source>Corner (four numbers)</source>
        <translation>Carré (vier Zahlen)</translation>
    </message>
    <message>
        <source>Six numbers</source>
        <translation>Sixain (sechs Zahlen)</translation>
    </message>
    <message>
        <source>Dozen, column</source>
        <translation>Dutzend, Kolonne</translation>
    </message>
    <message>
        <source>Red/black, odd/even, 1-18/19-36</source>
        <translation>Rot/Schwarz, ungerade/gerade, 1-18/19-36</translation>
    </message>
    <message>
        <source>Trio (zero and two numbers)</source>
        <translation>Trio (Zero und zwei Zahlen)</translation>
    </message>
    <message>
        <source>First four (0, 1, 2, 3)</source>
        <translation>Erste Vier (0, 1, 2, 3)</translation>
    </message>
    <message>
        <source>The chip in hand is the aim: its centre is where your chip lands, on a number, a line or a corner; the lit spot shows the bet before you click.</source>
        <translation>Der Jeton in der Hand ist das Ziel: Wo seine Mitte ist, landet Ihr Jeton, auf einer Zahl, einer Linie oder einer Ecke; die beleuchtete Stelle zeigt den Einsatz, bevor Sie klicken.</translation>
    </message>
    <message>
        <source>On the line under the zero: between the zero and 1, 2 or 3 a split, where the lines between those numbers meet it a trio (0, 1, 2 or 0, 2, 3), at its left end the first four (0, 1, 2, 3).</source>
        <translation>Auf der Linie unter der Zero: zwischen der Zero und 1, 2 oder 3 ein Cheval, wo die Linien zwischen diesen Zahlen sie treffen ein Trio (0, 1, 2 oder 0, 2, 3), an ihrem linken Ende die Ersten Vier (0, 1, 2, 3).</translation>
    </message>
    <message>
        <source>Left click puts the chip down (a chip on the spot is replaced), right click takes it off. Pick another chip from the tray. Player 1 bets on the left layout, player 2 on the right.</source>
        <translation>Linksklick setzt den Jeton (ein Jeton an dieser Stelle wird ersetzt), Rechtsklick nimmt ihn weg. Einen anderen Jeton nehmen Sie aus der Ablage. Spieler 1 setzt auf dem linken Tableau, Spieler 2 auf dem rechten.</translation>
    </message>
    <message>
        <source>Putting a chip down takes its value off your balance. Bets stay on after a spin: the settlement charges every chip left on the table again for the next spin. A chip taken off (right click, CLEAR BETS) gives its value back; Ctrl+Z undoes a chip change until the next spin.</source>
        <translation>Ein gesetzter Jeton wird von Ihrem Guthaben abgezogen. Einsätze bleiben nach einer Drehung liegen: Bei der Abrechnung wird jeder Jeton auf dem Tisch für die nächste Drehung erneut abgebucht. Ein weggenommener Jeton (Rechtsklick, ABRÄUMEN) bringt seinen Wert zurück; Strg+Z macht eine Jeton-Änderung bis zur nächsten Drehung rückgängig.</translation>
    </message>
    <message>
        <source>%1 returns %2 times the stake</source>
        <translation>%1 bringt das %2-Fache des Einsatzes</translation>
    </message>
    <message>
        <source>Returns include the stake. On zero, only the bets that cover zero pay: the zero and the bets of the line under it.</source>
        <translation>Der Einsatz ist darin enthalten. Bei Zero gewinnen nur die Einsätze, die die Zero decken: die Zero selbst und die Einsätze auf der Linie darunter.</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>So wird gespielt</translation>
    </message>
    <message>
        <source>What pays what</source>
        <translation>Was zahlt wie viel</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Click or press Escape to close.</source>
        <translation>Zum Schließen klicken oder Esc drücken.</translation>
    </message>
</context>
<context>
    <name>RunGame</name>
    <message>
        <source>Tandora is already open with the saved game in %1. Close it there before starting it again.</source>
        <translation>Tandora ist bereits mit dem gespeicherten Spiel in %1 geöffnet. Schließen Sie es dort, bevor Sie es erneut starten.</translation>
    </message>
    <message>
        <source>this game is not saved, as no other start can be kept off the saved game (%1)</source>
        <translation>dieses Spiel wird nicht gespeichert, da kein weiterer Start vom gespeicherten Spiel ferngehalten werden kann (%1)</translation>
    </message>
    <message>
        <source>a second start cannot bring this window forward (%1)</source>
        <translation>ein zweiter Start kann dieses Fenster nicht nach vorn holen (%1)</translation>
    </message>
</context>
<context>
    <name>SessionPage</name>
    <message>
        <source>none yet</source>
        <translation>noch keine</translation>
    </message>
    <message>
        <source>The session</source>
        <translation>Der Spielverlauf</translation>
    </message>
    <message>
        <source>Spins played: %1</source>
        <translation>Gespielte Drehungen: %1</translation>
    </message>
    <message>
        <source>%1: net %2, biggest win %3</source>
        <translation>%1: netto %2, größter Gewinn %3</translation>
    </message>
    <message>
        <source>The last %1 spins</source>
        <translation>Die letzten %1 Drehungen</translation>
    </message>
    <message>
        <source>Hot: %1</source>
        <translation>Heiß: %1</translation>
    </message>
    <message>
        <source>Cold: %1</source>
        <translation>Kalt: %1</translation>
    </message>
    <message>
        <source>Red %1   Black %2   Zero %3</source>
        <translation>Rot %1   Schwarz %2   Zero %3</translation>
    </message>
    <message>
        <source>Dozens %1 / %2 / %3</source>
        <translation>Dutzende %1 / %2 / %3</translation>
    </message>
    <message>
        <source>Columns %1 / %2 / %3</source>
        <translation>Kolonnen %1 / %2 / %3</translation>
    </message>
    <message>
        <source>Click or press Escape to close.</source>
        <translation>Zum Schließen klicken oder Esc drücken.</translation>
    </message>
    <message>
        <source>×%1 (%2%)</source>
        <translation>×%1 (%2 %)</translation>
    </message>
    <message>
        <source>Level: nobody leads</source>
        <translation>Gleichstand: niemand führt</translation>
    </message>
    <message>
        <source>%1 leads by %2</source>
        <translation>%1 führt mit %2</translation>
    </message>
    <message>
        <source>Net: the balance plus the chips on the table, less the 1000 at the start and each rebuy.</source>
        <translation>Netto: Guthaben plus Jetons auf dem Tisch, abzüglich der 1000 vom Start und jedes Nachkaufs.</translation>
    </message>
    <message>
        <source>rebuy</source>
        <translation>Nachkauf</translation>
    </message>
    <message>
        <source>The nets are drawn here after the first spin.</source>
        <translation>Die Netto-Werte erscheinen hier nach der ersten Drehung.</translation>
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
        <translation>SCHNELL</translation>
    </message>
    <message>
        <source>FASTEST</source>
        <translation>BLITZ</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Gleichstand</translation>
    </message>
    <message>
        <source>%1 leads by %2</source>
        <translation>%1 führt mit %2</translation>
    </message>
    <message>
        <source>UNDO</source>
        <translation>RÜCK</translation>
    </message>
    <message>
        <source>Take back the last chip change (Ctrl+Z)</source>
        <translation>Die letzte Jeton-Änderung zurücknehmen (Strg+Z)</translation>
    </message>
    <message>
        <source>REDO</source>
        <translation>VOR</translation>
    </message>
    <message>
        <source>Make the undone chip change again (Ctrl+Shift+Z, Ctrl+Y)</source>
        <translation>Die zurückgenommene Jeton-Änderung wiederholen (Strg+Umschalt+Z, Strg+Y)</translation>
    </message>
    <message>
        <source>Spin speed: normal, fast, fastest (T)</source>
        <translation>Drehtempo: normal, schnell, blitzschnell (T)</translation>
    </message>
    <message>
        <source>SESSION</source>
        <translation>BILANZ</translation>
    </message>
    <message>
        <source>How the game went since NEW GAME (G)</source>
        <translation>Wie das Spiel seit NEUES SPIEL verlief (G)</translation>
    </message>
    <message>
        <source>How to play, what pays what, every key (F1)</source>
        <translation>So wird gespielt, was wie viel zahlt, alle Tasten (F1)</translation>
    </message>
    <message>
        <source>A player&apos;s net is the balance plus the chips on the table, less the 1000 at the start and each rebuy.</source>
        <translation>Das Netto eines Spielers ist sein Guthaben plus seine Jetons auf dem Tisch, abzüglich der 1000 vom Start und jedes Nachkaufs.</translation>
    </message>
    <message>
        <source>Level: nobody leads. Both players&apos; nets are the same.</source>
        <translation>Gleichstand: niemand führt. Beide Spieler haben dasselbe Netto.</translation>
    </message>
    <message>
        <source>%1 leads by %2: that player&apos;s net is higher by %2.</source>
        <translation>%1 führt mit %2: sein Netto ist um %2 höher.</translation>
    </message>
</context>
<context>
    <name>WinMarker</name>
    <message>
        <source>stakes stay: %1</source>
        <translation>Einsätze bleiben: %1</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>Spin the wheel; pressed again during a spin, finish it at once</source>
        <translation>Das Rad drehen; während der Drehung erneut gedrückt, sofort beenden</translation>
    </message>
    <message>
        <source>Clear player 1&apos;s, player 2&apos;s bets</source>
        <translation>Einsätze von Spieler 1, Spieler 2 abräumen</translation>
    </message>
    <message>
        <source>Undo the last chip change since the spin</source>
        <translation>Die letzte Jeton-Änderung seit der Drehung rückgängig machen</translation>
    </message>
    <message>
        <source>Redo the undone chip change</source>
        <translation>Die rückgängig gemachte Jeton-Änderung wiederholen</translation>
    </message>
    <message>
        <source>Spin speed: normal, fast, fastest</source>
        <translation>Drehtempo: normal, schnell, blitzschnell</translation>
    </message>
    <message>
        <source>The session page: how the game went</source>
        <translation>Die Verlaufsseite: wie das Spiel verlief</translation>
    </message>
    <message>
        <source>This help page</source>
        <translation>Diese Hilfeseite</translation>
    </message>
    <message>
        <source>Close this page</source>
        <translation>Diese Seite schließen</translation>
    </message>
    <message>
        <source>Sounds off and on</source>
        <translation>Töne aus und an</translation>
    </message>
    <message>
        <source>Fullscreen on and off</source>
        <translation>Vollbild an und aus</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
</context>
<context>
    <name>tandora::AccessibleNames</name>
    <message>
        <source>PLAY</source>
        <translation>SPIELEN</translation>
    </message>
    <message>
        <source>Spins the wheel</source>
        <translation>Dreht das Rad</translation>
    </message>
    <message>
        <source>NEW GAME</source>
        <translation>NEUES SPIEL</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Colour of the result</source>
        <translation>Farbe des Ergebnisses</translation>
    </message>
    <message>
        <source>Last numbers</source>
        <translation>Letzte Zahlen</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tisch</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>Name of player %1</source>
        <translation>Name von Spieler %1</translation>
    </message>
    <message>
        <source>BET of %1</source>
        <translation>EINSATZ von %1</translation>
    </message>
    <message>
        <source>WIN of %1</source>
        <translation>GEWINN von %1</translation>
    </message>
    <message>
        <source>BALANCE of %1</source>
        <translation>SALDO von %1</translation>
    </message>
    <message>
        <source>CLEAR BETS of %1</source>
        <translation>ABRÄUMEN von %1</translation>
    </message>
    <message>
        <source>REBUY of %1</source>
        <translation>KAUF von %1</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Töne</translation>
    </message>
    <message>
        <source>Sounds are off</source>
        <translation>Die Töne sind aus</translation>
    </message>
    <message>
        <source>Sounds are on</source>
        <translation>Die Töne sind an</translation>
    </message>
    <message>
        <source>UNDO of %1</source>
        <translation>RÜCKGÄNGIG von %1</translation>
    </message>
    <message>
        <source>REDO of %1</source>
        <translation>WIEDERHERSTELLEN von %1</translation>
    </message>
    <message>
        <source>Takes back %1&apos;s own last chip change</source>
        <translation>Nimmt die letzte eigene Jeton-Änderung von %1 zurück</translation>
    </message>
    <message>
        <source>Makes %1&apos;s own undone chip change again</source>
        <translation>Stellt die zurückgenommene Jeton-Änderung von %1 wieder her</translation>
    </message>
    <message>
        <source>DOUBLE of %1</source>
        <translation>DOPPELN von %1</translation>
    </message>
</context>
<context>
    <name>tandora::MainWindow</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>the game cannot be saved (%1); it goes on</source>
        <translation>das Spiel kann nicht gespeichert werden (%1); es geht weiter</translation>
    </message>
    <message>
        <source>Start a new game? Both balances go back to %1 and every chip leaves the table. The names stay.</source>
        <translation>Ein neues Spiel beginnen? Beide Guthaben gehen auf %1 zurück und alle Jetons verlassen den Tisch. Die Namen bleiben.</translation>
    </message>
    <message>
        <source>Chip in hand</source>
        <translation>Jeton in der Hand</translation>
    </message>
    <message>
        <source>%1 doubles every stake: bet %2, balance %3</source>
        <translation>%1 verdoppelt jeden Einsatz: Einsatz %2, Guthaben %3</translation>
    </message>
</context>
<context>
    <name>tandora::NumberStrip</name>
    <message>
        <source>LAST NUMBERS</source>
        <translation>LETZTE ZAHLEN</translation>
    </message>
    <message>
        <source>HOW OFTEN</source>
        <translation>WIE OFT</translation>
    </message>
</context>
<context>
    <name>tandora::PlayerPanel</name>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>BET</source>
        <translation>EINSATZ</translation>
    </message>
    <message>
        <source>WIN</source>
        <translation>GEWINN</translation>
    </message>
    <message>
        <source>BALANCE</source>
        <translation>SALDO</translation>
    </message>
    <message>
        <source>CLEAR BETS</source>
        <translation>ABRÄUMEN</translation>
    </message>
    <message>
        <source>Take all your chips off the table (key %1)</source>
        <translation>Alle Ihre Jetons vom Tisch nehmen (Taste %1)</translation>
    </message>
    <message>
        <source>UNDO</source>
        <translation>RÜCK</translation>
    </message>
    <message>
        <source>REDO</source>
        <translation>VOR</translation>
    </message>
    <message>
        <source>Take back your own last chip change (key %1)</source>
        <translation>Ihre eigene letzte Jeton-Änderung zurücknehmen (Taste %1)</translation>
    </message>
    <message>
        <source>Make your own undone chip change again (key %1)</source>
        <translation>Ihre eigene zurückgenommene Jeton-Änderung wiederherstellen (Taste %1)</translation>
    </message>
    <message>
        <source>DOUBLE</source>
        <translation>DOPPELN</translation>
    </message>
    <message>
        <source>Double every stake you have on the table (key %1)</source>
        <translation>Jeden Ihrer Einsätze auf dem Tisch verdoppeln (Taste %1)</translation>
    </message>
</context>
<context>
    <name>tandora::PlayerStanding</name>
    <message>
        <source>REBUY %1</source>
        <translation>KAUF %1</translation>
    </message>
    <message>
        <source>Out of chips: take another %1 and play on (counted beside your name)</source>
        <translation>Keine Jetons mehr: weitere %1 holen und weiterspielen (neben Ihrem Namen gezählt)</translation>
    </message>
    <message>
        <source>Out of chips</source>
        <translation>Keine Jetons</translation>
    </message>
    <message>
        <source>Take chips off</source>
        <translation>Jetons weg</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source> (rebought %1 time)</source>
        <translation> (%1-mal nachgekauft)</translation>
    </message>
    <message>
        <source> (rebought %1 times)</source>
        <translation> (%1-mal nachgekauft)</translation>
    </message>
</context>
<context>
    <name>tandora::ProblemLine</name>
    <message>
        <source>Hide this message</source>
        <translation>Diese Meldung ausblenden</translation>
    </message>
</context>
<context>
    <name>tandora::SpeakerButton</name>
    <message>
        <source>Sound off (M)</source>
        <translation>Ton aus (M)</translation>
    </message>
    <message>
        <source>Sound on (M)</source>
        <translation>Ton an (M)</translation>
    </message>
</context>
</TS>
