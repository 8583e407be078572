<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ControlPanel</name>
    <message>
        <source>PLAY</source>
        <translation>JOUER</translation>
    </message>
    <message>
        <source>Spin the wheel (Space)</source>
        <translation>Lancer la roue (Espace)</translation>
    </message>
    <message>
        <source>NEW GAME</source>
        <translation>NOUVELLE</translation>
    </message>
    <message>
        <source>Start a new game (Ctrl+N)</source>
        <translation>Commencer une nouvelle partie (Ctrl+N)</translation>
    </message>
</context>
<context>
    <name>CursorKeys</name>
    <message>
        <source>Player %1&apos;s cursor: move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player %1&apos;s cursor: put its chip down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player %1&apos;s cursor: take the chip off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player %1&apos;s cursor: choose its chip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keypad </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameWords</name>
    <message>
        <source>RED</source>
        <translation>ROUGE</translation>
    </message>
    <message>
        <source>BLACK</source>
        <translation>NOIR</translation>
    </message>
    <message>
        <source>GREEN</source>
        <translation>VERT</translation>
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
        <translation>PAIR</translation>
    </message>
    <message>
        <source>ODD</source>
        <translation>IMPAIR</translation>
    </message>
    <message>
        <source>1st dozen</source>
        <translation>1re douzaine</translation>
    </message>
    <message>
        <source>2nd dozen</source>
        <translation>2e douzaine</translation>
    </message>
    <message>
        <source>3rd dozen</source>
        <translation>3e douzaine</translation>
    </message>
    <message>
        <source>1st column</source>
        <translation>1re colonne</translation>
    </message>
    <message>
        <source>2nd column</source>
        <translation>2e colonne</translation>
    </message>
    <message>
        <source>3rd column</source>
        <translation>3e colonne</translation>
    </message>
    <message>
        <source>straight %1</source>
        <translation>plein %1</translation>
    </message>
    <message>
        <source>split %1</source>
        <translation>cheval %1</translation>
    </message>
    <message>
        <source>street %1</source>
        <translation>transversale %1</translation>
    </message>
    <message>
        <source>corner %1</source>
        <translation>carré %1</translation>
    </message>
    <message>
        <source>six-line %1</source>
        <translation>sixain %1</translation>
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
        <translation>numéros pairs</translation>
    </message>
    <message>
        <source>odd numbers</source>
        <translation>numéros impairs</translation>
    </message>
    <message>
        <source>red numbers</source>
        <translation>numéros rouges</translation>
    </message>
    <message>
        <source>black numbers</source>
        <translation>numéros noirs</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>Take chips off (CLEAR BETS) until the balance is 0 or more.</source>
        <translation>Retirez des jetons (RETIRER) jusqu’à ce que le solde soit de 0 ou plus.</translation>
    </message>
    <message>
        <source>Take another 1000 with REBUY to play on.</source>
        <translation>Prenez 1000 de plus avec RACHAT pour continuer.</translation>
    </message>
    <message>
        <source>%1: Insufficient funds</source>
        <translation>%1 : fonds insuffisants</translation>
    </message>
    <message>
        <source>%1, every third number from %2</source>
        <translation>%1, un numéro sur trois de %2</translation>
    </message>
    <message>
        <source>%1, chip %2 on it</source>
        <translation>%1, jeton de %2 dessus</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Joueur %1</translation>
    </message>
    <message>
        <source>%1 wins nothing, balance %2</source>
        <translation>%1 ne gagne rien, solde %2</translation>
    </message>
    <message>
        <source>%1 wins %2, balance %3</source>
        <translation>%1 gagne %2, solde %3</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Straight (one number)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split (two numbers)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Street (three numbers)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corner (four numbers)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dozen, column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red/black, odd/even, 1-18/19-36</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chip in hand is the aim: its centre is where your chip lands, on a number, a line or a corner; the lit spot shows the bet before you click.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left click puts the chip down (a chip on the spot is replaced), right click takes it off. Pick another chip from the tray. Player 1 bets on the left layout, player 2 on the right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Putting a chip down takes its value off your balance. Bets stay on after a spin: the settlement charges every chip left on the table again for the next spin. A chip taken off (right click, CLEAR BETS) gives its value back; Ctrl+Z undoes a chip change until the next spin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 returns %2 times the stake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Returns include the stake. On zero, only a bet on zero itself pays.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What pays what</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click or press Escape to close.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunGame</name>
    <message>
        <source>Tandora is already open with the saved game in %1. Close it there before starting it again.</source>
        <translation>Tandora est déjà ouvert avec la partie enregistrée dans %1. Fermez-le avant de le relancer.</translation>
    </message>
    <message>
        <source>no other start can be kept off this saved game (%1)</source>
        <translation>aucun autre lancement ne peut être tenu à l’écart de cette partie enregistrée (%1)</translation>
    </message>
</context>
<context>
    <name>SessionPage</name>
    <message>
        <source>none yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spins played: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: net %2, biggest win %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last %1 spins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hot: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cold: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red %1   Black %2   Zero %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dozens %1 / %2 / %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns %1 / %2 / %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click or press Escape to close.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The balances are drawn here after the first spin.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TableControls</name>
    <message>
        <source>NORMAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FASTEST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 leads by %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNDO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take back the last chip change (Ctrl+Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REDO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make the undone chip change again (Ctrl+Shift+Z, Ctrl+Y)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spin speed: normal, fast, fastest (T)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SESSION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How the game went since NEW GAME (G)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to play, what pays what, every key (F1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WinMarker</name>
    <message>
        <source>stakes stay: %1</source>
        <translation>mises restantes : %1</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>Spin the wheel; pressed again during a spin, finish it at once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear player 1&apos;s, player 2&apos;s bets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo the last chip change since the spin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo the undone chip change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spin speed: normal, fast, fastest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The session page: how the game went</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This help page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close this page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sounds off and on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fullscreen on and off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New game</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tandora::AccessibleNames</name>
    <message>
        <source>PLAY</source>
        <translation>JOUER</translation>
    </message>
    <message>
        <source>Spins the wheel</source>
        <translation>Lance la roue</translation>
    </message>
    <message>
        <source>NEW GAME</source>
        <translation>NOUVELLE</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Colour of the result</source>
        <translation>Couleur du résultat</translation>
    </message>
    <message>
        <source>Last numbers</source>
        <translation>Derniers numéros</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Joueur %1</translation>
    </message>
    <message>
        <source>Name of player %1</source>
        <translation>Nom du joueur %1</translation>
    </message>
    <message>
        <source>BET of %1</source>
        <translation>MISE de %1</translation>
    </message>
    <message>
        <source>WIN of %1</source>
        <translation>GAIN de %1</translation>
    </message>
    <message>
        <source>BALANCE of %1</source>
        <translation>SOLDE de %1</translation>
    </message>
    <message>
        <source>CLEAR BETS of %1</source>
        <translation>RETIRER de %1</translation>
    </message>
    <message>
        <source>REBUY of %1</source>
        <translation>RACHAT de %1</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>Sounds are off</source>
        <translation>Les sons sont coupés</translation>
    </message>
    <message>
        <source>Sounds are on</source>
        <translation>Les sons sont activés</translation>
    </message>
</context>
<context>
    <name>tandora::MainWindow</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>the game cannot be saved (%1); it goes on</source>
        <translation>la partie ne peut pas être enregistrée (%1) ; le jeu continue</translation>
    </message>
    <message>
        <source>Start a new game? Both balances go back to %1 and every chip leaves the table. The names stay.</source>
        <translation>Commencer une nouvelle partie ? Les deux soldes reviennent à %1 et tous les jetons quittent la table. Les noms restent.</translation>
    </message>
    <message>
        <source>Chip in hand</source>
        <translation>Jeton en main</translation>
    </message>
</context>
<context>
    <name>tandora::NumberStrip</name>
    <message>
        <source>LAST NUMBERS</source>
        <translation>DERNIERS</translation>
    </message>
    <message>
        <source>HOW OFTEN</source>
        <translation>FRÉQUENCE</translation>
    </message>
</context>
<context>
    <name>tandora::PlayerPanel</name>
    <message>
        <source>Player %1</source>
        <translation>Joueur %1</translation>
    </message>
    <message>
        <source>BET</source>
        <translation>MISE</translation>
    </message>
    <message>
        <source>WIN</source>
        <translation>GAIN</translation>
    </message>
    <message>
        <source>BALANCE</source>
        <translation>SOLDE</translation>
    </message>
    <message>
        <source>CLEAR BETS</source>
        <translation>RETIRER</translation>
    </message>
    <message>
        <source>Take all your chips off the table (key %1)</source>
        <translation>Retirer tous vos jetons de la table (touche %1)</translation>
    </message>
</context>
<context>
    <name>tandora::PlayerStanding</name>
    <message>
        <source>REBUY %1</source>
        <translation>RACHAT %1</translation>
    </message>
    <message>
        <source>Out of chips: take another %1 and play on (counted beside your name)</source>
        <translation>Plus de jetons : prenez %1 de plus et continuez (compté à côté de votre nom)</translation>
    </message>
    <message>
        <source>Out of chips</source>
        <translation>Sans jetons</translation>
    </message>
    <message>
        <source>Take chips off</source>
        <translation>Retirez-en</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Joueur %1</translation>
    </message>
    <message>
        <source> (rebought %1 time)</source>
        <translation> (racheté %1 fois)</translation>
    </message>
    <message>
        <source> (rebought %1 times)</source>
        <translation> (racheté %1 fois)</translation>
    </message>
</context>
<context>
    <name>tandora::ProblemLine</name>
    <message>
        <source>Hide this message</source>
        <translation>Masquer ce message</translation>
    </message>
</context>
<context>
    <name>tandora::SpeakerButton</name>
    <message>
        <source>Sound off (M)</source>
        <translation>Son coupé (M)</translation>
    </message>
    <message>
        <source>Sound on (M)</source>
        <translation>Son activé (M)</translation>
    </message>
</context>
</TS>
