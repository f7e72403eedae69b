[FILES]
network=net.wnf
result=netlink
[OPTIONS]
calculation=KRT
