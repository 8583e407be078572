<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>GameKeeping</name>
    <message>
        <source>the last spin was finished: %1</source>
        <translation>le dernier tour de roue a été terminé : %1</translation>
    </message>
</context>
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
        <translation>NOUV. PARTIE</translation>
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
        <translation>Curseur du joueur %1 : déplacer</translation>
    </message>
    <message>
        <source>Player %1&apos;s cursor: put its chip down</source>
        <translation>Curseur du joueur %1 : poser son jeton</translation>
    </message>
    <message>
        <source>Player %1&apos;s cursor: take the chip off</source>
        <translation>Curseur du joueur %1 : retirer le jeton</translation>
    </message>
    <message>
        <source>Player %1&apos;s cursor: choose its chip</source>
        <translation>Curseur du joueur %1 : choisir son jeton</translation>
    </message>
    <message>
        <source>Keypad </source>
        <translation>Pavé num. </translation>
    </message>
    <message>
        <source>Player %1: undo, redo their own last chip change</source>
        <translation>Joueur %1 : annuler, rétablir son propre dernier changement de jeton</translation>
    </message>
    <message>
        <source>Player %1: DOUBLE, every stake twice over</source>
        <translation>Joueur %1 : DOUBLER, chaque mise deux fois plus grande</translation>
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
        <source>trio %1</source>
        <translation>trio %1</translation>
    </message>
    <message>
        <source>first four %1</source>
        <translation>quatre premiers %1</translation>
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
        <translation>Plein (un numéro)</translation>
    </message>
    <message>
        <source>Split (two numbers)</source>
        <translation>Cheval (deux numéros)</translation>
    </message>
    <message>
        <source>Street (three numbers)</source>
        <translation>Transversale (trois numéros)</translation>
    </message>
    <message>
        <source>Corner (four numbers)</source>
        <translation>Carré (quatre numéros)</translation>
    </message>
    <message>
        <source>Six numbers</source>
        <translation>Sixain (six numéros)</translation>
    </message>
    <message>
        <source>Dozen, column</source>
        <translation>Douzaine, colonne</translation>
    </message>
    <message>
        <source>Red/black, odd/even, 1-18/19-36</source>
        <translation>Rouge/noir, impair/pair, 1-18/19-36</translation>
    </message>
    <message>
        <source>Trio (zero and two numbers)</source>
        <translation>Trio (le zéro et deux numéros)</translation>
    </message>
    <message>
        <source>First four (0, 1, 2, 3)</source>
        <translation>Quatre premiers (0, 1, 2, 3)</translation>
    </message>
    <message>
        <source>The chip in hand is the aim: its centre is where your chip lands, on a number, a line or a corner; the lit spot shows the bet before you click.</source>
        <translation>Le jeton en main sert de viseur : votre jeton se pose là où se trouve son centre, sur un numéro, une ligne ou un coin ; l’endroit éclairé montre la mise avant que vous cliquiez.</translation>
    </message>
    <message>
        <source>On the line under the zero: between the zero and 1, 2 or 3 a split, where the lines between those numbers meet it a trio (0, 1, 2 or 0, 2, 3), at its left end the first four (0, 1, 2, 3).</source>
        <translation>Sur la ligne sous le zéro : entre le zéro et le 1, le 2 ou le 3 un cheval, là où les lignes entre ces numéros la croisent un trio (0, 1, 2 ou 0, 2, 3), à son extrémité gauche les quatre premiers (0, 1, 2, 3).</translation>
    </message>
    <message>
        <source>Left click puts the chip down (a chip on the spot is replaced), right click takes it off. Pick another chip from the tray. Player 1 bets on the left layout, player 2 on the right.</source>
        <translation>Le clic gauche pose le jeton (un jeton déjà à cet endroit est remplacé), le clic droit le retire. Prenez un autre jeton dans le plateau. Le joueur 1 mise sur le tapis de gauche, le joueur 2 sur celui de droite.</translation>
    </message>
    <message>
        <source>Putting a chip down takes its value off your balance. Bets stay on after a spin: the settlement charges every chip left on the table again for the next spin. A chip taken off (right click, CLEAR BETS) gives its value back; Ctrl+Z undoes a chip change until the next spin.</source>
        <translation>Poser un jeton retire sa valeur de votre solde. Les mises restent après un lancer : le règlement débite de nouveau chaque jeton laissé sur la table pour le lancer suivant. Un jeton retiré (clic droit, RETIRER) rend sa valeur ; Ctrl+Z annule un changement de jeton jusqu’au lancer suivant.</translation>
    </message>
    <message>
        <source>%1 returns %2 times the stake</source>
        <translation>%1 rapporte %2 fois la mise</translation>
    </message>
    <message>
        <source>Returns include the stake. On zero, only the bets that cover zero pay: the zero and the bets of the line under it.</source>
        <translation>Les gains incluent la mise. Sur le zéro, seules les mises qui couvrent le zéro paient : le zéro et les mises de la ligne sous lui.</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>What pays what</source>
        <translation>Ce que rapporte chaque mise</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Click or press Escape to close.</source>
        <translation>Cliquez ou appuyez sur Échap pour fermer.</translation>
    </message>
</context>
<context>
    <name>RunGame</name>
    <message>
        <source>Tandora is already open with the saved game in %1. Close it there before starting it again.</source>
        <translation>Tandora est déjà ouvert avec la partie enregistrée dans %1. Fermez-le avant de le relancer.</translation>
    </message>
    <message>
        <source>this game is not saved, as no other start can be kept off the saved game (%1)</source>
        <translation>cette partie n’est pas enregistrée, car aucun autre lancement ne peut être tenu à l’écart de la partie enregistrée (%1)</translation>
    </message>
    <message>
        <source>a second start cannot bring this window forward (%1)</source>
        <translation>un deuxième lancement ne peut pas ramener cette fenêtre au premier plan (%1)</translation>
    </message>
</context>
<context>
    <name>SessionPage</name>
    <message>
        <source>none yet</source>
        <translation>aucun pour l’instant</translation>
    </message>
    <message>
        <source>The session</source>
        <translation>La séance</translation>
    </message>
    <message>
        <source>Spins played: %1</source>
        <translation>Lancers joués : %1</translation>
    </message>
    <message>
        <source>%1: net %2, biggest win %3</source>
        <translation>%1 : net %2, plus gros gain %3</translation>
    </message>
    <message>
        <source>The last %1 spins</source>
        <translation>Les %1 derniers lancers</translation>
    </message>
    <message>
        <source>Hot: %1</source>
        <translation>Chauds : %1</translation>
    </message>
    <message>
        <source>Cold: %1</source>
        <translation>Froids : %1</translation>
    </message>
    <message>
        <source>Red %1   Black %2   Zero %3</source>
        <translation>Rouge %1   Noir %2   Zéro %3</translation>
    </message>
    <message>
        <source>Dozens %1 / %2 / %3</source>
        <translation>Douzaines %1 / %2 / %3</translation>
    </message>
    <message>
        <source>Columns %1 / %2 / %3</source>
        <translation>Colonnes %1 / %2 / %3</translation>
    </message>
    <message>
        <source>Click or press Escape to close.</source>
        <translation>Cliquez ou appuyez sur Échap pour fermer.</translation>
    </message>
    <message>
        <source>×%1 (%2%)</source>
        <translation>×%1 (%2 %)</translation>
    </message>
    <message>
        <source>Level: nobody leads</source>
        <translation>Égalité : personne ne mène</translation>
    </message>
    <message>
        <source>%1 leads by %2</source>
        <translation>%1 mène de %2</translation>
    </message>
    <message>
        <source>Net: the balance plus the chips on the table, less the 1000 at the start and each rebuy.</source>
        <translation>Net : le solde plus les jetons sur la table, moins les 1000 du départ et chaque rachat.</translation>
    </message>
    <message>
        <source>rebuy</source>
        <translation>rachat</translation>
    </message>
    <message>
        <source>The nets are drawn here after the first spin.</source>
        <translation>Les nets s’affichent ici après le premier lancer.</translation>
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
        <translation>VITE</translation>
    </message>
    <message>
        <source>FASTEST</source>
        <translation>TURBO</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Égalité</translation>
    </message>
    <message>
        <source>%1 leads by %2</source>
        <translation>%1 mène de %2</translation>
    </message>
    <message>
        <source>UNDO</source>
        <translation>DÉF.</translation>
    </message>
    <message>
        <source>Take back the last chip change (Ctrl+Z)</source>
        <translation>Annuler le dernier changement de jeton (Ctrl+Z)</translation>
    </message>
    <message>
        <source>REDO</source>
        <translation>REF.</translation>
    </message>
    <message>
        <source>Make the undone chip change again (Ctrl+Shift+Z, Ctrl+Y)</source>
        <translation>Rétablir le changement de jeton annulé (Ctrl+Shift+Z, Ctrl+Y)</translation>
    </message>
    <message>
        <source>Spin speed: normal, fast, fastest (T)</source>
        <translation>Vitesse de la roue : normale, rapide, très rapide (T)</translation>
    </message>
    <message>
        <source>SESSION</source>
        <translation>SÉANCE</translation>
    </message>
    <message>
        <source>How the game went since NEW GAME (G)</source>
        <translation>Le déroulement de la partie depuis NOUV. PARTIE (G)</translation>
    </message>
    <message>
        <source>How to play, what pays what, every key (F1)</source>
        <translation>Comment jouer, ce que rapporte chaque mise, toutes les touches (F1)</translation>
    </message>
    <message>
        <source>A player&apos;s net is the balance plus the chips on the table, less the 1000 at the start and each rebuy.</source>
        <translation>Le net d’un joueur est son solde plus ses jetons sur la table, moins les 1000 du départ et chaque rachat.</translation>
    </message>
    <message>
        <source>Level: nobody leads. Both players&apos; nets are the same.</source>
        <translation>Égalité : personne ne mène. Les deux joueurs ont le même net.</translation>
    </message>
    <message>
        <source>%1 leads by %2: that player&apos;s net is higher by %2.</source>
        <translation>%1 mène de %2 : son net est plus élevé de %2.</translation>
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
        <translation>Lancer la roue ; pendant un lancer, appuyer de nouveau le termine aussitôt</translation>
    </message>
    <message>
        <source>Clear player 1&apos;s, player 2&apos;s bets</source>
        <translation>Retirer les mises du joueur 1, du joueur 2</translation>
    </message>
    <message>
        <source>Undo the last chip change since the spin</source>
        <translation>Annuler le dernier changement de jeton depuis le lancer</translation>
    </message>
    <message>
        <source>Redo the undone chip change</source>
        <translation>Rétablir le changement de jeton annulé</translation>
    </message>
    <message>
        <source>Spin speed: normal, fast, fastest</source>
        <translation>Vitesse de la roue : normale, rapide, très rapide</translation>
    </message>
    <message>
        <source>The session page: how the game went</source>
        <translation>La page de séance : le déroulement de la partie</translation>
    </message>
    <message>
        <source>This help page</source>
        <translation>Cette page d’aide</translation>
    </message>
    <message>
        <source>Close this page</source>
        <translation>Fermer cette page</translation>
    </message>
    <message>
        <source>Sounds off and on</source>
        <translation>Couper et rétablir les sons</translation>
    </message>
    <message>
        <source>Fullscreen on and off</source>
        <translation>Activer et quitter le plein écran</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nouvelle partie</translation>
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
        <translation>NOUV. PARTIE</translation>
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
    <message>
        <source>UNDO of %1</source>
        <translation>DÉFAIRE de %1</translation>
    </message>
    <message>
        <source>REDO of %1</source>
        <translation>REFAIRE de %1</translation>
    </message>
    <message>
        <source>Takes back %1&apos;s own last chip change</source>
        <translation>Annule le dernier changement de jeton de %1</translation>
    </message>
    <message>
        <source>Makes %1&apos;s own undone chip change again</source>
        <translation>Refait le changement de jeton annulé de %1</translation>
    </message>
    <message>
        <source>DOUBLE of %1</source>
        <translation>DOUBLER de %1</translation>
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
    <message>
        <source>%1 doubles every stake: bet %2, balance %3</source>
        <translation>%1 double chaque mise : mise %2, solde %3</translation>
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
    <message>
        <source>UNDO</source>
        <translation>DÉF.</translation>
    </message>
    <message>
        <source>REDO</source>
        <translation>RÉF.</translation>
    </message>
    <message>
        <source>Take back your own last chip change (key %1)</source>
        <translation>Annuler votre propre dernier changement de jeton (touche %1)</translation>
    </message>
    <message>
        <source>Make your own undone chip change again (key %1)</source>
        <translation>Refaire votre propre changement de jeton annulé (touche %1)</translation>
    </message>
    <message>
        <source>DOUBLE</source>
        <translation>DOUBLER</translation>
    </message>
    <message>
        <source>Double every stake you have on the table (key %1)</source>
        <translation>Doubler chacune de vos mises sur la table (touche %1)</translation>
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
