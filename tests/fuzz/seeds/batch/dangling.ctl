[FILES]
network=net.wnf
result=dangling.txt
[OPTIONS]
calculation=LF
