Rapport     : Wexa
Programma   : Wexa 7.15.2.4

Netwerk     : net.wnf
Datum       : 31-12-2026
Tijd        : 07:23:52

Berekening  : loadflow

Jaar        : 0
Opwekking   : 100 %
Belasting   : 100 %
PV          : 100 %
Netvoeding  : gemiddeld
Spanningen  : gemiddeld
Openbare verlichting: aan

Umax                : 253 V
Umin                : 207 V
Warmteweerstand     : 1 Km/W
Geleidertemperatuur : 30 °C

KNOOPPUNTEN
-------------------------------------------------------------------------------------------------
Naam                        Unom Aardingsconfiguratie     UL1     UL2     UL3     UN    UPE    Ie 
                               V                            V       V       V      V      V     A 
------------------------- ------ -------------------- ------- ------- ------- ------ ------ ----- 
MS-veld Akkerweg           10000                       6004,2  6004,2  6004,2    0,0    0,0     0 
LS-rek Akkerweg              231                        238,9   239,0   239,0    0,0    0,0     0 
Akkerweg mof 1               231                        238,9   238,7   238,7    0,3    0,3     0 
Akkerweg mof 2               231                        239,0   238,7   238,7    0,4    0,4     0 
Akkerweg mof 3               231                        238,9   238,6   238,7    0,4    0,4     0 
Akkerweg mof 4               231                        238,9   238,6   238,6    0,4    0,4     0 
Akkerweg mof 5               231                        238,9   238,6   238,6    0,4    0,4     0 
Akkerweg mof 6               231                        238,8   238,5   238,5    0,4    0,4     0 
Beukenlaan mof 1             231                        238,7   238,8   238,9    0,1    0,1     0 
Beukenlaan mof 2             231                        238,6   238,7   238,9    0,2    0,2     0 
Beukenlaan mof 3             231                        238,5   238,6   239,0    0,3    0,3     0 
Beukenlaan mof 4             231                        238,5   238,6   238,9    0,4    0,4     0 
Beukenlaan mof 5             231                        238,4   238,6   238,9    0,4    0,4     0 
Dorpsstraat mof 1            231                        237,6   237,8   237,8    0,1    0,1     0 
Dorpsstraat mof 2            231                        237,5   237,7   237,8    0,1    0,1     0 
Dorpsstraat mof 3            231                        237,5   237,7   237,7    0,1    0,1     0 
Dorpsstraat mof 4            231                        237,4   237,7   237,7    0,1    0,1     0 
Dorpsstraat mof 5            231                        237,4   237,7   237,7    0,1    0,1     0 
Dorpsstraat mof 6            231                        237,4   237,6   237,7    0,1    0,1     0 
Dorpsstraat overgangsmof     231                        238,3   238,4   238,4    0,0    0,0     0 
Eikenhof mof 1               231                        238,7   238,8   239,0    0,2    0,2     0 
Eikenhof mof 2               231                        238,7   238,7   238,9    0,2    0,2     0 
Eikenhof mof 3               231                        238,6   238,6   238,8    0,2    0,2     0 
Eikenhof mof 4               231                        238,6   238,6   238,8    0,2    0,2     0 
Lindelaan mof 1              231                        238,6   239,2   238,7    0,5    0,5     0 
Lindelaan mof 2              231                        238,5   239,3   238,6    0,7    0,7     0 
Lindelaan mof 3              231                        238,4   239,3   238,5    0,8    0,8     0 
Lindelaan mof 4              231                        238,4   239,5   238,5    1,0    1,0     0 
Lindelaan mof 5              231                        238,3   239,4   238,5    1,0    1,0     0 
-------------------------------------------------------------------------------------------------

