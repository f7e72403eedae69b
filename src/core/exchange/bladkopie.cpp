// bladkopie
