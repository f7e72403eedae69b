[FILES]
network=net.wnf/x
[OPTIONS]
calculation=LF
