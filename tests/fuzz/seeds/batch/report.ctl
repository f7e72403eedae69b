[FILES]
network=net.wnf
result=uit.txt
[OPTIONS]
calculation=LF
report=
