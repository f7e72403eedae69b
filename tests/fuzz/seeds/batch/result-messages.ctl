Het netwerkbestand houdt op na sectie [FRAME], zonder zijn slotregel; het is mogelijk afgebroken.
Aansluiting Akkerweg mof 1.Akkerweg 1 [3.1]: Smeltveiligheidtype "gQ 25 A" staat niet in de typebibliotheek; wat het bestand er niet van bewaart, heeft de waarde van een nieuw type: Driefasig.
Kabel K1 [7]: A - B: kabeldeel 1: lengte te klein: 0, minimaal 1; 
[NODE]: regel 12 overgeslagen: dit is geen regel
Nog 47 objecten met een type dat de typebibliotheek niet kent.
