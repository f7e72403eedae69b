[files]
Network=net.wnf
result=maplink/uit.txt
[options]
calculation=lf en meer
report=Spanningen en stromen
